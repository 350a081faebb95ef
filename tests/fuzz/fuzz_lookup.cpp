// The "Database" tab: the typed text as search terms, the profile look-up on each region's
// table (prefix search for one term, comparison for more, with and without the marks) and the
// disease query. Terms are regular expressions as typed, so a term must never crash or stall
// the look-up, whatever it compiles to. The tables are read once.
#include "fuzzsupport.h"

#include "classification/profiletable.h"
#include "lookup/diseasequery.h"
#include "lookup/profilelookup.h"

namespace {

struct Tables
{
    QList<QList<ProfileTableLine>> profiles;
    QList<DiseaseRecord> diseases;
};

const Tables &tables()
{
    static const Tables t = [] {
        ensureApplication();
        Tables loaded;
        for (const char *name : {"wholerCRS", "withoutDloop", "dlooprCRS"}) {
            const auto lines = readProfileTableLines(QStringLiteral(":/phylotree/16/") + QLatin1String(name)
                                                     + QStringLiteral(".txt"));
            FUZZ_REQUIRE(lines && lines->size() > 1000);
            loaded.profiles.append(*lines);
        }
        const auto diseases = readDiseaseTable(QStringLiteral(":/phylotree/disease.txt"));
        FUZZ_REQUIRE(diseases && diseases->size() > 100);
        loaded.diseases = *diseases;
        return loaded;
    }();
    return t;
}

} // namespace

// The tables are read before the first input, outside the time allowed per input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Tables &t = tables();
    if (size == 0)
        return 0;
    const QList<ProfileTableLine> &table = t.profiles.at(data[0] % 3);
    const bool highlight = data[0] & 4;
    const QStringList terms = searchTerms(fuzzText(data + 1, size - 1));
    for (const QString &term : terms)
        FUZZ_REQUIRE(!term.isEmpty());

    const QList<QStringList> profileRows = profileLookup(terms, table, highlight);
    // One term lists the haplogroups it begins; more terms list at most one row per term.
    FUZZ_REQUIRE(terms.size() == 1 ? profileRows.size() <= table.size() : profileRows.size() <= terms.size());
    for (const QStringList &row : profileRows)
        FUZZ_REQUIRE(row.size() == 2 && !row.first().isEmpty());

    const QList<QStringList> diseaseRows = diseaseQuery(terms, t.diseases);
    FUZZ_REQUIRE(diseaseRows.size() <= t.diseases.size());
    for (const QStringList &row : diseaseRows)
        FUZZ_REQUIRE(row.size() == 3);
    return 0;
}
