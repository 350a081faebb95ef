// The controls of the "Error detection", "Detailed parsing" and "Transform" tabs around
// their analyses: file choice, Reset, the transform direction, and a click on a
// detailed-parsing cell that looks its disease keys up on the "Database" tab.

#include "appearance.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tablerows.h"

#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using Fixture = WindowFixture;

} // namespace

// Each test builds its own Fixture, so no window, typed text or queued dialog answer carries over
// from one test to the next.
class TestErrorDetailTransform : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void errorDetectionInputs()
    {
        Fixture f;
        auto *path = f.get<QLineEdit>("tab_4_lineEdit_1");
        auto *browse = f.get<QPushButton>("tab_4_pushButton_1");
        auto *reset = f.get<QPushButton>("tab_4_pushButton_2");
        auto *submit = f.get<QPushButton>("tab_4_pushButton_3");
        auto *region = f.get<QComboBox>("tab_4_comboBox_1");
        auto *table = f.get<QTableWidget>("tab_4_tableWidget");

        // With no answer queued, the scripted open dialog acts as cancelled; its recorded call
        // shows that Browse asks with an empty folder and an any-file filter.
        browse->click(); // cancelled
        QVERIFY(path->text().isEmpty());
        QVERIFY(!submit->isEnabled());
        QCOMPARE(f.dialogs->calls.last().kind, QString("open"));
        QCOMPARE(f.dialogs->calls.last().caption, QString("Open File"));
        QCOMPARE(f.dialogs->calls.last().dir, QString());
        QCOMPARE(f.dialogs->calls.last().filter, QString("Any files (*)"));

        // A queued answer serves one Browse only: the next click finds the queue empty again and
        // leaves the path and Submit as they were.
        f.dialogs->openAnswers << "/data/claims.txt";
        browse->click();
        QCOMPARE(path->text(), QString("/data/claims.txt"));
        QVERIFY(submit->isEnabled());
        browse->click(); // cancelled: the path and Submit stay
        QCOMPARE(path->text(), QString("/data/claims.txt"));
        QVERIFY(submit->isEnabled());

        // The table row added here outlasts Reset, which clears only the inputs: path, region back
        // to index 0, and Submit.
        region->setCurrentIndex(2);
        appendTableRow(table, {"s1", "", "H", "", "73"});
        reset->click();
        QVERIFY(path->text().isEmpty());
        QCOMPARE(region->currentIndex(), 0);
        QVERIFY(!submit->isEnabled());
        QCOMPARE(table->rowCount(), 1);

        // A reference change resets the tab as well.
        f.dialogs->openAnswers << "/data/claims.txt";
        // A path is chosen first so that the reference change has something to clear.
        browse->click();
        f.get<QComboBox>("ref_comboBox")->setCurrentIndex(1);
        QVERIFY(path->text().isEmpty());
        QVERIFY(!submit->isEnabled());
    }

    // The box of the source reference is the one typed into; a change of direction or a
    // Reset empties both boxes, a Reset keeps the direction.
    void transformBoxes()
    {
        Fixture f;
        auto *direction = f.get<QComboBox>("tab_8_comboBox_1");
        auto *rcrs = f.get<QPlainTextEdit>("tab_8_plainTextEdit_1");
        auto *rsrs = f.get<QPlainTextEdit>("tab_8_plainTextEdit_2");
        auto *reset = f.get<QPushButton>("tab_8_pushButton_1");

        // Direction 0 starts with the rCRS box editable; both boxes get text so that the change of
        // direction is seen to empty each of them.
        rcrs->setPlainText(">s1\n73");
        rsrs->setPlainText(">s1\n152");
        direction->setCurrentIndex(1);
        QVERIFY(rcrs->toPlainText().isEmpty());
        QVERIFY(rsrs->toPlainText().isEmpty());
        QVERIFY(rcrs->isReadOnly());
        QVERIFY(!rsrs->isReadOnly());

        // Only the now-editable RSRS box is filled, and Reset must empty it while leaving
        // direction 1 and its read-only flags.
        rsrs->setPlainText(">s1\n152");
        reset->click();
        QVERIFY(rsrs->toPlainText().isEmpty());
        QCOMPARE(direction->currentIndex(), 1);
        QVERIFY(rcrs->isReadOnly());
        QVERIFY(!rsrs->isReadOnly());

        // Back to direction 0, the read-only flags swap again.
        direction->setCurrentIndex(0);
        QVERIFY(!rcrs->isReadOnly());
        QVERIFY(rsrs->isReadOnly());
    }

    // Sent says whether a click writes the cell's text into the Database query and switches to its
    // tab; the Name column and modes 1 and 2 of the detailed-parsing box never send.
    void cellToDiseaseQuery_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("sent");

        QTest::newRow("gene table, pathogenicity") << "tab_5_tableWidget_1" << 0 << 2 << true;
        QTest::newRow("region table, pathogenicity") << "tab_5_tableWidget_2" << 0 << 5 << true;
        QTest::newRow("empty cell") << "tab_5_tableWidget_1" << 0 << 13 << true;
        QTest::newRow("Name column") << "tab_5_tableWidget_1" << 0 << 0 << false;
        QTest::newRow("coding effect") << "tab_5_tableWidget_1" << 1 << 2 << false;
        QTest::newRow("conservation index") << "tab_5_tableWidget_2" << 2 << 5 << false;
    }

    void cellToDiseaseQuery()
    {
        QFETCH(QString, table);
        QFETCH(int, mode);
        QFETCH(int, column);
        QFETCH(bool, sent);

        Fixture f;
        auto *cells = f.window.findChild<QTableWidget *>(table);
        QStringList texts;
        // Column c holds "A{3243+c}G; T{3243+c}C", so column 2 holds "A3245G; T3245C", and the
        // query shows which cell was sent.
        for (int c = 0; c < cells->columnCount() - 1; ++c) // the last cell holds nothing
            texts << QStringLiteral("A%1G; T%1C").arg(3243 + c);
        appendTableRow(cells, texts, 1);
        f.get<QComboBox>("tab_5_comboBox")->setCurrentIndex(mode);
        auto *query = f.get<QLineEdit>("tab_6_lineEdit_2");
        // A text that no cell holds, so an unchanged query shows that nothing was sent.
        query->setText("previous");
        auto *tabs = f.get<QTabWidget>("tabWidget");
        // Starting on index 5, a send is seen as a switch to tab_6, and no send as index 5 kept.
        tabs->setCurrentIndex(5);

        // The signal is emitted directly; no mouse event is needed for the window to react.
        emit cells->cellClicked(0, column);

        if (sent) {
            // For the empty cell, value() gives an empty string past the filled texts, so a send
            // there empties the query.
            QCOMPARE(query->text(), texts.value(column));
            QCOMPARE(tabs->currentWidget()->objectName(), QString("tab_6"));
        } else {
            QCOMPARE(query->text(), QString("previous"));
            QCOMPARE(tabs->currentIndex(), 5);
        }
    }
};

// QTEST_MAIN gives the tests their application and runs every private slot, each _data slot before
// its test.
QTEST_MAIN(TestErrorDetailTransform)
#include "tst_errordetailtransform.moc"
