#include "sequencetools/snp2seqfile.h"
#include "sequencetools/fastarecords.h"
#include "sequencetools/samefile.h"
#include "sequencetools/sequencebuilder.h"
#include "textinput/textreader.h"

#include <QSaveFile>
#include <QTextStream>

Snp2seqOutcome writeSequencesFromVariants(const QString &snpFile, const QString &outFile,
                                          const QString &referenceName,
                                          const std::function<bool()> &stopRequested)
{
    Snp2seqOutcome outcome;
    if (sameFile(snpFile, outFile)) {
        outcome.status = Snp2seqOutcome::Status::OutputIsInput;
        return outcome;
    }
    TextFileReader input(snpFile);
    if (!input.isOpen()) {
        outcome.status = Snp2seqOutcome::Status::InputUnreadable;
        return outcome;
    }
    // No direct-write fallback: an existing file is replaced only by a complete one.
    QSaveFile output(outFile);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)) {
        outcome.status = Snp2seqOutcome::Status::OutputFailed;
        outcome.error = output.errorString();
        return outcome;
    }

    const QString referenceText = snp2seqReferenceText(referenceName);
    QTextStream out(&output);
    bool stopped = false;
    readFastaRecords(
            input,
            [&](const QString &header, const QString &body, int) {
                if (stopRequested && stopRequested()) {
                    stopped = true;
                    return false;
                }
                writeFastaRecord(out, header, sequenceFromVariants(body, referenceText));
                ++outcome.records;
                return true;
            },
            RecordLoopOptions{QStringLiteral(" "), true});

    out.flush();
    if (stopped) {
        output.cancelWriting(); // the temporary file goes, an existing output stays
        outcome.status = Snp2seqOutcome::Status::Stopped;
        return outcome;
    }
    if (out.status() != QTextStream::Ok || !output.commit()) {
        outcome.status = Snp2seqOutcome::Status::OutputFailed;
        outcome.error = output.errorString();
        return outcome;
    }
    outcome.status = Snp2seqOutcome::Status::Written;
    return outcome;
}
