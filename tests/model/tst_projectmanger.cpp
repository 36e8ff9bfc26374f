/*
 * Exercises the shared project object: comparing versions, creating and clearing projects,
 * deletions queued until a save, the index of switches by target scene, guide points and scene
 * order. The tests work on one singleton, so each starts from a reset and builds its own scenes,
 * switches or temporary folders before checking the object's state and the disk. Loads finish
 * later through the event loop, so a test waits for their signal before it reads the result or
 * lets its temporary folder go.
 */
#include "groupmanger.h"
#include "mapholder.h"
#include "guidepoint.h"
#include "projectfilereader.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace projecttest;

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once for each row.
class TestProjectManger : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each data row, so a row can't lean on
    // what the row before it left in the project.
    void init();
    void rootGroupIsFixed();
    void isOlderVersion_data();
    void isOlderVersion();
    void newProjectMakesFolderFileAndLoadsIt_data();
    void newProjectMakesFolderFileAndLoadsIt();
    void newProjectRefusesEmptyInput_data();
    void newProjectRefusesEmptyInput();
    void newProjectOnExistingFolderOnlyClears();
    void newProjectCopiesTheDefaultLogo();
    void projectDirsTakeTheDefaultLogo_data();
    void projectDirsTakeTheDefaultLogo();
    void clearProjectKeepsWhatBelongsToTheRun();
    void replacingTheProjectDropsQueuedDeletions_data();
    void replacingTheProjectDropsQueuedDeletions();
    void pendingDeletionsStayInsideTheProject();
    void queuedDeletionsNeverFollowLinks_data();
    void queuedDeletionsNeverFollowLinks();
    void switchTargetIndexFollowsTargetChanges();
    void deletingASceneTakesIncomingSwitchesOut();
    void hotspotLeavingItsSceneLeavesTheIndex();
    void deleteGroupQueuesFoldersButKeepsSwitches();
    void guidePointPositions();
    void nextSceneId();
    void isSameEdition_data();
    void isSameEdition();

private:
    // insertIndex becomes the scene's scene_insert_local, which decides its place in the order
    // that nextSceneId() walks. Tests that don't depend on order leave it at 0.
    SceneManage* addScene(GroupManger* group, int insertIndex = 0);
    TrunsSceneHotspot* addSwitch(SceneManage* from, int targetId);
    ProjectManger* m_project = ProjectManger::instance();
};

void TestProjectManger::init()
{
    resetProject();
}

SceneManage* TestProjectManger::addScene(GroupManger* group, int insertIndex)
{
    auto* data = new SCENE_DATA;
    data->scene_insert_local = insertIndex;
    // The id is already set by constructing SCENE_DATA, so every scene gets its own picture name:
    // id 1001 would give p1001.jpg.
    data->imageName = QStringLiteral("p%1.jpg").arg(data->id);
    auto* scene = new SceneManage;
    scene->setData(data);
    group->addScene(scene);
    return scene;
}

TrunsSceneHotspot* TestProjectManger::addSwitch(SceneManage* from, int targetId)
{
    auto* hp = new TrunsSceneHotspot;
    // The target is set before the hotspot joins the scene, because adding it is what enters it in
    // the index under that target. A target changed later has to be reported through
    // changeHpTgtScene().
    hp->editData()->targetId = targetId;
    from->addHotPoint(hp);
    return hp;
}

void TestProjectManger::rootGroupIsFixed()
{
    QCOMPARE(m_project->m_groups.size(), 1);
    GroupManger* root = m_project->getRootGroup();
    QVERIFY(root);
    QCOMPARE(root, m_project->m_groups.first());
    QCOMPARE(root->getData()->id, 101);
    QCOMPARE(root->getData()->parentId, 0);
    QCOMPARE(root->getData()->group_name, QString("root"));
    // Deleting the root is refused with false and the list keeps its one group; other tests and
    // clearProject() count on that same root object staying.
    QVERIFY(!m_project->deleteGroup(root, true));
    QCOMPARE(m_project->m_groups.size(), 1);
    // The earth map follows the edition.
    QCOMPARE(m_project->m_earthMap->getMapType(), RunTimeInfo::instance()->getEdition() != 0 ? 0 : 1);
}

