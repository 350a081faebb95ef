// Times the matching of samples against a haplogroup profile table, the part of every
// classification that runs once per sample and haplogroup. Run by hand:
//   brelvant_matchbenchmark [table path] [samples]
// Without a path it uses ":/phylotree/16/whole.txt" when the resources hold it, otherwise a
// generated table of the same shape (4593 lines, profiles of 10 to 102 items).
#include "classification/matching.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

QString randomVariant(QRandomGenerator &random)
{
    const QString position = QString::number(random.bounded(1, 16570));
    switch (random.bounded(10)) {
    case 0: return position + QStringLiteral("A");
    case 1: return position + QStringLiteral("d");
    case 2: return position + QStringLiteral("+C");
    default: return position;
    }
}

QString writeGeneratedTable(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    QRandomGenerator random(4593);
    QStringList pool;
    for (int i = 0; i < 6000; ++i)
        pool << randomVariant(random);
    QTextStream out(&file);
    for (int k = 0; k < lines; ++k) {
        QStringList profile;
        const int size = random.bounded(10, 103);
        for (int i = 0; i < size; ++i)
            profile << pool.at(random.bounded(int(pool.size())));
        out << "G" << k << ':' << profile.join(u',') << '\n';
    }
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir dir;
    QString path = args.value(1, QStringLiteral(":/phylotree/16/whole.txt"));
    const int samples = args.value(2, QStringLiteral("2000")).toInt();
    if (!QFile::exists(path)) {
        std::printf("%s not found; using a generated table of 4593 lines\n", qPrintable(path));
        path = writeGeneratedTable(dir.filePath(QStringLiteral("table.txt")), 4593);
    }

    QElapsedTimer timer;
    timer.start();
    const std::optional<ProfileTable> table = readProfileTable(path);
    if (!table) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    std::printf("table: %d haplogroups, %d distinct items, read in %.1f ms\n", table->size(),
                table->distinctItemCount(), timer.nsecsElapsed() / 1e6);

    // Each sample holds most of one haplogroup's profile and a few variants of its own.
    QRandomGenerator random(1);
    QList<VariantSet> scoringSets;
    for (int i = 0; i < samples; ++i) {
        VariantSet set;
        const QStringList &profile = table->haplogroupProfiles().at(random.bounded(table->size()));
        for (const QString &item : profile) {
            if (random.bounded(10) != 0)
                set.insert(item);
        }
        for (int extra = 0; extra < 5; ++extra)
            set.insert(randomVariant(random));
        scoringSets << set;
    }

    qint64 checksum = 0;
    timer.restart();
    for (const VariantSet &set : std::as_const(scoringSets))
        checksum += profileMatchScore(*table, set).bestHaplogroups.size();
    const double matchMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    for (const VariantSet &set : std::as_const(scoringSets))
        checksum += classificationResult(*table, set, set.values()).haplogroups.size();
    const double resultMs = timer.nsecsElapsed() / 1e6;

    std::printf("%d samples: profileMatchScore %.3f ms per sample; with private variants and the "
                "variant list %.3f ms per sample (checksum %lld)\n",
                samples, matchMs / samples, resultMs / samples, checksum);
    return 0;
}
