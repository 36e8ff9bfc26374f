#ifndef SIBLINGPROJECTFILES_H
#define SIBLINGPROJECTFILES_H

#include <QSet>
#include <QString>

// The other project files in the folder of a project file: an older copy of
// the project, or another project that shares the folder and its scene
// folders. Only documents of the program's project format are read; a
// damaged or foreign file is passed over with a log line.
class SiblingProjectFiles
{
public:
    SiblingProjectFiles() = delete;

    // Those of ids that a scene of some other project file beside
    // projectFile has. A file whose text holds none of the ids' numbers is
    // not parsed: most files beside a project list none of its stale folders.
    static QSet<int> listedSceneIds(const QString& projectFile, const QSet<int>& ids);
};

#endif // SIBLINGPROJECTFILES_H
