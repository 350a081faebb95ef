// The chi-squared tests, Pearson's and with Yates' correction, on single 2x2 tables, compared
// as the six-digit texts of the P-Value cell.
#include "contingency.h"
#include <QtTest>
#include "statistics/associationstatistics.h"
#include "statistics/chisquaretest.h"

class TestChiSquareTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds the cells a, b, c, d as passed to twoGroups, whether Yates' correction
    // applies, and the expected P-Value text.
    void chiSquare_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<bool>("yates");
        QTest::addColumn<QString>("p");
        QTest::newRow("Pearson 12 5 / 8 15") << QList<int>{12, 5, 8, 15} << false << "0.0251608";
        QTest::newRow("Yates 12 5 / 8 15") << QList<int>{12, 5, 8, 15} << true << "0.0549743";
        // Swapping the two rows of the table leaves p unchanged.
        QTest::newRow("Pearson mirror") << QList<int>{8, 15, 12, 5} << false << "0.0251608";
        // At independence every observed count equals its expected count, so the statistic is 0
        // and p is 1.
        QTest::newRow("Pearson 5 5 / 5 5") << QList<int>{5, 5, 5, 5} << false << "1";
        // The correction is not clamped: every |O - E| - 0.5 is -0.5.
        QTest::newRow("Yates 5 5 / 5 5") << QList<int>{5, 5, 5, 5} << true << "0.654721";
        // A zero cell still gives a p-value as long as no margin is empty.
        QTest::newRow("Pearson 0 6 / 10 4") << QList<int>{0, 6, 10, 4} << false << "0.00341479";
        QTest::newRow("Yates 0 6 / 10 4") << QList<int>{0, 6, 10, 4} << true << "0.0146974";
        // H1 of the worked example against the rest of the groups: 10 20 / 30 20.
        QTest::newRow("worked example H1") << QList<int>{10, 20, 30, 20} << false << "0.0209213";
        QTest::newRow("worked example H1, Yates") << QList<int>{10, 20, 30, 20} << true << "0.0376669";
        QTest::newRow("worked example D4, Yates") << QList<int>{0, 5, 40, 35} << true << "0.0646717";
    }
    void chiSquare()
    {
        QFETCH(QList<int>, cells);
        QFETCH(bool, yates);
        QFETCH(QString, p);
        // Every table here has a nonempty optional; an empty one would fail the QVERIFY.
        const std::optional<double> value = chiSquarePValue(twoGroups(cells[0], cells[1], cells[2], cells[3]), yates);
        QVERIFY(value);
        QCOMPARE(statisticText(*value), p);
    }

    // An empty margin leaves an expected count of 0: no p-value, not a claimed significance.
    void chiSquareEmptyMargin_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("no controls") << QList<int>{3, 0, 2, 0};
        QTest::newRow("no cases") << QList<int>{0, 4, 0, 7};
        QTest::newRow("the group holds everything") << QList<int>{3, 4, 0, 0};
    }
    void chiSquareEmptyMargin()
    {
        QFETCH(QList<int>, cells);
        // Both variants return an empty optional here, and pValueText prints that as "-".
        for (bool yates : {false, true}) {
            const std::optional<double> p = chiSquarePValue(twoGroups(cells[0], cells[1], cells[2], cells[3]), yates);
            QVERIFY(!p);
            QCOMPARE(::pValueText(p), QString("-"));
        }
    }
};

QTEST_GUILESS_MAIN(TestChiSquareTest)
#include "tst_chisquaretest.moc"
