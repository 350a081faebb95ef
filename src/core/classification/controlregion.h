#pragma once
#include "classification/matching.h"
#include "classification/profiletable.h"
#include "notation/indelnotationtable.h"
#include "notation/variantset.h"
#include "sequence/alignment.h"
#include "sequence/sequenceinput.h"

#include <QString>

// A control-region sample reads from the end of the linear reference (about 16024) across the
// junction 16569/1 into its start (about 576). It is cut where position 1 begins, and each
// piece is aligned to its own window of the reference: the start window, positions 1-600, and
// the end window, positions 16001-16569.

// What the Haplogroup cell says of a sample that cannot be placed on the two windows: no
// junction in it (an HVS-I read, a whole genome, a sample read from position 1 on, an empty
// record), or a junction with too few letters on either side of it to be used.
inline constexpr char junctionNotFoundText[] = "Junction 16569/1 not found";
inline constexpr char piecesTooShortText[] = "Too short on both sides of junction 16569/1";

inline constexpr int startWindowLength = 600;
inline constexpr int endWindowLength = 569;
// A piece of fewer letters is not used: its window stands for it and it yields no variant.
inline constexpr int shortestUsedPiece = 301;

// The two pieces of a cleaned sample (no pads), each fitted to its window: a start piece
// longer than its window keeps its first 600 letters, an end piece its last 569. Each has an
// "N" pad at the junction side only ("N" + start piece, end piece + "N"): the other end may
// stop anywhere inside the window (OpenReferenceEnd). A piece of 300 letters or fewer is
// left empty: its window stands for it.
struct JunctionPieces
{
    bool junctionFound = false;
    QString startPiece;
    QString endPiece;
};

// The junction is the last place where the first fifteen reference bases, GATCACAGGTCTATC
// with C at 3, G at 7, A at 9 and G or C at 10 allowed, stand with at least one letter before
// them and one after them; the motif begins the start piece.
JunctionPieces splitAtJunction(const QString &cleanedSequence);

// Whether a variant is shown (Variants and Private cells): by its leading position, up to 576
// or from 16024, except a range deletion ending at 600, the end of the start window.
bool controlRegionFilter(const QString &variant);

// The two windows of a reference, converted once per run.
struct ControlRegionReference
{
    QString refSeq;
    ReferenceRow startWindow;
    ReferenceRow endWindow;

    static ControlRegionReference forReference(const QString &refSeq);
};

// Both walks into one scoring set and one reported set: the start piece against the start
// window, then the end piece against the end window. An empty piece adds nothing.
void deriveControlRegionVariants(const ControlRegionReference &reference, const JunctionPieces &pieces,
                                 VariantSet &scoringSet, VariantSet &reportedSet);

// One FASTA sample through the control-region pipeline: cleaned, split, aligned to the two
// windows, walked, then classifyVariantSets with indel notation rows of at most five items
// and the control-region filter. The result bears the sample's name; the status is left empty.
ClassificationResult classifyControlRegionSample(const ControlRegionReference &reference,
                                                 const ProfileTable &profiles,
                                                 const IndelNotationTable &indelNotation,
                                                 const FastaSample &sample);
