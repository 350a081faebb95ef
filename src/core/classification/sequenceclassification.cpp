#include "classification/sequenceclassification.h"

#include "classification/orderedbatch.h"
#include "results/statustext.h"

#include <QFileInfo>

ClassificationResult classifyVariantSets(const ProfileTable &profiles,
                                         const IndelNotationTable &indelNotation,
                                         VariantSet scoringSet, VariantSet reportedSet,
                                         const SequencePipelineOptions &options)
{
    polyC5899Rule(scoringSet);
    applyIndelNotationTable(indelNotation, scoringSet, reportedSet, options.maxIndelNotationItems);
    QStringList reported = reportedSet.values();
    if (options.reportsVariant)
        reported.removeIf([&](const QString &variant) { return !options.reportsVariant(variant); });
    return classificationResult(profiles, scoringSet, reported);
}

int longestAlignedSample(int referenceLength)
{
    return 4 * (referenceLength + 2);
}

ClassificationResult classifySequenceSample(const ReferenceRow &reference, const QString &refSeq,
                                            const ProfileTable &profiles,
                                            const IndelNotationTable &indelNotation,
                                            const FastaSample &sample,
                                            const SequencePipelineOptions &options)
{
    const QString paddedSequence = cleanSequence(sample.sequence);
    if (paddedSequence.size() > longestAlignedSample(int(refSeq.size()))) {
        ClassificationResult result;
        result.sampleName = sample.name;
        result.haplogroups = QString::fromLatin1(sequenceTooLongText);
        return result;
    }

    VariantSet scoringSet;
    VariantSet reportedSet;
    deriveVariants(alignToReference(reference, paddedSequence), refSeq, options.walk, scoringSet,
                   reportedSet);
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
    const auto send = [&resultCount, &clock, &deliver](ClassificationResult result) {
        ++resultCount;
        result.status = statusText(finishedStatusForm, resultCount, clock.elapsed());
        deliver(result);
    };

    // Samples are classified side by side; the rows still come in input order.
    OrderedBatch batch(stopRequested, send);
    for (const QString &path : files) {
        if (stopRequested())
            return;
        const FastaFile file = readFastaSamples(path);
        if (!file.opened) {
            ClassificationResult unreadable;
            unreadable.sampleName = QFileInfo(path).fileName();
            unreadable.haplogroups = QString::fromLatin1(cannotReadFileText);
            if (!batch.addResult(unreadable))
                return;
            continue;
        }
        for (const FastaSample &sample : file.samples) {
            if (!batch.add([&classifySample, sample] { return classifySample(sample); }))
                return;
        }
    }
    batch.finish();
}
