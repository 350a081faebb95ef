// The Multi-FASTA splitter: one file per record, named by prefix and record number, never
// over its input, never outside the chosen folder, and a failed file stops the run.

#include <QtTest>

#include "sequencetools/splitter.h"
#include "testsupport.h"

namespace {

using Status = SplitResult::Status;

// An unopenable file yields an empty array, the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &path)
{
    // QDir::System also lists entries such as broken symbolic links. The names are sorted because
    // entryList leaves them unsorted here.
    QStringList names = QDir(path).entryList(QDir::Files | QDir::System);
    names.sort();
    return names;
}

} // namespace

class TestSplitter : public QObject
{
    Q_OBJECT

private slots:
    void outputPath()
    {
        // The path is the folder, a slash, the prefix, the record number and ".fasta"; an empty
        // prefix leaves the bare number.
        QCOMPARE(splitterOutputPath(QStringLiteral("/data/out"), QStringLiteral("splitter_"), 10),
                 QStringLiteral("/data/out/splitter_10.fasta"));
        QCOMPARE(splitterOutputPath(QStringLiteral("/data/out"), QString(), 1), QStringLiteral("/data/out/1.fasta"));
    }

    void oneFilePerRecord()
    {
        QTemporaryDir in, out;
        const QString input = writeTextFile(in, QStringLiteral("many.fasta"),
                                            {">A one", "AC GT", "", "TTGA ", ">B", "GG", ">C"});
        // The header line is kept whole. Sequence lines are joined with their inner and trailing
        // blanks kept ("AC GT" and "TTGA " give "AC GTTTGA "), and the empty line adds nothing.
        // The trailing >C has no sequence, so it gets no file and no number.
        const SplitResult result = splitFastaFile(input, out.path(), QStringLiteral("splitter_"));
        QCOMPARE(result.status, Status::Written);
        QCOMPARE(result.written, 2);
        QCOMPARE(filesIn(out.path()), (QStringList{"splitter_1.fasta", "splitter_2.fasta"}));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_1.fasta"))), QByteArray(">A one\nAC GTTTGA \n"));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_2.fasta"))), QByteArray(">B\nGG\n"));
    }

    // Numbers have no leading zeros: the tenth record comes after the ninth.
    void tenAndMoreRecords()
    {
        QTemporaryDir in, out;
        QStringList lines;
        QStringList expectedNames;
        for (int n = 1; n <= 12; ++n) {
            lines << QStringLiteral(">sample%1").arg(n) << QStringLiteral("ACGT").repeated(n);
            expectedNames << QStringLiteral("part%1.fasta").arg(n);
        }
        // Sorting the names as strings puts part10 before part2, matching the order filesIn
        // returns.
        expectedNames.sort();
        const QString input = writeTextFile(in, QStringLiteral("twelve.fasta"), lines);
        const SplitResult result = splitFastaFile(input, out.path(), QStringLiteral("part"));
        QCOMPARE(result.status, Status::Written);
        QCOMPARE(result.written, 12);
        QCOMPARE(filesIn(out.path()), expectedNames);
        QCOMPARE(contents(out.filePath(QStringLiteral("part10.fasta"))),
                 (">sample10\n" + QStringLiteral("ACGT").repeated(10) + "\n").toUtf8());
    }

    void sequenceBeforeAnyHeaderAndEmptyPrefix()
    {
        QTemporaryDir in, out;
        // Lines before any header form record 1, written with an empty header line, hence
        // "\nACGT\n".
        const QString input = writeTextFile(in, QStringLiteral("headless.fasta"), {"AC", "GT", ">A", "GG"});
        QCOMPARE(splitFastaFile(input, out.path(), QString()).status, Status::Written);
        QCOMPARE(filesIn(out.path()), (QStringList{"1.fasta", "2.fasta"}));
        QCOMPARE(contents(out.filePath(QStringLiteral("1.fasta"))), QByteArray("\nACGT\n"));
        QCOMPARE(contents(out.filePath(QStringLiteral("2.fasta"))), QByteArray(">A\nGG\n"));
    }

    void noRecordNoFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("empty lines") << QStringList{"", "", ""};
        QTest::newRow("header lines only") << QStringList{">A", ">B"};
    }
    void noRecordNoFile()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir in, out;
        const QString input = writeTextFile(in, QStringLiteral("none.fasta"), lines);
        const SplitResult result = splitFastaFile(input, out.path(), QStringLiteral("splitter_"));
        // With no record to write, the run still reports Written, with a count of 0 and no files.
        QCOMPARE(result.status, Status::Written);
        QCOMPARE(result.written, 0);
        QVERIFY(filesIn(out.path()).isEmpty());
    }

    // A second run replaces the files it writes and leaves higher numbers of an earlier run.
    void existingFilesReplaced()
    {
        QTemporaryDir in, out;
        const QString input = writeTextFile(in, QStringLiteral("two.fasta"), {">A", "AC", ">B", "GT"});
        // The old file is longer than the new contents, and the exact comparison below shows it is
        // replaced, not partly overwritten.
        writeTextFile(out, QStringLiteral("splitter_1.fasta"), {">old", "TTTTTTTTTTTT"});
        writeTextFile(out, QStringLiteral("splitter_3.fasta"), {">old3", "T"});
        QCOMPARE(splitFastaFile(input, out.path(), QStringLiteral("splitter_")).status, Status::Written);
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_1.fasta"))), QByteArray(">A\nAC\n"));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_2.fasta"))), QByteArray(">B\nGT\n"));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_3.fasta"))), QByteArray(">old3\nT\n"));
    }

    // Refused before anything is written; the input keeps every byte.
    void refusals_data()
    {
        QTest::addColumn<QString>("inputName");  // in the output folder when it names no subfolder
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("link");       // a symbolic link in the output folder to the input
        QTest::addColumn<int>("status");
        // The input itself is the second output, so writing record 2 would destroy it; the run
        // refuses before writing record 1.
        QTest::newRow("input is the second output") << "splitter_2.fasta" << "splitter_" << "" << int(Status::OutputIsInput);
        QTest::newRow("input is the first output, empty prefix") << "1.fasta" << "" << "" << int(Status::OutputIsInput);
        // The link turns output 3 into the input, so the check must follow links, not just compare
        // names.
        QTest::newRow("a link to the input is an output") << "in/many.fasta" << "splitter_" << "splitter_3.fasta"
                                                           << int(Status::OutputIsInput);
        QTest::newRow("prefix with a slash") << "in/many.fasta" << "sub/" << "" << int(Status::PrefixRefused);
        QTest::newRow("prefix climbing out") << "in/many.fasta" << "../x" << "" << int(Status::PrefixRefused);
        QTest::newRow("prefix of dots") << "in/many.fasta" << ".." << "" << int(Status::PrefixRefused);
        // The system would cut the name at the NUL and write record 1 over the input itself.
        QTest::newRow("prefix with a NUL") << "x.fasta" << QString(QStringLiteral("x.fasta") + QChar(0)) << ""
                                           << int(Status::PrefixRefused);
    }
    void refusals()
    {
        QFETCH(QString, inputName);
        QFETCH(QString, prefix);
        QFETCH(QString, link);
        QFETCH(int, status);
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("out/sub"));
        QDir(root.path()).mkpath(QStringLiteral("in"));
        const QString outDir = root.filePath(QStringLiteral("out"));
        // An input named "in/..." goes outside the output folder; any other name places it in the
        // output folder, where it can collide with an output.
        const QString input = inputName.startsWith(QLatin1String("in/"))
                ? writeTextFile(root, inputName, {">A", "AC", ">B", "GT", ">C", "TT"})
                : writeTextFile(root, QStringLiteral("out/") + inputName, {">A", "AC", ">B", "GT", ">C", "TT"});
        if (!link.isEmpty())
            QVERIFY(QFile::link(input, outDir + u'/' + link));
        const QStringList before = filesIn(outDir);
        const QByteArray bytes = contents(input);

        const SplitResult result = splitFastaFile(input, outDir, prefix);
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.written, 0);
        QCOMPARE(contents(input), bytes);
        QCOMPARE(filesIn(outDir), before);
        QVERIFY(filesIn(outDir + QStringLiteral("/sub")).isEmpty());
        // filesIn lists only files, so the root must hold nothing but the in and out folders.
        QVERIFY(filesIn(root.path()).isEmpty());
    }

    // An input named like an output that this run does not reach is split as usual.
    void inputNamedLikeALaterOutput()
    {
        QTemporaryDir out;
        const QString input = writeTextFile(out, QStringLiteral("splitter_5.fasta"), {">A", "AC", ">B", "GT"});
        // Two records reach only splitter_1 and splitter_2, so an input named splitter_5 is never
        // overwritten.
        const SplitResult result = splitFastaFile(input, out.path(), QStringLiteral("splitter_"));
        QCOMPARE(result.status, Status::Written);
        QCOMPARE(result.written, 2);
        QCOMPARE(contents(input), QByteArray(">A\nAC\n>B\nGT\n"));
    }

    // CI runs as root: a folder that cannot hold files is one whose path runs through a
    // regular file, and a file that cannot be written is one whose name a folder holds.
    void unwritableOutputs()
    {
        QTemporaryDir in, out;
        const QString input = writeTextFile(in, QStringLiteral("four.fasta"),
                                            {">A", "AC", ">B", "GT", ">C", "TT", ">D", "GG"});
        const QString plain = writeTextFile(out, QStringLiteral("plain"), {"x"});
        // The folder path runs through a regular file, so the run fails at record 1 and reports
        // the file it tried to write.
        const SplitResult noFolder = splitFastaFile(input, plain, QStringLiteral("splitter_"));
        QCOMPARE(noFolder.status, Status::OutputFailed);
        QCOMPARE(noFolder.written, 0);
        QCOMPARE(noFolder.record, 1);
        QCOMPARE(noFolder.path, plain + QStringLiteral("/splitter_1.fasta"));
        QVERIFY(!noFolder.error.isEmpty());

        // A folder named like output 3 blocks record 3. The run stops there: records 1 and 2
        // remain, record 4 is never written, and the result names record 3.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("splitter_3.fasta")));
        const SplitResult third = splitFastaFile(input, out.path(), QStringLiteral("splitter_"));
        QCOMPARE(third.status, Status::OutputFailed);
        QCOMPARE(third.written, 2);
        QCOMPARE(third.record, 3);
        QCOMPARE(third.path, out.filePath(QStringLiteral("splitter_3.fasta")));
        QCOMPARE(filesIn(out.path()), (QStringList{"plain", "splitter_1.fasta", "splitter_2.fasta"}));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_2.fasta"))), QByteArray(">B\nGT\n"));
    }

    // A compressed FASTA was split into files of garbage.
    void unreadableInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("missing") << QStringLiteral("missing.fasta");
        QTest::newRow("compressed") << compressedFastaFixture();
    }
    void unreadableInput()
    {
        QFETCH(QString, input);
        QTemporaryDir out;
        // QDir::filePath returns an absolute name unchanged, so this works both for a relative
        // name in out and for an absolute fixture path.
        const SplitResult result = splitFastaFile(QDir(out.path()).filePath(input), out.path(), QStringLiteral("splitter_"));
        QCOMPARE(result.status, Status::InputUnreadable);
        QVERIFY(filesIn(out.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSplitter)
#include "tst_splitter.moc"
