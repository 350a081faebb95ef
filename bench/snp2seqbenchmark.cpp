// Times SNP2Seq over a variants file of many samples, file to file as the worker runs it. Run
// by hand:
//   brelvant_snp2seqbenchmark [variants file] [samples]
// Without a file it writes one of `samples` records (1000 by default) from the rCRS profiles
// of PhyloTree build 16: real variant lists of every depth, deletions and insertions included.
#include "classification/profiletable.h"
#include "sequencetools/snp2seqfile.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

QString writeSamples(const QString &path, int samples)
{
    const std::optional<ProfileTable> table = readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt"));
    QFile file(path);
    if (!table || table->isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    QTextStream out(&file);
    const int step = std::max(1, table->size() / samples);
    for (int k = 0; k < samples; ++k) {
        const int row = (k * step) % table->size();
        out << '>' << table->haplogroupNames().at(row) << '\n' << table->haplogroupProfiles().at(row).join(u' ') << '\n';
    }
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int samples = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    const QString input = argc > 1 && argv[1][0] ? QString::fromLocal8Bit(argv[1])
                                   : writeSamples(dir.filePath(QStringLiteral("variants.txt")), samples);
    if (input.isEmpty()) {
        std::fprintf(stderr, "no variants file\n");
        return 1;
    }
    const QString output = dir.filePath(QStringLiteral("sequences.fasta"));
    QList<qint64> times;
    Snp2seqOutcome outcome;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        outcome = writeSequencesFromVariants(input, output, QStringLiteral("rCRS"));
        times << clock.elapsed();
    }
    if (outcome.status != Snp2seqOutcome::Status::Written) {
        std::fprintf(stderr, "SNP2Seq did not write its output\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("%d records, %lld bytes written: median %lld ms, best %lld ms of 5 runs\n", outcome.records,
                QFile(output).size(), times.at(2), times.first());
    return 0;
}
