#pragma once
#include <QString>
#include <functional>

// What one SNP2Seq run over a variants file did.
struct Snp2seqOutcome
{
    enum class Status {
        NotRun,           // nothing has run (a worker whose thread never started)
        Written,          // the output holds one record per input record
        InputUnreadable,  // the variants file could not be opened or is not text; the output was not touched
        OutputIsInput,    // the output names the variants file; neither was touched
        OutputFailed,     // the output could not be written; an existing file is unchanged (*)
        Stopped           // stopped on request; an existing output file is unchanged (*)
    };
    Status status = Status::NotRun;
    int records = 0;      // records written (Written) or built before the stop or failure
    QString error;        // the system's reason (OutputFailed)
};

// Reads the variants file record by record (a record's body lines joined by a blank; a record
// without variants is the reference itself) and writes, per record in input order, its header
// line and the sequence that sequenceFromVariants builds on the reference named `referenceName`
// (snp2seqReferenceText). The output replaces an existing file only once it is complete;
// (*) in a folder that takes no new file, an existing output is written in place instead
// (results/textoutputfile.h) and left incomplete by a failure or a stop.
// `stopRequested` is asked before every record.
Snp2seqOutcome writeSequencesFromVariants(const QString &snpFile, const QString &outFile,
                                          const QString &referenceName,
                                          const std::function<bool()> &stopRequested = {});
