/*
 * Drives a real scenes page against the shared project manager and checks what a user or the
 * published tour would get: title, tile order, operate button, message boxes and JSON. Each test
 * starts with an open, empty project in its own temporary directory and a page built on top of it.
 * Scenes and groups then reach the page in one of three ways: tiles added by hand for fixture
 * objects, a save, clear and load that makes the page refill itself, or an import of picture
 * files. Loads and imports report their end by signals, so the spies have to exist before the
 * action starts.
 */
#include "scenelistfixture.h"

#include "groupmanger.h"
#include "listitemadd.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenelistcommands.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "testwaits.h"
#include "tourscenelist.h"
#include "zlvscenemanage.h"

#include "zlvtestmain.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace scenelistfixture;

namespace {

// The tour's scene list, built from the model the page numbers.
Json::Value sceneListJson(PublishFiles* publish)
{
    // A null publish gives music paths as file URLs into the project directory. With a
    // PublishFiles object the paths become relative, such as ./Sound/wind.mp3, and the files
    // needed are recorded in it.
    return TourSceneList::json(*ProjectManger::instance(), publish);
}

// JsonCpp strings are taken as UTF-8, so accented names such as "Entrée" compare correctly. A null
// value converts to an empty string, so a comparison with QString() cannot tell a missing key from
// an empty one.
QString str(const Json::Value& v)
{
    return QString::fromStdString(v.asString());
}

// Files dragged from the desktop onto a widget of the page, delivered as the
// drag loop delivers them: the enter finds the widget that takes the drop
// (the list leaves file drags to the page), then the drop goes there.
void dropFilesOn(QWidget* target, const QStringList& paths)
{
    // The events keep only a pointer to the mime data, so it has to outlive both of them.
    // sendEvent delivers synchronously, which makes a local object enough.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Qt offers the enter to the target and then to its parents, and remembers the widget that
    // accepts it. The drop is routed to that remembered widget, so a drop sent without the enter
    // would find no receiver.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The title of a page whose project holds that many scenes and whose last
// import, if any, is over.
QString countTitle(int scenes)
{
    return QStringLiteral("The project has %1 scene(s). Click a picture to edit its initial view, locations and more.")
        .arg(scenes);
}

// True means that the load ended, not that it succeeded: the signal's arguments are not looked at.
// wait() only notices signals emitted after it is called, so the count covers a load that finishes
// inside load() itself.
bool loadAndWait(const QString& path)
{
    QSignalSpy finished(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    ProjectManger::instance()->load(path);
    return finished.wait(zlvtest::kEventWaitMs) || finished.count() > 0;
}

} // namespace

// The scenes page: its title, its buttons, what it does with dropped files,
// how it refills after a load, and its fragment of the tour configuration.
class TestScenesPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyProjectGivesANullFragment();
    void emptyProjectReportsNoAddedScenes();
    void titleSaysWhatTheLastImportAdded();
    void fragmentListsScenesInTileOrderWithGroups();
    void groupMusicIsGlobalAndRegisteredPerScene();
    void operateButtonFollowsTheSelection();
    void refillsAfterALoad();
    void loadedTilesShowInOrderInTheirCells();
    void manyGroupsLoadInFewProgressSteps();
    void titleKeepsItsTextInHotspotMode();
    void droppedFilesAreChosenByTheirNames_data();
    void droppedFilesAreChosenByTheirNames();
    void droppingTheOpenProjectSaysSo();
    void droppedPicturesWithoutProjectImportNothing();
    void sortMenuSortsByName();
    void clickOnTheEmptyPageClearsTheSelection();
    void operateButtonLeavesWithTheSelectedTiles();
    void withoutAProjectThePageSaysSo();

private:
    // Declared before the page, so that by member order the directory outlives the widgets that
    // show files from it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ZLVSceneManage> m_page;
};

// Resetting m_dir deletes the directory of the previous test, whose page and project cleanup() has
// already closed. The project is opened before the page is built, so the page starts in its
// "project open" state; a test that needs the other state has to build a new page.
void TestScenesPage::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_page.reset(new ZLVSceneManage(nullptr));
}

