// The control-region classifier end to end: real samples cut to their control region, and the
// worker's run over files.

#include "sequenceworkerrun.h"
#include "testsupport.h"
#include <QtTest>

#include "classification/classifyseqdloop.h"
#include "classification/controlregion.h"
#include "notation/notation.h"
#include "sequence/alignment.h"

namespace {

const QString samples = QStringLiteral(BRELVANT_TEST_DATA "/samples/");
const QString dloopRcrsTable = QStringLiteral(":/phylotree/16/dlooprCRS.txt");
const QString dloopRsrsTable = QStringLiteral(":/phylotree/16/dloop.txt");

// The letters of `sequence` that an alignment of its `flank` first (or last) letters to the
// same stretch of rCRS pairs with positions from-to, the letters inserted between two of
// them included. `offset` is the position before the stretch.
QString lettersAt(const QString &stretch, int offset, const QString &flank, int from, int to)
{
    const AlignedRows rows = alignToReference(ReferenceRow(QStringLiteral("N") + stretch + QStringLiteral("N")),
                                              QStringLiteral("N") + flank + QStringLiteral("N"));
    QString letters;
    int position = offset;
    for (int column = 1; column + 1 < rows.reference.size(); ++column) {
        const bool referenceLetter = rows.reference.at(column) != u'-';
        if (referenceLetter)
            ++position;
        const bool inside = referenceLetter ? from <= position && position <= to
                                            : from <= position && position < to;
        if (inside && rows.sample.at(column) != u'-')
            letters += rows.sample.at(column);
    }
    return letters;
}

// Positions 16024-16569 and 1-576 of a whole genome read from position 1 on.
QString controlRegionCut(const QString &wholeGenome)
{
    const QString genome = cleanSequence(wholeGenome).mid(1).chopped(1);
    const int flank = 900;
    return lettersAt(rcrs().right(flank), rcrs().size() - flank, genome.right(flank), 16024, 16569)
            + lettersAt(rcrs().left(flank), 0, genome.left(flank), 1, 576);
}

// Positions 1-576 and 16024-16569, in the order of the Variants cell.
QList<int> controlRegionPositions()
{
    QList<int> positions;
    for (int p = 1; p <= 576; ++p)
        positions << p;
    for (int p = 16024; p <= 16569; ++p)
        positions << p;
    return positions;
}

struct RealSample
{
    QString file;
    // The lineage of the build-16 result of the whole genome (the same on both references).
    QString lineage;
};

QList<RealSample> realSamples()
{
    // HM625681 is H100 by letters outside the control region only; inside it, it reads as H.
    // The whole genome of HG01599 ties M7b1a1 with five of its subclades.
    return {{QStringLiteral("phylotree-examples/H100_HM625681.fasta"), QStringLiteral("H")},
            {QStringLiteral("phylotree-examples/EU092786_L0f2b.fasta"), QStringLiteral("L0f2b")},
            {QStringLiteral("phylotree-examples/EU810403_K1f.fasta"), QStringLiteral("K1f")},
            {QStringLiteral("phylotree-examples/JQ704413_H1a1a.fasta"), QStringLiteral("H1a1a")},
            {QStringLiteral("1000genomes/HG00101.fasta"), QStringLiteral("J1c3g")},
            {QStringLiteral("1000genomes/HG00421.fasta"), QStringLiteral("D4a")},
            {QStringLiteral("1000genomes/HG00458.fasta"), QStringLiteral("B5a1c1")},
            {QStringLiteral("1000genomes/HG00740.fasta"), QStringLiteral("L1b1a7a")},
            {QStringLiteral("1000genomes/HG01599.fasta"), QStringLiteral("M7b1a1")}};
}

} // namespace

