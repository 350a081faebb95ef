/*
 * Checks the error-detection rows, where each sample's variants line is scored against a profile
 * table and each table name on the claimed line that follows is reported with what its profile
 * lacks. The data rows pass lines through a temporary file to findErrorRows and compare its
 * five-field rows. The other tests build a ProfileTable or record directly and call findErrorRow,
 * or point the file paths at nothing.
 */
#include "testsupport.h"
#include <QtTest>
#include "classification/errordetection.h"
#include "sequence/referencesequence.h"

// Registered so that a list of rows can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestErrorDetection : public QObject
{
    Q_OBJECT
private slots:
    // The three-entry table A:73,263 / B:73,263,750 / E: (empty profile).
    void findErrorRows_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<QStringList>>("rows");
        using Rows = QList<QStringList>;
        // The five fields are: the sample name; each claimed name found in the table, in table
        // order, with what its profile lacks, or No; the best haplogroups; the best ones' missing
        // variants; and the variants read. Here B lacks 750, the empty profile E lacks nothing,
        // and Z, which names no entry, leaves no trace.
        const QStringList s1{"s1", "B:750; E:No", "A", "", "73, 263"};
        QTest::newRow("1 claimed names in table order, unknown name silent")
                << QStringList{">s1", "73 263", "#B E Z"} << Rows{s1};
        QTest::newRow("2 order of claims") << QStringList{">s1", "73 263", "#E B"} << Rows{s1};
        QTest::newRow("3 repeated claims, commas") << QStringList{">s1", "73 263", "#B,B   E"} << Rows{s1};
        // Lowercase b matches no name, so the second field is empty, yet the row is still written.
        QTest::newRow("4 case-sensitive") << QStringList{">s1", "73 263", "#b"} << Rows{{"s1", "", "A", "", "73, 263"}};
        QTest::newRow("5 semicolon separates names") << QStringList{">s1", "73 263", "#B;E"} << Rows{s1};
        QTest::newRow("6 semicolon and blank") << QStringList{">s1", "73 263", "#B; E"} << Rows{s1};
        QTest::newRow("7 claim before variants") << QStringList{">s1", "#B", "73 263"} << Rows{};
        // Only the first claimed line after a variants line makes a row, so the later #B adds
        // nothing.
        QTest::newRow("8 second claim ignored")
                << QStringList{">s1", "73 263", "#A", "#B"} << Rows{{"s1", "A:No", "A", "", "73, 263"}};
        // With 263 alone, A misses 73 and ties with the empty E, so 73 shows both in the claim
        // field and in the best-missing field.
        QTest::newRow("9 second variants line replaces the first")
                << QStringList{">s1", "73", "263", "#A"} << Rows{{"s1", "A:73", "A, E", "A:73", "263"}};
        QTest::newRow("10 name drops the waiting line") << QStringList{">s1", "73 263", ">s2", "#A"} << Rows{};
        QTest::newRow("11 no name") << QStringList{"73 263", "#A"} << Rows{{"", "A:No", "A", "", "73, 263"}};
        // Only the first row gets the name. The second row, for 750 claimed as B, has no name, and
        // there B lacks 73 and 263 while E is best.
        QTest::newRow("12 name emptied after a row")
                << QStringList{">s1", "73 263", "#A", "750", "#B"}
                << Rows{{"s1", "A:No", "A", "", "73, 263"}, {"", "B:73, 263", "E", "", "750"}};
        QTest::newRow("13 claims without a word character wait")
                << QStringList{">s1", "73 263", "#", "# , ", "#A"} << Rows{{"s1", "A:No", "A", "", "73, 263"}};
        // Digits are word characters, so this line is taken as the claim, but 16129 names no
        // entry.
        QTest::newRow("14 digits after # make a claimed line")
                << QStringList{">s1", "73 263", "#16129"} << Rows{{"s1", "", "A", "", "73, 263"}};
        QTest::newRow("15 one variant missing")
                << QStringList{">s1", "73", "#A"} << Rows{{"s1", "A:263", "A, E", "A:263", "73"}};
        // 0 and 16570 lie outside 1 to 16569 and are not scored, yet the variants field still
        // lists them.
        QTest::newRow("16 dropped tokens shown")
                << QStringList{">s1", "0 16570 73 263", "#A"} << Rows{{"s1", "A:No", "A", "", "0, 16570, 73, 263"}};
        QTest::newRow("blank lines change nothing")
                << QStringList{"", ">s1", "", "73 263", "", "#B E Z", ""} << Rows{s1};
        QTest::newRow("plain variants file") << QStringList{">s1", "73 263", ">s2", "750"} << Rows{};
        // A claimed name in another script is still a name; a word character of any script counts.
        QTest::newRow("claim of non-ASCII letters only")
                << QStringList{">s1", "73 263", "#É"} << Rows{{"s1", "", "A", "", "73, 263"}};
        QTest::newRow("claims split at a no-break space")
                << QStringList{">s1", "73 263", "#B\u00a0E"} << Rows{s1};
        // The insC token is written as 5899+C. A and B miss all their variants here, so E alone is
        // best.
        QTest::newRow("5899 insertion: token shown, marker matched")
                << QStringList{">s1", "5899insC", "#A"}
                << Rows{{"s1", "A:73, 263", "E", "", "5899+C"}};
    }
    void findErrorRows()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<QStringList>, rows);
        QTemporaryDir dir;
        const AnalysisRows result = ::findErrorRows(rcrs(), variantListFixture("threeentries.txt"), writeTextFile(dir, "claims.txt", lines));
        QCOMPARE(result.failure, AnalysisRows::Failure::None);
        QCOMPARE(result.rows, rows);
    }

    // The manual's claimed lines name B4, D4 and F4 with semicolons, blanks or commas between
    // them; each form claims all three.
    void claimedLineForms_data()
    {
        QTest::addColumn<QString>("claimedLine");
        QTest::newRow("semicolons") << "# B4; D4; F4";
        QTest::newRow("blanks") << "# B4 D4 F4";
        QTest::newRow("commas") << "# B4, D4, F4";
        QTest::newRow("semicolons without blanks") << "#B4;D4;F4";
        QTest::newRow("trailing semicolon") << "# B4; D4; F4;";
        QTest::newRow("mixed separators") << "# B4 ;D4,; F4";
    }
    void claimedLineForms()
    {
        QFETCH(QString, claimedLine);
        // For the sample 16217 3010, B4 holds its only variant, D4 lacks 5178A and F4 lacks 3970.
        // M7b is never claimed and is left out.
        const ProfileTable table({"B4", "D4", "F4", "M7b"}, {{"16217"}, {"3010", "5178A"}, {"3970"}, {"4071"}});
        const QList<ErrorDetectionRecord> records = readErrorDetectionRecords({">s", "16217 3010", claimedLine});
        QCOMPARE(records.size(), 1);
        QCOMPARE(findErrorRow(table, records.first(), rcrs()).at(1), QStringLiteral("B4:No; D4:5178A; F4:3970"));
    }

    void markerCountsAsPresent()
    {
        // The sample's plain 5899+C satisfies the profile's 5899+XC marker, so X lacks nothing and
        // is best.
        const ProfileTable table({"X"}, {{"5899+XC", "73"}});
        const QStringList row = findErrorRow(table, {"s", "73 5899+C", "X"}, rcrs());
        QCOMPARE(row, (QStringList{"s", "X:No", "X", "", "73, 5899+C"}));
    }

    void emptyTableStillWritesRows()
    {
        // With no profiles, only the name and variants fields are filled.
        const QStringList row = findErrorRow(ProfileTable(), {"s", "73", "A"}, rcrs());
        QCOMPARE(row, (QStringList{"s", "", "", "", "73"}));
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no/such.txt"));
        // The table file is readable here, so the failure names the input, and in the next call it
        // names the table.
        const AnalysisRows noInput = ::findErrorRows(rcrs(), variantListFixture("threeentries.txt"), missing);
        QCOMPARE(noInput.failure, AnalysisRows::Failure::InputUnreadable);
        QVERIFY(noInput.rows.isEmpty());
        const AnalysisRows noTable = ::findErrorRows(rcrs(), missing, writeTextFile(dir, "claims.txt", {">s1", "73", "#A"}));
        QCOMPARE(noTable.failure, AnalysisRows::Failure::ProfileTableUnreadable);
        QVERIFY(noTable.rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestErrorDetection)
#include "tst_errordetection.moc"
