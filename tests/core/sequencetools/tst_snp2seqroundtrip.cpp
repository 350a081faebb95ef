// SNP2Seq undoes the classifiers' variant walk on real genomes: each 1000 Genomes sample's
// variants against rCRS, as the program derives them, written into a variants file and
// built back into sequences by SNP2Seq, give the sample's own letters.

#include <QtConcurrent>
#include <QtTest>

#include "notation/variantset.h"
#include "sequence/alignment.h"
#include "sequence/sequenceinput.h"
#include "sequence/variantwalk.h"
#include "sequencetools/snp2seqfile.h"
#include "testsupport.h"

namespace {

const QString genomes = QStringLiteral(BRELVANT_TEST_DATA "/samples/1000genomes/");

// The samples are consensus sequences in rCRS coordinates, "-" where the sample has a
// deletion, so their rows already stand column for column under rCRS's.
QStringList walkOfConsensusRows(const QString &consensus)
{
    const AlignedRows rows{u'N' + rcrs() + u'N', u'N' + consensus + u'N'};
    VariantSet scoring;
    VariantSet reported;
    deriveVariants(rows, rcrs(), scoring, reported);
    return reported.values();
}

// The classifiers' own road: cleaned, aligned, walked.
QStringList walkOfAlignment(const QString &rawSequence)
{
    VariantSet scoring;
    VariantSet reported;
    deriveVariants(alignSample(ReferenceRow::forReference(rcrs()), rawSequence), rcrs(), scoring, reported);
    return reported.values();
}

// The variants of one sample as a user's file has them: a comma list wrapped every seven
// variants, so that records span lines.
QStringList variantsRecord(const QString &name, const QStringList &variants)
{
    QStringList lines{u'>' + name};
    for (int i = 0; i < variants.size(); i += 7)
        lines << variants.mid(i, 7).join(QStringLiteral(", "));
    return lines;
}

// The walk reads letters in upper case and gaps are no letters.
QString lettersOf(const QString &consensus)
{
    QString letters = consensus.toUpper();
    letters.remove(u'-');
    return letters;
}

} // namespace

class TestSnp2seqRoundTrip : public QObject
{
    Q_OBJECT

    QList<FastaSample> samples;

private slots:
    void initTestCase()
    {
        const QStringList files = QDir(genomes).entryList({QStringLiteral("*.fasta")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 5);
        for (const QString &file : files) {
            const FastaFile read = readFastaSamples(genomes + file);
            QVERIFY(read.opened);
            QCOMPARE(read.samples.size(), 1);
            samples << read.samples.first();
            QCOMPARE(samples.last().sequence.size(), rcrs().size());
        }
    }

    void consensusRowsRoundTrip()
    {
        QTemporaryDir dir;
        QStringList lines;
        int variantCount = 0;
        for (const FastaSample &sample : std::as_const(samples)) {
            const QStringList variants = walkOfConsensusRows(sample.sequence);
            QVERIFY2(variants.size() > 10, qPrintable(sample.name));
            variantCount += variants.size();
            lines << variantsRecord(sample.name, variants);
        }
        const QString input = writeTextFile(dir, QStringLiteral("variants.txt"), lines);
        const QString output = dir.filePath(QStringLiteral("sequences.fasta"));
        const Snp2seqOutcome outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        QCOMPARE(outcome.status, Snp2seqOutcome::Status::Written);
        QCOMPARE(outcome.records, samples.size());

        const FastaFile built = readFastaSamples(output);
        QCOMPARE(built.samples.size(), samples.size());
        for (int i = 0; i < samples.size(); ++i) {
            QCOMPARE(built.samples.at(i).name, samples.at(i).name);
            QCOMPARE(built.samples.at(i).sequence, lettersOf(samples.at(i).sequence));
        }
        QVERIFY(variantCount > 100);
    }

    // Two samples through the real alignment (seconds each, so only two, side by side): one
    // with the 9-bp deletion 8281-8289, one that ties several haplogroups.
    void alignedRoundTrip()
    {
        QList<FastaSample> chosen;
        for (const FastaSample &sample : std::as_const(samples)) {
            if (sample.name == QLatin1String("HG00458") || sample.name == QLatin1String("HG01599"))
                chosen << sample;
        }
        QCOMPARE(chosen.size(), 2);
        const QList<QStringList> walks = QtConcurrent::blockingMapped(
                chosen, [](const FastaSample &sample) { return walkOfAlignment(sample.sequence); });
        QVERIFY(walks.first().contains(QStringLiteral("8281-8289d")));

        QTemporaryDir dir;
        QStringList lines;
        for (int i = 0; i < chosen.size(); ++i)
            lines << variantsRecord(chosen.at(i).name, walks.at(i));
        const QString input = writeTextFile(dir, QStringLiteral("variants.txt"), lines);
        const QString output = dir.filePath(QStringLiteral("sequences.fasta"));
        QCOMPARE(writeSequencesFromVariants(input, output, QStringLiteral("rCRS")).status,
                 Snp2seqOutcome::Status::Written);
        const FastaFile built = readFastaSamples(output);
        QCOMPARE(built.samples.size(), 2);
        for (int i = 0; i < chosen.size(); ++i)
            QCOMPARE(built.samples.at(i).sequence, lettersOf(chosen.at(i).sequence));
    }
};

QTEST_GUILESS_MAIN(TestSnp2seqRoundTrip)
#include "tst_snp2seqroundtrip.moc"
