// The one decoder of the program's text files: a lone surrogate that a UTF-16 or UTF-32 file
// carries becomes U+FFFD, as a bad byte of a UTF-8 file does, so the readers behind it see
// the same text whatever the file's encoding; and a file that is not text (an archive, NUL
// bytes in 8-bit text) reads as one that cannot be read.

#include "testsupport.h"
#include <QtConcurrent>
#include <QtTest>

#include <sys/stat.h>

#include "classification/errordetection.h"
#include "classification/variantlistclassification.h"
#include "notation/variantlist.h"
#include "sequence/sequenceinput.h"
#include "textinput/textreader.h"

Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

const QChar replacement = QChar::ReplacementCharacter;

// A text given unit by unit, lone surrogates included.
QString units(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The lines of `text` (ended by line feeds) in `encoding` with its byte-order mark, written
// unit by unit so that a lone surrogate reaches the file as it stands.
QByteArray encoded(const QString &text, const QString &encoding)
{
    QList<uint> units; // UTF-16 code units, or code points for UTF-32
    const bool utf32 = encoding.startsWith(QLatin1String("UTF-32"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (utf32 && c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            units << QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        } else {
            units << c.unicode();
        }
    }
    units.prepend(0xFEFF);
    const int width = utf32 ? 4 : 2;
    const bool bigEndian = encoding.endsWith(QLatin1String("BE"));
    QByteArray bytes;
    for (const uint unit : std::as_const(units)) {
        for (int k = 0; k < width; ++k) {
            const int shift = 8 * (bigEndian ? width - 1 - k : k);
            bytes.append(char((unit >> shift) & 0xFF));
        }
    }
    return bytes;
}

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file `lines` make in `encoding`, and the UTF-8 file of the same lines with U+FFFD
// wherever a lone surrogate stands: what a UTF-8 file with a bad byte there reads as.
struct FilePair
{
    QString encodedPath;
    QString utf8Path;
};

FilePair writePair(const QTemporaryDir &dir, const QStringList &lines, const QString &encoding)
{
    const QString text = lines.join(u'\n') + u'\n';
    return {writeBytes(dir, QStringLiteral("encoded.txt"), encoded(text, encoding)),
            writeBytes(dir, QStringLiteral("utf8.txt"), replaceUnpairedSurrogates(text).toUtf8())};
}

QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray out;
    for (const unsigned char value : values)
        out.append(char(value));
    return out;
}

void addEncodings()
{
    QTest::addColumn<QString>("encoding");
    for (const char *encoding : {"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"})
        QTest::newRow(encoding) << QString::fromLatin1(encoding);
}

} // namespace

