#include "localvideocopy.h"

#include "projectcontentdoor.h"
#include "projectrecord.h"
#include "vediolinkhotspot.h"
#include "workerjob.h"

#include <QDebug>
#include <QFileInfo>
#include <QThread>

#include <memory>

LocalVideoCopy::LocalVideoCopy(VedioLinkHotspot* hotspot, const QString& target)
    : QObject(ProjectJobs::instance())
    , m_hotspot(hotspot)
    , m_target(target)
    , m_job(ProjectJobs::instance()->begin(tr("the copy of the video %1").arg(QFileInfo(target).fileName()), target))
{
}

LocalVideoCopy* LocalVideoCopy::start(VedioLinkHotspot* hotspot, const QString& source, const QString& target)
{
    auto* copy = new LocalVideoCopy(hotspot, target);
    auto* thread = new QThread;
    auto* job = new WorkerJob;
    job->m_copyFrom = source;
    job->m_copyTo = target;
    job->m_projectJob = copy->m_job;
    job->moveToThread(thread);
    connect(thread, &QThread::started, job, &WorkerJob::doCopyBigFile, Qt::QueuedConnection);
    connect(job, &WorkerJob::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, job, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    auto error = std::make_shared<QString>();
    auto stopped = std::make_shared<bool>(false);
    connect(job, &WorkerJob::sigProgressCopy, copy, &LocalVideoCopy::sigProgress);
    connect(job, &WorkerJob::sigCopyError, copy, [error](const QString& text) {
        qDebug() << "video copy:" << text;
        *error = text;
    });
    connect(job, &WorkerJob::sigCopyStopped, copy, [stopped]() { *stopped = true; });
    connect(thread, &QThread::finished, copy, [copy, error, stopped]() { copy->finish(*error, *stopped); });
    thread->start();
    return copy;
}

void LocalVideoCopy::finish(const QString& error, bool stopped)
{
    const bool whole = error.isEmpty() && !stopped && QFileInfo(m_target).isFile();
    const bool forOpenProject = m_job->belongsToOpenProject();
    bool named = false;
    if (whole && forOpenProject && m_hotspot) {
        m_hotspot->useLocalFile(m_target);
        ProjectJobs::instance()->noteResult(*m_job, m_target);
        named = true;
    }
    // Only a copy that landed put a file there: a failed or stopped one
    // writes aside and leaves nothing.
    if (!named && whole) {
        // No hotspot names the copy: it goes, through its project's door,
        // unless something of that project uses a file of its name.
        const QStringList used = forOpenProject ? ProjectRecord::current()->usedContentPaths() : QStringList();
        if (!ProjectContentDoor(m_job->projectDir(), used).remove(m_target))
            qWarning() << "video copy: what no hotspot names stays:" << m_target;
    }
    ProjectJobs::instance()->end(m_job);
    QString shown = error;
    if (!named && shown.isEmpty() && !stopped && forOpenProject)
        shown = m_target; // ended whole, but its hotspot is gone or the file is not there
    emit sigEnded(named, forOpenProject && !stopped ? shown : QString());
    deleteLater();
}
