#include "tableanalysis.h"
#include "results/statustext.h"
#include "tablerows.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>

QString unreadableFileWarning(const QString &path)
{
    return QCoreApplication::translate("MainWindow", "Cannot read the file %1.").arg(QDir::toNativeSeparators(path));
}

bool runTableAnalysis(QTableWidget *table, QLabel *status, const QString &inputPath, QString *unreadableFile,
                      RowScroll scroll, const std::function<AnalysisRows()> &analysis)
{
    QElapsedTimer timer;
    timer.start();
    status->clear();
    clearTableRows(table);
    if (unreadableFile)
        unreadableFile->clear();

    const AnalysisRows result = analysis();
    switch (result.failure) {
    case AnalysisRows::Failure::None:
        break;
    case AnalysisRows::Failure::ProfileTableUnreadable:
        return false;
    case AnalysisRows::Failure::InputUnreadable:
        // An unreadable file is not an empty one: no "Samples: 0" that would read as success.
        if (unreadableFile)
            *unreadableFile = inputPath;
        return false;
    }

    {
        // Appending to a table sorted by a header click sorted the whole table again for each
        // row; the rows are written in their order and the table is sorted once at the end.
        const SortingSuspended sorting(table);
        TableDrawing drawing({table}, scroll);
        for (qsizetype index = 0; index < result.rows.size(); ++index) {
            const int shownAt = appendTableRow(table, result.rows.at(index));
            // Fitting every row after every append made a run quadratic (half a minute for
            // 1000 samples); the new row is the only one whose contents changed, and a row
            // that the sort moves keeps its height.
            table->resizeRowToContents(shownAt);
            drawing.rowAppended(index, result.rows.size());
        }
    }
    status->setText(statusText(samplesStatusForm, result.rows.size(), timer.elapsed()));
    return true;
}
