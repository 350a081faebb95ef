// The genetic code and the coding ranges of the 13 protein genes.

#include "annotation/codingeffect.h"
#include "annotation/regionmap.h"
#include "testsupport.h"

#include <QtTest>

// Checks codonTable() against the vertebrate mitochondrial code, and checks codingRangeTable
// against both reference texts and the gene rows of regionRanges.
class TestCodingEffect : public QObject
{
    Q_OBJECT

private slots:
    // NCBI table 2: 64 codons, the four stops written "Ter", and the four codons in which the
    // vertebrate mitochondrial code differs from the standard one.
    void codonTableHoldsTheMitochondrialCode_data()
    {
        QTest::addColumn<QString>("codon");
        QTest::addColumn<QString>("acid");
        QTest::newRow("TAA") << "TAA" << "Ter";
        QTest::newRow("TAG") << "TAG" << "Ter";
        QTest::newRow("AGA") << "AGA" << "Ter";
        QTest::newRow("AGG") << "AGG" << "Ter";
        QTest::newRow("ATA") << "ATA" << "M";
        QTest::newRow("TGA") << "TGA" << "W";
        QTest::newRow("TGG") << "TGG" << "W";
        QTest::newRow("ATT") << "ATT" << "I";
        QTest::newRow("ATG") << "ATG" << "M";
        QTest::newRow("TTT") << "TTT" << "F";
        QTest::newRow("GCC") << "GCC" << "A";
        QTest::newRow("CTA") << "CTA" << "L";
        QTest::newRow("AGT") << "AGT" << "S";
        QTest::newRow("GGG") << "GGG" << "G";
        // Lower-case and N codons are expected to be absent. The empty expected acid matches
        // because QHash::value returns an empty QString for a missing key.
        QTest::newRow("lower case") << "atg" << "";
        QTest::newRow("N") << "ANG" << "";
    }
    void codonTableHoldsTheMitochondrialCode()
    {
        QFETCH(QString, codon);
        QFETCH(QString, acid);
        QCOMPARE(codonTable().value(codon), acid);
    }

    void codonTableShape()
    {
        const QHash<QString, QString> &table = codonTable();
        // Only the 64 upper-case ACGT codons are keys, so no lower-case or ambiguous codon can
        // also be present.
        QCOMPARE(table.size(), 64);
        // Counts how many codons code for each acid; QMap keeps the counts keyed by acid text.
        QMap<QString, int> acids;
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            ++acids[it.value()];
        QCOMPARE(acids.size(), 21); // 20 amino acids and the stop
        QCOMPARE(acids.value("Ter"), 4);
        QCOMPARE(acids.value("L"), 6);
        // R has four codons instead of six because AGA and AGG count under Ter here. M (ATG, ATA)
        // and W (TGG, TGA) each gain one codon, and I (ATT, ATC) loses ATA.
        QCOMPARE(acids.value("R"), 4);
        QCOMPARE(acids.value("S"), 6);
        QCOMPARE(acids.value("M"), 2);
        QCOMPARE(acids.value("I"), 2);
        QCOMPARE(acids.value("W"), 2);
    }

