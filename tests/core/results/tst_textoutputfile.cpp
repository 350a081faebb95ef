// Every writer of the user's files (the spreadsheet export, SNP2Seq, the splitter) through the
// one output file: a write that the system refuses is reported with the system's reason, and
// an existing file in a folder that takes no new file is written in place.

#include "testsupport.h"
#include <QtTest>

#include "results/spreadsheetexport.h"
#include "sequencetools/sequencebuilder.h"
#include "sequencetools/snp2seqfile.h"
#include "sequencetools/splitter.h"
#include "results/textoutputfile.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace {

enum class Writer { Spreadsheet, LongSpreadsheet, Snp2seq, Splitter };

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every writer's output is far larger than this; an older file is smaller.
constexpr rlim_t sizeLimit = 8192;

// One run of a writer whose only output is `target`, and what that file should hold.
struct WriterRun
{
    QString target;
    QByteArray expected;
    std::function<QString()> run; // the reason of a failure, empty after success
    rlim_t refusedBeyond = sizeLimit; // a file size that this run's writes exceed
};

WriterRun writerRun(Writer writer, const QTemporaryDir &inputs, const QString &folder)
{
    const QString body(20000, u'A');
    switch (writer) {
    case Writer::Spreadsheet: {
        const QString target = folder + QStringLiteral("/table.xml");
        const QStringList headers{"Name", "Variants"};
        const QList<QStringList> rows{{"s1", body}};
        return {target, spreadsheetXml(headers, rows).toUtf8(), [=] {
                    QString error;
                    return writeSpreadsheet(target, headers, rows, &error) ? QString() : error;
                }};
    }
    case Writer::LongSpreadsheet: {
        // Written in chunks of a million characters: the refusal comes after some have been
        // written.
        const QString target = folder + QStringLiteral("/table.xml");
        const QStringList headers{"Name", "Private"};
        QList<QStringList> rows;
        for (int row = 0; row < 5; ++row)
            rows.append({QStringLiteral("s%1").arg(row), QString(1 << 20, u'A')});
        return {target, spreadsheetXml(headers, rows).toUtf8(),
                [=] {
                    QString error;
                    return writeSpreadsheet(target, headers, rows, &error) ? QString() : error;
                },
                rlim_t(2) << 20};
    }
    case Writer::Snp2seq: {
        const QString input = writeTextFile(inputs, QStringLiteral("variants.txt"), {">A", "73G"});
        const QString target = folder + QStringLiteral("/sequences.fasta");
        return {target, (">A\n" + sequenceFromVariants("73G", rcrs()) + "\n").toUtf8(), [=] {
                    const Snp2seqOutcome outcome = writeSequencesFromVariants(input, target, QStringLiteral("rCRS"));
                    return outcome.status == Snp2seqOutcome::Status::Written ? QString() : outcome.error;
                }};
    }
    case Writer::Splitter: {
        const QString input = writeTextFile(inputs, QStringLiteral("one.fasta"), {">A", body});
        return {splitterOutputPath(folder, QStringLiteral("splitter_"), 1), (">A\n" + body + "\n").toUtf8(), [=] {
                    const SplitResult result = splitFastaFile(input, folder, QStringLiteral("splitter_"));
                    return result.status == SplitResult::Status::Written ? QString() : result.error;
                }};
    }
    }
    return {};
}

// The run of `writer` into `folder`, whose target already holds `old`.
WriterRun writerRunOverOldFile(Writer writer, const QTemporaryDir &inputs, const QString &folder, const QByteArray &old)
{
    WriterRun run = writerRun(writer, inputs, folder);
    QFile oldFile(run.target);
    if (!oldFile.open(QIODevice::WriteOnly) || oldFile.write(old) != old.size())
        qFatal("cannot write %s", qPrintable(run.target));
    return run;
}

const QList<std::pair<const char *, Writer>> writers{{"spreadsheet", Writer::Spreadsheet},
                                                     {"spreadsheet of many chunks", Writer::LongSpreadsheet},
                                                     {"SNP2Seq", Writer::Snp2seq},
                                                     {"splitter", Writer::Splitter}};

void addWriters()
{
    QTest::addColumn<Writer>("writer");
    for (const auto &[name, writer] : writers)
        QTest::newRow(name) << writer;
}

// While it lives, a write that would make a file of this process longer than `bytes` fails
// with EFBIG ("File too large"), as a full disk fails with ENOSPC.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool active = false;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// The reason Qt gives for a write to the open `file` that the system refuses: that is what the
// writers pass on. Qt words some refusals itself, untranslated (a full disk), and takes the
// others from the system, in the user's language (a file too large), so neither strerror nor a
// fixed text is the reason in every locale. Qt's generic text would be no system's reason.
QString reasonForRefusedWrite(QFile &file)
{
    if (file.write("x", 1) == 1)
        qFatal("a write to %s was not refused", qPrintable(file.fileName()));
    const QString reason = file.errorString();
    if (reason.isEmpty() || reason == QFile().errorString())
        qFatal("no system's reason for a refused write to %s: \"%s\"", qPrintable(file.fileName()),
               qPrintable(reason));
    return reason;
}

