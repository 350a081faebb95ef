#include "workerrun.h"

#include <QEventLoop>
#include <QThread>

void runWorkerToEnd(QThread &worker)
{
    QEventLoop wait;
    // Connected before the start: a worker that ends at once still queues the quit, and the
    // loop then returns as soon as it runs.
    QObject::connect(&worker, &QThread::finished, &wait, &QEventLoop::quit);
    worker.start();
    // A thread that could not be created is neither running nor finished and would never
    // emit finished().
    if (worker.isRunning())
        wait.exec();
    if (worker.isRunning()) {
        worker.requestInterruption();
        worker.wait();
    }
}
