// The detailed parsing of variant lists: the record loop, and the three views as
// (reference, variants line) -> the cells that are not empty.

#include "annotation/codingeffect.h"
#include "annotation/detailedparsing.h"
#include "annotation/regionmap.h"
#include "notation/variantlist.h"
#include "testsupport.h"

#include <QtTest>

using Cells = QMap<QString, QString>; // header text -> cell text
// Registers the map type so QTest::addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Cells)

namespace {

// Each reference is read once per program run. Any name other than "RSRS" gives rCRS, including
// the empty name that the conservation rows pass.
const QString &referenceText(const QString &name)
{
    static const QString rcrsText = reference("rCRS");
    static const QString rsrsText = reference("RSRS");
    return name == QLatin1String("RSRS") ? rsrsText : rcrsText;
}

// Maps a 1-based region column to its header. D-loop and Other are checked before regionRanges,
// and an unknown column yields "?" so that a mismatch shows up in the comparison.
QString regionHeader(int column)
{
    if (column == dloopColumn)
        return QStringLiteral("D-loop");
    if (column == otherColumn)
        return QStringLiteral("Other");
    for (const RegionRange &range : regionRanges) {
        if (range.table == ResultTable::Region && range.column == column)
            return QString::fromLatin1(range.name);
    }
    return QStringLiteral("?");
}

// The cells that are not empty, by header; the counts of both rows are checked on the way.
Cells nonEmpty(const DetailCells &cells)
{
    // If either row has the wrong length, only a "cell counts" entry with both sizes is returned.
    // The comparison then fails and shows the sizes, and the loops below never index past a short
    // row.
    Cells found;
    if (cells.gene.size() != geneColumnCount || cells.region.size() != regionColumnCount) {
        found.insert(QStringLiteral("cell counts"), QStringLiteral("%1 %2").arg(cells.gene.size()).arg(cells.region.size()));
        return found;
    }
    for (int i = 0; i < geneColumnCount; ++i) {
        // Gene cell i is headed by codingRangeTable[i].gene. This relies on the gene row following
        // the table order that rangesInsideTheGenes checks.
        if (!cells.gene.at(i).isEmpty())
            found.insert(QString::fromLatin1(codingRangeTable[i].gene), cells.gene.at(i));
    }
    for (int i = 0; i < regionColumnCount; ++i) {
        // Region cell i belongs to region column i + 1.
        if (!cells.region.at(i).isEmpty())
            found.insert(regionHeader(i + 1), cells.region.at(i));
    }
    return found;
}

// "header=text" pairs.
Cells cells(std::initializer_list<const char *> pairs)
{
    Cells map;
    for (const char *pair : pairs) {
        const QString text = QString::fromUtf8(pair);
        // The split is at the first '=', so a header cannot contain one but a cell text can. For
        // example, "ND1=3460: p.A52T" gives key "ND1" and value "3460: p.A52T".
        const qsizetype split = text.indexOf(u'=');
        map.insert(text.left(split), text.mid(split + 1));
    }
    return map;
}

// What a row of the pathogenicity view holds at least: the four keys that name no change.
Cells withNoChangeKeys(Cells extra)
{
    // These are the entries the pathogenicity view adds for 195, 16189, 10398 and 15662 when the
    // line does not name them. An extra entry under the same header replaces the base one, so the
    // expected D-loop texts restate C195C; C16189C at their end.
    Cells map = cells({"D-loop=C195C; C16189C", "ND3=G10398G", "CYB=A15662A"});
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void addViewColumns()
{
    QTest::addColumn<QString>("referenceName");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Cells>("expected");
}

void addRow(const char *name, const char *referenceName, const char *line, const Cells &expected)
{
    // Each data row carries the reference name, the variants line and the expected non-empty
    // cells, in that column order.
    QTest::newRow(name) << QString::fromLatin1(referenceName) << QString::fromUtf8(line) << expected;
}

// Brackets make empty names visible in a failure message, for example "[A] []".
QString nameList(const QList<DetailRow> &rows)
{
    QStringList list;
    for (const DetailRow &row : rows)
        list << QLatin1Char('[') + row.name + QLatin1Char(']');
    return list.join(u' ');
}

} // namespace

class TestDetailedParsing : public QObject
{
    Q_OBJECT

private slots:
    void pathogenicity_data()
    {
        addViewColumns();
        // Position 0 is dropped, so the row holds only the four no-change entries.
        addRow("position 0 dropped", "rCRS", "0", withNoChangeKeys({}));
        addRow("mixed", "rCRS", "73G 3243G 16519C 309insC 195A 8993T",
               withNoChangeKeys(cells({"tRNA-Leu(UUA/G)=A3243G", "ATP6=T8993C",
                                       "D-loop=T16519C; 309+C; C195C; C16189C"})));
        addRow("mixed, RSRS", "RSRS", "73G 3243G 16519C 309insC 195A 8993T",
               withNoChangeKeys(cells({"tRNA-Leu(UUA/G)=A3243G", "ATP6=T8993C",
                                       "D-loop=C16519T; 309+C; C195C; C16189C"})));
        addRow("repeats kept", "rCRS", "3243G,3243 A3243G",
               withNoChangeKeys(cells({"tRNA-Leu(UUA/G)=A3243G; A3243G; A3243G"})));
        // Naming a no-change position removes its base entry. Here only 10398 leaves a cell,
        // written with the reference base first: A10398G under rCRS, G10398A under RSRS.
        addRow("positions recorded", "rCRS", "16189 10398 15662 195", cells({"ND3=A10398G"}));
        addRow("positions recorded, RSRS", "RSRS", "16189 10398 15662 195", cells({"ND3=G10398A"}));
        // "195C" still counts as naming 195, so C195C disappears, and it adds no cell of its own.
        addRow("195C is the bare position", "rCRS", "195C",
               cells({"D-loop=C16189C", "ND3=G10398G", "CYB=A15662A"}));
        // The leading zero is ignored when recording the position, so C16189C is removed as if
        // "16189" had been written.
        addRow("leading zero recorded without it", "rCRS", "016189",
               cells({"D-loop=C195C", "ND3=G10398G", "CYB=A15662A"}));
        // With a leading zero, the text does not match the disease variant set, so only the base
        // entries remain.
        addRow("leading zero no member", "rCRS", "03243G", withNoChangeKeys({}));
        addRow("indels as written", "rCRS", "961G 960d 961+XC 961insC",
               withNoChangeKeys(cells({"12S rRNA=T961G; 960d; 961+XC; 961+C"})));
        // Positions 8528 and 8529 lie in both ATP8 and ATP6, so each of their entries appears
        // under both genes.
        addRow("ATP8/ATP6 overlap", "rCRS", "8529 8528",
               withNoChangeKeys(cells({"ATP8=G8529A; T8528C", "ATP6=G8529A; T8528C"})));
        addRow("range deletion", "rCRS", "6020-6024del", withNoChangeKeys(cells({"CO1=6020-6024d"})));
        addRow("LHON", "rCRS", "14484 3460 11778",
               withNoChangeKeys(cells({"ND6=T14484C", "ND1=G3460A", "ND4=G11778A"})));
        addRow("keys the table spells otherwise", "rCRS", "750 1438G 4769 16519",
               withNoChangeKeys(cells({"12S rRNA=A750G; A1438G", "ND2=A4769G",
                                       "D-loop=T16519C; C195C; C16189C"})));
        addRow("keys of the table, RSRS", "RSRS", "750 1438G", withNoChangeKeys(cells({"12S rRNA=G750A; G1438A"})));
        // A reference N, a lower-case base and an ambiguity code are each expected to add nothing.
        addRow("reference N, lower case, code", "rCRS", "3107 3243g 16183Y", withNoChangeKeys({}));
        addRow("transversion member", "rCRS", "3243T", withNoChangeKeys(cells({"tRNA-Leu(UUA/G)=A3243T"})));
        addRow("member in Other", "rCRS", "4401", withNoChangeKeys(cells({"Other=A4401G"})));
        addRow("member in D-loop beyond tRNA-Pro", "rCRS", "16300",
               withNoChangeKeys(cells({"D-loop=A16300G; C195C; C16189C"})));
        addRow("insertion recorded", "rCRS", "195+C", cells({"D-loop=C16189C", "ND3=G10398G", "CYB=A15662A"}));
        addRow("beyond the reference dropped", "rCRS", "16570 16569A", withNoChangeKeys({}));
        addRow("road of one request", "rCRS", "3243G 8993G",
               withNoChangeKeys(cells({"tRNA-Leu(UUA/G)=A3243G", "ATP6=T8993G"})));
    }
    void pathogenicity()
    {
        QFETCH(QString, referenceName);
        QFETCH(QString, line);
        QFETCH(Cells, expected);
        // The line is tokenised first, then judged against the chosen reference text.
        QCOMPARE(nonEmpty(pathogenicityCells(parseVariantLine(line), referenceText(referenceName))), expected);
    }

