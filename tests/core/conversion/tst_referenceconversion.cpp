/*
 * Tests the conversion of variant lists between the rCRS and RSRS references, from the list of
 * difference positions up to whole runs of convertVariantText. Helpers in the anonymous namespace
 * build inputs. everyDifference writes a sample that touches each difference position,
 * transitionPositionsBut writes the transitions a sample keeps, and convertedLine replays
 * normalization followed by convertDiffPositions. Each `_data` slot fills the table for the test
 * slot of the same name, and most other tests go through rowsOf, whose rows hold name, haplogroup,
 * missing, rCRS variants and RSRS variants in that order. roundTrip converts seeded random samples
 * forward and back and compares them with the normalized input.
 */
#include "testsupport.h"
#include <QtTest>

#include "classification/profiletable.h"
#include "conversion/referenceconversion.h"
#include "notation/notation.h"

#include <QRandomGenerator>

// Registering the two enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(ConversionRegion)

namespace {

// Directions are named by their source reference, so fromRcrs reads input written against rCRS and
// writes RSRS.
const ConversionDirection fromRcrs = ConversionDirection::RcrsToRsrs;
const ConversionDirection fromRsrs = ConversionDirection::RsrsToRcrs;

const QString &rsrs()
{
    // The function-local static reads the RSRS text once, on the first call, and every later call
    // returns that same string.
    static const QString text = reference("RSRS");
    return text;
}

// The source reference is the one the typed variants are written against, and normalization
// resolves tokens against it.
const QString &sourceReference(ConversionDirection direction)
{
    return direction == fromRcrs ? rcrs() : rsrs();
}

// The target is the other reference, the one convertDiffPositions rewrites the variants for.
const QString &targetReference(ConversionDirection direction)
{
    return direction == fromRcrs ? rsrs() : rcrs();
}

// "key=value" per entry, in key order.
QStringList entries(const PositionKeyedVariants &variants)
{
    // Keys can differ from values. "73C" is keyed "73", but a token kept whole such as "16183Y" is
    // keyed by its own text.
    QStringList texts;
    for (const QString &key : variants.keys())
        texts << key + u'=' + variants.value(key);
    return texts;
}

// The converted variants of one variants line, as a run takes them before its region filter.
QStringList convertedLine(ConversionDirection direction, const QString &line)
{
    // Normalization has to come first, because convertDiffPositions works in place on the
    // position-keyed map that normalization builds. The map's values are the converted texts.
    SourceVariants source = normalizeSourceVariants(parseVariantLine(line), sourceReference(direction), direction);
    convertDiffPositions(source.variantsByPosition, sourceReference(direction), targetReference(direction));
    return source.variantsByPosition.values();
}

// Takes the list by value, so sorting leaves the caller's list untouched. Tests use it to compare
// two lists as sets.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Every difference position as a bare text; `at825` takes the place of 825.
QString everyDifference(const QString &at825)
{
    // Example: everyDifference("825A") gives "73 146 ... 825A ... 16519". Read against rCRS, that
    // describes a sample that holds the RSRS base at all 50 positions, so it converts to an empty
    // list.
    QStringList tokens = referenceDiffPositions();
    tokens[tokens.indexOf(QStringLiteral("825"))] = at825;
    return tokens.join(u' ');
}

// The transition positions as bare texts other than `except`, and `extra`.
QStringList transitionPositionsBut(const QStringList &except, const QStringList &extra)
{
    // Example: except {73, 263, 16519} with extra {825T} leaves 50 − 1 − 3 = 46 bare positions
    // plus "825T", which is the 47 texts a test row names. With except empty there are 49 bare
    // positions.
    QStringList texts = extra;
    for (const QString &position : referenceDiffPositions()) {
        if (position != QLatin1String("825") && !except.contains(position))
            texts << position;
    }
    return texts;
}

QList<QStringList> rowsOf(const QString &text, ConversionDirection direction,
                          ConversionRegion region = ConversionRegion::Whole, const ProfileTable &table = {})
{
    // Whatever the direction, rCRS is always passed first and RSRS second. The default empty table
    // leaves the haplogroup and missing cells empty.
    return convertVariantText(text, direction, table, region, rcrs(), rsrs()).rows;
}

} // namespace

