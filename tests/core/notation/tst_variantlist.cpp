/*
 * Checks how variant lists are read and cleaned. readTextLines splits a file into lines, and
 * readVariantRecords groups those lines into named records. parseVariantLine splits a record's
 * text into tokens and rewrites insertions and deletions. normalizeVariant, helped by
 * tokenPosition, checks each token against a reference text, giving a text and an outcome or
 * dropping the token. sampleSet chains parsing and normalisation into a set and applies
 * polyC5899Rule. The two reference texts are read once and shared by every test through
 * referenceText.
 */
#include <QtTest>
#include "sequence/referencesequence.h"
#include "notation/variantlist.h"

// Lets a list of records be a column of test data.
Q_DECLARE_METATYPE(QList<VariantRecord>)

namespace {

// Both statics are built on the first call only; any name other than "rCRS" selects the RSRS text.
const QString &referenceText(const QString &name)
{
    static const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    static const QString rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
    return name == QLatin1String("rCRS") ? rcrs : rsrs;
}

} // namespace

class TestVariantList : public QObject
{
    Q_OBJECT
private slots:
    void referencesLoaded()
    {
        // Both texts have 16569 characters, which is why 16569 is the last position kept and 16570
        // is dropped in the rows below.
        QCOMPARE(referenceText(QStringLiteral("rCRS")).size(), 16569);
        QCOMPARE(referenceText(QStringLiteral("RSRS")).size(), 16569);
    }