    void codingEffect_data()
    {
        addViewColumns();
        // Heavy strand, on ND1 and ND2.
        for (const char *line : {"3460", "3460A", "G3460A", "3460R", "3460G", "03460", "3460.1C"})
            addRow(line, "rCRS", line, cells({"ND1=3460: p.A52T"}));
        addRow("3460T", "rCRS", "3460T", cells({"ND1=3460: p.A52S"}));
        addRow("3460S", "rCRS", "3460S", cells({"ND1=3460: p.A52P"}));
        // 3309 is the third base of codon 1. ATA→ATG leaves M, so only "p.M1" is written, with no
        // new acid.
        addRow("3309", "rCRS", "3309", cells({"ND1=3309: p.M1"}));
        // 3383 is offset 76 = 3 × 25 + 1, the middle base of codon 26. AAA→AGA is a stop in this
        // code, giving K26Ter.
        addRow("3383", "rCRS", "3383", cells({"ND1=3383: p.K26Ter"}));
        // Codon 1 is translated by the table like any other codon: ATT→GTT reads I1V, not a start
        // methionine.
        addRow("4470, no start rule", "rCRS", "4470", cells({"ND2=4470: p.I1V"}));
        // Two changes in one codon are each judged alone against the reference, never combined.
        addRow("one codon, two entries", "rCRS", "3460 3461", cells({"ND1=3460: p.A52T; 3461: p.A52V"}));
        addRow("repeat", "rCRS", "3460, 3460A", cells({"ND1=3460: p.A52T; 3460: p.A52T"}));
        addRow("4104", "rCRS", "4104", cells({"ND1=4104: p.L266"}));
        addRow("4104, RSRS", "RSRS", "4104", cells({"ND1=4104: p.L266"}));
        // None of these is read as a substitution, so no cell is filled.
        addRow("no substitution", "rCRS", "3460a 3460N 3460Y 315+C 3460d 3307-3309d 3460del", {});
        addRow("outside the coding ranges", "rCRS", "3306 4261 4262 5511 9990 10404 12137 15887 5903 7446 7585 8270 14674",
               {});
        addRow("dropped positions", "rCRS", "0 16570 99999999999", {});
        // The other heavy-strand genes.
        addRow("4260", "rCRS", "4260", cells({"ND1=4260: p.T318"}));
        addRow("5904", "rCRS", "5904", cells({"CO1=5904: p.M1V"}));
        addRow("6001", "rCRS", "6001", cells({"CO1=6001: p.L33P"}));
        addRow("6002", "rCRS", "6002", cells({"CO1=6002: p.L33"}));
        // 7444 is the middle base of CO1's final AGA; G→A gives AAA, so the stop becomes K.
        addRow("7444", "rCRS", "7444", cells({"CO1=7444: p.Ter514K"}));
        addRow("7445", "rCRS", "7445", cells({"CO1=7445: p.Ter514"}));
        addRow("CO1 joined", "rCRS", "5904 7445", cells({"CO1=5904: p.M1V; 7445: p.Ter514"}));
        // Entries within CO2 are joined with ", ", following the separator of its coding range.
        addRow("CO2 joined with a comma", "rCRS", "7586 8269", cells({"CO2=7586: p.M1V, 8269: p.Ter228"}));
        addRow("7586T", "rCRS", "7586T", cells({"CO2=7586: p.M1L"}));
        addRow("8366", "rCRS", "8366", cells({"ATP8=8366: p.M1V"}));
        addRow("8526", "rCRS", "8526", cells({"ATP8=8526: p.K54Ter"}));
        // Where ATP8 and ATP6 overlap, one position is translated in each gene's own codon frame.
        addRow("8527", "rCRS", "8527", cells({"ATP8=8527: p.K54", "ATP6=8527: p.M1V"}));
        addRow("8527C", "rCRS", "8527C", cells({"ATP8=8527: p.K54N", "ATP6=8527: p.M1L"}));
        addRow("8572", "rCRS", "8572", cells({"ATP8=8572: p.Ter69", "ATP6=8572: p.G16S"}));
        addRow("8573", "rCRS", "8573", cells({"ATP6=8573: p.G16D"}));
        addRow("9206", "rCRS", "9206", cells({"ATP6=9206: p.Ter227W"}));
        addRow("9207", "rCRS", "9207", cells({"ATP6=9207: p.Ter227", "CO3=9207: p.M1V"}));
        addRow("9207C", "rCRS", "9207C", cells({"ATP6=9207: p.Ter227Y", "CO3=9207: p.M1L"}));
        addRow("9208", "rCRS", "9208", cells({"CO3=9208: p.M1T"}));
        addRow("10760", "rCRS", "10760", cells({"ND4L=10760: p.Q97", "ND4=10760: p.M1V"}));
        addRow("10761", "rCRS", "10761", cells({"ND4L=10761: p.C98R", "ND4=10761: p.M1T"}));
        addRow("10764A", "rCRS", "10764A", cells({"ND4L=10764: p.Ter99K", "ND4=10764: p.L2Q"}));
        addRow("10766", "rCRS", "10766", cells({"ND4L=10766: p.Ter99", "ND4=10766: p.K3E"}));
        addRow("10767", "rCRS", "10767", cells({"ND4=10767: p.K3Ter"}));
        addRow("three overlaps", "rCRS", "8527 9207 10760",
               cells({"ATP8=8527: p.K54", "ATP6=8527: p.M1V; 9207: p.Ter227", "CO3=9207: p.M1V",
                      "ND4L=10760: p.Q97", "ND4=10760: p.M1V"}));
        addRow("15886", "rCRS", "15886", cells({"CYB=15886: p.A380"}));
        addRow("14148", "rCRS", "14148", cells({"ND5=14148: p.Ter604"}));
        addRow("ND3 joined with a comma", "rCRS", "10059 10398", cells({"ND3=10059: p.M1V, 10398: p.T114A"}));
        addRow("ND3 joined with a comma, RSRS", "RSRS", "10059 10398", cells({"ND3=10059: p.M1V, 10398: p.A114T"}));
        addRow("CYB joined with a comma", "rCRS", "14747 15886", cells({"CYB=14747: p.M1V, 15886: p.A380"}));
        addRow("7146", "rCRS", "7146", cells({"CO1=7146: p.T415A"}));
        addRow("7146, RSRS", "RSRS", "7146", cells({"CO1=7146: p.A415T"}));
        addRow("genes side by side", "rCRS", "3460 7586 3461 8269",
               cells({"ND1=3460: p.A52T; 3461: p.A52V", "CO2=7586: p.M1V, 8269: p.Ter228"}));
        // ND6, on the light strand, the same under both references.
        for (const char *ref : {"rCRS", "RSRS"}) {
            const auto add = [ref](const char *line, const Cells &expected) {
                QTest::addRow("%s, %s", line, ref) << QString::fromLatin1(ref) << QString::fromLatin1(line) << expected;
            };
            add("14484", cells({"ND6=14484: p.M64V"}));
            add("14484A", cells({"ND6=14484: p.M64L"}));
            add("14671", cells({"ND6=14671: p.M1"}));
            add("14673", cells({"ND6=14673: p.M1V"}));
            add("14150", cells({"ND6=14150: p.Ter175K"}));
            add("14149", cells({"ND6=14149: p.Ter175"}));
            add("14151", cells({"ND6=14151: p.Ter175G"}));
            add("14484 14483", cells({"ND6=14484: p.M64V, 14483: p.M64T"}));
            add("14484 14484", cells({"ND6=14484: p.M64V, 14484: p.M64V"}));
        }
    }
    void codingEffect()
    {
        QFETCH(QString, referenceName);
        QFETCH(QString, line);
        QFETCH(Cells, expected);
        QCOMPARE(nonEmpty(codingEffectCells(parseVariantLine(line), referenceText(referenceName))), expected);
    }

