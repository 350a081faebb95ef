// A result cell whose text goes on below its row shows the rest in its tooltip. The tooltip
// never outgrows the available area of the screen: a text that fits shows whole, a longer
// one shows as much of its start as the area holds. Offscreen, the screen is 800x800.

#include "appearance.h"
#include "celltooltip.h"
#include "longcelltext.h"

#include <QtTest>

#include <QHeaderView>
#include <QTableWidget>

namespace {

// A private-variant list of `count` variants, as a short region's ties give.
QString variantList(int count)
{
    const QString bases = QStringLiteral("ACGT");
    QStringList variants;
    for (int i = 0; i < count; ++i)
        variants << QString::number(577 + i * 37 % 16000) + bases.at(i % 4);
    return variants.join(u' ');
}

} // namespace

class TestLongCellText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyAppearance(); }

    void toolTipOfACutCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showsWhole");
        QTest::newRow("a few hundred variants fit the screen") << variantList(300) << true;
        QTest::newRow("a million characters") << variantList(160000) << false;
    }
    void toolTipOfACutCell()
    {
        QFETCH(QString, text);
        QFETCH(bool, showsWhole);
        QTableWidget table(1, 1);
        table.setItemDelegate(new LongCellText(&table));
        table.horizontalHeader()->setStretchLastSection(true);
        table.resize(300, 150);
        table.setItem(0, 0, new QTableWidgetItem(text));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.resizeRowsToContents();

        const ShownToolTip tip = toolTipOver(&table, 0, 0);
        if (showsWhole) {
            QCOMPARE(outsideAvailableArea(tip), QString());
            QCOMPARE(tip.text, text);
        } else {
            QCOMPARE(cutToolTipProblem(tip, text), QString());
        }
    }
};

QTEST_MAIN(TestLongCellText)
#include "tst_longcelltext.moc"
