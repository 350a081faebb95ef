// Result rows show their whole text: each row is as high as its cells need at the width their
// columns have once the rows are shown. The first rows of a run are fitted before the table's
// vertical scroll bar appears; the bar narrows the stretched last column, and a row fitted at
// the wider column would hide the end of its variant list behind "...".

#include "appearance.h"
#include "cellmeasure.h"
#include "mainwindow.h"
#include "scripteddialogs.h"

#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// "" when every cell fits its row; otherwise which cell does not, and by how much.
QString firstCellThatDoesNotFit(const QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const int needed = neededCellHeight(table, row, column);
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
};

QTEST_MAIN(TestRowHeights)
#include "tst_rowheights.moc"
