#include "groupmanger.h"
#include "picturesethotspot.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "stagedreplacement.h"
#include "testwaits.h"
#include "unfinishedreplacements.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace projecttest;

// Program A has replaced scene 1001's picture and not saved yet: the swap
// waits in the scene's work folder for A's save. Program B opens the project
// while A holds it: read-only, B's open settles nothing of the folder and
// B's save writes and removes nothing. And whatever another program did to
// the folder, a save removes the picture a swap replaced only once the one
// the saved file names in its place is on disk.
class TestHeldProjectOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readOnlyOpenLeavesTheWaitingSwapAlone();
    void readOnlySaveWritesAndRemovesNothing();
    void saveKeepsReplacedPictureUntilTheNamedOneIsThere_data();
    void saveKeepsReplacedPictureUntilTheNamedOneIsThere();
    void openKeepsReplacedPictureWhileTheNamedOneIsMissing();

private:
    QString project() const { return m_dir->path() + "/alpha"; }
    QString projectFile() const { return project() + "/alpha.zlv"; }
    QString sceneFolder() const { return project() + "/Scene/1001"; }
    // A's replacement of scene 1001's picture by new.jpg, waiting for a save.
    void replaceScenePicture();
    // A's replacement of album 10002's pictures by b.jpg, waiting for a save.
    void replaceAlbumPictures();
    bool openAndWait(ProjectManger::Access access);

    QScopedPointer<QTemporaryDir> m_dir;
    ProjectManger* m_project = ProjectManger::instance();
};

// Scene 1001 (hall.jpg) with an album hotspot 10002 (a.jpg), saved.
void TestHeldProjectOpen::init()
{
    resetProject();
    m_dir.reset(new QTemporaryDir);
    m_project->m_projectDir = project();
    m_project->m_projectName = "alpha.zlv";
    m_project->m_projectFilePath = projectFile();
    QVERIFY(QDir().mkpath(project()));
    QVERIFY(m_project->createProjectDirs(project()));
    auto* data = new SCENE_DATA;
    data->id = 1001;
    data->imageName = "hall.jpg";
    data->width = 400;
    data->height = 200;
    auto* scene = new SceneManage;
    scene->setData(data);
    m_project->getRootGroup()->addScene(scene);
    QVERIFY(QDir().mkpath(sceneFolder()));
    QVERIFY(writeAll(sceneFolder() + "/hall.jpg", "hall"));
    QVERIFY(writeAll(sceneFolder() + "/preview.jpg", "hall preview"));
    QVERIFY(writeAll(sceneFolder() + "/thumbnail.jpg", "hall thumbnail"));
    auto* album = new AlbumPhotoHotspot;
    album->editData()->id = 10002;
    album->editHotspotData()->sceneId = 1001;
    scene->addHotPoint(album);
    album->setPhotoList({"a.jpg"});
    QVERIFY(QDir().mkpath(project() + "/Photo/10002"));
    QVERIFY(writeAll(project() + "/Photo/10002/a.jpg", "a"));
    QVERIFY(saveAndWait(projectFile()));
}

void TestHeldProjectOpen::cleanup()
{
    QCoreApplication::sendPostedEvents();
    resetProject();
}

void TestHeldProjectOpen::replaceScenePicture()
{
    const QString work = UnfinishedReplacements::sceneWorkFolder(project(), 1001);
    const ProjectContentDoor door(project(), m_project->usedContentPaths());
    StagedReplacement swap(sceneFolder(), work, door);
    QString error;
    QVERIFY2(swap.begin(&error), qPrintable(error));
    QVERIFY(writeAll(swap.stagedPath("new.jpg"), "new"));
    QVERIFY(writeAll(swap.stagedPath("preview.jpg"), "new preview"));
    QVERIFY(writeAll(swap.stagedPath("thumbnail.jpg"), "new thumbnail"));
    StagedReplacement::SwapRecord record;
    record.subject = UnfinishedReplacements::sceneSubject(1001);
    record.savedContent = "hall.jpg";
    record.newContent = "new.jpg";
    record.owned = QStringList{"preview.jpg", "thumbnail.jpg"};
    // The saved panorama stays in place until a save no longer names it.
    record.leaving = QStringList{"hall.jpg"};
    QVERIFY2(swap.commit(record, {"preview.jpg", "thumbnail.jpg"}, &error), qPrintable(error));
    UnfinishedReplacements::leaveWithNextSave(work, {sceneFolder() + "/hall.jpg"});
    m_project->findScene(1001)->takeReplacedPicture("new.jpg", 400, 200);
    QVERIFY(QFileInfo::exists(work));
}

void TestHeldProjectOpen::replaceAlbumPictures()
{
    const QString work = UnfinishedReplacements::photoWorkFolder(project(), 10002);
    const ProjectContentDoor door(project(), m_project->usedContentPaths());
    StagedReplacement swap(project() + "/Photo", work, door);
    QString error;
    QVERIFY2(swap.begin(&error), qPrintable(error));
    QVERIFY(QDir().mkpath(swap.stagedPath("10002")));
    QVERIFY(writeAll(swap.stagedPath("10002") + "/b.jpg", "b"));
    StagedReplacement::SwapRecord record;
    record.subject = UnfinishedReplacements::photoSubject(10002);
    record.savedContent = "a.jpg";
    record.newContent = "b.jpg";
    QVERIFY2(swap.commit(record, {"10002"}, &error), qPrintable(error));
    UnfinishedReplacements::leaveWithNextSave(work, {});
    m_project->findHotspot(10002)->setPhotoList({"b.jpg"});
    QVERIFY(QFileInfo::exists(StagedReplacement::keptAsidePath(work, "10002/a.jpg")));
}

