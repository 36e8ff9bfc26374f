#ifndef PROJECTJOBS_H
#define PROJECTJOBS_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// One piece of background work (an import, a video copy, a publish) and
// the project it was started for. The project is known by the generation
// of the open project when the job began: every close or replacement of the
// open project starts a new one, so a job can tell, on the GUI thread,
// whether its results still have a project to go to.
class ProjectJob
{
public:
    ProjectJob(quint64 generation, const QString& projectDir, const QString& description);

    quint64 generation() const { return m_generation; }
    // The folder of the project the job was started for.
    const QString& projectDir() const { return m_projectDir; }
    // What the job is doing, for the user: "the import of 80 panoramas".
    const QString& description() const { return m_description; }
    // The copy the job writes, which no one else may take meanwhile; empty when none.
    const QString& reservedPath() const { return m_reservedPath; }
    void setReservedPath(const QString& path) { m_reservedPath = path; }

    // Any thread: the job is to end at its next step.
    bool isStopRequested() const { return m_stop.load(); }
    // GUI thread: asks the job to end at its next step and tells its stop
    // handler, if it has one.
    void requestStop();
    void setStopHandler(std::function<void()> handler) { m_stopHandler = std::move(handler); }

    // GUI thread: the project the job was started for (or none) is still the open one.
    bool belongsToOpenProject() const;

private:
    const quint64 m_generation;
    const QString m_projectDir;
    const QString m_description;
    QString m_reservedPath;
    std::atomic<bool> m_stop{false};
    std::function<void()> m_stopHandler;
};

using ProjectJobHandle = std::shared_ptr<ProjectJob>;

// The background jobs running for the open project, on the GUI thread. A
// job is listed from begin() to end(); before the open project is closed or
// replaced, the shell asks the user about the listed ones and waits for
// them. The model starts a new generation of the open project each time it
// closes one (clearProject): a result that arrives for an older generation
// never reaches the project open now, and the job removes it.
class ProjectJobs : public QObject
{
    Q_OBJECT
public:
    static ProjectJobs* instance();

    // The open project's generation.
    quint64 generation() const { return m_generation; }
    // The model closed the open project: what runs now works for no open project.
    void openProjectClosed();

    // Lists a job for the project open now.
    ProjectJobHandle begin(const QString& description, const QString& reservedPath = QString());
    // A job for the project open now that is not listed (no one waits for it).
    ProjectJobHandle unlisted() const;
    void end(const ProjectJobHandle& job);

    bool hasRunning() const { return !m_running.isEmpty(); }
    // The listed jobs' descriptions, oldest first.
    QStringList runningDescriptions() const;
    // True when a running job writes path (a copy not yet in place).
    bool isReserved(const QString& path) const;

    // A job's result the open project took (a scene folder, a copied
    // file): until a save names it, it is the job's leftover. Ignored when
    // the job's project is closed.
    void noteResult(const ProjectJob& job, const QString& path);
    // The open project is left without its unsaved changes: the results of
    // its jobs that its file on disk does not name are removed through its
    // door. Kept, and logged, when the file cannot be read.
    void discardUnsavedResults();

    // Asks every listed job to end at its next step.
    void stopAll();
    // Returns once no job is listed, running the GUI thread's events
    // meanwhile (user input excluded): the jobs' results arrive meanwhile.
    void waitForAll();

signals:
    void sigRunningChanged();

private:
    ProjectJobs() = default;

    quint64 m_generation = 1;
    QList<ProjectJobHandle> m_running;
    QStringList m_results; // of the open project's jobs
};

#endif // PROJECTJOBS_H