void TestProjectManger::isOlderVersion_data()
{
    QTest::addColumn<QString>("projectVersion");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("older");
    QTest::newRow("same") << "1.10.180604" << "1.10.180604" << false;
    // Parts are compared as numbers: 9 is less than 10, while a comparison as text would put "1.9"
    // after "1.10".
    QTest::newRow("older minor") << "1.9.170101" << "1.10.180604" << true;
    QTest::newRow("newer major") << "2.0.0" << "1.10.180604" << false;
    QTest::newRow("newer build") << "1.10.180605" << "1.10.180604" << false;
    // The parts both versions have are equal here, so the one with fewer parts counts as older.
    QTest::newRow("shorter, minor 10") << "1.10" << "1.10.180604" << true;
    // The second part decides before the length does: 30 is greater than 10, so the missing third
    // part doesn't matter.
    QTest::newRow("shorter, minor 30") << "1.30" << "1.10.180604" << false;
    // The version compared against has four parts and the project's has three, yet 30 against 2
    // settles it at the second part.
    QTest::newRow("longer") << "1.30.201112" << "1.2.0.190726" << false;
    QTest::newRow("against empty") << "1.30.201112" << "" << true;
    // A version without a second part cannot be compared part by part.
    QTest::newRow("project without version") << "" << "1.10.180604" << true;
    // The answer is true although 7 is greater than 1: with no second part, the first part isn't
    // consulted.
    QTest::newRow("one-part project version") << "7" << "1.10.180604" << true;
    QTest::newRow("one-part against one-part") << "1" << "2" << true;
}

void TestProjectManger::isOlderVersion()
{
    QFETCH(QString, projectVersion);
    QFETCH(QString, version);
    QFETCH(bool, older);
    m_project->m_projectVersion = projectVersion;
    QCOMPARE(m_project->isOlderVersion(version), older);
}

void TestProjectManger::newProjectMakesFolderFileAndLoadsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << "tour" << "tour" << "tour.zlv";
    // An extension typed by the user stays in the folder's name but isn't doubled in the file's
    // name.
    QTest::newRow("name with extension") << "tour.zlv" << "tour.zlv" << "tour.zlv";
    QTest::newRow("non-ASCII name") << QString("Führung 見") << QString("Führung 見") << QString("Führung 見.zlv");
}

// Follows one creation from call to reload. The parent folder "tours" doesn't exist beforehand, so
// newProject() has to make the whole path and not just the last folder.
void TestProjectManger::newProjectMakesFolderFileAndLoadsIt()
{
    QFETCH(QString, name);
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QTemporaryDir location;
    // Both spies must exist before newProject() is called, since saveFinshed is already emitted by
    // the time it returns.
    QSignalSpy made(m_project, &ProjectManger::saveFinshed);
    QSignalSpy loaded(m_project, &ProjectManger::sigLoadFinish);
    // What the project before had set must not pass on to the new one.
    m_project->m_imageNaming = ProjectManger::ImageNamingOld;
    GROUP_DATA* rootData = m_project->getRootGroup()->editData();
    rootData->introduction = "old introduction";
    rootData->isGlobalIntroduction = true;
    rootData->back_music = "old.mp3";
    rootData->is_group_music = true;

    QVERIFY(m_project->newProject(name, location.path() + "/tours"));
    QCOMPARE(m_project->m_imageNaming, int(ProjectManger::ImageNamingNew));
    QCOMPARE(made.count(), 1);
    const QString folder = location.path() + "/tours/" + folderName;
    QCOMPARE(m_project->m_projectDir, folder);
    QCOMPARE(m_project->m_projectName, fileName);
    QCOMPARE(m_project->m_projectFilePath, folder + "/" + fileName);
    // The uuid is expected in braces and in lower case, as five groups of 8, 4, 4, 4 and 12
    // hexadecimal digits.
    QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                .match(m_project->m_uuid).hasMatch());
    for (const char* sub : {"Scene", "Map", "Sound", "Output", "Video", "PDF", "Config", "HotPoint", "Photo", "Logo"})
        QVERIFY2(QDir(folder + "/" + sub).exists(), sub);

    // The file is written first and then read back.
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    const Json::Value root = parseFile(folder + "/" + fileName);
    QCOMPARE(ZLVJson::toQString(root["project_name"]), fileName);
    QCOMPARE(ZLVJson::toQString(root["uuid"]), m_project->m_uuid);
    QCOMPARE(m_project->m_projectVersion, ProjectFileReader::runningAppVersion());
    QCOMPARE(m_project->m_groups.size(), 1);
    QVERIFY(!m_project->isModified());
    // Fetched again because the pointer taken above dates from before the project was replaced and
    // loaded.
    rootData = m_project->getRootGroup()->editData();
    QCOMPARE(rootData->id, 101);
    QCOMPARE(rootData->group_name, QString("root"));
    QVERIFY(rootData->introduction.isEmpty() && !rootData->isGlobalIntroduction);
    QVERIFY(rootData->back_music.isEmpty() && !rootData->is_group_music);
}

