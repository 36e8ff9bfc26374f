/*
 * Checks what the names in one project file mean for deletions made while another project of the
 * same folder is open. The first test compares the paths read from a project's JSON with those the
 * model in memory uses. The second asks ProjectContentDoor about single paths while a backup lies
 * beside the project. The third deletes a scene, saves and looks for its folder in the trash when
 * the backup is unreadable. The ProjectManger singleton is reset in init and cleanup, and every
 * data row gets a temporary folder of its own.
 */
#include "abstracthotspot.h"
#include "groupmanger.h"
#include "projectcontentdoor.h"
#include "projectfileuses.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "siblingprojectfiles.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace projecttest;

// The project files of one folder share it: what any of them names, file by
// file, stays for every removal, and one that cannot be read keeps the whole
// folder out of reach of a deletion.
class TestSiblingProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void usesNameEveryFileTheProjectShows();
    void whatLiesInsideANamedFolderStays_data();
    void whatLiesInsideANamedFolderStays();
    void damagedBackupSendsTheSaveRemovalsToTheTrash_data();
    void damagedBackupSendsTheSaveRemovalsToTheTrash();

private:
    QString project() const { return m_dir->path() + "/alpha"; }

    QScopedPointer<QTemporaryDir> m_dir;
    ProjectManger* m_project = ProjectManger::instance();
};

void TestSiblingProjectFiles::init()
{
    resetProject();
    m_dir.reset(new QTemporaryDir);
}

void TestSiblingProjectFiles::cleanup()
{
    QCoreApplication::sendPostedEvents(); // what this test had to say, told here
    resetProject();
}

// The list read from the text agrees with what the model itself uses, and
// names each scene's own pictures one by one.
void TestSiblingProjectFiles::usesNameEveryFileTheProjectShows()
{
    projectfixture::Shape shape;
    shape.groups = 2;
    shape.scenesPerGroup = 2;
    const QString file = projectfixture::writeProject(project(), shape);
    QVERIFY(!file.isEmpty());
    // Text and model describe the same project: writeProject leaves the singleton filled, so
    // nothing has to be loaded before the two are compared.
    const QList<ProjectFileUses::Use> uses = ProjectFileUses::of(parseFile(file), project());
    QHash<QString, ProjectFileUses::Kind> kinds;
    for (const ProjectFileUses::Use& use : uses)
        kinds.insert(use.path, use.kind);

    // Only one direction is required: what the model uses must be in the list, which may hold
    // more. The paths are cleaned first because the keys are compared as plain text.
    for (const QString& used : m_project->usedContentPaths())
        QVERIFY2(kinds.contains(QDir::cleanPath(used)), qPrintable(used));
    using Kind = ProjectFileUses::Kind;
    // Counts the comparisons in the innermost loop, so a fixture without photos fails instead of
    // passing unchecked.
    int photos = 0;
    for (const SceneManage* scene : m_project->getAllScenes(false)) {
        const QString folder = project() + "/Scene/" + QString::number(scene->getSceneId());
        QCOMPARE(kinds.value(folder), Kind::SceneFolder);
        QCOMPARE(kinds.value(folder + "/" + scene->getData()->imageName), Kind::Panorama);
        QCOMPARE(kinds.value(folder + "/preview.jpg"), Kind::Preview);
        QCOMPARE(kinds.value(folder + "/thumbnail.jpg"), Kind::Thumbnail);
        QCOMPARE(kinds.value(folder + "/1"), Kind::TileLevel);
        for (AbstractHotspot* hotspot : scene->getHotspots()) {
            const QString photoFolder = project() + "/Photo/" + QString::number(hotspot->getId());
            for (const QString& name : hotspot->getPhotoList()) {
                QCOMPARE(kinds.value(photoFolder + "/" + name), Kind::Photo);
                ++photos;
            }
        }
    }
    QVERIFY(photos > 0);
    for (const GroupManger* group : m_project->m_groups) {
        if (!group->getData()->back_music.isEmpty())
            QCOMPARE(kinds.value(project() + "/Sound/" + group->getData()->back_music), Kind::Music);
    }
    QVERIFY(std::any_of(uses.cbegin(), uses.cend(), [](const ProjectFileUses::Use& use) { return use.kind == Kind::FloorPlan; }));
    QVERIFY(std::any_of(uses.cbegin(), uses.cend(), [](const ProjectFileUses::Use& use) { return use.kind == Kind::Icon; }));
    // Sorted, each path once, all inside the project.
    QStringList paths = ProjectFileUses::pathsOf(parseFile(file), project());
    // removeDuplicates returns how many entries it took out, so 0 means that each path is listed
    // once. The slash in the prefix check matters: a path in a neighbouring folder such as alpha2
    // would otherwise pass.
    QVERIFY(std::is_sorted(paths.cbegin(), paths.cend()));
    QCOMPARE(paths.removeDuplicates(), 0);
    for (const QString& path : qAsConst(paths))
        QVERIFY2(path.startsWith(project() + "/"), qPrintable(path));
}

