#ifndef PROJECTFORJOBS_H
#define PROJECTFORJOBS_H

#include "namedcontent.h"
#include "projectfilestamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ProjectInstallTarget;
class ProjectRecord;
class QObject;

// What the background jobs ask of the open project beyond its record. The
// project (ProjectManger) implements it; a job reaches it here, without the
// whole project. GUI thread, unless a method says otherwise.
class ProjectForJobs
{
public:
    // The open project's, made on first use by the project itself.
    static ProjectForJobs* current();

    // The object the model lives with: its thread is the one that reads and
    // changes the model. Any thread may ask.
    virtual QObject* modelThreadObject() = 0;
    virtual ProjectRecord& record() = 0;
    // Where the next picture dialog starts.
    virtual void rememberPicturePath(const QString& path) = 0;

    // What a load installs the file it read into.
    virtual ProjectInstallTarget& installTarget() = 0;
    // The project just installed from its file, as it was read (stamp).
    virtual void recordFileAsRead(const ProjectFileStamp& stamp) = 0;

    // What a save of the open project takes over when it begins: the queued
    // deletions (listed as pending under the save's ticket until the save
    // ends), what the project uses, where it lives, the file the save may
    // write over and the digest of the text last read or written there.
    struct SaveStart
    {
        QStringList deletions;
        QStringList usedPaths;
        QString projectFile;
        QString projectDir;
        ProjectFileStamp expectedStamp;
        QByteArray savedDigest; // empty when this program never read or wrote path
        bool readOnly = false;
        // What the saved file names of each swapped folder's content: a
        // removal of the content it replaces waits until this is on disk.
        NamedContent named;
    };
    virtual SaveStart beginSave(quint64 saveTicket, const QString& path, bool overwriteChanged) = 0;
    // A save's file has landed (found is the file as written).
    virtual void recordSaveWritten(quint64 saveTicket, const ProjectFileStamp& found) = 0;
    // A save found the file changed by another program and wrote nothing.
    virtual void recordSaveRefused(quint64 saveTicket, const QString& projectFile, const QStringList& keptDeletions,
                                   const ProjectFileStamp& found) = 0;
    // A save could not write its file.
    virtual void recordSaveFailed(quint64 saveTicket, const QString& projectFile, const QString& path,
                                  const QStringList& keptDeletions, const QString& cause) = 0;
    // What a landed save no longer names goes, through the project's content
    // door; any thread.
    virtual void removeAfterSave(const QStringList& paths, const QString& projectDir, const QStringList& usedPaths,
                                 const NamedContent& named) const = 0;

protected:
    ProjectForJobs() = default;
    virtual ~ProjectForJobs() = default;
    Q_DISABLE_COPY(ProjectForJobs)
};

#endif // PROJECTFORJOBS_H
