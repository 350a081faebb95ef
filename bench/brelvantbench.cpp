// Times the classifiers on real samples, one road at a time, each in a process of its own so
// that its peak memory is its own. Run through `make bench`, or by hand:
//   brelvant_bench [folder of FASTA samples]
// Without a folder it takes the 24 whole mitogenomes of the 1000 Genomes Project that the
// tests use. Roads:
//  - banded:      every sample cleaned, aligned in its certified band and classified, one core;
//  - full matrix: the same samples and steps with the full-matrix alignment, the baseline,
//                 on as many cores as full matrices may run at once;
//  - worker:      1000 FASTA files cycling through the samples, through the window's worker
//                 (classifySeq) on every core, as a Submit would run them;
//  - dloop:       the same with the samples cut to their control region (16024-16569 and
//                 1-576), through classifySeqDloop;
//  - region:      the same whole samples through classifySeqOptional on 3307-7445 (ND1 to CO1);
//  - variants:    a variants file of 20000 samples (each most of one haplogroup's profile and
//                 a few other variants) through the variant-list classification, one core;
//  - matching:    the matching alone of those samples, through the index and by the plain
//                 pass over every profile;
//  - window:      2534 whole genomes (as many as the 1000 Genomes Project has; --samples N
//                 after the road sets another count) through Submit of the shown window:
//                 whether the window keeps handling events, and how soon the last row is drawn;
//  - window-close: the same run, closed one second after Submit;
//  - window-region: 2534 whole variant lists (the samples' variants, repeated) through the
//                 variants road of "Optional region" on 3307-4262, from Submit to the last row
//                 drawn; then Save of that table, a column dragged wider, the tooltip of its
//                 longest cell, and the fit gesture on each of its columns.
#include "appearance.h"
#include "benchreport.h"
#include "classification/classifyseq.h"
#include "classification/classifyseqdloop.h"
#include "classification/classifyseqoptional.h"
#include "classification/sequenceclassification.h"
#include "classification/variantlistclassification.h"
#include "sequence/alignment.h"
#include "sequence/referencesequence.h"
#include "windowroads.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace {

const QString wholeRcrsTable = QStringLiteral(":/phylotree/16/wholerCRS.txt");

QList<FastaSample> readSamples(const QString &folder)
{
    QList<FastaSample> samples;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.fasta")}, QDir::Files, QDir::Name))
        samples.append(readFastaSamples(dir.filePath(name)).samples);
    return samples;
}

struct Run
{
    QString refSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    ReferenceRow row = ReferenceRow::forReference(refSeq);
    ProfileTable profiles = readProfileTable(wholeRcrsTable).value_or(ProfileTable());
    IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);

    ClassificationResult classify(const FastaSample &sample, bool fullMatrix) const
    {
        const QString padded = cleanSequence(sample.sequence);
        const AlignedRows rows = fullMatrix ? alignFullMatrix(row, padded).rows : alignCertified(row, padded).rows;
        VariantSet scoringSet;
        VariantSet reportedSet;
        deriveVariants(rows, refSeq, WalkOptions(), scoringSet, reportedSet);
        return classifyVariantSets(profiles, indelNotation, std::move(scoringSet), std::move(reportedSet));
    }
};

int bandedRoad(const QList<FastaSample> &samples)
{
    const Run run;
    const int rounds = 3;
    QList<double> milliseconds;
    QList<int> halfWidths;
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < rounds; ++round) {
        for (const FastaSample &sample : samples) {
            QElapsedTimer one;
            one.start();
            run.classify(sample, false);
            milliseconds.append(one.nsecsElapsed() / 1e6);
            if (round == 0)
                halfWidths.append(alignCertified(run.row, cleanSequence(sample.sequence)).halfWidth);
        }
    }
    const double seconds = total.nsecsElapsed() / 1e9;
    std::sort(milliseconds.begin(), milliseconds.end());
    std::sort(halfWidths.begin(), halfWidths.end());
    report("whole genome, banded", int(milliseconds.size()), 1, seconds,
           QStringLiteral("median %1 ms, slowest %2 ms; band half-width median %3, widest %4")
                   .arg(milliseconds.at(milliseconds.size() / 2), 0, 'f', 1)
                   .arg(milliseconds.last(), 0, 'f', 1)
                   .arg(halfWidths.at(halfWidths.size() / 2))
                   .arg(halfWidths.last()));
    return 0;
}

int fullMatrixRoad(const QList<FastaSample> &samples)
{
    const Run run;
    // As many as the alignment lets run at once, so the figures are per core.
    const int threads = 3;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    QElapsedTimer total;
    total.start();
    for (const FastaSample &sample : samples)
        pool.start([&run, sample] { run.classify(sample, true); });
    pool.waitForDone();
    report("whole genome, full matrix", int(samples.size()), threads, total.nsecsElapsed() / 1e9);
    return 0;
}