    void readVariantRecords_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<VariantRecord>>("records");
        using Records = QList<VariantRecord>;
        // A line starting with '>' is a name even when it holds digits; the next line holding a
        // digit becomes its variants.
        QTest::newRow("name line holding digits, then variants")
                << QStringList{">sample 1", "146,249d,263,485"} << Records{{"sample 1", "146,249d,263,485"}};
        QTest::newRow("variants before any name") << QStringList{"150 199 263"} << Records{{"", "150 199 263"}};
        // A name goes to the first variant line only; later lines become records with an empty
        // name.
        QTest::newRow("name used once") << QStringList{">s1", "73", "263"} << Records{{"s1", "73"}, {"", "263"}};
        QTest::newRow("second name replaces the first")
                << QStringList{">s1", ">s2", "73"} << Records{{"s2", "73"}};
        // Lines without a digit are skipped, and a name left without variants produces no record.
        QTest::newRow("name without variants") << QStringList{">s1", "", "no digits here"} << Records{};
        QTest::newRow("name kept untrimmed") << QStringList{"> s 1 ", "73"} << Records{{" s 1 ", "73"}};
        // '#' does not start a name. "#HV" has no digit and is skipped, while "# M7b" holds 7 and
        // becomes the variants of s1.
        QTest::newRow("claimed lines: a digit makes a sample, none is ignored")
                << QStringList{">s1", "#HV", "# M7b", "#H2a2a1"}
                << Records{{"s1", "# M7b"}, {"", "#H2a2a1"}};
        // " >sample" has no digit and is skipped. " >s3" is not a name because of its leading
        // blank, and its digit makes it the variants of s2.
        QTest::newRow("blank before > is no name line")
                << QStringList{" >sample", ">s2", " >s3"} << Records{{"s2", " >s3"}};
        QTest::newRow("lines between name and variants")
                << QStringList{">s1", "", "   ", "comment", "73 263"} << Records{{"s1", "73 263"}};
        // A digit of another script is a digit too.
        QTest::newRow("Arabic-Indic digit") << QStringList{">s1", "\u0667\u0663"} << Records{{"s1", "\u0667\u0663"}};
        QTest::newRow("same name twice") << QStringList{">s", "73", ">s", "263"} << Records{{"s", "73"}, {"s", "263"}};
    }
    void readVariantRecords()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<VariantRecord>, records);
        QCOMPARE(::readVariantRecords(lines), records);
    }

    void parseVariantLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("commas") << "146,249d,263" << QStringList{"146", "249d", "263"};
        // Commas and whitespace separate tokens; runs of them, also at the ends, leave no empty
        // tokens.
        QTest::newRow("runs of separators at both ends") << ",73G,, 263G , " << QStringList{"73G", "263G"};
        // "ins" becomes '+' followed by the inserted letters, and "del" becomes 'd', with the
        // deleted letters thrown away.
        QTest::newRow("ins and del") << "315insC 249delAT" << QStringList{"315+C", "249d"};
        QTest::newRow("bare ins, ranged del") << "315ins, 290-291del" << QStringList{"315+", "290-291d"};
        QTest::newRow("capitals left") << "249DEL 249Del" << QStringList{"249DEL", "249Del"};
        QTest::newRow("repeats kept") << "A73G A73G" << QStringList{"A73G", "A73G"};
        QTest::newRow("the four example styles")
                << "249delA A263G 315insC A750G A1842G T4592C"
                << QStringList{"249d", "A263G", "315+C", "A750G", "A1842G", "T4592C"};
        // After del, every character up to the next separator is dropped, underscore and digits
        // included.
        QTest::newRow("del eats word characters up to a separator")
                << "249del_A1,263" << QStringList{"249d", "263"};
        QTest::newRow("del eats a non-ASCII letter") << "249delÉ 263" << QStringList{"249d", "263"};
        QTest::newRow("del eats a letter with a combining accent")
                << QStringLiteral("249delE\u0301 263") << QStringList{"249d", "263"};
        QTest::newRow("no-break space and tab separate") << "73\u00a0263\t750" << QStringList{"73", "263", "750"};
        QTest::newRow("separators only") << " , ,\t" << QStringList{};
    }
    void parseVariantLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, tokens);
        QCOMPARE(::parseVariantLine(line), tokens);
    }

    void normalizeVariant_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("expected"); // "dropped" for no result
        // Examples from these rows: "A73G" and "73A" both give "73". "16183M" becomes "16183C"
        // while "16183Y" stays as typed. "523A" gives different texts under the two references.
        // Positions 0, 16570 and 4294967296 (one past the uint range) are dropped.
        const QList<QStringList> rows{
                // typed, with rCRS, with RSRS
                {"A73G", "73", "73"},
                {"73", "73", "73"},
                {"73A", "73", "73"},
                {"A16182C", "16182C", "16182C"},
                {"16519C", "16519", "16519"},
                {"6446T", "6446T", "6446T"},
                {"16183M", "16183C", "16183C"},
                {"16189Y", "16189", "16189"},
                {"16183Y", "16183Y", "16183Y"},
                {"315insC", "315+C", "315+C"},
                {"249delA", "249d", "249d"},
                {"290-291del", "290-291d", "290-291d"},
                {"73g", "73g", "73g"},
                {"a73g", "a73g", "a73g"},
                {"523A", "523", "523A"},
                {"3107C", "3107C", "3107C"},
                {"073G", "073", "073"},
                {"16569A", "16569", "16569"},
                {"16570A", "dropped", "dropped"},
                {"A0G", "dropped", "dropped"},
                {"0", "dropped", "dropped"},
                {"X", "dropped", "dropped"},
                {"4294967296A", "dropped", "dropped"},
                {"16183N", "16183N", "16183N"},
                // The letter after the digits may be a letter of any script; it is kept as typed.
                {"73É", "73É", "73É"},
        };
        for (const QStringList &row : rows) {
            // Each typed text goes through parseVariantLine first, so normalizeVariant sees tokens
            // as the parser makes them, e.g. "315insC" as "315+C". value(0) gives an empty token
            // when none is found.
            const QString token = ::parseVariantLine(row.at(0)).value(0);
            QTest::addRow("%s rCRS", qPrintable(row.at(0))) << token << "rCRS" << row.at(1);
            QTest::addRow("%s RSRS", qPrintable(row.at(0))) << token << "RSRS" << row.at(2);
        }
    }
    void normalizeVariant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reference);
        QFETCH(QString, expected);
        const NormalizedVariant result = ::normalizeVariant(typed, referenceText(reference));
        // A dropped result is turned into the word "dropped" so that one string column covers both
        // cases.
        QCOMPARE(result.isDropped() ? QStringLiteral("dropped") : result.text, expected);
    }

    // Later readers treat tokens that no rule resolves differently, so the outcome is told.
    void normalizeVariantOutcome()
    {
        const QString &rcrs = referenceText(QStringLiteral("rCRS"));
        // Typed with a letter, A73G and 16519C are Canonical even though their text shrinks to the
        // bare position; "315+C" and a bare "73" are left AsTyped.
        QCOMPARE(::normalizeVariant(QStringLiteral("A73G"), rcrs).outcome, NormalizedVariant::Outcome::Canonical);
        QCOMPARE(::normalizeVariant(QStringLiteral("16519C"), rcrs).outcome, NormalizedVariant::Outcome::Canonical);
        QCOMPARE(::normalizeVariant(QStringLiteral("315+C"), rcrs).outcome, NormalizedVariant::Outcome::AsTyped);
        QCOMPARE(::normalizeVariant(QStringLiteral("73"), rcrs).outcome, NormalizedVariant::Outcome::AsTyped);
        // A dropped token carries an empty text as well as the dropped outcome.
        const NormalizedVariant dropped = ::normalizeVariant(QStringLiteral("16570"), rcrs);
        QVERIFY(dropped.isDropped());
        QVERIFY(dropped.text.isEmpty());
    }

    void tokenPosition()
    {
        // The leading letter is skipped, the one letter after the digits is taken, and the
        // trailing x is ignored.
        const TokenPosition parts = ::tokenPosition(QStringLiteral("A16182Cx"));
        QCOMPARE(parts.digits, QStringLiteral("16182"));
        QCOMPARE(parts.letter, QStringLiteral("C"));
        QCOMPARE(parts.position, 16182u);
        // Without digits, digits stays empty and position is 0.
        const TokenPosition none = ::tokenPosition(QStringLiteral("del"));
        QVERIFY(none.digits.isEmpty());
        QCOMPARE(none.position, 0u);
    }

    void sampleSet_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("members");
        // Members come out in the order they were first added; "73" and "A73G" normalise to one
        // member, added once.
        QTest::newRow("typed twice, one member") << "73 A73G 263" << QStringList{"73", "263"};
        QTest::newRow("dropped tokens absent") << "0 16570 73" << QStringList{"73"};
        // The marker "5899+XC" comes after the other members because polyC5899Rule adds it at the
        // end.
        QTest::newRow("5899+CC adds the marker") << "5899+CC 73" << QStringList{"5899+CC", "73", "5899+XC"};
        QTest::newRow("5899insC adds the marker") << "5899insC" << QStringList{"5899+C", "5899+XC"};
        QTest::newRow("six C do not") << "5899+CCCCCC" << QStringList{"5899+CCCCCC"};
        QTest::newRow("as typed kept") << "a73g 16183Y" << QStringList{"a73g", "16183Y"};
    }
    void sampleSet()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, members);
        const VariantSet set = ::sampleSet(::parseVariantLine(line), referenceText(QStringLiteral("rCRS")));
        QCOMPARE(set.values(), members);
    }

    void polyC5899Rule_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // One to five C after "5899+" add the marker; six C or another letter do not, and an
        // existing marker is not added again.
        QTest::newRow("one C") << QStringList{"5899+C"} << QStringList{"5899+C", "5899+XC"};
        QTest::newRow("five C") << QStringList{"5899+CCCCC"} << QStringList{"5899+CCCCC", "5899+XC"};
        QTest::newRow("six C") << QStringList{"5899+CCCCCC"} << QStringList{"5899+CCCCCC"};
        QTest::newRow("other letter") << QStringList{"5899+CA"} << QStringList{"5899+CA"};
        QTest::newRow("marker already there") << QStringList{"5899+XC", "5899+CC"}
                                              << QStringList{"5899+XC", "5899+CC"};
    }
    void polyC5899Rule()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        VariantSet set;
        for (const QString &v : before)
            set.insert(v);
        ::polyC5899Rule(set);
        QCOMPARE(set.values(), after);
    }

    void readTextLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A UTF-8 byte order mark is removed, CRLF and LF both end a line, a blank line stays, and
        // the last line needs no line feed.
        file.write("\xEF\xBB\xBF>s1\r\n73 263\r\n\n>s2\n150");
        file.close();
        // The result holds a value only when the file could be read; an unreadable path tests
        // false.
        QCOMPARE(::readTextLines(path).value(), (QStringList{">s1", "73 263", "", ">s2", "150"}));
        // A missing parent folder cannot be opened, even by root.
        QVERIFY(!::readTextLines(dir.filePath(QStringLiteral("no/such.txt"))));
        QFile empty(dir.filePath(QStringLiteral("empty.txt")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty file gives no lines at all, not one empty line.
        QCOMPARE(::readTextLines(empty.fileName()).value(), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestVariantList)
#include "tst_variantlist.moc"
