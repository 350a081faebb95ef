#pragma once
#include "annotation/conservationtable.h"
#include <QList>
#include <QString>
#include <QStringList>

// The detailed parsing of variant lists: per sample, each variant annotated in the columns of
// the gene table (13 protein genes) and the region table (D-loop, rRNAs, tRNAs, Other) by one
// of three views.

// The views in the order of the tab's combo box; any other number reads as the last one.
enum class DetailView { Pathogenicity, CodingEffect, ConservationIndex };
DetailView detailViewOfMode(int mode);

// The cell texts of one sample's two rows, Name left out: 13 gene cells and 26 region cells.
struct DetailCells
{
    QStringList gene;
    QStringList region;
};

// One sample: its name and its cells.
struct DetailRow
{
    QString name;
    DetailCells cells;
};

// "Potential Pathogeneity": each token in canonical notation against `reference`; a variant
// with a disease record goes, as its disease key ("A3243G" with rCRS, "309+C"), into every
// column that holds its position. Then the four keys that name no change ("C195C" and
// "C16189C" in D-loop, "G10398G" in ND3, "A15662A" in CYB) for each of their positions at which
// the sample has no bare position, insertion or deletion. Entries are joined "; ".
DetailCells pathogenicityCells(const QStringList &tokens, const QString &reference);

// "Coding Effect": each substitution inside the coding range of a protein gene gives its
// amino-acid change ("3460: p.A52T") in that gene's column, against the reference codon; the
// region cells stay empty. CO2, ND3, ND6 and CYB join their entries ", ", the others "; ".
DetailCells codingEffectCells(const QStringList &tokens, const QString &reference);

// "Conservation Index": each token's leading position ("4216: 0.711538462") in every gene,
// rRNA or tRNA column that holds it; tokens with a "-" are skipped, D-loop and Other stay empty.
// Entries are joined "; ".
DetailCells conservationCells(const QStringList &tokens, const ConservationTable &conservation);

// The input text's lines: split at runs of CR and LF, empty lines dropped.
QStringList detailInputLines(const QString &text);

// Every sample of a fasta-like text (readVariantRecords) with the cells of `view`; the
// conservation table serves the "Conservation Index" view only.
QList<DetailRow> detailedParsingRows(const QString &text, const QString &reference, DetailView view,
                                     const ConservationTable &conservation);
