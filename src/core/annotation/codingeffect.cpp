/*
 * Annotates protein-gene substitutions with their amino-acid change. The codon table is built once
 * from the packed acid string, and the coding ranges give each gene's bounds, strand and
 * separator. codonNumber counts codons from the range's reading start. codingEffectText assembles
 * the reference and variant codons in reading order and looks both up in the codon table.
 */
#include "annotation/codingeffect.h"

namespace {

// NCBI translation table 2 in NCBI's own layout: the amino acid of each codon, first base
// slowest, in the base order T, C, A, G; "*" is a stop.
constexpr char aminoAcids[] = "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSS**VVVVAAAADDEEGGGG";

// Any letter other than upper-case A, C, G or T comes back unchanged, so its codon then misses the
// table.
QChar complementBase(QChar base)
{
    switch (base.unicode()) {
    case u'A': return u'T';
    case u'T': return u'A';
    case u'C': return u'G';
    case u'G': return u'C';
    default: return base;
    }
}

// Outside 1 to the reference length this gives a null QChar, and the codon built from it finds no
// amino acid.
QChar referenceBase(const QString &reference, uint position)
{
    return position >= 1 && position <= uint(reference.size()) ? reference.at(qsizetype(position) - 1) : QChar();
}

} // namespace

const QHash<QString, QString> &codonTable()
{
    // The static is initialised once, on the first call, as C++ guarantees for function-local
    // statics.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> codons;
        // `index` advances in the same nested order as the string's layout, first base slowest:
        // TTT is 0, TTC is 1, TCT is 4 and GGG is 63.
        int index = 0;
        for (const char first : {'T', 'C', 'A', 'G'}) {
            for (const char second : {'T', 'C', 'A', 'G'}) {
                for (const char third : {'T', 'C', 'A', 'G'}) {
                    const char acid = aminoAcids[index++];
                    const QString codon = QString(QLatin1Char(first)) + QLatin1Char(second) + QLatin1Char(third);
                    codons.insert(codon, acid == '*' ? QStringLiteral("Ter") : QString(QLatin1Char(acid)));
                }
            }
        }
        return codons;
    }();
    return table;
}

const CodingRange codingRangeTable[13] = {
    {"ND1", 1, 3307, 4260, Strand::Heavy, "; "},
    {"ND2", 2, 4470, 5510, Strand::Heavy, "; "},
    {"CO1", 3, 5904, 7445, Strand::Heavy, "; "},
    {"CO2", 4, 7586, 8269, Strand::Heavy, ", "},
    {"ATP8", 5, 8366, 8572, Strand::Heavy, "; "},
    {"ATP6", 6, 8527, 9207, Strand::Heavy, "; "},
    {"CO3", 7, 9207, 9989, Strand::Heavy, "; "},
    {"ND3", 8, 10059, 10403, Strand::Heavy, ", "},
    {"ND4L", 9, 10470, 10766, Strand::Heavy, "; "},
    {"ND4", 10, 10760, 12136, Strand::Heavy, "; "},
    {"ND5", 11, 12337, 14148, Strand::Heavy, "; "},
    {"ND6", 12, 14149, 14673, Strand::Light, ", "},
    {"CYB", 13, 14747, 15886, Strand::Heavy, ", "},
};

uint codonNumber(const CodingRange &range, uint position)
{
    // The caller must keep `position` inside the range, since the subtraction is unsigned.
    // Example: ND1 at 3460 gives 3460 - 3307 = 153, and 153 / 3 + 1 = 52.
    const uint offset = range.strand == Strand::Heavy ? position - range.first : range.last - position;
    return offset / 3 + 1;
}

QString codingEffectText(const CodingRange &range, uint position, QChar variantBase, const QString &reference)
{
    // The codon's letters in reading order and the place of the variant among them. On the
    // light strand the codon is read downwards on the complementary bases.
    QString referenceCodon;
    QString variantCodon;
    if (range.strand == Strand::Heavy) {
        // For 3460 in ND1, place is 153 % 3 = 0, so the codon is 3460-3462 and the variant is its
        // first letter.
        const uint place = (position - range.first) % 3;
        const uint start = position - place;
        for (uint q = start; q < start + 3; ++q)
            referenceCodon += referenceBase(reference, q);
        variantCodon = referenceCodon;
        variantCodon[qsizetype(place)] = variantBase;
    } else {
        // On the light strand the codon starts at its highest position. For 14672 in ND6, place is
        // (14673 - 14672) % 3 = 1, so the codon is read from 14673 down to 14671.
        const uint place = (range.last - position) % 3;
        const uint start = position + place;
        for (uint q = start; q > start - 3; --q)
            referenceCodon += complementBase(referenceBase(reference, q));
        variantCodon = referenceCodon;
        // The variant base is complemented too, because the codon letters are complements.
        variantCodon[qsizetype(place)] = complementBase(variantBase);
    }
    // A codon with an unknown or null letter misses the table, which gives an empty acid text.
    const QString referenceAcid = codonTable().value(referenceCodon);
    const QString variantAcid = codonTable().value(variantCodon);
    QString text = QString::number(position) + QStringLiteral(": p.") + referenceAcid
            + QString::number(codonNumber(range, position));
    // An unchanged amino acid gets no trailing letter, as in "p.V96".
    if (variantAcid != referenceAcid)
        text += variantAcid;
    return text;
}
