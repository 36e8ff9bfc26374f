#ifndef PROJECTLOCKRECORD_H
#define PROJECTLOCKRECORD_H

#include "processidentity.h"

#include <QByteArray>
#include <QString>

// The text of a project folder's lock file: which program holds the folder
// and since when. What is found on disk is input like any file: only a small
// regular file (never one reached through a link) holding one record of the
// format textOf writes, every field within its bounds, is read as a lock.
class ProjectLockRecord
{
public:
    ProjectLockRecord() = delete;

    enum class Found {
        Nothing,   // no entry of that name
        Record,    // a lock this program's format writes
        Unreadable // something else: a link, a folder, a special file, too large, damaged or of another format
    };
    // holder and since are filled only for a Record.
    static Found read(const QString& path, ProcessIdentity* holder, QString* since);
    // The record of holder, taking the folder now.
    static QByteArray textOf(const ProcessIdentity& holder);

    // Anything larger is no lock of this program's.
    static constexpr qint64 LargestRecord = 4096;
};

#endif // PROJECTLOCKRECORD_H
