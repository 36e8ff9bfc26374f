#ifndef UNFINISHEDREPLACEMENTS_H
#define UNFINISHEDREPLACEMENTS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class NamedInProject;
class ProjectContentDoor;

// The swaps of a project's content (a scene's picture, a hotspot's photo
// folder) that wait for a save: each is recorded beside the folder it
// changes (StagedReplacement), and the saved project file decides it. At an
// open, what the file read names takes the swap back to its old content or
// on to its new one; a save that lands takes the old content away. A record
// found on disk is input: one that cannot be read or trusted moves nothing,
// and whatever an open cannot settle is told to the user with where it is.
class UnfinishedReplacements
{
    Q_DECLARE_TR_FUNCTIONS(UnfinishedReplacements)

public:
    UnfinishedReplacements() = delete;

    // Settles every swap of the project just read, by what it names. recordsComplete:
    // the file lists every scene and hotspot it holds (a damaged one may not):
    // only then is a swap whose scene or hotspot it lacks rolled back. The
    // number of swaps settled.
    [[nodiscard]] static int settle(const NamedInProject& project, bool recordsComplete);

    // Where the swaps of a scene's folder and of a hotspot's photo folder are recorded.
    static QString sceneWorkFolder(const QString& projectDir, int sceneId);
    static QString photoWorkFolder(const QString& projectDir, int hotspotId);
    static QString sceneSubject(int sceneId);
    static QString photoSubject(int hotspotId);
    // A photo list as a swap record holds it.
    static QString photoContent(const QStringList& photos);

    enum class Waiting {
        Nothing,     // no swap of the folder waits
        ForSave,     // one waits for the next save, on its delete-on-save list
        SaveRunning, // a save that may take it away is being written
        Unclaimed    // one the open could not settle: it stays as it is
    };
    // Where the swap recorded in workFolder stands with the open project.
    static Waiting waitingAt(const QString& workFolder);
    // The record, and the entries of the saved content left in place, go
    // with the next save that lands (in that order: the record last).
    static void leaveWithNextSave(const QString& workFolder, const QStringList& leavingPaths);
    // A landed save removes path. When it is a swap's work folder: what of
    // its old content another project file of the folder names goes back
    // to its place first; what cannot go back keeps the work folder (the
    // user is told where); otherwise the folder goes, its record last.
    // Anything else goes through the door.
    [[nodiscard]] static bool removeAfterSave(const QString& path, const ProjectContentDoor& door);

private:
    static int settleEarlierLayout(const NamedInProject& project);
    static int settleWorkFolders(const NamedInProject& project, bool recordsComplete);
    static int settlePlans(const QString& mapFolder);
    // A work folder whose record is gone goes to the trash: a kill cut short
    // the removal of what a save or a settling had let go.
    static void trashLeftover(const QString& workFolder, const ProjectContentDoor& door);
    static void tellUntrusted(const QString& what, const QString& workFolder);
    static void tellKept(const QString& what, const QString& folder, const QString& workFolder, const QString& why);
};

#endif // UNFINISHEDREPLACEMENTS_H
