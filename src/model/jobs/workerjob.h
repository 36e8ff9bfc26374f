#ifndef WORKERJOB_H
#define WORKERJOB_H

#include "namedcontent.h"
#include "projectfilestamp.h"
#include "projectjobs.h"
#include "zlvfileutils.h"

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class SCENE_DATA;

// One slow piece of file work, run on a thread of its own: the creator makes
// a QThread and a WorkerJob (both without parent), sets the job's members,
// moves the job onto the thread and lets the thread's started() run the
// task's slot. finished() is the job's last signal; it ends the thread.
//
// The project model belongs to the GUI thread and is never read or changed
// here from another thread: a save works on a snapshot of the project file,
// its document or its finished text (prepareSave / prepareSaveAs, taken on
// the GUI thread; a slot that finds no snapshot takes one there itself), and
// a load parses the file here and has the model built and installed on the
// GUI thread.
class WorkerJob : public QObject
{
    Q_OBJECT
public:
    explicit WorkerJob(QObject* parent = nullptr);
    ~WorkerJob() override;

    // Replaces the image list unless the given list is empty.
    void setImagePaths(const QStringList& paths);

    // Snapshot of the open project for onSaveProject / onSaveAsProject, taken
    // on the GUI thread from m_savePath. prepareSave also takes over the
    // project's queued deletions (a failed write gives them back). A save
    // whose text is the one last read or written, still on disk, writes
    // nothing and succeeds.
    void prepareSave();
    void prepareSaveAs();
    // prepareSave with the file text already made of the project as it is
    // now, in parts to be joined in order.
    void prepareSave(std::vector<std::string> textParts);

    QStringList m_imagePaths;   // loadScene
    // loadScene, doCopyBigFile: the project the work is for, and the user's
    // stop. loadScene without one works for the project open when it starts.
    ProjectJobHandle m_projectJob;
    QString m_projectFile;      // onLoadProject
    QString m_savePath;         // onSaveProject: the file; onSaveAsProject: the target folder
    // onSaveAsProject: the tour settings as they are now, written into the
    // copy in place of the original's file; empty: the original's file is copied.
    QByteArray m_tourSettingsText;
    QString m_imagePath;        // onReadImage
    QString m_copyFrom;         // doCopyBigFile
    QString m_copyTo;
    // onSaveProject: the user chose to write over the file another program
    // changed (as the last refused save found it). Set before prepareSave.
    bool m_overwriteChanged = false;
    // The project is open read-only (another program holds it): onLoadProject
    // settles nothing of its folder, onSaveProject writes and removes nothing.
    // A save takes it from the project with its snapshot.
    bool m_readOnly = false;
    QMutex m_mutex;

signals:
    void sigLoadOver();
    void finished();
    void error(QString err);
    void sigFileExist(QString fileName);
    void sigProgressStepOnly(int count, int numCount);
    void sigLoadSceneEnd(SCENE_DATA* data, QImage image);
    void sigReadImageFinished(QImage* image);
    void sigProgressCopy(int dPercent);
    void sigCopyError(QString err);
    // doCopyBigFile ended at the job's stop; nothing was written.
    void sigCopyStopped();
    // The project file being loaded is damaged; message tells the user how.
    void sigFileDamaged(QString message);

public slots:
    void onLoadProject();
    void onSaveProject();
    void loadScene();
    void onSaveAsProject();
    void onReadImage();
    void doCopyBigFile();

private:
    // Runs fn on the GUI thread and waits for it (directly when already there).
    void runOnModelThread(const std::function<void()>& fn);
    // The project's folders copied into targetDir, no link followed out of
    // the project; the entries not copied (none: the copy is whole).
    [[nodiscard]] ZLVFileUtils::CopyProblems copyProjectDir(const QString& sourceDir, const QString& targetDir);
    // Removes what a save-as copy that did not land whole put into targetDir
    // (with the folder itself when the copy made it). Empty when all is
    // gone, else the folder where something is left.
    [[nodiscard]] static QString removeUnfinishedCopy(const QString& targetDir, bool madeHere);
    // The entries for the user, the first few by name.
    static QString describe(const ZLVFileUtils::CopyProblems& problems, const QString& projectDir);
    // The rest of prepareSave, once the snapshot is there.
    void takeOverSaveState();
    // The snapshot's file text; the snapshot itself is released.
    std::string takeText();

    // Snapshot of a save.
    bool m_prepared = false;
    Json::Value m_document;
    std::vector<std::string> m_textParts; // the snapshot's text when it came ready-made
    QStringList m_deletions;     // queued deletions taken over from the project
    QStringList m_usedPaths;     // what the project's scenes and hotspots used then
    QString m_snapshotProject;   // project file path when the snapshot was taken
    QString m_snapshotDir;       // project folder when the snapshot was taken
    QString m_saveAsTarget;      // cleaned save-as target folder
    ProjectFileStamp m_expectedStamp; // the file a save may write over
    QByteArray m_savedDigest;         // the file's text as last read or written there
    NamedContent m_named;             // what the saved file names in swapped folders
    quint64 m_ticket = 0;
};

#endif // WORKERJOB_H
