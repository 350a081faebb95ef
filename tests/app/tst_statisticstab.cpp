// The "Statistics" tab in the window: Submit runs the association statistics on press, the
// test selector changes only the P-Value column, and bad input is named in a warning.

#include "appearance.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tablecontents.h"
#include "tablerows.h"

#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

struct Fixture : WindowFixture
{
    QPlainTextEdit *counts = window.findChild<QPlainTextEdit *>("tab_7_plainTextEdit");
    QComboBox *test = window.findChild<QComboBox *>("tab_7_comboBox");
    QPushButton *submit = window.findChild<QPushButton *>("tab_7_pushButton_1");
    QTableWidget *table = window.findChild<QTableWidget *>("tab_7_tableWidget");

    // The statistics run when the button goes down.
    void press()
    {
        QTest::mousePress(submit, Qt::LeftButton);
        QTest::mouseRelease(submit, Qt::LeftButton);
    }
};

QList<QStringList> withoutColumn(QList<QStringList> rows, int column)
{
    for (QStringList &row : rows)
        row.removeAt(column);
    return rows;
}

} // namespace

class TestStatisticsTab : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void submit()
    {
        Fixture f;
        f.counts->setPlainText("H1 10 20\nM7;30;15\nD4,0,5\nX 0 0");
        f.test->setCurrentIndex(2);
        f.press();
        const QList<QStringList> pearson = tableRows(f.table);
        QCOMPARE(pearson, (QList<QStringList>{{"H1", "10", "20", "* 0.0209213", "0.333333", "0.129331 - 0.859124"},
                                              {"M7", "30", "15", "* 0.000723233", "5", "1.91408 - 13.0611"},
                                              {"D4", "0", "5", "* 0.0209213", "-", "-"}}));

        for (int index : {1, 0}) {
            const QList<QStringList> before = tableRows(f.table);
            f.test->setCurrentIndex(index);
            QCOMPARE(tableRows(f.table), before); // nothing runs until Submit
            f.press();
            const QList<QStringList> rows = tableRows(f.table);
            QCOMPARE(withoutColumn(rows, 3), withoutColumn(pearson, 3));
            QVERIFY(rows != before);
        }
        QCOMPARE(tableRows(f.table).at(1).at(3), QString("* 0.00143287"));
        QVERIFY(f.dialogs->calls.isEmpty());

        // One line is not enough: the rows stay.
        f.counts->setPlainText("\nH1 10 20\n");
        f.press();
        QCOMPARE(f.table->rowCount(), 3);
    }

    // The columns are fitted to the numbers of a run (the caption check reads them whole); the
    // last one still fills the rest of the table, as the form has it.
    void lastColumnStillFillsTheTable()
    {
        Fixture f;
        f.window.show();
        f.get<QTabWidget>("tabWidget")->setCurrentWidget(f.table->parentWidget());
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.counts->setPlainText("H1 10 20\nM7;30;15\nD4,0,5\nX 0 0");
        f.test->setCurrentIndex(2);
        f.press();
        const QHeaderView *header = f.table->horizontalHeader();
        QCOMPARE(header->length(), header->viewport()->width());
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("named");
        QTest::newRow("two fields") << "H1 10 20\nM7 30" << 0 << "Line 2:";
        QTest::newRow("no number") << "H1 10 20\nM7 3O 15" << 2 << "Line 2:";
        QTest::newRow("negative") << "H1 -3 20\nM7 30 15" << 1 << "Line 1:";
        QTest::newRow("fraction, Fisher") << "H1 10 20\n\nM7 30 1.5" << 0 << "Line 3:";
        QTest::newRow("too large") << "H1 10 1e400\nM7 30 15" << 0 << "Line 1:";
        QTest::newRow("totals past 2^31") << "H1 2147483647 0\nM7 1 0" << 0 << "Line 2:";
    }
    void badInput()
    {
        QFETCH(QString, text);
        QFETCH(int, test);
        QFETCH(QString, named);
        Fixture f;
        appendTableRow(f.table, {"earlier", "1", "2", "0.5", "1", "0.1 - 10"});
        f.counts->setPlainText(text);
        f.test->setCurrentIndex(test);
        f.press();
        QCOMPARE(f.table->rowCount(), 0);
        QCOMPARE(f.dialogs->kinds(), QStringList{"warning"});
        QCOMPARE(f.dialogs->calls.first().caption, QString("Warning"));
        QVERIFY2(f.dialogs->calls.first().text.startsWith(named), qPrintable(f.dialogs->calls.first().text));
    }
};

QTEST_MAIN(TestStatisticsTab)
#include "tst_statisticstab.moc"
