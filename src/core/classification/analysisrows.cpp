/*
 * Runs a table analysis over an input file and builds its rows in parallel. analyseInputFile reads
 * the profile table, then the input lines, and passes both to the row builder. rowsInOrder spreads
 * the row indices over threads and keeps the rows in index order.
 */
#include "classification/analysisrows.h"
#include "notation/variantlist.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>

AnalysisRows analyseInputFile(
        const QString &profilePath, const std::optional<PositionRegion> &region, const QString &inputPath,
        const std::function<QList<QStringList>(const ProfileTable &, const QStringList &)> &rowsOf)
{
    AnalysisRows result;
    const std::optional<ProfileTable> table = readProfileTable(profilePath, region);
    // The profile table is checked first, so if both files are unreadable the result reports
    // ProfileTableUnreadable.
    if (!table) {
        result.failure = AnalysisRows::Failure::ProfileTableUnreadable;
        return result;
    }
    const std::optional<QStringList> lines = readTextLines(inputPath);
    if (!lines) {
        result.failure = AnalysisRows::Failure::InputUnreadable;
        return result;
    }
    result.rows = rowsOf(*table, *lines);
    return result;
}

QList<QStringList> rowsInOrder(qsizetype count, const std::function<QStringList(qsizetype)> &row)
{
    // The list is pre-sized, so each thread writes only its own slots, without locking, and the
    // order is kept.
    QList<QStringList> rows(count);
    QStringList *out = rows.data();
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        // The atomic counter hands out each index to exactly one thread. `row` must therefore be
        // callable from several threads at once.
        for (qsizetype i = next++; i < count; i = next++)
            out[i] = row(i);
    };
    // A count of 0 gives 0 threads: no helpers start, and work() returns at once. A count of 3
    // with 8 ideal threads gives 2 helpers plus this thread.
    const int threads = int(qMin<qsizetype>(count, qMax(1, QThread::idealThreadCount())));
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, threads - 1));
    for (int helper = 1; helper < threads; ++helper)
        pool.start(work);
    work(); // this thread takes its share too
    // Waiting keeps `next` and `rows`, captured by reference, alive until every helper has
    // stopped.
    pool.waitForDone();
    return rows;
}
