#ifndef PROJECTHOLD_H
#define PROJECTHOLD_H

#include "projectlock.h"
#include "projectmanger.h"

#include <QCoreApplication>
#include <QString>

class ProjectSessionUser;

// The program's hold on the folder of the project it has open: one lock
// (ProjectLock) for the whole run, whichever window opened the project. An
// open takes it; a project another program holds is opened read-only when
// the user agrees, and not at all otherwise. The hold on the folder left
// goes once another is taken, the project is opened read-only or closed,
// or the run ends.
class ProjectHold
{
    Q_DECLARE_TR_FUNCTIONS(ProjectHold)

public:
    ProjectHold() = delete;

    // Before projectFile is opened: takes its folder, or asks the user
    // whether to open it read-only. False when the user does not open it:
    // the project open so far keeps its hold then. *access: how to open it.
    static bool takeFor(const QString& projectFile, ProjectSessionUser* user, ProjectManger::Access* access);
    // A project this program has just made: nobody else knows the folder.
    static void takeNew(const QString& projectFile);
    // The open project is closed.
    static void release();
    // The folder held now; empty when none.
    static QString heldFolder();

private:
    static ProjectLock& lock();
    static QString question(const QString& projectFile, const ProjectLock::Holder& holder);
};

#endif // PROJECTHOLD_H
