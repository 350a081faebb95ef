/*
 * Computes, for each group line of pasted case and control counts, a p-value by the chosen test,
 * an odds ratio and its 95% interval. groupCountLines cuts the text into numbered lines,
 * groupCountLineProblem checks them, groupTotals sums them, and each group's counts with those
 * totals form a 2x2 table. The check must come before the sum, since groupTotals reads two count
 * fields of every non-header line. A refused line or a failed test gives a warning and no rows.
 */
#include "statistics/associationstatistics.h"
#include "notation/variantlist.h"
#include "statistics/chisquaretest.h"
#include "statistics/fisherexacttest.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr double significanceLevel = 0.05;
// The running sum of all counts must stay within this, since groupTotals keeps each total as an
// int.
constexpr double largestTotal = std::numeric_limits<int>::max();

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool readsAsNumber(const QString &text)
{
    // A number beyond the range of a double reads as an infinity and is not "ok".
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Taking the infinity as a number lets countProblem call such a count too large rather than
    // not a number; NaN is still refused.
    return !std::isnan(value) && (ok || std::isinf(value));
}

// What is wrong with one count, or nothing.
std::optional<QString> countProblem(const QString &text, const char *which, AssociationTest test)
{
    if (!readsAsNumber(text))
        return tr("the %1 count \"%2\" is not a number").arg(tr(which), text);
    const double value = text.toDouble();
    if (value < 0)
        return tr("the %1 count \"%2\" is below 0").arg(tr(which), text);
    if (std::isinf(value))
        return tr("the %1 count \"%2\" is too large").arg(tr(which), text);
    // Only Fisher's test needs whole counts; for the chi-square tests a count of 2.5 passes.
    if (test == AssociationTest::Fisher && value != std::trunc(value))
        return tr("the %1 count \"%2\" is not a whole number, which Fisher's exact test needs").arg(tr(which), text);
    return std::nullopt;
}

double countValue(const QString &text)
{
    return text.toDouble();
}

QString lineWarning(const GroupCountLine &line, const QString &problem)
{
    return tr("Line %1: %2.").arg(line.lineNumber).arg(problem);
}

} // namespace

AssociationTest associationTestOfIndex(int index)
{
    switch (index) {
    case 0:
        return AssociationTest::Fisher;
    case 1:
        return AssociationTest::Yates;
    default:
        return AssociationTest::Pearson;
    }
}

QList<GroupCountLine> groupCountLines(const QString &text)
{
    // Numbered as the user sees them: a CR LF pair is one line break.
    thread_local const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QList<GroupCountLine> lines;
    const QStringList texts = text.split(lineBreak);
    qsizetype end = texts.size();
    while (end > 0 && texts.at(end - 1).trimmed().isEmpty())
        --end;
    for (qsizetype k = 0; k < end; ++k) {
        // Empty lines are skipped but still counted in k, so a warning names the line the user
        // sees.
        if (!texts.at(k).isEmpty())
            lines.append({int(k + 1), splitAtSeparators(texts.at(k), Semicolons::Separate)});
    }
    if (!lines.isEmpty()) {
        const QStringList &fields = lines.first().fields;
        // Only the first kept line can be a header, and only when neither count reads as a number:
        // "Group 5 Control" is data and is later refused for its control count.
        lines.first().isHeader = fields.size() >= 3 && !readsAsNumber(fields.at(1)) && !readsAsNumber(fields.at(2));
    }
    return lines;
}

std::optional<QString> groupCountLineProblem(const QList<GroupCountLine> &lines, AssociationTest test)
{
    double cases = 0;
    double controls = 0;
    for (const GroupCountLine &line : lines) {
        if (line.isHeader)
            continue;
        const auto refuse = [&](const QString &problem) { return lineWarning(line, problem); };
        if (line.fields.size() < 3)
            return refuse(tr("a group name, a case count and a control count are needed"));
        if (const auto problem = countProblem(line.fields.at(1), "case", test))
            return refuse(*problem);
        if (const auto problem = countProblem(line.fields.at(2), "control", test))
            return refuse(*problem);
        // Cut after each line just as groupTotals does, so this check sees the same totals: cases
        // 1.5 and 1.5 give trunc(1.5) = 1, then trunc(2.5) = 2.
        cases = std::trunc(cases + countValue(line.fields.at(1)));
        controls = std::trunc(controls + countValue(line.fields.at(2)));
        if (cases + controls > largestTotal)
            return refuse(tr("the counts up to this line add up to more than %1").arg(int(largestTotal)));
    }

    // Run only after the first loop has passed, because groupTotals assumes three fields and sums
    // within int range.
    const GroupTotals totals = groupTotals(lines);
    const auto aboveTotal = [](const QString &count, const char *which, int total) {
        return tr("the %1 count \"%2\" is more than the %1 total, %3, which the counts make when their sum is "
                  "cut to a whole number after every line")
                .arg(tr(which), count)
                .arg(total);
    };
    for (const GroupCountLine &line : lines) {
        if (line.isHeader)
            continue;
        // Cutting can leave a total below one count: cases 0.6 and 0.6 give trunc(0.6) = 0 twice,
        // so 0.6 exceeds the total 0 and that group's table would hold a negative cell.
        if (countValue(line.fields.at(1)) > totals.cases)
            return lineWarning(line, aboveTotal(line.fields.at(1), "case", totals.cases));
        if (countValue(line.fields.at(2)) > totals.controls)
            return lineWarning(line, aboveTotal(line.fields.at(2), "control", totals.controls));
    }
    return std::nullopt;
}

