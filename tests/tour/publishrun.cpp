/*
 * Runs a ThreadObject on its own thread and turns its signals into strings in events. The
 * recording lambdas use the PublishRun as context, so once exec() has moved the worker they are
 * queued to the caller's thread and run while one of exec()'s two event loops spins. A hook from
 * onWorkerMessage() runs on the worker's thread instead.
 */
#include "publishrun.h"

#include "threadobject.h"
#include "tourfixture.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

PublishRun::PublishRun()
    : m_worker(new ThreadObject)
    , m_thread(new QThread)
{
    m_worker->setFiles(tourfixture::publishFiles());
    connect(m_worker, &ThreadObject::message, this, [this](QString text) { events << "message:" + text; });
    connect(m_worker, &ThreadObject::sigProblems, this, [this](QStringList problems) {
        // A list of two problems gives "problems:2" followed by two "error:" entries.
        events << QStringLiteral("problems:%1").arg(problems.size());
        for (const QString& text : problems)
            events << "error:" + text;
    });
    connect(m_worker, &ThreadObject::sigPublished, this, [this](QString folder, bool complete) {
        events << QStringLiteral("published:%1:%2").arg(folder, complete ? "complete" : "with problems");
    });
    connect(m_worker, &ThreadObject::sigIssueUrl, this, [this](QString url) { events << "url:" + url; });
    connect(m_worker, &ThreadObject::progress, this, [this](int value) { events << QStringLiteral("progress:%1").arg(value); });
    connect(m_worker, &ThreadObject::finished, this, [this]() { events << QStringLiteral("finished"); });
    connect(m_worker, &ThreadObject::sigOverride, this, [this](QString path) {
        events << "override:" + path;
        // Both calls are made directly from this thread, not through the worker's event loop.
        if (m_answer == FolderAnswer::Stop)
            m_worker->requestStop();
        else
            m_worker->answerFolderQuestion(m_answer == FolderAnswer::Replace);
    });
}

PublishRun::~PublishRun()
{
    if (m_thread->isRunning()) {
        m_thread->quit();
        m_thread->wait();
    }
    delete m_worker;
    delete m_thread;
}

void PublishRun::onWorkerMessage(std::function<void(ThreadObject*, const QString&)> hook)
{
    connect(m_worker, &ThreadObject::message, m_worker, [this, hook](QString text) { hook(m_worker, text); },
            Qt::DirectConnection);
}

bool PublishRun::exec(int timeoutMs, int settleMs)
{
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &ThreadObject::onIssueFile);
    QEventLoop loop;
    // The recording lambda was connected first, so "finished" is already in events when the loop
    // quits.
    connect(m_worker, &ThreadObject::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Exit code 1 marks the timeout; quit() gives 0.
    QTimer::singleShot(timeoutMs, &loop, [&loop]() { loop.exit(1); });
    m_thread->start();
    const bool ok = loop.exec() == 0;
    // Anything the worker still sends (a second finished) arrives now.
    QEventLoop settle;
    QTimer::singleShot(settleMs, &settle, &QEventLoop::quit);
    settle.exec();
    m_thread->quit();
    m_thread->wait();
    // The worker goes back to this thread, so that it can be deleted here.
    return ok;
}

QStringList PublishRun::errors() const
{
    QStringList list;
    for (const QString& event : events) {
        // The prefix is six characters long: "error:disk" yields "disk".
        if (event.startsWith(QLatin1String("error:")))
            list << event.mid(6);
    }
    return list;
}
