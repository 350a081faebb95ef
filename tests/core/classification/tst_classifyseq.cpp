/*
 * Runs the classifySeq worker end to end over FASTA files written to a temporary folder and checks
 * the rows that runWorker collects from it. In each row, cell 0 holds the sample name, cell 1 the
 * haplogroups or an error text, cell 4 the variants, and cell 5 a status read by statusCount and
 * statusSeconds. Samples are built from the first 600 positions of rCRS so that alignment is
 * quick; the rest of the genome then reads as the deletion 601-16569d. The parallel test builds
 * its expected rows by calling classifySequenceSample on one sample at a time and compares the
 * worker's output with them.
 */
#include "sequenceworkerrun.h"
#include "testsupport.h"
#include <QtTest>

#include "classification/classifyseq.h"
#include "classification/sequenceclassification.h"
#include "sequence/referencesequence.h"

namespace {

// The ":/" prefix makes this a Qt resource path to the profile table, not a file on disk.
const QString wholeRcrsTable = QStringLiteral(":/phylotree/16/wholerCRS.txt");

// Positions 1-600 of rCRS: quick to align, and the rest of the genome reads as one deletion.
QString controlRegionStart()
{
    return rcrs().left(600);
}

// 310 T>C and two C after 315, the canonical form of a row of the indel notation table.
QString withTractInsertion()
{
    QString sequence = controlRegionStart();
    // Index 309 is position 310, because string indices start at 0.
    sequence[309] = u'C';
    // Inserting at index 315 puts the two letters after position 315. The alignment may place them
    // elsewhere in the tract, and the expected "315+CC" relies on the table rewriting that
    // placement.
    sequence.insert(315, QStringLiteral("CC"));
    return sequence;
}

QString with73G()
{
    QString sequence = controlRegionStart();
    // Index 72 is position 73, which appears in the variants as "73".
    sequence[72] = u'G';
    return sequence;
}

} // namespace

