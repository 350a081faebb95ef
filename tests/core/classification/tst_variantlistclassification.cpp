/*
 * Runs single variant lines and whole sample files through the variant-list classifier and
 * compares the cells it writes. The helper classifies one record named "s" against a fixture table
 * and drops the name cell. Each data row therefore lists the Haplogroup, Missing and Private cells
 * plus the echoed Variants. Ties, the cytosine insertion after 5899 and position regions each get
 * their own fixture table. The file-level slots check that classifyVariantsFile returns one row
 * per record in input order, matching classifyVariantRecord record by record, and that it reports
 * which file it could not read.
 */
#include "testsupport.h"
#include <QtTest>
#include "sequence/referencesequence.h"
#include "classification/variantlistclassification.h"

namespace {

// Haplogroup, Missing, Private and Variants of one sample named "s".
QStringList classified(const ProfileTable &table, const QString &variantsLine)
{
    // classifyVariantRecord returns the name first, so mid(1) leaves the four cells the data rows
    // list.
    return classifyVariantRecord(table, {QStringLiteral("s"), variantsLine}, rcrs()).mid(1);
}

void addCellColumns()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
}

} // namespace

class TestVariantListClassification : public QObject
{
    Q_OBJECT
private slots:
    void ties_data()
    {
        addCellColumns();
        // Tied names are joined by ", " and per-haplogroup entries by "; ", each written as
        // name:items. Only P3 lacks something (2706), and only P1 and P2 have a private variant.
        QTest::newRow("three tied, each with its own entries")
                << "73 263 750" << QStringList{"P1, P2, P3", "P3:2706", "P1:750; P2:263", "73, 263, 750"};
        // Both forms of 73 and both 263 tokens count once for matching, so nothing is private, yet
        // the Variants cell repeats every token as typed.
        QTest::newRow("typed twice, matched once")
                << "A73G 73 263 263" << QStringList{"P1", "", "", "A73G, 73, 263, 263"};
        // With nothing left to match the smallest profiles are best and miss all they hold.
        QTest::newRow("every token dropped")
                << "0 16570" << QStringList{"P1, P2", "P1:73, 263; P2:73, 750", "", "0, 16570"};
        // A member without a leading number first; two members of one position side by side.
        QTest::newRow("private order")
                << "a73g 16519C 16519+C 263" << QStringList{"P1", "P1:73", "P1:a73g, 16519, 16519+C",
                                                            "a73g, 16519C, 16519+C, 263"};
    }
    void ties()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        QCOMPARE(classified(readProfileTable(variantListFixture("ties.txt")).value(), line), cells);
    }

    void cytosinesAfter5899_data()
    {
        addCellColumns();
        // The typed "5899insC" comes back written as "5899+C" in the Variants cell.
        QTest::newRow("one C: marker added, neither private")
                << "73 5899insC" << QStringList{"Q1, Q2", "", "", "73, 5899+C"};
        QTest::newRow("two C: found as marker, kept private")
                << "73 5899+CC" << QStringList{"Q1", "", "Q1:5899+CC", "73, 5899+CC"};
        // With six Cs, Q1 misses the marker form 5899+XC and Q2 misses the single 5899+C, and both
        // list the whole insertion as private.
        QTest::newRow("six C: no marker")
                << "73 5899+CCCCCC"
                << QStringList{"Q1, Q2", "Q1:5899+XC; Q2:5899+C", "Q1:5899+CCCCCC; Q2:5899+CCCCCC", "73, 5899+CCCCCC"};
        QTest::newRow("normalised against the reference, profile item twice")
                << "73 16519C" << QStringList{"Q3", "", "", "73, 16519C"};
    }
    void cytosinesAfter5899()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        QCOMPARE(classified(readProfileTable(variantListFixture("poly5899.txt")).value(), line), cells);
    }

    // Profiles restricted to a region; the sample's variants are never restricted.
    void region_data()
    {
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        const QString sample = QStringLiteral("263 16298 16300");
        const QString all = QStringLiteral("A, B, C, E, Q");
        const auto everyEntry = [](const QString &privates) {
            QStringList entries;
            for (const char *name : {"A", "B", "C", "E", "Q"})
                entries << QLatin1String(name) + u':' + privates;
            return entries.join(QStringLiteral("; "));
        };
        QTest::newRow("whole table") << 0 << 0 << sample << QStringList{"A", "", "", "263, 16298, 16300"};
        // The whole-table row shows A holds exactly 263, 16298 and 16300; window 16298-16300 keeps
        // the last two, and the sample's 263, now outside A's profile, turns private.
        QTest::newRow("lower bound inclusive")
                << 16298 << 16300 << sample << QStringList{"A", "", "A:263", "263, 16298, 16300"};
        // One position fewer leaves every restricted profile empty, so all five tie and each lists
        // the whole sample as private.
        QTest::newRow("lower bound above 16298")
                << 16299 << 16300 << sample
                << QStringList{all, "", everyEntry(QStringLiteral("263, 16298, 16300")), "263, 16298, 16300"};
        QTest::newRow("upper bound below 16300")
                << 16298 << 16299 << sample
                << QStringList{all, "", everyEntry(QStringLiteral("263, 16298, 16300")), "263, 16298, 16300"};
        QTest::newRow("bounds reversed") << 16300 << 16298 << sample
                << QStringList{all, "", everyEntry(QStringLiteral("263, 16298, 16300")), "263, 16298, 16300"};
        QTest::newRow("profile item without a number, whole table")
                << 0 << 0 << "C16193d 16300 16301" << QStringList{"C", "", "", "C16193d, 16300, 16301"};
        // Inside 16000-16569, C16193d leaves C's profile, so the sample's own C16193d turns
        // private.
        QTest::newRow("profile item without a number, region")
                << 16000 << 16569 << "C16193d 16300 16301"
                << QStringList{"C", "", "C:C16193d", "C16193d, 16300, 16301"};
        QTest::newRow("5899 inside the region")
                << 5899 << 5900 << "5899+C 5900" << QStringList{"Q", "", "", "5899+C, 5900"};
        // Each private entry lists 5899+XC although the line holds only 5899+C: the marker added
        // for a single C, as in the cytosine rows, is part of the sample's set.
        QTest::newRow("5899 outside the region")
                << 16000 << 16569 << "5899+C 5900"
                << QStringList{"E, Q", "", "E:5899+C, 5899+XC, 5900; Q:5899+C, 5899+XC, 5900", "5899+C, 5900"};
    }
    void region()
    {
        QFETCH(int, fromPosition);
        QFETCH(int, toPosition);
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        std::optional<PositionRegion> region;
        // Zero for both bounds means no region, so the table is read whole.
        if (fromPosition || toPosition)
            region = PositionRegion{fromPosition, toPosition};
        QCOMPARE(classified(readProfileTable(variantListFixture("region.txt"), region).value(), line), cells);
    }

    void fileRowsInFileOrder()
    {
        // Rows from a file have five cells, with the record name first.
        const AnalysisRows result = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), variantListFixture("threesamples.txt"));
        QCOMPARE(result.failure, AnalysisRows::Failure::None);
        const QList<QStringList> rows{
                {"s1", "A", "", "", "73, 263"},
                {"", "A, E", "A:73", "A:150; E:150, 263", "150, A263G"},
                {"s4", "A, E", "A:263", "A:16519; E:73, 16519", "16519C, 73"},
        };
        QCOMPARE(result.rows, rows);
    }

    // The records are classified on several threads at once; the rows still come one per
    // record, in the file's order, each that record's own.
    void manyRowsInFileOrder()
    {
        const QStringList lines{"73 263", "150, A263G", "16519C, 73", "73 263 750", "", "263 16519C 150"};
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("many.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const ProfileTable table = readProfileTable(variantListFixture("threeentries.txt")).value();
        QList<QStringList> expected;
        for (int i = 0; i < 500; ++i) {
            // The added number, 1000 to 1499, gives every record a token of its own; the empty
            // line yields a record whose only token is that number.
            const VariantRecord record{QStringLiteral("sample %1").arg(i), lines.at(i % lines.size()) + QStringLiteral(" %1").arg(i + 1000)};
            // Each record is written as a ">name" line followed by its variants line.
            file.write(QStringLiteral(">%1\n%2\n").arg(record.name, record.variantsLine).toUtf8());
            // The expected row comes from classifying the same record directly against the same
            // table, so the file path must give identical cells.
            expected.append(classifyVariantRecord(table, record, rcrs()));
        }
        file.close();
        const AnalysisRows result = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), file.fileName());
        QCOMPARE(result.failure, AnalysisRows::Failure::None);
        QCOMPARE(result.rows, expected);
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        // The folder no/ does not exist inside the temporary directory, so nothing can be read at
        // this path.
        const QString missing = dir.filePath(QStringLiteral("no/such.txt"));
        const AnalysisRows noInput = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), missing);
        QCOMPARE(noInput.failure, AnalysisRows::Failure::InputUnreadable);
        QVERIFY(noInput.rows.isEmpty());
        // Here the input is readable and only the table path is missing, with a region also given,
        // so the failure names the table.
        const AnalysisRows noTable = classifyVariantsFile(rcrs(), missing, variantListFixture("threesamples.txt"),
                                                          PositionRegion{1, 16569});
        QCOMPARE(noTable.failure, AnalysisRows::Failure::ProfileTableUnreadable);
        QVERIFY(noTable.rows.isEmpty());

        // An empty file is readable: no rows, no failure.
        QFile empty(dir.filePath(QStringLiteral("empty.txt")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // A name line with no variants line after it produces no row.
        empty.write(">only a name\n");
        empty.close();
        const AnalysisRows none = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), empty.fileName());
        QCOMPARE(none.failure, AnalysisRows::Failure::None);
        QVERIFY(none.rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVariantListClassification)
#include "tst_variantlistclassification.moc"
