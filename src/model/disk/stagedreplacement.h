#ifndef STAGEDREPLACEMENT_H
#define STAGEDREPLACEMENT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ProjectContentDoor;

// Puts new entries into a folder in place of old ones. The saved project
// file is the commit point: the entries it names stay on disk, kept aside,
// until a save that names the new ones lands, and an open settles the swap
// by what the file it reads names.
//
//   <work>/journal  what the swap is (SwapRecord), written before any rename
//   <work>/files/   the new entries, written first
//   <work>/aside/   the entries the saved file names, moved aside
//   <work>/out/     entries no saved file names, on their way out
//
// The work folder lies beside the folder, never in it: everything in a scene
// or photo folder reaches the published tour. A second swap of the same
// folder before a save keeps the first one's aside: that is still what the
// saved file names.
class StagedReplacement
{
    Q_DECLARE_TR_FUNCTIONS(StagedReplacement)

public:
    struct SwapRecord
    {
        QString subject;       // whose content it is, e.g. "scene 7", "photos 12"
        QString savedContent;  // what the saved file names while the swap waits for a save
        QString newContent;    // what a save of the new content names
        QStringList owned;     // names the swap brought into the folder, absent before it
        QStringList leaving;   // entries of the saved content left in the folder until a save
    };

    enum class Verdict {
        RollBack, // the saved file names the old content
        Complete, // it names the new content
        Undecided // it names neither: everything stays
    };

    StagedReplacement(const QString& folder, const QString& workFolder, const ProjectContentDoor& door);

    // Makes an empty stage; false when the folder may not be written, or a
    // work folder is there that tells no swap.
    [[nodiscard]] bool begin(QString* error);
    // A swap of the folder waits for a save (after commit(): unless the
    // swap only added names); its record.
    bool isWaiting() const { return m_waiting; }
    const SwapRecord& waitingRecord() const { return m_record; }
    // Where the new entry called name is written before commit().
    QString stagedPath(const QString& name) const;
    // Moves oldNames (entries of the folder) out of the way and the staged
    // entries in. The first swap keeps the old entries aside; a later one
    // drops them, they were never saved. A swap that moves nothing out and
    // leaves nothing in place only adds entries, and waits for no save. An
    // old entry another project file of the folder names is refused. On
    // failure the folder is as it was.
    [[nodiscard]] bool commit(SwapRecord record, const QStringList& oldNames, QString* error);
    // Drops the stage; the folder is as it was.
    void abandon();

    // What an open finds in a work folder. A record is input like any file
    // on disk: it is trusted only when it is one object of the format
    // writeRecord writes and every entry it names is a bare name.
    enum class RecordState {
        Read,
        Missing,  // no record: what is left is what a landed save or a finished settling let go
        Untrusted // a record that cannot be read, or names what no swap of this program names
    };
    static RecordState readRecord(const QString& workFolder, SwapRecord* record);
    // The names of the entries kept aside in workFolder.
    static QStringList keptAside(const QString& workFolder);
    // Where the entry at relative (inside the folder) is kept aside in workFolder.
    static QString keptAsidePath(const QString& workFolder, const QString& relative);

    // The swap of folder recorded in workFolder, as the saved file decides,
    // its record read and trusted by the caller. namedByProject: entries of
    // folder the project just read names. Nothing that project or any other
    // project file of the folder (door) names is moved out of the folder
    // or deleted, and only entries of folder and of workFolder are moved.
    // True when it is settled and its work folder gone; otherwise whyKept
    // says why what is left stays.
    [[nodiscard]] static bool settle(const QString& folder, const QString& workFolder, Verdict verdict,
                                     const ProjectContentDoor& door, const QStringList& namedByProject,
                                     QString* whyKept);

    // A replacement of the layout earlier versions made inside folder
    // (.replacing/.replaced), finished by its own markers and read by the
    // same rules. True when there was something to do; whyKept is set when
    // something of it stays.
    static bool recoverInFolder(const QString& folder, const ProjectContentDoor& door,
                                const QStringList& namedByProject, QString* whyKept);

    // After a save that names the new content has landed: the entries kept
    // aside in workFolder that another project file of the folder names go
    // back into folder where their names are free. The names that cannot go
    // back; while there are any, the work folder must stay.
    static QStringList returnNamedAside(const QString& folder, const QString& workFolder,
                                        const ProjectContentDoor& door);
    // Removes a settled work folder, its record last: a kill on the way
    // leaves a record that still tells what the rest is.
    [[nodiscard]] static bool dropSettled(const QString& workFolder, const ProjectContentDoor& door);

    static const char* const StageName;
    static const char* const AsideName;

private:
    [[nodiscard]] static bool writeRecord(const QString& workFolder, const SwapRecord& record, QString* error);
    [[nodiscard]] static bool rollBack(const QString& folder, const QString& workFolder, const ProjectContentDoor& door,
                                       const QStringList& namedByProject, QString* whyKept);
    [[nodiscard]] static bool complete(const QString& folder, const QString& workFolder,
                                       const ProjectContentDoor& door, const QStringList& namedByProject,
                                       QString* whyKept);
    // Entries of the old content in aside that another project file names
    // in folder, or that are among namedByProject, go back there when their
    // names are free; the names of those that cannot.
    static QStringList returnWhatIsNamed(const QString& folder, const QString& aside, const ProjectContentDoor& door,
                                         const QStringList& namedByProject);
    // The commit of new entries that take no name of the folder's.
    [[nodiscard]] bool addOnly(const QStringList& newNames, QString* error);
    // Undoes a commit() that failed midway, in this session.
    void undoRound(const QStringList& placed, const QStringList& movedOut, const QString& outFolder);
    [[nodiscard]] static bool dropWorkFolder(const QString& workFolder, const ProjectContentDoor& door);

    static bool rollBackInFolder(const QString& folder, const QStringList& newNames, const ProjectContentDoor& door,
                                 const QStringList& namedByProject, QString* whyKept);
    static void finishInFolder(const QString& folder, const ProjectContentDoor& door,
                               const QStringList& namedByProject, QString* whyKept);

    QString m_folder;
    QString m_work;
    const ProjectContentDoor& m_door;
    bool m_waiting = false;
    SwapRecord m_record;
};

#endif // STAGEDREPLACEMENT_H