// Each private slot is one test case.
class TestReferenceConversion : public QObject
{
    Q_OBJECT

private slots:
    // The list is data; the two compiled-in texts must agree with it.
    void differencePositionsMatchTheReferences()
    {
        // Index 8 holds 825, the one position that everyDifference and transitionPositionsBut
        // treat apart from the rest.
        const QStringList &positions = referenceDiffPositions();
        QCOMPARE(positions.size(), 50);
        QCOMPARE(positions.first(), QStringLiteral("73"));
        QCOMPARE(positions.at(8), QStringLiteral("825"));
        QCOMPARE(positions.last(), QStringLiteral("16519"));

        // Both texts have 16569 bases, so positions run from 1 to 16569 and index + 1 is the
        // position.
        QCOMPARE(rcrs().size(), 16569);
        QCOMPARE(rsrs().size(), 16569);
        QStringList differing;
        for (int index = 0; index < rcrs().size(); ++index) {
            if (rcrs().at(index) != rsrs().at(index))
                differing << QString::number(index + 1);
        }
        // The texts also differ at 523 and 524, which the list leaves out. Inserting both before
        // 750 keeps the expected list ascending, so the comparison passes only if those two are
        // the only extra differences.
        QStringList expected = positions;
        expected.insert(expected.indexOf(QStringLiteral("750")), QStringLiteral("523"));
        expected.insert(expected.indexOf(QStringLiteral("750")), QStringLiteral("524"));
        QCOMPARE(differing, expected); // ascending and without repeats, as the list

        QStringList transversions;
        for (const QString &position : positions) {
            // A substitution is a transversion when exactly one of the two bases is a purine (A or
            // G). A purine on both sides, or on neither, is a transition.
            const QChar r = rcrs().at(position.toInt() - 1);
            const QChar s = rsrs().at(position.toInt() - 1);
            QVERIFY2(QStringLiteral("ACGT").contains(r) && QStringLiteral("ACGT").contains(s), qPrintable(position));
            if (QStringLiteral("AG").contains(r) != QStringLiteral("AG").contains(s))
                transversions << position;
        }
        // Every listed position except 825 is a transition between the references, so a bare
        // position there can name the other reference's base.
        QCOMPARE(transversions, QStringList{"825"});
        // mid(72, 1) is position 73, because the index is 0-based. These spot checks pin the bases
        // the data rows below depend on: 73 A/G, 825 T/A, 16519 T/C.
        QCOMPARE(rcrs().mid(72, 1) + rsrs().mid(72, 1), QStringLiteral("AG"));
        QCOMPARE(rcrs().mid(824, 1) + rsrs().mid(824, 1), QStringLiteral("TA"));
        QCOMPARE(rcrs().mid(16518, 1) + rsrs().mid(16518, 1), QStringLiteral("TC"));
    }

    void directionAndRegion()
    {
        // Only 0 selects rCRS to RSRS. Every other value, including 2 and −1, selects RSRS to
        // rCRS.
        QCOMPARE(conversionDirection(0), fromRcrs);
        QCOMPARE(conversionDirection(1), fromRsrs);
        QCOMPARE(conversionDirection(2), fromRsrs);
        QCOMPARE(conversionDirection(-1), fromRsrs);

        // The region is judged from the path text. The capitalized "16/Whole.txt" does not count
        // as whole and gives WithoutControlRegion.
        const QList<std::pair<const char *, ConversionRegion>> paths{
                {":/phylotree/16/whole.txt", ConversionRegion::Whole},
                {":/phylotree/15/wholerCRS.txt", ConversionRegion::Whole},
                {":/phylotree/16/dloop.txt", ConversionRegion::ControlRegion},
                {":/phylotree/15/dlooprCRS.txt", ConversionRegion::ControlRegion},
                {":/phylotree/16/withoutDloop.txt", ConversionRegion::WithoutControlRegion},
                {":/phylotree/16/withoutDlooprCRS.txt", ConversionRegion::WithoutControlRegion},
                {":/phylotree/16/Whole.txt", ConversionRegion::WithoutControlRegion},
        };
        for (const auto &[path, region] : paths)
            QCOMPARE(conversionRegion(QString::fromLatin1(path)), region);
    }

