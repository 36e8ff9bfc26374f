#ifndef SIBLINGPROJECTFILES_H
#define SIBLINGPROJECTFILES_H

#include <json/value.h>

#include <QSet>
#include <QString>
#include <QStringList>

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

    // The files and folders inside projectDir that the project files there,
    // all but ownProjectFile, name (pathsNamedBy), in order. Each file is parsed once
    // for as long as its size and times stay the same, and a damaged one is
    // logged once: removals ask this again and again. Any thread.
    static QStringList listedPaths(const QString& projectDir, const QString& ownProjectFile);
    // Reads them into that store on a thread of the pool, so that the first
    // removal after a project is opened does not wait for a large file.
    static void readAhead(const QString& projectDir, const QString& ownProjectFile);

    // What the project document names inside projectDir: the folder of each
    // scene, each hotspot's photo folder and pictures, its PDF document,
    // local video and custom icon pictures, the groups' floor plan pictures
    // and the groups' and scenes' music, and any local path or file URL
    // that leads into projectDir. In order.
    static QStringList pathsNamedBy(const Json::Value& root, const QString& projectDir);

    // The project file the program has open: the one whose listing the
    // model itself holds, never counted among the others; its folder's other
    // files are read ahead. Any thread.
    static void setOpenProjectFile(const QString& path);
    static QString openProjectFile();
};

#endif // SIBLINGPROJECTFILES_H
