#include "arrivingrows.h"

#include "tablerows.h"

#include <QLabel>
#include <QTableWidget>

#include <utility>

namespace {
constexpr qint64 showIntervalMilliseconds = 100;
}

ArrivingRows::ArrivingRows(QTableWidget *table, QLabel *statusLine)
    : QObject(table), table(table), statusLine(statusLine)
{
    due.setSingleShot(true);
    connect(&due, &QTimer::timeout, this, &ArrivingRows::flush);
}

void ArrivingRows::add(const QStringList &cells, const QString &status)
{
    waiting.append(cells);
    lastStatus = status;
    if (due.isActive())
        return;
    const qint64 sinceLast = sinceShown.isValid() ? sinceShown.elapsed() : showIntervalMilliseconds;
    due.start(int(qMax<qint64>(0, showIntervalMilliseconds - sinceLast)));
}

void ArrivingRows::flush()
{
    due.stop();
    if (waiting.isEmpty())
        return;
    const QList<QStringList> rows = std::exchange(waiting, {});
    {
        // Rows are fitted where they were appended, before the one sort moves them: a row
        // keeps its height when the sort moves it.
        const SortingSuspended sorting(table);
        const int first = table->rowCount();
        for (const QStringList &cells : rows)
            appendTableRow(table, cells);
        for (int row = first; row < table->rowCount(); ++row)
            table->resizeRowToContents(row);
    }
    statusLine->setText(lastStatus);
    sinceShown.start();
}