    // Tokens in canonical notation against the source reference, and where they are found.
    void normalization_data()
    {
        // sourceVariants is the normalized token list in typed order. byPosition is the map as
        // key=value entries.
        QTest::addColumn<ConversionDirection>("direction");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("sourceVariants");
        QTest::addColumn<QStringList>("byPosition");

        const auto row = [](const char *name, ConversionDirection direction, const char *line,
                            const QStringList &source, const QStringList &byPosition) {
            QTest::newRow(name) << direction << QString::fromLatin1(line) << source << byPosition;
        };
        // Substitutions.
        row("rCRS 73G", fromRcrs, "73G", {"73"}, {"73=73"});
        // A base that is either reference's base at a difference position becomes the bare number.
        // At 73 (rCRS A, RSRS G), 73A, 73G and A73G all give "73", while 73C, a base of neither
        // reference, stays "73C".
        row("rCRS A73G", fromRcrs, "A73G", {"73"}, {"73=73"});
        row("rCRS 73A, the reference base", fromRcrs, "73A", {"73"}, {"73=73"});
        row("rCRS 73C", fromRcrs, "73C", {"73C"}, {"73=73C"});
        // At the transversion 825 a bare number would mean the transition C, so the RSRS base A
        // has to stay written as "825A".
        row("rCRS 825A", fromRcrs, "825A", {"825A"}, {"825=825A"});
        row("rCRS 16519C", fromRcrs, "16519C", {"16519"}, {"16519=16519"});
        row("rCRS 16569C", fromRcrs, "16569C", {"16569C"}, {"16569=16569C"});
        row("RSRS 73A", fromRsrs, "73A", {"73"}, {"73=73"});
        row("RSRS 73G", fromRsrs, "73G", {"73"}, {"73=73"});
        row("RSRS 825T", fromRsrs, "825T", {"825T"}, {"825=825T"});
        row("RSRS 16519T", fromRsrs, "16519T", {"16519"}, {"16519=16519"});
        row("only the first letter counts", fromRcrs, "73GA", {"73"}, {"73=73"});
        // Keys keep the leading zero as typed, so "073" never collides with "73" in the map.
        row("leading zeros keyed as typed", fromRcrs, "073G", {"073"}, {"073=073"});
        // Dropped.
        row("no usable position", fromRcrs, "0 0G 16570A 20000 99999999999 reserved", {}, {});
        // Repeats and later tokens at one position.
        row("rCRS repeat kept", fromRcrs, "73G 73G", {"73", "73"}, {"73=73"});
        row("RSRS repeat once", fromRsrs, "73A 73A", {"73"}, {"73=73"});
        row("rCRS later token wins", fromRcrs, "73G 73C", {"73", "73C"}, {"73=73C"});
        row("RSRS later token wins", fromRsrs, "73A 73C", {"73", "73C"}, {"73=73C"});
        row("bare then letter", fromRcrs, "73 73C", {"73", "73C"}, {"73=73C"});
        // Ambiguity codes.
        row("rCRS 73R", fromRcrs, "73R", {"73"}, {"73=73"});
        row("RSRS 73R", fromRsrs, "73R", {"73"}, {"73=73"});
        row("rCRS 73W", fromRcrs, "73W", {"73T"}, {"73=73T"});
        // A code without the source base, as W against RSRS's G at 73, stays whole and is keyed by
        // its own text.
        row("RSRS 73W, no G in W", fromRsrs, "73W", {"73W"}, {"73W=73W"});
        row("rCRS 825W", fromRcrs, "825W", {"825A"}, {"825=825A"});
        row("RSRS 825W", fromRsrs, "825W", {"825T"}, {"825=825T"});
        row("rCRS 16189Y", fromRcrs, "16189Y", {"16189"}, {"16189=16189"});
        row("RSRS 16189Y", fromRsrs, "16189Y", {"16189"}, {"16189=16189"});
        row("rCRS 16183M", fromRcrs, "16183M", {"16183C"}, {"16183=16183C"});
        row("RSRS 16183M", fromRsrs, "16183M", {"16183C"}, {"16183=16183C"});
        row("rCRS 16183Y", fromRcrs, "16183Y", {"16183Y"}, {"16183Y=16183Y"});
        row("RSRS 16183Y", fromRsrs, "16183Y", {"16183Y"}, {"16183Y=16183Y"});
        row("rCRS 073M", fromRcrs, "073M", {"073C"}, {"073=073C"});
        row("rCRS A73M", fromRcrs, "A73M", {"73C"}, {"73=73C"});
        row("RSRS G73W", fromRsrs, "G73W", {"G73W"}, {"G73W=G73W"});
        // Only the first letter after the number is read, so 73RY acts as 73R.
        row("rCRS 73RY", fromRcrs, "73RY", {"73"}, {"73=73"});
        row("rCRS 73R and 73", fromRcrs, "73R 73", {"73", "73"}, {"73=73"});
        row("RSRS 73R and 73", fromRsrs, "73R 73", {"73"}, {"73=73"});
        row("73W then 73", fromRcrs, "73W 73", {"73T", "73"}, {"73=73"});
        row("73 then 73W", fromRcrs, "73 73W", {"73", "73T"}, {"73=73T"});
        // The code kept whole is keyed "16183Y", apart from "16183", so both entries survive.
        row("16183Y and 16183C", fromRcrs, "16183Y 16183C", {"16183Y", "16183C"},
            {"16183Y=16183Y", "16183=16183C"});
        // Kept whole under themselves.
        row("bare position", fromRcrs, "73", {"73"}, {"73=73"});
        // Lower-case letters, N and indels are not resolved. Each stays whole under its own text.
        row("lower case", fromRcrs, "73g 73r", {"73g", "73r"}, {"73g=73g", "73r=73r"});
        row("N and indels", fromRcrs, "73N 249d 315+C 8281-8289d", {"73N", "249d", "315+C", "8281-8289d"},
            {"73N=73N", "249d=249d", "315+C=315+C", "8281-8289d=8281-8289d"});
        // 3107A stays keyed "3107A", unlike 16569C, which is keyed "16569" though neither is a
        // difference position.
        row("rCRS N at 3107", fromRcrs, "3107A 3107R", {"3107A", "3107R"}, {"3107A=3107A", "3107R=3107R"});
        row("RSRS N at 523", fromRsrs, "523G", {"523G"}, {"523G=523G"});
    }
    void normalization()
    {
        QFETCH(ConversionDirection, direction);
        QFETCH(QString, line);
        QFETCH(QStringList, sourceVariants);
        QFETCH(QStringList, byPosition);
        const SourceVariants source = normalizeSourceVariants(parseVariantLine(line), sourceReference(direction),
                                                              direction);
        QCOMPARE(source.sourceVariants, sourceVariants);
        QCOMPARE(entries(source.variantsByPosition), byPosition);
    }