// The page goes first, while the project its tiles refer to is still there. Objects handed to
// deleteLater() would otherwise wait for an event loop, so their deferred deletes are delivered by
// hand before the project closes.
void TestScenesPage::cleanup()
{
    m_page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

void TestScenesPage::emptyProjectGivesANullFragment()
{
    PublishFiles files;
    // The fragment is a JSON null, not an object with empty arrays, and this holds with and
    // without publishing. The matching answer for the first scene is -1.
    QVERIFY(sceneListJson(nullptr).isNull());
    QVERIFY(sceneListJson(&files).isNull());
    QCOMPARE(m_page->firstSceneId(), -1);
    QCOMPARE(m_page->mode(), 0);
}

void TestScenesPage::emptyProjectReportsNoAddedScenes()
{
    m_page->show();
    QCOMPARE(m_page->titleText(), countTitle(0));
    // A scene that no import brought says nothing about an import.
    m_page->sceneList()->addSceneItem(addScene("one", 1), -1);
    // Lets a title update that was queued rather than made at once run before the title is read.
    QCoreApplication::processEvents();
    QCOMPARE(m_page->titleText(), countTitle(1));
}

// The project goes through 3 scenes after a load, 5 after an import of two, still 5 after the same
// import again, and 6 after one more picture and a reload. Only a successful import may replace
// the plain count in the title.
void TestScenesPage::titleSaysWhatTheLastImportAdded()
{
    addScene("a", 1);
    addScene("b", 2);
    addScene("c", 3);
    const QString file = ProjectManger::instance()->m_projectFilePath;
    // The project has to be on disk before clearProject() empties the one in memory, since the
    // load below reads it back from the file.
    QVERIFY(saveAndRead().isObject());
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));
    QCOMPARE(ProjectManger::instance()->getSceneCount(), 3);
    // An open adds nothing: the title tells what the project holds.
    QCOMPARE(m_page->titleText(), countTitle(3));

    QTemporaryDir source;
    const QStringList pictures{source.path() + "/d.jpg", source.path() + "/e.jpg"};
    for (const QString& path : pictures)
        QVERIFY(writePicture(path, 400, 200));
    QSignalSpy ended(ProjectManger::instance(), &ProjectManger::sigImportEnded);
    m_page->sceneList()->importImages(pictures);
    QVERIFY(ended.wait(zlvtest::kEventWaitMs));
    QCOMPARE(ProjectManger::instance()->getSceneCount(), 5);
    QVERIFY2(m_page->titleText().startsWith("2 scenes are added successfully"), qPrintable(m_page->titleText()));

    // The same pictures again: nothing is added, and the title does not
    // claim it. The box listing the names already there is closed.
    QTimer closer;
    int boxes = 0;
    // A modal box can run its own event loop inside importImages(), so the timer must be ticking
    // before the import is called. Closing from the timer works in that nested loop, and the
    // counter proves that exactly one box came up.
    connect(&closer, &QTimer::timeout, this, [&boxes]() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    closer.start(20);
    m_page->sceneList()->importImages(pictures);
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, zlvtest::kEventWaitMs);
    // The spy has been counting since the first import, hence 2. The signal's first argument is
    // the number of scenes added, here 0 because both names already exist.
    QCOMPARE(ended.count(), 2);
    QCOMPARE(ended.last().at(0).toInt(), 0);
    QCOMPARE(m_page->titleText(), countTitle(5));

    // The next open starts with nothing to report.
    const QString last = source.path() + "/f.jpg";
    QVERIFY(writePicture(last, 400, 200));
    m_page->sceneList()->importImages({last});
    QVERIFY(ended.wait(zlvtest::kEventWaitMs));
    QVERIFY2(m_page->titleText().startsWith("1 scenes"), qPrintable(m_page->titleText()));
    QVERIFY(saveAndRead().isObject());
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));
    // The title falls back to the count of 5 + 1 scenes; the report "1 scenes" from the import
    // before the load must not survive it.
    QCOMPARE(m_page->titleText(), countTitle(6));
}

