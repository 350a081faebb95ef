#pragma once

#include "sequence/alignedrows.h"

#include <QString>

#include <memory>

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
                                        const QString &paddedSequence);
    struct Letters;
    std::shared_ptr<const Letters> letters;
};

// The text as the aligner reads it, one letter per character: the 16 IUPAC letters of either
// case stand for themselves (in upper case), every other character becomes "N".
QString alignmentLetters(const QString &text);

// Global alignment of the padded sample to the reference row: affine gaps, sample letters
// beyond either end of the reference free, uncovered reference letters paid as gaps.
// The two rows are column-aligned: the reference row runs from its leading pad to its trailing
// pad; the sample row covers the same columns ("-" where it has no letter) and then any sample
// letters standing after the reference's trailing pad. Sample letters before the reference's
// leading pad are left out.
AlignedRows alignToReference(const ReferenceRow &reference, const QString &paddedSequence);

// One raw FASTA sequence cleaned and aligned: what a classifier needs of a sample's letters.
AlignedRows alignSample(const ReferenceRow &reference, const QString &rawSequence);
