// The optional-region classifier on real mitogenomes: on the whole genome it agrees with the
// whole-genome classifier; on a few genes it stays on the lineage of the whole-genome result.

#include "testsupport.h"
#include <QtConcurrent>
#include <QtTest>

#include "classification/classifyseqoptional.h"
#include "sequence/referencesequence.h"

namespace {

const QString samples = QStringLiteral(BRELVANT_TEST_DATA "/samples/phylotree-examples/");

struct Reference
{
    QString name;
    QString refSeq;
    ReferenceRow row;
    QString tablePath;
    IndelNotationTable indelNotation;

    static Reference load(const QString &name, const QString &tablePath)
    {
        const QString refSeq = readReferenceText(QStringLiteral(":/phylotree/%1Ref.txt").arg(name));
        return Reference{name, refSeq, ReferenceRow::forReference(refSeq), tablePath,
                         chooseIndelNotationTable(refSeq)};
    }

    ProfileTable profiles(const std::optional<PositionRegion> &region = std::nullopt) const
    {
        return readProfileTable(tablePath, region).value_or(ProfileTable());
    }
};

// Both classifications of one sample from its one alignment: as the whole-genome tab makes
// it, and as the "Optional region" tab makes it with the given bounds.
struct BothWays
{
    ClassificationResult whole;
    ClassificationResult region;
};

BothWays classifyBothWays(const Reference &reference, const ProfileTable &wholeTable,
                          const ProfileTable &regionTable, const FastaSample &sample, int fromPosition,
                          int toPosition)
{
    const AlignedRows rows = alignSample(reference.row, sample.sequence);
    BothWays both;
    {
        VariantSet scoringSet, reportedSet;
        deriveVariants(rows, reference.refSeq, scoringSet, reportedSet);
        both.whole = classifyVariantSets(wholeTable, reference.indelNotation, scoringSet, reportedSet);
    }
    {
        const SequencePipelineOptions options = regionPipelineOptions(fromPosition, toPosition);
        VariantSet scoringSet, reportedSet;
        deriveVariants(rows, reference.refSeq, options.walk, scoringSet, reportedSet);
        both.region = classifyVariantSets(regionTable, reference.indelNotation, scoringSet, reportedSet, options);
    }
    return both;
}

QStringList names(const ClassificationResult &result)
{
    return result.haplogroups.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

} // namespace

class TestRegionSamples : public QObject
{
    Q_OBJECT

    struct Case
    {
        QString file;
        QString haplogroup;
        bool rcrs;
    };
    QList<Case> cases;
    QList<BothWays> wholeRegion;

    static QList<std::pair<QString, QString>> exampleFiles()
    {
        return {{QStringLiteral("H100_HM625681.fasta"), QStringLiteral("H100")},
                {QStringLiteral("EU092786_L0f2b.fasta"), QStringLiteral("L0f2b")},
                {QStringLiteral("EU810403_K1f.fasta"), QStringLiteral("K1f")},
                {QStringLiteral("JQ704413_H1a1a.fasta"), QStringLiteral("H1a1a")}};
    }

private slots:
    void initTestCase()
    {
        const Reference rcrs = Reference::load(QStringLiteral("rCRS"), QStringLiteral(":/phylotree/16/wholerCRS.txt"));
        const Reference rsrs = Reference::load(QStringLiteral("RSRS"), QStringLiteral(":/phylotree/16/whole.txt"));
        const ProfileTable rcrsWhole = rcrs.profiles();
        const ProfileTable rsrsWhole = rsrs.profiles();
        const ProfileTable rcrsRegion = rcrs.profiles(PositionRegion{1, 16569});
        const ProfileTable rsrsRegion = rsrs.profiles(PositionRegion{1, 16569});
        QVERIFY(!rcrsWhole.isEmpty() && !rsrsWhole.isEmpty());

        for (const auto &[file, haplogroup] : exampleFiles()) {
            cases.append({file, haplogroup, true});
            cases.append({file, haplogroup, false});
        }
        // Each alignment holds about 270 MB: a few at a time.
        QThreadPool pool;
        pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
        wholeRegion = QtConcurrent::blockingMapped(&pool, cases, [&](const Case &c) {
            const FastaSample sample = readOneSample(samples + c.file);
            return c.rcrs ? classifyBothWays(rcrs, rcrsWhole, rcrsRegion, sample, 1, 16569)
                          : classifyBothWays(rsrs, rsrsWhole, rsrsRegion, sample, 1, 16569);
        });
    }

    void wholeGenomeAsRegion_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases.size(); ++i) {
            const Case &c = cases.at(i);
            QTest::newRow(qPrintable(c.file + (c.rcrs ? " on rCRS" : " on RSRS"))) << i;
        }
    }
    void wholeGenomeAsRegion()
    {
        QFETCH(int, index);
        const BothWays &both = wholeRegion.at(index);
        QCOMPARE(both.whole.haplogroups, cases.at(index).haplogroup);
        // The whole row: haplogroups, missing, private and variants.
        QCOMPARE(both.region.fields(), both.whole.fields());
    }

    // A sample read only over ND1, ND2 and CO1 (the letters of 3307-7445 and a few beyond
    // each end), classified on 3307-7445: each best haplogroup is the whole-genome result, an
    // ancestor or a descendant of it. (H100 is left out: it differs from rCRS at one position
    // of this stretch, too little to tell lineages apart, and ties with a large part of the tree.)
    void fewGenes_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases.size(); ++i) {
            const Case &c = cases.at(i);
            if (c.rcrs && c.haplogroup != QLatin1String("H100"))
                QTest::newRow(qPrintable(c.file)) << i;
        }
    }
    void fewGenes()
    {
        QFETCH(int, index);
        const int from = 3307;
        const int to = 7445;
        const Reference rcrs = Reference::load(QStringLiteral("rCRS"), QStringLiteral(":/phylotree/16/wholerCRS.txt"));
        FastaSample sample = readOneSample(samples + cases.at(index).file);
        sample.sequence = sample.sequence.mid(from - 1 - 20, to - from + 1 + 40);
        const ClassificationResult result =
                classifySequenceSample(rcrs.row, rcrs.refSeq, rcrs.profiles(PositionRegion{from, to}),
                                       rcrs.indelNotation, sample, regionPipelineOptions(from, to));

        const QString lineage = wholeRegion.at(index).whole.haplogroups;
        QVERIFY(!names(result).isEmpty());
        for (const QString &haplogroup : names(result)) {
            QVERIFY2(haplogroup.startsWith(lineage) || lineage.startsWith(haplogroup),
                     qPrintable(result.haplogroups + QStringLiteral(" for ") + lineage));
        }
        for (const QString &variant : result.variants.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const uint position = positionKey(variant);
            QVERIFY2(position >= uint(from) && position <= uint(to), qPrintable(variant));
        }
    }

};

QTEST_GUILESS_MAIN(TestRegionSamples)
#include "tst_regionsamples.moc"