    // ci-quoted.txt holds the published example rows (577, 579, 580, 4216, 8561, 8563, 8862 on
    // two lines, 16023; no line for 8562) and values for 3243, 5826, 9207 and 15498, with CR LF
    // line ends and none after the last line, as the compiled-in table is written.
    void conservation_data()
    {
        addViewColumns();
        // The reference name is empty for these rows; conservationCells is not given any reference
        // text.
        addRow("4216", "", "4216", cells({"ND1=4216: 0.711538462"}));
        addRow("any notation", "", "A3243G 3243", cells({"tRNA-Leu(UUA/G)=3243: 1; 3243: 1"}));
        // 8562 has no line in the fixture, so its entries end in ": " with nothing after.
        addRow("no line", "", "8562", cells({"ATP8=8562: ", "ATP6=8562: "}));
        // Of the fixture's two lines for 8862, the value read from the later one is expected.
        addRow("two lines", "", "8862", cells({"ATP6=8862: 0.769230769"}));
        addRow("gene overlap", "", "9207", cells({"ATP6=9207: 0.980769231", "CO3=9207: 0.980769231"}));
        addRow("tRNA overlap", "", "5826", cells({"tRNA-Cys=5826: 0.884615385", "tRNA-Tyr=5826: 0.884615385"}));
        addRow("no D-loop, no Other", "", "16189C 73 249d 315+C 3306", {});
        // A token with a hyphen gives no entry, whether it is a range or has a trailing hyphen.
        addRow("hyphen skipped", "", "15498-15521d 8281-8289d 3243-", {});
        addRow("leading zero", "", "0577", cells({"tRNA-Phe=577: 1"}));
        addRow("too large", "", "99999999999", {});
        addRow("letters before", "", "m.4216", cells({"ND1=4216: 0.711538462"}));
        addRow("indels by their position", "", "3243d 3243+C", cells({"tRNA-Leu(UUA/G)=3243: 1; 3243: 1"}));
        addRow("ends", "", "577 16023 579 580 8561 8563",
               cells({"tRNA-Phe=577: 1; 579: 0.923076923; 580: 0.634615385", "tRNA-Pro=16023: 1",
                      "ATP8=8561: 1; 8563: 0.942307692", "ATP6=8561: 1; 8563: 0.942307692"}));
    }
    void conservation()
    {
        QFETCH(QString, line);
        QFETCH(Cells, expected);
        // The fixture is read again for each data row.
        const ConservationTable table = readConservationTable(QStringLiteral(BRELVANT_TEST_DATA "/conservation/ci-quoted.txt"));
        QCOMPARE(nonEmpty(conservationCells(parseVariantLine(line), table)), expected);
    }

