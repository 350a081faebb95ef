#pragma once
#include <QBuffer>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <optional>

class QIODevice;

// Every text file the program reads (FASTA samples, variants files, error-detection files,
// profile tables, the inputs of SNP2Seq and the splitter) is decoded here, so that all of
// them see the same text.
//
// A byte-order mark chooses UTF-16 or UTF-32 and is dropped; without one the file is UTF-8.
// The UTF-8 decoder already turns bytes it cannot read into U+FFFD, but the UTF-16 and UTF-32
// decoders pass a lone surrogate through, and no pattern of the program matches a line that
// holds one: cleaning would keep punctuation and N runs, and a variants line would look as if
// it held no digit. Such surrogates therefore become U+FFFD as well.
//
// A file that is not text reads as a file that cannot be read. Decoded, a compressed FASTA
// (".fasta.gz", the usual download) or any other binary file gives lines of replacement
// characters and stray letters, which the sequence classifiers would align and place with
// confidence in some haplogroup.

// The text with every surrogate that is not half of a high-low pair replaced by U+FFFD.
QString replaceUnpairedSurrogates(QString text);

// False for the bytes of a file that is not text: one that begins with the signature of a
// gzip, zip, bzip2 or xz archive, or one that holds a NUL byte without beginning with a
// UTF-16 or UTF-32 byte-order mark (whose text is full of NUL bytes). An empty file is text.
// Reads `device` (one that can seek) from its start to its end and leaves it at its start;
// false when it cannot.
bool holdsText(QIODevice &device);

// Reads a text file line by line, line ends (LF or CR LF) removed.
class TextFileReader
{
public:
    explicit TextFileReader(const QString &path);
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    // False when the file could not be opened or is not text; such a file reads as no lines.
    bool isOpen() const { return opened; }

    // The next line into *line; false at the end of the file.
    bool readLine(QString *line);

    // Back to the first line of the same open file, for a second pass; false when it cannot.
    bool rewind();

private:
    QFile file;
    QBuffer kept;                // what a pipe gave, which cannot be read a second time
    QIODevice *source = nullptr; // the file, or what was kept of it
    std::optional<QTextStream> stream;
    bool opened = false;
};
