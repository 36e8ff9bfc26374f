#ifndef PROJECTINSTALLTARGET_H
#define PROJECTINSTALLTARGET_H

#include <QString>

class GuidePoint;
class ProjectRecord;

// What installing a project file needs of the project beyond its record:
// the version the file names, the project's own rules for the guide, the
// bulk install, the swaps waiting in its folder and the word to the user
// about stale scene folders. The project (ProjectManger) implements it, so
// the file's reader needs no more of it. GUI thread.
class ProjectInstallTarget
{
public:
    virtual ProjectRecord& record() = 0;

    // The application version the file was written by; empty when it names none.
    virtual void setFileVersion(const QString& version) = 0;
    // That version is older than version (or unknown).
    virtual bool isOlderVersion(const QString& version) const = 0;
    // Appends the point, with a new id when another point of the guide has its id.
    virtual bool addGuidePointWithUniqueId(GuidePoint* point) = 0;
    // Between the two, nothing but the reader changes the project, and
    // scenes join only the ends of their groups' lists.
    virtual void beginBulkInstall() = 0;
    virtual void endBulkInstall() = 0;
    // Settles the swaps of the project's content that a save did not decide,
    // as the file just installed names them; the number settled.
    virtual int settleUnfinishedSwaps(bool recordsComplete) = 0;
    // The message that stale scene folders went to the trash, or stayed.
    virtual void tellMovedToTrash(const QString& message) = 0;
    virtual void tellStaleFoldersKept(const QString& message) = 0;

protected:
    ProjectInstallTarget() = default;
    virtual ~ProjectInstallTarget() = default;
    Q_DISABLE_COPY(ProjectInstallTarget)
};

#endif // PROJECTINSTALLTARGET_H