    // Tab runs count as one separator, extra fields are ignored, lines without a value are
    // skipped, a later line wins; an unreadable file reads as empty and every entry ends in ": ".
    void conservationTableReading()
    {
        QTemporaryDir dir;
        // "\t577\t\t1\textra" gives 577 → "1" (the tab run is one separator, the extra field is
        // ignored). "578" and "" have no value and are skipped. The two 579 lines leave "0.25".
        const QString path = writeTextFile(dir, "ci.txt", {"\t577\t\t1\textra", "578", "", "579\t0.5", "579\t0.25"});
        const ConservationTable table = readConservationTable(path);
        QCOMPARE(table, (ConservationTable{{"577", "1"}, {"579", "0.25"}}));

        const ConservationTable none = readConservationTable(dir.filePath("missing/ci.txt"));
        QVERIFY(none.isEmpty());
        // Even with an empty table, a variant inside a gene still gets an entry, with its value
        // left blank.
        QCOMPARE(nonEmpty(conservationCells({"4216"}, none)), cells({"ND1=4216: "}));
    }

    void builtInConservationTable()
    {
        const ConservationTable &table = ::builtInConservationTable();
        QVERIFY(table.size() > 15000);
        // The same address on both calls shows the built-in table is built once and then shared.
        QCOMPARE(&table, &::builtInConservationTable());
        QVERIFY(table.contains("4216"));
    }