GroupTotals groupTotals(const QList<GroupCountLine> &lines)
{
    GroupTotals totals;
    for (const GroupCountLine &line : lines) {
        if (line.isHeader)
            continue;
        totals.cases = int(std::trunc(double(totals.cases) + countValue(line.fields.at(1))));
        totals.controls = int(std::trunc(double(totals.controls) + countValue(line.fields.at(2))));
    }
    return totals;
}

std::optional<OddsRatio> oddsRatio(const ContingencyTable &t)
{
    // A zero cell would divide by zero or take the logarithm of zero, so no ratio is given then.
    if (!(t.a > 0 && t.b > 0 && t.c > 0 && t.d > 0))
        return std::nullopt;
    const double ratio = (t.a * t.d) / (t.b * t.c);
    // s is the standard error of ln OR and 1.96 the two-sided 95% normal quantile; for a = b = c =
    // d = 10, OR = 1, s = sqrt(0.4) ≈ 0.632, and the bounds are about 0.29 and 3.45.
    const double s = std::sqrt(((1 / t.a + 1 / t.b) + 1 / t.c) + 1 / t.d);
    return OddsRatio{ratio, std::exp(std::log(ratio) - 1.96 * s), std::exp(std::log(ratio) + 1.96 * s)};
}

QString statisticText(double value)
{
    return QString::number(value, 'g', 6);
}

QString pValueText(const std::optional<double> &p)
{
    if (!p)
        return QStringLiteral("-");
    // The mark goes on every p-value not above 0.05, so exactly 0.05 is marked.
    return (*p > significanceLevel ? QString() : QStringLiteral("* ")) + statisticText(*p);
}

AssociationRun associationStatistics(const QString &text, AssociationTest test)
{
    AssociationRun run;
    const QList<GroupCountLine> lines = groupCountLines(text);
    // A header alone, or a single line, leaves the outcome TooFewLines with no warning and no
    // rows.
    if (lines.size() < 2)
        return run;

    if (const std::optional<QString> problem = groupCountLineProblem(lines, test)) {
        run.outcome = AssociationRun::Outcome::Refused;
        run.warning = *problem;
        return run;
    }

    const GroupTotals totals = groupTotals(lines);
    for (const GroupCountLine &line : lines) {
        if (line.isHeader)
            continue;
        const double cases = countValue(line.fields.at(1));
        const double controls = countValue(line.fields.at(2));
        // A group with no cases and no controls gives no row.
        if (!(cases > 0) && !(controls > 0))
            continue;
        const ContingencyTable table = ContingencyTable::of(cases, controls, totals.cases, totals.controls);
        const std::optional<OddsRatio> ratio = oddsRatio(table);
        std::optional<double> p;
        try {
            p = test == AssociationTest::Fisher ? fisherExactPValue(table)
                                                : chiSquarePValue(table, test == AssociationTest::Yates);
        } catch (const std::exception &) {
            // The checks above keep Boost.Math inside its domain; should a table still fall
            // outside it, no row of this input is shown rather than a wrong one.
            run.outcome = AssociationRun::Outcome::Refused;
            run.warning = tr("Line %1: no p-value can be computed for these counts.").arg(line.lineNumber);
            // Rows of earlier lines are dropped so that a refused run never shows part of a table.
            run.rows.clear();
            return run;
        }
        run.rows.append({line.fields.at(0), line.fields.at(1), line.fields.at(2), pValueText(p),
                         ratio ? statisticText(ratio->ratio) : QStringLiteral("-"),
                         ratio ? statisticText(ratio->lower) + QStringLiteral(" - ") + statisticText(ratio->upper)
                               : QStringLiteral("-")});
    }
    run.outcome = AssociationRun::Outcome::Computed;
    return run;
}
