#ifndef THREADOBJECT_H
#define THREADOBJECT_H

#include <QMutex>
#include "panoramatiler.h"
#include "publishfiles.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWaitCondition>

#include <memory>

class QTemporaryDir;

class HTTPManger;
class SceneManage;

// One publish run, on a thread of its own: cuts every scene's panorama into
// tiles inside the project, writes the tour from its list of files and the
// player beside <publish folder>/<name> and puts it in place of the old tour
// once it is whole, and optionally zips and uploads it. Reports by signals
// only (the GUI connects them queued) and ends every run with exactly one
// finished(), after at most one sigProblems() with everything that went wrong.
//
// Set up on the GUI thread before moveToThread(); requestStop() and
// answerFolderQuestion() are the only calls made from the GUI thread while
// the run goes on.
class ThreadObject : public QObject
{
    Q_OBJECT
public:
    ThreadObject();
    ~ThreadObject() override;

    void setTitle(const QString& title) { m_title = title; }
    // Empty: <project folder>/Output.
    void setOutputDir(const QString& folder) { m_publishFolder = folder; }
    void setFileName(const QString& name) { m_fileName = name; }
    // The files the tour takes from the project and the program, file by
    // file (TourConfigWriter::publishFiles(), and the cover).
    void setFiles(const PublishFiles& files) { m_files = files; }
    void setUpload(bool upload) { m_upload = upload; }
    void setAccountId(const QString& id) { m_accountId = id; }
    // The key is masked in every text shown or logged from now on.
    void setAccountKey(const QString& key);
    // The player folder the tour's pages come from; <app>/player when empty.
    void setPlayerDir(const QString& folder) { m_playerDir = folder; }

    // The folder that holds the output folder and the archive.
    QString publishFolder() const;
    // The archive the run uploads: <name>.zip in a temporary folder of the
    // run's own, where no file of the user's can be; empty until the run
    // made it. It goes with the worker.
    QString archivePath() const;
    // The upload address for the account, id and key percent-encoded.
    QUrl uploadUrl() const;

    // GUI thread. The run ends at its next step, an upload at once; it
    // still sends finished().
    void requestStop();
    void answerFolderQuestion(bool replace);

signals:
    void message(QString info);
    void progress(int present);
    void sigProgress(qlonglong sent, qlonglong total);
    void finished();
    // The problems of the run, gathered, in the order they were met; sent
    // once, right before finished(), when there were any.
    void sigProblems(QStringList problems);
    // The output folder exists: question asks whether to publish into it,
    // saying what goes to the trash. Answered by answerFolderQuestion().
    void sigOverride(QString strPath, QString question);
    void sigIssueUrl(QString strUrl);
    // A run without upload wrote the tour into outputFolder; complete is
    // false when problems were reported on the way.
    void sigPublished(QString outputFolder, bool complete);
    // The upload found no answer in time or the connection failed: trying
    // again may help, unlike a refusal by the service. Sent before sigProblems.
    void sigUploadMayBeRetried();

public slots:
    void onIssueFile();
    void onHttpError(QString error);
    void onReadFinished(QString readStr);

private:
    enum class FolderAnswer { None, Replace, Keep };

    bool isStopped();
    // Sends the problems gathered, then finished().
    void finishRun();
    // Records a problem of the run; the run is no longer a success.
    void report(const QString& problem);
    // Reports the problem and ends the run.
    void fail(const QString& problem);
    // False (after reporting) when a folder the run reads, writes or
    // deletes in resolves outside the project through a link.
    bool checkProjectFoldersStayInside(const QString& projectDir);
    // Slices every scene, several at once; false when the run ended
    // (stopped, tiles not written, or a scene has nothing to publish).
    bool sliceScenes(const QString& projectDir);
    // Progress counts the scenes done.
    void countSceneDone();
    static QString sceneFolderOf(SceneManage* scene, const QString& projectDir);
    // A scene's own panorama, not yet cut, lies in its folder.
    static bool hasSourcePanorama(SceneManage* scene, const QString& sceneFolder);
    // The panorama file to cut for the scene; empty when there is none (an
    // already sliced scene's leftover source is noted for removal).
    // Removes the tile folders an earlier picture of the scene left, through
    // the project's door; false (reported) when one of them must stay.
    bool clearOldTiles(SceneManage* scene, const QString& projectDir);
    QString sourceToSlice(SceneManage* scene, const QString& projectDir);
    // Once the tour is written: marks the scenes cut by this run or an
    // earlier one as sliced and removes their panoramas.
    void removeSlicedSources();
    // Deletes the scene's cut panorama unless it is not the scene's own to
    // delete: reached through a link, or also another scene's panorama.
    void removeSlicedSource(const SceneManage* scene, const QString& source) const;
    // Reports and records what cutting the scene came to; false when the run
    // must end (stopped, or tiles could not be written).
    bool recordSlicing(SceneManage* scene, PanoramaTiler::FileResult result, const QString& readError);
    // False (and the run ended) when the output folder may not be replaced,
    // or cannot be written.
    bool checkOutputFolderIsSafe(const QString& projectDir);
    // False when the run ended; the old tour is then as it was.
    [[nodiscard]] bool writeOutputFolder();
    // Writes the tour into folder; false when something could not be
    // written there (a file missing from the project is only reported).
    [[nodiscard]] bool writeTour(const QString& folder);
    [[nodiscard]] bool copyIssuePaths(const QString& outDir);
    // The listed files the tour may take, after reporting those it may not:
    // a whole folder of the project, a "PDF" that is none.
    PublishFiles filesToCopy();
    // Zips the tour in folder for the upload; false after reporting.
    [[nodiscard]] bool compressTour(const QString& folder);
    // False when the user does not want the tour published into the
    // existing output folder, or the run was stopped meanwhile.
    bool askToReplace(const QStringList& toTrash);
    QString replaceQuestion(const QStringList& toTrash) const;
    void upLoadFileToHttp();
    // On the worker's thread: a stopped upload waits in its event loop, where
    // no step of the run looks at the stop.
    void endStoppedUpload();
    static QString sceneLabel(const SceneManage* scene);
    QString outputFolder() const;

    int m_sceneTotal = 0;
    int m_scenesDone = 0;
    int m_lastPercent = 0;
    bool m_stop = true;
    bool m_stopAsked = false; // requestStop() was called, maybe before the run began
    bool m_upload = false;
    QMutex m_mutex;
    QWaitCondition m_answered;
    FolderAnswer m_answer = FolderAnswer::None;
    bool m_finished = false;
    bool m_archived = false;
    QStringList m_problems;
    // The scenes whose tiles are whole, by this run or an earlier one:
    // their panoramas go once the tour is written, and not before.
    QList<SceneManage*> m_slicedScenes;
    QString m_title;
    QString m_publishFolder;
    QString m_fileName;
    QString m_accountId;
    QString m_accountKey;
    QString m_playerDir;
    // Taken from the project when the worker is made, on the GUI thread.
    QString m_projectDir;
    QString m_projectId;
    // What the project uses, and where each scene's panorama really lies
    // (by scene id), as the project had it when the worker was made.
    QStringList m_usedContentPaths;
    QHash<int, QString> m_resolvedPanoramas;
    // A copy: the next run's configuration may already be gathering its own
    // while this run winds down.
    PublishFiles m_files;
    HTTPManger* m_http = nullptr;
    std::unique_ptr<QTemporaryDir> m_archiveFolder;
};

#endif // THREADOBJECT_H
