/*
 * Turns a file of variant records into a file of sequences, one record at a time, through an
 * output that is committed only after the loop, and reports how far it got.
 */
#include "sequencetools/snp2seqfile.h"
#include "sequencetools/fastarecords.h"
#include "sequencetools/samefile.h"
#include "sequencetools/sequencebuilder.h"
#include "textinput/textreader.h"
#include "results/textoutputfile.h"

Snp2seqOutcome writeSequencesFromVariants(const QString &snpFile, const QString &outFile,
                                          const QString &referenceName,
                                          const std::function<bool()> &stopRequested)
{
    Snp2seqOutcome outcome;
    // Checked before anything is opened, so the output never replaces the file still being read.
    if (sameFile(snpFile, outFile)) {
        outcome.status = Snp2seqOutcome::Status::OutputIsInput;
        return outcome;
    }
    TextFileReader input(snpFile);
    if (!input.isOpen()) {
        outcome.status = Snp2seqOutcome::Status::InputUnreadable;
        return outcome;
    }
    TextOutputFile output(outFile);
    if (!output.open()) {
        outcome.status = Snp2seqOutcome::Status::OutputFailed;
        outcome.error = output.errorString();
        return outcome;
    }

    const QString referenceText = snp2seqReferenceText(referenceName);
    bool stopped = false;
    readFastaRecords(
            input,
            [&](const QString &header, const QString &body, int) {
                // Asked before each record is built; the record then being due is neither built
                // nor counted.
                if (stopRequested && stopRequested()) {
                    stopped = true;
                    return false;
                }
                // A failed write ends the loop without setting stopped, so the run still reaches
                // the commit, whose result decides the status.
                if (!output.write(fastaRecordText(header, sequenceFromVariants(body, referenceText))))
                    return false;
                ++outcome.records;
                return true;
            },
            RecordLoopOptions{QStringLiteral(" "), true});

    if (stopped) {
        output.cancel();
        outcome.status = Snp2seqOutcome::Status::Stopped;
        return outcome;
    }
    if (!output.commit()) {
        outcome.status = Snp2seqOutcome::Status::OutputFailed;
        outcome.error = output.errorString();
        return outcome;
    }
    outcome.status = Snp2seqOutcome::Status::Written;
    return outcome;
}
