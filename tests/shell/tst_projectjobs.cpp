#include "hotspotfilechooser.h"
#include "hotspotitemfactory.h"
#include "hotspotitemwidget.h"
#include "groupmanger.h"
#include "localvideocode.h"
#include "projectfilereader.h"
#include "projectfileuses.h"
#include "projectjobs.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "projectsessionuser.h"
#include "scenemanage.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Background work belongs to the project it was started for: an import or
// a video copy running when the project is replaced, closed or the program
// ends is waited for or stopped, and nothing of it reaches another project
// or is named before it is whole.

namespace {

class ScriptedUser : public ProjectSessionUser
{
public:
    int ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        return answers.isEmpty() ? CenterButton : answers.takeFirst();
    }
    void waitForCopy() override {}

    QStringList texts;
    QList<int> answers; // taken in order; the centre button when none is left
};

// Answers the video item's file question.
class OneFileChooser : public HotspotFileChooser
{
public:
    explicit OneFileChooser(const QString& file)
        : m_file(file)
    {
        install(this);
    }
    ~OneFileChooser() override { install(nullptr); }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return m_file; }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override { return {m_file}; }

private:
    QString m_file;
};

// What the project file names inside its folder.
QStringList namedBy(const QString& projectFile)
{
    Json::Value root;
    if (!ProjectFileReader::readDocument(projectFile, &root))
        return {QStringLiteral("unreadable")};
    return ProjectFileUses::pathsOf(root, QFileInfo(projectFile).absolutePath());
}

QStringList sceneFoldersOf(const QString& projectDir)
{
    QStringList folders;
    for (const QString& name : QDir(projectDir + QStringLiteral("/Scene")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QDir::cleanPath(projectDir + QStringLiteral("/Scene/") + name);
    return folders;
}

int sceneCountInFile(const QString& projectFile)
{
    int count = 0;
    const QString dir = QFileInfo(projectFile).absolutePath();
    for (const QString& path : namedBy(projectFile)) {
        if (QFileInfo(path).path() == dir + QStringLiteral("/Scene"))
            ++count;
    }
    return count;
}

} // namespace

class TestProjectJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importRunningWhenAnotherProjectOpens_data();
    void importRunningWhenAnotherProjectOpens();
    void videoCopyRunningWhenTheProgramEnds_data();
    void videoCopyRunningWhenTheProgramEnds();

private:
    bool open(const QString& projectFile);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedUser> m_user;
    QScopedPointer<ProjectSession> m_session;
    QString m_alpha;
    QString m_beta;
};

void TestProjectJobs::init()
{
    m_dir.reset(new QTemporaryDir);
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    m_alpha = shelltest::createProject(m_dir->path(), QStringLiteral("alpha"));
    m_beta = shelltest::createProject(m_dir->path(), QStringLiteral("beta"));
    QVERIFY(!m_alpha.isEmpty() && !m_beta.isEmpty());
    project->clearProject();
    m_user.reset(new ScriptedUser);
    m_session.reset(new ProjectSession(m_user.data()));
    m_session->setAutosaveInterval(3600 * 1000);
    QVERIFY(open(m_alpha));
}