bool TestHeldProjectOpen::openAndWait(ProjectManger::Access access)
{
    QSignalSpy finished(m_project, &ProjectManger::sigLoadFinish);
    m_project->openProjectFile(projectFile(), access);
    return finished.wait(zlvtest::kEventWaitMs)
        && QTest::qWaitFor([this]() { return !m_project->hasJobsRunning(); }, zlvtest::kEventWaitMs);
}

void TestHeldProjectOpen::readOnlyOpenLeavesTheWaitingSwapAlone()
{
    replaceScenePicture();
    const QMap<QString, QByteArray> asProgramALeftIt = contentOf(project());

    // Program B opens it while A holds it.
    m_project->clearProject();
    QVERIFY(openAndWait(ProjectManger::Access::ReadOnly));
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_project->isReadOnly());
    QCOMPARE(m_project->findScene(1001)->getData()->imageName, QString("hall.jpg"));
    QCOMPARE(contentOf(project()), asProgramALeftIt);

    // What an open that may settle does with the same folder: A's new picture goes.
    m_project->clearProject();
    QVERIFY(openAndWait(ProjectManger::Access::Writable));
    QVERIFY(!m_project->isReadOnly());
    QVERIFY(!QFileInfo::exists(UnfinishedReplacements::sceneWorkFolder(project(), 1001)));
    QVERIFY(!QFileInfo::exists(sceneFolder() + "/new.jpg"));
}

void TestHeldProjectOpen::readOnlySaveWritesAndRemovesNothing()
{
    replaceScenePicture();
    m_project->clearProject();
    QVERIFY(openAndWait(ProjectManger::Access::ReadOnly));
    const QMap<QString, QByteArray> before = contentOf(project());

    // B edits, removes the album's pictures and saves.
    GuideSetting setting = m_project->m_guideSetting;
    setting.loop = !setting.loop;
    QVERIFY(m_project->setGuideSetting(setting));
    m_project->addDeletePath(project() + "/Photo/10002");
    QSignalSpy failed(m_project, &ProjectManger::sigSaveFailed);
    QVERIFY(!saveAndWait(projectFile()));
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed.first().at(1).toString().contains("read-only"), qPrintable(failed.first().at(1).toString()));
    m_project->deletePendingPaths();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(contentOf(project()), before);
}

void TestHeldProjectOpen::saveKeepsReplacedPictureUntilTheNamedOneIsThere_data()
{
    QTest::addColumn<bool>("scene");
    QTest::addColumn<bool>("newPictureThere");
    QTest::newRow("scene, new picture on disk: the old one goes") << true << true;
    QTest::newRow("scene, new picture taken away: the old one stays") << true << false;
    QTest::newRow("album, new picture on disk: the old one goes") << false << true;
    QTest::newRow("album, new picture taken away: the old one stays") << false << false;
}

void TestHeldProjectOpen::saveKeepsReplacedPictureUntilTheNamedOneIsThere()
{
    QFETCH(bool, scene);
    QFETCH(bool, newPictureThere);
    const QString newPicture = scene ? sceneFolder() + "/new.jpg" : project() + "/Photo/10002/b.jpg";
    const QString oldPicture = scene ? sceneFolder() + "/hall.jpg"
                                     : StagedReplacement::keptAsidePath(
                                           UnfinishedReplacements::photoWorkFolder(project(), 10002), "10002/a.jpg");
    if (scene)
        replaceScenePicture();
    else
        replaceAlbumPictures();
    // Another program took A's new picture away behind A's back.
    if (!newPictureThere)
        QVERIFY(QFile::remove(newPicture));
    QVERIFY(saveAndWait(projectFile()));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QFileInfo::exists(oldPicture), !newPictureThere);
    if (!newPictureThere)
        QVERIFY(!readAll(oldPicture).isEmpty());
}

// A save named the new picture and was cut off before its removals; then
// the new picture went. The open completes no swap whose new side is gone.
void TestHeldProjectOpen::openKeepsReplacedPictureWhileTheNamedOneIsMissing()
{
    replaceScenePicture();
    m_project->m_deletePaths.clear();
    QVERIFY(saveAndWait(projectFile()));
    QVERIFY(QFile::remove(sceneFolder() + "/new.jpg"));
    m_project->clearProject();
    QVERIFY(openAndWait(ProjectManger::Access::Writable));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(readAll(sceneFolder() + "/hall.jpg"), QByteArray("hall"));
    QVERIFY(QFileInfo::exists(UnfinishedReplacements::sceneWorkFolder(project(), 1001)));
}

ZLV_TEST_GUILESS_MAIN(TestHeldProjectOpen)
#include "tst_heldprojectopen.moc"
