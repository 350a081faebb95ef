// The Multi-FASTA splitter: its record loop on the input (with both sets of options the
// sequence utilities use), then the splitter itself writing into a scratch folder. The first
// byte says whether the prefix is "rec" (even) or the input's first line, at most 12
// characters (odd), so that prefixes that would leave the folder are tried too; the rest is
// the file. The input is never changed, and the folder then holds exactly one file per record,
// each with the record's header line and its sequence lines joined into one; a file that is
// not text gives no file at all.
#include "fuzzsupport.h"

#include "sequencetools/fastarecords.h"
#include "sequencetools/splitter.h"
#include "textinput/textreader.h"

#include <QDir>

namespace {

// A file per record: many records find nothing that a few do not.
constexpr qsizetype mostRecordsWritten = 24;

struct Record
{
    QString header;
    QString body;
};

QList<Record> loopRecords(TextFileReader &in, const RecordLoopOptions &options)
{
    QList<Record> records;
    readFastaRecords(
            in,
            [&](const QString &header, const QString &body, int number) {
                FUZZ_REQUIRE(number == records.size() + 1);
                // The header line as read; only the first record may stand without one.
                FUZZ_REQUIRE(header.startsWith(u'>') || (header.isEmpty() && number == 1));
                FUZZ_REQUIRE(!body.contains(u'\n'));
                FUZZ_REQUIRE(options.keepRecordsWithoutBody || !body.isEmpty());
                records.append({header, body});
                return true;
            },
            options);
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    if (size == 0)
        return 0;
    FuzzInputFile input(data + 1, size - 1, "multi.fasta");
    const bool text = readsAsText(input.bytes);
    {
        TextFileReader reader(input.path);
        FUZZ_REQUIRE(reader.isOpen() == text);
        loopRecords(reader, RecordLoopOptions{QStringLiteral(" "), true});
    }
    if (input.bytes.count('>') >= mostRecordsWritten)
        return 0;

    QString prefix = QStringLiteral("rec");
    if (data[0] & 1)
        prefix = fuzzText(data + 1, size - 1).section(u'\n', 0, 0).left(12);
    QDir folder(FuzzInputFile::folder().filePath(QStringLiteral("split")));
    folder.removeRecursively();
    FUZZ_REQUIRE(folder.mkpath(QStringLiteral(".")));

    const SplitResult result = splitFastaFile(input.path, folder.path(), prefix);
    const QStringList written =
            folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    // A NUL would cut the file name short: refused like a prefix that leaves the folder.
    if (prefix.contains(u'/') || prefix.contains(QLatin1String("..")) || prefix.contains(QChar(0))) {
        FUZZ_REQUIRE(result.status == SplitResult::Status::PrefixRefused && written.isEmpty());
        return 0;
    }
    // A file that is not text is refused like one that cannot be read.
    if (!text) {
        FUZZ_REQUIRE(result.status == SplitResult::Status::InputUnreadable && written.isEmpty());
        return 0;
    }
    FUZZ_REQUIRE(result.status == SplitResult::Status::Written);

    TextFileReader again(input.path);
    const QList<Record> records = loopRecords(again, {});
    FUZZ_REQUIRE(result.written == records.size());
    FUZZ_REQUIRE(written.size() == records.size());
    for (qsizetype k = 0; k < records.size(); ++k) {
        QFile file(splitterOutputPath(folder.path(), prefix, int(k + 1)));
        FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
        const QString expected = records.at(k).header + u'\n' + records.at(k).body + u'\n';
        FUZZ_REQUIRE(QString::fromUtf8(file.readAll()) == expected);
    }
    return 0;
}
