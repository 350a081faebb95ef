// The "Assistant" page offscreen: the two Browse buttons through the dialog seam, SNP2Seq's
// Submit with its worker (disabled while it runs, the messages when it cannot finish), and
// the splitter's Submit with its refusals.

#include "mainwindow.h"
#include "scripteddialogs.h"
#include "sequencetools/sequencebuilder.h"
#include "snp2seq.h"
#include "sequenceutilities.h"
#include "testsupport.h"

#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing output file
// fails a comparison against expected bytes instead of aborting the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the bytes that SNP2Seq should write: the list alternates headers and variant lists, and
// each header line is followed by the sequence those variants make on the named reference. Because
// the loop needs i + 1 inside the list, {">A", "73 263G", ">B", "249d"} gives two records, and a
// fifth, unpaired entry would be skipped.
QByteArray sequenceFile(const QStringList &headersAndVariants, const char *referenceName = "rCRS")
{
    QByteArray out;
    for (int i = 0; i + 1 < headersAndVariants.size(); i += 2) {
        out += headersAndVariants.at(i).toUtf8() + '\n';
        out += sequenceFromVariants(headersAndVariants.at(i + 1), reference(referenceName)).toUtf8() + '\n';
    }
    return out;
}

// Opens the named pipe for writing once its reader (the worker) has opened it, writes the
// text and closes it; false when no reader came within ten seconds.
bool feedPipe(const QString &path, const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    int fd = -1;
    // Opening a FIFO for writing with O_NONBLOCK fails as long as no process has it open for
    // reading, so this loop retries every 5 ms until the worker opens its end. A blocking open
    // would hang the test for good if the worker never came.
    while ((fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (clock.elapsed() > 10000)
            return false;
        QThread::msleep(5);
    }
    // Only a complete write counts as success; a short write returns false just like a failed one.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

} // namespace

// Each test gets a fresh window in init and loses it in cleanup. The ScriptedDialogs is handed to
// the window as a unique_ptr, so dialogs is a borrowed pointer that is valid only until cleanup.
class TestSequenceUtilities : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    ScriptedDialogs *dialogs = nullptr;
    // One temporary folder for the whole class, so files written by earlier tests are still there;
    // every test therefore uses its own file names.
    QTemporaryDir dir;

    // Looks a widget up by object name; the Q_ASSERT is active only in debug builds.
    template<typename T>
    T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    QLineEdit *snpBox() const { return widget<QLineEdit>("snp2seq_lineEdit_1"); }
    QPushButton *snpBrowse() const { return widget<QPushButton>("snp2seq_pushButton_1"); }
    QPushButton *snpSubmit() const { return widget<QPushButton>("snp2seq_pushButton_2"); }
    QLineEdit *splitterBox() const { return widget<QLineEdit>("splitter_lineEdit_1"); }
    QLineEdit *prefixBox() const { return widget<QLineEdit>("splitter_lineEdit_2"); }
    QPushButton *splitterBrowse() const { return widget<QPushButton>("splitter_Button_1"); }
    QPushButton *splitterSubmit() const { return widget<QPushButton>("splitter_Button_2"); }

    // Collects the warning texts in the order they were shown, so that a test running several
    // submits can count them and index into them.
    QStringList warnings() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Call &call : dialogs->calls) {
            if (call.kind == QLatin1String("warning"))
                texts << call.text;
        }
        return texts;
    }

    // Queues the path as the answer to the next open dialog, clicks Browse, and checks that the
    // box took it. Submit reads the path from this box.
    void chooseSnpFile(const QString &path)
    {
        dialogs->openAnswers << path;
        snpBrowse()->click();
        QCOMPARE(snpBox()->text(), path);
    }