void TestScenesPage::fragmentListsScenesInTileOrderWithGroups()
{
    PublishFiles files;
    SceneListWidget* list = m_page->sceneList();
    SceneManage* root = addScene("Entrée", 1);
    root->editData()->back_music = "wind.mp3";
    SceneManage* head = addScene("head", 2);
    makeSisters(head, {addScene("sister", 3)});
    GroupManger* group = addGroup("Salle", 4);
    group->editData()->introduction = "intro";
    SceneManage* g1 = addScene("g1", 5, group);
    SceneManage* g2 = addScene("g2", 4, group);
    // An index of -1 appends. The group goes in first although its order index is 4 and the root's
    // is 1, so the tile order (group, root, head) contradicts the stored one and the checks can
    // tell which of them the fragment follows.
    list->addGroupItem(group, -1);
    list->addSceneItem(root, -1);
    list->addSceneItem(head, -1);
    list->commands().updateInsertLocal(); // as a move on the page does: the project takes the tile order

    Json::Value fragment = sceneListJson(nullptr);
    QVERIFY(fragment.isObject());
    const Json::Value& scenes = fragment["scenesArr"];
    // Five scenes exist but four are listed: g2 and g1 from the group, then the root, then the
    // head. Inside the group the stored order still counts, so g2 with index 4 precedes g1 with
    // index 5.
    QCOMPARE(scenes.size(), 4u);
    QCOMPARE(scenes[0]["sceneId"].asInt(), g2->getSceneId()); // order-index order inside the group
    QCOMPARE(scenes[1]["sceneId"].asInt(), g1->getSceneId());
    QCOMPARE(str(scenes[2]["sceneName"]), QStringLiteral("Entrée"));
    QCOMPARE(scenes[3]["sceneId"].asInt(), head->getSceneId()); // the sister only inside its head
    QCOMPARE(str(scenes[2]["bgMusic"]["audioFilePath"]),
             QUrl::fromLocalFile(m_dir->path() + "/Sound/").toString() + "wind.mp3");
    QCOMPARE(scenes[2]["bgMusic"]["global"].asBool(), false);
    // A scene without music still has a readable bgMusic entry, whose path comes out empty.
    QCOMPARE(str(scenes[3]["bgMusic"]["audioFilePath"]), QString());
    const Json::Value& groups = fragment["groups"];
    QCOMPARE(groups.size(), 1u);
    QCOMPARE(groups[0]["groupId"].asInt(), group->getGroupId());
    QCOMPARE(str(groups[0]["groupName"]), QStringLiteral("Salle"));
    QCOMPARE(str(groups[0]["introduction"]), QStringLiteral("intro"));
    QCOMPARE(groups[0]["isGlobalIntroduction"].asBool(), false);
    QCOMPARE(m_page->firstSceneId(), g2->getSceneId()); // the first scene the fragment lists

    // Publishing: relative music path.
    fragment = sceneListJson(&files);
    QCOMPARE(str(fragment["scenesArr"][2]["bgMusic"]["audioFilePath"]), QStringLiteral("./Sound/wind.mp3"));
    // Targets are written with a leading slash, while the path in the JSON starts with "./"; both
    // mean the same file in the published tour.
    QVERIFY(files.targets().contains("/Sound/wind.mp3"));
}

void TestScenesPage::groupMusicIsGlobalAndRegisteredPerScene()
{
    PublishFiles files;
    GroupManger* group = addGroup("music", 1);
    group->editData()->back_music = "theme.ogg";
    // The flag makes the group's track replace the music of its scenes: "a" loses its own.mp3 and
    // "b", which has none, gains theme.ogg.
    group->editData()->is_group_music = true;
    SceneManage* a = addScene("a", 1, group);
    a->editData()->back_music = "own.mp3";
    addScene("b", 2, group);
    m_page->sceneList()->addGroupItem(group, -1);
    const Json::Value fragment = sceneListJson(&files);
    for (const Json::Value& scene : fragment["scenesArr"]) {
        QCOMPARE(str(scene["bgMusic"]["audioFilePath"]), QStringLiteral("./Sound/theme.ogg"));
        QCOMPARE(scene["bgMusic"]["global"].asBool(), true);
    }
    // Each of the two scenes registers the shared track, so targets() holds the same entry twice.
    // The count also guards the loop above, which would pass without a single round if the scene
    // array were empty. The replaced own.mp3 must not be registered.
    QCOMPARE(files.targets().count("/Sound/theme.ogg"), 2);
    QVERIFY(!files.targets().contains("/Sound/own.mp3"));
}

