// The one decoder of the program's text files: a lone surrogate that a UTF-16 or UTF-32 file
// carries becomes U+FFFD, as a bad byte of a UTF-8 file does, so the readers behind it see
// the same text whatever the file's encoding.

#include "testsupport.h"
#include <QtTest>

#include "classification/errordetection.h"
#include "classification/variantlistclassification.h"
#include "sequence/sequenceinput.h"
#include "textinput/textreader.h"

Q_DECLARE_METATYPE(QList<QStringList>)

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
