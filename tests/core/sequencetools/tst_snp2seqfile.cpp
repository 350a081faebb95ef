// SNP2Seq over files: one FASTA record per variants record, built on the named reference; the
// variants file is never touched and an output file is replaced only by a complete one.

#include <QtTest>

#include "sequencetools/sequencebuilder.h"
#include "sequencetools/snp2seqfile.h"
#include "testsupport.h"

#include <unistd.h>

namespace {

using Status = Snp2seqOutcome::Status;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString seqOn(const QString &variants, const char *referenceName = "rCRS")
{
    return sequenceFromVariants(variants, reference(referenceName));
}

} // namespace

class TestSnp2seqFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void recordsInInputOrder()
    {
        const QString input = writeTextFile(dir, QStringLiteral("records.txt"),
                                            {">A", "73G 263G", ">A", "249d", ">B", "", ">C", "315+C"});
        const QString output = dir.filePath(QStringLiteral("records.fasta"));
        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Status::Written);
        QCOMPARE(outcome.records, 4);
        const QStringList expected{">A", seqOn("73G 263G"), ">A", seqOn("249d"), ">B", rcrs(), ">C", seqOn("315+C")};
        QCOMPARE(QString::fromUtf8(contents(output)), expected.join(u'\n') + u'\n');
    }

    // A list wrapped over two lines loses no variant, and a sample whose variants line is
    // empty is the reference, also as the last record of the file.
    void wrappedAndEmptyVariantLists()
    {
        const QString input = writeTextFile(dir, QStringLiteral("wrapped.txt"),
                                            {"73G", ">wrapped", "73G 263G", "315+C", ">empty"});
        const QString output = dir.filePath(QStringLiteral("wrapped.fasta"));
        QCOMPARE(writeSequencesFromVariants(input, output, QStringLiteral("rCRS")).status, Status::Written);
        const QStringList expected{"", seqOn("73G"), ">wrapped", seqOn("73G 263G 315+C"), ">empty", rcrs()};
        QCOMPARE(QString::fromUtf8(contents(output)), expected.join(u'\n') + u'\n');
        QVERIFY(seqOn("73G 263G 315+C") != seqOn("73G 263G315+C"));
    }

    // A UTF-16 file with a lone surrogate in a variants line: the line keeps its variants, as
    // every other reader reads it (no pattern matches a text holding a lone surrogate).
    void loneSurrogateInUtf16()
    {
        const QString text = QStringLiteral(">A\n73G ") + QChar(0xD800) + QStringLiteral(" 263G\n");
        QByteArray bytes("\xff\xfe", 2);
        bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QFile file(dir.filePath(QStringLiteral("utf16.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const QString output = dir.filePath(QStringLiteral("utf16.fasta"));
        QCOMPARE(writeSequencesFromVariants(file.fileName(), output, QStringLiteral("rCRS")).status, Status::Written);
        QCOMPARE(QString::fromUtf8(contents(output)), QStringLiteral(">A\n") + seqOn("73G 263G") + u'\n');
    }

    void referenceByName()
    {
        const QString input = writeTextFile(dir, QStringLiteral("73.txt"), {">A", "73"});
        const QString onRsrs = dir.filePath(QStringLiteral("rsrs.fasta"));
        const QString onRcrs = dir.filePath(QStringLiteral("rcrs.fasta"));
        QCOMPARE(writeSequencesFromVariants(input, onRsrs, QStringLiteral("RSRS")).status, Status::Written);
        QCOMPARE(writeSequencesFromVariants(input, onRcrs, QStringLiteral("rCRS")).status, Status::Written);
        QCOMPARE(contents(onRsrs), (">A\n" + seqOn("73", "RSRS") + "\n").toUtf8());
        QCOMPARE(contents(onRcrs), (">A\n" + seqOn("73") + "\n").toUtf8());
    }

    void emptyInputEmptiesTheOutput()
    {
        const QString input = writeTextFile(dir, QStringLiteral("empty.txt"), {});
        const QString output = writeTextFile(dir, QStringLiteral("old.fasta"), {">old", "ACGT"});
        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Status::Written);
        QCOMPARE(outcome.records, 0);
        QVERIFY(QFileInfo::exists(output));
        QCOMPARE(contents(output), QByteArray());
    }

    void unreadableInputLeavesTheOutput()
    {
        const QString output = writeTextFile(dir, QStringLiteral("keep.fasta"), {">old", "ACGT"});
        const Snp2seqOutcome outcome =
                writeSequencesFromVariants(dir.filePath(QStringLiteral("missing.txt")), output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Status::InputUnreadable);
        QCOMPARE(contents(output), QByteArray(">old\nACGT\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("never.fasta"))));
        writeSequencesFromVariants(dir.filePath(QStringLiteral("missing.txt")), dir.filePath(QStringLiteral("never.fasta")),
                                   QStringLiteral("rCRS"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("never.fasta"))));
    }

    // The output named as the variants file, by its own path or through a link, is refused
    // and the variants file keeps every byte.
    void outputThatIsTheInput_data()
    {
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("link"); // "", "symbolic" or "hard"
        QTest::newRow("same path") << "variants.txt" << "";
        QTest::newRow("same file, other spelling") << "./sub/../variants.txt" << "";
        QTest::newRow("symbolic link") << "link.fasta" << "symbolic";
        QTest::newRow("hard link") << "hard.fasta" << "hard";
    }
    void outputThatIsTheInput()
    {
        QFETCH(QString, outputName);
        QFETCH(QString, link);
        QTemporaryDir here;
        QVERIFY(QDir(here.path()).mkdir(QStringLiteral("sub")));
        const QString input = writeTextFile(here, QStringLiteral("variants.txt"), {">A", "73G 263G", ">B", "249d"});
        const QByteArray before = contents(input);
        const QString output = here.filePath(outputName);
        if (link == QLatin1String("symbolic"))
            QVERIFY(QFile::link(input, output));
        else if (link == QLatin1String("hard"))
            QCOMPARE(::link(QFile::encodeName(input).constData(), QFile::encodeName(output).constData()), 0);

        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Status::OutputIsInput);
        QCOMPARE(contents(input), before);
        QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::System).size(), link.isEmpty() ? 1 : 2);
    }

    // CI runs as root: a folder that cannot hold the output is one whose path runs through
    // a regular file.
    void unwritableOutput()
    {
        const QString input = writeTextFile(dir, QStringLiteral("ok.txt"), {">A", "73G"});
        const QString notAFolder = writeTextFile(dir, QStringLiteral("plain"), {"x"});
        const QString output = notAFolder + QStringLiteral("/out.fasta");
        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Status::OutputFailed);
        QVERIFY(!outcome.error.isEmpty());
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(contents(notAFolder), QByteArray("x\n"));
    }

    // Stopped midway (the window closed), the run leaves an existing output as it was and no
    // temporary file behind.
    void stopLeavesTheOldOutput()
    {
        QTemporaryDir here;
        const QString input = writeTextFile(here, QStringLiteral("three.txt"), {">A", "73G", ">B", "263G", ">C", "249d"});
        const QString output = writeTextFile(here, QStringLiteral("old.fasta"), {">old", "ACGT"});
        int asked = 0;
        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"),
                                                                  [&] { return ++asked == 2; });
        QCOMPARE(outcome.status, Status::Stopped);
        QCOMPARE(outcome.records, 1);
        QCOMPARE(contents(output), QByteArray(">old\nACGT\n"));
        QCOMPARE(QDir(here.path()).entryList(QDir::Files).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSnp2seqFile)
#include "tst_snp2seqfile.moc"
