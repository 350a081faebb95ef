// The haplogroup profile look-up: prefix search and comparison, on a small table and on the
// compiled-in build-16 rCRS whole-genome table.
#include <QtTest>
#include "lookup/profilelookup.h"

using Rows = QList<QStringList>;

namespace {

using Lines = QList<ProfileTableLine>;

// Parsed once on the first call into a function-level static, so every test shares the same five
// profiles and later calls return that list without reading the file again.
const Lines &fixtureTable()
{
    // H1:263,750,1438,3010,4769 / H1a: H1 and 73 / H2:263,750,4769 / H2a2a1: (empty) / L3:769,1018,16311
    static const Lines table = *readProfileTableLines(QStringLiteral(BRELVANT_TEST_DATA "/lookup/profiles.txt"));
    return table;
}

// Read once from the Qt resource path in the same way; this table holds thousands of real names,
// so exact counts are checked only where a test fixes them.
const Lines &realTable()
{
    static const Lines table = *readProfileTableLines(QStringLiteral(":/phylotree/16/wholerCRS.txt"));
    return table;
}

// Feeds raw typed text through searchTerms and then profileLookup, so each test also covers how
// separators split the text into terms.
Rows lookUp(const Lines &table, const QString &text, bool highlight)
{
    return profileLookup(searchTerms(text), table, highlight);
}

} // namespace

class TestProfileLookup : public QObject
{
    Q_OBJECT
private slots:
    // Both tables must load before any data-driven test uses them: the fixture holds exactly five
    // profiles, and the real table more than 4000.
    void initTestCase()
    {
        QCOMPARE(fixtureTable().size(), 5);
        QVERIFY(realTable().size() > 4000);
    }