// The three sequence workers, as a Submit runs them: 1000 FASTA files cycling through the
// samples (cut by `cut` first), every core.
enum class WorkerKind { Whole, ControlRegion, Region };

// 16024-16569 and 1-576 of a sample that reads in reference order: the stretch a
// control-region read covers, across the junction.
QString controlRegionCut(const QString &sequence)
{
    QString letters = sequence;
    letters.remove(u'-');
    return letters.right(16569 - 16024 + 1) + letters.left(576);
}

int workerRoad(const QList<FastaSample> &samples, WorkerKind kind)
{
    QTemporaryDir dir;
    QStringList files;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("sample%1.fasta").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        const FastaSample &sample = samples.at(i % samples.size());
        const QString sequence = kind == WorkerKind::ControlRegion ? controlRegionCut(sample.sequence) : sample.sequence;
        file.write('>' + sample.name.toUtf8() + '\n' + sequence.toLatin1() + '\n');
        files.append(path);
    }
    const QString refSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    std::unique_ptr<SequenceWorker> worker;
    const char *road = "";
    switch (kind) {
    case WorkerKind::Whole:
        worker = std::make_unique<classifySeq>(refSeq, wholeRcrsTable, files);
        road = "whole genome, worker (classifySeq)";
        break;
    case WorkerKind::ControlRegion:
        worker = std::make_unique<classifySeqDloop>(refSeq, QStringLiteral(":/phylotree/16/dlooprCRS.txt"), files);
        road = "control region, worker";
        break;
    case WorkerKind::Region:
        // ND1 to CO1, classified from whole genomes.
        worker = std::make_unique<classifySeqOptional>(refSeq, wholeRcrsTable, files, 3307, 7445);
        road = "region 3307-7445, worker";
        break;
    }
    std::atomic<int> rows{0};
    QString lastStatus;
    QObject::connect(worker.get(), &SequenceWorker::sendResult, worker.get(),
                     [&](const QString &, const QString &, const QString &, const QString &, const QString &,
                         const QString &status) {
                         ++rows;
                         lastStatus = status;
                     },
                     Qt::DirectConnection);
    QElapsedTimer total;
    total.start();
    worker->start();
    worker->wait();
    report(road, rows, QThread::idealThreadCount(), total.nsecsElapsed() / 1e9,
           QStringLiteral("last status \"%1\"").arg(lastStatus));
    return rows == count ? 0 : 1;
}

// Samples of the shape the matching meets: most of one haplogroup's profile and a few
// variants of others.
QList<QStringList> variantSamples(const ProfileTable &table, int count)
{
    QRandomGenerator random(1);
    QList<QStringList> samples;
    for (int i = 0; i < count; ++i) {
        QStringList variants;
        for (const QString &item : table.haplogroupProfiles().at(random.bounded(table.size()))) {
            if (random.bounded(10) != 0 && !variants.contains(item))
                variants.append(item);
        }
        for (int extra = 0; extra < 3; ++extra) {
            const QStringList &other = table.haplogroupProfiles().at(random.bounded(table.size()));
            if (!other.isEmpty() && !variants.contains(other.first()))
                variants.append(other.at(random.bounded(int(other.size()))));
        }
        variants.removeDuplicates();
        samples.append(variants);
    }
    return samples;
}

int variantsRoad()
{
    const ProfileTable table = readProfileTable(wholeRcrsTable).value_or(ProfileTable());
    const QList<QStringList> samples = variantSamples(table, 20000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("variants.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    for (int i = 0; i < samples.size(); ++i)
        file.write(QStringLiteral(">s%1\n%2\n").arg(i).arg(samples.at(i).join(u',')).toUtf8());
    file.close();
    const QString refSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));

    QElapsedTimer total;
    total.start();
    const AnalysisRows rows = classifyVariantsFile(refSeq, wholeRcrsTable, path);
    report("variant lists, file to rows", int(samples.size()), QThread::idealThreadCount(), total.nsecsElapsed() / 1e9,
           QStringLiteral("table read included"));
    return 0;
}

int matchingRoad(MatchRoad road)
{
    const ProfileTable table = readProfileTable(wholeRcrsTable).value_or(ProfileTable());
    QList<VariantSet> sets;
    for (const QStringList &variants : variantSamples(table, 20000)) {
        VariantSet set;
        for (const QString &variant : variants)
            set.insert(variant);
        sets.append(set);
    }
    qint64 checksum = 0;
    QElapsedTimer total;
    total.start();
    for (const VariantSet &set : std::as_const(sets))
        checksum += profileMatchScore(table, set, road).bestHaplogroups.size();
    report(road == MatchRoad::Index ? "variant lists, matching, index" : "variant lists, matching, plain pass",
           int(sets.size()), 1, total.nsecsElapsed() / 1e9, QStringLiteral("checksum %1").arg(checksum));
    return 0;
}

