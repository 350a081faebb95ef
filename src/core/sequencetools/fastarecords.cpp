#include "sequencetools/fastarecords.h"
#include "textinput/textreader.h"
#include <QTextStream>

void readFastaRecords(QTextStream &in, const FastaRecordHandler &handler, const RecordLoopOptions &options)
{
    QString header;
    bool headerSeen = false;
    QString body;
    int number = 1;
    const auto pending = [&] { return !body.isEmpty() || (options.keepRecordsWithoutBody && headerSeen); };

    QString line;
    while (in.readLineInto(&line)) {
        // The text every other reader sees: a lone surrogate (UTF-16 and UTF-32 decoding pass
        // one through) would make every pattern fail on the whole variants line.
        line = replaceUnpairedSurrogates(std::move(line));
        if (line.startsWith(u'>')) {
            if (pending()) {
                if (!handler(header, body, number))
                    return;
                ++number;
            }
            header = line;
            headerSeen = true;
            body.clear();
        } else if (!line.isEmpty()) {
            if (!body.isEmpty())
                body += options.bodyLineJoiner;
            body += line;
        }
    }
    if (pending())
        handler(header, body, number);
}

void writeFastaRecord(QTextStream &out, const QString &header, const QString &text)
{
    out << header << '\n' << text << '\n';
}
