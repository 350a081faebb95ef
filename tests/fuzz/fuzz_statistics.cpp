// The "Statistics" tab: the typed group counts with each of the three tests. Whatever the
// text, no exception may escape, a text the check refuses gives the warning and no rows, and
// one it accepts gives one row of six cells per group with a p-value between 0 and 1.
#include "fuzzsupport.h"

#include "statistics/associationstatistics.h"

#include <exception>

namespace {

// A shown statistic: "-" or a number, with "* " before a significant p-value.
double shownNumber(QString text, bool *ok)
{
    if (text.startsWith(QStringLiteral("* ")))
        text.remove(0, 2);
    return text.toDouble(ok);
}

void checkRun(const QString &text, AssociationTest test)
{
    AssociationRun run;
    try {
        run = associationStatistics(text, test);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "exception escaped: %s\n", error.what());
        FUZZ_REQUIRE(false);
    } catch (...) {
        FUZZ_REQUIRE(false);
    }
    const QList<GroupCountLine> lines = groupCountLines(text);
    if (lines.size() < 2) {
        FUZZ_REQUIRE(run.outcome == AssociationRun::Outcome::TooFewLines && run.rows.isEmpty());
        return;
    }
    if (const std::optional<QString> problem = groupCountLineProblem(lines, test)) {
        FUZZ_REQUIRE(run.outcome == AssociationRun::Outcome::Refused && run.warning == *problem);
        FUZZ_REQUIRE(run.rows.isEmpty());
        return;
    }
    // Counts that pass the check keep the p-value computation inside its domain.
    FUZZ_REQUIRE(run.outcome == AssociationRun::Outcome::Computed);
    FUZZ_REQUIRE(run.rows.size() <= lines.size());
    for (const QStringList &row : run.rows) {
        FUZZ_REQUIRE(row.size() == 6);
        if (row.at(3) != QLatin1String("-")) {
            bool ok = false;
            const double p = shownNumber(row.at(3), &ok);
            FUZZ_REQUIRE(ok && p >= 0 && p <= 1.000001);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    const QString text = fuzzText(data, size);
    for (const AssociationTest test : {AssociationTest::Fisher, AssociationTest::Yates, AssociationTest::Pearson})
        checkRun(text, test);
    return 0;
}