// Per sample, its whole variant list as a whole-genome run gives it (the Variants cell), as a
// call set of the 1000 Genomes Project lists every variant of a genome. On 3307-4262 about 3700
// haplogroups then tie, and each gets a Private entry with nearly the whole list.
QStringList wholeVariantLines(const QList<FastaSample> &samples)
{
    const Run run;
    QStringList lines;
    for (const FastaSample &sample : samples)
        lines.append(run.classify(sample, false).variants);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    // The window's roads need the widgets; the others run without them.
    const bool window = argc > 2 && qstrcmp(argv[1], "--road") == 0 && QByteArray(argv[2]).startsWith("window");
    if (window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
            window ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    if (window)
        applyAppearance();
    QStringList args = app->arguments().mid(1);
    QString road;
    if (args.size() >= 2 && args.at(0) == QLatin1String("--road")) {
        road = args.at(1);
        args = args.mid(2);
    }
    // The window's roads run as many samples as the 1000 Genomes Project has genomes.
    int windowSamples = 2534;
    if (args.size() >= 2 && args.at(0) == QLatin1String("--samples")) {
        windowSamples = args.at(1).toInt();
        args = args.mid(2);
    }
    const QString folder = args.value(0, QStringLiteral(BRELVANT_BENCH_SAMPLES));

    if (road.isEmpty()) {
        std::printf("Brelvant benchmark: %d cores, samples from %s\n", QThread::idealThreadCount(), qPrintable(folder));
        std::printf("%-34s %7s %7s %9s %12s %12s %9s\n", "road", "samples", "threads", "seconds",
                    "ms/sample/core", "samples/s", "peak MB");
        std::fflush(stdout);
        for (const char *name : {"banded", "full", "worker", "dloop", "region", "variants", "index", "scan", "window",
                                 "window-close", "window-region"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(app->applicationFilePath(), {QStringLiteral("--road"), QLatin1String(name), folder});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "road %s failed\n", name);
                return 1;
            }
        }
        return 0;
    }

    const QList<FastaSample> samples = readSamples(folder);
    if (samples.isEmpty() && !road.startsWith(QLatin1String("variants")) && road != QLatin1String("index") && road != QLatin1String("scan")) {
        std::fprintf(stderr, "no FASTA samples in %s\n", qPrintable(folder));
        return 1;
    }
    if (road == QLatin1String("banded"))
        return bandedRoad(samples);
    if (road == QLatin1String("full"))
        return fullMatrixRoad(samples);
    if (road == QLatin1String("worker"))
        return workerRoad(samples, WorkerKind::Whole);
    if (road == QLatin1String("dloop"))
        return workerRoad(samples, WorkerKind::ControlRegion);
    if (road == QLatin1String("region"))
        return workerRoad(samples, WorkerKind::Region);
    if (road == QLatin1String("variants"))
        return variantsRoad();
    if (road == QLatin1String("index"))
        return matchingRoad(MatchRoad::Index);
    if (road == QLatin1String("scan"))
        return matchingRoad(MatchRoad::Scan);
    if (road == QLatin1String("window"))
        return windowSequenceRoad(samples, windowSamples);
    if (road == QLatin1String("window-close"))
        return windowCloseRoad(samples, windowSamples);
    if (road == QLatin1String("region-rows"))
        return regionRowsRoad(wholeVariantLines(samples), windowSamples);
    if (road == QLatin1String("window-region")) {
        // The classification alone runs in a process of its own, so that the window's run
        // starts from the same fresh memory as a user's and keeps a peak of its own.
        QProcess alone;
        alone.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        alone.start(app->applicationFilePath(), {QStringLiteral("--road"), QStringLiteral("region-rows"),
                                                  QStringLiteral("--samples"), QString::number(windowSamples), folder});
        if (!alone.waitForFinished(-1) || alone.exitCode() != 0)
            return 1;
        const QString line = QString::fromUtf8(alone.readAllStandardOutput());
        std::printf("%s", qPrintable(line));
        std::fflush(stdout);
        const QString digest = QRegularExpression(QStringLiteral("rows digest ([0-9a-f]+)")).match(line).captured(1);
        return windowRegionRoad(wholeVariantLines(samples), windowSamples, digest);
    }
    std::fprintf(stderr, "unknown road %s\n", qPrintable(road));
    return 1;
}
