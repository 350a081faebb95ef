#pragma once
#include <QChar>
#include <QHash>
#include <QString>

// The amino-acid effect of a substitution in a protein gene, under the vertebrate
// mitochondrial genetic code.

// Codon (three upper-case letters of A, C, G, T) to amino acid: NCBI translation table 2 with
// one-letter codes and "Ter" for the stops TAA, TAG, AGA and AGG. Built once.
const QHash<QString, QString> &codonTable();

enum class Strand { Heavy, Light };

// The part of a protein gene that is read in whole codons: from its first base to the end of
// its last whole codon, so an incomplete stop codon completed by polyadenylation is left out.
struct CodingRange
{
    const char *gene; // the header text of its column
    int column;       // gene table column, 1-13
    uint first;
    uint last;
    Strand strand;    // ND6 alone is read on the light strand, from its high end down
    const char *separator; // between the entries of the gene's cell in the "Coding Effect" view
};

// The 13 protein genes in the order of the gene table's columns.
extern const CodingRange codingRangeTable[13];

// The codon number of `position` inside `range`, counted from the range's first codon (the
// high end on the light strand).
uint codonNumber(const CodingRange &range, uint position);

// The text of a change to `variantBase` at `position` inside `range`, against the codon of the
// reference in use (position p is the letter at index p - 1): "3460: p.A52T", or "3594: p.V96"
// when the amino acid stays. Only this one change enters the codon.
QString codingEffectText(const CodingRange &range, uint position, QChar variantBase, const QString &reference);
