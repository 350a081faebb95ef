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

// The variants as the classifiers report them, in walk order.
QStringList variantsOf(const QString &file, const QString &refSeq)
{
    const FastaFile fasta = readFastaSamples(samples + file);
    if (!fasta.opened || fasta.samples.size() != 1)
        qFatal("not a one-sample FASTA file: %s", qPrintable(file));
    const AlignedRows rows = alignSample(ReferenceRow::forReference(refSeq), fasta.samples.first().sequence);
    VariantSet scoring;
    VariantSet reported;
    deriveVariants(rows, refSeq, scoring, reported);
    return reported.values();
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
};

QTEST_GUILESS_MAIN(TestConversionGenomes)
#include "tst_conversiongenomes.moc"