void TestScenesPage::operateButtonFollowsTheSelection()
{
    SceneListWidget* list = m_page->sceneList();
    ListItemScene* tile = list->addSceneItem(addScene("x", 1), -1);
    // The page is never shown in this test, so isOperateVisible() has to answer for the button's
    // own state and not for whether it is really on screen.
    QVERIFY(!m_page->isOperateVisible());
    list->selectOnly(tile);
    QVERIFY(m_page->isOperateVisible());
    list->selectOnly(nullptr);
    QVERIFY(!m_page->isOperateVisible());
    // Compares pointers: the button and the list's context menu share one QMenu object, so
    // createContextMenu() must hand out the same menu again instead of building another.
    QCOMPARE(m_page->findChild<QPushButton*>("pbOperate")->menu(), list->createContextMenu());
}

void TestScenesPage::refillsAfterALoad()
{
    SceneManage* r1 = addScene("r1", 3);
    SceneManage* r2 = addScene("r2", 1);
    makeSisters(r1, {addScene("r1 sister", 4)});
    GroupManger* group = addGroup("g", 2);
    addScene("g1", 2, group);
    addScene("g2", 5, group);
    const Json::Value saved = saveAndRead();
    QVERIFY(saved.isObject());

    const QString file = ProjectManger::instance()->m_projectFilePath;
    QSignalSpy progress(m_page.data(), &ZLVSceneManage::sigUpdateProgress);
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));
    // Tiles follow the order indexes 1, 2 and 3 of r2, the group and r1. The sister and the two
    // scenes in the group get no tile of their own at this level, yet they count in the progress,
    // which ends at 5 of 5.
    QCOMPARE(tileNames(m_page->sceneList()), (QStringList{"r2", "[g]g", "r1"}));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 5);
    QCOMPARE(progress.last().at(1).toInt(), 5);
    // Every scene counts, sisters and the scenes of groups too.
    QCOMPARE(m_page->titleText(), countTitle(5));
    // Filling the page from a load must not pass for an edit, or a project just opened would count
    // as changed.
    QVERIFY(!ProjectManger::instance()->isModified());
    Q_UNUSED(r2)
}