void TestProjectJobs::cleanup()
{
    ProjectJobs::instance()->waitForAll();
    QVERIFY(QTest::qWaitFor([]() { return !ProjectManger::instance()->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    m_session.reset();
    m_user.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

bool TestProjectJobs::open(const QString& projectFile)
{
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_session->openProject(projectFile);
    return loaded.wait(zlvtest::kEventWaitMs) && ProjectManger::instance()->m_projectFilePath == projectFile;
}

// ---------------------------------------------------------------- import

void TestProjectJobs::importRunningWhenAnotherProjectOpens_data()
{
    QTest::addColumn<QList<int>>("answers"); // the running-work question, then the save question
    QTest::addColumn<bool>("asksAboutWork");
    QTest::addColumn<bool>("allImported");   // every panorama is a scene of alpha's file
    QTest::addColumn<bool>("savedInAlpha");  // alpha's file names what was imported
    const int wait = ProjectSessionUser::CenterButton;
    const int stop = ProjectSessionUser::RightButton;
    const int save = ProjectSessionUser::CenterButton;
    const int dontSave = ProjectSessionUser::RightButton;
    QTest::newRow("wait, save") << QList<int>{wait, save} << true << true << true;
    QTest::newRow("wait, don't save") << QList<int>{wait, dontSave} << true << false << false;
    QTest::newRow("stop, save") << QList<int>{stop, save} << true << false << true;
    QTest::newRow("stop, don't save") << QList<int>{stop, dontSave} << true << false << false;
    // No one asked: the model alone keeps the import out of the next project.
    QTest::newRow("replaced by the model") << QList<int>() << false << false << false;
}

void TestProjectJobs::importRunningWhenAnotherProjectOpens()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, asksAboutWork);
    QFETCH(bool, allImported);
    QFETCH(bool, savedInAlpha);

    // Enough panoramas that the import still runs when the user opens beta.
    const int count = 16;
    QStringList panoramas;
    QImage picture(1600, 800, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        picture.fill(QColor::fromHsv(i * 20 % 360, 200, 200));
        QPainter(&picture).drawText(20, 40, QString::number(i));
        const QString path = m_dir->path() + QStringLiteral("/camera/DSC%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(picture.save(path, "JPG"));
        panoramas << path;
    }

    ProjectManger* project = ProjectManger::instance();
    const QString alphaDir = project->m_projectDir;
    QSignalSpy added(project, &ProjectManger::sigAddScene);
    QSignalSpy ended(project, &ProjectManger::sigImportEnded);
    project->importScenes(panoramas);
    QVERIFY(ProjectJobs::instance()->hasRunning());

    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    int addedBeforeBeta = -1;
    int endedBeforeBeta = -1;
    const QMetaObject::Connection switched = connect(project, &ProjectManger::sigLoadFinish, this, [&]() {
        addedBeforeBeta = added.count();
        endedBeforeBeta = ended.count();
    });
    if (asksAboutWork) {
        m_user->answers = answers;
        m_session->openProject(m_beta);
        // The save question follows when the import added anything before it stopped.
        QVERIFY(!m_user->texts.isEmpty());
        QVERIFY2(m_user->texts.first().contains(QLatin1String("import")), qPrintable(m_user->texts.first()));
    } else {
        project->openProjectFile(m_beta);
    }
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QCOMPARE(project->m_projectFilePath, m_beta);
    ProjectJobs::instance()->waitForAll();
    QVERIFY(QTest::qWaitFor([project]() { return !project->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    QCoreApplication::processEvents();
    disconnect(switched);

    // Nothing of the import reached beta, nor was beta told of it.
    QCOMPARE(project->getSceneCount(), 0);
    QCOMPARE(added.count(), addedBeforeBeta);
    QCOMPARE(ended.count(), endedBeforeBeta);
    QCOMPARE(sceneFoldersOf(project->m_projectDir), QStringList());

    // Alpha holds exactly the scene folders its file names: what the
    // import finished when it was kept, nothing half-made or unnamed. Left
    // by the model alone, it holds no more than the scenes it had taken
    // (its next open sweeps what its file does not name).
    const QStringList named = namedBy(m_alpha);
    if (asksAboutWork) {
        for (const QString& folder : sceneFoldersOf(alphaDir))
            QVERIFY2(named.contains(folder), qPrintable(folder + QLatin1String(" is named by no project file")));
    } else {
        QVERIFY(sceneFoldersOf(alphaDir).size() <= addedBeforeBeta);
    }
    const int inFile = sceneCountInFile(m_alpha);
    if (allImported)
        QCOMPARE(inFile, count);
    if (!savedInAlpha)
        QCOMPARE(inFile, 0);
    if (savedInAlpha && !allImported)
        QCOMPARE(inFile, addedBeforeBeta);
}

// ---------------------------------------------------------------- video copy

void TestProjectJobs::videoCopyRunningWhenTheProgramEnds_data()
{
    QTest::addColumn<QString>("end"); // "close" with answers, or "system"
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("named"); // the saved file names the copy
    const int waitOrYes = ProjectSessionUser::CenterButton;
    const int stop = ProjectSessionUser::RightButton;
    QTest::newRow("close, wait, save") << QStringLiteral("close") << QList<int>{waitOrYes, waitOrYes} << true;
    QTest::newRow("close, stop, save") << QStringLiteral("close") << QList<int>{stop, waitOrYes} << false;
    QTest::newRow("logout") << QStringLiteral("system") << QList<int>() << false;
}

void TestProjectJobs::videoCopyRunningWhenTheProgramEnds()
{
    QFETCH(QString, end);
    QFETCH(QList<int>, answers);
    QFETCH(bool, named);

    ProjectManger* project = ProjectManger::instance();
    const QString projectDir = project->m_projectDir;
    auto* video = new VedioLinkHotspot;
    SceneManage* scene = nullptr;
    {
        // A scene to hold the hotspot, as the project file keeps it.
        QImage picture(800, 400, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = m_dir->path() + QStringLiteral("/camera/GOPR0001.JPG");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(picture.save(path, "JPG"));
        QSignalSpy ended(project, &ProjectManger::sigImportEnded);
        project->importScenes({path});
        QVERIFY(ended.wait(zlvtest::kEventWaitMs));
        scene = project->getAllScenes(false).value(0);
        QVERIFY(scene);
    }
    video->editHotspotData()->sceneId = scene->getSceneId();
    scene->addHotPoint(video);
    video->editData()->localVideo = true;

    // Large enough that the copy still runs when the program is told to end.
    const QString film = m_dir->path() + QStringLiteral("/camera/GOPR0001.MP4");
    {
        QFile file(film);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'v');
        for (int i = 0; i < 192; ++i)
            QCOMPARE(file.write(block), qint64(block.size()));
    }
    const qint64 filmSize = QFileInfo(film).size();
    const QString target = projectDir + QStringLiteral("/Video/GOPR0001.MP4");

    OneFileChooser chooser(film);
    QScopedPointer<HotspotItemWidget> item(createHotspotItem(video->getType()));
    item->bindHotspot(video);
    item->setFolded(false);
    auto* videoItem = qobject_cast<VideoPhItem*>(item.data());
    QVERIFY(videoItem);
    videoItem->selectLocalVideo();
    // Until the copy is whole, the hotspot names what it named before.
    const QString namedNow = LocalVideoCode::pathIn(video->getData()->code);
    QVERIFY2(namedNow != target || QFileInfo(target).size() == filmSize, qPrintable(namedNow));

    if (end == QLatin1String("close")) {
        m_user->answers = answers;
        QVERIFY(m_session->settleBeforeClose());
        QVERIFY2(m_user->texts.first().contains(QLatin1String("GOPR0001.MP4")), qPrintable(m_user->texts.join('\n')));
    } else {
        QVERIFY(m_session->saveBeforeTermination());
        QVERIFY(m_user->texts.isEmpty());
    }
    // Whatever the file names is whole on disk the moment the program may end.
    const bool namesCopy = namedBy(m_alpha).contains(target);
    const qint64 onDisk = QFileInfo(target).exists() ? QFileInfo(target).size() : -1;
    QCOMPARE(namesCopy, named);
    if (namesCopy)
        QCOMPARE(onDisk, filmSize);
    else
        QCOMPARE(onDisk, qint64(-1));
    // Nothing half-written stays beside it.
    item.reset();
    QCOMPARE(QDir(projectDir + QStringLiteral("/Video")).entryList(QDir::Files | QDir::Hidden),
             named ? QStringList{QStringLiteral("GOPR0001.MP4")} : QStringList());
}

ZLV_TEST_MAIN(TestProjectJobs)
#include "tst_projectjobs.moc"