    // Whole lines: the converted variants as a set.
    void conversionOfLines_data()
    {
        QTest::addColumn<ConversionDirection>("direction");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("converted");

        // The three typed tokens already hold the RSRS base. Every other transition keeps its rCRS
        // base and shows up bare, and 825 keeps rCRS T, written "825T" against RSRS.
        QTest::newRow("rCRS 73, 263, 16519C: 47 texts")
                << fromRcrs << "73, 263, 16519C" << transitionPositionsBut({"73", "263", "16519"}, {"825T"});
        QTest::newRow("rCRS: the RSRS base everywhere") << fromRcrs << everyDifference("825A") << QStringList();
        // A bare 825 is the transition T to C, which is not RSRS A, so it stays "825C". 825G is
        // RSRS A's transition and becomes bare "825".
        QTest::newRow("rCRS: ... with 825") << fromRcrs << everyDifference("825") << QStringList{"825C"};
        QTest::newRow("rCRS: ... with 825C") << fromRcrs << everyDifference("825C") << QStringList{"825C"};
        QTest::newRow("rCRS: ... with 825G") << fromRcrs << everyDifference("825G") << QStringList{"825"};
        QTest::newRow("RSRS: the rCRS base everywhere") << fromRsrs << everyDifference("825T") << QStringList();
        // Dropping 263 leaves the rCRS base there, hence "263". Commas with no blank after them
        // also separate tokens.
        QTest::newRow("RSRS: ... without 263")
                << fromRsrs << everyDifference("825T").remove(QStringLiteral(" 263")).replace(u' ', u',')
                << QStringList{"263"};
        // Against RSRS (A at 825) a bare 825 means G, and 825C is rCRS T's transition, so it reads
        // back as bare "825".
        QTest::newRow("RSRS: ... with 825") << fromRsrs << everyDifference("825") << QStringList{"825G"};
        QTest::newRow("RSRS: ... with 825G") << fromRsrs << everyDifference("825G") << QStringList{"825G"};
        QTest::newRow("RSRS: ... with 825C") << fromRsrs << everyDifference("825C") << QStringList{"825"};
        QTest::newRow("RSRS 73 263 16519: 47 texts")
                << fromRsrs << "73 263 16519" << transitionPositionsBut({"73", "263", "16519"}, {"825A"});
        // A line whose every token is dropped is the source reference itself, so every transition
        // shows up, plus 825 in the source base.
        QTest::newRow("rCRS, every token dropped") << fromRcrs << "0" << transitionPositionsBut({}, {"825T"});
        QTest::newRow("RSRS, every token dropped") << fromRsrs << "16570A" << transitionPositionsBut({}, {"825A"});

        // A deletion, an N or a code without the source base says that the sample does not
        // hold the source base there: no substitution is written for it, and a deletion moves
        // to its 3'-most place in the target reference.
        QTest::newRow("rCRS 247d moves to 249d") << fromRcrs << "247d" << transitionPositionsBut({"247"}, {"825T", "249d"});
        QTest::newRow("rCRS 247del, as read") << fromRcrs << "247delG" << transitionPositionsBut({"247"}, {"825T", "249d"});
        QTest::newRow("rCRS 16189d moves to the run's end")
                << fromRcrs << "16189d" << transitionPositionsBut({"16189"}, {"825T", "16193d"});
        // The range covers 16187 and 16189, so neither is written, and it moves to 16187-16192d.
        QTest::newRow("rCRS range over 16187 and 16189")
                << fromRcrs << "16185-16190d" << transitionPositionsBut({"16187", "16189"}, {"825T", "16187-16192d"});
        // Of the difference positions, only 825 lies in 820–830, so "825T" is missing and every
        // transition remains.
        QTest::newRow("rCRS range over 825") << fromRcrs << "820-830d" << transitionPositionsBut({}, {"820-830d"});
        QTest::newRow("RSRS 247d stays") << fromRsrs << "247d" << transitionPositionsBut({"247"}, {"825A", "247d"});
        QTest::newRow("RSRS 16187d moves to 16188d")
                << fromRsrs << "16187d" << transitionPositionsBut({"16187"}, {"825A", "16188d"});
        QTest::newRow("rCRS 16189N") << fromRcrs << "16189N" << transitionPositionsBut({"16189"}, {"825T", "16189N"});
        QTest::newRow("RSRS 16189N") << fromRsrs << "16189N" << transitionPositionsBut({"16189"}, {"825A", "16189N"});
        QTest::newRow("rCRS 16189R, no T in R") << fromRcrs << "16189R" << transitionPositionsBut({"16189"}, {"825T", "16189R"});
        QTest::newRow("RSRS 73Y, no G in Y") << fromRsrs << "73Y" << transitionPositionsBut({"73"}, {"825A", "73Y"});
        // S is C or G and V is three bases, none of them rCRS's T at 825, so "825T" is not written
        // and the token is kept.
        QTest::newRow("rCRS 825S, no T in S") << fromRcrs << "825S" << transitionPositionsBut({}, {"825S"});
        QTest::newRow("rCRS 825V, three bases without T") << fromRcrs << "825V" << transitionPositionsBut({}, {"825V"});
        // Tokens that leave the source base possible, or that a rule resolves, convert as before.
        QTest::newRow("rCRS 16189B holds T") << fromRcrs << "16189B" << transitionPositionsBut({}, {"825T", "16189B"});
        QTest::newRow("rCRS insertion after 16189") << fromRcrs << "16189+C" << transitionPositionsBut({}, {"825T", "16189+C"});
        // The resolved 16189A replaces the bare transition, while 16189N is still kept whole.
        QTest::newRow("rCRS N beside a resolved token")
                << fromRcrs << "16189N 16189A" << transitionPositionsBut({"16189"}, {"825T", "16189N", "16189A"});
        QTest::newRow("rCRS deletion away from the differences")
                << fromRcrs << "248d 16188d" << transitionPositionsBut({}, {"825T", "248d", "16188d"});
    }
    // Order is ignored here. conversionAtOnePosition checks order at single positions.
    void conversionOfLines()
    {
        QFETCH(ConversionDirection, direction);
        QFETCH(QString, line);
        QFETCH(QStringList, converted);
        QCOMPARE(sorted(convertedLine(direction, line)), sorted(converted));
    }

