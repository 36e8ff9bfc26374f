#include "filesizelimit.h"

#include "testwaits.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zlvtest {

namespace {

// Whether every other thread of the process sleeps (waits for an event, a
// condition, a timer) rather than runs or waits for the disk.
bool othersAsleep()
{
    const QString own = QString::number(gettid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == own)
            continue;
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // it has just ended
        // "tid (name) state ...": the name may hold anything but the last ')'.
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) != 'S')
            return false;
    }
    return true;
}

// A fork copies the locks other threads hold at that moment (the
// allocator's, a mutex of Qt or of the model) but not the threads that would
// let them go: a child that takes such a lock waits for ever. A job of an
// earlier test may still be ending: the child starts once every other
// thread sleeps.
bool waitForOthersToSleep()
{
    // A child would inherit the pool's idle threads as names only: work
    // handed to them (an image conversion, a tile) would never run.
    QThreadPool::globalInstance()->waitForDone();
    QDeadlineTimer deadline(kEventWaitMs);
    while (!othersAsleep()) {
        if (deadline.hasExpired())
            return false;
        // Ending job threads are quit and deleted through this thread's events.
        QTest::qWait(10);
    }
    return true;
}

} // namespace

int runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()>& work)
{
    if (!waitForOthersToSleep()) {
        qWarning() << "runWithFileSizeLimit: other threads of the test still run; a child forked now could wait "
                      "for ever on a lock one of them holds";
        return -1;
    }
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace zlvtest