class TestClassifySeqDloop : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static QString rcrsControlRegion() { return rcrs().mid(16023) + rcrs().left(576); }

    // Read as the same letters: lower case is raised and "-" removed before the split.
    static QString lowerCaseWithGaps(const QString &sequence)
    {
        QString text = sequence.toLower();
        for (int i = int(text.size()) - 100; i > 0; i -= 100)
            text.insert(i, u'-');
        return text;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void realSamplesCutToTheirControlRegion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lineage");
        QTest::addColumn<bool>("onRcrs");
        for (const RealSample &sample : realSamples()) {
            QTest::addRow("%s on rCRS", qPrintable(sample.file)) << sample.file << sample.lineage << true;
            QTest::addRow("%s on RSRS", qPrintable(sample.file)) << sample.file << sample.lineage << false;
        }
    }
    void realSamplesCutToTheirControlRegion()
    {
        QFETCH(QString, file);
        QFETCH(QString, lineage);
        QFETCH(bool, onRcrs);
        const QString refSeq = reference(onRcrs ? "rCRS" : "RSRS");
        const ControlRegionReference controlRegion = ControlRegionReference::forReference(refSeq);
        const ProfileTable profiles = *readProfileTable(onRcrs ? dloopRcrsTable : dloopRsrsTable);
        const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);

        const FastaSample genome = readOneSample(samples + file);
        const QString cut = controlRegionCut(genome.sequence);
        const ClassificationResult result = classifyControlRegionSample(
                controlRegion, profiles, indelNotation, FastaSample{genome.name, cut});
        QCOMPARE(result.sampleName, genome.name);
        const QStringList best = result.haplogroups.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        QVERIFY(!best.isEmpty());
        // Fewer letters resolve less: an ancestor, or close relatives below the lineage, by name.
        for (const QString &haplogroup : best) {
            QVERIFY2(lineage.startsWith(haplogroup) || haplogroup.startsWith(lineage),
                     qPrintable(result.haplogroups + QStringLiteral(" for ") + lineage));
        }
        QVERIFY(!result.variants.isEmpty());

        // The 1000 Genomes sequences stand letter for letter in rCRS positions (no insertion,
        // "-" for a deletion, none in the control region): their variants are the letters
        // that differ, each in its own position.
        if (file.startsWith(QLatin1String("1000genomes/")) && onRcrs) {
            QStringList expected;
            for (const int p : controlRegionPositions()) {
                const QChar letter = genome.sequence.at(p - 1).toUpper();
                if (letter != refSeq.at(p - 1))
                    expected << substitutionNotation(QString::number(p), refSeq.at(p - 1), letter).value();
            }
            QCOMPARE(result.variants, expected.join(QStringLiteral(", ")));
        }

        // The whole genome itself, and its HVS-I alone, hold no junction.
        const ClassificationResult whole = classifyControlRegionSample(controlRegion, profiles, indelNotation, genome);
        QCOMPARE(whole.fields(), (QStringList{genome.name, junctionNotFoundText, "", "", "", ""}));
        const FastaSample hvs1{QStringLiteral("HVS-I"), cut.left(342)};
        QCOMPARE(classifyControlRegionSample(controlRegion, profiles, indelNotation, hvs1).fields(),
                 (QStringList{"HVS-I", junctionNotFoundText, "", "", "", ""}));
    }

    void filesInOrder()
    {
        QString with16183C = rcrsControlRegion();
        with16183C[16183 - 16024] = u'C';
        const QStringList files{
                writeFastaFile(dir, QStringLiteral("a.fasta"),
                               {{"first", with16183C}, {"second", rcrsControlRegion()}}),
                dir.filePath(QStringLiteral("no such folder/lost.fasta")),
                writeFastaFile(dir, QStringLiteral("hvs1.fasta"), {{"HVS-I", rcrs().mid(16023, 342)}}),
                writeFastaFile(dir, QStringLiteral("short.fasta"), {{"short", rcrs().right(300) + rcrs().left(300)}}),
                writeFastaFile(dir, QStringLiteral("empty.fasta"), {}),
                writeFastaFile(dir, QStringLiteral("last.fasta"), {{"last", lowerCaseWithGaps(with16183C)}})};
        classifySeqDloop worker(rcrs(), dloopRcrsTable, files);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("first"));
        QCOMPARE(rows.at(0).at(4), QStringLiteral("16183C"));
        QVERIFY(!rows.at(0).at(1).isEmpty());
        QCOMPARE(rows.at(1).at(0), QStringLiteral("second"));
        QCOMPARE(rows.at(1).at(4), QString());
        QCOMPARE(rows.at(2).mid(0, 5), (QStringList{"lost.fasta", "Cannot read file", "", "", ""}));
        QCOMPARE(rows.at(3).mid(0, 5), (QStringList{"HVS-I", junctionNotFoundText, "", "", ""}));
        QCOMPARE(rows.at(4).mid(0, 5), (QStringList{"short", piecesTooShortText, "", "", ""}));
        QCOMPARE(rows.at(5).mid(0, 5), (QStringList{"", junctionNotFoundText, "", "", ""}));
        QCOMPARE(rows.at(6).at(0), QStringLiteral("last"));
        QCOMPARE(rows.at(6).mid(1, 4), rows.at(0).mid(1, 4));
        double previousSeconds = 0;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(statusCount(rows.at(i).at(5)), i + 1);
            QVERIFY(statusSeconds(rows.at(i).at(5)) >= previousSeconds);
            previousSeconds = statusSeconds(rows.at(i).at(5));
        }
    }

    void profileTableCannotBeOpened()
    {
        const QStringList files{writeFastaFile(dir, QStringLiteral("any.fasta"), {{"any", rcrsControlRegion()}})};
        classifySeqDloop worker(rcrs(), QStringLiteral(":/phylotree/16/nothing.txt"), files);
        QSignalSpy finished(&worker, &QThread::finished);
        QVERIFY(runWorker(worker).isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    // The owner asks a running worker to stop (closing the window); it stops after the
    // sample under way.
    void interruptedBetweenSamples()
    {
        const QString path = writeFastaFile(dir, QStringLiteral("again.fasta"), {{"again", rcrsControlRegion()}});
        classifySeqDloop worker(rcrs(), dloopRcrsTable, {path, path, path, path});
        connect(&worker, &SequenceWorker::sendResult, &worker, [&] { worker.requestInterruption(); },
                Qt::DirectConnection);
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestClassifySeqDloop)
#include "tst_classifyseqdloop.moc"
