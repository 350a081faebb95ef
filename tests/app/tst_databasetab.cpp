// The "Database" tab in the window: which changes run the profile look-up and the disease
// query, and the road from a pathogenicity cell of the detailed parsing to the disease query.

#include "appearance.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "tablecontents.h"
#include "tablerows.h"

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

struct Fixture : WindowFixture
{
    QLineEdit *haplogroups = get<QLineEdit>("tab_6_lineEdit_1");
    QComboBox *region = get<QComboBox>("tab_6_comboBox_1");
    QCheckBox *highlight = get<QCheckBox>("tab_6_checkBox");
    QTableWidget *profiles = get<QTableWidget>("tab_6_tableWidget_1");
    QLineEdit *variants = get<QLineEdit>("tab_6_lineEdit_2");
    QTableWidget *diseases = get<QTableWidget>("tab_6_tableWidget_2");
};

QStringList column(const QTableWidget *table, int c)
{
    QStringList texts;
    for (const QStringList &row : tableRows(table))
        texts << row.at(c);
    return texts;
}

const QStringList staleRow{"stale", "row"};

} // namespace

class TestDatabaseTab : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void profileLookupRuns()
    {
        Fixture f;
        // Building the window runs nothing.
        QCOMPARE(f.profiles->rowCount(), 0);

        QTest::keyClicks(f.haplogroups, "H1 H2");
        QCOMPARE(tableRows(f.profiles), (QList<QStringList>{{"H1", "263, 750, 1438, 3010, 4769, 8860, 15326"},
                                                            {"H2", "263, 750, 4769, 8860, 15326"}}));

        f.highlight->setChecked(true);
        QCOMPARE(tableRows(f.profiles).at(0).at(1), QString("263, 750, *1438, *3010, 4769, 8860, 15326"));

        // The control-region table of build 16 with rCRS holds neither name.
        f.region->setCurrentIndex(2);
        QCOMPARE(f.profiles->rowCount(), 0);
        f.region->setCurrentIndex(0);
        QCOMPARE(f.profiles->rowCount(), 2);

        // A text without terms leaves the rows.
        appendTableRow(f.profiles, staleRow);
        f.haplogroups->setText(" ;, ");
        QCOMPARE(f.profiles->rowCount(), 3);

        f.haplogroups->setText("H2a2a1,");
        QCOMPARE(column(f.profiles, 0), (QStringList{"H2a2a1", "H2a2a1a", "H2a2a1b", "H2a2a1c", "H2a2a1d",
                                                      "H2a2a1e", "H2a2a1f", "H2a2a1g"}));
        f.haplogroups->setText("(");
        QCOMPARE(f.profiles->rowCount(), 0);
    }

    void referenceAndBuildChange()
    {
        Fixture f;
        f.haplogroups->setText("H1 H2");

        // RSRS: the profiles are read again from the RSRS table.
        f.get<QComboBox>("ref_comboBox")->setCurrentIndex(1);
        QCOMPARE(f.profiles->rowCount(), 2);
        QVERIFY(tableRows(f.profiles).at(0).at(1).startsWith("73, 146, 152, 195"));

        // A build change only changes the table the next run reads.
        appendTableRow(f.profiles, staleRow);
        auto *build = f.get<QComboBox>("tree_version_comboBox");
        build->setCurrentIndex(build->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(f.profiles->rowCount(), 3);
        QCOMPARE(tableRows(f.profiles).last(), staleRow);
    }

    void diseaseQueryRuns()
    {
        Fixture f;
        QCOMPARE(f.diseases->rowCount(), 0);
        QTest::keyClicks(f.variants, "A3243G");
        QCOMPARE(tableRows(f.diseases),
                 (QList<QStringList>{{"A3243G", "Cfrm", "CPEO / MM"},
                                     {"A3243G", "Cfrm", "DMDF / MIDD / SNHL / FSGS / Cardiac+multi-organ dysfunction"},
                                     {"A3243G", "Cfrm", "MELAS / LS"}}));

        // Blanks and commas: the rows stay; a term that matches nothing empties the table.
        f.variants->setText(" , ");
        QCOMPARE(f.diseases->rowCount(), 3);
        f.variants->setText("a3243g");
        QCOMPARE(f.diseases->rowCount(), 0);

        // The profile look-up's inputs do not touch the disease query.
        f.variants->setText("T3271C");
        f.haplogroups->setText("H1");
        f.highlight->setChecked(true);
        QCOMPARE(column(f.diseases, 0), (QStringList{"T3271C", "T3271C"}));
    }

    // A click on a pathogenicity cell hands its keys to the disease query and shows the tab.
    void pathogenicityCellClick()
    {
        Fixture f;
        auto *genes = f.get<QTableWidget>("tab_5_tableWidget_1");
        QStringList cells{"sample"};
        while (cells.size() < genes->columnCount())
            cells << QString();
        cells[2] = "C16189C; A3243G";
        appendTableRow(genes, cells, 1);
        f.get<QComboBox>("tab_5_comboBox")->setCurrentIndex(0);
        auto *tabs = f.get<QTabWidget>("tabWidget");
        tabs->setCurrentIndex(5);

        emit genes->cellClicked(0, 2);
        QCOMPARE(tabs->currentWidget()->objectName(), QString("tab_6"));
        QCOMPARE(f.variants->text(), QString("C16189C; A3243G"));
        QCOMPARE(column(f.diseases, 0), (QStringList{"A3243G", "A3243G", "A3243G", "C16189C"}));

        // An empty cell leaves the rows of the last lookup.
        emit genes->cellClicked(0, 3);
        QVERIFY(f.variants->text().isEmpty());
        QCOMPARE(f.diseases->rowCount(), 4);
    }
};

QTEST_MAIN(TestDatabaseTab)
#include "tst_databasetab.moc"
