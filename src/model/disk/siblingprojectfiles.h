#ifndef SIBLINGPROJECTFILES_H
#define SIBLINGPROJECTFILES_H

#include <json/value.h>

#include <QSet>
#include <QString>
#include <QStringList>

// The other project files in the folder of a project file: an older copy of
// the project, or another project that shares the folder and its scene
// folders. What each names is ProjectFileUses' list; a file that cannot be
// read as a project document names nothing, and is reported as unreadable:
// whatever it named may be anywhere in the folder.
class SiblingProjectFiles
{
public:
    SiblingProjectFiles() = delete;

    struct Listing
    {
        QStringList paths;      // what the readable ones name, sorted
        QStringList unreadable; // those that cannot be read as a project document
    };

    // Those of ids that a scene of some other project file beside
    // projectFile has. A file whose text holds none of the ids' numbers is
    // not parsed: most files beside a project list none of its stale folders.
    static QSet<int> listedSceneIds(const QString& projectFile, const QSet<int>& ids);

    // The files and folders inside projectDir that the project files there,
    // all but ownProjectFile, name (ProjectFileUses), and those of them that
    // cannot be read (cut short, not JSON, no project, too large, refused).
    // Each file is parsed once for as long as its size and times stay the
    // same, and a damaged one is logged once: removals ask this again and
    // again. Any thread.
    static Listing listedPaths(const QString& projectDir, const QString& ownProjectFile);
    // True the first time it is asked about that file in this run: the user
    // is told of a damaged project file once.
    static bool firstNoticeOf(const QString& unreadableFile);
    // Reads them into that store on a thread of the pool, so that the first
    // removal after a project is opened does not wait for a large file.
    static void readAhead(const QString& projectDir, const QString& ownProjectFile);


    // The project file the program has open: the one whose listing the
    // model itself holds, never counted among the others; its folder's other
    // files are read ahead. Any thread.
    static void setOpenProjectFile(const QString& path);
    static QString openProjectFile();
};

#endif // SIBLINGPROJECTFILES_H
