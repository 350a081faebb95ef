#pragma once
#include <QString>

// What one run of the Multi-FASTA splitter did.
struct SplitResult
{
    enum class Status {
        Written,          // every record has its file
        InputUnreadable,  // the input could not be opened or is not text; nothing was written
        PrefixRefused,    // the prefix would leave the chosen folder, or holds a NUL character; nothing was written
        OutputIsInput,    // an output name is the input file (`path`, record `record`); nothing was written
        OutputFailed      // the file of record `record` (`path`) could not be written; the run stopped there
    };
    Status status = Status::Written;
    int written = 0;  // files written completely, records 1 to `written`
    int record = 0;   // the record that the failure or the refusal concerns
    QString path;     // the output path that failed, or the input that an output would replace
    QString error;    // the system's reason (OutputFailed)
};

// The file of record `number`: directory, separator, prefix, number, ".fasta".
QString splitterOutputPath(const QString &directory, const QString &prefix, int number);

// Writes every record of the multi-FASTA file `inputPath` (header line, sequence lines joined
// into one) into a file of its own in `directory`, named by `prefix` and the record's number.
// Existing files of those names are replaced, each only once its new contents are complete
// (results/textoutputfile.h: in a folder that takes no new file, written in place).
// Refuses, before writing anything, a prefix holding "/", ".." or NUL, and a run in which an
// output file would be the input itself. Stops at the first file that cannot be written.
SplitResult splitFastaFile(const QString &inputPath, const QString &directory, const QString &prefix);
