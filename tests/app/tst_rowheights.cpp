// Result rows show their whole text: each row is as high as its cells need at the width their
// columns have once the rows are shown. The first rows of a run are fitted before the table's
// vertical scroll bar appears; the bar narrows the stretched last column, and a row fitted at
// the wider column would hide the end of its variant list behind "...".

#include "appearance.h"
#include "fakeworkers.h"
#include "mainwindow.h"
#include "scripteddialogs.h"

#include <QtTest>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// The height a cell's text needs, word-wrapped at the column's present width, measured as the
// table measures a row when it fits it.
int neededHeight(const QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    if (table->wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    option.textElideMode = table->textElideMode();
    const int grid = table->showGrid() ? 1 : 0;
    option.rect = QRect(0, 0, table->columnWidth(column) - grid, 1);
    return table->itemDelegateForIndex(index)->sizeHint(option, index).height() + grid;
}

// "" when every cell fits its row; otherwise which cell does not, and by how much.
QString firstCellThatDoesNotFit(const QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const int needed = neededHeight(table, row, column);
            if (needed > table->rowHeight(row))
                return QStringLiteral("%1, column %2: needs %3 pixels, has %4")
                        .arg(table->item(row, 0)->text())
                        .arg(column)
                        .arg(needed)
                        .arg(table->rowHeight(row));
        }
    }
    return QString();
}

} // namespace

class TestRowHeights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyAppearance(); }

    // The four PhyloTree example genomes on "Whole mtDNA" with RSRS: long variant lists, and
    // enough of them for the scroll bar.
    void everyCellFitsItsRow()
    {
        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *reference = window.findChild<QComboBox *>("ref_comboBox");
        reference->setCurrentIndex(reference->findText("RSRS"));
        QCOMPARE(window.referenceSequence().at(73 - 1), QChar('G'));

        const QString folder = QStringLiteral(BRELVANT_TEST_DATA "/samples/phylotree-examples/");
        dialogs->openManyAnswers << QStringList{folder + "H100_HM625681.fasta", folder + "EU092786_L0f2b.fasta",
                                                folder + "EU810403_K1f.fasta", folder + "JQ704413_H1a1a.fasta"};
        window.findChild<QPushButton *>("tab_3_pushButton_1")->click();
        window.findChild<QPushButton *>("tab_3_pushButton_4")->click(); // returns when the run is over

        auto *table = window.findChild<QTableWidget *>("tab_3_tableWidget");
        QCOMPARE(table->rowCount(), 4);
        // The run is over; the table lays itself out as the user sees it.
        QTRY_VERIFY(table->verticalScrollBar()->isVisible());
        QTRY_COMPARE(firstCellThatDoesNotFit(table), QString());
    }

    // Rows that arrive together are written together and the table, sorted by a header click,
    // is sorted once after them: each row keeps the height of its own cells wherever the sort
    // puts it.
    void burstIntoSortedTable()
    {
        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        auto *factory = new FakeWorkerFactory;
        window.setWorkerFactory(std::unique_ptr<WorkerFactory>(factory));
        // Variant lists of 1 to 120 variants, the longest first, under names in reverse order.
        QList<QStringList> results;
        for (int done = 1; done <= 12; ++done) {
            QStringList result = fakeResult(QStringLiteral("s%1").arg(13 - done, 2, 10, QLatin1Char('0')), done);
            QStringList variants;
            for (int i = 0; i < (13 - done) * 10; ++i)
                variants << QString::number(100 + 37 * i);
            result[4] = variants.join(QStringLiteral(", "));
            results << result;
        }
        factory->prepare = [&](FakeWorker &worker) { worker.results = results; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *table = window.findChild<QTableWidget *>("tab_3_tableWidget");
        table->sortByColumn(0, Qt::AscendingOrder);
        dialogs->openManyAnswers << QStringList{"/data/a.fasta"};
        window.findChild<QPushButton *>("tab_3_pushButton_1")->click();
        window.findChild<QPushButton *>("tab_3_pushButton_4")->click();

        QCOMPARE(table->rowCount(), results.size());
        for (int row = 0; row < table->rowCount(); ++row) {
            const QStringList &result = results.at(results.size() - 1 - row);
            for (int column = 0; column < 5; ++column)
                QCOMPARE(table->item(row, column)->text(), result.at(column));
        }
        QTRY_COMPARE(firstCellThatDoesNotFit(table), QString());
    }
};

QTEST_MAIN(TestRowHeights)
#include "tst_rowheights.moc"
