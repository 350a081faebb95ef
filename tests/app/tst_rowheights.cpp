// Result rows show their whole text: each row is as high as its cells need at the width their
// columns have once the rows are shown. The first rows of a run are fitted before the table's
// vertical scroll bar appears; the bar narrows the stretched last column, and a row fitted at
// the wider column would hide the end of its variant list behind "...". A table that follows
// its rows down ends a run with its last row whole in view, also once the rows are refitted.

#include "appearance.h"
#include "cellmeasure.h"
#include "fakeworkers.h"
#include "longcelltext.h"
#include "mainwindow.h"
#include "scripteddialogs.h"
#include "tablefitting.h"
#include "windowfixture.h"

#include <QtTest>

#include <QComboBox>
#include <QPlainTextEdit>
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

// Samples in the fasta-like format whose variant lists grow from row to row, so that rows of
// different heights fill more than the table's height; with `claim`, each carries the claimed
// haplogroup line of the error-detection format.
QString growingSamples(bool claim)
{
    const QStringList variants{"73", "263", "315.1C", "750", "1438", "2706", "4769", "7028", "8860", "11719",
                               "14766", "15326", "16519C", "16223", "12705", "10400", "9540", "10398"};
    QString text;
    for (int sample = 1; sample <= 30; ++sample) {
        text += QStringLiteral(">sample %1\n%2\n").arg(sample).arg(variants.mid(0, 2 + sample % 17).join(u' '));
        if (claim)
            text += QStringLiteral("# H1\n");
    }
    return text;
}

// Whether the last row of `table` lies wholly inside the part of the table that is shown.
QString lastRowHidden(const QTableWidget *table)
{
    const int last = table->rowCount() - 1;
    const QRect row = table->visualRect(table->model()->index(last, 0));
    if (table->viewport()->rect().contains(row))
        return QString();
    return QStringLiteral("row %1 at %2..%3, shown 0..%4").arg(last).arg(row.top()).arg(row.bottom()).arg(table->viewport()->height() - 1);
}

enum class ScrollingRun { ErrorDetection, Transform, DetailedParsing };

// 60 rows made as the window makes its result tables, shown: a middle column of word-wrapped
// variant lists of 4 to 16 variants, so that every row grows when that column narrows, and
// two rows whose last cell runs far below the table's height.
std::unique_ptr<QTableWidget> tallRowsTable()
{
    auto table = std::make_unique<QTableWidget>(60, 3);
    table->setItemDelegate(new LongCellText(table.get()));
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->resize(480, 420);
    QStringList variants;
    for (int i = 0; i < 4000; ++i)
        variants << QStringLiteral("%1%2").arg(100 + 37 * i).arg(QChar(u"ACGT"[i % 4]));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("sample %1").arg(row)));
        table->setItem(row, 1, new QTableWidgetItem(variants.mid(row, 4 + row * 7 % 13).join(u' ')));
        const bool tall = row == 12 || row == 45;
        table->setItem(row, 2, new QTableWidgetItem(tall ? variants.join(u' ') : QStringLiteral("H1a")));
    }
    table->setColumnWidth(0, 80);
    table->setColumnWidth(1, 220);
    table->setColumnWidth(2, 120);
    table->show();
    table->resizeRowsToContents();
    return table;
}

QList<int> rowHeights(const QTableWidget &table)
{
    QList<int> heights;
    for (int row = 0; row < table.rowCount(); ++row)
        heights << table.rowHeight(row);
    return heights;
}

// The rows that show some of themselves in the table, from the top down.
QList<int> shownRows(const QTableWidget &table)
{
    const int first = table.rowAt(0);
    const int last = table.rowAt(table.viewport()->height() - 1);
    QList<int> rows;
    for (int row = first; row <= (last < 0 ? table.rowCount() - 1 : last); ++row)
        rows << row;
    return rows;
}

enum class ShownAt { Top, Middle, End };

} // namespace