    // Single positions: the converted texts at `position`, in their order.
    void conversionAtOnePosition_data()
    {
        QTest::addColumn<ConversionDirection>("direction");
        QTest::addColumn<QString>("line");
        QTest::addColumn<uint>("position");
        QTest::addColumn<QStringList>("converted");

        const auto row = [](const char *name, ConversionDirection direction, const char *line, uint position,
                            const QStringList &converted) {
            QTest::newRow(name) << direction << QString::fromLatin1(line) << position << converted;
        };
        row("rCRS transversion 73T", fromRcrs, "73T", 73, {"73T"});
        row("rCRS transversion 16189A", fromRcrs, "16189A", 16189, {"16189A"});
        row("RSRS transversion 73C", fromRsrs, "73C", 73, {"73C"});
        row("RSRS transversion 16189G", fromRsrs, "16189G", 16189, {"16189G"});
        row("rCRS deletion, no base left", fromRcrs, "16189d", 16189, {});
        // An insertion keeps the base at 16189, so the RSRS base still converts to bare "16189"
        // after the insertion text.
        row("RSRS insertion beside the base", fromRsrs, "16189+C", 16189, {"16189+C", "16189"});
        row("rCRS N kept whole", fromRcrs, "16189N", 16189, {"16189N"});
        row("RSRS unresolved code kept whole", fromRsrs, "16189R", 16189, {"16189R"});
        row("rCRS resolved Y removed", fromRcrs, "16189Y", 16189, {});
        row("RSRS resolved Y removed", fromRsrs, "16189Y", 16189, {});
        row("rCRS 825W removed", fromRcrs, "825W", 825, {});
        row("RSRS 825W removed", fromRsrs, "825W", 825, {});
        // "073" has its own key, so 73 counts as untouched and the transition "73" is written too.
        // positionKey reads both as 73.
        row("leading zeros pass beside the base", fromRcrs, "073G", 73, {"073", "73"});
        row("rCRS away from the differences", fromRcrs, "249d 315+C 3010", 3010, {"3010"});
        row("RSRS deletion away", fromRsrs, "249d 315+C 3010", 249, {"249d"});
        row("RSRS insertion away", fromRsrs, "249d 315+C 3010", 315, {"315+C"});
        // The later token 825G is RSRS A's transition, so it converts to bare "825".
        row("later token at 825", fromRcrs, "825A 825G", 825, {"825"});
    }
    void conversionAtOnePosition()
    {
        QFETCH(ConversionDirection, direction);
        QFETCH(QString, line);
        QFETCH(uint, position);
        QFETCH(QStringList, converted);
        QStringList atPosition;
        // positionKey gives a text's leading number, so "073" and "73" both match position 73.
        for (const QString &text : convertedLine(direction, line)) {
            if (positionKey(text) == position)
                atPosition << text;
        }
        QCOMPARE(atPosition, converted);
    }

    void regionFilterAndOrder_data()
    {
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<ConversionRegion>("region");
        QTest::addColumn<QStringList>("shown");

        // The control region as tested covers positions up to 576 and from 16024. The other region
        // is 577 to 16023.
        const QStringList mixed{"16223", "750", "73", "8281-8289d", "315+C"};
        QTest::newRow("whole genome") << mixed << ConversionRegion::Whole
                                      << QStringList{"73", "315+C", "750", "8281-8289d", "16223"};
        QTest::newRow("without control region") << mixed << ConversionRegion::WithoutControlRegion
                                                << QStringList{"750", "8281-8289d"};
        QTest::newRow("control region") << mixed << ConversionRegion::ControlRegion
                                        << QStringList{"73", "315+C", "16223"};
        const QStringList bounds{"16024", "577", "16023", "576"};
        QTest::newRow("bounds, whole") << bounds << ConversionRegion::Whole
                                       << QStringList{"576", "577", "16023", "16024"};
        QTest::newRow("bounds, control region") << bounds << ConversionRegion::ControlRegion
                                                << QStringList{"576", "16024"};
        QTest::newRow("bounds, without") << bounds << ConversionRegion::WithoutControlRegion
                                         << QStringList{"577", "16023"};
        // A range falls into the region of its start: 16020-16030d starts before 16024, so it is
        // outside the control region.
        const QStringList ranges{"16020-16030d", "570-580d"};
        QTest::newRow("ranges by their start, control region") << ranges << ConversionRegion::ControlRegion
                                                                << QStringList{"570-580d"};
        QTest::newRow("ranges by their start, without") << ranges << ConversionRegion::WithoutControlRegion
                                                         << QStringList{"16020-16030d"};
        // Texts at one position share one element joined by ", " in input order, and repeats are
        // kept.
        QTest::newRow("one position, one element") << QStringList{"073", "16223", "73", "16223"}
                                                   << ConversionRegion::Whole
                                                   << QStringList{"073, 73", "16223, 16223"};
        // Texts with no leading number, such as "G73W", are dropped even from the whole genome.
        QTest::newRow("no leading number dropped") << QStringList{"G73W", "263", "X"} << ConversionRegion::Whole
                                                   << QStringList{"263"};
        QTest::newRow("nothing left") << QStringList{"G73W", "750"} << ConversionRegion::ControlRegion
                                      << QStringList();
    }
    void regionFilterAndOrder()
    {
        QFETCH(QStringList, variants);
        QFETCH(ConversionRegion, region);
        QFETCH(QStringList, shown);
        QCOMPARE(sortByPositionInRegion(variants, region), shown);
    }

