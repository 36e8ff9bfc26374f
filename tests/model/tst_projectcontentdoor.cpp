/*
 * Sets up a small project on disk, puts links, shared ids and further project files in its way,
 * and checks both the door's verdict and what is left on disk afterwards. Some tests ask
 * ProjectContentDoor directly; others reach it through ProjectManger by deleting scenes or groups,
 * making room for a cover, or saving. Each row starts from a fresh temporary folder that holds the
 * project and, beside it, a folder of the user's. Tests with further project files tell
 * SiblingProjectFiles which file is the open one before they make a door, since that one must not
 * count.
 */
#include "floorplanstore.h"
#include "groupmanger.h"
#include "importmodelaccess.h"
#include "localvideocode.h"
#include "pdfhotspot.h"
#include "picturesethotspot.h"
#include "projectcontentdoor.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "siblingprojectfiles.h"
#include "vediolinkhotspot.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>

using namespace projecttest;

// Every removal or overwrite of project content passes one door: it refuses
// links, paths outside the project and what the project still uses.
class TestProjectContentDoor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verdictsAndRemoval_data();
    void verdictsAndRemoval();
    void trashTakesWhatMayStillBeNeeded();
    void failedTrashKeepsTheFolder();
    void coverIsWrittenOnlyInsideTheProject_data();
    void coverIsWrittenOnlyInsideTheProject();
    void folderOfASharedSceneIdStays_data();
    void folderOfASharedSceneIdStays();
    void pictureReachedThroughALinkStays_data();
    void pictureReachedThroughALinkStays();
    void newIdsSkipFoldersOnDisk_data();
    void newIdsSkipFoldersOnDisk();
    void whatAnotherProjectFileUsesStays();
    void damagedSiblingSendsRemovalsToTheTrash_data();
    void damagedSiblingSendsRemovalsToTheTrash();
    void siblingIsReadAgainOnceRewritten();

private:
    // The two folders lie side by side in the temporary folder, so the user's files are near the
    // project but never inside it.
    QString project() const { return m_dir->path() + "/p"; }
    QString outside() const { return m_dir->path() + "/user"; }
    SceneManage* addScene(GroupManger* group, int id);

    // Replaced for each row; deleting the old QTemporaryDir also removes its folder from disk.
    QScopedPointer<QTemporaryDir> m_dir;
    ProjectManger* m_project = ProjectManger::instance();
};

// Scene/1001 holds its file directly and Scene/1002 one folder deeper, so that a move can be
// checked to have kept the whole tree. The contents are short but distinct, which lets later
// checks tell an untouched file from a replaced one.
void TestProjectContentDoor::init()
{
    resetProject();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir().mkpath(project() + "/Scene/1001"));
    QVERIFY(QDir().mkpath(project() + "/Scene/1002/tiles"));
    QVERIFY(QDir().mkpath(outside()));
    QVERIFY(writeAll(project() + "/Scene/1001/a.jpg", "a"));
    QVERIFY(writeAll(project() + "/Scene/1002/tiles/t.jpg", "t"));
    QVERIFY(writeAll(outside() + "/notes.txt", "mine"));
    m_project->m_projectDir = project();
}

// Only the model is reset here; the folder stays until the next row replaces it or the test object
// ends.
void TestProjectContentDoor::cleanup()
{
    resetProject();
}

// Builds the record by hand with the id given, past the program's own choice of ids, so that two
// scenes can share one. The test frees neither record nor scene; the returned pointer serves only
// to name the scene in later calls.
SceneManage* TestProjectContentDoor::addScene(GroupManger* group, int id)
{
    auto* data = new SCENE_DATA;
    data->id = id;
    auto* scene = new SceneManage;
    scene->setData(data);
    group->addScene(scene);
    return scene;
}

