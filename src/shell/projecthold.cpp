/*
 * Keeps one lock for the whole process and maps its outcomes to a way of opening a project:
 * writable, read-only or not at all. takeFor() may ask the user, while takeNew() only logs a
 * failure. Callers open the project after takeFor() returns true, using the access it set.
 */
#include "projecthold.h"

#include "projectfilereader.h"
#include "projectsessionuser.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// The project lives where its file does, also when it was chosen through a link.
QString folderOf(const QString& projectFile)
{
    // A link in one folder to a project file in another yields the second folder, so both ways of
    // opening it compete for the same lock.
    return QFileInfo(ProjectFileReader::realPath(projectFile)).absolutePath();
}

} // namespace

ProjectLock& ProjectHold::lock()
{
    // Constructed at the first call and kept until the process exits, so all callers share one
    // hold.
    static ProjectLock held;
    return held;
}

bool ProjectHold::takeFor(const QString& projectFile, ProjectSessionUser* user, ProjectManger::Access* access)
{
    *access = ProjectManger::Access::Writable;
    ProjectLock::Holder holder;
    switch (lock().take(folderOf(projectFile), &holder)) {
    case ProjectLock::Outcome::Taken:
        return true;
    case ProjectLock::Outcome::NotLockable:
        // A folder nobody can write: no program changes anything there.
        qWarning() << "project hold: no lock can be made beside" << projectFile;
        // The project opens writable without a hold; releasing gives up the folder of the project
        // being left.
        lock().release();
        return true;
    case ProjectLock::Outcome::HeldElsewhere:
        break;
    }
    const int answer = user->ask(tr("Project in use"), question(projectFile, holder), tr("Open read-only"),
                                 tr("Cancel"));
    // Closing the question counts as Cancel. Returning before release() keeps the current
    // project's hold, and *access, still Writable here, has no meaning with a false result.
    if (answer != ProjectSessionUser::CenterButton)
        return false;
    qWarning() << "project hold: opened read-only, another program holds" << projectFile;
    lock().release();
    *access = ProjectManger::Access::ReadOnly;
    return true;
}

void ProjectHold::takeNew(const QString& projectFile)
{
    // A failure does not stop the new project: it stays open with no folder held.
    if (lock().take(folderOf(projectFile)) != ProjectLock::Outcome::Taken) {
        qWarning() << "project hold: the new project's folder cannot be held:" << projectFile;
        lock().release();
    }
}

void ProjectHold::release()
{
    lock().release();
}

QString ProjectHold::heldFolder()
{
    return lock().heldFolder();
}

QString ProjectHold::question(const QString& projectFile, const ProjectLock::Holder& holder)
{
    const QString name = QFileInfo(projectFile).fileName();
    const QString lockFile = QDir::toNativeSeparators(holder.lockFile);
    // With an unreadable lock file there is no process, user or host to name, so the text points
    // to the file itself.
    if (!holder.known)
        return tr("The project %1 may be open in another program: its folder holds a lock file that cannot be read, "
                  "%2. Open the project read-only? You can look at it and keep a copy with Save As, but not save "
                  "it. If no other program has it open, remove that file and open the project again.")
            .arg(name, lockFile);
    const ProcessIdentity& who = holder.who;
    const QString where = who.host == QSysInfo::machineHostName()
        ? tr("on this computer")
        : tr("on the computer %1").arg(who.host);
    // One arg() call substitutes all values in a single pass: a project named "a%2.zlv" keeps its
    // "%2" instead of receiving the process number. An empty start time shows as "?".
    return tr("The project %1 is open in another program: process %2 of the user %3 %4 has held it since %5. "
              "Open the project read-only? You can look at it and keep a copy with Save As, but not save it; what "
              "the other program has not saved yet stays as it is.")
        .arg(name, QString::number(who.pid), who.user, where, holder.since.isEmpty() ? QStringLiteral("?") : holder.since);
}
