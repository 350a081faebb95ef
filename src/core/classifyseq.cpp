/*
 * Runs the whole-genome sequence classifier: run reads the full profile table, picks the indel
 * notation table and builds the reference row for refSeq, then passes every FASTA record through
 * classifySequenceSample via classifyFastaFiles and emits each result as sendResult.
 */
#include "classifyseq.h"

#include "alignment.h"
#include "indelnotationtable.h"
#include "profiletable.h"
#include "sequenceclassification.h"

#include <QElapsedTimer>

classifySeq::classifySeq(const QString &refSeq, const QString &profilePath, const QStringList &files)
    : profilePath(profilePath), files(files), refSeq(refSeq)
{
}

classifySeq::~classifySeq()
{
    requestInterruption();
    // Waiting here keeps run from reading refSeq, profilePath or files after they are destroyed.
    wait();
}

void classifySeq::run()
{
    // The time in the status counts from here, the reading of the table included.
    QElapsedTimer clock;
    clock.start();

    // Read with no region; a table that cannot be opened ends the run without emitting any row.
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
