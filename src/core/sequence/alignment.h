#pragma once

#include "sequence/alignedrows.h"

#include <QString>

#include <memory>

// Which end of the reference row a sample may stop short of at no cost. A piece cut from a
// longer read and aligned to a window of the reference starts (or ends) where the window
// does, but may stop anywhere inside it: were the window's uncovered letters paid, one gap
// would cost the same wherever it stood, and the piece's last letters could be paired with
// the window's last letters instead of their own. Such a piece has no pad at its open end.
enum class OpenReferenceEnd { None, Leading, Trailing };

// The padded reference in the aligner's alphabet. Converted once per run and shared, read only,
// by every sample of the run; copies are cheap.
class ReferenceRow
{
public:
    // paddedText: the reference letters between their "N" pads.
    explicit ReferenceRow(const QString &paddedText);
    // "N" + refSeq + "N", the row the whole genome is aligned to.
    static ReferenceRow forReference(const QString &refSeq);

private:
    friend struct AlignmentAccess;
    struct Letters;
    std::shared_ptr<const Letters> letters;
};

// The text as the aligner reads it, one letter per character: the 16 IUPAC letters of either
// case stand for themselves (in upper case), every other character becomes "N".
QString alignmentLetters(const QString &text);

// Global alignment of the padded sample to the reference row: affine gaps, sample letters
// beyond either end of the reference free, uncovered reference letters paid as gaps (except
// at the open end, where they are free).
// The rows are those of the full dynamic-programming matrix; they are computed in a band
// around the diagonals when the band's score proves that every best alignment lies inside it
// (see alignCertified).
// The two rows are column-aligned: the reference row runs from its leading pad to its trailing
// pad; the sample row covers the same columns ("-" where it has no letter) and then any sample
// letters standing after the reference's trailing pad. Sample letters before the reference's
// leading pad are left out.
AlignedRows alignToReference(const ReferenceRow &reference, const QString &paddedSequence,
                             OpenReferenceEnd openEnd = OpenReferenceEnd::None);

// One raw FASTA sequence cleaned and aligned: what a classifier needs of a sample's letters.
AlignedRows alignSample(const ReferenceRow &reference, const QString &rawSequence);

// How an alignment was obtained, for the tests and the benchmark.
struct AlignmentDetails
{
    AlignedRows rows;
    int score = 0;
    // Half-width of the band whose alignment was taken; -1 for the full matrix.
    int halfWidth = -1;
    // Alignments computed with a traceback (banded or full), the trailing-pad check included.
    int tracebackRuns = 0;
    bool fullMatrix = false;
};

// The half-width of the first, score-only band that estimates a sample's best score.
inline constexpr int firstBandHalfWidth = 16;

// The road alignToReference takes: a score-only band of firstHalfWidth, then one traceback in
// the narrowest band that the score certifies, the full matrix when no band is narrower than it.
AlignmentDetails alignCertified(const ReferenceRow &reference, const QString &paddedSequence,
                                int firstHalfWidth = firstBandHalfWidth);
// The full matrix, as the alignment always was: the baseline of the tests and the benchmark.
AlignmentDetails alignFullMatrix(const ReferenceRow &reference, const QString &paddedSequence);
// One traceback alignment in the band of the given half-width (diagonals from
// min(0, n - m) - halfWidth to max(0, n - m) + halfWidth, n and m the two row lengths), and
// whether its score proves it equal to the full matrix's.
struct BandedAlignment
{
    AlignmentDetails details;
    bool certified = false;
};
BandedAlignment alignInBand(const ReferenceRow &reference, const QString &paddedSequence, int halfWidth);

// The highest score that an alignment leaving the band of that half-width can reach, for a
// reference row of n letters and a sample row of m letters.
int bandBound(int referenceLetters, int sampleLetters, int halfWidth);
