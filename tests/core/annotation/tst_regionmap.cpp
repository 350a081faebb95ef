// Which result columns hold a position: the ranges of the genes, rRNAs and tRNAs with their
// five overlaps, and the D-loop and Other rules.

#include "annotation/regionmap.h"

#include <QtTest>

namespace {

// Looks up the header text of a result column by searching regionRanges for the entry with the
// same table and column. It returns "?" when no range matches, so a column without a range shows
// up as a visible mismatch in QCOMPARE instead of failing some other way.
QString columnName(const ResultColumn &column)
{
    for (const RegionRange &range : regionRanges) {
        if (range.table == column.table && range.column == column.column)
            return QString::fromLatin1(range.name);
    }
    return QStringLiteral("?");
}

// The columns that hold a position, by header text: ranges in column order, then the rules.
QStringList columnsOf(uint position)
{
    // One lookup per position; the placement carries the range columns plus separate D-loop and
    // Other flags.
    const RegionPlacement placement = regionMap(position);
    QStringList names;
    // Names keep the order of placement.ranges, so the expected lists below must list overlapping
    // columns in that order, for example tRNA-Ile before tRNA-Gln.
    for (const ResultColumn &column : placement.ranges)
        names << columnName(column);
    if (placement.dloop)
        names << QStringLiteral("D-loop");
    if (placement.other)
        names << QStringLiteral("Other");
    return names;
}

} // namespace

class TestRegionMap : public QObject
{
    Q_OBJECT

private slots:
    // Rows sit on the first and last position of a range and one past it, so a boundary shifted by
    // one in either direction fails a row; for example 576 must be D-loop and 577 tRNA-Phe.
    void boundaries_data()
    {
        QTest::addColumn<uint>("position");
        QTest::addColumn<QStringList>("columns");
        const QStringList dloop{"D-loop"};
        const QStringList other{"Other"};
        // Position 0, positions past the genome (16570) and the largest uint all fall under
        // D-loop, matching the rule position < 577 || position > 16023 checked in
        // everyPositionOnce.
        QTest::newRow("0") << 0u << dloop;
        QTest::newRow("576") << 576u << dloop;
        QTest::newRow("577") << 577u << QStringList{"tRNA-Phe"};
        QTest::newRow("647") << 647u << QStringList{"tRNA-Phe"};
        QTest::newRow("648") << 648u << QStringList{"12S rRNA"};
        QTest::newRow("3304") << 3304u << QStringList{"tRNA-Leu(UUA/G)"};
        // 3305-3306 is a gap between tRNA-Leu(UUA/G), which ends at 3304, and ND1, which starts at
        // 3307, so those positions go to Other.
        QTest::newRow("3305") << 3305u << other;
        QTest::newRow("3306") << 3306u << other;
        QTest::newRow("3307") << 3307u << QStringList{"ND1"};
        QTest::newRow("4262") << 4262u << QStringList{"ND1"};
        QTest::newRow("4263") << 4263u << QStringList{"tRNA-Ile"};
        QTest::newRow("4328") << 4328u << QStringList{"tRNA-Ile"};
        // 4329-4331 is the first overlap, three positions long; it is the 3 in the overlap total
        // of everyPositionOnce.
        QTest::newRow("4329") << 4329u << QStringList{"tRNA-Ile", "tRNA-Gln"};
        QTest::newRow("4330") << 4330u << QStringList{"tRNA-Ile", "tRNA-Gln"};
        QTest::newRow("4331") << 4331u << QStringList{"tRNA-Ile", "tRNA-Gln"};
        QTest::newRow("4332") << 4332u << QStringList{"tRNA-Gln"};
        QTest::newRow("4401") << 4401u << other;
        QTest::newRow("4402") << 4402u << QStringList{"tRNA-Met"};
        QTest::newRow("5656") << 5656u << other;
        QTest::newRow("5730") << 5730u << other;
        QTest::newRow("5760") << 5760u << other;
        QTest::newRow("5761") << 5761u << QStringList{"tRNA-Cys"};
        QTest::newRow("5825") << 5825u << QStringList{"tRNA-Cys"};
        // 5826 is a one-position overlap; 8527-8572 (46 positions), 9207 (1) and 10760-10766 (7)
        // are the other three below.
        QTest::newRow("5826") << 5826u << QStringList{"tRNA-Cys", "tRNA-Tyr"};
        QTest::newRow("5827") << 5827u << QStringList{"tRNA-Tyr"};
        QTest::newRow("5892") << 5892u << other;
        QTest::newRow("5903") << 5903u << other;
        QTest::newRow("5904") << 5904u << QStringList{"CO1"};
        QTest::newRow("8365") << 8365u << other;
        QTest::newRow("8526") << 8526u << QStringList{"ATP8"};
        QTest::newRow("8527") << 8527u << QStringList{"ATP8", "ATP6"};
        QTest::newRow("8572") << 8572u << QStringList{"ATP8", "ATP6"};
        QTest::newRow("8573") << 8573u << QStringList{"ATP6"};
        QTest::newRow("9206") << 9206u << QStringList{"ATP6"};
        QTest::newRow("9207") << 9207u << QStringList{"ATP6", "CO3"};
        QTest::newRow("9208") << 9208u << QStringList{"CO3"};
        QTest::newRow("10759") << 10759u << QStringList{"ND4L"};
        QTest::newRow("10760") << 10760u << QStringList{"ND4L", "ND4"};
        QTest::newRow("10766") << 10766u << QStringList{"ND4L", "ND4"};
        QTest::newRow("10767") << 10767u << QStringList{"ND4"};
        QTest::newRow("14743") << 14743u << other;
        QTest::newRow("14746") << 14746u << other;
        QTest::newRow("14747") << 14747u << QStringList{"CYB"};
        QTest::newRow("15887") << 15887u << QStringList{"CYB"};
        QTest::newRow("15953") << 15953u << QStringList{"tRNA-Thr"};
        QTest::newRow("15954") << 15954u << other;
        QTest::newRow("15955") << 15955u << other;
        QTest::newRow("15956") << 15956u << QStringList{"tRNA-Pro"};
        QTest::newRow("16023") << 16023u << QStringList{"tRNA-Pro"};
        QTest::newRow("16024") << 16024u << dloop;
        QTest::newRow("16569") << 16569u << dloop;
        QTest::newRow("16570") << 16570u << dloop;
        QTest::newRow("largest number") << 4294967295u << dloop;
    }
    void boundaries()
    {
        QFETCH(uint, position);
        QFETCH(QStringList, columns);
        // Compares whole lists, so both which columns hold the position and their order are
        // checked.
        QCOMPARE(columnsOf(position), columns);
    }

