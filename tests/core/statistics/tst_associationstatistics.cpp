// The association statistics of the "Statistics" tab from typed text to the six cell texts
// of each row: totals, skipped lines, odds ratios, the checks of the input.
#include <QtTest>
#include "statistics/associationstatistics.h"

using Rows = QList<QStringList>;
using Outcome = AssociationRun::Outcome;

namespace {

// The worked example uses a different separator on each line: blanks, semicolons, commas. Its
// totals are 40 cases (10 + 30 + 0 + 0) and 40 controls (20 + 15 + 5 + 0). The last line, X 0 0,
// adds nothing to either total.
const QString workedExampleText = QStringLiteral("H1 10 20\nM7;30;15\nD4,0,5\nX 0 0");

} // namespace

// Registers the test enum with the meta-type system, so addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(AssociationTest)

class TestAssociationStatistics : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives one test and the P-Value texts expected for H1, M7 and D4, in that order. A
    // leading "* " marks p at or below 0.05.
    void workedExample_data()
    {
        QTest::addColumn<AssociationTest>("test");
        QTest::addColumn<QStringList>("pValues");
        QTest::newRow("Pearson") << AssociationTest::Pearson
                                 << QStringList{"* 0.0209213", "* 0.000723233", "* 0.0209213"};
        // Under Yates D4's p of 0.0646717 is above 0.05, so D4 loses the mark it has under
        // Pearson.
        QTest::newRow("Yates") << AssociationTest::Yates << QStringList{"* 0.0376669", "* 0.00160365", "0.0646717"};
        QTest::newRow("Fisher") << AssociationTest::Fisher << QStringList{"* 0.0368348", "* 0.00143287", "0.0547427"};
    }
    // The six cells are group, cases and controls as typed, P-Value, odds ratio and a range. For
    // H1 the rest of the table is c = 40 - 10 = 30 and d = 40 - 20 = 20, so the odds ratio is 10 *
    // 20 / (20 * 30) = 0.333333. D4's zero case count leaves its odds ratio and range as "-".
    void workedExample()
    {
        QFETCH(AssociationTest, test);
        QFETCH(QStringList, pValues);
        const AssociationRun run = associationStatistics(workedExampleText, test);
        QCOMPARE(run.outcome, Outcome::Computed);
        // X 0 0 gives no row; only the P-Value column depends on the test.
        QCOMPARE(run.rows, (Rows{{"H1", "10", "20", pValues[0], "0.333333", "0.129331 - 0.859124"},
                                 {"M7", "30", "15", pValues[1], "5", "1.91408 - 13.0611"},
                                 {"D4", "0", "5", pValues[2], "-", "-"}}));
    }

    // Index 0 gives Fisher, 1 gives Yates and 2 gives Pearson. An index outside these, as -1 here,
    // falls back to Pearson.
    void testOfIndex()
    {
        QCOMPARE(associationTestOfIndex(0), AssociationTest::Fisher);
        QCOMPARE(associationTestOfIndex(1), AssociationTest::Yates);
        QCOMPARE(associationTestOfIndex(2), AssociationTest::Pearson);
        QCOMPARE(associationTestOfIndex(-1), AssociationTest::Pearson);
    }

    // Any run of blanks, tabs, semicolons and commas splits the fields, and separators before the
    // first field are skipped. A fourth field is ignored, so every row must give the same first
    // four cells.
    void separators_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("semicolon") << "g1;12;5";
        QTest::newRow("comma") << "g1,12,5";
        QTest::newRow("blank") << "g1 12 5";
        QTest::newRow("mixed run") << "g1 ,;\t12;, 5";
        QTest::newRow("separators first") << " ;,g1 12 5";
        QTest::newRow("fourth field ignored") << "g1 12 5 note";
    }
    void separators()
    {
        QFETCH(QString, line);
        // A second line is added because one line alone ends as TooFewLines. With g2 the totals
        // are 20 and 20, so g1 gives the table 12 5 / 8 15, whose Pearson p is 0.0251608.
        const AssociationRun run = associationStatistics(line + QStringLiteral("\ng2 8 15"), AssociationTest::Pearson);
        QCOMPARE(run.outcome, Outcome::Computed);
        QCOMPARE(run.rows.size(), 2);
        QCOMPARE(run.rows.at(0).mid(0, 4), (QStringList{"g1", "12", "5", "* 0.0251608"}));
    }

    // Fewer than two lines with content give TooFewLines, with no rows and no warning. A lone bad
    // line such as "H1 abc" counts here, and a trailing line of blanks does not count as a second
    // line.
    void tooFewLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("line breaks only") << "\n\r\n\n";
        QTest::newRow("one line") << "H1 10 20";
        QTest::newRow("one line among blank lines") << "\n\nH1 10 20\n\n";
        QTest::newRow("one bad line") << "H1 abc";
        QTest::newRow("one line, then a line of blanks") << "H1 10 20\n \t ";
    }
    void tooFewLines()
    {
        QFETCH(QString, text);
        const AssociationRun run = associationStatistics(text, AssociationTest::Fisher);
        QCOMPARE(run.outcome, Outcome::TooFewLines);
        QVERIFY(run.rows.isEmpty());
        QVERIFY(run.warning.isEmpty());
    }

    // Bad input is refused as a whole before anything is computed: the first bad line is
    // named by its number in the box, blank lines counted.
    void badLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AssociationTest>("test");
        QTest::addColumn<QString>("warning");
        const QString first = QStringLiteral("H1 10 20\n\n");
        QTest::newRow("one field") << first + "M7" << AssociationTest::Fisher
                                   << "Line 3: a group name, a case count and a control count are needed.";
        QTest::newRow("two fields") << first + "M7 30" << AssociationTest::Pearson
                                    << "Line 3: a group name, a case count and a control count are needed.";
        // A line of only blanks and tabs between data lines is refused. Only such lines at the end
        // are passed over.
        QTest::newRow("blanks between data lines") << first + "  \t\nM7 30 15" << AssociationTest::Pearson
                                                   << "Line 3: a group name, a case count and a control count are needed.";
        QTest::newRow("not a number") << first + "M7 abc 15" << AssociationTest::Pearson
                                      << "Line 3: the case count \"abc\" is not a number.";
        QTest::newRow("not a number after a header") << "Group Case Control\n" + first + "M7 abc 15"
                                                     << AssociationTest::Pearson
                                                     << "Line 4: the case count \"abc\" is not a number.";
        // A first line whose case count is a number is not passed over as a header; it is checked
        // as data and refused on its control count.
        QTest::newRow("header with one count a number") << "Group 5 Control\n" + first << AssociationTest::Pearson
                                                        << "Line 1: the control count \"Control\" is not a number.";
        // The same header words below the first line are refused like any other line.
        QTest::newRow("header below the first line") << first + "Group Case Control" << AssociationTest::Pearson
                                                     << "Line 3: the case count \"Case\" is not a number.";
        QTest::newRow("negative") << first + "M7 30 -3" << AssociationTest::Yates
                                  << "Line 3: the control count \"-3\" is below 0.";
        // nan is refused as not a number, inf as too large, and -inf as below 0, so the sign is
        // checked before the size.
        QTest::newRow("nan") << first + "M7 nan 15" << AssociationTest::Pearson
                             << "Line 3: the case count \"nan\" is not a number.";
        QTest::newRow("inf") << first + "M7 30 inf" << AssociationTest::Pearson
                             << "Line 3: the control count \"inf\" is too large.";
        QTest::newRow("-inf") << first + "M7 -inf 15" << AssociationTest::Pearson
                              << "Line 3: the case count \"-inf\" is below 0.";
        // 1e400 is beyond the range of a double and is refused as too large.
        QTest::newRow("1e400") << first + "M7 1e400 15" << AssociationTest::Fisher
                               << "Line 3: the case count \"1e400\" is too large.";
        // Only Fisher's test asks for whole numbers; Pearson and Yates accept fractional counts.
        QTest::newRow("fraction with Fisher") << first + "M7 1.5 15" << AssociationTest::Fisher
                                              << "Line 3: the case count \"1.5\" is not a whole number, which "
                                                 "Fisher's exact test needs.";
        QTest::newRow("first bad line wins") << "H1 -1 20\nM7 abc 15" << AssociationTest::Fisher
                                             << "Line 1: the case count \"-1\" is below 0.";
        // The limit applies to all counts together. After B the running sum is 2000000000 +
        // 100000000 + 47483647 = 2147483647, which is still accepted, and C's 1 passes it.
        QTest::newRow("totals past 2^31") << "A 2000000000 0\nB 100000000 47483647\nC 0 1"
                                          << AssociationTest::Fisher
                                          << "Line 3: the counts up to this line add up to more than 2147483647.";
        // Before, the totals of 1 left row A with c = -0.9, and its p-value was shown.
        QTest::newRow("case count above its total") << "A 1.9 5\nB 0.9 5" << AssociationTest::Pearson
                                                    << "Line 1: the case count \"1.9\" is more than the case total, 1, "
                                                       "which the counts make when their sum is cut to a whole number "
                                                       "after every line.";
        QTest::newRow("control count above its total") << "A 5 0.5\nB 5 0.7\nC 5 1.8" << AssociationTest::Yates
                                                       << "Line 3: the control count \"1.8\" is more than the control "
                                                          "total, 1, which the counts make when their sum is cut to a "
                                                          "whole number after every line.";
        QTest::newRow("one count past 2^31") << "A 2147483648 0\nB 1 1" << AssociationTest::Pearson
                                             << "Line 1: the counts up to this line add up to more than 2147483647.";
    }
    // A refused run gives its warning and no rows, whichever test is chosen.
    void badLines()
    {
        QFETCH(QString, text);
        QFETCH(AssociationTest, test);
        QFETCH(QString, warning);
        const AssociationRun run = associationStatistics(text, test);
        QCOMPARE(run.outcome, Outcome::Refused);
        QCOMPARE(run.warning, warning);
        QVERIFY(run.rows.isEmpty());
    }

    // Before, a header line and a line of blanks that a paste leaves at the end each refused
    // the whole input.
    void headerAndTrailingBlanksPassedOver_data()
    {
        QTest::addColumn<QString>("text");
        // Each variant must give exactly the rows of the bare worked example, under all three
        // tests.
        QTest::newRow("header") << "Group Case Control\n" + workedExampleText;
        QTest::newRow("header with separators and a note") << " Group;Case,Control\tnote\n" + workedExampleText;
        QTest::newRow("header after empty lines") << "\n\nGroup Case Control\n" + workedExampleText;
        QTest::newRow("line of blanks at the end") << workedExampleText + "\n  ";
        // CR LF line ends, with lines of blanks and tabs and empty lines mixed, are all passed
        // over at the end.
        QTest::newRow("lines of blanks at the end, CR LF") << workedExampleText + "\r\n \t\r\n\r\n  \r\n";
        QTest::newRow("both") << "Group Case Control\n" + workedExampleText + "\n \n";
    }
    void headerAndTrailingBlanksPassedOver()
    {
        QFETCH(QString, text);
        for (const AssociationTest test : {AssociationTest::Fisher, AssociationTest::Yates, AssociationTest::Pearson}) {
            const AssociationRun run = associationStatistics(text, test);
            QCOMPARE(run.outcome, Outcome::Computed);
            QVERIFY(run.warning.isEmpty());
            QCOMPARE(run.rows, associationStatistics(workedExampleText, test).rows);
        }
    }

    // The sum is 2147483000 + 600 + 47 = 2147483647, the largest sum that is still computed.
    void totalsAtTheLimit()
    {
        const AssociationRun run = associationStatistics("A 2147483000 0\nB 600 47", AssociationTest::Pearson);
        QCOMPARE(run.outcome, Outcome::Computed);
        QCOMPARE(run.rows.size(), 2);
    }

    // Totals are cut to whole numbers after every line; the counts keep their value.
    void fractionalCounts()
    {
        // The case total is cut after each line: 1.5 gives 1, then 1 + 1.5 = 2.5 gives 2. The
        // control total is 1 + 1 = 2.
        const QList<GroupCountLine> lines = groupCountLines(QStringLiteral("A 1.5 1\nB 1.5 1"));
        QCOMPARE(lines.size(), 2);
        const GroupTotals totals = groupTotals(lines);
        QCOMPARE(totals.cases, 2);
        QCOMPARE(totals.controls, 2);
        // The rest of the table is the totals minus row A: c = 2 - 1.5 = 0.5 and d = 2 - 1 = 1, so
        // the counts keep their fractions.
        const ContingencyTable table = ContingencyTable::of(1.5, 1, totals.cases, totals.controls);
        QCOMPARE(table.c, 0.5);
        QCOMPARE(table.d, 1.0);
        QCOMPARE(associationStatistics("A 1.5 1\nB 1.5 1", AssociationTest::Yates).outcome, Outcome::Computed);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AssociationTest>("test");
        QTest::addColumn<Rows>("rows");
        // Lines whose counts are all zero give no rows, but the run is still Computed because two
        // lines are present.
        QTest::newRow("all zero: no rows") << "A 0 0\nB 0 0" << AssociationTest::Fisher << Rows{};
        // Count cells repeat the text as typed ("007", "5.0"). A's odds ratio is 7 * 6 / (5 * 3) =
        // 2.8.
        QTest::newRow("counts as typed") << "A 007 5.0\nB 3 6" << AssociationTest::Fisher
                                         << Rows{{"A", "007", "5.0", "0.386997", "2.8", "0.463104 - 16.9292"},
                                                 {"B", "3", "6", "0.386997", "0.357143", "0.0590694 - 2.15934"}};
        // With no controls Fisher's test still gives 1. The chi-squared tests give "-" because an
        // expected count is 0.
        QTest::newRow("no controls, Fisher") << "A 3 0\nB 2 0" << AssociationTest::Fisher
                                             << Rows{{"A", "3", "0", "1", "-", "-"}, {"B", "2", "0", "1", "-", "-"}};
        QTest::newRow("no controls, Pearson") << "A 3 0\nB 2 0" << AssociationTest::Pearson
                                              << Rows{{"A", "3", "0", "-", "-", "-"}, {"B", "2", "0", "-", "-", "-"}};
        QTest::newRow("no cases, Yates") << "A 0 4\nB 0 7" << AssociationTest::Yates
                                         << Rows{{"A", "0", "4", "-", "-", "-"}, {"B", "0", "7", "-", "-", "-"}};
        // The group holds every count: c + d = 0.
        QTest::newRow("one group holds all") << "A 3 4\nB 0 0" << AssociationTest::Pearson
                                             << Rows{{"A", "3", "4", "-", "-", "-"}};
        // Fisher's test gives 1 where the chi-squared test gives "-".
        QTest::newRow("one group holds all, Fisher") << "A 3 4\nB 0 0" << AssociationTest::Fisher
                                                     << Rows{{"A", "3", "4", "1", "-", "-"}};
        // The header still counts as a line: one group alone against nothing.
        QTest::newRow("header and one group") << "Group Case Control\nA 3 4" << AssociationTest::Pearson
                                              << Rows{{"A", "3", "4", "-", "-", "-"}};
        // Group A has 7 of the 10 lines' counts and the 5 cases, so a runs from 2 to 5. The tables
        // a = 5 and a = 2 each weigh 21/252, and no other table weighs as little, so p = 2/12 =
        // 0.166667. A zero cell in either table leaves the odds ratio "-".
        QTest::newRow("every case in one group") << "A 5 2\nB 0 3" << AssociationTest::Fisher
                                                 << Rows{{"A", "5", "2", "0.166667", "-", "-"},
                                                         {"B", "0", "3", "0.166667", "-", "-"}};
    }
    void rows()
    {
        QFETCH(QString, text);
        QFETCH(AssociationTest, test);
        QFETCH(Rows, rows);
        const AssociationRun run = associationStatistics(text, test);
        QCOMPARE(run.outcome, Outcome::Computed);
        QCOMPARE(run.rows, rows);
    }

    // Before, the weights of the tables far from the mode went below the smallest normal
    // double instead of to zero, and the p-value of about 1e-824 was shown as 3.95253e-323.
    void pValueBelowTheSmallestDouble()
    {
        // Four groups with totals near 128000 and 79000: every p-value is far below the smallest
        // double and prints as "* 0".
        const AssociationRun run = associationStatistics(
                QStringLiteral("G0 43242 41349\nG1 27937 3852\nG2 48329 19569\nG3 8236 13902"), AssociationTest::Fisher);
        QCOMPARE(run.outcome, Outcome::Computed);
        QStringList pValues;
        for (const QStringList &row : run.rows)
            pValues << row.at(3);
        QCOMPARE(pValues, (QStringList{"* 0", "* 0", "* 0", "* 0"}));
    }

    void pValueText_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("text");
        // The 0.05 bound is inclusive.
        QTest::newRow("exactly 0.05 is marked") << 0.05 << "* 0.05";
        QTest::newRow("just above") << 0.0500001 << "0.0500001";
        // Six significant digits in the shortest form give the exponent text "1.5e-07".
        QTest::newRow("exponent form") << 1.5e-7 << "* 1.5e-07";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("zero") << 0.0 << "* 0";
    }
    void pValueText()
    {
        QFETCH(double, p);
        QFETCH(QString, text);
        // The leading :: reaches the free function, which the slot of the same name hides.
        QCOMPARE(::pValueText(p), text);
    }

    void lineNumbers()
    {
        const QList<GroupCountLine> lines = groupCountLines(QStringLiteral("\r\nA 1 2\r\n\r\nB 3 4\rC 5 6\n"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).lineNumber, 2);
        QCOMPARE(lines.at(1).lineNumber, 4);
        QCOMPARE(lines.at(2).lineNumber, 5);
        QCOMPARE(lines.at(2).fields, (QStringList{"C", "5", "6"}));
    }
};

// Builds a main that runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TestAssociationStatistics)
#include "tst_associationstatistics.moc"
