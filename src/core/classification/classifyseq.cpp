#include "classification/classifyseq.h"

#include "sequence/alignment.h"
#include "notation/indelnotationtable.h"
#include "classification/profiletable.h"
#include "classification/sequenceclassification.h"

#include <QElapsedTimer>

classifySeq::classifySeq(const QString &refSeq, const QString &profilePath, const QStringList &files)
    : profilePath(profilePath), files(files), refSeq(refSeq)
{
}

classifySeq::~classifySeq()
{
    requestInterruption();
    wait();
}

void classifySeq::run()
{
    // The time in the status counts from here, the reading of the table included.
    QElapsedTimer clock;
    clock.start();

    const std::optional<ProfileTable> profiles = readProfileTable(profilePath);
    if (!profiles)
        return;
    const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);
    const ReferenceRow reference = ReferenceRow::forReference(refSeq);

    classifyFastaFiles(
            files, clock,
            [&](const FastaSample &sample) {
                return classifySequenceSample(reference, refSeq, *profiles, indelNotation, sample);
            },
            [this] { return isInterruptionRequested(); },
            [this](const ClassificationResult &result) {
                emit sendResult(result.sampleName, result.haplogroups, result.missing,
                                result.privateVariants, result.variants, result.status);
            });
}