void TestScenesPage::loadedTilesShowInOrderInTheirCells()
{
    // Thirty tiles in rows of three on a page that shows about three rows.
    const int scenes = 29;
    // The order indexes run against the names: s00 gets 30 and s28 gets 2, while the group takes
    // 1. After the load the tiles must read g, s28, s27 and so on down to s00, which a page that
    // kept the order of creation would not show.
    for (int i = 0; i < scenes; ++i)
        addScene(QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')), scenes - i + 1);
    GroupManger* group = addGroup("g", 1);
    addScene("g1", 1, group);
    QVERIFY(saveAndRead().isObject());
    const QString file = ProjectManger::instance()->m_projectFilePath;
    // Room for three tiles of 236, two gaps of 25 and a margin of 20 on each side, plus 30 to
    // spare: 828 in all, too narrow for a fourth column.
    m_page->resize(3 * 236 + 2 * 25 + 40 + 30, 700);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));

    SceneListWidget* list = m_page->sceneList();
    const QList<ListItemAbs*> tiles = list->allItems();
    QCOMPARE(tiles.size(), scenes + 1);
    QCOMPARE(tiles.first()->itemName(), QStringLiteral("g"));
    for (int i = 1; i < tiles.size(); ++i)
        QCOMPARE(tiles.at(i)->itemName(), QStringLiteral("s%1").arg(scenes - i, 2, 10, QLatin1Char('0')));

    // The add tile holds the first cell; the tiles follow row by row.
    const auto checkCells = [&]() {
        for (int i = 0; i < tiles.size(); ++i) {
            const int cell = i + 1;
            // With the add tile in cell 0, tile 0 sits in cell 1 at (281, 20) and tile 2 in cell 3
            // at (20, 197). The last tile, far below the visible rows, must also be placed and
            // shown: isVisible() stays true for a widget that is merely scrolled out of view.
            const QPoint expected(20 + (cell % 3) * (236 + 25), 20 + (cell / 3) * (152 + 25));
            if (!tiles.at(i)->isVisible() || tiles.at(i)->pos() != expected)
                return QStringLiteral("tile %1 at (%2, %3), %4")
                    .arg(i)
                    .arg(tiles.at(i)->x())
                    .arg(tiles.at(i)->y())
                    .arg(tiles.at(i)->isVisible() ? "shown" : "hidden");
        }
        return QString();
    };
    // Checked twice: the cells must be right as soon as the load has ended, and pending layout
    // events must not move them afterwards.
    QCOMPARE(checkCells(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(checkCells(), QString());
    for (ListItemAbs* tile : tiles)
        QVERIFY(tile->updatesEnabled());
}

void TestScenesPage::titleKeepsItsTextInHotspotMode()
{
    QTemporaryDir source;
    const QStringList pictures{source.path() + "/one.jpg", source.path() + "/two.jpg", source.path() + "/three.jpg"};
    for (const QString& path : pictures)
        QVERIFY(writePicture(path, 400, 200));
    QSignalSpy ended(ProjectManger::instance(), &ProjectManger::sigImportEnded);
    m_page->sceneList()->importImages({pictures.at(0)});
    QVERIFY(ended.wait(zlvtest::kEventWaitMs));
    const QString before = m_page->titleText();
    QVERIFY2(before.startsWith("1 scenes"), qPrintable(before));
    m_page->setMode(1);
    // This import runs while the page is in mode 1. Its result must not touch the title now, but
    // it is kept: back in mode 0 the title reports these two pictures, not the one from before.
    m_page->sceneList()->importImages(pictures.mid(1));
    QVERIFY(ended.wait(zlvtest::kEventWaitMs));
    QCOMPARE(m_page->titleText(), before);
    m_page->setMode(0);
    QVERIFY2(m_page->titleText().startsWith("2 scenes"), qPrintable(m_page->titleText()));
}

void TestScenesPage::droppedFilesAreChosenByTheirNames_data()
{
    // The second column holds the scene names expected, which are the file names without their
    // extension, in the order dropped. An empty list means that no import may start.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("imported");
    // As cameras name them, and as the file dialogs take them.
    QTest::newRow("upper-case PNG") << QStringList{"shout.PNG"} << QStringList{"shout"};
    QTest::newRow("camera JPG and mixed case") << QStringList{"DSC0001.JPG", "IMG_2.JpEg"}
                                               << QStringList{"DSC0001", "IMG_2"};
    QTest::newRow("png and jpeg") << QStringList{"a.png", "b.jpeg"} << QStringList{"a", "b"};
    QTest::newRow("project file and picture") << QStringList{"other.zlv", "c.jpg"} << QStringList{"c"};
    QTest::newRow("text file") << QStringList{"notes.txt"} << QStringList{};
}

void TestScenesPage::droppedFilesAreChosenByTheirNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, imported);
    QTemporaryDir source;
    QStringList paths;
    for (const QString& name : files) {
        const QString path = source.path() + "/" + name;
        if (name.endsWith("zlv") || name.endsWith("txt")) {
            // The file object lives only in this block, so it is flushed and closed before the
            // drop happens.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{}");
        } else {
            QVERIFY(writePicture(path, 400, 200));
        }
        paths << path;
    }
    QSignalSpy progress(ProjectManger::instance(), &ProjectManger::sigProgressStepOnly);
    dropFilesOn(m_page->sceneList(), paths);
    if (imported.isEmpty()) {
        // No import is to start: time for one to report.
        QTest::qWait(200);
        QCOMPARE(progress.count(), 0);
        QVERIFY(m_page->sceneList()->allItems().isEmpty());
    } else {
        // The tiles can appear before the import is over and the title is renewed, so each of the
        // two is waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->sceneList()->allItems().size(), imported.size(), zlvtest::kEventWaitMs);
        QCOMPARE(tileNames(m_page->sceneList()), imported);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->titleText().startsWith(QString::number(imported.size()) + " scenes"),
                                 zlvtest::kEventWaitMs);
    }
}