void TestSiblingProjectFiles::whatLiesInsideANamedFolderStays_data()
{
    QTest::addColumn<QString>("path"); // relative to the project
    QTest::addColumn<bool>("stays");
    QTest::newRow("the panorama") << "Scene/1001/hall.jpg" << true;
    QTest::newRow("the preview") << "Scene/1001/preview.jpg" << true;
    QTest::newRow("a tile of a level") << "Scene/1001/1/0_0.jpg" << true;
    // The named scene folder protects all that lies below it: notes.txt stays because Scene/1001
    // is named, though the backup does not mention the file. Scene/1002 is named nowhere, so it
    // may go with its content.
    QTest::newRow("a file the project does not name, in the scene's folder") << "Scene/1001/notes.txt" << true;
    QTest::newRow("a photo") << "Photo/10002/a.jpg" << true;
    QTest::newRow("the photo folder") << "Photo/10002" << true;
    QTest::newRow("another scene's folder") << "Scene/1002" << false;
    QTest::newRow("a file of another scene") << "Scene/1002/x.jpg" << false;
}

// A backup beside the project names scene 1001 and hotspot 10002: nothing
// in their folders may go.
void TestSiblingProjectFiles::whatLiesInsideANamedFolderStays()
{
    QFETCH(QString, path);
    QFETCH(bool, stays);
    for (const char* file : {"Scene/1001/hall.jpg", "Scene/1001/preview.jpg", "Scene/1001/1/0_0.jpg",
                             "Scene/1001/notes.txt", "Photo/10002/a.jpg", "Scene/1002/x.jpg"}) {
        QVERIFY(QDir().mkpath(QFileInfo(project() + "/" + file).path()));
        QVERIFY(writeAll(project() + "/" + file, file));
    }
    QVERIFY(writeAll(project() + "/alpha-backup.zlv",
                     R"({"groups": [{"group_id": 101, "scenesArr": [{"sceneId": 1001, "imageName": "hall.jpg",
                        "hots": [{"type": 1, "hotpint_id": 10002, "hotpint_image": [{"src": "a.jpg"}]}]}]}]})"));
    // Tells which file is the open project, so that the backup counts as another one. alpha.zlv
    // itself is never written here, so every path that stays does so because of the backup.
    SiblingProjectFiles::setOpenProjectFile(project() + "/alpha.zlv");
    const ProjectContentDoor door(project());
    const QString target = project() + "/" + path;
    QCOMPARE(door.check(target) == ProjectContentDoor::StillUsed, stays);
    QCOMPARE(door.isNamedByAnotherProjectFile(target), stays);
    // The removal comes after the two questions because it changes the disk; it must return false
    // and leave the target in place exactly when they said it is in use.
    QCOMPARE(door.remove(target), !stays);
    QCOMPARE(QFileInfo::exists(target), stays);
}

