#ifndef PROJECTFILEREADER_H
#define PROJECTFILEREADER_H

#include <json/value.h>

#include <QSet>
#include <QString>
#include <QStringList>

class ProjectInstallTarget;

// Reads a project file into the project. Parsing may run on any thread;
// install() builds the model objects and must run on the thread the project
// lives on.
class ProjectFileReader
{
public:
    // Reads and parses the whole file (comments allowed). False when the
    // file cannot be opened or is not a JSON object.
    static bool readDocument(const QString& path, Json::Value* root);

    // Empty when path holds a project document; otherwise why not (cannot
    // be read, not JSON, truncated, no project in it).
    static QString documentProblem(const QString& path);
    // True when the parsed document is a project of the program's format.
    static bool holdsProject(const Json::Value& root);

    // The file a chosen project file path leads to: links resolved, made
    // absolute. The project folder is the folder of this file, not of a
    // link the user chose. The path as given when no such file exists.
    static QString realPath(const QString& path);

    // Number of hotspot elements whose kind code is not 0 to 10.
    static int countUndefinedHotspotKinds(const Json::Value& root);

    // Adds the document's project to the model (nothing is emptied first)
    // and, for a file of another application version whose scene ids are
    // all sound (SceneIdCensus), moves stale scene folders to the trash and
    // tells the user how many went where, and which stayed because the
    // trash did not take them. path is the file the document was read from
    // (its links are resolved: the project lives where the file does).
    // folderWork LeaveAlone (a project another program holds, open read-only):
    // neither the swaps nor the stale folders are settled, nothing of the
    // folder moves.
    enum class FolderWork { Settle, LeaveAlone };
    static void install(ProjectInstallTarget* target, const Json::Value& root, const QString& path,
                        FolderWork folderWork = FolderWork::Settle);

    // Moves to the trash the sub-folders of the Scene folder beside
    // projectFile whose names are all digits and name none of the given
    // scene ids nor a scene of another project file in that folder
    // (SiblingProjectFiles), unless one of usedPaths lies in them. Nothing
    // else is touched: no link is followed, a linked scene folder goes as a
    // link, a linked Scene folder is left as it is, and a folder the trash
    // does not take stays (listed in keptInPlace). The number of folders
    // moved; trashFolder is where they went.
    [[nodiscard]] static int moveStaleSceneFolders(const QString& projectFile, const QSet<int>& sceneIds,
                                                   const QStringList& usedPaths, QString* trashFolder,
                                                   QStringList* keptInPlace = nullptr);

    // The application version written into and compared with project files.
    static QString runningAppVersion();
    // Project files older than this swap some hotspot kind codes.
    static const char* const OlderFileVersion;
};

#endif // PROJECTFILEREADER_H
