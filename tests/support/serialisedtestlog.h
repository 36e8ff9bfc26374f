#ifndef SERIALISEDTESTLOG_H
#define SERIALISEDTESTLOG_H

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtGlobal>

namespace zlvtest {

// The test library's message handler keeps its expected-message list without
// a lock, so a warning from a pool thread (the open reads the folder's other
// project files ahead there) beside one from the test's thread corrupts it.
// Installed from initTestCase(), after the test library's own handler, every
// message passes through it one at a time. The program's own handler locks.
class SerialisedTestLog
{
public:
    static void install()
    {
        if (!s_testLibraryHandler)
            s_testLibraryHandler = qInstallMessageHandler(&SerialisedTestLog::handle);
    }

    // Before expecting messages: no pool job of an earlier case may still log.
    static void settle() { QThreadPool::globalInstance()->waitForDone(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        static QMutex mutex;
        QMutexLocker locker(&mutex);
        s_testLibraryHandler(type, context, message);
    }

    static inline QtMessageHandler s_testLibraryHandler = nullptr;
};

} // namespace zlvtest

#endif // SERIALISEDTESTLOG_H