void TestSiblingProjectFiles::damagedBackupSendsTheSaveRemovalsToTheTrash_data()
{
    QTest::addColumn<QString>("damage");
    // Three ways of being unreadable: JSON that lacks its end, text that is no JSON at all, and a
    // complete project text whose file is stretched to 600 MiB.
    QTest::newRow("cut short by 40 bytes") << "cut";
    QTest::newRow("not JSON") << "garbage";
    QTest::newRow("too large to be a project file") << "large";
}

// A backup that cannot be read may name any scene: deleting one and saving
// puts its folder in the trash, and the user is told once.
void TestSiblingProjectFiles::damagedBackupSendsTheSaveRemovalsToTheTrash()
{
    QFETCH(QString, damage);
    projectfixture::Shape shape;
    shape.groups = 1;
    shape.scenesPerGroup = 3;
    shape.hotspotsPerScene = 1;
    const QString file = projectfixture::writeProject(project(), shape);
    QVERIFY(!file.isEmpty());
    const QString backup = project() + "/alpha-backup.zlv";
    QByteArray text = readAll(file);
    if (damage == "cut")
        text.chop(40);
    else if (damage == "garbage")
        text = "not a project at all";
    QVERIFY(writeAll(backup, text));
    if (damage == "large") {
        QFile large(backup);
        QVERIFY(large.resize(qint64(600) * 1024 * 1024)); // sparse: nothing is written
    }
    // The model left by writeProject is dropped, and the project is loaded from disk with the
    // damaged backup already beside it.
    resetProject();
    QVERIFY(loadAndWait(file));

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    QList<SceneManage*> alone;
    for (SceneManage* scene : m_project->getRootGroup()->getScenes()) {
        if (!scene->hasSisters() && scene->isMainScene())
            alone << scene;
    }
    QVERIFY(!alone.isEmpty());
    SceneManage* gone = alone.first();
    // Id, folder and content are taken before the deletion; gone is not touched afterwards.
    const int goneId = gone->getSceneId();
    const QString folder = project() + "/Scene/" + QString::number(gone->getSceneId());
    const QMap<QString, QByteArray> content = contentOf(folder);
    QVERIFY(!content.isEmpty());
    QVERIFY(m_project->getRootGroup()->deleteScene(gone, true, false));
    QVERIFY(saveAndWait(file));

    QVERIFY(!QFileInfo::exists(folder));
    const QString trash = QDir::homePath() + "/.local/share/Trash/files";
    bool found = false;
    for (const QFileInfo& entry : QDir(trash).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Ids may recur from run to run, so the trash can hold older folders of the same number,
        // and a later one may get a suffix. The name is therefore only matched at its start, which
        // lets 10010 pass for 1001 too, and the equal content decides.
        if (entry.fileName().startsWith(QString::number(goneId)) && contentOf(entry.filePath()) == content)
            found = true;
    }
    QVERIFY2(found, qPrintable(trash));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, zlvtest::kEventWaitMs);
    QVERIFY2(told.first().first().toString().contains("alpha-backup.zlv"), qPrintable(told.first().first().toString()));

    // Told once: another removal for the same reason says nothing new.
    const QList<SceneManage*> rest = m_project->getRootGroup()->getScenes();
    QVERIFY(!rest.isEmpty());
    const QString second = project() + "/Scene/" + QString::number(rest.first()->getSceneId());
    QVERIFY(m_project->getRootGroup()->deleteScene(rest.first(), true, false));
    QVERIFY(saveAndWait(file));
    QVERIFY(!QFileInfo::exists(second));
    // Gives a second report that is still queued the chance to arrive; without it the count could
    // be 1 merely because it was read too early.
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);
}

ZLV_TEST_GUILESS_MAIN(TestSiblingProjectFiles)
#include "tst_siblingprojectfiles.moc"
