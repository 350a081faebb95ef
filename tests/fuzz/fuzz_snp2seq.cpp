// SNP2Seq: the variants text built into a sequence on either reference, then the variants file
// written into a FASTA file in a scratch folder. The first byte chooses the reference (RSRS
// when odd); the rest is the text, and the file. The built sequence holds only the letters of
// the reference and of the tokens, and is never longer than the reference and the text
// together; the file holds each record's header and sequence, in order (nothing when the
// variants file is not text), and the variants file is never changed.
#include "fuzzsupport.h"

#include "notation/patterns.h"
#include "sequencetools/fastarecords.h"
#include "sequencetools/sequencebuilder.h"
#include "sequencetools/snp2seqfile.h"
#include "textinput/textreader.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>

namespace {

// Each record writes a whole genome; a file of many records finds nothing that a few do not.
constexpr qsizetype mostRecordsWritten = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    static const QRegularExpression lettersOnly = unicodePattern(QStringLiteral("^\\w*$"));
    if (size == 0)
        return 0;
    const QString referenceName = data[0] & 1 ? QStringLiteral("RSRS") : QStringLiteral("rCRS");
    const QString reference = snp2seqReferenceText(referenceName);
    FUZZ_REQUIRE(reference.size() == 16569);

    const QString text = fuzzText(data + 1, size - 1);
    const QString built = sequenceFromVariants(text, reference);
    FUZZ_REQUIRE(built.size() <= reference.size() + text.size());
    FUZZ_REQUIRE(lettersOnly.match(built).hasMatch());

    FuzzInputFile input(data + 1, size - 1, "variants.txt");
    if (input.bytes.count('>') >= mostRecordsWritten)
        return 0;
    const QString outPath = FuzzInputFile::folder().filePath(QStringLiteral("sequences.fasta"));
    QFile::remove(outPath);
    const Snp2seqOutcome outcome = writeSequencesFromVariants(input.path, outPath, referenceName);
    TextFileReader in(input.path);
    // A file that is not text is refused like one that cannot be read: nothing is written.
    FUZZ_REQUIRE(in.isOpen() == readsAsText(input.bytes));
    if (!in.isOpen()) {
        FUZZ_REQUIRE(outcome.status == Snp2seqOutcome::Status::InputUnreadable && !QFileInfo::exists(outPath));
        return 0;
    }
    FUZZ_REQUIRE(outcome.status == Snp2seqOutcome::Status::Written);

    // What the file must hold: every record the loop reads, its header and its sequence.
    QString expected;
    int records = 0;
    readFastaRecords(
            in,
            [&](const QString &header, const QString &body, int) {
                expected += header + u'\n' + sequenceFromVariants(body, reference) + u'\n';
                ++records;
                return true;
            },
            RecordLoopOptions{QStringLiteral(" "), true});
    FUZZ_REQUIRE(outcome.records == records);
    QFile output(outPath);
    FUZZ_REQUIRE(output.open(QIODevice::ReadOnly));
    FUZZ_REQUIRE(QString::fromUtf8(output.readAll()) == expected);
    return 0;
}
