/*
 * Checks the two built-in indel notation tables and how they are chosen and applied. Each table
 * keeps two parallel lists, aligned forms and canonical forms, one entry per row, comma-joined
 * without spaces. The RSRS table has 137 rows, and the rCRS table is RSRS rows 2 to 100.
 * chooseIndelNotationTable picks a table by comparing a whole reference sequence, and returns an
 * empty table when the sequence matches neither. applyIndelNotationTable replaces every variant of
 * an aligned form with its canonical form when all of them are present in the scoring set, and
 * applies the same rewrite to the reported set.
 */
#include "testsupport.h"
#include <QtTest>
#include "notation/indelnotationtable.h"
#include "sequence/referencesequence.h"

namespace {

// Inserts each text in turn. The expected lists below are written in ascending position order, for
// example 310 before 315+CC.
VariantSet setOf(const QStringList &texts)
{
    VariantSet set;
    for (const QString &t : texts)
        set.insert(t);
    return set;
}

} // namespace

class TestIndelNotationTable : public QObject
{
    Q_OBJECT
private slots:
    void rowCounts()
    {
        const IndelNotationTable rsrs = rsrsIndelNotationTable();
        const IndelNotationTable rcrs = rcrsIndelNotationTable();
        QCOMPARE(rsrs.size(), 137);
        QCOMPARE(rsrs.canonicalForms.size(), 137);
        QCOMPARE(rcrs.size(), 99);
        // The rCRS table is RSRS rows 2 to 100, in order.
        QCOMPARE(rcrs.alignedForms, rsrs.alignedForms.mid(1, 99));
        QCOMPARE(rcrs.canonicalForms, rsrs.canonicalForms.mid(1, 99));

        // Counts rows by how many items each aligned form holds: 24 + 86 + 22 + 2 + 2 + 1 gives
        // all 137 rows.
        QMap<int, int> rowsByAlignedItems;
        int mostCanonicalItems = 0;
        for (int i = 0; i < rsrs.size(); ++i) {
            ++rowsByAlignedItems[int(rsrs.alignedForms.at(i).split(u',').size())];
            mostCanonicalItems = qMax(mostCanonicalItems, int(rsrs.canonicalForms.at(i).split(u',').size()));
            QVERIFY(!rsrs.alignedForms.at(i).contains(u' '));
            QVERIFY(!rsrs.canonicalForms.at(i).contains(u' '));
        }
        const QMap<int, int> expected{{1, 24}, {2, 86}, {3, 22}, {4, 2}, {5, 2}, {6, 1}};
        QCOMPARE(rowsByAlignedItems, expected);
        // Canonical forms can be longer than aligned ones: up to seven items against at most six.
        QCOMPARE(mostCanonicalItems, 7);
        // Index 1 is the only six-item aligned form, and it is also the first rCRS row.
        QCOMPARE(rsrs.alignedForms.at(1).split(u',').size(), 6);

        // Five aligned forms stand twice, each time with the same canonical form.
        const QList<QPair<int, int>> repeats{{14, 133}, {21, 58}, {59, 66}, {106, 109}, {111, 134}};
        // List size minus the number of distinct forms: 137 − 132 gives the five repeats.
        QCOMPARE(rsrs.alignedForms.size() - QSet<QString>(rsrs.alignedForms.cbegin(),
                                                           rsrs.alignedForms.cend()).size(), 5);
        // The pairs are 1-based row numbers, hence the minus one.
        for (const auto &[a, b] : repeats) {
            QCOMPARE(rsrs.alignedForms.at(a - 1), rsrs.alignedForms.at(b - 1));
            QCOMPARE(rsrs.canonicalForms.at(a - 1), rsrs.canonicalForms.at(b - 1));
        }
        // The one remove-only row.
        QCOMPARE(rsrs.canonicalForms.count(QStringLiteral("-")), 1);
        // Row 3 maps 3107d to '-', which removes the variant outright, as the '3107d removed' case
        // shows.
        QCOMPARE(rsrs.alignedForms.at(2), QStringLiteral("3107d"));
        QCOMPARE(rsrs.canonicalForms.at(2), QStringLiteral("-"));
        QCOMPARE(rsrs.alignedForms.first(), QStringLiteral("1-4d,7-524d"));
        QCOMPARE(rsrs.canonicalForms.last(), QStringLiteral("15941,15944d"));
    }

    void chooseIndelNotationTable()
    {
        QCOMPARE(::chooseIndelNotationTable(reference("RSRS")).size(), 137);
        QCOMPARE(::chooseIndelNotationTable(reference("rCRS")).size(), 99);
        QString other = reference("rCRS");
        other[72] = u'C';
        // Changing one character of the rCRS sequence makes it match neither reference, so the
        // table comes back with no rows.
        QCOMPARE(::chooseIndelNotationTable(other).size(), 0);
        other[72] = u'g';
        QCOMPARE(::chooseIndelNotationTable(other).size(), 0);
    }

