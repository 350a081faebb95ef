#pragma once
#include <QFile>
#include <QString>
#include <QTextStream>

// Every text file the program reads (FASTA samples, variants files, error-detection files,
// profile tables) is decoded here, so that all of them see the same text.
//
// A byte-order mark chooses UTF-16 or UTF-32 and is dropped; without one the file is UTF-8.
// The UTF-8 decoder already turns bytes it cannot read into U+FFFD, but the UTF-16 and UTF-32
// decoders pass a lone surrogate through, and no pattern of the program matches a line that
// holds one: cleaning would keep punctuation and N runs, and a variants line would look as if
// it held no digit. Such surrogates therefore become U+FFFD as well.

// The text with every surrogate that is not half of a high-low pair replaced by U+FFFD.
QString replaceUnpairedSurrogates(QString text);

// Reads a text file line by line, line ends (LF or CR LF) removed.
class TextFileReader
{
public:
    explicit TextFileReader(const QString &path);
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    // False when the file could not be opened; such a file reads as no lines.
    bool isOpen() const { return opened; }

    // The next line into *line; false at the end of the file.
    bool readLine(QString *line);

private:
    QFile file;
    QTextStream stream;
    bool opened = false;
};