    void records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one sample") << ">S1\n3243G" << QStringList{"S1"};
        QTest::newRow("later name replaces") << ">A\n>B\n73" << QStringList{"B"};
        // Variants read before any name line form a row with an empty name; the name line that
        // follows them names no row.
        QTest::newRow("variants before name") << "73\n>A" << QStringList{""};
        // A name applies to one row only, so the second variants line is unnamed.
        QTest::newRow("name reset after a row") << ">A\n73\n263" << QStringList{"A", ""};
        QTest::newRow("name untrimmed") << "> S1 \n73" << QStringList{" S1 "};
        // Without a leading '>', any line holding a digit is a variants line. ">12" is still a
        // name line even though it holds digits.
        QTest::newRow("a line with a digit is a variants line") << "Sample 1\n>12\n73" << QStringList{"", "12"};
        // "  >x 5" holds a digit and does not start with '>', so it is a variants line. "  >y" has
        // neither a digit nor a leading '>', so it is skipped.
        QTest::newRow("blanks before >") << "  >x 5\n  >y\n>z\n73" << QStringList{"", "z"};
        QTest::newRow("line without digit skipped") << ">A\nno variants\n73" << QStringList{"A"};
        QTest::newRow("CR LF and empty lines") << ">A\r\n\r\n73\r\n\r\n>B\r\n263\r\n" << QStringList{"A", "B"};
        QTest::newRow("CR alone") << ">A\r73\r>B\r263" << QStringList{"A", "B"};
        QTest::newRow("blanks only") << "   " << QStringList{};
        QTest::newRow("line breaks only") << "\n\r\n\n" << QStringList{};
        // A row is kept even when every token on its line is dropped.
        QTest::newRow("tokens all dropped") << ">A\n0 16570" << QStringList{"A"};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // All three views must split the text into the same records, named the same way.
        for (const DetailView view : {DetailView::Pathogenicity, DetailView::CodingEffect, DetailView::ConservationIndex}) {
            const QList<DetailRow> rows = detailedParsingRows(text, referenceText("rCRS"), view, {});
            QStringList found;
            for (const DetailRow &row : rows) {
                found << row.name;
                QCOMPARE(row.cells.gene.size(), geneColumnCount);
                QCOMPARE(row.cells.region.size(), regionColumnCount);
            }
            QVERIFY2(found == names, qPrintable(nameList(rows)));
        }
    }