// The verdict and the result of remove() have columns of their own because one does not follow
// from the other: a link at the path is not Open, yet it is removed.
void TestProjectContentDoor::verdictsAndRemoval_data()
{
    // Paths relative to the temporary folder; "link: <from> -> <to>" is made first.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("removed");    // remove()'s result
    QTest::addColumn<QString>("survivor"); // a file that must still be there afterwards

    QTest::newRow("provably stale folder") << "" << "p/Scene/1002" << "p/Scene/1001"
                                           << int(ProjectContentDoor::Open) << true << "p/Scene/1001/a.jpg";
    // A used folder protects itself and the folders that hold it, but not each file below it. The
    // last row is the counterpart, where the parent of a used folder is refused.
    QTest::newRow("file inside a used folder") << "" << "p/Scene/1001/a.jpg" << "p/Scene/1001"
                                               << int(ProjectContentDoor::Open) << true << "user/notes.txt";
    // Removing what is not there counts as success, as the wanted state is already reached.
    QTest::newRow("nothing there") << "" << "p/Scene/9999" << "" << int(ProjectContentDoor::Open) << true
                                   << "p/Scene/1001/a.jpg";
    // Removal takes away the link alone; the folder it leads to and the file in it stay.
    QTest::newRow("link at the path") << "p/Scene/1003" << "p/Scene/1003" << ""
                                      << int(ProjectContentDoor::LinkAtPath) << true << "user/notes.txt";
    // The path reads as if it were inside the project, but the file it reaches is the user's own.
    QTest::newRow("link on a parent") << "p/Scene/1003" << "p/Scene/1003/notes.txt" << ""
                                      << int(ProjectContentDoor::ThroughLink) << false << "user/notes.txt";
    QTest::newRow("Scene itself a link") << "p/Linked" << "p/Linked/notes.txt" << ""
                                         << int(ProjectContentDoor::ThroughLink) << false << "user/notes.txt";
    QTest::newRow("outside the project") << "" << "user/notes.txt" << "" << int(ProjectContentDoor::Outside)
                                         << false << "user/notes.txt";
    // Going up twice from p/Scene leads to user/notes.txt, so comparing the start of the text with
    // the project's path would not be enough.
    QTest::newRow("out through dot-dot") << "" << "p/Scene/../../user/notes.txt" << ""
                                         << int(ProjectContentDoor::Outside) << false << "user/notes.txt";
    // The project folder itself counts as outside: only what lies below it may go.
    QTest::newRow("the project folder") << "" << "p" << "" << int(ProjectContentDoor::Outside) << false
                                        << "p/Scene/1001/a.jpg";
    QTest::newRow("used by another scene") << "" << "p/Scene/1001" << "p/Scene/1001"
                                           << int(ProjectContentDoor::StillUsed) << false << "p/Scene/1001/a.jpg";
    QTest::newRow("holds a used folder") << "" << "p/Scene" << "p/Scene/1001"
                                         << int(ProjectContentDoor::StillUsed) << false << "p/Scene/1001/a.jpg";
}

// Checks the verdict first and the disk after, since remove() changes what the verdict was about.
void TestProjectContentDoor::verdictsAndRemoval()
{
    QFETCH(QString, link);
    QFETCH(QString, path);
    QFETCH(QString, used);
    QFETCH(int, verdict);
    QFETCH(bool, removed);
    QFETCH(QString, survivor);
    const QString base = m_dir->path() + "/";
    if (!link.isEmpty())
        QVERIFY(QFile::link(outside(), base + link));

    // Without a used path the list must be empty; base alone would name the folder that holds the
    // whole project as used.
    const ProjectContentDoor door(project(), used.isEmpty() ? QStringList() : QStringList{base + used});
    QCOMPARE(int(door.check(base + path)), verdict);
    // Overwriting is stricter than removing. A link at the path may be removed, but writing to it
    // would write into the file it leads to, so only Open will do.
    QCOMPARE(door.mayOverwrite(base + path), verdict == ProjectContentDoor::Open);
    QCOMPARE(door.remove(base + path), removed);
    const QFileInfo after(base + path);
    // exists() follows links and is false for one that leads nowhere, so isSymLink() is asked as
    // well. The path must be gone after a successful removal and still be there after a refusal.
    QCOMPARE(after.exists() || after.isSymLink(), !removed && verdict != ProjectContentDoor::Open);
    QVERIFY(QFileInfo(base + survivor).isFile());
    // The content is compared too, because a file can still be there and yet have been emptied.
    QCOMPARE(readAll(outside() + "/notes.txt"), QByteArray("mine"));
}

