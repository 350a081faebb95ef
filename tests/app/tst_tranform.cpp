// The "Transform" tab around the reference conversion: Submit reads the box of the chosen
// reference, fills the table and the other box with the table of the chosen region, and a
// profile table that cannot be read stops the run before either box is touched.

#include "tablecontents.h"
#include "testsupport.h"
#include "appearance.h"
#include "conversion/referenceconversion.h"
#include "mainwindow.h"
#include "tablerows.h"
#include "tranform.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Every difference position as a bare text, `at825` in place of 825, less `without`.
QString everyDifference(const QString &at825, const QString &without = QString())
{
    QStringList tokens = referenceDiffPositions();
    tokens[tokens.indexOf(QStringLiteral("825"))] = at825;
    tokens.removeAll(without);
    return tokens.join(u',');
}

struct Fixture
{
    MainWindow window;

    template<typename T>
    T *get(const char *name)
    {
        T *widget = window.findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    QPlainTextEdit *rcrsBox() { return get<QPlainTextEdit>("tab_8_plainTextEdit_1"); }
    QPlainTextEdit *rsrsBox() { return get<QPlainTextEdit>("tab_8_plainTextEdit_2"); }
    QTableWidget *table() { return get<QTableWidget>("tab_8_tableWidget"); }
    QString status() { return get<QLabel>("status_label")->text(); }
    void submit() { get<QPushButton>("tab_8_pushButton_2")->click(); }
};

// The run on its own, with the table a Submit should pick.
ReferenceConversion expected(const QString &text, ConversionDirection direction, const QString &profilePath)
{
    const std::optional<ProfileTable> table = readProfileTable(profilePath);
    if (!table)
        qFatal("no table %s", qPrintable(profilePath));
    return convertVariantText(text, direction, *table, conversionRegion(profilePath), rcrs(), reference("RSRS"));
}

} // namespace

class TestTranform : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    // With rCRS chosen, Submit converts the rCRS box to RSRS with the rCRS tables of the chosen
    // region, and a second run replaces the first one's rows and text.
    void fromRcrs_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("profilePath");
        QTest::newRow("Whole mtDNA") << 0 << ":/phylotree/16/wholerCRS.txt";
        QTest::newRow("Without control region") << 1 << ":/phylotree/16/withoutDlooprCRS.txt";
        QTest::newRow("Control region") << 2 << ":/phylotree/16/dlooprCRS.txt";
    }
    void fromRcrs()
    {
        QFETCH(int, region);
        QFETCH(QString, profilePath);
        Fixture f;
        f.get<QComboBox>("tab_8_comboBox_2")->setCurrentIndex(region);
        const QString text = QStringLiteral(">H1 sample\n263 750 1438 3010 4769 8860 15326 16519C\n"
                                            ">J sample\n185 228 263 295 462 482 489 750 1438 3010 4216 4769 8860 "
                                            "10398 11251 12612 13708 14798 15326 15452A 16069 16126\n");
        f.rcrsBox()->setPlainText(text);
        f.submit();
        const ReferenceConversion run = expected(text, ConversionDirection::RcrsToRsrs, profilePath);
        QCOMPARE(tableRows(f.table()), run.rows);
        QCOMPARE(f.rsrsBox()->toPlainText(), run.targetText);
        QCOMPARE(f.rcrsBox()->toPlainText(), text);
        QCOMPARE(samplesStatusCount(f.status()), 2);
        QVERIFY(!run.rows.at(0).at(1).isEmpty());

        f.rcrsBox()->setPlainText(QStringLiteral(">x\n16519C"));
        f.submit();
        QCOMPARE(f.table()->rowCount(), 1);
        QCOMPARE(f.table()->item(0, 0)->text(), QStringLiteral("x"));
        QVERIFY(!f.rsrsBox()->toPlainText().contains(QLatin1String("H1 sample")));
        QCOMPARE(samplesStatusCount(f.status()), 1);
    }

    // With RSRS chosen the RSRS box is read and the rCRS box written; the exact text of two
    // records.
    void fromRsrs()
    {
        Fixture f;
        f.get<QComboBox>("ref_comboBox")->setCurrentIndex(1);
        QCOMPARE(f.get<QComboBox>("tab_8_comboBox_1")->currentIndex(), 1);
        const QString text = QStringLiteral(">a\n%1,3010\n>b\n%2\n")
                                     .arg(everyDifference("825T"), everyDifference("825T", "263"));
        f.rsrsBox()->setPlainText(text);
        f.submit();
        QCOMPARE(f.rcrsBox()->toPlainText(), QStringLiteral(">a\n3010\n\n>b\n263\n"));
        QCOMPARE(f.rsrsBox()->toPlainText(), text);
        const ReferenceConversion run = expected(text, ConversionDirection::RsrsToRcrs,
                                                 QStringLiteral(":/phylotree/16/whole.txt"));
        QCOMPARE(tableRows(f.table()), run.rows);
        QCOMPARE(f.table()->item(0, 3)->text(), QStringLiteral("3010"));
        QCOMPARE(samplesStatusCount(f.status()), 2);
    }

    // An empty box still runs: the rows of the last run go, the other box is emptied.
    void emptySource()
    {
        Fixture f;
        appendTableRow(f.table(), {"old", "row"});
        f.rsrsBox()->setPlainText(QStringLiteral(">old\n73\n"));
        f.submit();
        QCOMPARE(f.table()->rowCount(), 0);
        QCOMPARE(f.rsrsBox()->toPlainText(), QString());
        QCOMPARE(samplesStatusCount(f.status()), 0);
    }

    // A profile table that cannot be read: the run stops with an empty table and status line,
    // and neither box is touched.
    void unreadableProfileTable_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("rCRS to RSRS") << 0;
        QTest::newRow("RSRS to rCRS") << 1;
    }
    void unreadableProfileTable()
    {
        QFETCH(int, direction);
        QPlainTextEdit rcrsEdit(QStringLiteral(">a\n73 263\n"));
        QPlainTextEdit rsrsEdit(QStringLiteral(">b\n152\n"));
        QTableWidget table(0, 5);
        appendTableRow(&table, {"old", "row"});
        QLabel status(QStringLiteral("Samples: 1;    Time cost: 0.001 s"));
        tranform(QStringLiteral(":/phylotree/16/none.txt"), &rcrsEdit, &rsrsEdit, direction, &table, &status);
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(status.text(), QString());
        QCOMPARE(rcrsEdit.toPlainText(), QStringLiteral(">a\n73 263\n"));
        QCOMPARE(rsrsEdit.toPlainText(), QStringLiteral(">b\n152\n"));

        // The same boxes with a table that opens.
        tranform(QStringLiteral(":/phylotree/16/whole.txt"), &rcrsEdit, &rsrsEdit, direction, &table, &status);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(samplesStatusCount(status.text()), 1);
        QCOMPARE((direction == 0 ? rcrsEdit : rsrsEdit).toPlainText(),
                 direction == 0 ? QStringLiteral(">a\n73 263\n") : QStringLiteral(">b\n152\n"));
    }
};

QTEST_MAIN(TestTranform)
#include "tst_tranform.moc"