void TestScenesPage::droppingTheOpenProjectSaysSo()
{
    addScene("kept", 1);
    QVERIFY(saveAndRead().isObject());
    // Has to exist before the call, because the message box would otherwise wait for a user.
    BoxAnswerer ok(1);
    m_page->handleDroppedFiles({ProjectManger::instance()->m_projectFilePath});
    QCOMPARE(ok.asked, 1);
    QVERIFY(ok.texts.contains("The project has been opened."));
    QCOMPARE(ProjectManger::instance()->getSceneCount(), 1);

    // Another project file goes to the page's owner, which opens it on its
    // own road; the page itself leaves the open project alone.
    QTemporaryDir otherDir;
    const QString copy = otherDir.path() + "/copy.zlv";
    // The copy has the same content as the open project, so only its path sets it apart: a
    // comparison by content would wrongly call it already open.
    QVERIFY(QFile::copy(ProjectManger::instance()->m_projectFilePath, copy));
    QSignalSpy handedOver(m_page.data(), &ZLVSceneManage::sigOpenProjectFile);
    dropFilesOn(m_page->sceneList(), {copy});
    // No waiting is needed, as the page emits the signal while it handles the drop. The box count
    // stays at 1, so the hand-over asks nothing.
    QCOMPARE(handedOver.count(), 1);
    QCOMPARE(handedOver.first().first().toString(), copy);
    QCOMPARE(ProjectManger::instance()->getSceneCount(), 1);
    QCOMPARE(ok.asked, 1);
}

void TestScenesPage::droppedPicturesWithoutProjectImportNothing()
{
    QTemporaryDir source;
    const QString picture = source.path() + "/p.jpg";
    QVERIFY(writePicture(picture, 400, 200));
    closeProject();
    const QString before = QDir::currentPath();
    // With no project open, a relative "Scene" folder would land in the current directory.
    // Pointing that at the temporary directory makes such a stray folder visible to the last
    // check.
    QDir::setCurrent(source.path());
    QSignalSpy progress(ProjectManger::instance(), &ProjectManger::sigProgressStepOnly);
    BoxAnswerer box(1);
    m_page->handleDroppedFiles({picture});
    QCOMPARE(box.asked, 1); // told why nothing comes
    // No import is to start: time for one to report.
    QTest::qWait(100);
    // Restored before the remaining checks, because a failing check returns at once and later
    // tests would inherit the changed directory.
    QDir::setCurrent(before);
    QCOMPARE(progress.count(), 0);
    QVERIFY(!QDir(source.path() + "/Scene").exists());
}

void TestScenesPage::sortMenuSortsByName()
{
    // As people read them: letter case aside, numbers by their value.
    for (const char* name : {"Room 10", "blue", "Kitchen", "Room 2", "apple"})
        m_page->sceneList()->addSceneItem(addScene(name, 0), -1);
    QMenu* menu = m_page->sortMenu();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Ascending Order"));
    // Descending goes first so that each of the two sorts has to rearrange the tiles. A plain
    // character comparison would put every capital before "apple" and "Room 10" before "Room 2" in
    // ascending order; the expected lists rule out both.
    menu->actions().at(1)->trigger();
    QCOMPARE(tileNames(m_page->sceneList()), (QStringList{"Room 10", "Room 2", "Kitchen", "blue", "apple"}));
    menu->actions().at(0)->trigger();
    QCOMPARE(tileNames(m_page->sceneList()), (QStringList{"apple", "blue", "Kitchen", "Room 2", "Room 10"}));
}

void TestScenesPage::clickOnTheEmptyPageClearsTheSelection()
{
    SceneListWidget* list = m_page->sceneList();
    list->addSceneItem(addScene("first", 1), -1);
    ListItemAbs* last = list->addSceneItem(addScene("last", 2), -1);
    m_page->resize(1000, 700);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QVERIFY(last->isSelected());
    QVERIFY(m_page->isOperateVisible());

    // Below the tiles: nothing is selected any more, and Delete asks nothing.
    QWidget* contents = list->scrollContents();
    const QPoint empty(contents->width() - 20, contents->height() - 20);
    // Makes sure the point really is bare background: a click that landed on a tile would select
    // it instead of clearing the selection.
    QVERIFY(!contents->childAt(empty));
    QTest::mouseClick(contents, Qt::LeftButton, Qt::NoModifier, empty);
    QVERIFY(!last->isSelected());
    QVERIFY(!m_page->isOperateVisible());
    // Ready to confirm if a box does come up, so a wrongly offered deletion would show both in the
    // count and in the missing tile.
    BoxAnswerer box(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(box.asked, 0);
    QCOMPARE(tileNames(list), (QStringList{"first", "last"}));
}

void TestScenesPage::operateButtonLeavesWithTheSelectedTiles()
{
    SceneListWidget* list = m_page->sceneList();
    list->addSceneItem(addScene("kept", 1), -1);
    ListItemAbs* doomed = list->addSceneItem(addScene("doomed", 2), -1);
    list->selectOnly(doomed);
    QVERIFY(m_page->isOperateVisible());
    BoxAnswerer yes(1);
    QTest::keyClick(list, Qt::Key_Delete);
    // One question for one deletion. The button has to go as well, since the tile it acted on was
    // the whole selection.
    QCOMPARE(yes.asked, 1);
    QCOMPARE(tileNames(list), QStringList{"kept"});
    QVERIFY(!m_page->isOperateVisible());

    // A load replaces every tile, the selected one too.
    list->selectOnly(list->allItems().first());
    QVERIFY(m_page->isOperateVisible());
    QVERIFY(saveAndRead().isObject());
    const QString file = ProjectManger::instance()->m_projectFilePath;
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));
    // The name is the same as before the load but the tile is a new one, so the old selection must
    // not carry over to it and the button must be hidden.
    QCOMPARE(tileNames(list), QStringList{"kept"});
    QVERIFY(!m_page->isOperateVisible());
}