    // The two halves of the genome show complementary parts of the same records.
    void regionHalvesAreComplementary()
    {
        // The two records hold variants on both sides of the 576 and 16024 bounds, so each half
        // gets something in both columns and directions.
        const QString text = QStringLiteral(">a\n16223 750 73 8281-8289d 315+C 576 577 16023 16024 G73W 16189d\n"
                                            ">b\n146 152 16519C 3010 249d 573+XC 16311\n");
        for (const ConversionDirection direction : {fromRcrs, fromRsrs}) {
            const QList<QStringList> whole = rowsOf(text, direction, ConversionRegion::Whole);
            const QList<QStringList> control = rowsOf(text, direction, ConversionRegion::ControlRegion);
            const QList<QStringList> rest = rowsOf(text, direction, ConversionRegion::WithoutControlRegion);
            QCOMPARE(whole.size(), 2);
            for (int row = 0; row < whole.size(); ++row) {
                for (const int column : {3, 4}) {
                    const auto split = [](const QString &cell) { return cell.split(QStringLiteral(", "), Qt::SkipEmptyParts); };
                    // Each variant in the control half must be absent from the other half, and the
                    // two halves together must equal the whole cell as a multiset.
                    const QStringList inControl = split(control.at(row).at(column));
                    const QStringList inRest = split(rest.at(row).at(column));
                    for (const QString &variant : inControl)
                        QVERIFY2(!inRest.contains(variant), qPrintable(variant));
                    QCOMPARE(sorted(inControl + inRest), sorted(split(whole.at(row).at(column))));
                    QVERIFY(!inControl.isEmpty() && !inRest.isEmpty());
                }
            }
        }
    }