    // An invalid pattern must be skipped before any match: Qt would warn on each attempt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // The separators covered are semicolon, comma, space, tab, newline and no-break space. A run
    // of separators yields no empty term, and a repeated term is kept twice, not merged.
    void searchTerms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("separators only") << " ; ,\t, " << QStringList();
        QTest::newRow("every separator") << ";H1;H2, H3\tH4\nH5" << QStringList{"H1", "H2", "H3", "H4", "H5"};
        QTest::newRow("runs and repeats") << "H1 ,; H1" << QStringList{"H1", "H1"};
        QTest::newRow("no-break space") << QString("H1\u00a0H2") << QStringList{"H1", "H2"};
    }
    void searchTerms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        // The global scope operator reaches the free function, which the slot of the same name
        // hides inside the class.
        QCOMPARE(::searchTerms(text), terms);
    }

    // A single term is a regular expression matched from the start of each name: 'H.a' finds H1a
    // and H2a2a1. Two or more terms instead name whole profiles to compare.
    void smallTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<Rows>("rows");
        const QStringList h1{"H1", "263, 750, 1438, 3010, 4769"};
        const QStringList h1a{"H1a", "263, 750, 1438, 3010, 4769, 73"};
        const QStringList h2{"H2", "263, 750, 4769"};
        const QStringList h2a2a1{"H2a2a1", ""};
        const QStringList l3{"L3", "769, 1018, 16311"};

        QTest::newRow("no term") << " ;, " << false << Rows{};
        QTest::newRow("prefix") << "H1" << false << Rows{h1, h1a};
        QTest::newRow("prefix, highlight plays no part") << "H1," << true << Rows{h1, h1a};
        QTest::newRow("prefix is case-sensitive") << "h1" << false << Rows{};
        QTest::newRow("regex: any character") << "H.a" << false << Rows{h1a, h2a2a1};
        QTest::newRow("regex: alternatives, only the first anchored") << "H2|L" << false << Rows{h2, h2a2a1, l3};
        QTest::newRow("regex: end anchor") << "H[12]$" << false << Rows{h1, h2};
        QTest::newRow("invalid pattern") << "(" << false << Rows{};
        QTest::newRow("invalid pattern, half typed") << "H1[" << false << Rows{};
        QTest::newRow("unknown prefix") << "X" << false << Rows{};

        // With two or more terms, each term must equal a name exactly. Prefixes and patterns are
        // not used, so 'H H2a' finds nothing, and names that are not found are dropped.
        QTest::newRow("comparison, names exact") << "H1 H2" << false << Rows{h1, h2};
        QTest::newRow("comparison, typed order") << "L3;H1" << false << Rows{l3, h1};
        QTest::newRow("comparison, no prefix") << "H H2a" << false << Rows{};
        QTest::newRow("comparison, case-sensitive") << "H1 h2" << false << Rows{h1};
        QTest::newRow("comparison, no pattern") << "H. H2" << false << Rows{h2};
        QTest::newRow("comparison, repeats kept") << "H2 H2" << false << Rows{h2, h2};

        // A variant gets a star when fewer found rows hold it than the number of rows found. H1's
        // 1438 and 3010 are missing from H2's 263, 750, 4769, so they are starred. Every H2
        // variant is in H1, so H2 gets no star.
        QTest::newRow("highlight") << "H1 H2" << true
                                   << Rows{{"H1", "263, 750, *1438, *3010, 4769"}, h2};
        QTest::newRow("highlight, extra variant") << "H1,H1a" << true
                                                  << Rows{h1, {"H1a", "263, 750, 1438, 3010, 4769, *73"}};
        QTest::newRow("highlight, same name twice") << "H1 H1" << true << Rows{h1, h1};
        // Found three times; 1438 and 3010 occur twice.
        QTest::newRow("highlight, repeat counts") << "H1 H2 H1" << true
                                                  << Rows{{"H1", "263, 750, *1438, *3010, 4769"}, h2,
                                                          {"H1", "263, 750, *1438, *3010, 4769"}};
        // X9 is not found and so does not count. H1 alone is in all found rows, so nothing is
        // starred.
        QTest::newRow("highlight, unknown name") << "H1 X9" << true << Rows{h1};
        QTest::newRow("highlight, nothing found") << "X9 Y1" << true << Rows{};
        // The empty profile still counts as found, so each H1 variant is in one of two rows and
        // all five are starred.
        QTest::newRow("highlight, empty profile shares nothing")
                << "H2a2a1 H1" << true << Rows{h2a2a1, {"H1", "*263, *750, *1438, *3010, *4769"}};
    }
    void smallTable()
    {
        QFETCH(QString, text);
        QFETCH(bool, highlight);
        QFETCH(Rows, rows);
        QCOMPARE(lookUp(fixtureTable(), text, highlight), rows);
    }

    // A trailing comma leaves one term, so this is a prefix search. It returns H2a2a1 first, with
    // its empty profile, and then its seven subclades in table order, eight rows in all.
    void realTablePrefix()
    {
        const Rows h2a2a1 = lookUp(realTable(), QStringLiteral("H2a2a1,"), false);
        QCOMPARE(h2a2a1.size(), 8);
        QCOMPARE(h2a2a1.first(), (QStringList{"H2a2a1", ""}));
        QStringList names;
        for (const QStringList &row : h2a2a1)
            names << row.first();
        QCOMPARE(names, (QStringList{"H2a2a1", "H2a2a1a", "H2a2a1b", "H2a2a1c", "H2a2a1d", "H2a2a1e",
                                     "H2a2a1f", "H2a2a1g"}));
        QCOMPARE(lookUp(realTable(), QStringLiteral("H2a2a1  "), false), h2a2a1);

        QVERIFY(lookUp(realTable(), QStringLiteral("h2a2a1"), false).isEmpty());
        // '(' is an invalid pattern and gives no rows. It must do so without a Qt warning, which
        // init turns into a failure.
        QVERIFY(lookUp(realTable(), QStringLiteral("("), false).isEmpty());
    }

    // The star repeats the 3: every name that begins with L, in table order.
    void realTableStar()
    {
        QStringList expected;
        for (const ProfileTableLine &line : realTable())
            if (line.name.startsWith(u'L'))
                expected << line.name;
        // More than 500 expected names keeps the comparison from passing trivially on two short
        // lists.
        QVERIFY(expected.size() > 500);
        QStringList names;
        // The pattern is anchored at the start of the name, and zero 3s satisfy the star, so 'L3*'
        // matches any name that begins with L.
        for (const QStringList &row : lookUp(realTable(), QStringLiteral("L3*"), false))
            names << row.first();
        QCOMPARE(names, expected);
    }

    void realTableComparison()
    {
        // In the real table, H1 also carries 8860 and 15326, which H2 shares, so only 1438 and
        // 3010 are starred. No variant of H2 is missing from H1.
        const Rows highlighted = lookUp(realTable(), QStringLiteral("H1 H2"), true);
        QCOMPARE(highlighted.size(), 2);
        QCOMPARE(highlighted.at(0).at(0), QString("H1"));
        QStringList marked;
        for (const QString &variant : highlighted.at(0).at(1).split(QStringLiteral(", ")))
            if (variant.startsWith(u'*'))
                marked << variant;
        QCOMPARE(marked, (QStringList{"*1438", "*3010"}));
        QCOMPARE(highlighted.at(0).at(1), QString("263, 750, *1438, *3010, 4769, 8860, 15326"));
        QVERIFY(!highlighted.at(1).at(1).contains(u'*'));

        // With highlight off, the same profile text comes back with no stars at all.
        const Rows plain = lookUp(realTable(), QStringLiteral("H1 H2"), false);
        QCOMPARE(plain.at(0).at(1), QString("263, 750, 1438, 3010, 4769, 8860, 15326"));
        QVERIFY(!plain.at(1).at(1).contains(u'*'));
    }
};

QTEST_GUILESS_MAIN(TestProfileLookup)
#include "tst_profilelookup.moc"