    // Each sample's own line reaches its view, and the combo index chooses the view.
    void rowsByView()
    {
        const QString text = QStringLiteral(">a\n3460 3243\n>b\n4216\n");
        const QString &rcrsText = referenceText("rCRS");
        const ConservationTable table{{"4216", "0.5"}, {"3460", "1"}, {"3243", "1"}};
        // Mode 2 and any index outside 0–2, including −1, fall to the conservation view.
        QCOMPARE(detailViewOfMode(0), DetailView::Pathogenicity);
        QCOMPARE(detailViewOfMode(1), DetailView::CodingEffect);
        QCOMPARE(detailViewOfMode(2), DetailView::ConservationIndex);
        QCOMPARE(detailViewOfMode(3), DetailView::ConservationIndex);
        QCOMPARE(detailViewOfMode(-1), DetailView::ConservationIndex);

        const QList<DetailRow> pathogenicity = detailedParsingRows(text, rcrsText, DetailView::Pathogenicity, table);
        QCOMPARE(pathogenicity.size(), 2);
        QCOMPARE(nonEmpty(pathogenicity.at(0).cells),
                 withNoChangeKeys(cells({"ND1=G3460A", "tRNA-Leu(UUA/G)=A3243G"})));
        QCOMPARE(nonEmpty(pathogenicity.at(1).cells), withNoChangeKeys(cells({"ND1=T4216C"})));

        const QList<DetailRow> coding = detailedParsingRows(text, rcrsText, DetailView::CodingEffect, table);
        // 3243 lies outside every coding range, so sample a shows only its ND1 entry.
        QCOMPARE(nonEmpty(coding.at(0).cells), cells({"ND1=3460: p.A52T"}));
        QCOMPARE(nonEmpty(coding.at(1).cells), cells({"ND1=4216: p.Y304H"}));

        const QList<DetailRow> conservation = detailedParsingRows(text, rcrsText, DetailView::ConservationIndex, table);
        QCOMPARE(nonEmpty(conservation.at(0).cells), cells({"ND1=3460: 1", "tRNA-Leu(UUA/G)=3243: 1"}));
        QCOMPARE(nonEmpty(conservation.at(1).cells), cells({"ND1=4216: 0.5"}));
    }
};

QTEST_GUILESS_MAIN(TestDetailedParsing)
#include "tst_detailedparsing.moc"
