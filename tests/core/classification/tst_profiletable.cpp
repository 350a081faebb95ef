/*
 * Checks the profile-table reader against fixture files. It covers the haplogroup names and item
 * lists it returns, the raw lines kept for profile look-up, and failure on unreadable paths. It
 * also covers the position filter that a PositionRegion applies. Each data row pairs a fixture
 * with the names and profiles expected from it, and the regionFilter rows trace which items
 * survive a from-to window, including ranges, insertions, items without a leading number and
 * numbers too large to read.
 */
#include <QtTest>
#include "classification/profiletable.h"

using Profiles = QList<QStringList>;

namespace {

QString fixture(const char *name)
{
    // BRELVANT_TEST_DATA is a string literal pasted before the folder at compile time, so the
    // result is a full path to a file under profiletables/.
    return QStringLiteral(BRELVANT_TEST_DATA "/profiletables/") + QLatin1String(name);
}

} // namespace

class TestProfileTable : public QObject
{
    Q_OBJECT
private slots:
    void readProfileTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Profiles>("profiles");
        // Names and profiles line up by index: K3 gets the third item list, and H2a2a1 here has an
        // empty one.
        QTest::newRow("byte-order mark, no final line feed")
                << fixture("bom-no-final-linefeed.txt") << QStringList{"L0", "H2a2a1", "K3"}
                << Profiles{{"263", "1048", "3516A"}, {}, {"73", "16224"}};
        // "n1:1,,2," drops empty items; "n2" is a name alone; "n3:1:2" takes the first part
        // after the name; a blank line and a line of colons are skipped; items are not checked.
        QTest::newRow("odd lines") << fixture("odd-lines.txt")
                                   << QStringList{"n1", "n2", "n3", "H2a2a1", "n4"}
                                   << Profiles{{"1", "2"}, {}, {"1"}, {}, {"reserved", "C16193d", "8281-8289d"}};
        // The expected items carry no carriage return, so the reader has to strip it before
        // splitting, or the last item of c1 would not equal "263".
        QTest::newRow("carriage returns") << fixture("crlf.txt") << QStringList{"c1", "c2"}
                                          << Profiles{{"73", "263"}, {}};
    }
    void readProfileTable()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        QFETCH(Profiles, profiles);
        // The leading :: reaches the free function; without it the name would resolve to this
        // slot.
        const std::optional<ProfileTable> table = ::readProfileTable(path);
        QVERIFY(table);
        QCOMPARE(table->haplogroupNames(), names);
        QCOMPARE(table->haplogroupProfiles(), profiles);
    }

    // The lines as the profile look-up reads them: items kept as written.
    void readLines()
    {
        const auto lines = ::readProfileTableLines(fixture("odd-lines.txt"));
        QVERIFY(lines);
        QStringList names, items;
        // The comma operator runs both appends in the one loop statement.
        for (const ProfileTableLine &line : *lines)
            names << line.name, items << line.items;
        QCOMPARE(names, (QStringList{"n1", "n2", "n3", "H2a2a1", "n4"}));
        // Unlike readProfileTable, these items are the raw text after the colon, so "1,,2," keeps
        // its empty slots until profileItems splits it.
        QCOMPARE(items, (QStringList{"1,,2,", "", "1", "", "reserved,C16193d,8281-8289d"}));
        QCOMPARE(::profileItems(items.first()), (QStringList{"1", "2"}));
        QVERIFY(!::readProfileTableLines(fixture("no-such-table.txt")));
    }

    void unreadableTable()
    {
        QVERIFY(!::readProfileTable(fixture("no-such-table.txt")));
        // A path that runs through a regular file as if it were a folder cannot be opened, so no
        // table is returned.
        QVERIFY(!::readProfileTable(fixture("crlf.txt/inside-a-file.txt")));
    }

    void readWithRegion()
    {
        const std::optional<ProfileTable> table = ::readProfileTable(fixture("odd-lines.txt"),
                                                                     PositionRegion{1, 2});
        QVERIFY(table);
        QCOMPARE(table->haplogroupNames(), (QStringList{"n1", "n2", "n3", "H2a2a1", "n4"}));
        // Window 1-2 keeps both items of n1; n3's lone "1" is also inside, yet its profile comes
        // back empty, like the one-item rows of regionFilter below.
        QCOMPARE(table->haplogroupProfiles(), (Profiles{{"1", "2"}, {}, {}, {}, {}}));
    }

    void regionFilter_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QStringList>("kept");
        const QStringList hv0{"72", "263", "750", "1438", "2706", "4769", "7028", "8860", "15326", "16298"};
        const QStringList hv6{"263", "750", "1438", "2706", "4769", "6755", "7028", "8860", "15326", "16172", "16311"};
        const QStringList b4d3{"7028", "8281-8289d", "8860", "9120", "15930", "16185", "16189", "C16193d",
                               "16217", "16234"};
        // hv0 has only 16298 inside 16024-16569, and a profile left with a single item comes back
        // empty rather than holding it.
        QTest::newRow("one item left") << hv0 << 16024 << 16569 << QStringList();
        QTest::newRow("two items left") << hv6 << 16024 << 16569 << QStringList{"16172", "16311"};
        // 8281-8289d is kept for its start, 8281; in the next row the window opens at 8285, so it
        // is dropped, and 8860, then alone, goes too.
        QTest::newRow("range judged by its start") << b4d3 << 8200 << 9000 << QStringList{"8281-8289d", "8860"};
        QTest::newRow("range starting before") << b4d3 << 8285 << 9000 << QStringList();
        QTest::newRow("item without a number") << b4d3 << 16000 << 16569
                                               << QStringList{"16185", "16189", "16217", "16234"};
        QTest::newRow("single item profile") << QStringList{"263"} << 1 << 16569 << QStringList();
        QTest::newRow("bounds inclusive") << QStringList{"16298", "16300", "16301"} << 16298 << 16300
                                          << QStringList{"16298", "16300"};
        QTest::newRow("bounds reversed") << hv6 << 16569 << 1 << QStringList();
        QTest::newRow("insertion by its anchor") << QStringList{"315+C", "573+XC", "576"} << 300 << 573
                                                 << QStringList{"315+C", "573+XC"};
        // 99999999999 does not fit an int and reads as position 0, so it falls inside 0-10 along
        // with 5.
        QTest::newRow("number too large reads 0") << QStringList{"99999999999", "5"} << 0 << 10
                                                  << QStringList{"99999999999", "5"};
    }
    void regionFilter()
    {
        QFETCH(QStringList, items);
        QFETCH(int, fromPosition);
        QFETCH(int, toPosition);
        QFETCH(QStringList, kept);
        QCOMPARE(::regionFilter(items, fromPosition, toPosition), kept);
    }
};

QTEST_GUILESS_MAIN(TestProfileTable)
#include "tst_profiletable.moc"
