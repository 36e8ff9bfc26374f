#ifndef TOURPUBLISHER_H
#define TOURPUBLISHER_H

#include "publishfiles.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ProjectJob;
class QThread;
class ThreadObject;

// What a publish run is given, from the publish settings.
struct PublishSettings
{
    QString title;
    QString folder; // as typed; empty: <project>/Output
    QString fileName;
    bool upload = false;
    bool openOutput = true;
    QString accountId;
    QString accountKey;
};

// What a publish run came to, gathered from its reports.
struct PublishOutcome
{
    QStringList problems;
    // Where a run without upload wrote the tour; empty when it wrote none.
    QString publishedFolder;
    bool publishedComplete = false; // no problems on the way
    bool uploaded = false;
    bool uploadMayBeRetried = false;
    bool stopped = false; // by the user
};

// Publishes the open project's tour: one run at a time of the publish
// worker (ThreadObject) on a thread of its own. The window starts it, shows
// its progress and answers its question through the signals, all sent on
// the thread that owns the publisher, and shows the outcome once the run
// has ended. The tour configuration and the cover are written before, and
// the files they name handed to the publisher.
class TourPublisher : public QObject
{
    Q_OBJECT
public:
    explicit TourPublisher(QObject* parent = nullptr);
    // Stops a running run and waits for its end.
    ~TourPublisher() override;

    // The files the runs copy into the tour: the publish build's list
    // (TourConfigWriter::publishFiles()), then the cover.
    void setFiles(const PublishFiles& files) { m_files = files; }
    // Starts a run into <folder>/<file name>, the folder as the publish
    // rules take it from the settings. No run may be going.
    void start(const PublishSettings& settings);
    bool isRunning() const;
    // The user stopped the run: it ends at its next step, an upload at
    // once, and its problems are not news to the user (outcome() holds none).
    void stop();
    // The last run was stopped (by the user or with the project's jobs).
    bool isStopped() const { return m_outcome.stopped; }
    // Stops a running run without telling it to the outcome, and returns
    // once its thread has ended.
    void stopAndWait();
    // The answer to folderQuestion().
    void answerFolderQuestion(bool replace);
    // Returns once the thread of the last run has ended: what the run still
    // does after its last word is short, and the project is the user's again
    // only then.
    void waitForEnd();

    // The folder that holds the run's output folder.
    QString publishFolder() const { return m_publishFolder; }
    // Complete once finished() was sent and the thread has ended.
    PublishOutcome outcome() const;

    // Writes the published tour's cover, "Scene/upload.jpg" (640 x 320), from
    // the preview picture of the scene and adds it to files. False when the
    // scene or its picture is missing.
    [[nodiscard]] static bool writeCoverPicture(int sceneId, PublishFiles& files);

signals:
    void message(QString text);
    void progress(int percent);
    void bytesSent(qlonglong sent, qlonglong total);
    // The output folder exists: the question asks whether to publish into it.
    void folderQuestion(QString folder, QString question);
    void uploaded(QString url);
    // The run's last word; its thread may still be ending (waitForEnd()).
    void finished();

private:
    // The run as a job of the project: listed until its thread has ended,
    // stopped with the project's other jobs.
    std::shared_ptr<ProjectJob> m_job;
    QPointer<ThreadObject> m_worker;
    QPointer<QThread> m_thread;
    QString m_publishFolder;
    PublishOutcome m_outcome;
    PublishFiles m_files;
};

#endif // TOURPUBLISHER_H