void TestScenesPage::withoutAProjectThePageSaysSo()
{
    closeProject();
    // The page from init() was built while a project was open, so a fresh one is needed to check
    // what a page shows when it starts without any.
    m_page.reset(new ZLVSceneManage(nullptr));
    m_page->show();
    // The text of the message box, which differs from the title at its end: "then add the scenes"
    // here, "to add scenes" there. Both are compared whole, so a change to either wording has to
    // be made here too.
    const QString noProject =
        QStringLiteral("No project is open. Create a new project or open one, then add the scenes.");
    QCOMPARE(m_page->titleText(),
             QStringLiteral("No project is open. Create a new project or open one to add scenes."));

    // The add tile and dropped pictures tell why nothing comes.
    BoxAnswerer box(1);
    QTest::mouseClick(m_page->sceneList()->addItem(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 140));
    QCOMPARE(box.asked, 1);
    QVERIFY2(box.texts.contains(noProject), qPrintable(box.texts.join('|')));
    QTemporaryDir source;
    const QString picture = source.path() + "/p.jpg";
    QVERIFY(writePicture(picture, 400, 200));
    dropFilesOn(m_page->sceneList(), {picture});
    // The second box comes from the drop. Both ways of adding scenes give their reason, and
    // neither leaves a tile behind.
    QCOMPARE(box.asked, 2);
    QVERIFY(m_page->sceneList()->allItems().isEmpty());
}

void TestScenesPage::manyGroupsLoadInFewProgressSteps()
{
    // Each step redraws the window: one per tile made the load quadratic.
    addScene("r1", 1);
    const int groups = 1500;
    for (int i = 0; i < groups; ++i)
        addGroup(QStringLiteral("g%1").arg(i), i + 2);
    QVERIFY(saveAndRead().isObject());
    const QString file = ProjectManger::instance()->m_projectFilePath;
    QSignalSpy progress(m_page.data(), &ZLVSceneManage::sigUpdateProgress);
    ProjectManger::instance()->clearProject();
    QVERIFY(loadAndWait(file));
    QCOMPARE(m_page->sceneList()->allItems().size(), groups + 1);
    // One step per tile would give about 1501 signals, far over the limit. The last step still
    // reads 1 of 1, because progress counts scenes and the 1500 empty groups hold none.
    QVERIFY2(progress.size() >= 1 && progress.size() <= 101, qPrintable(QString::number(progress.size())));
    QCOMPARE(progress.last().at(0).toInt(), 1);
    QCOMPARE(progress.last().at(1).toInt(), 1);
    // An empty group makes no mosaic until a scene comes.
    ListItemGroup* tile = nullptr;
    for (ListItemAbs* item : m_page->sceneList()->allItems()) {
        // The first tile is the scene r1, for which the cast gives null; the loop ends at the
        // first group and leaves it in tile.
        if ((tile = qobject_cast<ListItemGroup*>(item)))
            break;
    }
    QVERIFY(tile);
    QVERIFY(!tile->thumbList());
    addScene("late", 3, tile->group());
    // Adding a scene changes the group in the project; this call brings the tile in line with it,
    // and one scene gives one thumbnail.
    tile->followGroup();
    QVERIFY(tile->thumbList());
    QCOMPARE(tile->thumbList()->thumbnails().size(), 1);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
ZLV_TEST_MAIN(TestScenesPage)
#include "tst_scenespage.moc"
