#pragma once
// What every fuzz target shares: the input as a user's file, and the checks that turn a broken
// contract into a crash that libFuzzer reports and keeps.

#include "textinput/textreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A contract the program promises whatever the input: abort (a libFuzzer finding) when broken.
#define FUZZ_REQUIRE(condition)                                                                 \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "contract broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// The program reads a user's choice from disk; so does every target. The file is rewritten for
// each input and checked afterwards: reading must never change it.
class FuzzInputFile
{
public:
    FuzzInputFile(const uint8_t *data, size_t size, const char *name = "input.txt")
        : bytes(reinterpret_cast<const char *>(data), qsizetype(size)), path(folder().filePath(QString::fromLatin1(name)))
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_REQUIRE(file.write(bytes) == bytes.size());
    }
    ~FuzzInputFile()
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
        FUZZ_REQUIRE(file.readAll() == bytes);
    }
    const QByteArray bytes;
    const QString path;

    static QTemporaryDir &folder()
    {
        static QTemporaryDir dir;
        return dir;
    }
};

// Qt's text decoding is the first thing every reader does; a target that works on text takes
// the input as UTF-8, as the readers do without a byte-order mark.
inline QString fuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Whether the readers take these bytes as text: a file that is not text reads as one that
// cannot be read (textinput/textreader.h).
inline bool readsAsText(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    return buffer.open(QIODevice::ReadOnly) && holdsText(buffer);
}

// Resources and Qt's text codecs want an application object; one for the whole process.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
