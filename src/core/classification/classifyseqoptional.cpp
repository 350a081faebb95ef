#include "classification/classifyseqoptional.h"

#include "classification/profiletable.h"
#include "notation/indelnotationtable.h"
#include "sequence/alignment.h"
#include "sequence/regionwalk.h"

#include <QElapsedTimer>

SequencePipelineOptions regionPipelineOptions(int fromPosition, int toPosition)
{
    SequencePipelineOptions options;
    options.walk = regionWalkOptions(fromPosition, toPosition);
    options.maxIndelNotationItems = 5;
    return options;
}

classifySeqOptional::classifySeqOptional(const QString &refSeq, const QString &profilePath,
                                         const QStringList &files, int fromPosition, int toPosition)
    : profilePath(profilePath), files(files), refSeq(refSeq), fromPosition(fromPosition),
      toPosition(toPosition)
{
}

classifySeqOptional::~classifySeqOptional()
{
    requestInterruption();
    wait();
}

void classifySeqOptional::run()
{
    // The time in the status counts from here, the reading of the table included.
    QElapsedTimer clock;
    clock.start();

    const std::optional<ProfileTable> profiles =
            readProfileTable(profilePath, PositionRegion{fromPosition, toPosition});
    if (!profiles)
        return;
    const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);
    const ReferenceRow reference = ReferenceRow::forReference(refSeq);
    const SequencePipelineOptions options = regionPipelineOptions(fromPosition, toPosition);

    classifyFastaFiles(
            files, clock,
            [&](const FastaSample &sample) {
                return classifySequenceSample(reference, refSeq, *profiles, indelNotation, sample, options);
            },
            [this] { return isInterruptionRequested(); },
            [this](const ClassificationResult &result) {
                emit sendResult(result.sampleName, result.haplogroups, result.missing,
                                result.privateVariants, result.variants, result.status);
            });
}