Q_DECLARE_METATYPE(ScrollingRun)
Q_DECLARE_METATYPE(ShownAt)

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

    void runEndsOnItsWholeLastRow_data()
    {
        QTest::addColumn<ScrollingRun>("run");
        QTest::addColumn<QString>("tableName");
        QTest::newRow("Error detection") << ScrollingRun::ErrorDetection << "tab_4_tableWidget";
        QTest::newRow("Transform") << ScrollingRun::Transform << "tab_8_tableWidget";
        QTest::newRow("Detailed parsing, gene table") << ScrollingRun::DetailedParsing << "tab_5_tableWidget_1";
        QTest::newRow("Detailed parsing, region table") << ScrollingRun::DetailedParsing << "tab_5_tableWidget_2";
    }

    // The tables that follow each new row to the bottom end a run with the last row in view, not
    // half hidden below the table's edge once the rows have their heights.
    void runEndsOnItsWholeLastRow()
    {
        QFETCH(ScrollingRun, run);
        QFETCH(QString, tableName);

        WindowFixture f;
        auto *table = f.get<QTableWidget>(tableName);
        f.get<QTabWidget>("tabWidget")->setCurrentWidget(table->parentWidget());
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        QTemporaryDir dir;
        switch (run) {
        case ScrollingRun::ErrorDetection: {
            QFile file(dir.filePath("claims.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(growingSamples(true).toUtf8());
            file.close();
            f.dialogs->openAnswers << file.fileName();
            f.get<QPushButton>("tab_4_pushButton_1")->click();
            f.get<QPushButton>("tab_4_pushButton_3")->click();
            break;
        }
        case ScrollingRun::Transform:
            f.get<QPlainTextEdit>("tab_8_plainTextEdit_1")->setPlainText(growingSamples(false));
            f.get<QPushButton>("tab_8_pushButton_2")->click();
            break;
        case ScrollingRun::DetailedParsing:
            f.get<QPlainTextEdit>("tab_5_plainTextEdit_1")->setPlainText(growingSamples(false));
            f.get<QPushButton>("tab_5_pushButton_1")->click();
            break;
        }

        QCOMPARE(table->rowCount(), 30);
        // The scroll bar narrows the stretched last column, and the rows are fitted again to it:
        // only then are the heights final.
        QTRY_VERIFY(table->verticalScrollBar()->isVisible());
        QTRY_COMPARE(firstCellThatDoesNotFit(table), QString());
        QCOMPARE(lastRowHidden(table), QString());
    }

    void refitHandlesEventsAndEndsAsAWholeFit_data()
    {
        QTest::addColumn<ShownAt>("shownAt");
        QTest::addColumn<bool>("narrowedAgain"); // once more, while the refit is under way
        QTest::newRow("shown from the top") << ShownAt::Top << false;
        QTest::newRow("scrolled to the middle") << ShownAt::Middle << false;
        QTest::newRow("shown at its end") << ShownAt::End << false;
        QTest::newRow("middle, narrowed again meanwhile") << ShownAt::Middle << true;
        QTest::newRow("end, narrowed again meanwhile") << ShownAt::End << true;
    }

    // A column narrowed on a table of many rows: the window handles events while the rows are
    // fitted again (an event posted as the first row is fitted arrives before the last one
    // is), the rows in view are fitted first and stay in view, and the rows end as high as a
    // fit of every row at once makes them.
    void refitHandlesEventsAndEndsAsAWholeFit()
    {
        QFETCH(ShownAt, shownAt);
        QFETCH(bool, narrowedAgain);

        const std::unique_ptr<QTableWidget> table = tallRowsTable();
        // A few rows per slice, however long they take, so that the slices do not depend on
        // the machine's speed.
        keepRowsFittedToColumns(table.get(), RefitSlices{2, 3600 * 1000});
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
        switch (shownAt) {
        case ShownAt::Top:
            break;
        case ShownAt::Middle:
            table->scrollToItem(table->item(30, 0), QAbstractItemView::PositionAtTop);
            break;
        case ShownAt::End:
            table->scrollToBottom();
            break;
        }
        const int topRow = table->rowAt(0);
        const QList<int> heightsBefore = rowHeights(*table);

        QList<int> fitOrder;
        int fittedWhenDelivered = -1;
        QObject posted;
        QHeaderView *columns = table->horizontalHeader();
        connect(table->verticalHeader(), &QHeaderView::sectionResized, &posted, [&](int row) {
            fitOrder << row;
            if (fitOrder.size() > 1)
                return;
            QMetaObject::invokeMethod(&posted, [&] {
                fittedWhenDelivered = int(fitOrder.size());
                if (narrowedAgain)
                    columns->resizeSection(1, columns->sectionSize(1) - 30);
            }, Qt::QueuedConnection);
        });
        columns->resizeSection(1, 110);
        QTRY_VERIFY(fittedWhenDelivered >= 0);

        const std::unique_ptr<QTableWidget> wholeFit = tallRowsTable();
        for (int column = 0; column < table->columnCount(); ++column)
            wholeFit->setColumnWidth(column, table->columnWidth(column));
        wholeFit->resizeRowsToContents();
        QTRY_COMPARE(rowHeights(*table), rowHeights(*wholeFit));
        int rowsChanged = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            rowsChanged += table->rowHeight(row) != heightsBefore.at(row);
        QCOMPARE_LT(fittedWhenDelivered, rowsChanged);

        if (shownAt == ShownAt::End) {
            QCOMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
            QCOMPARE(lastRowHidden(table.get()), QString());
        } else {
            QCOMPARE(table->rowAt(0), topRow);
        }
        if (!narrowedAgain) {
            const QList<int> shown = shownRows(*table);
            QList<int> fittedFirst = fitOrder.mid(0, shown.size());
            std::sort(fittedFirst.begin(), fittedFirst.end());
            QCOMPARE(fittedFirst, shown);
        }
    }

    // Rows that arrive together are written together and the table, sorted by a header click,
    // is sorted once after them: each row keeps the height of its own cells wherever the sort
    // puts it.
    void burstIntoSortedTable()
    {
        WindowFixture f;
        auto *factory = new FakeWorkerFactory;
        f.window.setWorkerFactory(std::unique_ptr<WorkerFactory>(factory));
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
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        auto *table = f.get<QTableWidget>("tab_3_tableWidget");
        table->sortByColumn(0, Qt::AscendingOrder);
        f.dialogs->openManyAnswers << QStringList{"/data/a.fasta"};
        f.get<QPushButton>("tab_3_pushButton_1")->click();
        f.get<QPushButton>("tab_3_pushButton_4")->click();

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