    // Every position lies in exactly one of D-loop, Other and the range columns; two range
    // columns only at the five overlaps; Other is exactly what the ranges leave of 577-16023.
    void everyPositionOnce()
    {
        int rangePositions = 0;
        int otherPositions = 0;
        int overlapPositions = 0;
        // Covers 0-16570 inclusive, 16571 positions: one below the genome, one above it, and
        // everything between.
        for (uint position = 0; position <= 16570; ++position) {
            const RegionPlacement placement = regionMap(position);
            // Counts how many of the three groups claim the position; a position in both a range
            // and Other, or in neither, gives a count other than 1.
            const int groups = (placement.ranges.isEmpty() ? 0 : 1) + (placement.dloop ? 1 : 0)
                    + (placement.other ? 1 : 0);
            // The position is the failure message, so a failing run names the exact position.
            QVERIFY2(groups == 1, qPrintable(QString::number(position)));
            QVERIFY2(placement.ranges.size() <= 2, qPrintable(QString::number(position)));
            // An overlap must pair two columns of one table that sit next to each other, with the
            // lower column listed first.
            if (placement.ranges.size() == 2) {
                ++overlapPositions;
                QVERIFY(placement.ranges.at(0).table == placement.ranges.at(1).table);
                QCOMPARE(placement.ranges.at(1).column, placement.ranges.at(0).column + 1);
            }
            // A position in two ranges counts once here, so overlaps do not inflate the total.
            rangePositions += placement.ranges.isEmpty() ? 0 : 1;
            otherPositions += placement.other ? 1 : 0;
            // D-loop is exactly the positions outside 577-16023: 0-576 and 16024-16570, 577 + 547
            // = 1124 positions.
            QCOMPARE(placement.dloop, position < 577 || position > 16023);
        }
        // 16571 - 1124 = 15447 positions lie in 577-16023; 15358 in ranges plus the 89 checked
        // next in Other give exactly 15447.
        QCOMPARE(rangePositions, 15358);
        QCOMPARE(otherPositions, 89);
        // The five overlaps are 4329-4331, 5826, 8527-8572, 9207 and 10760-10766, which sum to 58
        // positions.
        QCOMPARE(overlapPositions, 3 + 1 + 46 + 1 + 7);
    }

    // Each gene and region column but D-loop and Other has one range, under its header text.
    void oneRangePerColumn()
    {
        QSet<int> geneColumns;
        QSet<int> regionColumns;
        // regionRanges must be sorted by first position; equal starts are allowed because the
        // check is >=.
        uint previousFirst = 0;
        for (const RegionRange &range : regionRanges) {
            QVERIFY(range.first <= range.last);
            QVERIFY(range.first >= previousFirst);
            previousFirst = range.first;
            // Gene ranges are checked against the gene set; every other table goes to the region
            // set. A column reused within one table fails the check and names the range.
            QSet<int> &columns = range.table == ResultTable::Gene ? geneColumns : regionColumns;
            QVERIFY2(!columns.contains(range.column), range.name);
            columns.insert(range.column);
        }
        // Every gene column has a range. All region columns have one except two, and those two
        // must be the D-loop and Other columns, which are placed by rule.
        QCOMPARE(geneColumns.size(), geneColumnCount);
        QCOMPARE(regionColumns.size(), regionColumnCount - 2);
        QVERIFY(!regionColumns.contains(dloopColumn));
        QVERIFY(!regionColumns.contains(otherColumn));
    }
};

QTEST_GUILESS_MAIN(TestRegionMap)
#include "tst_regionmap.moc"
