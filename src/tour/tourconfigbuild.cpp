#include "tourconfigbuild.h"

#include "projectmanger.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtConcurrent>

TourConfigBuild::TourConfigBuild(const MainDlgConfig* store, const QString& workingFolder, bool initPlay,
                                 QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_workingFolder(workingFolder)
    , m_initPlay(initPlay)
{
    connect(&m_write, &QFutureWatcher<Written>::finished, this, [this]() {
        const Written written = m_write.result();
        m_files = written.files;
        // A stop asked for during the write ends the build all the same.
        end(written.ok && !m_stopped, m_stopped ? QString() : written.error);
    });
}

TourConfigBuild::~TourConfigBuild()
{
    // The write holds no pointer into this object, but its result is ours.
    m_write.waitForFinished();
}

void TourConfigBuild::start()
{
    if (m_running)
        return;
    m_running = true;
    m_stopped = false;
    m_error.clear();
    m_files = PublishFiles();
    m_sceneFiles = PublishFiles();
    ProjectManger* project = ProjectManger::instance();
    if (!project->isProjectOpen()) {
        // Said from the event loop, as every other end, so that whoever
        // waits in a dialog has it up first.
        QTimer::singleShot(0, this, [this]() {
            end(false, QCoreApplication::translate("TourConfigWriter", "No project is open."));
        });
        return;
    }
    m_steps.reset(new TourSceneList::Steps(*project, &m_sceneFiles));
    QTimer::singleShot(0, this, &TourConfigBuild::step);
}

void TourConfigBuild::stop()
{
    m_stopped = true;
}

void TourConfigBuild::step()
{
    if (m_stopped) {
        end(false, QString());
        return;
    }
    const bool more = m_steps->next(ScenesPerStep);
    if (m_steps->projectChanged()) {
        end(false, tr("The project changed while its tour configuration was written; publish again."));
        return;
    }
    emit progress(m_steps->done(), m_steps->total());
    if (more) {
        QTimer::singleShot(0, this, &TourConfigBuild::step);
        return;
    }
    writeDocument();
}

void TourConfigBuild::writeDocument()
{
    // The rest of the document is small: it is built here, from the list
    // just made, in the order a build in one go names its files.
    const Json::Value sceneList = m_steps->result();
    const PublishFiles sceneFiles = m_sceneFiles;
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(
        m_store, m_workingFolder, [sceneList, sceneFiles](PublishFiles* publish) {
            if (publish)
                publish->append(sceneFiles);
            return sceneList;
        });
    PublishFiles listed;
    const Json::Value root = TourConfigWriter::buildDocument(sources, &listed, m_initPlay);
    m_steps.reset();
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    const QString path = TourConfigWriter::configFilePath();
    m_write.setFuture(QtConcurrent::run([root, listed, projectDir, path]() {
        Written written;
        written.files = listed;
        written.ok = TourConfigWriter::writeDocument(root, &written.files, projectDir, path, &written.error);
        if (!written.ok)
            written.files = PublishFiles();
        return written;
    }));
}

void TourConfigBuild::end(bool written, const QString& error)
{
    m_steps.reset();
    m_running = false;
    m_error = error;
    if (!written)
        m_files = PublishFiles();
    emit finished(written);
}
