/*
 * Tests for appendTableRow, appendTableRows and clearTableRows on a bare QTableWidget. They check
 * that appending into a table sorted by a header keeps each record's cells together in one row,
 * that a batch append ends in the same order as single appends without turning sorting off, and
 * that an unsorted table keeps append order and clears to no rows.
 */
#include <QtTest>
#include <QTableWidget>

#include "tablerows.h"

class TestTableRows : public QObject
{
    Q_OBJECT
private slots:
    void sortedTableKeepsRecordsWhole()
    {
        // Sorting is on and set to column 0 before any row exists, so each appended row may move
        // as it lands; the loop below finds each shown name among the records and checks that the
        // other two cells came with it, e.g. row 0 must read s1, L0, 1.
        QTableWidget table(0, 3);
        table.setSortingEnabled(true);
        table.sortByColumn(0, Qt::AscendingOrder);
        const QList<QStringList> records{{"s3", "H", "3"}, {"s1", "L0", "1"},
                                         {"s4", "K", "4"}, {"s2", "U", "2"}};
        for (const QStringList &record : records)
            appendTableRow(&table, record);
        QCOMPARE(table.rowCount(), 4);
        QVERIFY(table.isSortingEnabled());
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString name = table.item(row, 0)->text();
            QCOMPARE(name, QStringLiteral("s%1").arg(row + 1));
            const QStringList &expected = records.at([&] {
                for (int i = 0; i < records.size(); ++i)
                    if (records.at(i).first() == name)
                        return i;
                return -1;
            }());
            for (int column = 1; column < 3; ++column)
                QCOMPARE(table.item(row, column)->text(), expected.at(column));
        }
    }

    // Many records at once end as they would one by one, whole, and the table stays sortable.
    void manyRowsAtOnce_data()
    {
        QTest::addColumn<int>("sortColumn"); // -1: no header clicked
        QTest::addColumn<bool>("sortingEnabled");
        QTest::newRow("sorted by name") << 0 << true;
        QTest::newRow("sorted by the last column") << 2 << true;
        QTest::newRow("sortable, not sorted") << -1 << true;
        QTest::newRow("not sortable") << -1 << false;
    }
    void manyRowsAtOnce()
    {
        QFETCH(int, sortColumn);
        QFETCH(bool, sortingEnabled);
        const QList<QStringList> records{{"s3", "H", "3"}, {"s1", "L0", "1"}, {"s4", "K", "4"}, {"s2", "U", "2"}};
        QTableWidget oneByOne(0, 3);
        QTableWidget atOnce(0, 3);
        for (QTableWidget *table : {&oneByOne, &atOnce}) {
            table->setSortingEnabled(sortingEnabled);
            // Column 0 sorts ascending and column 2 descending, so the seed row s0 lands first in
            // the one case and last in the other.
            if (sortColumn >= 0)
                table->sortByColumn(sortColumn, sortColumn == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
            // The seed row makes the batch go into a table that already holds a row.
            appendTableRow(table, {"s0", "M", "0"});
        }
        for (const QStringList &record : records)
            appendTableRow(&oneByOne, record);
        appendTableRows(&atOnce, records);

        QCOMPARE(atOnce.isSortingEnabled(), sortingEnabled);
        QCOMPARE(atOnce.rowCount(), 5);
        for (int row = 0; row < atOnce.rowCount(); ++row) {
            const QString name = atOnce.item(row, 0)->text();
            QCOMPARE(name, oneByOne.item(row, 0)->text());
            // Each name is "s" plus its column 2 value, so "s3" must sit beside "3".
            QCOMPARE(atOnce.item(row, 2)->text(), name.mid(1)); // the record stays whole
        }
        if (sortColumn == 0)
            QCOMPARE(atOnce.item(0, 0)->text(), QString("s0"));
        // Unsorted rows keep append order: s0, s3, s1, s4, s2, so row 4 is s2.
        if (!sortingEnabled)
            QCOMPARE(atOnce.item(4, 0)->text(), QString("s2"));
    }

    void unsortedTableKeepsAppendOrder()
    {
        QTableWidget table(0, 2);
        appendTableRow(&table, {"b", "1"});
        appendTableRow(&table, {"a", "2"});
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("b"));
        QCOMPARE(table.item(1, 1)->text(), QStringLiteral("2"));
        clearTableRows(&table);
        QCOMPARE(table.rowCount(), 0);
    }
};

QTEST_MAIN(TestTableRows)
#include "tst_tablerows.moc"