    // The codons at both ends of every coding range, read from both reference texts; ND6 on
    // the complementary bases from its high end.
    void rangeEnds_data()
    {
        QTest::addColumn<QString>("gene");
        QTest::addColumn<QString>("firstCodon");
        QTest::addColumn<QString>("lastCodon");
        QTest::addColumn<uint>("codons");
        QTest::newRow("ND1") << "ND1" << "ATA" << "ACC" << 318u;
        QTest::newRow("ND2") << "ND2" << "ATT" << "TTA" << 347u;
        QTest::newRow("CO1") << "CO1" << "ATG" << "AGA" << 514u;
        QTest::newRow("CO2") << "CO2" << "ATG" << "TAG" << 228u;
        QTest::newRow("ATP8") << "ATP8" << "ATG" << "TAG" << 69u;
        QTest::newRow("ATP6") << "ATP6" << "ATG" << "TAA" << 227u;
        QTest::newRow("CO3") << "CO3" << "ATG" << "TCT" << 261u;
        QTest::newRow("ND3") << "ND3" << "ATA" << "GAA" << 115u;
        QTest::newRow("ND4L") << "ND4L" << "ATG" << "TAA" << 99u;
        QTest::newRow("ND4") << "ND4" << "ATG" << "TCT" << 459u;
        QTest::newRow("ND5") << "ND5" << "ATA" << "TAA" << 604u;
        QTest::newRow("ND6") << "ND6" << "ATG" << "AGG" << 175u;
        QTest::newRow("CYB") << "CYB" << "ATG" << "GCC" << 380u;
    }
    void rangeEnds()
    {
        QFETCH(QString, gene);
        QFETCH(QString, firstCodon);
        QFETCH(QString, lastCodon);
        QFETCH(uint, codons);
        // If two rows carried the same gene name, the loop would keep the last one.
        const CodingRange *range = nullptr;
        for (const CodingRange &row : codingRangeTable) {
            if (QLatin1String(row.gene) == gene)
                range = &row;
        }
        QVERIFY(range);
        // A range must hold whole codons. For example, ND1 has 318 codons, which is 954 bases, so
        // last − first + 1 = 954.
        QCOMPARE((range->last - range->first + 1) % 3, 0u);
        QCOMPARE((range->last - range->first + 1) / 3, codons);
        const bool light = range->strand == Strand::Light;
        QCOMPARE(light, gene == QLatin1String("ND6"));
        // On the light strand, codon 1 begins at the high end and is read downward. Its last codon
        // is therefore made of first+2, first+1 and first.
        const uint firstCodonStart = light ? range->last : range->first;
        const uint lastCodonStart = light ? range->first + 2 : range->last - 2;
        QCOMPARE(codonNumber(*range, firstCodonStart), 1u);
        QCOMPARE(codonNumber(*range, lastCodonStart), codons);
        for (const char *name : {"rCRS", "RSRS"}) {
            const QString text = reference(name);
            const auto codonAt = [&](uint start) {
                QString codon;
                for (int i = 0; i < 3; ++i) {
                    // Range positions are 1-based while QString indexes from 0, hence the −1.
                    const QChar base = text.at(qsizetype(light ? start - i : start + i) - 1);
                    // On the light strand each base is replaced by its complement: an ACGT index
                    // picks the letter at the same index of TGCA, so A→T, C→G, G→C, T→A.
                    codon += light ? QChar(QStringLiteral("TGCA").at(QStringLiteral("ACGT").indexOf(base))) : base;
                }
                return codon;
            };
            QCOMPARE(codonAt(firstCodonStart), firstCodon);
            QCOMPARE(codonAt(lastCodonStart), lastCodon);
        }
    }

    // The coding ranges lie in the gene columns of the region map, in column order, and end
    // at most two bases (an incomplete stop codon) before the gene.
    void rangesInsideTheGenes()
    {
        int column = 0;
        for (const CodingRange &range : codingRangeTable) {
            // Coding rows must number their columns 1, 2, 3, … in table order, with no gap or
            // repeat.
            QCOMPARE(range.column, ++column);
            const RegionRange *gene = nullptr;
            for (const RegionRange &row : regionRanges) {
                // Finds the Gene-table row in the same column. With several matches, the last one
                // is kept.
                if (row.table == ResultTable::Gene && row.column == range.column)
                    gene = &row;
            }
            QVERIFY(gene);
            QCOMPARE(QLatin1String(gene->name), QLatin1String(range.gene));
            // Each coding range starts exactly at its gene's start. Its end may fall up to two
            // bases short, where the gene ends in an incomplete stop codon.
            QCOMPARE(range.first, gene->first);
            QVERIFY(gene->last - range.last <= 2);
            // CO2, ND3, ND6 and CYB join their entries with ", "; every other gene uses "; ".
            const bool commaJoined = QByteArrayList{"CO2", "ND3", "ND6", "CYB"}.contains(range.gene);
            QCOMPARE(QLatin1String(range.separator), commaJoined ? QLatin1String(", ") : QLatin1String("; "));
        }
        // There are exactly 13 coding ranges, one per protein gene.
        QCOMPARE(column, 13);
    }
};

QTEST_GUILESS_MAIN(TestCodingEffect)
#include "tst_codingeffect.moc"