// dir holds every FASTA file written by the slots and lasts as long as the test object does.
class TestClassifySeq : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The expected deletion "601-16569d" depends on rCRS being exactly 16569 letters long.
        QCOMPARE(rcrs().size(), 16569);
    }

    void threeFilesGiveThreeRowsInOrder()
    {
        const QStringList files{writeFastaFile(dir, QStringLiteral("a.fasta"), {{"first", with73G()}}),
                                writeFastaFile(dir, QStringLiteral("b.fasta"), {{"second", withTractInsertion()}}),
                                writeFastaFile(dir, QStringLiteral("c.fasta"), {{"third", controlRegionStart()}})};
        classifySeq worker(rcrs(), wholeRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("first"));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("second"));
        QCOMPARE(rows.at(2).at(0), QStringLiteral("third"));
        // The rCRS table rewrote what the alignment placed in the tract.
        QCOMPARE(rows.at(0).at(4), QStringLiteral("73, 601-16569d"));
        QCOMPARE(rows.at(1).at(4), QStringLiteral("310, 315+CC, 601-16569d"));
        QCOMPARE(rows.at(2).at(4), QStringLiteral("601-16569d"));
        // The status cell carries a running count, i + 1 for row i, and a time that never
        // decreases across the batch.
        double previousSeconds = 0;
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY(!rows.at(i).at(1).isEmpty());
            QCOMPARE(statusCount(rows.at(i).at(5)), i + 1);
            QVERIFY(statusSeconds(rows.at(i).at(5)) >= previousSeconds);
            previousSeconds = statusSeconds(rows.at(i).at(5));
        }
    }

    // A compressed FASTA, the usual download, gave rows of empty names, each with a haplogroup.
    void unreadableFileInTheMiddle_data()
    {
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QString>("name");
        // The file sits in a folder that does not exist. Its row is named by the file name alone,
        // "lost.fasta", not by the full path.
        QTest::newRow("missing") << dir.filePath(QStringLiteral("no such folder/lost.fasta")) << "lost.fasta";
        QTest::newRow("compressed")
                << compressedFastaFixture()
                << "JQ704413_H1a1a.fasta.gz";
    }
    void unreadableFileInTheMiddle()
    {
        QFETCH(QString, unreadable);
        QFETCH(QString, name);
        const QStringList files{writeFastaFile(dir, QStringLiteral("before.fasta"), {{"before", with73G()}}),
                                unreadable,
                                writeFastaFile(dir, QStringLiteral("after.fasta"), {{"after", with73G()}})};
        classifySeq worker(rcrs(), wholeRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("before"));
        // The unreadable file still gets a row and a count of 2, so later rows keep counting from
        // it.
        QCOMPARE(rows.at(1).mid(0, 5), (QStringList{name, "Cannot read file", "", "", ""}));
        QCOMPARE(statusCount(rows.at(1).at(5)), 2);
        // The sample after the failure is the same as the one before it, so its result cells must
        // match; the failure does not disturb later samples.
        QCOMPARE(rows.at(2).mid(1, 4), rows.at(0).mid(1, 4));
        QCOMPARE(rows.at(2).at(0), QStringLiteral("after"));
        QCOMPARE(statusCount(rows.at(2).at(5)), 3);
    }

    // Each record is a sample of its own, named by its header as written.
    void severalRecordsInOneFile()
    {
        const QStringList files{
                writeFastaFile(dir, QStringLiteral("two.fasta"),
                               {{" sample 1 ", with73G()}, {"sample 2", controlRegionStart()}}),
                writeFastaFile(dir, QStringLiteral("one.fasta"), {{"sample 3", withTractInsertion()}})};
        classifySeq worker(rcrs(), wholeRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 3);
        // Header spaces are kept as written, with nothing trimmed.
        QCOMPARE(rows.at(0).at(0), QStringLiteral(" sample 1 "));
        QCOMPARE(rows.at(0).at(4), QStringLiteral("73, 601-16569d"));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("sample 2"));
        QCOMPARE(rows.at(1).at(4), QStringLiteral("601-16569d"));
        QCOMPARE(rows.at(2).at(0), QStringLiteral("sample 3"));
        // Counts run across files: the single sample of the second file is row 3.
        QCOMPARE(statusCount(rows.at(2).at(5)), 3);
    }

    // A record without sequence letters is named and said to have none, in its place between
    // the real samples, and the run goes on; aligned, it would read as "1-16569d" with a
    // confident haplogroup.
    void emptyRecordsGiveNoSequenceRows()
    {
        // An empty record list gives a zero-byte file. It still produces one row, with an empty
        // name, in its place in the order.
        const QString emptyFile = writeFastaFile(dir, QStringLiteral("empty.fasta"), {});
        QCOMPARE(QFileInfo(emptyFile).size(), 0);
        const QStringList files{writeFastaFile(dir, QStringLiteral("first.fasta"), {{"first", with73G()}}),
                                emptyFile,
                                writeFastaFile(dir, QStringLiteral("header only.fasta"), {{"header only", ""}}),
                                writeFastaFile(dir, QStringLiteral("records.fasta"),
                                           {{"second", controlRegionStart()}, {"blank", ""}, {"third", with73G()}})};
        classifySeq worker(rcrs(), wholeRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 6);
        QStringList names;
        for (const QStringList &row : rows)
            names << row.at(0);
        QCOMPARE(names, (QStringList{"first", "", "header only", "second", "blank", "third"}));
        // Rows 1, 2 and 4 come from the empty file, the header without letters and the blank
        // record inside records.fasta.
        for (const int k : {1, 2, 4})
            QCOMPARE(rows.at(k).mid(1, 4), (QStringList{"No sequence", "", "", ""}));
        for (const int k : {0, 3, 5}) {
            QVERIFY(!rows.at(k).at(1).isEmpty());
            QVERIFY(rows.at(k).at(1) != QLatin1String("No sequence"));
        }
        // Rows without a sequence advance the count like the others.
        for (int k = 0; k < rows.size(); ++k)
            QCOMPARE(statusCount(rows.at(k).at(5)), k + 1);
    }

    // What counts as a sequence: one letter that the alignment reads as a base or an
    // ambiguity code, in either case. N, and whatever cleaning removes or the alignment reads
    // as N, is none.
    void whatHoldsASequence_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("classified");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("blanks") << " \t " << false;
        QTest::newRow("N only") << "NNNNNNNNNN" << false;
        QTest::newRow("n and dashes") << "nn--n-n" << false;
        QTest::newRow("D is removed") << "DDd" << false;
        QTest::newRow("digits and underscore read as N") << "12_3" << false;
        QTest::newRow("other letters read as N") << "XZÉ" << false;
        QTest::newRow("one base") << "NNNaNNN" << true;
        QTest::newRow("ambiguity code") << "R" << true;
        QTest::newRow("U") << "u" << true;
        QTest::newRow("short sequence") << "ACGT" << true;
    }
    void whatHoldsASequence()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, classified);
        const QString path = writeFastaFile(dir, QStringLiteral("one.fasta"), {{"s", sequence}});
        classifySeq worker(rcrs(), QStringLiteral(":/phylotree/16/wholerCRS.txt"), {path});
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().at(0), QStringLiteral("s"));
        // A sample counts as classified exactly when cell 1 is not "No sequence".
        QCOMPARE(rows.first().at(1) != QLatin1String("No sequence"), classified);
    }

    void profileTableCannotBeOpened()
    {
        const QStringList files{writeFastaFile(dir, QStringLiteral("any.fasta"), {{"any", with73G()}})};
        // A resource that does not exist makes the run produce no rows. It must still emit
        // QThread::finished exactly once, so an owner waiting on that signal is not left hanging.
        classifySeq worker(rcrs(), QStringLiteral(":/phylotree/16/nothing.txt"), files);
        QSignalSpy finished(&worker, &QThread::finished);
        QVERIFY(runWorker(worker).isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    // The owner asks a running worker to stop (closing the window); it stops after the
    // sample under way.
    void interruptedBetweenSamples()
    {
        const QString path = writeFastaFile(dir, QStringLiteral("again.fasta"), {{"again", with73G()}});
        classifySeq worker(rcrs(), wholeRcrsTable, {path, path, path, path});
        // The worker object belongs to the test thread, so a default connection would queue the
        // slot and let more samples run. A direct connection sets the interruption inside the
        // worker thread as soon as the first row is sent, so only one of the four samples is
        // classified.
        connect(&worker, &SequenceWorker::sendResult, &worker, [&] { worker.requestInterruption(); },
                Qt::DirectConnection);
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(statusCount(rows.at(0).at(5)), 1);
    }

    // Many samples on every core: the rows come in input order with counts 1..N and are
    // those of classifying the samples one after another; an interruption after some rows
    // ends the run there while later samples are under way.
    void parallelRunKeepsOrderAndRows()
    {
        QList<FastaSample> samples;
        for (const QString &path : sampleFastaFiles())
            samples.append(readFastaSamples(path).samples);
        // 28 samples, each written twice, make 56 files; the missing file inserted at index 7
        // brings the count to 57.
        QCOMPARE(samples.size(), 28);
        QStringList files;
        for (int i = 0; i < 2 * samples.size(); ++i) {
            const FastaSample &sample = samples.at(i % samples.size());
            const QString name = QStringLiteral("%1 %2").arg(i).arg(sample.name);
            files.append(writeFastaFile(dir, QStringLiteral("parallel %1.fasta").arg(i), {{name, sample.sequence}}));
        }
        files.insert(7, dir.filePath(QStringLiteral("no such folder/lost.fasta")));

        // Builds the same inputs the classification needs and classifies each file's first sample
        // serially. This gives the expected first five cells for every row.
        const ProfileTable profiles = readProfileTable(wholeRcrsTable).value();
        const IndelNotationTable indelNotation = chooseIndelNotationTable(rcrs());
        const ReferenceRow reference = ReferenceRow::forReference(rcrs());
        QList<QStringList> oneByOne;
        for (const QString &path : std::as_const(files)) {
            const FastaFile file = readFastaSamples(path);
            if (!file.opened) {
                oneByOne.append({QStringLiteral("lost.fasta"), QStringLiteral("Cannot read file"), "", "", ""});
                continue;
            }
            // Only cells 0-4 are compared, because cell 5 carries timing that differs between
            // runs.
            oneByOne.append(classifySequenceSample(reference, rcrs(), profiles, indelNotation, file.samples.first())
                                    .fields()
                                    .mid(0, 5));
        }

        classifySeq worker(rcrs(), wholeRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), files.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).mid(0, 5), oneByOne.at(i));
            QCOMPARE(statusCount(rows.at(i).at(5)), i + 1);
        }

        classifySeq interrupted(rcrs(), wholeRcrsTable, files);
        int delivered = 0;
        // The interruption comes at the tenth delivered row while later samples may already be in
        // work on other cores. Exactly ten rows must come out, in input order, and the worker must
        // have finished when runWorker returns.
        connect(&interrupted, &SequenceWorker::sendResult, &interrupted, [&] {
            if (++delivered == 10)
                interrupted.requestInterruption();
        }, Qt::DirectConnection);
        const QList<QStringList> firstRows = runWorker(interrupted);
        QCOMPARE(firstRows.size(), 10);
        QVERIFY(interrupted.isFinished());
        for (int i = 0; i < firstRows.size(); ++i)
            QCOMPARE(firstRows.at(i).mid(0, 5), oneByOne.at(i));
    }

    // Closing the window may destroy a worker in the middle of its run.
    void destroyedWhileRunning()
    {
        const QString path = writeFastaFile(dir, QStringLiteral("long run.fasta"), {{"sample", with73G()}});
        // Fifty copies keep the run going long enough for the worker to be deleted partway
        // through.
        auto *worker = new classifySeq(rcrs(), wholeRcrsTable, QStringList(50, path));
        int results = 0;
        // The receiver lives in the test thread, so results arrive as queued events. QTRY_VERIFY
        // spins the event loop until at least one has been delivered.
        connect(worker, &SequenceWorker::sendResult, this, [&] { ++results; });
        worker->start();
        QTRY_VERIFY(results > 0);
        delete worker;
        // Delivers any results still queued after the delete; fewer than 50 in total shows the run
        // stopped early.
        QCoreApplication::sendPostedEvents();
        QVERIFY(results < 50);
    }
};

QTEST_GUILESS_MAIN(TestClassifySeq)
#include "tst_classifyseq.moc"
