// Times a reference conversion of many samples, the analysis alone and the whole Submit of the
// "Transform" tab (rows shown one by one in a visible table). Run by hand:
//   QT_QPA_PLATFORM=offscreen brelvant_conversionbenchmark [samples] [direction 0|1]
// Each sample holds most of one haplogroup's profile of the build-16 table of the source
// reference and a few variants of its own.
#include "conversion/referenceconversion.h"
#include "sequence/referencesequence.h"
#include "tranform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTableWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int samples = args.value(1, QStringLiteral("1000")).toInt();
    const int direction = args.value(2, QStringLiteral("0")).toInt();
    const QString profilePath = direction == 0 ? QStringLiteral(":/phylotree/16/wholerCRS.txt")
                                               : QStringLiteral(":/phylotree/16/whole.txt");
    const std::optional<ProfileTable> table = readProfileTable(profilePath);
    const QString rcrsSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    const QString rsrsSeq = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
    if (!table || rcrsSeq.isEmpty() || rsrsSeq.isEmpty()) {
        std::fprintf(stderr, "the compiled-in data are missing\n");
        return 1;
    }

    QRandomGenerator random(1);
    QStringList lines;
    int variants = 0;
    for (int i = 0; i < samples; ++i) {
        QStringList line;
        for (const QString &item : table->haplogroupProfiles().at(random.bounded(table->size()))) {
            if (random.bounded(10) != 0)
                line << item;
        }
        for (int j = 0; j < 3; ++j)
            line << QString::number(random.bounded(1, 16570));
        variants += int(line.size());
        lines << QStringLiteral(">sample %1").arg(i + 1) << line.join(QStringLiteral(", "));
    }
    const QString text = lines.join(u'\n');
    std::printf("%d samples, %d variants, direction %d, table %s (%d haplogroups)\n", samples, variants, direction,
                qPrintable(profilePath), table->size());

    QElapsedTimer timer;
    timer.start();
    const ReferenceConversion run = convertVariantText(text, conversionDirection(direction), *table,
                                                       conversionRegion(profilePath), rcrsSeq, rsrsSeq);
    std::printf("conversion alone: %.3f s for %d samples\n", timer.nsecsElapsed() / 1e9, run.sampleCount);

    QPlainTextEdit rcrsEdit;
    QPlainTextEdit rsrsEdit;
    (direction == 0 ? rcrsEdit : rsrsEdit).setPlainText(text);
    QTableWidget resultTable(0, 5);
    resultTable.resize(800, 500);
    resultTable.show();
    QLabel status;
    timer.restart();
    tranform(profilePath, &rcrsEdit, &rsrsEdit, direction, &resultTable, &status);
    std::printf("Submit: %.3f s (status line: %s), %d rows\n", timer.nsecsElapsed() / 1e9, qPrintable(status.text()),
                resultTable.rowCount());
    return 0;
}
