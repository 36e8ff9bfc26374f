#ifndef SLICINGQUEUE_H
#define SLICINGQUEUE_H

#include "panoramatiler.h"

#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <functional>

// Cuts several panorama files at once, each on a thread of its own (a JPEG
// decode uses one core; the tiles go to the global pool). Never more files
// than there are cores, and never more than fit the memory budget together,
// whatever their sizes; a file larger than the whole budget is cut alone.
//
// Used from one thread, which also receives every outcome: outcomes are
// handed to the handler inside start() and finish(), never on another thread.
class SlicingQueue
{
public:
    struct Outcome
    {
        int ticket = 0;
        PanoramaTiler::FileResult result = PanoramaTiler::FileResult::Done;
        QString error;
    };
    // False closes the queue: nothing more is started.
    using OutcomeHandler = std::function<bool(const Outcome&)>;

    explicit SlicingQueue(OutcomeHandler handler, int maxAtOnce = QThread::idealThreadCount(),
                          qint64 memoryBudget = defaultMemoryBudget());
    // Waits for the files still being cut; their outcomes are dropped.
    ~SlicingQueue();

    // Waits until the file fits beside those being cut, handing over the
    // outcomes that arrive meanwhile, and starts cutting it. False, and
    // nothing started, once the handler has closed the queue.
    bool start(int ticket, const QString& source, const QString& sceneFolder, const PanoramaTiler::StopCheck& stop);
    // Waits for every file started and hands over their outcomes.
    void finish();

    // A quarter of the machine's memory, at most 768 MiB and at least 256 MiB.
    static qint64 defaultMemoryBudget();

private:
    struct Finished
    {
        Outcome outcome;
        qint64 memory = 0;
    };

    // Hands over the outcomes that have arrived; call without the lock held.
    void deliverFinished();
    bool fits(qint64 memory) const;

    OutcomeHandler m_handler;
    const int m_maxAtOnce;
    const qint64 m_memoryBudget;
    QThreadPool m_cutters;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QVector<Finished> m_finished;
    int m_running = 0;
    bool m_closed = false; // by the handler; touched on the caller's thread only
    qint64 m_memoryInUse = 0;
};

#endif // SLICINGQUEUE_H
