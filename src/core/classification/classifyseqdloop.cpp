#include "classification/classifyseqdloop.h"

#include "classification/controlregion.h"
#include "classification/profiletable.h"
#include "classification/sequenceclassification.h"
#include "notation/indelnotationtable.h"

#include <QElapsedTimer>

classifySeqDloop::classifySeqDloop(const QString &refSeq, const QString &profilePath,
                                   const QStringList &files)
    : profilePath(profilePath), files(files), refSeq(refSeq)
{
}

classifySeqDloop::~classifySeqDloop()
{
    requestInterruption();
    wait();
}

void classifySeqDloop::run()
{
    // The time in the status counts from here, the reading of the table included.
    QElapsedTimer clock;
    clock.start();

    const std::optional<ProfileTable> profiles = readProfileTable(profilePath);
    if (!profiles)
        return;
    const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);
    const ControlRegionReference reference = ControlRegionReference::forReference(refSeq);

    classifyFastaFiles(
            files, clock,
            [&](const FastaSample &sample) {
                return classifyControlRegionSample(reference, *profiles, indelNotation, sample);
            },
            [this] { return isInterruptionRequested(); },
            [this](const ClassificationResult &result) {
                emit sendResult(result.sampleName, result.haplogroups, result.missing,
                                result.privateVariants, result.variants, result.status);
            });
}
