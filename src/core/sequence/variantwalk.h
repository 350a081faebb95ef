#pragma once
#include "sequence/alignedrows.h"
#include "notation/notation.h"
#include "notation/variantset.h"
#include <QList>
#include <QString>
#include <optional>

// What the classifiers switch in the one column walk. The defaults are the whole-genome walk.
//  - control region, start window:  endWalkCytosineAnchors = midWalkCytosineAnchors = {573},
//                                   reportOverhang = false, openLastPosition = 600
//  - control region, end window:    positionOffset = 16000, both anchor lists empty,
//                                   openFirstPosition = 16001
//  - chosen region:                 regionWalkOptions (sequence/regionwalk.h)
struct WalkOptions
{
    // Added to every position the walk reads off its rows, so that a row cut from the
    // reference (a window beginning after position positionOffset) still writes
    // reference positions.
    int positionOffset = 0;
    // Anchors at which a cytosine-only insertion is written "+XC": when it is written at an
    // aligned column, and when it is still pending after the last column.
    QList<int> midWalkCytosineAnchors{573, 960};
    QList<int> endWalkCytosineAnchors{573, 5899, 960};
    // Whether sample letters past the reference's end are reported (trailingOverhangRule).
    bool reportOverhang = true;
    // Where a row cut from the reference may reach beyond the sample's own letters (0: no such
    // end): a deletion that reaches openFirstPosition or openLastPosition, as the alignment
    // placed it, is the stretch of the window that a shorter piece does not cover, not a
    // deletion in the sample, and is not written, wherever the shift would carry it.
    int openFirstPosition = 0;
    int openLastPosition = 0;
    // Keep only variants inside [fromPosition, toPosition]: a substitution by its position,
    // an insertion by its anchor after the shift, a single deletion by its position after the
    // shift, the overhang by the reference length; a range deletion is clipped to the region.
    bool restrictToRegion = false;
    int fromPosition = 0;
    int toPosition = 0;
    SubstitutionRules substitution;
};

// Walks the columns of one alignment and adds every difference to the scoring set and the
// reported set (texts of both sets in walk order). Both sets are added to, not emptied, so
// two walks of one sample can fill the same sets.
void deriveVariants(const AlignedRows &rows, const QString &refSeq, const WalkOptions &options,
                    VariantSet &scoringSet, VariantSet &reportedSet);
inline void deriveVariants(const AlignedRows &rows, const QString &refSeq, VariantSet &scoringSet,
                           VariantSet &reportedSet)
{
    deriveVariants(rows, refSeq, WalkOptions(), scoringSet, reportedSet);
}

// Moves an indel to its 3'-most equivalent place on refSeq (position p is refSeq[p - 1]),
// never past the reference's last position.
struct ShiftedInsertion
{
    int anchor;
    QString text;
};
ShiftedInsertion threePrimeShift(const QString &refSeq, int anchor, const QString &text);
int threePrimeShift(const QString &refSeq, int position);
struct PositionRange
{
    int first;
    int last;
};
PositionRange threePrimeShift(const QString &refSeq, int first, int last);

// "XC" in place of an insertion made of cytosines only, when its anchor is one of the
// cytosine tracts given; otherwise the text unchanged.
QString polyCInsertionRule(int anchor, const QString &text, const QList<int> &anchors);

// The letters of the sample row that stand past the reference's end, written after the
// reference's last position (16569+GGT); no result when there are none.
std::optional<QString> trailingOverhangRule(const AlignedRows &rows, int referenceLength);
