/*
 * Checks the two bundled reference texts as readReferenceText returns them: each must hold 16569
 * characters, every one of them A, C, G, T or N, with the listed letter at position 73 and N at
 * exactly the listed positions, in rising order.
 */
#include <QtTest>
#include "sequence/referencesequence.h"

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void referenceTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QChar>("at73");
        QTest::addColumn<QList<int>>("nPositions");
        QTest::newRow("rCRS") << ":/phylotree/rCRSRef.txt" << QChar('A') << QList<int>{3107};
        QTest::newRow("RSRS") << ":/phylotree/RSRSRef.txt" << QChar('G') << QList<int>{523, 524, 3107};
    }
    void referenceTexts()
    {
        QFETCH(QString, path);
        QFETCH(QChar, at73);
        QFETCH(QList<int>, nPositions);
        const QString ref = readReferenceText(path);
        QCOMPARE(ref.size(), 16569);
        // Reference position 73 in 1-based numbering is index 72.
        QCOMPARE(ref.at(72), at73);
        QList<int> ns;
        for (int i = 0; i < ref.size(); ++i) {
            QVERIFY2(QStringLiteral("ACGTN").contains(ref.at(i)), qPrintable(QString::number(i + 1)));
            if (ref.at(i) == 'N')
                ns << i + 1;
        }
        QCOMPARE(ns, nPositions);
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
