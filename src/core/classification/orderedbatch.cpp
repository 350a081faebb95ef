/*
 * Runs sample classifications on a thread pool and hands their results to the deliver callback
 * strictly in the order they were added. add and addResult append a shared Slot to a mutex-guarded
 * deque. Pool tasks fill their slot and wake m_doneChanged, while the adding thread drains
 * finished slots from the front through deliverFront. add blocks while the deque holds m_window
 * slots. finish must follow the last add to drain the rest, and stop (also run by the destructor)
 * drops queued tasks and waits for running ones.
 */
#include "classification/orderedbatch.h"

#include <QThread>

OrderedBatch::OrderedBatch(std::function<bool()> stopRequested,
                           std::function<void(ClassificationResult)> deliver, int threads)
    : m_stopRequested(std::move(stopRequested)), m_deliver(std::move(deliver))
{
    // A threads value of 0 or less means the ideal count, at least 1; for example, 8 cores give 8
    // threads and a window of 16 slots.
    const int count = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    m_pool.setMaxThreadCount(count);
    m_window = 2 * count;
}

OrderedBatch::~OrderedBatch()
{
    stop();
}

void OrderedBatch::stop()
{
    m_stopped = true;
    m_pool.clear();
    // Waiting is needed because running tasks still lock m_mutex and write into slots through
    // this.
    m_pool.waitForDone();
}

bool OrderedBatch::add(std::function<ClassificationResult()> classify)
{
    if (m_stopped)
        return false;
    if (m_stopRequested()) {
        stop();
        return false;
    }
    auto slot = std::make_shared<Slot>();
    {
        const QMutexLocker lock(&m_mutex);
        m_slots.push_back(slot);
    }
    m_pool.start([this, slot, classify = std::move(classify)] {
        ClassificationResult result = classify();
        const QMutexLocker lock(&m_mutex);
        slot->result = std::move(result);
        slot->done = true;
        m_doneChanged.wakeAll();
    });
    while (deliverFront(false)) {
    }
    while (!m_stopped && int(m_slots.size()) >= m_window)
        deliverFront(true);
    return !m_stopped;
}

bool OrderedBatch::addResult(ClassificationResult result)
{
    if (m_stopped)
        return false;
    auto slot = std::make_shared<Slot>();
    slot->done = true;
    slot->result = std::move(result);
    {
        const QMutexLocker lock(&m_mutex);
        m_slots.push_back(slot);
    }
    while (deliverFront(false)) {
    }
    return !m_stopped;
}

void OrderedBatch::finish()
{
    while (!m_stopped && !m_slots.empty())
        deliverFront(true);
}

// Hands out the first result when it is done (waiting for it if asked); true when one was
// handed out.
bool OrderedBatch::deliverFront(bool wait)
{
    if (m_stopped || m_slots.empty())
        return false;
    ClassificationResult result;
    {
        QMutexLocker lock(&m_mutex);
        const std::shared_ptr<Slot> front = m_slots.front();
        while (!front->done) {
            if (!wait)
                return false;
            // The deque and the front slot are read while holding m_mutex; wait releases it until
            // a task signals.
            m_doneChanged.wait(&m_mutex);
        }
        result = std::move(front->result);
        m_slots.pop_front();
    }
    if (m_stopRequested()) {
        stop();
        return false;
    }
    // The callback runs outside the lock, so a slow delivery does not hold up tasks finishing
    // their slots.
    m_deliver(std::move(result));
    return true;
}
