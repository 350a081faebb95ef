// Times the classification of one control-region sample on one thread: the junction split,
// the two window alignments, the walks and the matching against the build-16 rCRS
// control-region table. Run by hand:
//   brelvant_controlregionbenchmark [samples] [FASTA file ...]
// Every record of the files is a sample, taken in turn; without files, rCRS positions
// 16024-16569 and 1-576 with a few changes.
#include "classification/controlregion.h"
#include "classification/profiletable.h"
#include "notation/indelnotationtable.h"
#include "sequence/referencesequence.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = qMax(1, args.value(1, QStringLiteral("1000")).toInt());

    const QString refSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    const std::optional<ProfileTable> profiles = readProfileTable(QStringLiteral(":/phylotree/16/dlooprCRS.txt"));
    if (refSeq.size() != 16569 || !profiles) {
        std::printf("the compiled-in rCRS or its control-region table is missing\n");
        return 1;
    }
    const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);
    const ControlRegionReference reference = ControlRegionReference::forReference(refSeq);

    QList<FastaSample> samples;
    for (const QString &path : args.mid(2)) {
        const FastaFile file = readFastaSamples(path);
        if (!file.opened)
            std::printf("cannot read %s\n", qPrintable(path));
        samples += file.samples;
    }
    if (samples.isEmpty()) {
        QString sequence = refSeq.mid(16023) + refSeq.left(576);
        sequence[16183 - 16024] = u'C';
        sequence[16189 - 16024] = u'C';
        sequence[546 + 263 - 1] = u'G';
        sequence.insert(546 + 315, u'C');
        samples << FastaSample{QStringLiteral("rCRS control region, changed"), sequence};
    }

    QElapsedTimer clock;
    clock.start();
    int classified = 0;
    for (int i = 0; i < count; ++i)
        classified += !classifyControlRegionSample(reference, *profiles, indelNotation,
                                                   samples.at(i % samples.size())).haplogroups.isEmpty();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%d samples (%d with a result) in %.1f ms: %.3f ms per sample\n", count, classified, ms,
                ms / count);
    return 0;
}
