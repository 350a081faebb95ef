/*
 * Fills a table with error-detection rows for a file, scrolling to follow the last row as it is
 * added.
 */
#include "finderror.h"
#include "classification/errordetection.h"

findError::findError(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table,
                     QLabel *status, QString *unreadableFile)
{
    runTableAnalysis(table, status, inputPath, unreadableFile, RowScroll::FollowLastRow,
                     [&] { return findErrorRows(refSeq, profilePath, inputPath); });
}
