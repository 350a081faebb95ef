// Real mitogenomes: the variants a sequence has against rCRS, converted to RSRS, are the
// variants the same sequence has against RSRS, and the reverse. Aligning a whole genome takes
// seconds, so three samples of different lineages (J, L1, M7) are aligned side by side.

#include "testsupport.h"
#include <QtConcurrent>
#include <QtTest>

#include "conversion/referenceconversion.h"
#include "sequence/alignment.h"
#include "sequence/sequenceinput.h"
#include "sequence/variantwalk.h"

namespace {

const QString samples = QStringLiteral(BRELVANT_TEST_DATA "/samples/1000genomes/");

struct Job
{
    QString file;
    bool againstRcrs;
};

// The variants of a sequence as the classifiers report them, in walk order.
QStringList variantsOfSequence(const QString &sequence, const QString &refSeq)
{
    const AlignedRows rows = alignSample(ReferenceRow::forReference(refSeq), sequence);
    VariantSet scoring;
    VariantSet reported;
    deriveVariants(rows, refSeq, scoring, reported);
    return reported.values();
}

QStringList variantsOf(const QString &file, const QString &refSeq)
{
    const FastaFile fasta = readFastaSamples(samples + file);
    if (!fasta.opened || fasta.samples.size() != 1)
        qFatal("not a one-sample FASTA file: %s", qPrintable(file));
    return variantsOfSequence(fasta.samples.first().sequence, refSeq);
}

// The substitutions at the difference positions, sorted.
QStringList atDifferences(const QString &cell)
{
    static const QRegularExpression substitution(QStringLiteral("^([0-9]+)[ACGT]?$"));
    QStringList kept;
    for (const QString &variant : cell.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = substitution.match(variant);
        if (match.hasMatch() && referenceDiffPositions().contains(match.captured(1)))
            kept << variant;
    }
    kept.sort();
    return kept;
}

} // namespace

class TestConversionGenomes : public QObject
{
    Q_OBJECT

    QHash<QString, QStringList> rcrsVariants;
    QHash<QString, QStringList> rsrsVariants;
    const QString rsrsSeq = reference("RSRS");

    static QStringList files() { return {"HG00101.fasta", "HG00740.fasta", "HG01599.fasta"}; }

private slots:
    void initTestCase()
    {
        QList<Job> jobs;
        for (const QString &file : files())
            jobs << Job{file, true} << Job{file, false};
        // Each alignment holds about 270 MB: a few at a time.
        QThreadPool pool;
        pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 3));
        const QList<QStringList> variants = QtConcurrent::blockingMapped(&pool, jobs, [&](const Job &job) {
            return variantsOf(job.file, job.againstRcrs ? rcrs() : rsrsSeq);
        });
        for (int i = 0; i < jobs.size(); ++i)
            (jobs.at(i).againstRcrs ? rcrsVariants : rsrsVariants).insert(jobs.at(i).file, variants.at(i));
    }

    void sameVariantsAtTheDifferences_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : files())
            QTest::newRow(qPrintable(file)) << file;
    }
    void sameVariantsAtTheDifferences()
    {
        QFETCH(QString, file);
        const QString rcrsText = QStringLiteral(">%1\n").arg(file) + rcrsVariants.value(file).join(QStringLiteral(", "));
        const QString rsrsText = QStringLiteral(">%1\n").arg(file) + rsrsVariants.value(file).join(QStringLiteral(", "));
        const QStringList expectedRsrs = atDifferences(rsrsVariants.value(file).join(QStringLiteral(", ")));
        const QStringList expectedRcrs = atDifferences(rcrsVariants.value(file).join(QStringLiteral(", ")));
        // Every lineage differs from RSRS at some of the 50 positions.
        QVERIFY(!expectedRsrs.isEmpty());

        const ReferenceConversion toRsrs = convertVariantText(rcrsText, ConversionDirection::RcrsToRsrs, {},
                                                              ConversionRegion::Whole, rcrs(), rsrsSeq);
        QCOMPARE(toRsrs.rows.size(), 1);
        QCOMPARE(atDifferences(toRsrs.rows.at(0).at(4)), expectedRsrs);

        const ReferenceConversion toRcrs = convertVariantText(rsrsText, ConversionDirection::RsrsToRcrs, {},
                                                              ConversionRegion::Whole, rcrs(), rsrsSeq);
        QCOMPARE(toRcrs.rows.size(), 1);
        QCOMPARE(atDifferences(toRcrs.rows.at(0).at(3)), expectedRcrs);
    }

    // rCRS with one base deleted or read as a code: its one variant against rCRS, converted,
    // is every variant the sequence has against RSRS. The deletion at 247 is that of HG03380,
    // which lies at 249 against RSRS.
    void editedRcrs_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter"); // empty: the base is deleted
        QTest::newRow("247 deleted") << 247 << QString();
        QTest::newRow("N at 16189") << 16189 << QStringLiteral("N");
        QTest::newRow("Y at 73, neither reference's base") << 73 << QStringLiteral("Y");
    }
    void editedRcrs()
    {
        QFETCH(int, position);
        QFETCH(QString, letter);
        const QString sequence = QString(rcrs()).replace(position - 1, 1, letter);
        const QStringList againstRcrs = variantsOfSequence(sequence, rcrs());
        QCOMPARE(againstRcrs.size(), 1);
        QStringList againstRsrs = variantsOfSequence(sequence, rsrsSeq);
        againstRsrs.sort();

        const ReferenceConversion toRsrs = convertVariantText(QStringLiteral(">s\n") + againstRcrs.first(),
                                                              ConversionDirection::RcrsToRsrs, {},
                                                              ConversionRegion::Whole, rcrs(), rsrsSeq);
        QStringList converted = toRsrs.rows.at(0).at(4).split(QStringLiteral(", "));
        converted.sort();
        QCOMPARE(converted, againstRsrs);
    }
};

QTEST_GUILESS_MAIN(TestConversionGenomes)
#include "tst_conversiongenomes.moc"
