/*
 * Answers the import's questions by running small lambdas on the model's thread through
 * runOnModelThread(). Each lambda writes its answer into a local of the waiting caller, which
 * works only because the call blocks until the lambda is done. m_job ties the answers to one
 * project, and projectDir() reads it directly, without changing threads.
 */
#include "importmodelaccess.h"

#include "projectforjobs.h"
#include "projectrecord.h"
#include "scenemanage.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

template <typename Fn>
void ImportModelAccess::runOnModelThread(Fn fn) const
{
    QObject* model = ProjectForJobs::current()->modelThreadObject();
    // A blocking queued call to the caller's own thread would deadlock, hence the direct call.
    // From another thread the model's thread must be processing events: if it were waiting for the
    // import at that moment, both would hang.
    if (QThread::currentThread() == model->thread())
        fn();
    else
        QMetaObject::invokeMethod(model, fn, Qt::BlockingQueuedConnection);
}

ImportModelAccess::ImportModelAccess(ProjectJobHandle job)
    : m_job(std::move(job))
{
    // Filled in before the constructor returns, so the other methods use m_job without a null
    // check.
    if (!m_job)
        runOnModelThread([this]() { m_job = ProjectJobs::instance()->unlisted(); });
}

bool ImportModelAccess::worksForOpenProject() const
{
    // The answer can be outdated as soon as it is returned, because the project may be closed
    // next. Methods that act on the open project therefore repeat the test inside the lambda that
    // does the work.
    bool open = false;
    runOnModelThread([this, &open]() { open = m_job->belongsToOpenProject(); });
    return open;
}

QString ImportModelAccess::projectDir() const
{
    return m_job->projectDir();
}

bool ImportModelAccess::usesOldImageNames() const
{
    bool old = false;
    runOnModelThread([&old]() {
        old = ProjectRecord::current()->m_imageNaming == ProjectRecord::ImageNamingOld;
    });
    return old;
}

void ImportModelAccess::setImageFolder(const QString& path) const
{
    runOnModelThread([this, &path]() {
        if (m_job->belongsToOpenProject())
            ProjectForJobs::current()->rememberPicturePath(path);
    });
}

bool ImportModelAccess::imageNameExists(const QString& fileName) const
{
    bool exists = false;
    runOnModelThread([&exists, &fileName]() {
        exists = ProjectRecord::current()->lookup().imageNameExists(fileName);
    });
    return exists;
}

SCENE_DATA* ImportModelAccess::newSceneRecord(const QString& sourcePath) const
{
    SCENE_DATA* record = nullptr;
    // Made on the model's thread: the scene id counter is not guarded.
    runOnModelThread([this, &record, &sourcePath]() {
        if (!m_job->belongsToOpenProject())
            return;
        const ProjectRecord* project = ProjectRecord::current();
        const QStringList queued = project->deleteOnSave().pending();
        // Made absolute and clean so that it can be compared with a scene folder as plain text.
        const QString source = QDir::cleanPath(QFileInfo(sourcePath).absoluteFilePath());
        auto isTaken = [&](int id) {
            if (project->lookup().findScene(id) || isQueuedForDeletion(project->m_projectDir, id, queued))
                return true;
            if (project->m_projectDir.isEmpty())
                return false;
            // A folder on disk may hold a scene the model could not read.
            const QString folder = sceneFolder(project->m_projectDir, id);
            const QFileInfo onDisk(folder);
            // isSymLink() catches a link whose target is gone, for which exists() is false. A
            // folder that holds the source picture is refused as well, so the new scene does not
            // share it.
            return onDisk.exists() || onDisk.isSymLink() || source.startsWith(folder + QLatin1Char('/'));
        };
        record = new SCENE_DATA;
        while (isTaken(record->id)) {
            delete record;
            record = new SCENE_DATA;
        }
    });
    return record;
}

QString ImportModelAccess::sceneFolder(const QString& projectDir, int sceneId)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(projectDir) + QStringLiteral("/Scene/")
                           + QString::number(sceneId));
}

bool ImportModelAccess::isQueuedForDeletion(const QString& projectDir, int sceneId, const QStringList& queued)
{
    // Without a project folder the path would become /Scene/<id> at the root, which belongs to no
    // project.
    if (projectDir.isEmpty())
        return false;
    const QString folder = sceneFolder(projectDir, sceneId);
    for (const QString& path : queued) {
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        // The added slash keeps ids apart: a queued Scene/12/a.jpg counts for scene 12 but not for
        // scene 1.
        if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}