    void applyIndelNotationTable_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("maxAlignedItems");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // These six items fill the six-item aligned form exactly. With a limit of five, that row
        // is skipped and the set is left unchanged.
        const QStringList sixItems{"1-353d", "359-370d", "378-389d", "393-396d", "402-452d", "455"};
        for (const char *ref : {"RSRS", "rCRS"}) {
            // Both tables hold RSRS rows 2 to 100, so each of these cases expects the same result
            // from either reference.
            QTest::addRow("%s: 309+CC,310", ref) << ref << 6 << QStringList{"309+CC", "310"}
                                                << QStringList{"310", "315+CC"};
            QTest::addRow("%s: 3107d removed", ref) << ref << 6 << QStringList{"73", "3107d"}
                                                   << QStringList{"73"};
            // Only part of the aligned form is present, so the row does not apply.
            QTest::addRow("%s: partial aligned form", ref) << ref << 6 << QStringList{"309+CC", "311"}
                                                          << QStringList{"309+CC", "311"};
            QTest::addRow("%s: six items", ref) << ref << 6 << sixItems
                                               << QStringList{"1-435d", "455+TT", "459+C"};
            QTest::addRow("%s: six items, five at most", ref) << ref << 5 << sixItems << sixItems;
            // Three insertion lengths at 5893, each paired with 5894C, all end as 5894C and
            // 5899+XC.
            for (const char *insertion : {"5893+CCC", "5893+CCCC", "5893+CCCCC"})
                QTest::addRow("%s: %s", ref, insertion) << ref << 6 << QStringList{insertion, "5894C"}
                                                       << QStringList{"5894C", "5899+XC"};
        }
        // The same pair ends as 15941 under RSRS but as 15940 under rCRS, so the rows a table
        // holds decide the outcome.
        QTest::newRow("RSRS: 15942 chain") << "RSRS" << 6 << QStringList{"15942", "15944d"}
                                           << QStringList{"15941", "15944d"};
        QTest::newRow("rCRS: 15942 chain") << "rCRS" << 6 << QStringList{"15942", "15944d"}
                                           << QStringList{"15940", "15944d"};
        // Only RSRS holds row 1, so rCRS leaves this pair alone.
        QTest::newRow("RSRS: first row") << "RSRS" << 6 << QStringList{"1-4d", "7-524d"}
                                         << QStringList{"1-522d"};
        QTest::newRow("rCRS: no first RSRS row") << "rCRS" << 6 << QStringList{"1-4d", "7-524d"}
                                                 << QStringList{"1-4d", "7-524d"};
    }
    void applyIndelNotationTable()
    {
        QFETCH(QString, reference);
        QFETCH(int, maxAlignedItems);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // The table is picked from the reference sequence itself, so chooseIndelNotationTable is
        // exercised here as well.
        const IndelNotationTable table = ::chooseIndelNotationTable(::reference(qPrintable(reference)));
        VariantSet scoring = setOf(before);
        VariantSet reported = setOf(before);
        ::applyIndelNotationTable(table, scoring, reported, maxAlignedItems);
        QCOMPARE(scoring.values(), after);
        QCOMPARE(reported.values(), after);
    }

    // Rows are tested on the scoring set; the rewrite reaches the reported set whatever it held.
    void decidedOnTheScoringSet()
    {
        const IndelNotationTable table = rcrsIndelNotationTable();
        // Scoring holds 16182+C and 16183C, so the row applies: 16182+C goes and 16193+C arrives.
        // Reported holds 16182+M instead, which is kept, yet it still gains 16193+C.
        VariantSet scoring = setOf({"16182+C", "16183C", "16189"});
        VariantSet reported = setOf({"16182+M", "16183C", "16189"});
        ::applyIndelNotationTable(table, scoring, reported);
        QCOMPARE(scoring.values(), (QStringList{"16183C", "16189", "16193+C"}));
        QCOMPARE(reported.values(), (QStringList{"16182+M", "16183C", "16189", "16193+C"}));

        // The reverse case: reported holds both 309+CC and 310, but scoring lacks 309+CC, so no
        // row applies and reported stays as it was.
        VariantSet scoringOnly = setOf({"310"});
        VariantSet reportedOnly = setOf({"309+CC", "310"});
        ::applyIndelNotationTable(table, scoringOnly, reportedOnly);
        QCOMPARE(reportedOnly.values(), (QStringList{"309+CC", "310"}));
    }
};

QTEST_GUILESS_MAIN(TestIndelNotationTable)
#include "tst_indelnotationtable.moc"
