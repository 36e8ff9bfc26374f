#ifndef TOURCONFIGBUILD_H
#define TOURCONFIGBUILD_H

#include "publishfiles.h"
#include "tourscenelist.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

class MainDlgConfig;

// The publish build of the open project's tour configuration, made so that
// the window stays responsive however large the project: the scene list a
// few scenes at each turn of the event loop on the GUI thread (the model is
// the GUI thread's), then the rest of the document, and last the file
// list, the encoding and the write on a thread of its own, from the
// finished document alone. The file it writes and the files it lists are
// TourConfigWriter's for a publish.
class TourConfigBuild : public QObject
{
    Q_OBJECT
public:
    // Scenes added to the list at each turn of the event loop.
    static const int ScenesPerStep = 20;

    // workingFolder: as StoreTourConfigSources::forOpenProject takes it.
    TourConfigBuild(const MainDlgConfig* store, const QString& workingFolder, bool initPlay,
                    QObject* parent = nullptr);
    ~TourConfigBuild() override;

    // Starts the build; it goes on in the event loop and ends with finished().
    void start();
    bool isRunning() const { return m_running; }
    // Why the build failed; empty after a stop.
    QString errorString() const { return m_error; }
    // The files the configuration names, file by file, once it is written.
    const PublishFiles& publishFiles() const { return m_files; }

public slots:
    // Ends the build at its next step; the file is left as it was unless
    // its write had begun.
    void stop();

signals:
    // done of total scenes are in the list.
    void progress(int done, int total);
    void finished(bool written);

private:
    struct Written
    {
        bool ok = false;
        QString error;
        PublishFiles files;
    };

    void step();
    void writeDocument();
    void end(bool written, const QString& error);

    const MainDlgConfig* m_store;
    QString m_workingFolder;
    bool m_initPlay;
    bool m_running = false;
    bool m_stopped = false;
    std::unique_ptr<TourSceneList::Steps> m_steps;
    PublishFiles m_sceneFiles;
    PublishFiles m_files;
    QString m_error;
    QFutureWatcher<Written> m_write;
};

#endif // TOURCONFIGBUILD_H
