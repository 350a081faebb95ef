#include <QtTest>
#include <QTableWidget>

#include "tablerows.h"

class TestTableRows : public QObject
{
    Q_OBJECT
private slots:
    void sortedTableKeepsRecordsWhole()
    {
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
