/*
 * Lists the running background jobs and ties each job to the project open when it began, through a
 * generation number that rises at each closing. begin() lists a job and end() takes it off; files
 * noted by noteResult() wait until they are discarded or the project is closed.
 * discardUnsavedResults() has to run before openProjectClosed(), which empties that list.
 */
#include "projectjobs.h"

#include "parsedprojectfile.h"
#include "projectcontentdoor.h"
#include "projectfileuses.h"
#include "projectrecord.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>

ProjectJob::ProjectJob(quint64 generation, const QString& projectDir, const QString& description)
    : m_generation(generation)
    , m_projectDir(projectDir)
    , m_description(description)
{
}

void ProjectJob::requestStop()
{
    // Set before the handler runs, so the handler already sees the request. A job without a
    // handler has to ask for the flag itself.
    m_stop = true;
    if (m_stopHandler)
        m_stopHandler();
}

bool ProjectJob::belongsToOpenProject() const
{
    // A job begun in generation 3 is foreign once a closing makes it 4, even if the same project
    // is opened again.
    return m_generation == ProjectJobs::instance()->generation();
}

ProjectJobs* ProjectJobs::instance()
{
    static ProjectJobs* s_instance = new ProjectJobs;
    return s_instance;
}

void ProjectJobs::openProjectClosed()
{
    ++m_generation;
    m_results.clear();
}

void ProjectJobs::noteResult(const ProjectJob& job, const QString& path)
{
    // A late result must not be listed under the project opened since.
    if (job.belongsToOpenProject())
        m_results << QDir::cleanPath(path);
}

void ProjectJobs::discardUnsavedResults()
{
    if (m_results.isEmpty())
        return;
    const ProjectRecord* project = ProjectRecord::current();
    const QString file = project->m_projectFilePath;
    QStringList named;
    // exists() is false for a link whose target is gone. Such a file counts as unreadable, not as
    // never saved, so the results stay.
    if (QFileInfo::exists(file) || QFileInfo(file).isSymLink()) {
        Json::Value root;
        if (!ParsedProjectFile::readDocument(file, &root)) {
            qWarning() << "the results of the project's jobs stay: its file cannot be read:" << file << m_results;
            m_results.clear();
            return;
        }
        // What counts is the file on disk: a result used only in unsaved changes is not named and
        // goes.
        named = ProjectFileUses::pathsOf(root, project->m_projectDir);
    }
    const ProjectContentDoor door(project->m_projectDir, named);
    for (const QString& path : qAsConst(m_results)) {
        if (!door.remove(path))
            qWarning() << "a job's result the project file does not name stays:" << path;
    }
    m_results.clear();
}

ProjectJobHandle ProjectJobs::begin(const QString& description, const QString& reservedPath)
{
    auto job = std::make_shared<ProjectJob>(m_generation, ProjectRecord::current()->m_projectDir, description);
    // Cleaned as isReserved() cleans its path, so "a/./b.mp4" and "a/b.mp4" match.
    job->setReservedPath(reservedPath.isEmpty() ? QString() : QDir::cleanPath(reservedPath));
    m_running << job;
    emit sigRunningChanged();
    return job;
}

// Such a job is not stopped by stopAll(), waited for by waitForAll() or seen by isReserved().
ProjectJobHandle ProjectJobs::unlisted() const
{
    return std::make_shared<ProjectJob>(m_generation, ProjectRecord::current()->m_projectDir, QString());
}

void ProjectJobs::end(const ProjectJobHandle& job)
{
    // Ending a job twice is harmless: the second time nothing is removed and no signal is sent.
    if (m_running.removeAll(job) > 0)
        emit sigRunningChanged();
}

QStringList ProjectJobs::runningDescriptions() const
{
    QStringList descriptions;
    for (const ProjectJobHandle& job : m_running)
        descriptions << job->description();
    return descriptions;
}

bool ProjectJobs::isReserved(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    for (const ProjectJobHandle& job : m_running) {
        if (!job->reservedPath().isEmpty() && job->reservedPath() == clean)
            return true;
    }
    return false;
}

void ProjectJobs::stopAll()
{
    // A handler may end its job at once.
    const QList<ProjectJobHandle> running = m_running;
    for (const ProjectJobHandle& job : running)
        job->requestStop();
}

// Asks no job to stop; each must reach end() through the events handled here.
void ProjectJobs::waitForAll()
{
    // Not an event loop of its own: after the program was told to quit, a
    // new loop would return at once and this would spin.
    while (!m_running.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}
