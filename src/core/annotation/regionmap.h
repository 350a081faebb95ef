#pragma once
#include <QString>
#include <QVarLengthArray>

// Where the detailed parsing puts a variant: the columns of the gene table (Name, then the
// 13 protein genes) and of the region table (Name, D-loop, the two rRNAs, the 22 tRNAs in
// genome order, Other), by reference position in rCRS numbering, which RSRS shares.

enum class ResultTable { Gene, Region };

// A result column other than Name: gene columns 1-13, region columns 1-26.
struct ResultColumn
{
    ResultTable table = ResultTable::Gene;
    int column = 0;

    bool operator==(const ResultColumn &other) const { return table == other.table && column == other.column; }
};

inline constexpr int geneColumnCount = 13;
inline constexpr int regionColumnCount = 26;
inline constexpr int dloopColumn = 1;
inline constexpr int otherColumn = 26;

// One gene, rRNA or tRNA: its column and its positions, both bounds included. The range of a
// protein gene runs to the gene's end, an incomplete stop codon included.
struct RegionRange
{
    ResultTable table;
    int column;
    const char *name; // the column's header text
    uint first;
    uint last;
};

// The 37 ranges in ascending order of their first position. Five stretches lie in two ranges:
// tRNA-Ile/tRNA-Gln, tRNA-Cys/tRNA-Tyr, ATP8/ATP6, ATP6/CO3 and ND4L/ND4.
extern const RegionRange regionRanges[37];

// The 11 stretches between the ranges that make up the Other column, in ascending order.
struct PositionStretch
{
    uint first;
    uint last;
};
extern const PositionStretch otherStretches[11];

// What holds one position: the range columns (none, one, or two at an overlap, in ascending
// column order), and whether the D-loop rule (below 577 or above 16023, so also 0 and every
// position beyond the reference) or the Other rule holds it. Every position falls in exactly
// one of the three.
struct RegionPlacement
{
    QVarLengthArray<ResultColumn, 2> ranges;
    bool dloop = false;
    bool other = false;
};

RegionPlacement regionMap(uint position);
