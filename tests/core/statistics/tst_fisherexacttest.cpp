// Fisher's exact test on single 2x2 tables, compared as the six-digit texts of the P-Value
// cell; the small tables can be checked by hand from their hypergeometric probabilities.
#include "contingency.h"
#include <QtTest>
#include "statistics/associationstatistics.h"
#include "statistics/chisquaretest.h"
#include "statistics/fisherexacttest.h"
#include <cmath>

class TestFisherExactTest : public QObject
{
    Q_OBJECT
private slots:
    void fisher_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("p");
        // A less probable table nearer independence is not counted: 31/55, not 1.
        QTest::newRow("0 2 / 3 6") << QList<int>{0, 2, 3, 6} << "0.563636";
        QTest::newRow("mirror of 0 2 / 3 6") << QList<int>{3, 6, 0, 2} << "0.563636";
        QTest::newRow("5 1 / 1 3") << QList<int>{5, 1, 1, 3} << "0.190476";
        QTest::newRow("1 3 / 5 1") << QList<int>{1, 3, 5, 1} << "0.190476";
        QTest::newRow("12 5 / 8 15") << QList<int>{12, 5, 8, 15} << "0.053551";
        // Two candidates tie mathematically with the observed table.
        QTest::newRow("ties: 4 43 / 10 37") << QList<int>{4, 43, 10, 37} << "0.145681";
        QTest::newRow("ties: 10 37 / 4 43") << QList<int>{10, 37, 4, 43} << "0.145681";
        QTest::newRow("no controls") << QList<int>{3, 0, 2, 0} << "1";
        QTest::newRow("no cases") << QList<int>{0, 4, 0, 7} << "1";
        QTest::newRow("below the smallest double") << QList<int>{1000, 0, 0, 1000} << "0";
        // About 1e-824: the observed table's weight underflows to a subnormal, not to 0.
        QTest::newRow("weights below the smallest normal double") << QList<int>{48329, 19569, 79415, 59103} << "0";
        QTest::newRow("worked example H1") << QList<int>{10, 20, 30, 20} << "0.0368348";
        QTest::newRow("worked example M7") << QList<int>{30, 15, 10, 25} << "0.00143287";
        QTest::newRow("worked example D4") << QList<int>{0, 5, 40, 35} << "0.0547427";
    }
    void fisher()
    {
        QFETCH(QList<int>, cells);
        QFETCH(QString, p);
        QCOMPARE(statisticText(fisherExactPValue(twoGroups(cells[0], cells[1], cells[2], cells[3]))), p);
    }

    // Large totals: only the tables with four cells of at least 0 are visited (a' from 0 to
    // 4 here, not up to two million), and the tables less probable and farther from
    // independence than the observed one are a' = 3 and 4.
    void fisherLargeTotals()
    {
        const int controls = 1999994;
        const double p = fisherExactPValue(twoGroups(3, 1, 2, controls));
        const auto logChoose = [](double n, double k) {
            return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
        };
        const double n = controls + 6;
        double expected = 0;
        for (int a : {3, 4})
            expected += std::exp(logChoose(4, a) + logChoose(n - 4, 5 - a) - logChoose(n, 5));
        QVERIFY2(std::abs(p - expected) <= 1e-9 * expected, qPrintable(QString::number(p, 'g', 12)));
    }

    // Totals near 2^31: hundreds of millions of candidate tables, of which only those near
    // the mode weigh anything; the run must take a moment, not minutes. The observed table at
    // independence counts every candidate (p = 1); one off it agrees with the chi-squared
    // test, which such totals make exact to well within a thousandth.
    void fisherTotalsNear32Bits()
    {
        const int half = 500000000;
        QCOMPARE(statisticText(fisherExactPValue(twoGroups(half, half, half, half))), QStringLiteral("1"));
        const int off = 20000;
        const ContingencyTable table = twoGroups(half + off, half - off, half - off, half + off);
        const double fisher = fisherExactPValue(table);
        const double chiSquared = *chiSquarePValue(table, false);
        QVERIFY2(chiSquared > 1e-6 && std::abs(fisher - chiSquared) <= 1e-3 * chiSquared,
                 qPrintable(QString::number(fisher, 'g', 12) + u' ' + QString::number(chiSquared, 'g', 12)));
        // Margins that add up past 2^31 - 1 (a signed overflow inside Boost's range check, when
        // Boost gave the probabilities): the same p-value as the table turned by half a turn,
        // and the one that exact fractions over its 19 candidates give.
        const QString pastBound = statisticText(fisherExactPValue(twoGroups(2000000000, 3, 200000, 15)));
        QCOMPARE(pastBound, statisticText(fisherExactPValue(twoGroups(15, 200000, 3, 2000000000))));
        QCOMPARE(pastBound, QStringLiteral("8.15037e-58"));
        // Margins of a few tables beside two thousand million: Boost's probability took half a
        // minute for these two; exact fractions give 5e-17 and 3e-26.
        QCOMPARE(statisticText(fisherExactPValue(twoGroups(3, 2, 2000000000, 3))), QStringLiteral("5e-17"));
        QCOMPARE(statisticText(fisherExactPValue(twoGroups(2, 3, 2000000000, 1))), QStringLiteral("3e-26"));
    }
};

QTEST_GUILESS_MAIN(TestFisherExactTest)
#include "tst_fisherexacttest.moc"