    // The frame of a run: which lines make records, and under which names.
    void records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        // A name line only names the next variants line. A name with no variants after it makes no
        // record, and of two names in a row the later one is used.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("name lines only") << ">a\n>b\n" << QStringList();
        QTest::newRow("the later name counts") << ">a\n>b\n73" << QStringList{"b"};
        QTest::newRow("second line without a name") << ">a\n73\n263" << QStringList{"a", ""};
        QTest::newRow("digits in a name") << ">12\n73" << QStringList{"12"};
        // A line whose first character is not '>' is a variants line, so " >a 73" makes a record
        // with an empty name.
        QTest::newRow("blank before >") << " >a 73" << QStringList{""};
        QTest::newRow("blanks kept") << "> a \n73" << QStringList{" a "};
        QTest::newRow("letters only ignored") << ">a\nletters\n73" << QStringList{"a"};
        // \r\n, \r and \n all end lines, and blank lines are skipped.
        QTest::newRow("any line ends, blank lines") << ">a\r\n73\r\n\r\n\n>b\r263\r" << QStringList{"a", "b"};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const ReferenceConversion run = convertVariantText(text, fromRcrs, {}, ConversionRegion::Whole, rcrs(), rsrs());
        QStringList rowNames;
        QStringList headers;
        for (const QStringList &row : run.rows) {
            // Every row has five cells however the record was named.
            QCOMPARE(row.size(), 5);
            rowNames << row.first();
            headers << u'>' + row.first();
        }
        QCOMPARE(rowNames, names);
        QCOMPARE(run.sampleCount, names.size());
        QStringList textHeaders;
        // The target text holds one '>' header per record, in row order.
        for (const QString &line : run.targetText.split(u'\n')) {
            if (line.startsWith(u'>'))
                textHeaders << line;
        }
        QCOMPARE(textHeaders, headers);
        if (names.isEmpty())
            QCOMPARE(run.targetText, QString());
    }

    // The records read back from a target text are those whose converted list is not empty.
    void targetText()
    {
        // s1 keeps the rCRS base at 263 and adds 3010, giving "263, 3010". s2 gives "249d, 825C".
        // s3 matches RSRS everywhere and converts to nothing.
        const QString rsrsBases = everyDifference(QStringLiteral("825A"));
        QString withoutBoth = rsrsBases;
        withoutBoth.remove(QStringLiteral(" 263"));
        const QString text = QStringLiteral(">s1\n%1 3010\n>s2\n%2 249d\n>s3\n%3\n")
                                     .arg(withoutBoth, everyDifference(QStringLiteral("825")), rsrsBases);
        const ReferenceConversion run = convertVariantText(text, fromRcrs, {}, ConversionRegion::Whole, rcrs(), rsrs());
        // Each record is written as a name line and a list line, with an empty line between
        // records, so s3 ends as ">s3\n\n".
        QCOMPARE(run.targetText, QStringLiteral(">s1\n263, 3010\n\n>s2\n249d, 825C\n\n>s3\n\n"));
        QCOMPARE(run.sampleCount, 3);
        QCOMPARE(run.rows.at(0).at(4), QStringLiteral("263, 3010"));
        // The table is empty, so the haplogroup and missing cells are empty. The rCRS cell is
        // still filled.
        QCOMPARE(run.rows.at(2).mid(0, 3), (QStringList{"s3", "", ""}));
        QCOMPARE(run.rows.at(2).at(4), QString());
        QVERIFY(run.rows.at(2).at(3).startsWith(QStringLiteral("73, 146, 152")));

        // An empty converted list gives a name line and an empty line.
        const ReferenceConversion alone = convertVariantText(QStringLiteral(">x\n") + rsrsBases, fromRcrs, {},
                                                             ConversionRegion::Whole, rcrs(), rsrs());
        QCOMPARE(alone.targetText, QStringLiteral(">x\n\n"));

        // Read back in the other direction, s3 is no record: its empty line is skipped.
        const QList<QStringList> back = rowsOf(run.targetText, fromRsrs);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0).at(0), QStringLiteral("s1"));
        QCOMPARE(back.at(1).at(0), QStringLiteral("s2"));
    }

    // Direction 0 shows the typed variants as normalized, repeats included; direction 1 holds
    // each once. The variants text always equals the cell of the target reference.
    void cellsByDirection()
    {
        // A73G normalizes to "73", and the rCRS cell sorts by position with the repeated 16223
        // kept. The RSRS cell starts with the transitions this sample left untouched, through
        // 825T.
        const QList<QStringList> fromR = rowsOf(QStringLiteral(">a\n16223 16223 A73G 3010"), fromRcrs);
        QCOMPARE(fromR.at(0).at(3), QStringLiteral("73, 3010, 16223, 16223"));
        QVERIFY(fromR.at(0).at(4).startsWith(QStringLiteral("146, 152, 195, 247, 263, 750, 769, 825T, ")));
        QVERIFY(!fromR.at(0).at(4).contains(QStringLiteral("16223")));
        QVERIFY(fromR.at(0).at(4).contains(QStringLiteral("3010")));

        // G73A gives bare "73", and the RSRS cell, here the typed side, lists 16223 once. The
        // target text is the rCRS cell under the record's name.
        const ReferenceConversion back = convertVariantText(QStringLiteral(">a\n16223 16223 3010 G73A 825T"), fromRsrs,
                                                            {}, ConversionRegion::Whole, rcrs(), rsrs());
        const QStringList row = back.rows.at(0);
        QCOMPARE(row.at(4), QStringLiteral("73, 825T, 3010, 16223"));
        QVERIFY(row.at(3).startsWith(QStringLiteral("146, 152, 195, 247, 263, 750, 769, 1018")));
        QCOMPARE(back.targetText, QStringLiteral(">a\n") + row.at(3) + u'\n');
    }

    // Haplogroup and Missing: every tie in table order, one Missing entry per best haplogroup
    // that lacks something; the match sees the variants of every region.
    void haplogroupCells()
    {
        // Profiles: A {150, 73}, B {73, 199}, C {73}, E {}. The sample has 150 and 199 but not 73,
        // so A, B and E tie in table order. A and B each lack 73, and E lacks nothing, so it gets
        // no Missing entry.
        const ProfileTable table({"A", "B", "C", "E"}, {{"150", "73"}, {"73", "199"}, {"73"}, {}});
        const ConversionRegion region = ConversionRegion::WithoutControlRegion;
        QCOMPARE(rowsOf(QStringLiteral(">s\n150 199"), fromRcrs, region, table).at(0).mid(0, 3),
                 (QStringList{"s", "A, B, E", "A:73; B:73"}));
        // With 73 added, only A and B are named and nothing is missing.
        QCOMPARE(rowsOf(QStringLiteral(">s\n150 199 73"), fromRsrs, region, table).at(0).mid(1, 2),
                 (QStringList{"A, B", ""}));
        // Nothing held: the empty profile alone scores 0.
        QCOMPARE(rowsOf(QStringLiteral(">s\n0"), fromRcrs, region, table).at(0).mid(1, 2),
                 (QStringList{"E", ""}));
        // With no table there is nothing to match, and both cells are empty.
        QCOMPARE(rowsOf(QStringLiteral(">s\n73"), fromRcrs, region, ProfileTable()).at(0).mid(1, 2),
                 (QStringList{"", ""}));
    }

    // Each direction is scored on the variants relative to its source reference, the reference
    // of the table the window passes: scoring the converted variants would set "73" of one
    // reference against "73" of the other.
    void matchUsesTheSourceReference()
    {
        // Typed against rCRS, the sample normalizes to exactly X's profile "73, 263, 16519", while
        // its RSRS-side texts would not match it.
        const ProfileTable rcrsTable({"H2a2a1", "X"}, {{}, {"73", "263", "16519"}});
        QCOMPARE(rowsOf(QStringLiteral(">s\n73 263 16519C"), fromRcrs, ConversionRegion::Whole, rcrsTable).at(0).at(1),
                 QStringLiteral("X"));
        const ProfileTable rsrsTable({"L0", "Y"}, {{}, {"825T", "3010"}});
        QCOMPARE(rowsOf(QStringLiteral(">s\n825T 3010"), fromRsrs, ConversionRegion::Whole, rsrsTable).at(0).at(1),
                 QStringLiteral("Y"));
    }

    // A sample written against rCRS and the same sample converted to RSRS find the same
    // haplogroups in the two tables of one build.
    void bothDirectionsAgreeOnRealTables_data()
    {
        QTest::addColumn<QString>("variants");
        QTest::newRow("H1") << "263 750 1438 3010 4769 8860 15326 16519C";
        QTest::newRow("J1c") << "185 228 263 295 462 482 489 750 1438 3010 4216 4769 8860 10398 11251 12612 "
                                "13708 14798 15326 15452A 16069 16126";
        QTest::newRow("L3 root") << "73 263 750 769 1018 1438 2706 4769 7028 8860 11719 14766 15326 16311";
        QTest::newRow("with an indel") << "73 249d 263 315+C 750 1438 4769 8860 15326";
    }
    void bothDirectionsAgreeOnRealTables()
    {
        QFETCH(QString, variants);
        // Both tables come from build 16, the whole-genome RSRS table and its rCRS counterpart.
        const std::optional<ProfileTable> rcrsTable = readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt"));
        const std::optional<ProfileTable> rsrsTable = readProfileTable(QStringLiteral(":/phylotree/16/whole.txt"));
        QVERIFY(rcrsTable && rsrsTable);
        const ReferenceConversion forward = convertVariantText(QStringLiteral(">s\n") + variants, fromRcrs, *rcrsTable,
                                                               ConversionRegion::Whole, rcrs(), rsrs());
        // The backward run reads the forward target text, so its rCRS cell has to reproduce the
        // forward normalized input.
        const ReferenceConversion backward = convertVariantText(forward.targetText, fromRsrs, *rsrsTable,
                                                                ConversionRegion::Whole, rcrs(), rsrs());
        QCOMPARE(backward.rows.size(), 1);
        QVERIFY(!forward.rows.at(0).at(1).isEmpty());
        QCOMPARE(backward.rows.at(0).at(1), forward.rows.at(0).at(1));
        QCOMPARE(backward.rows.at(0).at(3), forward.rows.at(0).at(3));
    }

    // Converting to RSRS and back gives the normalized input again, whenever each position
    // carries one token. Three kinds of token are left out at the difference positions, as
    // neither is converted but each reads differently against the other reference: a number
    // typed with leading zeros and a letter at 825; a two-base code that holds the RSRS base
    // but not the rCRS base (it stays as typed, yet is resolved against RSRS); and a deletion
    // that touches a difference position, which moves to its 3'-most place against RSRS and
    // reads back as the same sequence written with a substitution beside the deletion.
    void roundTrip()
    {
        const QHash<QString, QString> codeBases{{"R", "AG"}, {"Y", "CT"}, {"K", "GT"},
                                                {"M", "AC"}, {"S", "CG"}, {"W", "AT"}};
        // The fixed seed makes the same 300 samples come up on every run.
        QRandomGenerator random(15);
        // The forms are bare, the four bases, two-base codes, N, lower case, deletion, insertions
        // and a ranged deletion whose end fills %1.
        const QStringList forms{"", "A", "C", "G", "T", "R", "Y", "K", "M", "S", "W", "N", "a", "d", "+C", "+XC", "-%1d"};
        for (int sample = 0; sample < 300; ++sample) {
            QStringList tokens;
            QSet<uint> used;
            const int count = random.bounded(0, 40);
            for (int i = 0; i < count; ++i) {
                // Half the picks come from the 50 difference positions, so those are hit far more
                // often than at random.
                const uint position = random.bounded(2) == 0
                        ? referenceDiffPositions().at(random.bounded(50)).toUInt()
                        : uint(random.bounded(1, 16570));
                if (used.contains(position))
                    continue;
                used.insert(position);
                QString form = forms.at(random.bounded(int(forms.size())));
                const bool difference = referenceDiffPositions().contains(QString::number(position));
                // Clearing the form leaves a bare position in place of the code left out.
                if (difference && codeBases.contains(form) && !codeBases.value(form).contains(rcrs().at(position - 1))
                    && codeBases.value(form).contains(rsrs().at(position - 1)))
                    form.clear();
                if (difference && form == QLatin1String("d"))
                    form.clear();
                if (form.contains(QLatin1String("%1"))) {
                    // The range ends 1 to 9 bases after its start, capped at 16569, and becomes a
                    // bare position if it covers any difference position.
                    const uint last = qMin(16569u, position + uint(random.bounded(1, 10)));
                    bool touchesDifference = false;
                    for (uint covered = position; covered <= last; ++covered)
                        touchesDifference |= referenceDiffPositions().contains(QString::number(covered));
                    form = touchesDifference ? QString() : form.arg(last);
                }
                // About one token in eight gets a leading zero, but 825 never does.
                const QString zeros = position != 825 && random.bounded(8) == 0 ? QStringLiteral("0") : QString();
                tokens << zeros + QString::number(position) + form;
            }
            // The dropped token "0" still makes the line a record, so the forward run has one row.
            if (tokens.isEmpty())
                tokens << QStringLiteral("0");
            const QString source = QStringLiteral(">s%1\n").arg(sample) + tokens.join(QStringLiteral(", "));
            const ReferenceConversion forward = convertVariantText(source, fromRcrs, {}, ConversionRegion::Whole,
                                                                   rcrs(), rsrs());
            const ReferenceConversion backward = convertVariantText(forward.targetText, fromRsrs, {},
                                                                    ConversionRegion::Whole, rcrs(), rsrs());
            QCOMPARE(forward.rows.size(), 1);
            // An empty converted list leaves only a name line in the target text, which reads back
            // as no record.
            if (forward.rows.at(0).at(4).isEmpty()) {
                QCOMPARE(backward.rows.size(), 0); // nothing to read back
                continue;
            }
            QCOMPARE(backward.rows.size(), 1);
            // Name, rCRS cell and RSRS cell must all survive the round trip, and the source text
            // is printed on failure.
            QCOMPARE(backward.rows.at(0).at(0), forward.rows.at(0).at(0));
            QVERIFY2(backward.rows.at(0).at(3) == forward.rows.at(0).at(3), qPrintable(source));
            QVERIFY2(backward.rows.at(0).at(4) == forward.rows.at(0).at(4), qPrintable(source));
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestReferenceConversion)
#include "tst_referenceconversion.moc"
