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

    for (const QStringList &row : result.rows) {
        const int shownAt = appendTableRow(table, row);
        table->viewport()->repaint();
        // Fitting every row after every append made a run quadratic (half a minute for 1000
        // samples); the new row is the only one whose contents changed, and a row that a
        // sorted table moves keeps its height.
        table->resizeRowToContents(shownAt);
        if (scroll == RowScroll::FollowLastRow)
            table->scrollToBottom();
    }
    status->setText(statusText(samplesStatusForm, result.rows.size(), timer.elapsed()));
    return true;
}
