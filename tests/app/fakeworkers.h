#pragma once

// Sequence workers for tests: they emit prepared results instead of classifying, can hold
// after a given number of results until the test opens their gate, and stop between results
// when asked to, as the real classifiers do.

#include "workerfactory.h"

#include <QAtomicInt>
#include <QList>
#include <QSemaphore>
#include <QStringList>

#include <functional>

class FakeWorker : public SequenceWorker
{
public:
    QList<QStringList> results;  // six strings each
    int holdAfter = -1;          // results emitted before waiting at the gate (-1: never wait)
    int pauseMs = 0;             // pause between results
    QSemaphore gate;
    QAtomicInt emitted = 0;
    QAtomicInt interrupted = 0;
    std::function<void(int emitted, bool interrupted)> onEnd; // called on the worker's thread

protected:
    void run() override
    {
        work();
        if (onEnd)
            onEnd(emitted.loadRelaxed(), interrupted.loadRelaxed() != 0);
    }

private:
    void work()
    {
        for (int i = 0; i < results.size(); ++i) {
            if (i == holdAfter) {
                while (!gate.tryAcquire(1, 10)) {
                    if (isInterruptionRequested()) {
                        interrupted = 1;
                        return;
                    }
                }
            }
            if (isInterruptionRequested()) {
                interrupted = 1;
                return;
            }
            const QStringList &r = results.at(i);
            emit sendResult(r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5));
            emitted = emitted + 1;
            if (pauseMs > 0)
                msleep(pauseMs);
        }
    }
};

// Hands out FakeWorkers and records what each run was given. `prepare` sets up each worker
// before the window starts it.
class FakeWorkerFactory : public WorkerFactory
{
public:
    struct Request
    {
        TabKind kind;
        QString refSeq;
        QString profilePath;
        QStringList files;
        int fromPosition;
        int toPosition;
    };

    QList<Request> requests;
    std::function<void(FakeWorker &)> prepare;
    FakeWorker *last = nullptr; // valid only while its run is under way

    std::unique_ptr<SequenceWorker> create(TabKind kind, const QString &refSeq, const QString &profilePath,
                                           const QStringList &files, int fromPosition, int toPosition) override
    {
        requests.append({kind, refSeq, profilePath, files, fromPosition, toPosition});
        auto worker = std::make_unique<FakeWorker>();
        if (prepare)
            prepare(*worker);
        last = worker.get();
        return worker;
    }
};

// Six strings of one classification result with status "Finished: n;..."
inline QStringList fakeResult(const QString &name, int done)
{
    return {name, QStringLiteral("H%1").arg(done), QStringLiteral("H%1:73").arg(done), QString(),
            QStringLiteral("263, 315+C"), QStringLiteral("Finished: %1;    Time cost: 0.00%1 s").arg(done)};
}
