// The compiled-in reference tables: the twelve haplogroup profile tables, the disease
// association table and the conservation index table, as the build generates them.
#include <QtTest>

#include "sequence/referencesequence.h"

namespace {

QByteArray readResource(const QString &path)
{
    // Returns an empty array when the resource cannot be opened, so callers that need data check
    // for emptiness. readTable then yields no lines, because the single empty piece from split is
    // skipped.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// One line of a profile table. The text before the first colon is the name, and the
// comma-separated text after it is the list of items.
struct ProfileLine
{
    QString name;
    QStringList items;
};

// A plain reading of "name:item,item,...", one haplogroup per line.
QList<ProfileLine> readTable(const QString &path)
{
    // Reads a table without validating it. profileTables checks the raw bytes separately for one
    // colon per line and for stray commas, so this reader stays simple.
    QList<ProfileLine> table;
    for (const QByteArray &line : readResource(path).split('\n')) {
        if (line.isEmpty())
            continue;
        // Latin-1 decoding is enough because profileTables requires every byte to be printable
        // ASCII.
        const QString text = QString::fromLatin1(line);
        const int colon = text.indexOf(QLatin1Char(':'));
        // Empty items are dropped. For example, "H2a2a1:" gives the name H2a2a1 and an empty item
        // list, and joining that list gives "".
        table.append({text.left(colon), text.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)});
    }
    return table;
}

QString tablePath(const QString &build, const QString &stem)
{
    // For example, build "16" and stem "wholerCRS" give ":/phylotree/16/wholerCRS.txt".
    return QStringLiteral(":/phylotree/%1/%2.txt").arg(build, stem);
}

// Reads the position at the front of an item. "3516A" gives 3516, "309+C" gives 309 and
// "6020-6024d" gives 6020. With no leading digits the empty prefix converts to 0.
int leadingPosition(const QString &item)
{
    int end = 0;
    while (end < item.size() && item.at(end).isDigit())
        ++end;
    return item.left(end).toInt();
}

// Positions up to 576 and from 16024 on are on the control-region side. The first annotated range
// starts at 577 and the last ends at 16023. Position 0, from an item without digits, also falls on
// this side.
bool inControlRegion(int position)
{
    return position <= 576 || position >= 16024;
}

// True when both letters are purines or both are pyrimidines, including when the two letters are
// equal. itemsCanonical uses it to require that an item carrying a base letter names a
// transversion.
bool isTransition(QChar a, QChar b)
{
    const QString purines = QStringLiteral("AG");
    const QString pyrimidines = QStringLiteral("CT");
    return (purines.contains(a) && purines.contains(b)) || (pyrimidines.contains(a) && pyrimidines.contains(b));
}

// Two builds, three stems and two reference suffixes give the twelve profile tables. The empty
// suffix names the plain table and "rCRS" names the table against rCRS.
const QStringList builds = {QStringLiteral("15"), QStringLiteral("16")};
const QStringList stems = {QStringLiteral("whole"), QStringLiteral("withoutDloop"), QStringLiteral("dloop")};
const QStringList references = {QString(), QStringLiteral("rCRS")};

// Adds one data row per table, named "build/stem", in the same build, stem, reference order that
// profileTables_data follows.
void addTableRows()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("stem");
    for (const QString &build : builds) {
        for (const QString &stem : stems) {
            for (const QString &reference : references) {
                const QString name = stem + reference;
                QTest::newRow(qPrintable(build + QLatin1Char('/') + name)) << build << name;
            }
        }
    }
}

// The gene, rRNA and tRNA ranges whose positions the conservation table covers.
const QList<QPair<int, int>> annotatedRanges = {
    {577, 647},     {648, 1601},    {1602, 1670},   {1671, 3229},   {3230, 3304},   {3307, 4262},
    {4263, 4331},   {4329, 4400},   {4402, 4469},   {4470, 5511},   {5512, 5579},   {5587, 5655},
    {5657, 5729},   {5761, 5826},   {5826, 5891},   {5904, 7445},   {7446, 7514},   {7518, 7585},
    {7586, 8269},   {8295, 8364},   {8366, 8572},   {8527, 9207},   {9207, 9990},   {9991, 10058},
    {10059, 10404}, {10405, 10469}, {10470, 10766}, {10760, 12137}, {12138, 12206}, {12207, 12265},
    {12266, 12336}, {12337, 14148}, {14149, 14673}, {14674, 14742}, {14747, 15887}, {15888, 15953},
    {15956, 16023}};