private slots:
    void init()
    {
        window = std::make_unique<MainWindow>();
        dialogs = new ScriptedDialogs;
        window->setDialogService(std::unique_ptr<DialogService>(dialogs));
    }
    void cleanup() { window.reset(); }

    void browseFillsTheBoxes_data()
    {
        QTest::addColumn<QString>("browse");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::newRow("SNP2Seq") << "snp2seq_pushButton_1" << "snp2seq_lineEdit_1" << "Open SNP File";
        QTest::newRow("splitter") << "splitter_Button_1" << "splitter_lineEdit_1" << "Open File";
    }
    // A click with no answer queued counts as a cancelled dialog. All four clicks, including the
    // two cancelled ones, are recorded as "open" calls, and the caption and filter are checked on
    // the first call only.
    void browseFillsTheBoxes()
    {
        QFETCH(QString, browse);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        auto *button = window->findChild<QPushButton *>(browse);
        auto *line = window->findChild<QLineEdit *>(box);
        QVERIFY(line->isReadOnly());

        button->click(); // cancelled with an empty box
        QCOMPARE(line->text(), QString());
        // The space and the non-ASCII letters check that the path reaches the box unchanged.
        const QString first = QStringLiteral("/data/my files/Ærø variants");
        dialogs->openAnswers << first;
        button->click();
        QCOMPARE(line->text(), first);
        button->click(); // cancelled: the path stays
        QCOMPARE(line->text(), first);
        dialogs->openAnswers << QStringLiteral("/data/second.txt");
        button->click();
        QCOMPARE(line->text(), QStringLiteral("/data/second.txt"));

        QCOMPARE(dialogs->kinds(), (QStringList{"open", "open", "open", "open"}));
        const ScriptedDialogs::Call call = dialogs->calls.first();
        QCOMPARE(call.caption, caption);
        QCOMPARE(call.dir, QString());
        QCOMPARE(call.filter, QStringLiteral("Any files (*)"));
        QVERIFY(warnings().isEmpty());
    }

    void snp2seqWritesTheChosenReference()
    {
        const QString input = writeTextFile(dir, QStringLiteral("run.txt"), {">A", "73 263G", ">B", "249d"});
        const QString output = dir.filePath(QStringLiteral("run-out")); // no ".fasta" added
        chooseSnpFile(input);
        // Index 1 is RSRS, which is why the expected file below is built on "RSRS"; the exact
        // output path also shows that no ".fasta" suffix is added.
        widget<QComboBox>("ref_comboBox")->setCurrentIndex(1);
        dialogs->saveAnswers << output;
        snpSubmit()->click();
        QCOMPARE(contents(output), sequenceFile({">A", "73 263G", ">B", "249d"}, "RSRS"));
        QVERIFY(snpSubmit()->isEnabled());
        QVERIFY(warnings().isEmpty());

        const ScriptedDialogs::Call save = dialogs->calls.last();
        QCOMPARE(save.kind, QStringLiteral("save"));
        QCOMPARE(save.caption, QStringLiteral("Save Sequence File As"));
        QCOMPARE(save.dir, QDir::homePath() + QStringLiteral("/untitled.fasta"));
        QCOMPARE(save.filter, QStringLiteral("Fasta (*.fasta)"));
    }

    void snp2seqWithoutAnswerOrInput()
    {
        const QString output = dir.filePath(QStringLiteral("never.fasta"));
        dialogs->saveAnswers << output;
        // The save dialog comes before the input is checked: only a "save" call is recorded, and
        // no file is created.
        snpSubmit()->click(); // no variants file chosen yet: the dialog opens, nothing follows
        QCOMPARE(dialogs->kinds(), QStringList{"save"});
        QVERIFY(!QFileInfo::exists(output));

        chooseSnpFile(writeTextFile(dir, QStringLiteral("some.txt"), {">A", "73"}));
        snpSubmit()->click(); // cancelled
        QVERIFY(snpSubmit()->isEnabled());
        QVERIFY(warnings().isEmpty());
    }

    // The worker waits on a named pipe until the test feeds it, so the run is certainly under
    // way when the button is looked at; the reference changed meanwhile does not reach it.
    void submitDisabledDuringTheRun()
    {
        // A folder of its own, so the FIFO is removed with it when the test ends.
        QTemporaryDir here;
        const QString pipe = here.filePath(QStringLiteral("variants.pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString output = here.filePath(QStringLiteral("out.fasta"));
        chooseSnpFile(pipe);
        dialogs->saveAnswers << output;

        // Starts as true, so the check fails if the timer never runs.
        bool enabledDuringRun = true;
        bool fed = false;
        // The zero timer fires only once the event loop turns, which happens while click waits for
        // the worker. By then the worker is blocked opening the FIFO for reading until feedPipe
        // opens the writing end. The reference switched to RSRS at this point must not reach the
        // run, so the expected output is built on rCRS.
        QTimer::singleShot(0, window.get(), [&] {
            enabledDuringRun = snpSubmit()->isEnabled();
            widget<QComboBox>("ref_comboBox")->setCurrentIndex(1);
            fed = feedPipe(pipe, QByteArrayLiteral(">A\n73\n"));
        });
        snpSubmit()->click();
        QVERIFY(fed);
        QVERIFY(!enabledDuringRun);
        QVERIFY(snpSubmit()->isEnabled());
        QCOMPARE(contents(output), sequenceFile({">A", "73"}, "rCRS"));
        QVERIFY(warnings().isEmpty());
    }

    void snp2seqRefusesToOverwriteItsInput()
    {
        const QString input = writeTextFile(dir, QStringLiteral("self.txt"), {">A", "73G"});
        const QByteArray before = contents(input);
        chooseSnpFile(input);
        dialogs->saveAnswers << input;
        // Using the input file as the output must leave the input byte for byte as it was and give
        // one warning that names it.
        snpSubmit()->click();
        QCOMPARE(contents(input), before);
        QCOMPARE(warnings().size(), 1);
        QVERIFY2(warnings().first().contains(input), qPrintable(warnings().first()));
        QVERIFY(snpSubmit()->isEnabled());
    }

    void snp2seqFailuresAreReported()
    {
        // An output folder that is a regular file.
        const QString input = writeTextFile(dir, QStringLiteral("fine.txt"), {">A", "73G"});
        const QString plain = writeTextFile(dir, QStringLiteral("plainfile"), {"x"});
        chooseSnpFile(input);
        // A path below a regular file cannot be created, so the write fails and the warning begins
        // with that path in quotes.
        dialogs->saveAnswers << plain + QStringLiteral("/out.fasta");
        snpSubmit()->click();
        QCOMPARE(warnings().size(), 1);
        QVERIFY2(warnings().at(0).startsWith(QStringLiteral("The file \"%1/out.fasta\" could not be written").arg(plain)),
                 qPrintable(warnings().at(0)));
        QVERIFY(snpSubmit()->isEnabled());

        // A variants file removed after Browse.
        const QString gone = writeTextFile(dir, QStringLiteral("gone.txt"), {">A", "73G"});
        chooseSnpFile(gone);
        // The file is removed after Browse, so only Submit finds it missing; the result is the
        // exact "Cannot read" text and no output file.
        QVERIFY(QFile::remove(gone));
        const QString output = dir.filePath(QStringLiteral("gone.fasta"));
        dialogs->saveAnswers << output;
        snpSubmit()->click();
        QCOMPARE(warnings().size(), 2);
        QCOMPARE(warnings().at(1), QStringLiteral("Cannot read the file %1.").arg(gone));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(snpSubmit()->isEnabled());

        // A compressed variants file, which was read as text and built into sequences.
        const QString compressed = compressedFastaFixture();
        chooseSnpFile(compressed);
        dialogs->saveAnswers << output;
        snpSubmit()->click();
        QCOMPARE(warnings().size(), 3);
        QCOMPARE(warnings().at(2), QStringLiteral("Cannot read the file %1.").arg(compressed));
        QVERIFY(!QFileInfo::exists(output));
    }

    // A thread that cannot be created (here: a stack size the system refuses) ends the wait.
    void workerThatCannotStart()
    {
        const QString output = dir.filePath(QStringLiteral("nostart.fasta"));
        snp2seq worker(writeTextFile(dir, QStringLiteral("nostart.txt"), {">A", "73G"}), output,
                       QStringLiteral("rCRS"));
        // A stack size of one byte makes the thread fail to start. The critical message Qt emits
        // about the stack size is expected, and runSnp2seqWorker drives this worker directly
        // instead of going through Submit.
        worker.setStackSize(1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("stack size")));
        runSnp2seqWorker(window.get(), *dialogs, snpSubmit(), worker);
        QVERIFY(snpSubmit()->isEnabled());
        QCOMPARE(warnings().size(), 1);
        QVERIFY2(warnings().first().contains(QStringLiteral("could not be started")), qPrintable(warnings().first()));
        QVERIFY(!QFileInfo::exists(output));
    }

    void splitterRun()
    {
        QTemporaryDir in, out;
        const QString input = writeTextFile(in, QStringLiteral("many.fasta"), {">A", "AC", "GT", ">B", "GG"});
        // With no directory answer queued, the first click is cancelled. The second has a folder
        // but no input, so nothing is written.
        splitterSubmit()->click(); // directory dialog cancelled
        dialogs->directoryAnswers << out.path();
        splitterSubmit()->click(); // no input chosen: nothing after the dialog
        QVERIFY(QDir(out.path()).isEmpty());

        dialogs->openAnswers << input;
        splitterBrowse()->click();
        dialogs->directoryAnswers << out.path();
        QCOMPARE(prefixBox()->text(), QStringLiteral("splitter_"));
        // The default prefix "splitter_" is used and outputs are numbered from 1. The two sequence
        // lines of record A, "AC" and "GT", are joined into "ACGT".
        splitterSubmit()->click();
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_1.fasta"))), QByteArray(">A\nACGT\n"));
        QCOMPARE(contents(out.filePath(QStringLiteral("splitter_2.fasta"))), QByteArray(">B\nGG\n"));
        QVERIFY(warnings().isEmpty());

        const ScriptedDialogs::Call call = dialogs->calls.first();
        QCOMPARE(call.kind, QStringLiteral("directory"));
        QCOMPARE(call.caption, QStringLiteral("Select an existing directory to store output files"));
        QCOMPARE(call.dir, QDir::homePath());
    }

    void splitterMessages()
    {
        QTemporaryDir out;
        // The input is placed in the output folder under the name the default prefix gives record
        // 2. The run is refused before any file is written: splitter_1 does not exist, the input
        // is unchanged, and the warning names the input and "record 2".
        const QString input = writeTextFile(out, QStringLiteral("splitter_2.fasta"), {">A", "AC", ">B", "GT", ">C", "TT"});
        const QByteArray before = contents(input);
        dialogs->openAnswers << input;
        splitterBrowse()->click();

        dialogs->directoryAnswers << out.path();
        splitterSubmit()->click();
        QCOMPARE(contents(input), before);
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("splitter_1.fasta"))));

        // A prefix that climbs out of the folder is refused, and the warning quotes it.
        prefixBox()->setText(QStringLiteral("../x"));
        dialogs->directoryAnswers << out.path();
        splitterSubmit()->click();

        prefixBox()->setText(QStringLiteral("part"));
        // A folder named part3.fasta blocks the third output. The warning reports that files were
        // written for records 1 to 2, and part2.fasta holds record B.
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("part3.fasta")));
        dialogs->directoryAnswers << out.path();
        splitterSubmit()->click();

        const QStringList texts = warnings();
        QCOMPARE(texts.size(), 3);
        QVERIFY2(texts.at(0).contains(input) && texts.at(0).contains(QStringLiteral("record 2")), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).contains(QStringLiteral("\"../x\"")), qPrintable(texts.at(1)));
        QVERIFY2(texts.at(2).startsWith(QStringLiteral("The file \"%1\" could not be written")
                                                .arg(out.filePath(QStringLiteral("part3.fasta")))),
                 qPrintable(texts.at(2)));
        QVERIFY2(texts.at(2).contains(QStringLiteral("2 file(s) were written, for records 1 to 2")), qPrintable(texts.at(2)));
        QCOMPARE(contents(out.filePath(QStringLiteral("part2.fasta"))), QByteArray(">B\nGT\n"));
        QCOMPARE(contents(input), before);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the test class is declared in this
// .cpp file.
QTEST_MAIN(TestSequenceUtilities)
#include "tst_sequenceutilities.moc"
