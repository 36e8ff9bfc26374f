#ifndef FILEREADCONTEXT_H
#define FILEREADCONTEXT_H

#include <QList>
#include <QSet>
#include <QStringList>

// What the section readers of one project-file load share.
struct FileReadContext
{
    // The file predates 1.10.180604: hotspot codes 3/4 and 5/6 are swapped.
    bool olderFile = false;
    // Set once a group element has filled the root group; a further element
    // with id 101 becomes a group of its own.
    bool rootFilled = false;
    // Ids of every scene read, in file order (for the stale-folder check).
    QList<int> sceneIds;
    // Group ids handed out so far in this load.
    QSet<int> groupIds;
    // Problems the load job reports through its error signal
    // (for example "hotspot type error"), one entry per problem.
    QStringList errors;
};

#endif // FILEREADCONTEXT_H