// The folder must leave the project and arrive in the trash under the path that moveToTrash()
// hands back.
void TestProjectContentDoor::trashTakesWhatMayStillBeNeeded()
{
    const ProjectContentDoor door(project());
    QString where;
    QVERIFY(door.moveToTrash(project() + "/Scene/1002", &where));
    QVERIFY(!QFileInfo::exists(project() + "/Scene/1002"));
    // The sandboxed home's trash holds it, whole.
    QVERIFY2(where.startsWith(QDir::homePath() + "/"), qPrintable(where));
    QCOMPARE(readAll(where + "/tiles/t.jpg"), QByteArray("t"));
}

// A move that cannot be made must report failure, name no place and leave the folder whole, rather
// than fall back to deleting it.
void TestProjectContentDoor::failedTrashKeepsTheFolder()
{
    // A home and data folder that are plain files: no trash can be made there.
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString blocked = m_dir->path() + "/home-file";
    QVERIFY(writeAll(blocked, "x"));
    // Neither variable can lead to a usable folder now: HOME is a plain file, and the data folder
    // would have to lie below that same file.
    qputenv("HOME", blocked.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (blocked + "/share").toLocal8Bit());
    QString where;
    const bool moved = ProjectContentDoor(project()).moveToTrash(project() + "/Scene/1002", &where);
    // Both are put back before the first check, because a failing QVERIFY leaves the function at
    // once and later tests would keep the blocked home.
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);
    QVERIFY2(!moved, qPrintable(where));
    QVERIFY(where.isEmpty());
    // This path is relative: the folder must not have landed in a "files" folder of the working
    // directory either.
    QVERIFY(!QFileInfo::exists("files/1002"));
    QCOMPARE(readAll(project() + "/Scene/1002/tiles/t.jpg"), QByteArray("t"));
}

// The last column is the answer expected from makeRoomFor(): yes only where neither the folder nor
// the cover itself leads out of the project.
void TestProjectContentDoor::coverIsWrittenOnlyInsideTheProject_data()
{
    QTest::addColumn<QString>("link"); // made inside the project, leading to the user's folder
    QTest::addColumn<QString>("cover");
    QTest::addColumn<bool>("room");
    QTest::newRow("plain Scene folder") << "" << "Scene/upload.jpg" << true;
    QTest::newRow("Scene is a link") << "Scene" << "Scene/upload.jpg" << false;
    QTest::newRow("the cover is a link") << "Scene/upload.jpg" << "Scene/upload.jpg" << false;
}

// The user's picture has the same name as the cover, so a write or removal that followed either
// link would hit it.
void TestProjectContentDoor::coverIsWrittenOnlyInsideTheProject()
{
    QFETCH(QString, link);
    QFETCH(QString, cover);
    QFETCH(bool, room);
    QVERIFY(writeAll(outside() + "/upload.jpg", "the user's picture"));
    if (link == "Scene") {
        // QFile::link() does not replace what is there, so the real folder has to go first.
        QVERIFY(QDir(project() + "/Scene").removeRecursively());
        QVERIFY(QFile::link(outside(), project() + "/Scene"));
    } else if (!link.isEmpty()) {
        QVERIFY(QFile::link(outside() + "/upload.jpg", project() + "/" + link));
    } else {
        QVERIFY(writeAll(project() + "/" + cover, "old cover"));
    }

    QCOMPARE(m_project->makeRoomFor(project() + "/" + cover), room);
    // Room means that the old cover is gone. On a refusal only the user's picture is checked,
    // whose content must be the same in each row.
    if (room)
        QVERIFY(!QFileInfo::exists(project() + "/" + cover));
    QCOMPARE(readAll(outside() + "/upload.jpg"), QByteArray("the user's picture"));
}

// Two roads delete through the model. The third queues the folder directly, so that saving has to
// find out for itself that it is still in use.
void TestProjectContentDoor::folderOfASharedSceneIdStays_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("scene deleted") << "scene";
    QTest::newRow("group deleted") << "group";
    QTest::newRow("queued by hand, then saved") << "save";
}

