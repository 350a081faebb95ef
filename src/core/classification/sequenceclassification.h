#pragma once
#include "sequence/alignment.h"
#include "notation/indelnotationtable.h"
#include "classification/matching.h"
#include "classification/profiletable.h"
#include "sequence/sequenceinput.h"
#include "notation/variantset.h"
#include "sequence/variantwalk.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

// The texts a result row carries in its Haplogroup cell when a sample could not be classified.
inline constexpr char cannotReadFileText[] = "Cannot read file";
inline constexpr char sequenceTooLongText[] = "Sequence too long";
inline constexpr char noSequenceText[] = "No sequence";
inline constexpr char noSequenceInRegionText[] = "No sequence in region";

// What the sequence classifiers switch in the one pipeline; the defaults are the whole genome.
//  - control region: its own two window walks, then classifyVariantSets with
//    maxIndelNotationItems 5 and reportsVariant keeping positions up to 576 (no range ending
//    at 600) and from 16024;
//  - chosen region: regionPipelineOptions (classification/classifyseqoptional.h), against a
//    table read with the region.
struct SequencePipelineOptions
{
    WalkOptions walk;
    // The largest aligned form of the indel notation table that may apply.
    int maxIndelNotationItems = 6;
    // Which variants of the reported set the result shows (Variants and Private); all of them
    // when empty. The matching always uses the whole scoring set.
    std::function<bool(const QString &variant)> reportsVariant;
};

// The pipeline from a sample's two variant sets to its result: polyC5899Rule on the scoring
// set, the indel notation table on both, the matching and the result lists. Name and status
// are left empty.
ClassificationResult classifyVariantSets(const ProfileTable &profiles,
                                         const IndelNotationTable &indelNotation,
                                         VariantSet scoringSet, VariantSet reportedSet,
                                         const SequencePipelineOptions &options = {});

// The longest cleaned sample that is aligned to a reference of referenceLength letters. The
// alignment's memory grows with the product of the two lengths (about 1.1 GB at this bound
// for a whole mitogenome); anything longer is not an mtDNA sequence, and would exhaust memory.
int longestAlignedSample(int referenceLength);

// One FASTA sample through the whole pipeline: cleaned, aligned to the reference row, walked
// into its scoring and reported sets, then classifyVariantSets. The result bears the sample's
// name; a sample longer than longestAlignedSample, or one without any base or ambiguity code
// other than N (an empty record), is not aligned and says so in its Haplogroup cell; so does,
// on a region, a sample that reads no base of the region (sampleCoversRegion). The status is
// left empty.
ClassificationResult classifySequenceSample(const ReferenceRow &reference, const QString &refSeq,
                                            const ProfileTable &profiles,
                                            const IndelNotationTable &indelNotation,
                                            const FastaSample &sample,
                                            const SequencePipelineOptions &options = {});

// The frame of a sequence classifier's run around its per-sample step. The files are read in
// order and every record is one sample; a file that cannot be opened gives a result with its
// file name and cannotReadFileText, and the run goes on. The samples are classified on every
// core (classifySample must be safe to call from several threads at once), and the results
// are delivered on the calling thread in input order, each as soon as it and all before it
// are done, with the status text (results so far, seconds on the run's clock).
// stopRequested is asked before every file, every sample and every delivery; when it answers
// true nothing more is delivered, and the run ends once the samples under way are done.
void classifyFastaFiles(const QStringList &files, const QElapsedTimer &clock,
                        const std::function<ClassificationResult(const FastaSample &)> &classifySample,
                        const std::function<bool()> &stopRequested,
                        const std::function<void(const ClassificationResult &)> &deliver);
