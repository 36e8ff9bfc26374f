#ifndef PUBLISHPATHRULES_H
#define PUBLISHPATHRULES_H

#include <QCoreApplication>
#include <QString>

// Where a publish run may write and what it may delete. Every run replaces
// the tour in the output folder <publish folder>/<name>, so that folder must
// never be, or hold, the project or the application; and every file copied
// into it must stay inside it.
class PublishPathRules
{
    Q_DECLARE_TR_FUNCTIONS(PublishPathRules)
public:
    PublishPathRules() = delete;

    // The publish folder as typed, or <project folder>/Output when empty.
    static QString publishFolder(const QString& typed, const QString& projectDir);

    // The publish folder as the project's settings file keeps it: a folder
    // inside the project relative to it ("./Output"), so that the project
    // publishes into its own folder wherever it is moved or copied; any
    // other folder as it is.
    static QString storedFolder(const QString& folder, const QString& projectDir);
    // The publish folder a stored one names: "./<path>" inside the project
    // folder; anything else (older projects kept full paths) as it is.
    static QString folderFromStored(const QString& stored, const QString& projectDir);

    // Empty when the publish folder is a full path; otherwise the message
    // that tells the user why it must be one. A relative folder would lie in
    // whatever folder the program runs in, its own installation folder.
    static QString relativeFolderProblem(const QString& publishFolder);

    // Empty when <publishFolder>/<outputName> may be replaced; otherwise the
    // message that tells the user why not.
    static QString checkOutputFolder(const QString& publishFolder, const QString& outputName,
                                     const QString& projectDir, const QString& appDir);

    // True when path is folder itself or lies below it, compared by whole
    // path components after resolving ".", ".." and symbolic links
    // ("/a/b2" is not inside "/a/b").
    static bool isSameOrInside(const QString& path, const QString& folder);

    // outDir + relative, normalised; empty when the result would not lie
    // strictly inside outDir.
    static QString destinationInside(const QString& outDir, const QString& relative);

    // Absolute, clean, with symbolic links of the existing part resolved.
    static QString normalised(const QString& path);
};

#endif // PUBLISHPATHRULES_H
