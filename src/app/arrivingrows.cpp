/*
 * Collects arriving rows and appends them in batches: add queues a row and arms a single-shot
 * timer for what remains of 100 ms since the last batch, and flush, on timeout or when called,
 * appends every waiting row and restarts that interval.
 */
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
    // With no batch shown yet the wait is 0 ms; 30 ms after a batch it is 70 ms.
    const qint64 sinceLast = sinceShown.isValid() ? sinceShown.elapsed() : showIntervalMilliseconds;
    due.start(int(qMax<qint64>(0, showIntervalMilliseconds - sinceLast)));
}

void ArrivingRows::flush()
{
    due.stop();
    if (waiting.isEmpty())
        return;
    appendTableRows(table, std::exchange(waiting, {}), RowHeights::FitAppended);
    statusLine->setText(lastStatus);
    sinceShown.start();
}