class TestTextReader : public QObject
{
    Q_OBJECT
private slots:
    void replaceUnpairedSurrogates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("plain text") << "ACGT é" << "ACGT é";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("pair kept") << "a" + pair + "b" << "a" + pair + "b";
        QTest::newRow("lone high") << units(u"a\xD800" "b") << "a" + QString(replacement) + "b";
        QTest::newRow("lone low") << units(u"a\xDC00" "b") << "a" + QString(replacement) + "b";
        QTest::newRow("high at the end") << units(u"ab\xDBFF") << "ab" + QString(replacement);
        QTest::newRow("low before high") << units(u"\xDC00\xD800")
                                         << QString(replacement) + QString(replacement);
        QTest::newRow("two highs then low") << units(u"\xD800\xD800\xDC00")
                                            << QString(replacement) + units(u"\xD800\xDC00");
    }
    void replaceUnpairedSurrogates()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::replaceUnpairedSurrogates(text), expected);
    }

    // Before, an archive or a binary file was decoded into lines of replacement characters and
    // stray letters: a compressed FASTA became samples with a confident haplogroup.
    void onlyTextIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<QStringList>>("lines");
        const QStringList fasta{">s1", "ACGT"};
        const QByteArray text(">s1\nACGT\n");
        const auto refused = std::optional<QStringList>();
        QTest::newRow("gzip") << bytes({0x1f, 0x8b, 0x08, 0x08, 0, 0, 0, 0, 0, 0x03}) + text << refused;
        QTest::newRow("zip") << QByteArray("PK\x03\x04\x14\x00\x00\x00") + text << refused;
        QTest::newRow("empty zip") << QByteArray("PK\x05\x06") + QByteArray(18, '\0') << refused;
        QTest::newRow("bzip2") << QByteArray("BZh91AY&SY") + text << refused;
        QTest::newRow("empty bzip2") << QByteArray("BZh9") + bytes({0x17, 0x72, 0x45, 0x38, 0x50, 0x90, 0, 0, 0, 0})
                                     << refused;
        QTest::newRow("xz") << bytes({0xfd, '7', 'z', 'X', 'Z', 0x00, 0x00, 0x04}) + text << refused;
        QTest::newRow("NUL in 8-bit text") << QByteArray(">s1\nAC\0GT\n", 10) << refused;
        QTest::newRow("NUL after a UTF-8 mark") << QByteArray("\xef\xbb\xbf>s1\nAC\0GT\n", 13) << refused;
        QTest::newRow("NUL far into the file")
                << QByteArray(">s1\n") + QByteArray(200000, 'A') + QByteArray(1, '\0') + QByteArray("\n") << refused;
        QTest::newRow("UTF-16LE without its mark")
                << QByteArray(reinterpret_cast<const char *>(u">s1\nACGT\n"), 18) << refused;
        for (const char *encoding : {"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"})
            QTest::newRow(encoding) << encoded(fasta.join(u'\n') + u'\n', QString::fromLatin1(encoding))
                                    << std::optional<QStringList>(fasta);
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf") + text << std::optional<QStringList>(fasta);
        QTest::newRow("ordinary text") << text << std::optional<QStringList>(fasta);
        QTest::newRow("CR LF line ends") << QByteArray(">s1\r\nACGT\r\n") << std::optional<QStringList>(fasta);
        QTest::newRow("text that begins like bzip2") << QByteArray("BZh9 is a name\n")
                                                     << std::optional<QStringList>(QStringList{"BZh9 is a name"});
        QTest::newRow("text that begins like zip") << QByteArray("PKD1\n") << std::optional<QStringList>(QStringList{"PKD1"});
        QTest::newRow("empty file") << QByteArray() << std::optional<QStringList>(QStringList());
    }
    void onlyTextIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<QStringList>, lines);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, QStringLiteral("input"), content);
        QCOMPARE(readTextLines(path), lines);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(holdsText(buffer), lines.has_value());
        QCOMPARE(buffer.pos(), qint64(0));
    }

    // A pipe can be read only once: the check must not cost the reader its text, and a second
    // pass reads the same lines again.
    void pipeAndRewind()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QFuture<void> writer = QtConcurrent::run([path] {
            QFile fifo(path);
            if (fifo.open(QIODevice::WriteOnly))
                fifo.write(">s1\nACGT\n");
        });
        TextFileReader reader(path);
        writer.waitForFinished();
        QVERIFY(reader.isOpen());
        for (int pass = 0; pass < 2; ++pass) {
            QStringList lines;
            QString line;
            while (reader.readLine(&line))
                lines << line;
            QCOMPARE(lines, (QStringList{">s1", "ACGT"}));
            QVERIFY(reader.rewind());
        }
    }

    void readerDecodesEveryEncoding_data() { addEncodings(); }
    // The mark chooses the encoding and is not part of the first line; the pair outside the
    // Basic Multilingual Plane survives.
    void readerDecodesEveryEncoding()
    {
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const QString astral = QString::fromUcs4(U"\U00010348");
        const QString path = writeBytes(dir, "t.txt", encoded(">a" + astral + units(u"\n\xD800x\nlast"), encoding));
        TextFileReader reader(path);
        QVERIFY(reader.isOpen());
        QStringList lines;
        QString line;
        while (reader.readLine(&line))
            lines << line;
        QCOMPARE(lines, (QStringList{">a" + astral, QString(replacement) + "x", "last"}));
    }

    void fastaCleaning_data() { addEncodings(); }
    // Before, every pattern of the cleaning failed on the line: the dashes and the run of five
    // N stayed in the sample.
    void fastaCleaning()
    {
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const FilePair files = writePair(dir, {">s1", units(u"AC\xD800GT-NN"), "NNN-TT"}, encoding);
        const QString clean = writeTextFile(dir, "clean.fasta", {">s1", "ACGT-NN", "NNN-TT"});
        const FastaFile read = readFastaSamples(files.encodedPath);
        const FastaFile expected = readFastaSamples(clean);
        QCOMPARE(read.samples.size(), 1);
        QCOMPARE(read.samples.first().name, expected.samples.first().name);
        QCOMPARE(cleanSequence(read.samples.first().sequence), QStringLiteral("NACGTTTN"));
        QCOMPARE(cleanSequence(read.samples.first().sequence), cleanSequence(expected.samples.first().sequence));
    }

    void variantsLine_data() { addEncodings(); }
    // Before, the variants line did not seem to hold a digit and the sample had no row.
    void variantsLine()
    {
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const FilePair files = writePair(dir, {">s1", units(u"73 \xDC00 263"), ">s2", "750"}, encoding);
        const AnalysisRows read = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), files.encodedPath);
        const AnalysisRows utf8 = classifyVariantsFile(rcrs(), variantListFixture("threeentries.txt"), files.utf8Path);
        QCOMPARE(read.failure, AnalysisRows::Failure::None);
        QCOMPARE(read.rows, utf8.rows);
        QCOMPARE(read.rows.size(), 2);
        const AnalysisRows without = classifyVariantsFile(
                rcrs(), variantListFixture("threeentries.txt"), writeTextFile(dir, "without.txt", {">s1", "73 263", ">s2", "750"}));
        QCOMPARE(read.rows.at(0).at(1), without.rows.at(0).at(1));
        QCOMPARE(read.rows.at(1), without.rows.at(1));
    }

    void errorDetectionRecord_data() { addEncodings(); }
    void errorDetectionRecord()
    {
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const FilePair files = writePair(dir, {">s1", units(u"73 \xD800 263"), "#B E"}, encoding);
        const AnalysisRows read = findErrorRows(rcrs(), variantListFixture("threeentries.txt"), files.encodedPath);
        const AnalysisRows utf8 = findErrorRows(rcrs(), variantListFixture("threeentries.txt"), files.utf8Path);
        QCOMPARE(read.failure, AnalysisRows::Failure::None);
        QCOMPARE(read.rows, utf8.rows);
        QCOMPARE(read.rows.size(), 1);
        const QStringList row = read.rows.first();
        QCOMPARE(row.mid(0, 4), (QStringList{"s1", "B:750; E:No", "A", ""}));
    }
};

QTEST_GUILESS_MAIN(TestTextReader)
#include "tst_textreader.moc"
