#pragma once
#include "notation/notation.h"
#include "sequence/variantwalk.h"

#include <QChar>
#include <optional>

// The column walk of a sample classified on a chosen region [fromPosition, toPosition], both
// bounds inclusive. The whole sample is aligned to the whole reference; the walk then keeps
// only what lies in the region.

// Whether a variant at `position` is kept: a substitution by its position, an insertion by its
// anchor and a single deletion by its position (both after the 3' shift), the overhang by the
// reference length.
bool regionGuard(int position, int fromPosition, int toPosition);

// A range deletion (after the 3' shift) as far as it lies in the region, or no result when
// nothing of it is written. The first case that holds decides:
//   inside the region                -> unchanged
//   wholly after, or wholly before   -> nothing
//   starts inside, ends after        -> first .. toPosition
//   covers the whole region          -> nothing
//   starts before, ends inside       -> fromPosition .. last
// A clipped range stays a range even when one position is left ("200-200d").
std::optional<PositionRange> deletionClip(PositionRange range, int fromPosition, int toPosition);

// Substitution calls on a region: a sample N is reported but never matched, since an unread
// base is no evidence for or against a haplogroup; every two-base code that holds the
// reference base is matched as its other base, as on the whole-genome tabs, so that a sample
// scores alike on both.
SubstitutionRules regionSubstitutionRules();

// What one aligned column whose letters differ adds to the scoring set and the reported set
// (an empty text adds nothing): nothing outside the region, nothing for a reference N,
// otherwise substitutionStep under regionSubstitutionRules.
SubstitutionTexts regionSubstitution(QChar reference, QChar sample, int position, int fromPosition,
                                     int toPosition);

// The walk switches of a chosen region: restricted to the bounds, the cytosine tract marker
// "XC" written only for an insertion closed at an aligned column (573, 960), the overhang only
// when the region reaches the reference's end (regionGuard of the reference length), and
// regionSubstitutionRules.
WalkOptions regionWalkOptions(int fromPosition, int toPosition);

// Whether the sample reads any base of the region: a column of a reference letter inside
// [fromPosition, toPosition] that faces a base or an ambiguity code other than N. A sample
// that does not (sequenced elsewhere, or unread there) would otherwise show no difference in
// the region and pass for the reference's own haplogroup.
bool sampleCoversRegion(const AlignedRows &rows, int fromPosition, int toPosition);
