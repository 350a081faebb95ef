/*
 * Fills a result table by classifying the samples of a variants file, over whole profiles or over
 * one position region. Both constructors hand the same table, status label and unreadable-file
 * slot to runTableAnalysis, and differ only in the classifying lambda.
 */
#include "classifyvar.h"
#include "classification/variantlistclassification.h"

classifyVar::classifyVar(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table,
                         QLabel *status, QString *unreadableFile)
{
    runTableAnalysis(table, status, inputPath, unreadableFile, RowScroll::Stay,
                     [&] { return classifyVariantsFile(refSeq, profilePath, inputPath); });
}

classifyVar::classifyVar(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table,
                         QLabel *status, int fromPosition, int toPosition, QString *unreadableFile)
{
    runTableAnalysis(table, status, inputPath, unreadableFile, RowScroll::Stay, [&] {
        // The region bounds go into PositionRegion exactly as given; nothing here checks their
        // order.
        return classifyVariantsFile(refSeq, profilePath, inputPath, PositionRegion{fromPosition, toPosition});
    });
}
