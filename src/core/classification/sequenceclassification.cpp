/*
 * Carries one FASTA sample from raw sequence to a classification result, and runs whole sets of
 * files through that step. classifySequenceSample cleans the sequence, rejects samples too long or
 * without a readable base, aligns, checks region coverage and walks the alignment into scoring and
 * reported sets. classifyVariantSets then applies the poly-C rule and indel notation, filters the
 * reported list and matches. classifyFastaFiles feeds every record into an OrderedBatch and stamps
 * each delivered result with a running count and the elapsed time.
 */
#include "classification/sequenceclassification.h"

#include "classification/orderedbatch.h"
#include "notation/variantset.h"
#include "results/statustext.h"
#include "sequence/regionwalk.h"

#include <QFileInfo>

#include <algorithm>

ClassificationResult classifyVariantSets(const ProfileTable &profiles,
                                         const IndelNotationTable &indelNotation,
                                         VariantSet scoringSet, VariantSet reportedSet,
                                         const SequencePipelineOptions &options)
{
    // The rule touches only the scoring set, and runs before the notation table so the table sees
    // the ruled set.
    polyC5899Rule(scoringSet);
    applyIndelNotationTable(indelNotation, scoringSet, reportedSet, options.maxIndelNotationItems);
    QStringList reported = reportedSet.values();
    // An empty std::function tests false, so with no filter every reported variant is kept.
    if (options.reportsVariant)
        reported.removeIf([&](const QString &variant) { return !options.reportsVariant(variant); });
    // Matching uses the whole scoring set; only the filtered reported list shapes the shown
    // variants.
    return classificationResult(profiles, scoringSet, reported);
}

namespace {

// Whether the cleaned sample reads any base: aligned, a sample of nothing but N (or of
// letters the aligner reads as N) would come out as the loss of the whole genome.
bool holdsSequenceLetter(const QString &cleanedSequence)
{
    // N is absent from this list, so a sample of only N, gaps or unknown letters counts as empty.
    static const QString readLetters = QStringLiteral("ACGTURYKMSWBHV");
    for (const QChar c : cleanedSequence) {
        if (readLetters.contains(c))
            return true;
    }
    return false;
}

ClassificationResult unclassified(const FastaSample &sample, const char *reason)
{
    ClassificationResult result;
    result.sampleName = sample.name;
    result.haplogroups = QString::fromLatin1(reason);
    return result;
}

} // namespace

int longestAlignedSample(int referenceLength)
{
    // For a 16569-letter reference this gives 4 × 16571 = 66284 letters.
    return 4 * (referenceLength + 2);
}

ClassificationResult classifySequenceSample(const ReferenceRow &reference, const QString &refSeq,
                                            const ProfileTable &profiles,
                                            const IndelNotationTable &indelNotation,
                                            const FastaSample &sample,
                                            const SequencePipelineOptions &options)
{
    const QString paddedSequence = cleanSequence(sample.sequence);
    // Checked before alignment because the alignment's memory grows with both lengths multiplied.
    if (paddedSequence.size() > longestAlignedSample(int(refSeq.size())))
        return unclassified(sample, sequenceTooLongText);
    if (!holdsSequenceLetter(paddedSequence))
        return unclassified(sample, noSequenceText);

    const AlignedRows rows = alignToReference(reference, paddedSequence);
    const WalkOptions &walk = options.walk;
    if (walk.restrictToRegion && !sampleCoversRegion(rows, walk.fromPosition, walk.toPosition))
        return unclassified(sample, noSequenceInRegionText);
    VariantSet scoringSet;
    VariantSet reportedSet;
    deriveVariants(rows, refSeq, walk, scoringSet, reportedSet);
    ClassificationResult result = classifyVariantSets(profiles, indelNotation, std::move(scoringSet),
                                                      std::move(reportedSet), options);
    result.sampleName = sample.name;
    return result;
}

void classifyFastaFiles(const QStringList &files, const QElapsedTimer &clock,
                        const std::function<ClassificationResult(const FastaSample &)> &classifySample,
                        const std::function<bool()> &stopRequested,
                        const std::function<void(const ClassificationResult &)> &deliver)
{
    int resultCount = 0;
    // Delivery runs on the calling thread in input order, so resultCount equals the row's position
    // in the output.
    const auto send = [&resultCount, &clock, &deliver](ClassificationResult result) {
        ++resultCount;
        result.status = statusText(finishedStatusForm, resultCount, clock.elapsed());
        deliver(result);
    };

    // Samples are classified side by side; the rows still come in input order.
    OrderedBatch batch(stopRequested, send);
    for (const QString &path : files) {
        // Checked before each file; a stop request returns at once, and the batch's destructor
        // waits for samples already under way.
        if (stopRequested())
            return;
        const FastaFile file = readFastaSamples(path);
        if (!file.opened) {
            ClassificationResult unreadable;
            unreadable.sampleName = QFileInfo(path).fileName();
            unreadable.haplogroups = QString::fromLatin1(cannotReadFileText);
            // An unopenable file enters the batch as an already finished result, so its row keeps
            // its place among the samples.
            if (!batch.addResult(unreadable))
                return;
            continue;
        }
        for (const FastaSample &sample : file.samples) {
            // sample is copied into the task because file and its samples are replaced on the next
            // pass of the loop while the task may still be pending.
            if (!batch.add([&classifySample, sample] { return classifySample(sample); }))
                return;
        }
    }
    // Skipped on any early return; only here are the remaining results delivered.
    batch.finish();
}
