/*
 * Drives classifyVar and findError directly, on bare result tables and on the window's own form
 * tables. It checks the rows they write, the "Samples" count they leave in a status label, and the
 * path they report through the optional unreadable-file argument. Most tests build a table with
 * resultTable, feed it a fixture or a file written into a QTemporaryDir, and read the cells back
 * with tableRows. Some tests plant a leftover row, status text or path before the run, to show
 * that each run replaces them, whether it succeeds or stops on a file it cannot read.
 */
#include "tablecontents.h"
#include "testsupport.h"
#include <QtTest>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include "appearance.h"
#include "classifyvar.h"
#include "finderror.h"
#include "mainwindow.h"
#include "sequence/referencesequence.h"
#include "tablerows.h"

namespace {

// A result table set up as the window's form sets up the analysis tabs' tables: the columns
// are added to an empty table, which moves the sort indicator past the last column, so rows
// stay in append order until the user clicks a header.
std::unique_ptr<QTableWidget> resultTable()
{
    auto table = std::make_unique<QTableWidget>();
    table->setColumnCount(5);
    // Sorting is on but no column has been chosen yet; classifyVarWritesRowsInFileOrder checks
    // that a run leaves sorting enabled.
    table->setSortingEnabled(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void verifySamplesStatus(const QLabel &status, int count)
{
    // The form is first tried on a known status text, so a broken form fails here instead of
    // hiding as a mismatch on the label; capture 1 is the sample count.
    QVERIFY2(QStringLiteral("Samples: 2;    Time cost: 0.012 s").contains(samplesStatusForm()), "the form itself");
    const QRegularExpressionMatch match = samplesStatusForm().match(status.text());
    QVERIFY2(match.hasMatch(), qPrintable(status.text()));
    QCOMPARE(match.captured(1).toInt(), count);
}

// Header and variant lines alternate. Samples 3 and 4 hold the same variants, one comma-separated
// and one space-separated, and with "249del" against "249delA".
const QStringList manualSamples{
        ">sample 1", "146,249d,263,485,750,1438,4769,6446T",
        ">sample 2", "150 199 263 489 16129 16192 16223 16297",
        ">sample 3", "249del,A263G,315insC,A750G,A1842G,T4592C",
        ">sample 4", "249delA A263G 315insC A750G A1842G T4592C",
};

} // namespace

class TestVariantListAdapters : public QObject
{
    Q_OBJECT
private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void classifyVarWritesRowsInFileOrder()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        QLabel status(QStringLiteral("previous run"));
        // A stale row and a stale unreadable path, so the checks below show that a successful run
        // clears both.
        appendTableRow(table.get(), {"old", "row"});
        QString unreadable = QStringLiteral("stale");
        classifyVar(rcrs, variantListFixture("threeentries.txt"), variantListFixture("threesamples.txt"), table.get(), &status, &unreadable);
        const QList<QStringList> rows{
                {"s1", "A", "", "", "73, 263"},
                {"", "A, E", "A:73", "A:150; E:150, 263", "150, A263G"},
                {"s4", "A, E", "A:263", "A:16519; E:73, 16519", "16519C, 73"},
        };
        // Rows follow the fixture's order, and the second sample's name cell is empty.
        QCOMPARE(tableRows(table.get()), rows);
        QVERIFY(table->isSortingEnabled());
        verifySamplesStatus(status, 3);
        QVERIFY(unreadable.isEmpty());
    }

    // After a user's click on "Name" rows arrive out of place; each still holds one sample,
    // and every row ends fitted to its contents.
    void sortedTableRowsFitted()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        // Word wrap and a 60-pixel column 3 make the long cells of the sample with eight variants
        // wrap into a taller row.
        table->setWordWrap(true);
        table->resize(500, 300);
        table->setColumnWidth(3, 60);
        // Ascending on the name column, so the file's order c, a, d, b comes out as a, b, c, d.
        table->sortByColumn(0, Qt::AscendingOrder);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
        QLabel status;
        QTemporaryDir dir;
        const QString input = writeTextFile(dir, "v.txt", {">c", "150", ">a", "150 199 489 16129 16192 16223 16297 16519C",
                                                       ">d", "73 263", ">b", "16129 16192"});
        classifyVar(rcrs, variantListFixture("threeentries.txt"), input, table.get(), &status);
        const QList<QStringList> rows = tableRows(table.get());
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("a"));
        QCOMPARE(rows.at(0).at(4), QStringLiteral("150, 199, 489, 16129, 16192, 16223, 16297, 16519C"));
        QCOMPARE(rows.at(3), (QStringList{"d", "A", "", "", "73, 263"}));
        QList<int> heights;
        for (int row = 0; row < table->rowCount(); ++row)
            heights << table->rowHeight(row);
        // If the analysis has already fitted every row after sorting moved it, resizing again
        // changes no height.
        table->resizeRowsToContents();
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->rowHeight(row), heights.at(row));
        // Row "a", with eight variants, must be taller than row "d", with two.
        QVERIFY(heights.at(0) > heights.at(3));
    }

    // The tables of the window's form, as the tabs will pass them.
    void windowTablesKeepFileOrder()
    {
        MainWindow window;
        QString rcrs = window.referenceSequence();
        auto *label = window.findChild<QLabel *>(QStringLiteral("status_label"));
        QVERIFY(label);
        // The same label serves every table, so each run must rewrite the count rather than add to
        // it.
        for (const char *name : {"tab_3_tableWidget", "tab_2_tableWidget", "tab_1_tableWidget", "tab_10_tableWidget"}) {
            auto *table = window.findChild<QTableWidget *>(QLatin1String(name));
            QVERIFY(table);
            classifyVar(rcrs, variantListFixture("threeentries.txt"), variantListFixture("threesamples.txt"), table, label);
            QStringList names;
            for (int row = 0; row < table->rowCount(); ++row)
                names << table->item(row, 0)->text();
            QCOMPARE(names, (QStringList{"s1", "", "s4"}));
            verifySamplesStatus(*label, 3);
        }
        auto *errors = window.findChild<QTableWidget *>(QStringLiteral("tab_4_tableWidget"));
        QVERIFY(errors);
        QTemporaryDir dir;
        // A "#" line after a sample's variants gives its claimed haplogroup; "z" before "a" shows
        // that the errors table also keeps file order.
        findError(rcrs, variantListFixture("threeentries.txt"),
                  writeTextFile(dir, "claims.txt", {">z", "73", "#A", ">a", "263", "#A"}), errors, label);
        QCOMPARE(errors->item(0, 0)->text(), QStringLiteral("z"));
        QCOMPARE(errors->item(1, 0)->text(), QStringLiteral("a"));
    }

    void regionFormRestrictsProfiles()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        QLabel status;
        QTemporaryDir dir;
        const QString input = writeTextFile(dir, "v.txt", {">s", "263 16298 16300"});
        // The two trailing integers are the region bounds; the Variants cell still lists all three
        // input variants.
        classifyVar(rcrs, variantListFixture("region.txt"), input, table.get(), &status, 16298, 16300);
        QCOMPARE(tableRows(table.get()), (QList<QStringList>{{"s", "A", "", "A:263", "263, 16298, 16300"}}));
        verifySamplesStatus(status, 1);
    }

    void findErrorWritesRowsAndFollowsThem()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        table->resize(400, 120);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
        QLabel status;
        QTemporaryDir dir;
        QStringList lines{">s1", "73 263", "#B E Z", ">s2", "73", "#A"};
        // Samples s3 to s40, each with variant 750 and claim B, make 40 rows, more than a
        // 120-pixel table shows.
        for (int i = 3; i <= 40; ++i)
            lines << QStringLiteral(">s%1").arg(i) << QStringLiteral("750") << QStringLiteral("#B");
        findError(rcrs, variantListFixture("threeentries.txt"), writeTextFile(dir, "claims.txt", lines), table.get(), &status);
        QCOMPARE(table->rowCount(), 40);
        const QList<QStringList> rows = tableRows(table.get());
        QCOMPARE(rows.at(0), (QStringList{"s1", "B:750; E:No", "A", "", "73, 263"}));
        QCOMPARE(rows.at(1), (QStringList{"s2", "A:263", "A, E", "A:263", "73"}));
        QCOMPARE(rows.at(39), (QStringList{"s40", "B:73, 263", "E", "", "750"}));
        QScrollBar *bar = table->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The scroll bar at its maximum shows that the table followed the last appended row.
        QCOMPARE(bar->value(), bar->maximum());
        verifySamplesStatus(status, 40);
    }

    // An unreadable file must not look like a successful run over an empty one.
    // A compressed variants file was read as text and gave rows of garbage.
    void unreadableInputIsReported_data()
    {
        QTest::addColumn<int>("analysis");
        QTest::addColumn<bool>("compressed"); // else missing
        // The analysis column picks the call: 0 classifyVar, 1 classifyVar with region bounds, 2
        // findError. The compressed column picks the compressed fixture instead of a missing path.
        QTest::newRow("classifyVar") << 0 << false;
        QTest::newRow("classifyVar, region form") << 1 << false;
        QTest::newRow("findError") << 2 << false;
        QTest::newRow("classifyVar, compressed") << 0 << true;
        QTest::newRow("findError, compressed") << 2 << true;
    }
    void unreadableInputIsReported()
    {
        QFETCH(int, analysis);
        QFETCH(bool, compressed);
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        appendTableRow(table.get(), {"old", "row"});
        // A status in the success form, which the failed run must clear.
        QLabel status(QStringLiteral("Samples: 1;    Time cost: 0.001 s"));
        QTemporaryDir dir;
        const QString missing = compressed
                ? compressedFastaFixture()
                : dir.filePath(QStringLiteral("gone/variants.txt"));
        const QString profiles = variantListFixture("threeentries.txt");
        QString unreadable;
        if (analysis == 0)
            classifyVar(rcrs, profiles, missing, table.get(), &status, &unreadable);
        else if (analysis == 1)
            classifyVar(rcrs, profiles, missing, table.get(), &status, 1, 16569, &unreadable);
        else
            findError(rcrs, profiles, missing, table.get(), &status, &unreadable);
        QCOMPARE(table->rowCount(), 0);
        // An empty status separates this case from a readable empty file, which reports "Samples:
        // 0".
        QVERIFY(status.text().isEmpty());
        QCOMPARE(unreadable, missing);
        // The warning shows the path with native separators, backslashes on Windows.
        QCOMPARE(unreadableFileWarning(unreadable),
                 QStringLiteral("Cannot read the file %1.").arg(QDir::toNativeSeparators(missing)));
    }

    void emptyFileCountsNoSamples()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        QLabel status;
        QTemporaryDir dir;
        QString unreadable;
        // An empty list writes a readable file with no lines.
        classifyVar(rcrs, variantListFixture("threeentries.txt"), writeTextFile(dir, "empty.txt", {}), table.get(), &status,
                    &unreadable);
        QCOMPARE(table->rowCount(), 0);
        verifySamplesStatus(status, 0);
        QVERIFY(unreadable.isEmpty());
    }

    // A compiled-in table that cannot be read ends the run silently, after the clearing.
    void unreadableProfileTable()
    {
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        appendTableRow(table.get(), {"old", "row"});
        QLabel status(QStringLiteral("previous run"));
        QString unreadable;
        // A resource path that does not exist. The unreadable path stays empty because only the
        // variants file is reported.
        findError(rcrs, QStringLiteral(":/phylotree/16/none.txt"), variantListFixture("threesamples.txt"), table.get(), &status,
                  &unreadable);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(status.text().isEmpty());
        QVERIFY(unreadable.isEmpty());
    }

    // The help page's four samples on the whole-genome tab, with the build-16 tables.
    void manualSamplesOnWholeGenome()
    {
        QTemporaryDir dir;
        const QString input = writeTextFile(dir, "manual.txt", manualSamples);
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        QLabel status;
        classifyVar(rcrs, QStringLiteral(":/phylotree/16/wholerCRS.txt"), input, table.get(), &status);
        const QList<QStringList> rows = tableRows(table.get());
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), (QStringList{"sample 1", "H", "H:8860, 15326", "H:146, 249d, 485, 6446T",
                                          "146, 249d, 263, 485, 750, 1438, 4769, 6446T"}));
        QCOMPARE(rows.at(1), (QStringList{"sample 2", "H2a2a", "", "H2a2a:150, 199, 489, 16129, 16192, 16223, 16297",
                                          "150, 199, 263, 489, 16129, 16192, 16223, 16297"}));
        // The last two are one sample in two styles.
        QCOMPARE(rows.at(2).at(1), QStringLiteral("H2a2a"));
        // Comparing everything but the name shows that the comma and space styles classify alike.
        QCOMPARE(rows.at(2).mid(1), rows.at(3).mid(1));
        // The Variants cell rewrites the input: "249del" and "249delA" both become "249d", and
        // "315insC" becomes "315+C".
        QCOMPARE(rows.at(2).at(4), QStringLiteral("249d, A263G, 315+C, A750G, A1842G, T4592C"));
        verifySamplesStatus(status, 4);

        QString rsrs = reference("RSRS");
        // The second run reuses the table and status, so its rows replace the rCRS rows.
        classifyVar(rsrs, QStringLiteral(":/phylotree/16/whole.txt"), input, table.get(), &status);
        QCOMPARE(tableRows(table.get()).at(1),
                 (QStringList{"sample 2", "L0, L1'2'3'4'5'6",
                              "L0:1048, 3516A, 5442, 6185, 9042, 9347, 10589, 12007, 12720; "
                              "L1'2'3'4'5'6:146, 182, 4312, 10664, 10915, 11914, 13276, 16230",
                              "L0:150, 199, 489, 16129, 16192, 16223, 16297; "
                              "L1'2'3'4'5'6:150, 199, 263, 489, 16129, 16192, 16223, 16297",
                              "150, 199, 263, 489, 16129, 16192, 16223, 16297"}));
    }

    void manualSampleOnRegions_data()
    {
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QStringList>("haplogroups");
        QTest::addColumn<QString>("privates");
        // Each row gives the region bounds, the haplogroups the region ties, and the one Private
        // list that each of them shares.
        QTest::newRow("1-16569") << 1 << 16569
                << QStringList{"H2a2a", "H2a2a1", "H2a2a1a", "H2a2a1b", "H2a2a1d", "H2a2a1e", "H2a2a1f", "H2a2a1g"}
                << "150, 199, 263, 489, 16129, 16192, 16223, 16297";
        QTest::newRow("16024-16569") << 16024 << 16569
                << QStringList{"M7b1a1d", "M7b1a1d1", "M7b1a1e", "M7b1a1e1", "M7b1a1f", "M7b1a1g", "M7b1a1h"}
                << "150, 199, 263, 489";
    }
    void manualSampleOnRegions()
    {
        QFETCH(int, fromPosition);
        QFETCH(int, toPosition);
        QFETCH(QStringList, haplogroups);
        QFETCH(QString, privates);
        QTemporaryDir dir;
        // mid(2, 2) keeps only sample 2's header and variant lines.
        const QString input = writeTextFile(dir, "manual.txt", manualSamples.mid(2, 2));
        QString rcrs = reference("rCRS");
        auto table = resultTable();
        QLabel status;
        classifyVar(rcrs, QStringLiteral(":/phylotree/16/wholerCRS.txt"), input, table.get(), &status, fromPosition,
                    toPosition);
        QCOMPARE(table->rowCount(), 1);
        const QStringList row = tableRows(table.get()).at(0);
        QCOMPARE(row.at(1), haplogroups.join(QStringLiteral(", ")));
        QCOMPARE(row.at(2), QString());
        QStringList entries;
        for (const QString &name : haplogroups)
            entries << name + u':' + privates;
        // For example "H2a2a:150, 199, …; H2a2a1:150, 199, …", with one entry per tied haplogroup.
        QCOMPARE(row.at(3), entries.join(QStringLiteral("; ")));
    }

    // The help page's error-detection example: its recommendation is the classification's
    // haplogroup, and its three ways of writing B4, D4 and F4 all claim the three.
    void manualErrorDetectionExample()
    {
        QTemporaryDir dir;
        QStringList variants = manualSamples;
        // Sample 2's variant line gets two leading spaces.
        variants[3] = QStringLiteral("  ") + variants[3];
        const QString input = writeTextFile(dir, "variants.txt", variants);
        QStringList claims = variants;
        // Inserting from the back, at 8, 6, 4 and then 2, keeps the earlier indices on the
        // original lines. Each claim therefore lands right after its own sample's variant line:
        // M7b for sample 1, and the three B4 D4 F4 spellings for samples 2, 3 and 4.
        claims.insert(8, QStringLiteral("# B4, D4, F4"));
        claims.insert(6, QStringLiteral("# B4 D4 F4"));
        claims.insert(4, QStringLiteral("# B4; D4; F4"));
        claims.insert(2, QStringLiteral("# M7b"));
        const QString claimed = writeTextFile(dir, "claims.txt", claims);

        QString rcrs = reference("rCRS");
        const QString profiles = QStringLiteral(":/phylotree/16/wholerCRS.txt");
        auto classified = resultTable();
        auto checked = resultTable();
        QLabel status;
        classifyVar(rcrs, profiles, input, classified.get(), &status);
        findError(rcrs, profiles, claimed, checked.get(), &status);
        verifySamplesStatus(status, 4);
        const QList<QStringList> classes = tableRows(classified.get());
        const QList<QStringList> checks = tableRows(checked.get());
        QCOMPARE(checks.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // findError's columns 0, 2, 3 and 4 repeat classifyVar's columns 0, 1, 2 and 4, so the
            // check table's column 2 is the classification.
            QCOMPARE(checks.at(i).at(0), classes.at(i).at(0));
            QCOMPARE(checks.at(i).at(2), classes.at(i).at(1));
            QCOMPARE(checks.at(i).at(3), classes.at(i).at(2));
            QCOMPARE(checks.at(i).at(4), classes.at(i).at(4));
        }
        QVERIFY2(checks.at(0).at(1).startsWith(QLatin1String("M7b:")), qPrintable(checks.at(0).at(1)));
        for (const int i : {1, 2, 3}) {
            QStringList judgedNames;
            // Each judgement is split at "; ", and the text before the first ':' is the claimed
            // name.
            for (const QString &judgement : checks.at(i).at(1).split(QStringLiteral("; ")))
                judgedNames << judgement.section(u':', 0, 0);
            judgedNames.sort();
            QCOMPARE(judgedNames, (QStringList{"B4", "D4", "F4"}));
        }
        // Samples 3 and 4 have the same variants and the same claims, so their judgements match.
        QCOMPARE(checks.at(3).at(1), checks.at(2).at(1));
    }
};

QTEST_MAIN(TestVariantListAdapters)
#include "tst_variantlistadapters.moc"
