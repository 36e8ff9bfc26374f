/*
 * Runs a publish in a thread of its own and brings its reports back to the thread this object
 * lives in. start() sets up the worker, registers the run as a project job and connects the
 * signals; queued reports then fill m_outcome or are passed on. Stop requests and the folder
 * answer go the other way, as direct calls on the worker. The job stays registered until the
 * thread has ended. writeCoverPicture() needs no run: it makes the cover file and adds it to the
 * list of files.
 */
#include "tourpublisher.h"

#include "checkedfilewriter.h"
#include "picturecheck.h"
#include "projectjobs.h"
#include "projectmanger.h"
#include "publishpathrules.h"
#include "threadobject.h"

#include <QImage>
#include <QThread>
#include <QtDebug>

TourPublisher::TourPublisher(QObject* parent)
    : QObject(parent)
{
}

TourPublisher::~TourPublisher()
{
    stopAndWait();
    // The call that normally ends the job is queued to this object and may not have arrived yet,
    // so the job is ended here. Its stop handler holds this object's pointer and is cleared first.
    if (m_job) {
        m_job->setStopHandler(nullptr);
        ProjectJobs::instance()->end(m_job);
    }
}

void TourPublisher::start(const PublishSettings& settings)
{
    m_outcome = PublishOutcome();
    m_publishFolder = PublishPathRules::publishFolder(settings.folder, ProjectManger::instance()->m_projectDir);

    // The worker has no parent, because Qt does not move an object with a parent to another
    // thread.
    auto* thread = new QThread;
    auto* worker = new ThreadObject;
    m_thread = thread;
    m_worker = worker;
    worker->setTitle(settings.title);
    worker->setOutputDir(m_publishFolder);
    worker->setFileName(settings.fileName);
    // The worker gets m_files as it stands now, so the list must be filled before start(). All
    // settings are handed over before the thread runs.
    worker->setFiles(m_files);
    worker->setUpload(settings.upload);
    worker->setAccountId(settings.accountId);
    worker->setAccountKey(settings.accountKey);
    worker->moveToThread(thread);

    const ProjectJobHandle job = ProjectJobs::instance()->begin(tr("the publish of the tour"));
    m_job = job;
    job->setStopHandler([this]() { stop(); });
    // Listed until the thread has ended: the run reads and marks the scenes up to its last word.
    connect(thread, &QThread::finished, this, [this, job]() {
        job->setStopHandler(nullptr);
        ProjectJobs::instance()->end(job);
        // A new start() may have put its own job into m_job before this queued call arrives; that
        // one must stay.
        if (m_job == job)
            m_job.reset();
    }, Qt::QueuedConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::DirectConnection);
    connect(worker, &ThreadObject::finished, worker, &QObject::deleteLater, Qt::DirectConnection);
    // The thread object belongs to the thread that called start(). A queued quit() would wait for
    // that thread's event loop, which does not turn while waitForEnd() blocks it, and the wait
    // would never end.
    connect(worker, &ThreadObject::finished, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::started, worker, &ThreadObject::onIssueFile);
    // The worker's reports reach this thread in the order it sent them.
    connect(worker, &ThreadObject::progress, this, &TourPublisher::progress, Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigProgress, this, &TourPublisher::bytesSent, Qt::QueuedConnection);
    connect(worker, &ThreadObject::message, this, &TourPublisher::message, Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigOverride, this, &TourPublisher::folderQuestion, Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigIssueUrl, this,
            [this](const QString& url) {
                m_outcome.uploaded = true;
                emit uploaded(url);
            },
            Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigUploadMayBeRetried, this, [this]() { m_outcome.uploadMayBeRetried = true; },
            Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigProblems, this,
            [this](const QStringList& reported) { m_outcome.problems << reported; }, Qt::QueuedConnection);
    connect(worker, &ThreadObject::sigPublished, this,
            [this](const QString& folder, bool complete) {
                m_outcome.publishedFolder = folder;
                m_outcome.publishedComplete = complete;
            },
            Qt::QueuedConnection);
    // Queued like the reports and sent after them, so a receiver of finished() finds in outcome()
    // what the worker reported before it ended.
    connect(worker, &ThreadObject::finished, this, &TourPublisher::finished, Qt::QueuedConnection);

    thread->start(QThread::InheritPriority);
}

bool TourPublisher::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void TourPublisher::stop()
{
    // Set even when no worker is left; it holds until the next start() resets the outcome.
    m_outcome.stopped = true;
    if (m_worker)
        m_worker->requestStop();
}

// Unlike stop(), this does not mark the outcome as stopped.
void TourPublisher::stopAndWait()
{
    if (!m_thread)
        return;
    // A run waiting for the folder answer must not hold the caller.
    if (m_worker)
        m_worker->requestStop();
    // quit() only ends the event loop, so a publish in progress must first return from
    // onIssueFile(); wait() blocks until it has.
    m_thread->quit();
    m_thread->wait();
}

void TourPublisher::answerFolderQuestion(bool replace)
{
    if (m_worker)
        m_worker->answerFolderQuestion(replace);
}

void TourPublisher::waitForEnd()
{
    // Reports queued during the wait are delivered only when the caller's event loop runs again,
    // so outcome() can still lack them right after this returns.
    if (m_thread)
        m_thread->wait();
}

PublishOutcome TourPublisher::outcome() const
{
    PublishOutcome outcome = m_outcome;
    // After a stop, problems and the offer to retry are dropped, but uploaded and publishedFolder
    // stay, as they tell what was already done.
    if (outcome.stopped) {
        outcome.problems.clear();
        outcome.uploadMayBeRetried = false;
    }
    return outcome;
}

bool TourPublisher::writeCoverPicture(int sceneId, PublishFiles& files)
{
    ProjectManger* project = ProjectManger::instance();
    // On each false return files is left unchanged, so it never lists a cover that was not written
    // by this call.
    if (!project->findScene(sceneId))
        return false;
    const QString sceneFolder = project->m_projectDir + QStringLiteral("/Scene");
    const QString cover = sceneFolder + QStringLiteral("/upload.jpg");
    // Through a linked Scene folder the cover would replace a file of the user's.
    if (!project->makeRoomFor(cover)) {
        qWarning() << "publish: no cover picture, its place is not the project's:" << cover;
        return false;
    }
    // The preview's file name depends on the project's naming scheme; with the wrong one the
    // picture would not be found and the tour would get no cover.
    const QString preview = project->m_imageNaming == ProjectManger::ImageNamingOld ? QStringLiteral("/priview.jpg")
                                                                                      : QStringLiteral("/preview.jpg");
    const QImage image =
        PictureCheck::read(sceneFolder + QLatin1Char('/') + QString::number(sceneId) + preview, nullptr, QSize(640, 320));
    // Only a cover that exists is copied into the tour.
    if (image.isNull() || !CheckedFileWriter::writeImage(cover, image, "JPG")) {
        qDebug() << "publish: no cover picture from scene" << sceneId;
        return false;
    }
    files.add(project->m_projectDir, QStringLiteral("/Scene/upload.jpg"));
    return true;
}