void TestProjectContentDoor::folderOfASharedSceneIdStays()
{
    QFETCH(QString, road);
    m_project->m_projectName = "p.zlv";
    m_project->m_projectFilePath = project() + "/p.zlv";
    auto* group = new GroupManger;
    m_project->addGroup(group);
    // A file that held one id twice: both scenes show Scene/1001.
    addScene(m_project->getRootGroup(), 1001);
    // The twin sits in the group that may be deleted; the scene in the root group stays and still
    // shows the folder.
    SceneManage* twin = addScene(group, 1001);

    if (road == "scene")
        QVERIFY(group->deleteScene(twin, true, false));
    else if (road == "group")
        QVERIFY(m_project->deleteGroup(group, true));
    else
        m_project->addDeletePath(project() + "/Scene/1001");
    // On the first two roads the folder must not even be queued. On the third the test queued it
    // itself, so there is nothing to check yet.
    if (road != "save")
        QVERIFY(!m_project->pendingDeletePaths().contains(project() + "/Scene/1001"));

    // Queued removals are due with a save, so the picture is looked at only once the save has
    // finished.
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    QCOMPARE(readAll(project() + "/Scene/1001/a.jpg"), QByteArray("a"));
}

// Relative targets count from the folder that holds the link: from Scene/1002, "../1001/a.jpg" is
// Scene/1001/a.jpg, and from Scene, "1001" is the folder itself.
void TestProjectContentDoor::pictureReachedThroughALinkStays_data()
{
    QTest::addColumn<QString>("link");   // inside Scene/, leading into Scene/1001
    QTest::addColumn<QString>("target"); // relative to the link's folder
    QTest::addColumn<QString>("road");
    QTest::newRow("picture linked, scene deleted") << "1002/pano.jpg" << "../1001/a.jpg" << "scene";
    QTest::newRow("picture linked, group deleted") << "1002/pano.jpg" << "../1001/a.jpg" << "group";
    QTest::newRow("folder linked, scene deleted") << "1002" << "1001" << "scene";
}

// Scene 1001 is deleted while scene 1002 stays and shows its picture through a link. No record
// names 1001 any more, so its use can only be found by following the link on disk.
void TestProjectContentDoor::pictureReachedThroughALinkStays()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, road);
    m_project->m_projectName = "p.zlv";
    m_project->m_projectFilePath = project() + "/p.zlv";
    auto* group = new GroupManger;
    m_project->addGroup(group);
    SceneManage* first = addScene(group, 1001);
    addScene(m_project->getRootGroup(), 1002);
    const QString linkPath = project() + "/Scene/" + link;
    // The real folder from init() makes way. The next line creates it anew when the link goes
    // inside it; when the folder itself is the link, only Scene is needed, and that is there.
    QVERIFY(QDir(project() + "/Scene/1002").removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(linkPath).path()));
    QVERIFY(QFile::link(target, linkPath));
    // Makes sure the link really reaches the picture; otherwise the final check would not show
    // that a linked picture was kept.
    QCOMPARE(readAll(project() + "/Scene/1002/" + (link == "1002" ? "a.jpg" : "pano.jpg")), QByteArray("a"));

    if (road == "scene")
        QVERIFY(group->deleteScene(first, true, false));
    else
        QVERIFY(m_project->deleteGroup(group, true));
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    QCOMPARE(readAll(project() + "/Scene/1001/a.jpg"), QByteArray("a"));
}

void TestProjectContentDoor::newIdsSkipFoldersOnDisk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("scene") << "Scene";
    QTest::newRow("hotspot") << "Photo";
}

