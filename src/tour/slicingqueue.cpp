/*
 * Slices several panorama files at once within a limit on their number and estimated memory. start
 * waits for room, then hands the file to the pool; a finished job only queues its outcome. The
 * handler runs inside start or finish, on the caller's thread, and a job's room is freed at that
 * same delivery, so finish must follow the last start for the remaining outcomes to arrive.
 */
#include "slicingqueue.h"

#include <QMutexLocker>

#include <unistd.h>

SlicingQueue::SlicingQueue(OutcomeHandler handler, int maxAtOnce, qint64 memoryBudget)
    : m_handler(std::move(handler))
    , m_maxAtOnce(qMax(1, maxAtOnce))
    , m_memoryBudget(memoryBudget)
{
    m_cutters.setMaxThreadCount(m_maxAtOnce);
}

SlicingQueue::~SlicingQueue()
{
    // The jobs use this object's mutex and lists, so they must end before the members go. Outcomes
    // still queued are not delivered.
    m_cutters.waitForDone();
}

qint64 SlicingQueue::defaultMemoryBudget()
{
    constexpr qint64 MiB = 1024 * 1024;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // 2 GiB of memory gives 512 MiB; 16 GiB would give 4 GiB and is held to 768 MiB.
    const qint64 quarter = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 4 : 256 * MiB;
    return qBound(256 * MiB, quarter, 768 * MiB);
}

bool SlicingQueue::fits(qint64 memory) const
{
    // A file above the whole budget is let in alone; otherwise start would wait for it forever.
    if (m_running == 0)
        return true;
    return m_running < m_maxAtOnce && m_memoryInUse + memory <= m_memoryBudget;
}

bool SlicingQueue::start(int ticket, const QString& source, const QString& sceneFolder,
                         const PanoramaTiler::StopCheck& stop)
{
    const qint64 memory = PanoramaTiler::memoryNeeded(source);
    for (;;) {
        deliverFinished();
        if (m_closed)
            return false;
        QMutexLocker lock(&m_mutex);
        if (fits(memory)) {
            ++m_running;
            m_memoryInUse += memory;
            break;
        }
        // Tested under the lock: a job that finished since deliverFinished has left its entry
        // here, so its wake-up cannot be missed.
        if (m_finished.isEmpty())
            m_changed.wait(&m_mutex);
    }

    m_cutters.start([this, ticket, source, sceneFolder, stop, memory]() {
        Finished done;
        done.outcome.ticket = ticket;
        done.memory = memory;
        done.outcome.result = PanoramaTiler().sliceFile(source, sceneFolder, stop, &done.outcome.error);
        QMutexLocker lock(&m_mutex);
        m_finished << done;
        m_changed.wakeAll();
    });
    return true;
}

void SlicingQueue::finish()
{
    for (;;) {
        deliverFinished();
        QMutexLocker lock(&m_mutex);
        if (m_running == 0)
            return;
        if (m_finished.isEmpty())
            m_changed.wait(&m_mutex);
    }
}

void SlicingQueue::deliverFinished()
{
    QVector<Finished> arrived;
    {
        QMutexLocker lock(&m_mutex);
        arrived.swap(m_finished);
        for (const Finished& done : qAsConst(arrived)) {
            --m_running;
            m_memoryInUse -= done.memory;
        }
    }
    // Called without the lock, so that jobs can queue outcomes meanwhile. A false answer closes
    // the queue to new files, yet the outcomes of running ones are still delivered.
    for (const Finished& done : qAsConst(arrived)) {
        if (!m_handler(done.outcome))
            m_closed = true;
    }
}
