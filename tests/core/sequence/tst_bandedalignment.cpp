#include "testsupport.h"
#include <QtTest>

#include "classification/sequenceclassification.h"
#include "sequence/alignment.h"
#include "sequence/referencesequence.h"

#include <QRandomGenerator>
#include <QThreadPool>

namespace {

const QString letters = QStringLiteral("ACGT");

QString randomLetters(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += letters.at(random.bounded(4));
    return text;
}

// A relative of the reference: substitutions, insertions and deletions of up to eight
// letters, an N now and then, sometimes cut at either end or carrying letters beyond them.
QString mutated(QRandomGenerator &random, const QString &reference)
{
    QString sample = reference;
    const int edits = random.bounded(0, 8);
    for (int e = 0; e < edits && !sample.isEmpty(); ++e) {
        const int at = random.bounded(int(sample.size()));
        switch (random.bounded(5)) {
        case 0: sample.insert(at, randomLetters(random, random.bounded(1, 9))); break;
        case 1: sample.remove(at, random.bounded(1, 9)); break;
        case 2: sample[at] = u'N'; break;
        default: sample[at] = letters.at(random.bounded(4)); break;
        }
    }
    switch (random.bounded(6)) {
    case 0: sample = sample.mid(random.bounded(1, 10)); break;
    case 1: sample.chop(std::min(int(sample.size()), random.bounded(1, 10))); break;
    case 2: sample = randomLetters(random, random.bounded(1, 5)) + sample; break;
    case 3: sample += randomLetters(random, random.bounded(1, 5)); break;
    default: break;
    }
    return sample;
}

QString padded(const QString &letters)
{
    return QStringLiteral("N") + letters + QStringLiteral("N");
}

// The whole pipeline after the alignment, run on given rows: what the full matrix's rows
// would give as a result row.
struct WholeGenomeRun
{
    QString refSeq = rcrs();
    ReferenceRow row = ReferenceRow::forReference(rcrs());
    ProfileTable profiles = readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt")).value_or(ProfileTable());
    IndelNotationTable indelNotation = chooseIndelNotationTable(rcrs());

    QStringList resultFromRows(const AlignedRows &rows) const
    {
        VariantSet scoringSet;
        VariantSet reportedSet;
        deriveVariants(rows, refSeq, WalkOptions(), scoringSet, reportedSet);
        return classifyVariantSets(profiles, indelNotation, std::move(scoringSet), std::move(reportedSet)).fields();
    }
};

struct WholeGenomeCase
{
    QString name;
    QString sequence;
};

// rCRS with large indels and partial coverage, the cases a real sample rarely shows.
QList<WholeGenomeCase> syntheticGenomes()
{
    const QString ref = rcrs();
    QRandomGenerator random(19);
    const QString thirty = randomLetters(random, 30);
    QString deletion50 = ref;
    deletion50.remove(5000, 50);
    QString insertion30 = ref;
    insertion30.insert(9000, thirty);
    QString both = ref;
    both.insert(7300, thirty);
    both.remove(7000, 50);
    QString nearStart = ref;
    nearStart.remove(3, 12);
    nearStart.insert(40, QStringLiteral("GGTTA"));
    QString nearEnd = ref;
    nearEnd.insert(16560, QStringLiteral("CCAAT"));
    nearEnd.remove(16530, 12);
    return {{QStringLiteral("50-letter deletion"), deletion50},
            {QStringLiteral("30-letter insertion"), insertion30},
            {QStringLiteral("deletion of 50 and insertion of 30 300 letters apart"), both},
            {QStringLiteral("indels near both ends"), nearStart.left(16000) + nearEnd.mid(16000)},
            {QStringLiteral("covers 4001 to 12000 only"), ref.mid(4000, 8000)},
            {QStringLiteral("covers 1 to 16000"), ref.left(16000)},
            {QStringLiteral("three letters after 16569"), ref + QStringLiteral("GGT")},
            {QStringLiteral("one letter after 16569"), ref + QStringLiteral("G")}};
}

} // namespace

