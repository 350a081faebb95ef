#pragma once
#include "statistics/contingencytable.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The association statistics of the "Statistics" tab: one group count line per group (name,
// case count, control count), and per group its p-value against all other groups together,
// its odds ratio and the odds ratio's 95% confidence interval.

// The test chosen on the tab, in the order of its items.
enum class AssociationTest { Fisher, Yates, Pearson };
AssociationTest associationTestOfIndex(int index); // 0 Fisher, 1 Yates, any other Pearson

// One non-empty line of the input: its number in the text (from 1, empty lines counted) and
// its fields, cut at semicolons, commas and white space. A header is the first line when
// neither of its two counts is a number (column titles such as "Group Case Control"): it
// gives no row and no warning and adds nothing to the totals.
struct GroupCountLine
{
    int lineNumber = 0;
    QStringList fields;
    bool isHeader = false;
};
// Lines of blanks after the last line with anything else are left out: a paste often leaves
// one behind. Such a line between two others stays, and is refused.
QList<GroupCountLine> groupCountLines(const QString &text);

// The first line whose counts cannot be used, with the reason, as the "Warning" box says it;
// none when every line can be used with `test`. A line needs three fields, counts that are
// finite numbers of at least 0 (whole numbers for Fisher's test), and the totals up to it
// must fit a signed 32-bit integer. Once every line has passed these, the first line whose
// count is above its total is named: fractional counts are cut line by line, so the table of
// that group would hold a negative cell.
std::optional<QString> groupCountLineProblem(const QList<GroupCountLine> &lines, AssociationTest test);

// The case and control totals: each count added as a number and the sum cut to a whole
// number after every line, so 1.5 and 1.5 make 2; a header adds nothing. The lines must have
// passed the first checks of groupCountLineProblem.
struct GroupTotals
{
    int cases = 0;
    int controls = 0;
};
GroupTotals groupTotals(const QList<GroupCountLine> &lines);

struct OddsRatio
{
    double ratio = 0;
    double lower = 0;
    double upper = 0;
};
// (a d) / (b c) with the bounds exp(ln OR -/+ 1.96 s); none unless all four cells are above 0.
std::optional<OddsRatio> oddsRatio(const ContingencyTable &table);

// A statistic as the table shows it: six significant digits, a point as decimal mark.
QString statisticText(double value);
// A p-value with the significance mark "* " when it is not above 0.05; "-" when it is
// undefined.
QString pValueText(const std::optional<double> &p);

// One run of the tab on its whole text.
struct AssociationRun
{
    enum class Outcome {
        TooFewLines, // fewer than two non-blank lines: nothing changes
        Refused,     // `warning` names the first bad line; the table is emptied
        Computed     // `rows`: Group, Case, Control, P-Value, OR, 95% confidence interval
    };
    Outcome outcome = Outcome::TooFewLines;
    QString warning;
    QList<QStringList> rows;
};
AssociationRun associationStatistics(const QString &text, AssociationTest test);
