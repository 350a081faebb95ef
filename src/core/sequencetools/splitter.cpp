#include "sequencetools/splitter.h"
#include "sequencetools/fastarecords.h"
#include "sequencetools/samefile.h"
#include "textinput/textreader.h"
#include "results/textoutputfile.h"

#include <QDir>

namespace {

// A NUL character ends a file name for the system: the file would be written under the part
// before it, a name no check here has seen, possibly the input's own.
bool leavesDirectory(const QString &prefix)
{
    return prefix.contains(u'/') || prefix.contains(QDir::separator()) || prefix.contains(QLatin1String(".."))
            || prefix.contains(QChar(0));
}

} // namespace

QString splitterOutputPath(const QString &directory, const QString &prefix, int number)
{
    return directory + QDir::separator() + prefix + QString::number(number) + QStringLiteral(".fasta");
}

SplitResult splitFastaFile(const QString &inputPath, const QString &directory, const QString &prefix)
{
    SplitResult result;
    if (leavesDirectory(prefix)) {
        result.status = SplitResult::Status::PrefixRefused;
        return result;
    }
    TextFileReader input(inputPath);
    if (!input.isOpen()) {
        result.status = SplitResult::Status::InputUnreadable;
        result.path = inputPath;
        return result;
    }

    // The records are counted first: were one of the outputs the input itself, it would be
    // replaced while records after it are still to be read.
    int records = 0;
    readFastaRecords(input, [&](const QString &, const QString &, int number) {
        records = number;
        return true;
    });
    for (int number = 1; number <= records; ++number) {
        if (sameFile(splitterOutputPath(directory, prefix, number), inputPath)) {
            result.status = SplitResult::Status::OutputIsInput;
            result.record = number;
            result.path = inputPath;
            return result;
        }
    }

    if (!input.rewind()) {
        result.status = SplitResult::Status::InputUnreadable;
        result.path = inputPath;
        return result;
    }
    readFastaRecords(input, [&](const QString &header, const QString &body, int number) {
        const QString path = splitterOutputPath(directory, prefix, number);
        QString error;
        if (!saveTextFile(path, fastaRecordText(header, body), &error)) {
            result.status = SplitResult::Status::OutputFailed;
            result.record = number;
            result.path = path;
            result.error = error;
            return false;
        }
        result.written = number;
        return true;
    });
    return result;
}