// The reason for ENOSPC.
QString fullDeviceReason()
{
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot open /dev/full");
    return reasonForRefusedWrite(full);
}

// The reason for EFBIG.
QString fileTooLargeReason()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("probe")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    FileSizeLimit limit(0);
    if (!limit.active)
        qFatal("cannot limit the size of files");
    return reasonForRefusedWrite(file);
}

// While it lives, `folder` takes no new file, also for root: its mode is r-x, and a process
// running as root does without CAP_DAC_OVERRIDE, which would let it write there all the same.
class FolderTakingNoFile
{
public:
    explicit FolderTakingNoFile(const QString &folder) : path(QFile::encodeName(folder))
    {
        if (::chmod(path.constData(), 0555) != 0)
            return;
        if (::geteuid() != 0) {
            active = true;
            return;
        }
        header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        active = ::syscall(SYS_capset, &header, reduced) == 0;
        dropped = active;
    }
    ~FolderTakingNoFile()
    {
        if (dropped)
            ::syscall(SYS_capset, &header, saved);
        ::chmod(path.constData(), 0755);
    }
    bool active = false;

private:
    QByteArray path;
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool dropped = false;
};

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestTextOutputFile : public QObject
{
    Q_OBJECT
private slots:
    // /dev/full refuses every write with ENOSPC. Only its reason is checked here: a saved
    // file is never written over a device (its temporary file would replace the device).
    void fullDeviceGivesItsReason()
    {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("no /dev/full here");
        QString error;
        QVERIFY(!writeAllBytes(full, QByteArray(100000, 'x'), &error));
        QCOMPARE(error, fullDeviceReason());
    }

    // Before, every writer said "Unknown error": QSaveFile took the write that the system cut
    // short for a success, and the next one, refused, never reached it. A file-size limit
    // stands in for the full disk: the same system call fails, with EFBIG.
    void refusedWriteGivesTheSystemsReason_data() { addWriters(); }
    void refusedWriteGivesTheSystemsReason()
    {
        QFETCH(Writer, writer);
        QTemporaryDir inputs;
        QTemporaryDir out;
        const QByteArray old(">old\nACGT\n");
        const WriterRun run = writerRunOverOldFile(writer, inputs, out.path(), old);

        QString error;
        {
            FileSizeLimit limit(run.refusedBeyond);
            QVERIFY(limit.active);
            error = run.run();
        }
        QCOMPARE(error, fileTooLargeReason());
        QCOMPARE(contents(run.target), old);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // An existing file that may be written, in a folder that takes no new file: the writers
    // refused it (no temporary file could be made beside it), though a direct write works.
    // Written in place, the file loses its older contents when it is opened: a failure partway
    // leaves a cut-off start of the new contents, and the reason says so. It used to give the
    // system's reason alone, as when the older file is left intact.
    void existingFileInAFolderTakingNoFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("refusedPartway");
        for (const auto &[name, writer] : writers) {
            QTest::newRow(name) << writer << false;
            QTest::addRow("%s, refused partway", name) << writer << true;
        }
    }
    void existingFileInAFolderTakingNoFile()
    {
        QFETCH(Writer, writer);
        QFETCH(bool, refusedPartway);
        QTemporaryDir inputs;
        QTemporaryDir out;
        const WriterRun run = writerRunOverOldFile(writer, inputs, out.path(), ">old\n");

        QString error;
        {
            FolderTakingNoFile folder(out.path());
            if (!folder.active)
                QSKIP("cannot take away the right to add files to a folder here");
            // The run must not succeed only because the folder still takes files.
            QVERIFY(!QFile(out.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly));
            std::optional<FileSizeLimit> limit;
            if (refusedPartway)
                QVERIFY(limit.emplace(run.refusedBeyond).active);
            error = run.run();
        }
        const QByteArray written = contents(run.target);
        if (refusedPartway) {
            const QStringList lines = error.split(u'\n');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.at(0), fileTooLargeReason());
            QVERIFY2(lines.at(1).contains(QLatin1String("written in place"))
                             && lines.at(1).contains(QLatin1String("incomplete")),
                     qPrintable(lines.at(1)));
            QCOMPARE(qint64(written.size()), qint64(run.refusedBeyond));
            QVERIFY(run.expected.startsWith(written));
        } else {
            QCOMPARE(error, QString());
            QCOMPARE(written, run.expected);
        }
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTextOutputFile)
#include "tst_textoutputfile.moc"
