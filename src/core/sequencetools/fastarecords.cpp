/*
 * Reads header-led records from a text file, handing each header and its joined body lines to a
 * callback in turn, and writes one record back as text.
 */
#include "sequencetools/fastarecords.h"
#include "textinput/textreader.h"

void readFastaRecords(TextFileReader &in, const FastaRecordHandler &handler, const RecordLoopOptions &options)
{
    QString header;
    bool headerSeen = false;
    QString body;
    int number = 1;
    // A record is due once its body holds text or, with keepRecordsWithoutBody, once any header
    // has been read, so lines before the first header count only with text.
    const auto pending = [&] { return !body.isEmpty() || (options.keepRecordsWithoutBody && headerSeen); };

    QString line;
    while (in.readLine(&line)) {
        if (line.startsWith(u'>')) {
            if (pending()) {
                if (!handler(header, body, number))
                    return;
                // Only records handed on are numbered, so a dropped bodyless header takes no
                // number.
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

QString fastaRecordText(const QString &header, const QString &text)
{
    return header + u'\n' + text + u'\n';
}