class TestBandedAlignment : public QObject
{
    Q_OBJECT

private slots:
    // Short pairs, where the full matrix is cheap: whenever a band's score clears its bound,
    // its rows and score are the full matrix's; the certified road always gives them.
    void boundHoldsOnRandomPairs()
    {
        QRandomGenerator random(20261212);
        int certifiedBands = 0;
        int uncertifiedBands = 0;
        int widened = 0;
        for (int pair = 0; pair < 3000; ++pair) {
            const QString reference = randomLetters(random, random.bounded(1, 70));
            const QString sample = random.bounded(10) == 0 ? randomLetters(random, random.bounded(0, 70))
                                                           : mutated(random, reference);
            const ReferenceRow row(padded(reference));
            const QString sampleRow = padded(sample);
            const AlignmentDetails full = alignFullMatrix(row, sampleRow);
            const QString context = reference + QStringLiteral(" / ") + sample;

            for (const int halfWidth : {0, 1, 2, 4, 7}) {
                const BandedAlignment banded = alignInBand(row, sampleRow, halfWidth);
                QVERIFY2(banded.details.score <= full.score, qPrintable(context));
                if (!banded.certified) {
                    ++uncertifiedBands;
                    continue;
                }
                ++certifiedBands;
                QVERIFY2(banded.details.score == full.score, qPrintable(context));
                QVERIFY2(banded.details.rows.reference == full.rows.reference, qPrintable(context));
                QVERIFY2(banded.details.rows.sample == full.rows.sample, qPrintable(context));
            }

            const AlignmentDetails certified = alignCertified(row, sampleRow, random.bounded(0, 3));
            if (certified.halfWidth > 2)
                ++widened;
            QVERIFY2(certified.score == full.score, qPrintable(context));
            QVERIFY2(certified.rows.reference == full.rows.reference, qPrintable(context));
            QVERIFY2(certified.rows.sample == full.rows.sample, qPrintable(context));
        }
        // The pairs exercise both sides of the bound and the widening.
        QVERIFY(certifiedBands > 1000);
        QVERIFY(uncertifiedBands > 1000);
        QVERIFY(widened > 100);
    }

    // The real samples, on both references, and rCRS with large indels: the banded road gives
    // the full matrix's rows and the same result row. Full matrices of whole genomes take
    // seconds and hundreds of megabytes each, so a few run at a time.
    void wholeGenomesMatchTheFullMatrix()
    {
        const WholeGenomeRun run;
        QVERIFY(!run.profiles.isEmpty());
        QList<WholeGenomeCase> cases = syntheticGenomes();
        QStringList files = sampleFastaFiles();
        QVERIFY(files.size() >= 28);
#ifdef BRELVANT_SANITIZED
        // A full matrix of a whole genome takes several times longer under the sanitizers:
        // every fourth real sample there, the synthetic genomes all.
        QStringList sampled;
        for (qsizetype i = 0; i < files.size(); i += 4)
            sampled << files.at(i);
        files = sampled;
#endif
        for (const QString &path : files) {
            const FastaFile file = readFastaSamples(path);
            QVERIFY(file.opened);
            for (const FastaSample &sample : file.samples)
                cases.append({QFileInfo(path).fileName(), sample.sequence});
        }

        struct Outcome
        {
            AlignmentDetails banded;
            AlignedRows full;
            QStringList bandedResult;
            QStringList fullResult;
        };
        QList<Outcome> outcomes(cases.size());
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        for (int i = 0; i < cases.size(); ++i) {
            pool.start([&, i] {
                const QString paddedSequence = cleanSequence(cases.at(i).sequence);
                Outcome &outcome = outcomes[i];
                outcome.banded = alignCertified(run.row, paddedSequence);
                outcome.full = alignFullMatrix(run.row, paddedSequence).rows;
                outcome.fullResult = run.resultFromRows(outcome.full);
                outcome.bandedResult = classifySequenceSample(run.row, run.refSeq, run.profiles, run.indelNotation,
                                                              FastaSample{QString(), cases.at(i).sequence})
                                               .fields();
            });
        }
        pool.waitForDone();

        QHash<QString, const Outcome *> byName;
        for (int i = 0; i < cases.size(); ++i) {
            const Outcome &outcome = outcomes.at(i);
            const QByteArray name = cases.at(i).name.toUtf8();
            QVERIFY2(outcome.banded.rows.reference == outcome.full.reference, name);
            QVERIFY2(outcome.banded.rows.sample == outcome.full.sample, name);
            QVERIFY2(outcome.bandedResult == outcome.fullResult, name);
            QVERIFY2(!outcome.bandedResult.at(1).isEmpty(), name);
            byName.insert(cases.at(i).name, &outcome);
        }

        // Real samples are certified in a band; the deletion that runs out of the first band
        // widens it, and a sample that covers half the genome is aligned over the full matrix.
        for (const QString &path : files)
            QVERIFY(!byName.value(QFileInfo(path).fileName())->banded.fullMatrix);
        const AlignmentDetails &both = byName.value(QStringLiteral("deletion of 50 and insertion of 30 300 letters apart"))->banded;
        QVERIFY(!both.fullMatrix);
        QVERIFY(both.halfWidth > firstBandHalfWidth);
        QVERIFY(byName.value(QStringLiteral("covers 4001 to 12000 only"))->banded.fullMatrix);
        // The band leans toward the sample's missing letters: 569 uncovered at the end need
        // no widening.
        const AlignmentDetails &shorter = byName.value(QStringLiteral("covers 1 to 16000"))->banded;
        QVERIFY(!shorter.fullMatrix);
        QCOMPARE(shorter.halfWidth, firstBandHalfWidth);
        // The trailing-pad check runs in the band too.
        QCOMPARE(byName.value(QStringLiteral("one letter after 16569"))->banded.tracebackRuns, 2);
    }
};

QTEST_GUILESS_MAIN(TestBandedAlignment)
#include "tst_bandedalignment.moc"
