#ifndef PROJECTLOCK_H
#define PROJECTLOCK_H

#include "processidentity.h"

#include <QString>

// A project folder held by one program at a time, as office programs hold a
// document: a lock file beside the project file names the program that has
// the project open (machine, user, process and its start). Another program
// finds it and leaves the folder's work alone; a lock whose program is gone
// from this machine is taken over; one of another machine is taken as held,
// since nobody here can tell whether its program still runs. The lock goes
// when release() is called or the object ends, and only when it is still
// this program's.
class ProjectLock
{
public:
    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    enum class Outcome {
        Taken,        // this program holds the folder now (or held it already)
        HeldElsewhere, // another program holds it, or a lock is there that cannot be read
        NotLockable   // no lock can be made there (a folder that cannot be written)
    };
    // Who holds a folder another program holds.
    struct Holder
    {
        bool known = false; // false: the lock file cannot be read as a lock
        ProcessIdentity who;
        QString since;
        QString lockFile;
    };

    // Takes the lock of folder (a folder it holds stays held); the folder
    // this object held before is let go once the new one is taken, and kept
    // when it is not. holder (may be
    // null) tells who holds a folder held elsewhere.
    Outcome take(const QString& folder, Holder* holder = nullptr);
    // Lets the held folder go; a lock another program took meanwhile stays.
    void release();
    QString heldFolder() const { return m_folder; }

    static QString lockFileOf(const QString& folder);
    static const char* const FileName;

private:
    enum class Made { Made, Exists, Failed };
    static Made makeLock(const QString& lockFile, const ProcessIdentity& self);
    static void removeDraftsOfGonePrograms(const QString& folder);

    QString m_folder;
};

#endif // PROJECTLOCK_H
