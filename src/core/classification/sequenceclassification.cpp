#include "classification/sequenceclassification.h"

#include "results/statustext.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Aligned, such a record would read as a sample that lost its whole genome ("1-16569d") and
// would get a confident haplogroup.
bool holdsSequenceLetter(const QString &rawSequence)
{
    const QString letters = alignmentLetters(cleanSequence(rawSequence));
    return std::any_of(letters.cbegin(), letters.cend(), [](QChar c) { return c != QLatin1Char('N'); });
}

} // namespace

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
    const auto send = [&](ClassificationResult result) {
        ++resultCount;
        result.status = statusText(finishedStatusForm, resultCount, clock.elapsed());
        deliver(result);
    };

    for (const QString &path : files) {
        if (stopRequested())
            return;
        const FastaFile file = readFastaSamples(path);
        if (!file.opened) {
            ClassificationResult unreadable;
            unreadable.sampleName = QFileInfo(path).fileName();
            unreadable.haplogroups = QString::fromLatin1(cannotReadFileText);
            send(unreadable);
            continue;
        }
        for (const FastaSample &sample : file.samples) {
            if (stopRequested())
                return;
            if (!holdsSequenceLetter(sample.sequence)) {
                ClassificationResult empty;
                empty.sampleName = sample.name;
                empty.haplogroups = QString::fromLatin1(noSequenceText);
                send(empty);
                continue;
            }
            send(classifySample(sample));
        }
    }
}
