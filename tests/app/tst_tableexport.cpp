// The Save buttons: which table each writes, the save dialog, the file as a spreadsheet
// program reads it, the joined export of the detailed-parsing tables, and a file that cannot
// be written.

#include "appearance.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tablerows.h"
#include "testsupport.h"

#include <QtTest>

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

struct Fixture : WindowFixture
{
    QTableWidget *table(const QString &name) { return window.findChild<QTableWidget *>(name); }

    void save(const QString &slot)
    {
        QVERIFY2(QMetaObject::invokeMethod(&window, qPrintable(slot)), qPrintable(slot));
    }
};

QStringList headerTexts(const QTableWidget *table, int first = 0)
{
    QStringList texts;
    for (int column = first; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

QStringList rowOf(const QTableWidget *table, const QString &tag, int first = 0)
{
    QStringList texts;
    for (int column = first; column < table->columnCount(); ++column)
        texts << QStringLiteral("%1-%2").arg(tag).arg(column);
    return texts;
}

} // namespace

class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void saveButtons_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("table");
        QTest::newRow("Whole mtDNA") << "on_tab_3_pushButton_0_clicked" << "tab_3_tableWidget";
        QTest::newRow("Without control region") << "on_tab_2_pushButton_0_clicked" << "tab_2_tableWidget";
        QTest::newRow("Control region") << "on_tab_1_pushButton_0_clicked" << "tab_1_tableWidget";
        QTest::newRow("Optional region") << "on_tab_10_pushButton_0_clicked" << "tab_10_tableWidget";
        QTest::newRow("Error detection") << "on_tab_4_pushButton_0_clicked" << "tab_4_tableWidget";
        QTest::newRow("Detailed parsing") << "on_tab_5_pushButton_0_clicked" << "tab_5_tableWidget_1";
        QTest::newRow("Haplogroup look-up") << "on_tab_6_pushButton_0_clicked" << "tab_6_tableWidget_1";
        QTest::newRow("Disease query") << "on_tab_6_pushButton_1_clicked" << "tab_6_tableWidget_2";
        QTest::newRow("Statistics") << "on_tab_7_pushButton_0_clicked" << "tab_7_tableWidget";
        QTest::newRow("Transform") << "on_tab_8_pushButton_0_clicked" << "tab_8_tableWidget";
    }

    // Each Save writes its own table, headers as shown and every cell as text; an empty
    // table asks nothing, a cancelled dialog writes nothing.
    void saveButtons()
    {
        QFETCH(QString, slot);
        QFETCH(QString, table);
        Fixture f;
        QTableWidget *shown = f.table(table);
        QVERIFY(shown);
        QTemporaryDir dir;
        const QString path = dir.filePath("result"); // used as given, no extension added

        f.dialogs->saveAnswers << path;
        f.save(slot);
        QVERIFY(f.dialogs->calls.isEmpty());
        QVERIFY(!QFile::exists(path));
        f.dialogs->saveAnswers.clear();

        const QStringList row = rowOf(shown, "r");
        appendTableRow(shown, row, 1);
        f.save(slot); // cancelled
        QCOMPARE(f.dialogs->kinds(), QStringList{"save"});
        const ScriptedDialogs::Call &call = f.dialogs->calls.first();
        QCOMPARE(call.caption, QString("Save File"));
        QCOMPARE(call.dir, QDir::homePath() + "/untitled.xml");
        QCOMPARE(call.filter, QString("XML (*.xml)"));
        QVERIFY(!QFile::exists(path));

        f.dialogs->saveAnswers << path;
        f.save(slot);
        QVERIFY(QFile::exists(path));
        QStringList headers = headerTexts(shown);
        QStringList cells = row;
        if (table == QLatin1String("tab_5_tableWidget_1")) {
            // A gene-table row without its region row is written with empty region cells.
            const QTableWidget *region = f.table("tab_5_tableWidget_2");
            headers << headerTexts(region, 1);
            for (int column = 1; column < region->columnCount(); ++column)
                cells << QString();
        }
        QCOMPARE(readSpreadsheet(path), (QList<QStringList>{headers, cells}));
    }

    // A table sorted by a header click is written as shown; the characters that XML reserves
    // come back as they were.
    void savedFileParsesAsShown()
    {
        Fixture f;
        QTableWidget *table = f.table("tab_3_tableWidget");
        appendTableRow(table, {"s2", "H & <K>", "\"q\"", "", "73, 263"});
        appendTableRow(table, {"s1", "L0", "L0:263", "16519", "152"});
        appendTableRow(table, {"s3", "U5", "", "a\nb", ""});
        table->sortByColumn(0, Qt::DescendingOrder);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorted.xml");
        f.dialogs->saveAnswers << path;
        f.save("on_tab_3_pushButton_0_clicked");

        const QList<QStringList> expected{
            {"Name", "Haplogroup", "Missing", "Private", "Variants"},
            {"s3", "U5", "", "a\nb", ""},
            {"s2", "H & <K>", "\"q\"", "", "73, 263"},
            {"s1", "L0", "L0:263", "16519", "152"},
        };
        QCOMPARE(readSpreadsheet(path), expected);
        QVERIFY(f.dialogs->kinds() == QStringList{"save"}); // no warning
    }

    // Two samples of the same name, the gene table sorted so that its rows stand in another
    // order than the region table's: each written row still joins the cells of one sample.
    void joinedExportPairsSamples()
    {
        Fixture f;
        QTableWidget *genes = f.table("tab_5_tableWidget_1");
        QTableWidget *regions = f.table("tab_5_tableWidget_2");
        QStringList geneA = rowOf(genes, "A");
        QStringList geneB = rowOf(genes, "B");
        geneA[0] = geneB[0] = "same";
        geneA[1] = "z-first"; // sorts B before A in ascending order of ND1
        geneB[1] = "a-second";
        QStringList regionA = rowOf(regions, "A");
        QStringList regionB = rowOf(regions, "B");
        regionA[0] = regionB[0] = "same";
        appendTableRow(genes, geneA, 1);
        appendTableRow(regions, regionA, 1);
        appendTableRow(genes, geneB, 2);
        appendTableRow(regions, regionB, 2);
        genes->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(genes->item(0, 1)->text(), QString("a-second"));
        QCOMPARE(regions->item(0, 1)->text(), QString("A-1"));

        QTemporaryDir dir;
        const QString path = dir.filePath("detail.xml");
        f.dialogs->saveAnswers << path;
        f.save("on_tab_5_pushButton_0_clicked");

        const QList<QStringList> rows = readSpreadsheet(path);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), headerTexts(genes) + headerTexts(regions, 1));
        QCOMPARE(rows.at(0).size(), 40);
        QCOMPARE(rows.at(1), geneB + regionB.mid(1));
        QCOMPARE(rows.at(2), geneA + regionA.mid(1));
    }

    // A file that cannot be written is reported, naming it; nothing is left behind.
    void unwritableFileWarns()
    {
        Fixture f;
        appendTableRow(f.table("tab_7_tableWidget"), {"H", "1", "2", "0.5", "1.2", "0.1-3"});
        QTemporaryDir dir;
        const QString path = dir.filePath("missing-folder/stats.xml");
        f.dialogs->saveAnswers << path;
        f.save("on_tab_7_pushButton_0_clicked");

        QCOMPARE(f.dialogs->kinds(), (QStringList{"save", "warning"}));
        QCOMPARE(f.dialogs->calls.last().caption, QString("Warning"));
        QVERIFY2(f.dialogs->calls.last().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(f.dialogs->calls.last().text));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