// The disease and conservation tables use CRLF line ends and no final line end, so splitting on
// CRLF leaves no empty last element.
QStringList crlfLines(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}

} // namespace

// Each slot reads the compiled-in resources again, so the slots do not depend on each other or on
// their order.
class TestReferenceData : public QObject
{
    Q_OBJECT
private slots:
    // ---- haplogroup profile tables ----

    void profileTables_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("largest");
        // The counts follow the loop order whole, wholerCRS, withoutDloop, withoutDlooprCRS,
        // dloop, dlooprCRS. Each pair has one line count because both references list the same
        // haplogroups. Only the largest profile differs between the two references.
        const QList<int> counts15 = {3730, 3730, 3238, 3238, 2063, 2063};
        const QList<int> counts16 = {4589, 4589, 3965, 3965, 2514, 2514};
        const QList<int> largest = {65, 102, 49, 81, 22, 27};
        for (const QString &build : builds) {
            // k restarts for each build because each build has its own counts list, while the
            // largest sizes are shared by both builds.
            int k = 0;
            for (const QString &stem : stems) {
                for (const QString &reference : references) {
                    const QString path = tablePath(build, stem + reference);
                    QTest::newRow(qPrintable(path))
                        << path << (build == QLatin1String("15") ? counts15 : counts16).at(k) << largest.at(k);
                    ++k;
                }
            }
        }
    }
    // Form, line count, first line and largest profile of each table.
    void profileTables()
    {
        QFETCH(QString, path);
        QFETCH(int, lines);
        QFETCH(int, largest);
        const QByteArray bytes = readResource(path);
        QVERIFY2(!bytes.isEmpty(), qPrintable(path));
        // The table must end with a line end and contain no blank lines, which readTable would
        // otherwise skip silently.
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(!bytes.contains("\n\n"));
        // Because char is signed here, bytes of 128 and above compare as negative and fail "c > '
        // '". Spaces and control bytes fail as well.
        for (char c : bytes)
            QVERIFY2(c == '\n' || (c > ' ' && c < 127), "only printable ASCII without blanks");

        const QList<ProfileLine> table = readTable(path);
        QCOMPARE(table.size(), lines);
        QCOMPARE(table.first().name, QStringLiteral("L0"));
        QSet<QString> names;
        int mostItems = 0;
        // These checks on raw bytes catch what SkipEmptyParts hides from readTable: a doubled
        // comma, a trailing comma or an empty first item.
        for (const QByteArray &line : bytes.split('\n')) {
            if (!line.isEmpty()) {
                QCOMPARE(line.count(':'), 1);
                QVERIFY2(!line.contains(",,") && !line.endsWith(',') && !line.contains(":,"), line.constData());
            }
        }
        for (const ProfileLine &line : table) {
            QVERIFY2(!line.name.isEmpty() && !line.name.contains(QLatin1Char(',')), qPrintable(line.name));
            // Unnamed branches, the root and build 15's placeholder leaf never get a line.
            QVERIFY2(!line.name.contains(QLatin1Char('+')) && line.name != QLatin1String("mt-MRCA")
                         && line.name != QLatin1String("MrAwsome"),
                     qPrintable(line.name));
            // A haplogroup name may occur only once per table.
            QVERIFY2(!names.contains(line.name), qPrintable(line.name));
            names.insert(line.name);
            mostItems = qMax(mostItems, int(line.items.size()));
        }
        QCOMPARE(mostItems, largest);
    }

    void firstAndLastLines()
    {
        // The first line of the build-16 whole table is compared byte for byte.
        const QByteArray whole16 = readResource(QStringLiteral(":/phylotree/16/whole.txt"));
        QCOMPARE(whole16.left(whole16.indexOf('\n')),
                 QByteArray("L0:263,1048,3516A,5442,6185,9042,9347,10589,12007,12720"));
        for (const QString &reference : references) {
            QCOMPARE(readTable(tablePath(QStringLiteral("16"), QStringLiteral("whole") + reference)).last().name,
                     QStringLiteral("U8c"));
            QCOMPARE(readTable(tablePath(QStringLiteral("15"), QStringLiteral("whole") + reference)).last().name,
                     QStringLiteral("K3"));
        }
        for (const QString &build : builds) {
            const QByteArray bytes = readResource(tablePath(build, QStringLiteral("wholerCRS")));
            // rCRS itself belongs to H2a2a1, so its line has a colon and no items. The leading
            // line end also rules out that line being the first one.
            QVERIFY2(bytes.contains("\nH2a2a1:\n"), "rCRS's own haplogroup has an empty profile");
        }
    }

    void itemsCanonical_data() { addTableRows(); }
    // Every item is in canonical notation against the table's reference, in position order.
    void itemsCanonical()
    {
        QFETCH(QString, build);
        QFETCH(QString, stem);
        // Tables whose stem ends in "rCRS" are checked against rCRS, and all others against RSRS.
        // Both references span 16569 positions.
        const QString reference = readReferenceText(stem.endsWith(QLatin1String("rCRS"))
                                                         ? QStringLiteral(":/phylotree/rCRSRef.txt")
                                                         : QStringLiteral(":/phylotree/RSRSRef.txt"));
        QCOMPARE(reference.size(), 16569);
        // The groups are: 1 the position; 2 a substituted base ("3516A"); 3 a plain deletion; 4
        // the end of a deleted range ("6020-6024d"); 5 inserted letters ("309+C"); 6 the "+XC"
        // form ("961+XC"). A bare position such as "263" matches with no suffix at all.
        const QRegularExpression shape(QStringLiteral(
            "^(\\d+)(?:([ACGT])|(d)|-(\\d+)d|\\+([ACGT]+)|\\+(XC))?$"));
        // The only positions where the "+XC" form is accepted.
        const QList<int> tracts = {573, 960, 965, 5899, 8278};
        for (const ProfileLine &line : readTable(tablePath(build, stem))) {
            int previous = 0;
            QSet<QString> seen;
            for (const QString &item : line.items) {
                const QString where = line.name + QLatin1Char(' ') + item;
                const QRegularExpressionMatch m = shape.match(item);
                QVERIFY2(m.hasMatch(), qPrintable(where));
                // A leading zero is rejected, so a position cannot be written twice in different
                // forms or be 0.
                QVERIFY2(!item.startsWith(QLatin1Char('0')), qPrintable(where));
                const int p = m.captured(1).toInt();
                QVERIFY2(p >= 1 && p <= 16569, qPrintable(where));
                if (m.capturedLength(2)) {
                    // Positions are 1-based, so position p is read at index p-1.
                    const QChar base = reference.at(p - 1);
                    if (base != QLatin1Char('N')) // RSRS leaves 523 and 524 open
                        QVERIFY2(base != m.captured(2).at(0) && !isTransition(base, m.captured(2).at(0)),
                                 qPrintable(where));
                }
                // A deleted range must end strictly after it starts and stay within the genome.
                if (m.capturedLength(4))
                    QVERIFY2(m.captured(4).toInt() > p && m.captured(4).toInt() <= 16569, qPrintable(where));
                if (m.capturedLength(6))
                    QVERIFY2(tracts.contains(p), qPrintable(where));
                // Items in a profile must not go down in position. previous and seen restart with
                // each haplogroup.
                QVERIFY2(p >= previous, qPrintable(where));
                // Two items at one position only as a change of the base followed by an insertion.
                if (p == previous)
                    QVERIFY2(item.contains(QLatin1Char('+')), qPrintable(where));
                // The same item may not appear twice in one profile, even at a repeated position.
                QVERIFY2(!seen.contains(item), qPrintable(where));
                seen.insert(item);
                previous = p;
            }
        }
    }

    void wholeProfilesDistinct_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &build : builds) {
            for (const QString &reference : references)
                QTest::newRow(qPrintable(build + reference)) << tablePath(build, QStringLiteral("whole") + reference);
        }
    }
    void wholeProfilesDistinct()
    {
        QFETCH(QString, path);
        // Each whole-genome profile, joined back into text, maps to the first haplogroup that had
        // it. A second haplogroup with the same items, including a second empty profile, fails,
        // and the message names both haplogroups.
        QHash<QString, QString> byProfile;
        for (const ProfileLine &line : readTable(path)) {
            const QString profile = line.items.join(QLatin1Char(','));
            QVERIFY2(!byProfile.contains(profile),
                     qPrintable(line.name + QLatin1String(" = ") + byProfile.value(profile)));
            byProfile.insert(profile, line.name);
        }
    }

    void regionTables_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("reference");
        for (const QString &build : builds) {
            for (const QString &reference : references)
                QTest::newRow(qPrintable(build + reference)) << build << reference;
        }
    }
    // A region table holds some haplogroups of the whole-genome table, in its order, each with
    // exactly the whole-genome items of the region.
    void regionTables()
    {
        QFETCH(QString, build);
        QFETCH(QString, reference);
        // Each region table must be a sub-sequence of this list.
        const QList<ProfileLine> whole = readTable(tablePath(build, QStringLiteral("whole") + reference));
        for (const bool control : {false, true}) {
            const QString stem = (control ? QStringLiteral("dloop") : QStringLiteral("withoutDloop")) + reference;
            // w is not reset between lines of one region table, so region lines must appear in
            // whole-table order. It restarts at 0 for each of the two region tables.
            int w = 0;
            for (const ProfileLine &line : readTable(tablePath(build, stem))) {
                while (w < whole.size() && whole.at(w).name != line.name)
                    ++w;
                QVERIFY2(w < whole.size(), qPrintable(stem + QLatin1Char(' ') + line.name));
                QStringList expected;
                // The expected items are the whole-genome items on this table's side of the
                // control-region boundary, in their original order. For example, L0's 263 goes to
                // dloop and its other nine items go to withoutDloop.
                for (const QString &item : whole.at(w).items) {
                    if (inControlRegion(leadingPosition(item)) == control)
                        expected << item;
                }
                // Each item is checked on its own first, so the failure message names the exact
                // item that is on the wrong side of the boundary.
                for (const QString &item : line.items)
                    QVERIFY2(inControlRegion(leadingPosition(item)) == control,
                             qPrintable(stem + QLatin1Char(' ') + line.name + QLatin1Char(' ') + item));
                QCOMPARE(line.items, expected);
            }
        }
    }

    void knownProfiles_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("profile");
        // Each row holds the stem, the haplogroup name and the expected items joined by commas.
        // Every row is checked in both builds.
        const QList<QStringList> rows = {
            // Relative to the mt-MRCA: the first two branches of the tree.
            {"whole", "L0", "263,1048,3516A,5442,6185,9042,9347,10589,12007,12720"},
            {"whole", "L1'2'3'4'5'6", "146,182,4312,10664,10915,11914,13276,16230"},
            // Relative to rCRS: the rCRS lineage and its well-known differences from H.
            {"wholerCRS", "H2a2a", "263"},
            {"wholerCRS", "H2a2a2", "152,263,6716"},
            {"wholerCRS", "H", "263,750,1438,4769,8860,15326"},
            {"wholerCRS", "HV", "263,750,1438,2706,4769,7028,8860,15326"},
            {"wholerCRS", "N", "73,263,750,1438,2706,4769,7028,8860,11719,12705,14766,15326,16223"},
            // Region tables: the whole-genome items of the region.
            {"withoutDloop", "L0", "1048,3516A,5442,6185,9042,9347,10589,12007,12720"},
            {"dloop", "L0", "263"},
            {"withoutDlooprCRS", "H", "750,1438,4769,8860,15326"},
            {"dlooprCRS", "H2a2a1", ""},
        };
        for (const QString &build : builds) {
            for (const QStringList &row : rows)
                QTest::newRow(qPrintable(build + QLatin1Char(' ') + row.at(0) + QLatin1Char(' ') + row.at(1)))
                    << build + QLatin1Char('/') + row.at(0) << row.at(1) << row.at(2);
        }
    }
    void knownProfiles()
    {
        QFETCH(QString, stem);
        QFETCH(QString, name);
        QFETCH(QString, profile);
        // The stem in the row already includes the build, as in "16/wholerCRS".
        const QList<ProfileLine> table = readTable(QStringLiteral(":/phylotree/%1.txt").arg(stem));
        const auto it = std::find_if(table.begin(), table.end(), [&](const ProfileLine &l) { return l.name == name; });
        QVERIFY2(it != table.end(), qPrintable(name));
        // An empty profile joins to "", which matches the dlooprCRS row for H2a2a1.
        QCOMPARE(it->items.join(QLatin1Char(',')), profile);
    }

    // Build 16's XML names its deepest lineage nodes one step off; mended, they agree with build 15.
    void deepLineageAgreesAcrossBuilds()
    {
        const QList<ProfileLine> whole15 = readTable(QStringLiteral(":/phylotree/15/whole.txt"));
        const QList<ProfileLine> whole16 = readTable(QStringLiteral(":/phylotree/16/whole.txt"));
        for (const char *name : {"L1'2'3'4'5'6", "L2'3'4'5'6", "L2'3'4'6", "L3'4'6", "L3'4", "L5", "L1"}) {
            // A name absent from a table compares as "(absent)". Each name therefore has to be
            // present in both builds with equal items, or absent from both.
            const auto find = [&](const QList<ProfileLine> &table) {
                for (const ProfileLine &line : table) {
                    if (line.name == QLatin1String(name))
                        return line.items.join(QLatin1Char(','));
                }
                return QStringLiteral("(absent)");
            };
            QCOMPARE(find(whole16), find(whole15));
        }
    }

    // ---- disease association table ----

    void diseaseForm()
    {
        const QByteArray bytes = readResource(QStringLiteral(":/phylotree/disease.txt"));
        QVERIFY(!bytes.isEmpty());
        // The disease table has no final line end, every line feed belongs to a CRLF pair, and
        // only tabs and printable ASCII are allowed.
        QVERIFY(!bytes.endsWith('\n'));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        for (char c : bytes)
            QVERIFY(c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c < 127));
        const QStringList lines = crlfLines(bytes);
        // 540 records less the one of C1491G, for which no MITOMAP text exists.
        QCOMPARE(lines.size(), 539);
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Each line has exactly three tab-separated fields: key, disease and status. None is
            // empty or has surrounding spaces.
            QCOMPARE(fields.size(), 3);
            for (const QString &field : fields)
                QVERIFY2(!field.isEmpty() && field == field.trimmed(), qPrintable(line));
        }
        QCOMPARE(lines.first(), QStringLiteral("C114T\tBD-associated\tReported"));
        QCOMPARE(lines.last(), QStringLiteral("C16519T\tCyclic Vomiting Syndrome with Migraine\tReported"));
    }

    void diseaseRecords_data()
    {
        QTest::addColumn<QString>("key");
        // A key's records appear as disease and status pairs, in the order their lines appear.
        QTest::addColumn<QStringList>("records"); // disease, status, disease, status, ... in line order
        QTest::newRow("A3243G") << "A3243G"
                                << QStringList{"MELAS / LS", "Cfrm",
                                               "DMDF / MIDD / SNHL / FSGS / Cardiac+multi-organ dysfunction", "Cfrm",
                                               "CPEO / MM", "Cfrm"};
        QTest::newRow("T3271C") << "T3271C" << QStringList{"MELAS", "Cfrm", "DM", "Reported"};
        QTest::newRow("G3481A") << "G3481A"
                                << QStringList{"MELAS", "Reported", "Progressive Encephalomyopathy", "Reported"};
        QTest::newRow("A7445C") << "A7445C" << QStringList{"DEAF", "Reported", "DEAF", "Reported"};
        QTest::newRow("A7445G") << "A7445G" << QStringList{"SNHL", "Cfrm", "SNHL", "Cfrm"};
        QTest::newRow("A7445T") << "A7445T" << QStringList{"SNHL", "Reported"};
        QTest::newRow("A8344G") << "A8344G"
                                << QStringList{"MERRF", "Cfrm",
                                               "Other - Depressive mood disorder/leukoencephalopathy/HiCM/LD",
                                               "Reported"};
        QTest::newRow("G11778A") << "G11778A" << QStringList{"LHON", "Cfrm", "Progressive Dystonia", "Cfrm"};
        QTest::newRow("C195C") << "C195C" << QStringList{"BD-associated", "Reported"};
        QTest::newRow("309+C") << "309+C" << QStringList{"AD-weakly associated", "Reported"};
        QTest::newRow("G750A") << "G750A" << QStringList{"SZ-associated", "Reported"};
        QTest::newRow("961+XC") << "961+XC" << QStringList{"DEAF/AD-associated", "Unclear"};
        QTest::newRow("6020-6024d") << "6020-6024d" << QStringList{"Motor Neuron Disease", "Reported"};
        QTest::newRow("G10398A") << "G10398A"
                                 << QStringList{"Invasive Breast Cancer risk factor; AD; PD; BD lithium response; Type 2 DM",
                                                "Reported; haplogroup HNTUVWXK2 marker"};
        QTest::newRow("15498-15521d") << "15498-15521d" << QStringList{"EXIT", "Reported"};
        QTest::newRow("A15662A") << "A15662A" << QStringList{"Complex mitochondriopathy-associated", "Reported"};
        QTest::newRow("C16189C")
            << "C16189C"
            << QStringList{"NIDDM/Cardiomyopathy/ Endometrial cancer risk/ mtDNA copy nbr/ Metabolic Syndrome",
                           "Reported"};
        QTest::newRow("C16519T") << "C16519T" << QStringList{"Cyclic Vomiting Syndrome with Migraine", "Reported"};
        QTest::newRow("C1491G: no text known, no record") << "C1491G" << QStringList{};
    }
    // The records of a key, in line order, exactly as expected.
    void diseaseRecords()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, records);
        // All records of the key are gathered, not just the first. A key without lines gives an
        // empty list, which is the expected value for C1491G.
        QStringList found;
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/disease.txt")))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.first() == key)
                found << fields.mid(1);
        }
        QCOMPARE(found, records);
    }

    void diseaseStatusOfFirstRecords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("status");
        const QList<QPair<const char *, const char *>> rows = {
            {"G583A", "Cfrm"},
            {"A606G", "Unclear"},
            {"C150T", "Conflicting reports"},
            {"C3254A", "Warrants further study"},
            {"G3337A", "Possibly synergistic"},
            {"G5460A", "P.M."},
            {"G9139A", "Reported - possibly synergistic"},
            {"G3496T", "Reported/Secondary"},
            {"T3308C", "P.M.-possibly synergistic"},
            {"T3394C", "Reported/Unclear"},
            {"T4216C", "P.M. - haplogroup J/T marker"},
            {"A4833G", "Reported; haplogroup G marker"},
            {"A4917G", "Reported; haplogroup T marker"},
            {"C5178A", "Reported; haplogroup D marker"},
            {"T5814C", "L2b marker"},
            {"G10398G", "Reported; haplogroup IJK marker"},
            {"A11084G", "Reported; P.M."},
            {"A12308G", "Haplogroup U marker"},
            {"G12622A", "Significance unclear"},
            {"G13708A", "P.M. - haplogroup J marker"},
            {"A13849C", "Reported - possible secondary"},
            {"G15257A", "P.M. - haplogroup J2 marker"},
            {"T15287C", "Further studies needed"},
            {"G15812A", "Secondary"},
            {"G15927A", "P.M./possible helper mutation"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << row.first << row.second;
    }
    void diseaseStatusOfFirstRecords()
    {
        QFETCH(QString, key);
        QFETCH(QString, status);
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/disease.txt")))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Only the key's first line is checked. The first match returns, and a key with no
            // line falls through to QFAIL.
            if (fields.first() == key) {
                QCOMPARE(fields.at(2), status);
                return;
            }
        }
        QFAIL(qPrintable(key));
    }

    // Keys in the order of their first record, each key's records together (only the two
    // records each of A7445C and A7445G alternate), seven keys with several records.
    void diseaseKeyOrder()
    {
        QFile fixture(QStringLiteral(BRELVANT_TEST_DATA "/disease_key_order.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
        // The fixture lists 532 keys in the order of their first record. C1491G is among them but
        // has no record, which leaves 531.
        QStringList expectedKeys = QString::fromLatin1(fixture.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(expectedKeys.size(), 532);
        expectedKeys.removeOne(QStringLiteral("C1491G"));

        QStringList keys;
        QStringList lineKeys;
        QHash<QString, int> records;
        int previousPosition = 0;
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/disease.txt")))) {
            const QString key = line.section(QLatin1Char('\t'), 0, 0);
            // The sort position is the first run of digits in the key. For example, "A7445C" gives
            // 7445 and "6020-6024d" gives 6020. Lines must not go down in this position.
            const int position = QRegularExpression(QStringLiteral("\\d+")).match(key).captured().toInt();
            QVERIFY2(position >= previousPosition, qPrintable(key));
            previousPosition = position;
            // A key seen before whose previous line has a different key means its records are
            // split. Only A7445C and A7445G may be split. lineKeys is not empty at that point,
            // because a key already in keys came from an earlier line.
            if (!keys.contains(key))
                keys << key;
            else if (lineKeys.last() != key)
                QVERIFY2(key == QLatin1String("A7445C") || key == QLatin1String("A7445G"), qPrintable(key));
            lineKeys << key;
            ++records[key];
        }
        QCOMPARE(keys, expectedKeys);
        // Keys missing from this map must have exactly one record, through the default of 1.
        const QHash<QString, int> several = {{"A3243G", 3}, {"T3271C", 2}, {"G3481A", 2}, {"A7445C", 2},
                                             {"A7445G", 2}, {"A8344G", 2}, {"G11778A", 2}};
        for (const QString &key : keys)
            QVERIFY2(records.value(key) == several.value(key, 1), qPrintable(key));
        // The lines from the first A7445C onward alternate C and G twice, then T follows.
        const int at = lineKeys.indexOf(QStringLiteral("A7445C"));
        QCOMPARE(lineKeys.mid(at, 5),
                 QStringList({"A7445C", "A7445G", "A7445C", "A7445G", "A7445T"}));
    }

    // A key typed in full finds that key only.
    void diseaseNoKeyInsideAnother()
    {
        QSet<QString> keySet;
        // The disease table is read here as a set of distinct keys.
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/disease.txt"))))
            keySet.insert(line.section(QLatin1Char('\t'), 0, 0));
        // A key must not appear inside another key, so searching for one full key never matches a
        // longer key. The check compares every pair of the roughly 531 keys.
        for (const QString &key : keySet) {
            for (const QString &other : keySet)
                QVERIFY2(key == other || !other.contains(key), qPrintable(key + QLatin1String(" in ") + other));
        }
    }

    // ---- conservation index table ----

    void conservationForm()
    {
        const QByteArray bytes = readResource(QStringLiteral(":/phylotree/ci.txt"));
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.endsWith('\n'));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // A position has no leading zero. A value is either "1" or "0." followed by up to nine
        // decimals ending in a nonzero digit, so zero and trailing zeros are both rejected.
        const QRegularExpression shape(QStringLiteral("^([1-9]\\d*)\\t(1|0\\.\\d{0,8}[1-9])$"));
        int previous = 0;
        for (const QString &line : crlfLines(bytes)) {
            const QRegularExpressionMatch m = shape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            const int position = m.captured(1).toInt();
            // Positions must strictly ascend, so each position appears at most once.
            QVERIFY2(position > previous, qPrintable(line)); // ascending, each position once
            previous = position;
            // A share of the 45 species, human included, written with nine decimals at most.
            const double value = m.captured(2).toDouble();
            // The value must be an exact count of species out of 45, within 1e-6.
            const int species = qRound(value * 45);
            QVERIFY2(species >= 1 && species <= 45 && qAbs(value * 45 - species) < 1e-6, qPrintable(line));
            // The expected text is rebuilt from the count. For example, 9 species gives
            // 0.200000000, which is trimmed to "0.2". 44 species gives "0.977777778", and 45
            // species is written as "1".
            QString text = species == 45 ? QStringLiteral("1") : QString::number(species / 45.0, 'f', 9);
            while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
                text.chop(1);
            QCOMPARE(m.captured(2), text);
        }
    }

    // Every position of the genes, rRNAs and tRNAs has a line, except those without a human
    // residue: the rCRS placeholder 3107 and the stop codons (whole or completed by
    // polyadenylation) not covered by a neighbouring gene.
    void conservationCoverage()
    {
        // Overlapping ranges, such as 4263-4331 with 4329-4400, are counted once by the set, which
        // gives 15358 positions.
        QSet<int> expected;
        for (const auto &range : annotatedRanges) {
            for (int p = range.first; p <= range.second; ++p)
                expected.insert(p);
        }
        QCOMPARE(expected.size(), 15358);
        // Removing these 22 positions leaves 15336, which must match the positions in the table
        // exactly.
        const QList<int> withoutData = {3107, 4261, 4262, 5511, 7443, 7444, 7445, 8267, 8268, 8269, 9205,
                                        9206, 9990, 10404, 12137, 14146, 14147, 14148, 14149, 14150, 14151, 15887};
        for (int p : withoutData)
            expected.remove(p);
        QSet<int> found;
        // The positions in the table are collected for comparison with the expected set.
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/ci.txt"))))
            found.insert(line.section(QLatin1Char('\t'), 0, 0).toInt());
        QCOMPARE(found.size(), 15336);
        QCOMPARE(found, expected);
    }

    void conservationValues_data()
    {
        QTest::addColumn<int>("position");
        // Each pair names an alignment file and a 1-based column. Two pairs mean two loci cover
        // the position.
        QTest::addColumn<QStringList>("columns"); // alignment file and column, one pair per locus
        QTest::newRow("first base, tRNA-Phe") << 577 << QStringList{"01_F.fasta", "1"};
        QTest::newRow("light strand tRNA-Pro, last") << 16023 << QStringList{"37_P.fasta", "1"};
        QTest::newRow("light strand tRNA-Pro, first") << 15956 << QStringList{"37_P.fasta", "68"};
        QTest::newRow("tRNA-Leu(UUA/G)") << 3243 << QStringList{"05_L_UUA_G.fasta", "14"};
        QTest::newRow("ND1 codon 1, third base") << 3309 << QStringList{"06_ND1.fasta", "1"};
        QTest::newRow("ND1 last whole codon") << 4260 << QStringList{"06_ND1.fasta", "318"};
        QTest::newRow("light strand ND6, first codon") << 14671 << QStringList{"33_ND6.fasta", "1"};
        QTest::newRow("light strand ND6, last codon") << 14152 << QStringList{"33_ND6.fasta", "174"};
        QTest::newRow("tRNA-Ile / tRNA-Gln") << 4329 << QStringList{"07_I.fasta", "67", "08_Q.fasta", "72"};
        QTest::newRow("tRNA-Cys / tRNA-Tyr") << 5826 << QStringList{"14_C.fasta", "1", "15_Y.fasta", "66"};
        QTest::newRow("ATP8 / ATP6") << 8527 << QStringList{"21_ATPase8.fasta", "54", "22_ATPase6.fasta", "1"};
        QTest::newRow("ATP8 stop inside ATP6") << 8572 << QStringList{"22_ATPase6.fasta", "16"};
        QTest::newRow("ATP6 stop inside CO3") << 9207 << QStringList{"23_COIII.fasta", "1"};
        QTest::newRow("ND4L / ND4") << 10760 << QStringList{"27_ND4L.fasta", "97", "28_ND4.fasta", "1"};
    }
    // The value is the share of species agreeing with human in the alignment column(s) that
    // hold the position; where two loci overlap, the smaller share.
    void conservationValues()
    {
        QFETCH(int, position);
        QFETCH(QStringList, columns);
        // The count starts at 45, where every species agrees, so the smallest count over the loci
        // wins.
        int smallest = 45;
        for (int i = 0; i < columns.size(); i += 2) {
            QFile file(QStringLiteral(BRELVANT_SHARED_DATA "/conservation/mitomaster_alignments/") + columns.at(i));
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            QStringList rows;
            // A header line starts a new row, and each following sequence line is appended with
            // its surrounding whitespace trimmed.
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.startsWith('>'))
                    rows << QString();
                else
                    rows.last() += QString::fromLatin1(line.trimmed());
            }
            // An alignment must hold exactly 45 rows.
            QCOMPARE(rows.size(), 45);
            // The column is converted from 1-based to 0-based.
            const int column = columns.at(i + 1).toInt() - 1;
            int agreeing = 0;
            for (const QString &row : rows)
                agreeing += row.at(column) == rows.first().at(column) ? 1 : 0;
            // Where two loci overlap, the smaller count is kept.
            smallest = qMin(smallest, agreeing);
        }
        // Formatted the same way as in conservationForm: nine decimals with trailing zeros
        // trimmed, or "1" when all 45 agree.
        QString expected = smallest == 45 ? QStringLiteral("1") : QString::number(smallest / 45.0, 'f', 9);
        while (expected.contains(QLatin1Char('.')) && expected.endsWith(QLatin1Char('0')))
            expected.chop(1);
        // The first line for the position is compared. A missing line fails through QFAIL.
        for (const QString &line : crlfLines(readResource(QStringLiteral(":/phylotree/ci.txt")))) {
            if (line.section(QLatin1Char('\t'), 0, 0).toInt() == position) {
                QCOMPARE(line.section(QLatin1Char('\t'), 1), expected);
                return;
            }
        }
        QFAIL("no line for the position");
    }
};

// The test runs without a GUI application, since it only reads files and resources.
QTEST_GUILESS_MAIN(TestReferenceData)
#include "tst_referencedata.moc"
