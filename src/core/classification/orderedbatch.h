#pragma once
#include "classification/matching.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

// The samples of a sequence run, classified on every core and handed out strictly in the
// order they were added, each as soon as it and all before it are done. Only a few samples
// per thread are under way or waiting at once, so memory does not grow with the run.
// Results are handed out on the thread that adds the samples. stopRequested is asked before
// each result is handed out and before each sample is started; once it answers true, nothing
// more is handed out or started, and the samples under way are waited for.
class OrderedBatch
{
public:
    OrderedBatch(std::function<bool()> stopRequested, std::function<void(ClassificationResult)> deliver,
                 int threads = 0);
    ~OrderedBatch();
    OrderedBatch(const OrderedBatch &) = delete;
    OrderedBatch &operator=(const OrderedBatch &) = delete;

    // Both return false once the run is to stop.
    bool add(std::function<ClassificationResult()> classify);
    bool addResult(ClassificationResult result);
    // Hands out everything still due, in order.
    void finish();

    bool stopped() const { return m_stopped; }

private:
    struct Slot
    {
        bool done = false;
        ClassificationResult result;
    };
    bool deliverFront(bool wait);
    void stop();

    std::function<bool()> m_stopRequested;
    std::function<void(ClassificationResult)> m_deliver;
    QThreadPool m_pool;
    int m_window;
    bool m_stopped = false;
    QMutex m_mutex;
    QWaitCondition m_doneChanged;
    std::deque<std::shared_ptr<Slot>> m_slots;
};