void TestProjectManger::newProjectRefusesEmptyInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("emptyLocation");
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("empty location") << "tour" << true;
}

void TestProjectManger::newProjectRefusesEmptyInput()
{
    QFETCH(QString, name);
    QFETCH(bool, emptyLocation);
    QTemporaryDir location;
    // Marker values: a refused call must return before it clears or sets anything, so both have to
    // be found unchanged afterwards.
    m_project->m_projectDir = "/kept/folder";
    m_project->m_uuid = "{kept}";
    QSignalSpy made(m_project, &ProjectManger::saveFinshed);
    QVERIFY(!m_project->newProject(name, emptyLocation ? QString() : location.path()));
    QCOMPARE(m_project->m_projectDir, QString("/kept/folder"));
    QCOMPARE(m_project->m_uuid, QString("{kept}"));
    QCOMPARE(made.count(), 0);
    QCOMPARE(QDir(location.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

// An existing folder is left as it is and no project is set up in it, yet the open project is
// cleared and the call returns true. A caller therefore can't take true as proof that a project
// file exists; the empty m_projectDir tells the cases apart.
void TestProjectManger::newProjectOnExistingFolderOnlyClears()
{
    QTemporaryDir location;
    QDir().mkpath(location.path() + "/tour");
    addScene(m_project->getRootGroup());
    QVERIFY(m_project->newProject("tour", location.path()));
    QCOMPARE(m_project->getSceneCount(), 0);
    QVERIFY(QDir(location.path() + "/tour").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(m_project->m_projectDir.isEmpty());
}

namespace {

// Makes folder the current (application) folder while it lives.
class CurrentFolder
{
public:
    // The previous folder is stored in the initialiser list, before the body changes the current
    // one; the other way round it would be lost.
    explicit CurrentFolder(const QString& folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // A failing QVERIFY or QCOMPARE returns from the test at once. Restoring in the destructor
    // covers that way out too, so later tests don't run in a removed folder.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    const QString m_previous;
};

// Holds a CR LF pair and a byte above 127, so a copy that translated line ends or text encoding
// would fail the comparison. The array is built from a C string and would end at a NUL byte,
// should one be added.
const QByteArray logoBytes("\x89PNG\r\n\x1a\n logo of the application folder");

} // namespace

void TestProjectManger::newProjectCopiesTheDefaultLogo()
{
    QTemporaryDir app;
    QTemporaryDir location;
    QVERIFY(QDir().mkpath(app.path() + "/skin/image"));
    QVERIFY(writeAll(app.path() + "/skin/image/zlv_logo.png", logoBytes));
    // Declared after the temporary folder so that it is destroyed first: the current folder is
    // switched back before app removes its directory.
    CurrentFolder current(app.path());
    QSignalSpy loaded(m_project, &ProjectManger::sigLoadFinish);

    QVERIFY(m_project->newProject("tour", location.path()));
    // Checked before waiting for the load, so the logo has to be in place when newProject()
    // returns.
    QCOMPARE(readAll(location.path() + "/tour/Logo/zlv_logo.png"), logoBytes);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
}

void TestProjectManger::projectDirsTakeTheDefaultLogo_data()
{
    QTest::addColumn<bool>("logoInApp");
    QTest::addColumn<bool>("oldLogoInProject");
    QTest::addColumn<QByteArray>("expected"); // empty: no logo
    QTest::newRow("copied") << true << false << logoBytes;
    QTest::newRow("replaces an older one") << true << true << logoBytes;
    // A missing logo isn't an error: createProjectDirs() must still return true and make the Logo
    // folder.
    QTest::newRow("missing in the application") << false << false << QByteArray();
    QTest::newRow("missing, older one stays") << false << true << QByteArray("old");
}

void TestProjectManger::projectDirsTakeTheDefaultLogo()
{
    QFETCH(bool, logoInApp);
    QFETCH(bool, oldLogoInProject);
    QFETCH(QByteArray, expected);
    QTemporaryDir app;
    QTemporaryDir location;
    QVERIFY(QDir().mkpath(app.path() + "/skin/image"));
    if (logoInApp)
        QVERIFY(writeAll(app.path() + "/skin/image/zlv_logo.png", logoBytes));
    const QString folder = location.path() + "/tour";
    if (oldLogoInProject)
        QVERIFY(QDir().mkpath(folder + "/Logo") && writeAll(folder + "/Logo/zlv_logo.png", "old"));
    CurrentFolder current(app.path());

    m_project->m_projectDir = folder;
    QVERIFY(m_project->createProjectDirs(folder));
    QVERIFY(QDir(folder + "/Logo").exists());
    // Tells a missing file from an empty one. The next comparison can't, as it expects empty
    // content for the row without a logo.
    QCOMPARE(QFileInfo::exists(folder + "/Logo/zlv_logo.png"), !expected.isEmpty());
    QCOMPARE(readAll(folder + "/Logo/zlv_logo.png"), expected);
}

void TestProjectManger::clearProjectKeepsWhatBelongsToTheRun()
{
    PublishFiles files;
    GroupManger* root = m_project->getRootGroup();
    addScene(root);
    auto* group = new GroupManger;
    m_project->addGroup(group);
    addScene(group);
    m_project->addGuidePoint(new GuidePoint);
    m_project->m_projectDir = "/p";
    m_project->m_uuid = "{u}";
    m_project->m_imageNaming = ProjectManger::ImageNamingOld;
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    m_project->m_guideSetting.loop = false;
    // The publish list joins the two parts for the source, "/p/Scene/1001", and keeps the second
    // part alone as the target, "/Scene/1001". Both must outlive the clearing below, unlike the
    // deletion queued next.
    files.add("/p", "/Scene/1001");
    m_project->addDeletePath("/p/Scene/1002");

    m_project->clearProject();

    QCOMPARE(m_project->m_groups, QList<GroupManger*>{root});
    QCOMPARE(root->getSceneCount(true), 0);
    QVERIFY(m_project->m_guidePoints.isEmpty());
    // The flag was false just before clearProject(), so true shows that the guide settings went
    // back to their defaults.
    QVERIFY(m_project->m_guideSetting.loop);
    QVERIFY(m_project->m_projectDir.isEmpty());
    QVERIFY(!m_project->isModified());
    QCOMPARE(m_project->m_uuid, QString("{u}"));
    QCOMPARE(m_project->m_imageNaming, int(ProjectManger::ImageNamingOld));
    QCOMPARE(files.sources(), QStringList{"/p/Scene/1001"});
    QCOMPARE(files.targets(), QStringList{"/Scene/1001"});
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
}

void TestProjectManger::replacingTheProjectDropsQueuedDeletions_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("new project") << "new";
    QTest::newRow("load") << "load";
}

void TestProjectManger::replacingTheProjectDropsQueuedDeletions()
{
    QFETCH(QString, how);
    // Project A queues one of its scene folders; project B is opened without a
    // save of A, and B's save must not delete anything of A.
    QTemporaryDir dir;
    const QString victim = dir.path() + "/a/Scene/1001";
    // The folder has to exist on disk; otherwise the last check couldn't tell a wrong deletion
    // from a folder that was never there.
    QVERIFY(QDir().mkpath(victim));
    m_project->m_projectDir = dir.path() + "/a";
    m_project->addDeletePath(victim);

    QString fileB;
    // Folder "b" must not be made beforehand in this branch, since newProject() on an existing
    // folder only clears and no load would follow.
    if (how == "new") {
        QSignalSpy loaded(m_project, &ProjectManger::sigLoadFinish);
        QVERIFY(m_project->newProject("b", dir.path()));
        QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
        fileB = m_project->m_projectFilePath;
    } else {
        QVERIFY(QDir().mkpath(dir.path() + "/b"));
        fileB = dir.path() + "/b/b.zlv";
        QVERIFY(writeAll(fileB, "{\"project_name\":\"b.zlv\",\"groups\":[]}"));
        QVERIFY(loadAndWait(fileB));
    }
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
    // Queued deletions are carried out by a save, so only saving B shows that nothing of A was
    // still waiting.
    QVERIFY(saveAndWait(fileB));
    QVERIFY(QDir(victim).exists());
}

void TestProjectManger::pendingDeletionsStayInsideTheProject()
{
    QTemporaryDir dir;
    const QString project = dir.path() + "/p";
    QVERIFY(QDir().mkpath(project + "/Scene/1001/sub"));
    QVERIFY(QDir().mkpath(dir.path() + "/outside"));
    QVERIFY(writeAll(project + "/Photo.jpg", "x"));
    m_project->m_projectDir = project;
    m_project->addDeletePath(project + "/Scene/1001");
    m_project->addDeletePath(project + "/Photo.jpg");
    // Begins with the project's path as text but leads out of it: "p/Scene/../../outside" resolves
    // to "outside" beside "p". A plain prefix comparison would let it through.
    m_project->addDeletePath(project + "/Scene/../../outside");
    m_project->addDeletePath(dir.path() + "/outside");
    // The project folder itself doesn't count as being inside the project; deleting it would take
    // everything with it.
    m_project->addDeletePath(project);
    m_project->addDeletePath(project + "/does-not-exist");

    m_project->deletePendingPaths();

    QVERIFY(!QDir(project + "/Scene/1001").exists());
    QVERIFY(!QFile::exists(project + "/Photo.jpg"));
    QVERIFY(QDir(dir.path() + "/outside").exists());
    QVERIFY(QDir(project + "/Scene").exists());
    // Refused and missing paths leave the queue as well, so they aren't tried again at the next
    // save.
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
}

void TestProjectManger::queuedDeletionsNeverFollowLinks_data()
{
    // Paths inside the project "p"; the link leads to the folder "outside",
    // which holds keep.jpg and 1001/f.jpg.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("queued");
    // True where the link is a parent of the queued path: the link and what lies behind it both
    // stay. False where the link is the queued entry or sits within it: the link goes, its target
    // stays.
    QTest::addColumn<bool>("linkRemains");
    QTest::newRow("folder behind a linked Scene folder") << "Scene" << "Scene/1001" << true;
    QTest::newRow("file behind a linked Scene folder") << "Scene" << "Scene/1001/f.jpg" << true;
    QTest::newRow("file deeper behind a link") << "HotPoint/mine" << "HotPoint/mine/1001/f.jpg" << true;
    QTest::newRow("the queued folder is a link") << "Video/clips" << "Video/clips" << false;
    QTest::newRow("a link inside the queued folder") << "Photo/album/linked" << "Photo/album" << false;
}

void TestProjectManger::queuedDeletionsNeverFollowLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, queued);
    QFETCH(bool, linkRemains);
    QTemporaryDir dir;
    const QString project = dir.path() + "/p";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(outside + "/1001"));
    QVERIFY(writeAll(outside + "/keep.jpg", "keep"));
    QVERIFY(writeAll(outside + "/1001/f.jpg", "pano"));
    // Makes the folder that will hold the link, not the link's own path: p/HotPoint for
    // "HotPoint/mine", and p itself for "Scene".
    QVERIFY(QDir().mkpath(QFileInfo(project + "/" + link).absolutePath()));
    QVERIFY(QFile::link(outside, project + "/" + link));

    const QString file = project + "/p.zlv";
    QVERIFY(writeAll(file, "{\"project_name\":\"p.zlv\",\"groups\":[]}"));
    QVERIFY(loadAndWait(file));
    // Queued after the load, because loading a project empties the queue and the save would then
    // have nothing to do.
    m_project->addDeletePath(project + "/" + queued);
    QVERIFY(saveAndWait(file));

    QCOMPARE(readAll(outside + "/keep.jpg"), QByteArray("keep"));
    QCOMPARE(readAll(outside + "/1001/f.jpg"), QByteArray("pano"));
    QCOMPARE(QFileInfo(project + "/" + link).isSymLink(), linkRemains);
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
}

void TestProjectManger::switchTargetIndexFollowsTargetChanges()
{
    GroupManger* root = m_project->getRootGroup();
    SceneManage* a = addScene(root);
    SceneManage* b = addScene(root);
    SceneManage* c = addScene(root);
    TrunsSceneHotspot* hp = addSwitch(a, b->getSceneId());
    auto* unset = new TrunsSceneHotspot;
    a->addHotPoint(unset);
    QCOMPARE(m_project->hotspotsToScene(b->getSceneId()), QList<TrunsSceneHotspot*>{hp});
    // A switch without a target is indexed too, under its default id -1.
    QCOMPARE(m_project->hotspotsToScene(-1), QList<TrunsSceneHotspot*>{unset});

    // The old id must be read before the edit: changeHpTgtScene() needs it to find the entry to
    // move, and the hotspot no longer holds it afterwards.
    const int old = hp->getData()->targetId;
    hp->editData()->targetId = c->getSceneId();
    m_project->changeHpTgtScene(old, hp);
    QVERIFY(m_project->hotspotsToScene(b->getSceneId()).isEmpty());
    QCOMPARE(m_project->hotspotsToScene(c->getSceneId()), QList<TrunsSceneHotspot*>{hp});

    // Deleting the old target leaves the hotspot where it is.
    QVERIFY(root->deleteScene(b, false, true));
    QVERIFY(a->getHotspots().contains(hp));
}

void TestProjectManger::deletingASceneTakesIncomingSwitchesOut()
{
    GroupManger* root = m_project->getRootGroup();
    SceneManage* a = addScene(root);
    SceneManage* b = addScene(root);
    SceneManage* target = addScene(root);
    TrunsSceneHotspot* fromA = addSwitch(a, target->getSceneId());
    TrunsSceneHotspot* fromB = addSwitch(b, target->getSceneId());
    TrunsSceneHotspot* elsewhere = addSwitch(b, a->getSceneId());
    auto* onTarget = new GuidePoint;
    onTarget->sceneId = QString::number(target->getSceneId());
    auto* onA = new GuidePoint;
    onA->sceneId = QString::number(a->getSceneId());
    m_project->addGuidePoint(onTarget);
    m_project->addGuidePoint(onA);
    QSignalSpy marksA(a, &SceneManage::sigUpdateAllHpMarks);
    QSignalSpy marksB(b, &SceneManage::sigUpdateAllHpMarks);

    QVERIFY(root->deleteScene(target, false, true));

    // Only pointer values are compared, so the check is valid whether or not the switch has been
    // destroyed.
    QVERIFY(!a->getHotspots().contains(fromA));
    QVERIFY(!b->getHotspots().contains(fromB));
    QVERIFY(b->getHotspots().contains(elsewhere));
    // One signal for each scene that lost a switch, so its marks are redrawn once.
    QCOMPARE(marksA.count(), 1);
    QCOMPARE(marksB.count(), 1);
    QVERIFY(m_project->hotspotsToScene(target->getSceneId()).isEmpty());
    QCOMPARE(m_project->m_guidePoints, QList<GuidePoint*>{onA});
}

void TestProjectManger::hotspotLeavingItsSceneLeavesTheIndex()
{
    GroupManger* root = m_project->getRootGroup();
    SceneManage* a = addScene(root);
    SceneManage* target = addScene(root);
    TrunsSceneHotspot* hp = addSwitch(a, target->getSceneId());
    TrunsSceneHotspot* kept = addSwitch(a, target->getSceneId());

    // Once removed, the hotspot belongs to the caller, which is why the test may delete it below.
    QVERIFY(a->removeHotspot(hp));
    QCOMPARE(m_project->hotspotsToScene(target->getSceneId()), QList<TrunsSceneHotspot*>{kept});
    // With the hotspot destroyed, deleting its old target must not reach it.
    delete hp;
    QVERIFY(root->deleteScene(target, false, true));
    QVERIFY(!a->getHotspots().contains(kept));

    // The direct call also drops entries that become empty.
    TrunsSceneHotspot* lone = addSwitch(a, 4242);
    m_project->removeHpFromTgtIndex(lone);
    QVERIFY(m_project->hotspotsToScene(4242).isEmpty());
}

void TestProjectManger::deleteGroupQueuesFoldersButKeepsSwitches()
{
    // This folder needn't exist, as deleteGroup() only queues paths and nothing is saved here.
    m_project->m_projectDir = "/projects/p";
    SceneManage* outside = addScene(m_project->getRootGroup());
    auto* group = new GroupManger;
    m_project->addGroup(group);
    SceneManage* s1 = addScene(group);
    SceneManage* s2 = addScene(group);
    TrunsSceneHotspot* hp = addSwitch(outside, s1->getSceneId());

    QVERIFY(m_project->deleteGroup(group, true));
    QVERIFY(!m_project->m_groups.contains(group));
    QVERIFY(m_project->isModified());
    // The parentheses around the list keep the macro from splitting its arguments at the comma
    // inside the braces.
    QCOMPARE(m_project->pendingDeletePaths(),
             (QStringList{"/projects/p/Scene/" + QString::number(s1->getSceneId()),
                          "/projects/p/Scene/" + QString::number(s2->getSceneId())}));
    // Deleting a group leaves switches that point into it, unlike deleteScene() as called in
    // deletingASceneTakesIncomingSwitchesOut().
    QVERIFY(outside->getHotspots().contains(hp));
    QVERIFY(!m_project->deleteGroup(group, true)); // no longer in the list
}

void TestProjectManger::guidePointPositions()
{
    auto* p1 = new GuidePoint;
    auto* p2 = new GuidePoint;
    m_project->addGuidePoint(p1);
    // Adding the same point twice must leave it in the list once.
    m_project->addGuidePoint(p1);
    m_project->insertGuidePoint(0, p2);
    QCOMPARE(m_project->m_guidePoints, (QList<GuidePoint*>{p2, p1}));

    // insertGuidePoint() counts from 0, but deleteGuidePoint() counts from 1: with two points,
    // positions 1 and 2 are valid, and 0 and 3 are refused.
    QVERIFY(!m_project->deleteGuidePoint(0));
    QVERIFY(!m_project->deleteGuidePoint(3));
    QCOMPARE(m_project->m_guidePoints.size(), 2);

    int position = 0;
    QCOMPARE(m_project->findGuidePoint(p1->id, &position), p1);
    QCOMPARE(position, 2);
    QCOMPARE(m_project->findGuidePoint(12345, &position), nullptr);
    // The position is written even when nothing is found, as one past the end: two points give 3.
    QCOMPARE(position, 3);

    QVERIFY(m_project->deleteGuidePoint(1)); // and destroys p2
    QCOMPARE(m_project->m_guidePoints, QList<GuidePoint*>{p1});
}

void TestProjectManger::nextSceneId()
{
    QCOMPARE(m_project->nextSceneId(1001), -1);
    GroupManger* root = m_project->getRootGroup();
    // Added in reverse on purpose: by insert index the order is first, second, third, while by
    // order of adding, first would be followed by third.
    SceneManage* second = addScene(root, 2);
    SceneManage* first = addScene(root, 1);
    auto* group = new GroupManger;
    m_project->addGroup(group);
    SceneManage* third = addScene(group, 3);

    QCOMPARE(m_project->nextSceneId(first->getSceneId()), second->getSceneId());
    QCOMPARE(m_project->nextSceneId(second->getSceneId()), third->getSceneId());
    // The order runs on across groups and wraps from the last scene to the first; an unknown id
    // also leads to the first.
    QCOMPARE(m_project->nextSceneId(third->getSceneId()), first->getSceneId());
    QCOMPARE(m_project->nextSceneId(999999), first->getSceneId());
    QCOMPARE(m_project->nextSceneIdOf(third), first->getSceneId());
}

void TestProjectManger::isSameEdition_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("same");
    const int edition = RunTimeInfo::instance()->getEdition();
    QTest::newRow("missing file") << QByteArray("<missing>") << true;
    QTest::newRow("same edition") << "{\"version\":" + QByteArray::number(edition) + "}" << true;
    // 1 - edition differs from edition for every whole number, so this row holds whichever edition
    // the tests run as.
    QTest::newRow("other edition") << "{\"version\":" + QByteArray::number(1 - edition) + "}" << false;
    // A file that can't be parsed counts as the same edition, just like a missing one; only a
    // readable, different version gives false.
    QTest::newRow("not JSON") << QByteArray("garbage") << true;
}

void TestProjectManger::isSameEdition()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, same);
    QTemporaryDir dir;
    const QString file = dir.path() + "/p.zlv";
    if (content != "<missing>")
        QVERIFY(writeAll(file, content));
    QCOMPARE(m_project->isSameEdition(file), same);
}

// The moc output is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same translation unit.
ZLV_TEST_GUILESS_MAIN(TestProjectManger)
#include "tst_projectmanger.moc"
