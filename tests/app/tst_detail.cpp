// The "Detailed parsing" tab end to end: Submit writes one row per sample into the gene table
// and the region table with every cell, the status line, the click that hands a pathogenicity
// cell to the disease query, and the joined Save.

#include "annotation/regionmap.h"
#include "appearance.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tablecontents.h"
#include "testsupport.h"

#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

struct Fixture : WindowFixture
{
    QPlainTextEdit *input = window.findChild<QPlainTextEdit *>("tab_5_plainTextEdit_1");
    QComboBox *view = window.findChild<QComboBox *>("tab_5_comboBox");
    QTableWidget *genes = window.findChild<QTableWidget *>("tab_5_tableWidget_1");
    QTableWidget *regions = window.findChild<QTableWidget *>("tab_5_tableWidget_2");
    QLabel *status = window.findChild<QLabel *>("status_label");
    QLineEdit *diseaseQuery = window.findChild<QLineEdit *>("tab_6_lineEdit_2");
    QTabWidget *tabs = window.findChild<QTabWidget *>("tabWidget");

    void submit(const QString &text, int mode)
    {
        input->setPlainText(text);
        view->setCurrentIndex(mode);
        window.findChild<QPushButton *>("tab_5_pushButton_1")->click();
    }
};

void verifySamplesStatus(const QLabel *status, int count)
{
    const QRegularExpressionMatch match = samplesStatusForm().match(status->text());
    QVERIFY2(match.hasMatch(), qPrintable(status->text()));
    QCOMPARE(match.captured(1).toInt(), count);
}

// Every cell of every row holds an item.
void verifyEveryCellWritten(const QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY2(table->item(row, column), qPrintable(QStringLiteral("%1 %2").arg(row).arg(column)));
    }
}

QStringList emptyTexts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString();
    return texts;
}

} // namespace