// An id whose folder is still on disk must not be given out again, or a new scene or hotspot would
// take over the old files.
void TestProjectContentDoor::newIdsSkipFoldersOnDisk()
{
    QFETCH(QString, kind);
    // The folder a damaged file's entry left on disk, with no record in the model.
    const auto newId = [&kind]() {
        // The record and the hotspot are destroyed at once; only the number is wanted, and nothing
        // enters the model.
        if (kind == "Scene") {
            QScopedPointer<SCENE_DATA> record(ImportModelAccess().newSceneRecord(QString()));
            return record->id;
        }
        return AlbumPhotoHotspot().getId();
    };
    const int probe = newId();
    // The first id shows where the numbering stands, and the folder is put right in its way. With
    // a probe of 1005, folder 1006 exists and the next id has to be 1007 or more.
    const QString folder = project() + "/" + kind + "/" + QString::number(probe + 1);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + "/pano.jpg", "still on disk"));

    const int next = newId();
    // Only a lower bound is asked for, so the test does not depend on how far the numbering jumps.
    QVERIFY2(next > probe + 1, qPrintable(QString::number(next)));
    QCOMPARE(readAll(folder + "/pano.jpg"), QByteArray("still on disk"));
}

// Another project file in the folder, written by the program's own writer,
// keeps everything its project uses; the open project uses none of it.
void TestProjectContentDoor::whatAnotherProjectFileUsesStays()
{
    m_project->clearProject();
    projectfixture::Shape shape;
    shape.groups = 2;
    shape.scenesPerGroup = 2;
    projectfixture::populate(m_project, project(), shape);
    SceneManage* holder = m_project->getAllScenes(false).first();
    QVERIFY(QDir().mkpath(project() + "/PDF"));
    QVERIFY(writeAll(project() + "/PDF/guide.pdf", "document"));
    // A document and a local video are named inside hotspots, not by a scene's folder, so the door
    // has to look into the hotspots as well.
    auto* document = new PdfHotspot;
    document->editData()->link = project() + "/PDF/guide.pdf";
    holder->addHotPoint(document);
    auto* video = new VedioLinkHotspot;
    video->editData()->localVideo = true;
    // The space in the name checks that the plain path is got back out of the video's code.
    video->editData()->code = LocalVideoCode::build(project() + "/Video/walk through.mp4", false);
    holder->addHotPoint(video);

    // Collected while the project is still loaded; after the reset below, only other.zlv can tell
    // what it used.
    QStringList used = m_project->usedContentPaths();
    QVERIFY(used.contains(project() + "/PDF/guide.pdf"));
    QVERIFY(used.contains(project() + "/Video/walk through.mp4"));
    // Floor plans and background music of groups and scenes are added by hand to widen the list.
    for (const GroupManger* group : m_project->m_groups) {
        used << FloorPlanStore::planPath(group);
        used << project() + "/Sound/" + group->getData()->back_music;
        for (const SceneManage* scene : group->getScenes())
            used << project() + "/Sound/" + scene->getData()->back_music;
    }
    const Json::Value other =
        ProjectFileWriter::projectJson(*m_project, ProjectFileWriter::Variant::NormalSave, "other.zlv");
    QVERIFY(ProjectFileWriter::writeFile(project() + "/other.zlv", ProjectFileWriter::toText(other),
                                         ProjectFileWriter::nextTicket()));

    // From here on the open project is empty. Its file own.zlv is only named and never written,
    // which leaves other.zlv as the one that keeps the content.
    resetProject();
    m_project->m_projectDir = project();
    SiblingProjectFiles::setOpenProjectFile(project() + "/own.zlv");
    const ProjectContentDoor door(project());
    for (const QString& path : qAsConst(used)) {
        // A trailing slash would mean an empty file name, such as a scene without music, and the
        // check would then be about the Sound folder instead of a file.
        QVERIFY2(!path.endsWith('/'), qPrintable(path));
        QVERIFY2(door.check(path) == ProjectContentDoor::StillUsed, qPrintable(path));
    }
    QVERIFY(!door.remove(project() + "/PDF/guide.pdf"));
    QCOMPARE(readAll(project() + "/PDF/guide.pdf"), QByteArray("document"));
    // Refused as well, since the folder holds the document that is in use.
    QVERIFY(!door.remove(project() + "/PDF"));
    // What no file lists still goes.
    QVERIFY(door.remove(project() + "/Scene/1002"));
    QVERIFY(!QFileInfo::exists(project() + "/Scene/1002"));
}

