// The Variants road of the analysis tabs and the Submit of "Error detection", through the
// window: the right profile table for the tab and the reference, rows in file order, the
// "Samples" status, and the warning for a file that cannot be read.

#include "celltooltip.h"
#include "tablecontents.h"
#include "testsupport.h"
#include "appearance.h"
#include "classifyvar.h"
#include "finderror.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tableanalysis.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QClipboard>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QStringList twoSamples{">sample 1", "146,249d,263,485,750,1438,4769,6446T",
                             ">sample 2", "150 199 263 489 16129 16192 16223 16297"};

// What the analysis gives on its own, to compare the window's rows with.
QList<QStringList> expectedRows(QString refSeq, const QString &profilePath, const QString &input, int from = 0,
                                int to = 0)
{
    QTableWidget table(0, 5);
    QLabel status;
    if (to > 0)
        classifyVar(refSeq, profilePath, input, &table, &status, from, to);
    else
        classifyVar(refSeq, profilePath, input, &table, &status);
    return tableRows(&table);
}

struct Fixture : WindowFixture
{
    QString status() { return get<QLabel>("status_label")->text(); }

    void submitVariants(const QString &prefix, const QString &path)
    {
        get<QComboBox>(prefix + "_comboBox_1")->setCurrentIndex(1);
        dialogs->openAnswers << path;
        get<QPushButton>(prefix + "_pushButton_2")->click();
        get<QPushButton>(prefix + "_pushButton_4")->click();
    }
};

} // namespace

class TestVariantsRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window as main builds it, in the program's look.
        applyAppearance();
        QVERIFY(QStringLiteral("Samples: 2;    Time cost: 0.012 s").contains(samplesStatusForm()));
    }

    void analysisTabs_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QString>("profilePath");
        QTest::newRow("Whole mtDNA, rCRS") << "tab_3" << 0 << ":/phylotree/16/wholerCRS.txt";
        QTest::newRow("Whole mtDNA, RSRS") << "tab_3" << 1 << ":/phylotree/16/whole.txt";
        QTest::newRow("Without control region") << "tab_2" << 0 << ":/phylotree/16/withoutDlooprCRS.txt";
        QTest::newRow("Control region") << "tab_1" << 0 << ":/phylotree/16/dlooprCRS.txt";
        QTest::newRow("Optional region") << "tab_10" << 0 << ":/phylotree/16/wholerCRS.txt";
    }
    void analysisTabs()
    {
        QFETCH(QString, prefix);
        QFETCH(int, reference);
        QFETCH(QString, profilePath);
        QTemporaryDir dir;
        const QString input = writeTextFile(dir, "variants.txt", twoSamples);
        Fixture f;
        f.get<QComboBox>("ref_comboBox")->setCurrentIndex(reference);
        const bool optional = prefix == QLatin1String("tab_10");
        if (optional) {
            f.get<QLineEdit>("tab_10_lineEdit_1")->setText("16024");
            f.get<QLineEdit>("tab_10_lineEdit_2")->setText("16569");
        }
        f.submitVariants(prefix, input);

        auto *table = f.get<QTableWidget>(prefix + "_tableWidget");
        const QList<QStringList> rows = tableRows(table);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("sample 1"));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("sample 2"));
        QCOMPARE(rows, expectedRows(f.window.referenceSequence(), profilePath, input, optional ? 16024 : 0,
                                    optional ? 16569 : 0));
        const QRegularExpressionMatch match = samplesStatusForm().match(f.status());
        QVERIFY2(match.hasMatch(), qPrintable(f.status()));
        QCOMPARE(match.captured(1), QStringLiteral("2"));
        QVERIFY(f.dialogs->calls.last().kind != QLatin1String("warning"));
        QVERIFY(f.get<QPushButton>(prefix + "_pushButton_4")->isEnabled());
    }

    // A variant list on a short region ties thousands of haplogroups: its Haplogroup and
    // Private cells hold tens of kilobytes. Its row stops at the height of the table's visible
    // area; the cells that go on below it give as tooltip as much of their start as the screen
    // holds, and their whole text to copying and to Save; the rows are those of the analysis.
    void longTextStopsAtVisibleHeight()
    {
        QTemporaryDir dir;
        const QString input = writeTextFile(dir, "variants.txt", {">one variant outside the region", "263"});
        Fixture f;
        f.get<QTabWidget>("tabWidget")->setCurrentWidget(f.get<QWidget>("tab_10"));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.get<QLineEdit>("tab_10_lineEdit_1")->setText("3307");
        f.get<QLineEdit>("tab_10_lineEdit_2")->setText("4262");
        f.submitVariants("tab_10", input);

        auto *table = f.get<QTableWidget>("tab_10_tableWidget");
        const QList<QStringList> rows = tableRows(table);
        QCOMPARE(rows, expectedRows(f.window.referenceSequence(), ":/phylotree/16/wholerCRS.txt", input, 3307, 4262));
        QCOMPARE(rows.size(), 1);
        const QString haplogroups = rows.at(0).at(1);
        const QString privates = rows.at(0).at(3);
        QVERIFY2(haplogroups.size() > 20000 && privates.size() > 20000, "the region ties thousands of haplogroups");
        QVERIFY(table->rowHeight(0) <= table->viewport()->height());
        QVERIFY(table->rowHeight(0) > table->viewport()->height() / 2);

        // Texts of tens of kilobytes do not fit the screen: their tooltips show the start.
        QCOMPARE(cutToolTipProblem(toolTipOver(table, 0, 1), haplogroups), QString());
        QCOMPARE(cutToolTipProblem(toolTipOver(table, 0, 3), privates), QString());
        QCOMPARE(toolTipOver(table, 0, 0).text, QString()); // the name shows whole

        table->setCurrentCell(0, 3);
        QTest::keySequence(table, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), privates);

        const QString saved = dir.filePath("saved.xml");
        f.dialogs->saveAnswers << saved;
        f.get<QPushButton>("tab_10_pushButton_0")->click();
        QCOMPARE(readSpreadsheet(saved).mid(1), rows);
    }

    void wholeGenomeHaplogroups()
    {
        QTemporaryDir dir;
        Fixture f;
        f.submitVariants("tab_3", writeTextFile(dir, "variants.txt", twoSamples));
        const QList<QStringList> rows = tableRows(f.get<QTableWidget>("tab_3_tableWidget"));
        QCOMPARE(rows.at(0).at(1), QStringLiteral("H"));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("H2a2a"));
    }

    void unreadableVariantsFile_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Whole mtDNA") << "tab_3";
        QTest::newRow("Control region") << "tab_1";
        QTest::newRow("Optional region") << "tab_10";
        QTest::newRow("Error detection") << "tab_4";
    }
    void unreadableVariantsFile()
    {
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        const QString missing = dir.filePath("no such folder/variants.txt");
        Fixture f;
        auto *table = f.get<QTableWidget>(prefix + "_tableWidget");
        table->insertRow(0); // a previous run's row goes, as with any run
        f.get<QLabel>("status_label")->setText("Samples: 9;    Time cost: 0.100 s");
        if (prefix == QLatin1String("tab_4")) {
            f.dialogs->openAnswers << missing;
            f.get<QPushButton>("tab_4_pushButton_1")->click();
            f.get<QPushButton>("tab_4_pushButton_3")->click();
        } else {
            f.submitVariants(prefix, missing);
        }
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(f.status().isEmpty());
        QCOMPARE(f.dialogs->calls.last().kind, QStringLiteral("warning"));
        QCOMPARE(f.dialogs->calls.last().caption, QStringLiteral("Warning"));
        QCOMPARE(f.dialogs->calls.last().text, unreadableFileWarning(missing));
        QVERIFY(f.dialogs->calls.last().text.contains(QDir::toNativeSeparators(missing)));
    }

    // The region item of "Error detection" chooses the profile table: items 0, 1, 2 are
    // whole genome, control region, without control region.
    void errorDetection_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("profilePath");
        QTest::newRow("whole") << 0 << ":/phylotree/16/wholerCRS.txt";
        QTest::newRow("control region") << 1 << ":/phylotree/16/dlooprCRS.txt";
        QTest::newRow("without control region") << 2 << ":/phylotree/16/withoutDlooprCRS.txt";
    }
    void errorDetection()
    {
        QFETCH(int, region);
        QFETCH(QString, profilePath);
        QTemporaryDir dir;
        QStringList claims = twoSamples;
        claims.insert(4, QStringLiteral("# L0"));
        claims.insert(2, QStringLiteral("# H, H2"));
        const QString input = writeTextFile(dir, "claims.txt", claims);
        Fixture f;
        f.get<QComboBox>("tab_4_comboBox_1")->setCurrentIndex(region);
        f.dialogs->openAnswers << input;
        f.get<QPushButton>("tab_4_pushButton_1")->click();
        f.get<QPushButton>("tab_4_pushButton_3")->click();

        QTableWidget expected(0, 5);
        QLabel status;
        QString refSeq = f.window.referenceSequence();
        findError(refSeq, profilePath, input, &expected, &status);
        const QList<QStringList> rows = tableRows(f.get<QTableWidget>("tab_4_tableWidget"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows, tableRows(&expected));
        QVERIFY(samplesStatusForm().match(f.status()).hasMatch());
    }
};

QTEST_MAIN(TestVariantsRoad)
#include "tst_variantsroad.moc"