class TestDetail : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    // The columns the analysis fills are the form's columns, under the same headers.
    void headersMatchTheRegionMap()
    {
        Fixture f;
        QCOMPARE(f.genes->columnCount(), 1 + geneColumnCount);
        QCOMPARE(f.regions->columnCount(), 1 + regionColumnCount);
        for (const RegionRange &range : regionRanges) {
            const QTableWidget *table = range.table == ResultTable::Gene ? f.genes : f.regions;
            QCOMPARE(table->horizontalHeaderItem(range.column)->text(), QString::fromLatin1(range.name));
        }
        QCOMPARE(f.regions->horizontalHeaderItem(dloopColumn)->text(), QString("D-loop"));
        QCOMPARE(f.regions->horizontalHeaderItem(otherColumn)->text(), QString("Other"));
    }

    void everyCellWritten_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Potential Pathogeneity") << 0;
        QTest::newRow("Coding Effect") << 1;
        QTest::newRow("Conservation Index") << 2;
    }
    void everyCellWritten()
    {
        QFETCH(int, mode);
        Fixture f;
        f.status->setText("previous run");
        f.submit(">S1\r\n3243G 8993G 3460\r\n\r\n>S2\n0\n", mode);

        QCOMPARE(f.genes->rowCount(), 2);
        QCOMPARE(f.regions->rowCount(), 2);
        verifyEveryCellWritten(f.genes);
        verifyEveryCellWritten(f.regions);
        const QList<QStringList> genes = tableRows(f.genes);
        const QList<QStringList> regions = tableRows(f.regions);
        QCOMPARE(genes.at(0).at(0), QString("S1"));
        QCOMPARE(genes.at(1).at(0), QString("S2"));
        QCOMPARE(regions.at(0).at(0), QString("S1"));
        QCOMPARE(regions.at(1).at(0), QString("S2"));
        verifySamplesStatus(f.status, 2);

        switch (mode) {
        case 0:
            QCOMPARE(genes.at(0).at(1), QString("G3460A"));
            QCOMPARE(genes.at(0).at(6), QString("T8993G"));
            QCOMPARE(regions.at(0).at(6), QString("A3243G"));
            QCOMPARE(regions.at(1).at(1), QString("C195C; C16189C"));
            break;
        case 1:
            QCOMPARE(genes.at(0).at(1), QString("3460: p.A52T"));
            QCOMPARE(genes.at(0).at(6), QString("8993: p.L156R"));
            for (const QStringList &row : regions)
                QCOMPARE(row.mid(1), emptyTexts(26));
            break;
        default:
            QVERIFY(genes.at(0).at(1).startsWith("3460: "));
            QVERIFY(regions.at(0).at(6).startsWith("3243: "));
            QCOMPARE(genes.at(1).mid(1), emptyTexts(13));
            QCOMPARE(regions.at(1).mid(1), emptyTexts(26));
            break;
        }

        // A second run replaces the first one's rows.
        f.submit(">S3\n73", mode);
        QCOMPARE(f.genes->rowCount(), 1);
        QCOMPARE(f.regions->rowCount(), 1);
        QCOMPARE(f.genes->item(0, 0)->text(), QString("S3"));
        verifySamplesStatus(f.status, 1);
    }

    // An empty box starts no run; blanks or line breaks alone run and find no sample.
    void emptyAndBlankInput()
    {
        Fixture f;
        f.submit(">S1\n73", 0);
        f.status->setText("kept");
        f.submit("", 0);
        QCOMPARE(f.genes->rowCount(), 1);
        QCOMPARE(f.status->text(), QString("kept"));

        f.submit("   ", 0);
        QCOMPARE(f.genes->rowCount(), 0);
        QCOMPARE(f.regions->rowCount(), 0);
        verifySamplesStatus(f.status, 0);
        f.submit("\n\n", 2);
        verifySamplesStatus(f.status, 0);
    }

    // The columns fit their contents as a fit of the whole table would make them; a new run
    // sets the widths afresh, so a narrower first row narrows the columns.
    void columnsFitTheirContents()
    {
        Fixture f;
        const auto verifyFit = [&f] {
            for (QTableWidget *table : {f.genes, f.regions}) {
                QList<int> widths;
                for (int column = 0; column < table->columnCount(); ++column)
                    widths << table->columnWidth(column);
                table->resizeColumnsToContents();
                for (int column = 0; column < table->columnCount(); ++column)
                    QCOMPARE(widths.at(column), table->columnWidth(column));
            }
        };
        f.submit(">a\n73\n>a much longer name than the header\n3243G 8993G 8527 9207\n>c\n3460", 0);
        verifyFit();
        const int wide = f.genes->columnWidth(0);
        f.submit(">b\n73", 0);
        QVERIFY(f.genes->columnWidth(0) < wide);
        verifyFit();
    }

    // The road of one request: a click on the ATP6 cell hands its key to the disease query.
    // Clicks go by the view chosen at click time, and never by the Name column.
    void clickThrough()
    {
        Fixture f;
        f.submit(">S1\n3243G 8993G", 0);
        f.tabs->setCurrentWidget(f.window.findChild<QWidget *>("tab_5"));
        emit f.genes->cellClicked(0, 6);
        QCOMPARE(f.diseaseQuery->text(), QString("T8993G"));
        QCOMPARE(f.tabs->currentWidget()->objectName(), QString("tab_6"));

        f.tabs->setCurrentWidget(f.window.findChild<QWidget *>("tab_5"));
        emit f.regions->cellClicked(0, 1);
        QCOMPARE(f.diseaseQuery->text(), QString("C195C; C16189C"));
        emit f.regions->cellClicked(0, 0);
        QCOMPARE(f.diseaseQuery->text(), QString("C195C; C16189C"));

        f.tabs->setCurrentWidget(f.window.findChild<QWidget *>("tab_5"));
        f.view->setCurrentIndex(1);
        emit f.regions->cellClicked(0, 6);
        emit f.genes->cellClicked(0, 6);
        QCOMPARE(f.diseaseQuery->text(), QString("C195C; C16189C"));
        QCOMPARE(f.tabs->currentWidget()->objectName(), QString("tab_5"));

        // Rows of the coding view, clicked while the pathogenicity view is chosen.
        f.submit(">S1\n3460", 1);
        f.view->setCurrentIndex(0);
        emit f.genes->cellClicked(0, 1);
        QCOMPARE(f.diseaseQuery->text(), QString("3460: p.A52T"));
    }

    // Rows stand in input order until a header is clicked; a gene table sorted by a click
    // stays sorted through the next run, and sorting stays on.
    void sortingKept()
    {
        Fixture f;
        QVERIFY(f.genes->isSortingEnabled());
        f.submit(">b\n3460\n>c\n4216\n>a\n73", 0);
        QCOMPARE(f.genes->item(0, 0)->text(), QString("b"));
        QCOMPARE(f.genes->item(2, 0)->text(), QString("a"));

        f.genes->sortByColumn(0, Qt::AscendingOrder);
        f.submit(">y\n3460\n>z\n4216\n>x\n73", 0);
        QVERIFY(f.genes->isSortingEnabled());
        QVERIFY(!f.regions->isSortingEnabled());
        QCOMPARE(f.genes->item(0, 0)->text(), QString("x"));
        QCOMPARE(f.genes->item(1, 0)->text(), QString("y"));
        QCOMPARE(f.genes->item(1, 1)->text(), QString("G3460A"));
        QCOMPARE(f.genes->item(2, 0)->text(), QString("z"));
        QCOMPARE(f.regions->item(0, 0)->text(), QString("y"));
        verifyEveryCellWritten(f.genes);
        verifyEveryCellWritten(f.regions);
    }

    // Save writes 40 columns per sample, the gene row followed by the same sample's region
    // row, also after the gene table was sorted into another order.
    void saveJoinsTheRowsOfOneSample()
    {
        Fixture f;
        f.submit(">same\n3460 3243G\n>same\n4216 16519\n>other\n11778", 0);
        f.genes->sortByColumn(1, Qt::DescendingOrder); // ND1: T4216C, G3460A, ""
        QCOMPARE(f.genes->item(0, 1)->text(), QString("T4216C"));
        QCOMPARE(f.regions->item(0, 6)->text(), QString("A3243G"));

        QTemporaryDir dir;
        const QString path = dir.filePath("detail.xml");
        f.dialogs->saveAnswers << path;
        QVERIFY(QMetaObject::invokeMethod(&f.window, "on_tab_5_pushButton_0_clicked"));

        const QList<QStringList> rows = readSpreadsheet(path);
        QCOMPARE(rows.size(), 4);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 40);
        QCOMPARE(rows.at(0).mid(0, 2), (QStringList{"Name", "ND1"}));
        QCOMPARE(rows.at(0).at(14), QString("D-loop"));
        // ND1 and D-loop of each written row belong to one sample.
        QCOMPARE(rows.at(1).at(1), QString("T4216C"));
        QCOMPARE(rows.at(1).at(14), QString("T16519C; C195C; C16189C"));
        QCOMPARE(rows.at(2).at(1), QString("G3460A"));
        QCOMPARE(rows.at(2).at(19), QString("A3243G"));
        QCOMPARE(rows.at(2).at(14), QString("C195C; C16189C"));
        QCOMPARE(rows.at(3).at(0), QString("other"));
        QCOMPARE(rows.at(3).at(10), QString("G11778A"));
    }
};

QTEST_MAIN(TestDetail)
#include "tst_detail.moc"