// Three ways to be unreadable: text that is no complete JSON, valid JSON without groups, and an
// empty file. The first two mention 1002, but that must not count as a use.
void TestProjectContentDoor::damagedSiblingSendsRemovalsToTheTrash_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("cut short") << QByteArray("{\"groups\": [{\"scenesArr\": [{\"sceneId\": 1002");
    QTest::newRow("not a project") << QByteArray("{\"sceneId\": 1002, \"src\": \"./Scene/1002\"}");
    QTest::newRow("empty") << QByteArray();
}

// Nobody can tell what a damaged project file names: what leaves the
// project goes to the trash, whole, never away.
void TestProjectContentDoor::damagedSiblingSendsRemovalsToTheTrash()
{
    QFETCH(QByteArray, text);
    QVERIFY(writeAll(project() + "/old.zlv", text));
    SiblingProjectFiles::setOpenProjectFile(project() + "/p.zlv");
    const ProjectContentDoor door(project());
    QVERIFY(door.hasUnreadableProjectFile());
    // The damage does not change the verdict; it changes only how remove() carries it out.
    QCOMPARE(int(door.check(project() + "/Scene/1002")), int(ProjectContentDoor::Open));
    const QDir trash(QDir::homePath() + "/.local/share/Trash/files");
    // The trash may already hold folders from other tests, so the new entry is found by comparing
    // the names before and after.
    const QStringList before = trash.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(door.remove(project() + "/Scene/1002"));
    QVERIFY(!QFileInfo::exists(project() + "/Scene/1002"));
    QStringList added = trash.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    // The nested tile shows that the whole tree was moved.
    QCOMPARE(readAll(trash.filePath(added.first()) + "/tiles/t.jpg"), QByteArray("t"));
    // An empty folder holds nothing anybody could need.
    QVERIFY(QDir().mkpath(project() + "/Scene/1009"));
    QVERIFY(door.remove(project() + "/Scene/1009"));
    // Still one more than at the start: the empty folder was deleted without passing through the
    // trash.
    QCOMPARE(trash.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), before.size() + 1);
}

// The lists are kept by each file's stamp: a rewritten file counts as it
// now reads, and the open project's own file never counts.
void TestProjectContentDoor::siblingIsReadAgainOnceRewritten()
{
    // Builds the smallest text these tests use as a readable project: one group with the given
    // scenes.
    const auto listing = [](const QByteArray& ids) {
        return "{\"groups\": [{\"group_id\": 101, \"scenesArr\": [" + ids + "]}]}";
    };
    const QString sibling = project() + "/version 1.zlv";
    QVERIFY(writeAll(sibling, listing("{\"sceneId\": 1001}")));
    // The open project's file lists both scenes. That 1002 is nevertheless Open below shows that
    // this file is left out.
    QVERIFY(writeAll(project() + "/p.zlv", listing("{\"sceneId\": 1001}, {\"sceneId\": 1002}")));
    SiblingProjectFiles::setOpenProjectFile(project() + "/p.zlv");
    const QString first = project() + "/Scene/1001";
    const QString second = project() + "/Scene/1002";
    // Each check makes a new door, so it depends on what the files say at that moment and not on
    // what an earlier door found.
    QCOMPARE(int(ProjectContentDoor(project()).check(first)), int(ProjectContentDoor::StillUsed));
    QCOMPARE(int(ProjectContentDoor(project()).check(second)), int(ProjectContentDoor::Open));

    // Scene 1001 drops out and 1002 comes in, so both verdicts must swap; a list kept from before
    // would get both wrong. Scene 1003 has no folder, which does not matter for a listing.
    QVERIFY(writeAll(sibling, listing("{\"sceneId\": 1002}, {\"sceneId\": 1003}")));
    QCOMPARE(int(ProjectContentDoor(project()).check(first)), int(ProjectContentDoor::Open));
    QCOMPARE(int(ProjectContentDoor(project()).check(second)), int(ProjectContentDoor::StillUsed));

    // Once the file is gone, its list must go with it, and 1002 is free again.
    QVERIFY(QFile::remove(sibling));
    QCOMPARE(int(ProjectContentDoor(project()).check(second)), int(ProjectContentDoor::Open));
}

ZLV_TEST_GUILESS_MAIN(TestProjectContentDoor)
#include "tst_projectcontentdoor.moc"
