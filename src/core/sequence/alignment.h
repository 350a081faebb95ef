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
    friend AlignedRows alignToReference(const ReferenceRow &reference,
                                        const QString &paddedSequence, OpenReferenceEnd openEnd);
    struct Letters;
    std::shared_ptr<const Letters> letters;
};

// The text as the aligner reads it, one letter per character: the 16 IUPAC letters of either
// case stand for themselves (in upper case), every other character becomes "N".
QString alignmentLetters(const QString &text);

// Global alignment of the padded sample to the reference row: affine gaps, sample letters
// beyond either end of the reference free, uncovered reference letters paid as gaps (except
// at the open end, where they are free).
// The two rows are column-aligned: the reference row runs from its leading pad to its trailing
// pad; the sample row covers the same columns ("-" where it has no letter) and then any sample
// letters standing after the reference's trailing pad. Sample letters before the reference's
// leading pad are left out.
AlignedRows alignToReference(const ReferenceRow &reference, const QString &paddedSequence,
                             OpenReferenceEnd openEnd = OpenReferenceEnd::None);

// One raw FASTA sequence cleaned and aligned: what a classifier needs of a sample's letters.
AlignedRows alignSample(const ReferenceRow &reference, const QString &rawSequence);
