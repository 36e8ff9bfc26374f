/*
 * Drives a SceneListWidget the way a user does, through clicks, keys, commands and typed names,
 * then checks the tiles, the scene and group model behind them and the saved project. Each test
 * starts from a fresh project in a temporary directory and an empty LT_Manage list, which init
 * makes and cleanup takes apart; tests of other roles build their own list on the same project.
 * Commands that ask a question are met by a BoxAnswerer, which has to exist before the command
 * runs. Functions ending in _data supply the rows for the test whose name they carry.
 */
#include "scenelistfixture.h"

#include "gpsmatcher.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "listitemadd.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "flowlayout.h"
#include "problemlistdialog.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenearrangement.h"
#include "scenelistcommands.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "testwaits.h"
#include "thumbnailloader.h"
#include "tourscenelist.h"

#include "zlvtestmain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedPointer>
#include <QSignalSpy>

using namespace scenelistfixture;

namespace {

// The point is relative to the tile and well inside its 236 by 152 cell. The event is sent
// straight to the tile, so tests can use this without showing the list first.
void click(QWidget* tile, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(tile, button, mods, QPoint(100, 50));
}

// Names come in list order, not in the order of the clicks: selecting s5 and then s3 still gives
// s3, s5.
QStringList selectedNames(SceneListWidget* list)
{
    QStringList names;
    for (ListItemAbs* tile : list->allItems()) {
        if (tile->isSelected())
            names << tile->itemName();
    }
    return names;
}

// Keeps the menu's own order, so tests can compare whole lists. Callers run createContextMenu and
// updateMenuActions first, because the result depends on the visibility those leave on the
// actions.
QStringList visibleActions(SceneListWidget* list)
{
    QStringList texts;
    for (QAction* action : list->menuActions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

} // namespace

// QtTest runs init and cleanup around each test and around each data row, so no row sees the
// scenes of another.
class TestSceneListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshTilesAndTheAddTile();
    void addTileShowsOnlyOnTheScenesPage_data();
    void addTileShowsOnlyOnTheScenesPage();
    void addTileClickStartsImportWithoutModifiers();
    void plainCtrlAndShiftClicks();
    void ctrlClickClearsTheRangeAnchor();
    void looksFollowTheTileState();
    void clickOnSelectedTileStartsRenaming();
    void pressOnEmptyAreaClearsSelection();
    void rubberBandSelectsWhatItTouches();
    void keyboardCommandsOnlyInEditingRoles();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void menuOnUnselectedTileSelectsItAlone();
    void topBringsSelectionToTheFront();
    void deleteAsksAndRemovesScenes();
    void deletingAHeadNamesTheSistersGoingWithIt_data();
    void deletingAHeadNamesTheSistersGoingWithIt();
    void deletingAGroupDeletesItsScenesWithTheirLinks();
    void deletingEverySceneOfTheGroupDialogLeavesItToTheOwner();
    void establishAndDissolveSisterhood();
    void establishSisterhoodAsksOnlyWhenHotspotsExist();
    void establishGroupAndDissolveIt();
    void dissolvedGroupTilesShowInTheirCells();
    void sortByNameRenumbers();
    void thumbnailPaintsAsItsFile_data();
    void thumbnailPaintsAsItsFile();
    void renamingMarksTheProjectModified();
    void emptyNameNeverBecomesTheName();
    void escapeRestoresTheOldName();
    void typedNamesStayOutOfTheLog();
    void firstSceneIdSkipsEmptyGroups();
    void importedSceneSortsLast();
    void importWithoutProjectMakesNoFolder();
    void failedPicturesOfAnImportComeAsOneList();
    void hotspotDotsFollowTheHotspots_data();
    void hotspotDotsFollowTheHotspots();
    void savedFileFollowsTheCommands();
    void savedFileFollowsSistersSortAndDelete();
    void doubleClickAsksTheOwnerToEdit_data();
    void doubleClickAsksTheOwnerToEdit();
    void tilesFollowAnArrangementMadeElsewhere();
    void stripMapMarksFollowTheEarthMap();

private:
    // Replaced in init and not released in cleanup, so the directory outlives both the list and
    // the closing of the project that lives in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
    // Scenes in the order they were created, whatever the list does later: after fillRoot,
    // m_scenes[1] is s2 even when s2 has moved to the front. These are plain pointers into the
    // current project, which is why init empties the list.
    QList<SceneManage*> m_scenes;
    void fillRoot(int count);
};

// The project has to be open before the list is made and before any helper adds a scene.
void TestSceneListWidget::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
    m_scenes.clear();
}

// The order matters: the tiles hold pointers to scenes, so the list and its tiles go before the
// project is closed.
void TestSceneListWidget::cleanup()
{
    m_list.reset();
    // Objects given to deleteLater wait for an event loop that does not run between tests; sending
    // their events here destroys them while the project is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

// Adds scenes to the model and a tile for each at the end of m_list. Names and places count from
// 1, so fillRoot(2) gives s1 at place 1 and s2 at place 2. A second call in one test would start
// again at s1.
void TestSceneListWidget::fillRoot(int count)
{
    for (int i = 0; i < count; ++i) {
        SceneManage* scene = addScene(QStringLiteral("s%1").arg(i + 1), i + 1);
        m_scenes << scene;
        m_list->addSceneItem(scene, -1);
    }
}

// Tiles built without a list or a scene must answer with neutral values, and so must a list and a
// project that hold no scenes yet.
void TestSceneListWidget::freshTilesAndTheAddTile()
{
    ListItemScene fresh;
    QCOMPARE(fresh.itemType(), int(IT_None));
    QCOMPARE(fresh.itemId(), -1);
    QVERIFY(!fresh.scene() && !fresh.group() && !fresh.isSelected() && !fresh.isRenaming() && !fresh.list());

    ListItemAdd add;
    // The add tile has no name to edit, so this call must change nothing; isRenaming is checked
    // for it below.
    add.startRename();
    QCOMPARE(add.getInsertLocal(), 0);
    QCOMPARE(add.sceneCount(), 0);
    QCOMPARE(add.itemName(), QStringLiteral("__Undefined"));
    QVERIFY(!add.isRenaming());

    QVERIFY(m_list->allItems().isEmpty());
    QCOMPARE(m_list->firstSceneId(), -1);
    QVERIFY(TourSceneList::json(*ProjectManger::instance(), nullptr).isNull());
}

void TestSceneListWidget::addTileShowsOnlyOnTheScenesPage_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<bool>("visible");
    QTest::newRow("scenes page") << int(LT_Manage) << true;
    QTest::newRow("group dialog") << int(LT_GroupEdit) << false;
    QTest::newRow("scene editor") << int(LT_SceneEdit) << false;
    QTest::newRow("mosaic") << int(LT_GroupThumb) << false;
}

void TestSceneListWidget::addTileShowsOnlyOnTheScenesPage()
{
    QFETCH(int, listType);
    QFETCH(bool, visible);
    QScopedPointer<SceneListWidget> list(makeList(listType));
    QCOMPARE(!list->addItem()->isHidden(), visible);
    // The add tile keeps layout index 0 even in the roles that hide it, so the first scene tile
    // sits at layout index 1.
    QCOMPARE(list->flowLayout()->indexOfWidget(list->addItem()), 0);
    // The two roles that expect a drop indicator are the scenes page and the group dialog; the
    // scene editor and the mosaic must have none.
    QCOMPARE(list->dragDrop().dropIndicator() != nullptr, listType == LT_Manage || listType == LT_GroupEdit);
}

void TestSceneListWidget::addTileClickStartsImportWithoutModifiers()
{
    ListItemAdd add;
    QSignalSpy clicked(&add, &ListItemAdd::sigClicked);
    // These clicks go to the tile itself and not to its button. With Ctrl or Shift held they must
    // not start an import, so the count stays 0 until the plain click.
    QTest::mouseClick(&add, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 140));
    QTest::mouseClick(&add, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 140));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&add, Qt::LeftButton, Qt::NoModifier, QPoint(5, 140));
    QCOMPARE(clicked.count(), 1);
    // The button inside the tile does not look at modifiers: a Ctrl click on it still counts,
    // taking the total from 1 to 2.
    QTest::mouseClick(add.findChild<QWidget*>("pbAdd"), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 2);
}

// One selection is carried through a chain of clicks, so each expected result depends on the steps
// before it.
void TestSceneListWidget::plainCtrlAndShiftClicks()
{
    fillRoot(5);
    const QList<ListItemAbs*> t = m_list->allItems();
    QSignalSpy changed(m_list.data(), &SceneListWidget::sigSelectionChanged);

    // Shift with neither anchor nor current tile: only that tile, and it anchors.
    click(t[1], Qt::ShiftModifier);
    QCOMPARE(selectedNames(m_list.data()), QStringList{"s2"});
    QCOMPARE(m_list->selection().rangeAnchor(), t[1]);
    // The range runs from the anchor s2 to the clicked s4 and takes in s3 between them. The next
    // Shift click runs from the same anchor the other way and drops s3 and s4.
    click(t[3], Qt::ShiftModifier);
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s2", "s3", "s4"}));
    click(t[0], Qt::ShiftModifier); // the anchor stays
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s1", "s2"}));

    // A plain click ends the range and leaves one tile selected, whatever was selected before.
    click(t[4]);
    QCOMPARE(selectedNames(m_list.data()), QStringList{"s5"});
    click(t[2], Qt::ControlModifier);
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s3", "s5"}));
    click(t[4], Qt::ControlModifier); // unselects, current stays s3
    QCOMPARE(selectedNames(m_list.data()), QStringList{"s3"});
    QCOMPARE(m_list->selection().currentItem(), t[2]);
    // Six clicks changed the selection, so at least six announcements are due. The check is a
    // lower bound because one click may announce more than once.
    QVERIFY(changed.count() >= 6);
}

// Checks the name of the look together with a painted pixel, so a tile that reports a new look
// without being restyled fails.
void TestSceneListWidget::looksFollowTheTileState()
{
    fillRoot(2);
    const QList<ListItemAbs*> t = m_list->allItems();
    // The border pixel of the tile's mask, as the list's sheet paints it.
    auto borderColour = [](ListItemAbs* tile) { return tile->grab().toImage().pixelColor(1, 76); };
    QCOMPARE(t[0]->currentLook(), QStringLiteral("unselected"));
    QCOMPARE(borderColour(t[0]), QColor(0x1c, 0x1f, 0x24));

    // No real pointer enters the tile in a test, so the enter and leave events are sent by hand.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(t[0], &enter);
    QCOMPARE(t[0]->currentLook(), QStringLiteral("hover"));
    m_list->selectOnly(t[0]);
    QCOMPARE(t[0]->currentLook(), QStringLiteral("selected"));
    QCOMPARE(borderColour(t[0]), QColor(Qt::white));
    // Leaving ends the hover look but must not touch the selected one.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(t[0], &leave);
    QCOMPARE(t[0]->currentLook(), QStringLiteral("selected"));

    // The leave event came before, so losing the selection has to bring s1 back to unselected and
    // not to hover.
    m_list->selectOnly(t[1]);
    QCOMPARE(t[0]->currentLook(), QStringLiteral("unselected"));
    QCOMPARE(borderColour(t[0]), QColor(0x1c, 0x1f, 0x24));
    QCOMPARE(t[1]->currentLook(), QStringLiteral("selected"));
}

// A Ctrl click breaks the range under way. Had the anchor stayed at s1, the last Shift click would
// select s1 to s5 instead of s4 and s5.
void TestSceneListWidget::ctrlClickClearsTheRangeAnchor()
{
    fillRoot(5);
    const QList<ListItemAbs*> t = m_list->allItems();
    click(t[0]);
    click(t[1], Qt::ShiftModifier);
    QCOMPARE(m_list->selection().rangeAnchor(), t[0]);
    click(t[3], Qt::ControlModifier);
    QVERIFY(!m_list->selection().rangeAnchor());
    // The next range starts at the ctrl-clicked tile.
    click(t[4], Qt::ShiftModifier);
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s4", "s5"}));
}

// The first click only selects; a click on a tile that is already selected opens its name for
// editing. The check between the two clicks keeps one click from doing both.
void TestSceneListWidget::clickOnSelectedTileStartsRenaming()
{
    fillRoot(2);
    auto* tile = static_cast<ListItemScene*>(m_list->allItems().first());
    click(tile);
    QVERIFY(tile->isSelected());
    QVERIFY(!tile->isRenaming());
    click(tile);
    QVERIFY(tile->isRenaming());
    // Selecting another tile ends it.
    click(m_list->allItems().at(1));
    QVERIFY(!tile->isRenaming());
}

void TestSceneListWidget::pressOnEmptyAreaClearsSelection()
{
    fillRoot(2);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
    m_list->selectAll();
    // With two scenes the tiles fill one row that ends at about x 777 and y 171, so this point
    // hits none of them.
    const QPoint empty(900, 600);
    // With Shift held, a press on the empty area must keep both tiles selected; the plain click
    // after it clears them.
    QTest::mousePress(m_list.data(), Qt::LeftButton, Qt::ShiftModifier, empty);
    QTest::mouseRelease(m_list.data(), Qt::LeftButton, Qt::ShiftModifier, empty);
    QCOMPARE(selectedNames(m_list.data()).size(), 2);
    QTest::mouseClick(m_list.data(), Qt::LeftButton, Qt::NoModifier, empty);
    QVERIFY(selectedNames(m_list.data()).isEmpty());

    // The scene editor's strip marks the scene being edited, so a click beside its tiles must not
    // take that selection away.
    QScopedPointer<SceneListWidget> strip(makeList(LT_SceneEdit));
    SceneManage* scene = addScene("strip", 9);
    strip->addSceneItem(scene, -1);
    strip->setCurrentScene(scene);
    strip->show();
    QTest::mouseClick(strip.data(), Qt::LeftButton, Qt::NoModifier, empty);
    QCOMPARE(selectedNames(strip.data()), QStringList{"strip"});
}

void TestSceneListWidget::rubberBandSelectsWhatItTouches()
{
    fillRoot(5);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
    const QList<ListItemAbs*> t = m_list->allItems();
    click(t[4]); // selected before, outside the band: unselected afterwards
    // Row 1 holds the add tile and s1..s2 at x 20, 281, 542; the band touches
    // only the lower-left corner of s2 (x 542..777, y 20..171) and s1.
    const QPoint from(300, 5);
    // The band covers x 300 to 560 and y 5 to 30. It meets s1 from x 300 and s2 from x 542, both
    // between y 20 and 30, while the add tile ends at about x 255 and stays outside. The press at
    // y 5 is above the row, so it starts a band and not a click on a tile.
    const QPoint to(560, 30);
    QTest::mousePress(m_list.data(), Qt::LeftButton, Qt::NoModifier, from);
    // The move is built by hand to say that the left button is held down during it, which is what
    // makes it a drag.
    QMouseEvent move(QEvent::MouseMove, to, m_list->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list.data(), &move);
    // The band exists between press and release. The selection already follows it during the move,
    // before the button is let go.
    QVERIFY(m_list->selection().rubberBand() && m_list->selection().rubberBand()->isVisible());
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s1", "s2"}));
    QTest::mouseRelease(m_list.data(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(!m_list->selection().rubberBand());
}

void TestSceneListWidget::keyboardCommandsOnlyInEditingRoles()
{
    fillRoot(3);
    QTest::keyClick(m_list.data(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedNames(m_list.data()).size(), 3);

    // An answer of 0 turns the question down, so the three tiles must still be there. The answerer
    // stays alive to the end of the test and would also count a question raised by the strip.
    BoxAnswerer cancel(0);
    QTest::keyClick(m_list.data(), Qt::Key_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(cancel.asked, 1, zlvtest::kEventWaitMs);
    QCOMPARE(m_list->allItems().size(), 3);

    QScopedPointer<SceneListWidget> strip(makeList(LT_SceneEdit));
    strip->addSceneItem(m_scenes.first(), -1);
    QTest::keyClick(strip.data(), Qt::Key_A, Qt::ControlModifier);
    // In the scene editor's role neither key may do anything: nothing gets selected and the count
    // of questions stays at 1.
    QTest::keyClick(strip.data(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(selectedNames(strip.data()).isEmpty());
    QCOMPARE(cancel.asked, 1);
}

// Each letter of the selection column makes one selected tile, so "hs" is a sister head together
// with a plain scene. The expected texts are in menu order.
void TestSceneListWidget::contextMenuEntries_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<QString>("selection"); // s scene, h head, g group
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one scene, page") << int(LT_Manage) << "s"
                                     << QStringList{"Top", "Replace", "Rename", "Delete", "Add New Group"};
    // The same selection as in the row above, but the group dialog offers no Add New Group.
    QTest::newRow("one scene, dialog") << int(LT_GroupEdit) << "s" << QStringList{"Top", "Replace", "Rename", "Delete"};
    // Replace and Rename need a single target and disappear with two scenes, while Establish
    // Sisterhood appears. With a head among them, as in the next row, Dissolve Sisterhood takes
    // its place.
    QTest::newRow("two scenes") << int(LT_Manage) << "ss"
                                << QStringList{"Top", "Delete", "Add New Group", "Establish Sisterhood"};
    QTest::newRow("head with scenes") << int(LT_Manage) << "hs"
                                      << QStringList{"Top", "Delete", "Add New Group", "Dissolve Sisterhood"};
    QTest::newRow("one group") << int(LT_Manage) << "g" << QStringList{"Dissolve Group", "Top", "Rename", "Delete"};
    // Replace stays because the selection holds exactly one scene beside the group; Rename goes
    // because two tiles are selected.
    QTest::newRow("group and scene") << int(LT_Manage) << "gs"
                                     << QStringList{"Dissolve Group", "Top", "Replace", "Delete", "Add New Group"};
}

void TestSceneListWidget::contextMenuEntries()
{
    QFETCH(int, listType);
    QFETCH(QString, selection);
    QFETCH(QStringList, expected);
    QScopedPointer<SceneListWidget> list(makeList(listType));
    // Numbers the names and places, so that tiles of the same kind stay distinct.
    int i = 0;
    for (QChar kind : selection) {
        ListItemAbs* tile = nullptr;
        if (kind == 'g') {
            GroupManger* group = addGroup(QStringLiteral("g%1").arg(i), i);
            addScene(QStringLiteral("in%1").arg(i), i, group);
            tile = list->addGroupItem(group, -1);
        } else {
            SceneManage* scene = addScene(QStringLiteral("x%1").arg(i), i);
            // The sister is attached before the tile is made, so the tile is created for a scene
            // that is already a head.
            if (kind == 'h')
                makeSisters(scene, {addScene(QStringLiteral("sis%1").arg(i), i)});
            tile = list->addSceneItem(scene, -1);
        }
        list->setItemSelected(tile, true);
        ++i;
    }
    // The actions have to exist before updateMenuActions can show or hide them for the current
    // selection.
    list->createContextMenu();
    list->updateMenuActions();
    QCOMPARE(visibleActions(list.data()), expected);
}

// Setting the pressed tile takes the place of a right click. The menu acts on the selection if the
// pressed tile belongs to it; otherwise the pressed tile becomes the selection.
void TestSceneListWidget::menuOnUnselectedTileSelectsItAlone()
{
    fillRoot(3);
    const QList<ListItemAbs*> t = m_list->allItems();
    m_list->setItemSelected(t[0], true);
    m_list->setItemSelected(t[1], true);
    // The menu opened on a tile of the selection keeps the selection.
    m_list->selection().setPressedItem(t[1]);
    m_list->createContextMenu();
    m_list->updateMenuActions();
    QCOMPARE(selectedNames(m_list.data()), (QStringList{"s1", "s2"}));
    // Opened on another tile, that tile alone.
    m_list->selection().setPressedItem(t[2]);
    m_list->updateMenuActions();
    QCOMPARE(selectedNames(m_list.data()), QStringList{"s3"});
    QCOMPARE(visibleActions(m_list.data()).contains("Rename"), true);
}

void TestSceneListWidget::topBringsSelectionToTheFront()
{
    fillRoot(5);
    const QList<ListItemAbs*> t = m_list->allItems();
    // Takes the present state as unmodified, so isModified further down reports what the command
    // did and not the scenes added by fillRoot.
    ProjectManger::instance()->takeTextAsRead();
    // s1 is already in front, so bringing it to the top changes nothing and must not mark the
    // project modified.
    m_list->setItemSelected(t[0], true);
    m_list->commands().onTopItems();
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    QVERIFY(!ProjectManger::instance()->isModified());

    m_list->selectOnly(t[2]);
    // Selected tiles move to the front in their mutual order: s3 and s5 lead, then s1, s2 and s4
    // follow as they were.
    m_list->setItemSelected(t[4], true);
    m_list->commands().onTopItems();
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s3", "s5", "s1", "s2", "s4"}));
    // The scenes are passed in their expected new order, so 1 to 5 in sequence shows that the
    // model was renumbered along with the tiles.
    QCOMPARE(orderIndexesOf({m_scenes[2], m_scenes[4], m_scenes[0], m_scenes[1], m_scenes[3]}),
             (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(ProjectManger::instance()->isModified());
}

void TestSceneListWidget::deleteAsksAndRemovesScenes()
{
    fillRoot(3);
    const QList<ListItemAbs*> t = m_list->allItems();
    m_list->setItemSelected(t[1], true);
    {
        // The block ends this answerer before the next one is made. Closing the question without
        // choosing must count as a refusal, so all three tiles stay.
        BoxAnswerer close(-1);
        m_list->commands().onDeleteItems();
        QCOMPARE(close.asked, 1);
        QCOMPARE(m_list->allItems().size(), 3);
    }
    BoxAnswerer sure(1);
    m_list->commands().onDeleteItems();
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s3"}));
    QVERIFY(!ProjectManger::instance()->findScene(m_scenes[1]->getSceneId()));
    // The command queues the scene's folder in the project's list of pending deletions, and that
    // entry is what the test looks for.
    QVERIFY(ProjectManger::instance()->pendingDeletePaths().contains(m_scenes[1]->sceneFolder()));
    // The scenes left close the gap: s3 moves from place 3 to place 2.
    QCOMPARE(orderIndexesOf({m_scenes[0], m_scenes[2]}), (QList<int>{1, 2}));
}

void TestSceneListWidget::deletingAHeadNamesTheSistersGoingWithIt_data()
{
    QTest::addColumn<int>("listType");
    QTest::newRow("scenes page") << int(LT_Manage);
    QTest::newRow("group dialog") << int(LT_GroupEdit);
}

// Sisters have no tile of their own here, so the question is where the user learns that deleting a
// head takes them too. The test goes through real clicks and the Delete key in both roles that can
// delete.
void TestSceneListWidget::deletingAHeadNamesTheSistersGoingWithIt()
{
    QFETCH(int, listType);
    // On the scenes page the group is null, and the scenes below are added without one.
    GroupManger* group = listType == LT_GroupEdit ? addGroup("wing", 1) : nullptr;
    QScopedPointer<SceneListWidget> list(makeList(listType));
    SceneManage* porch = addScene("Porch", 1, group);
    SceneManage* hall = addScene("Hall", 2, group);
    SceneManage* east = addScene("Hall east", 3, group);
    SceneManage* west = addScene("Hall west", 4, group);
    makeSisters(hall, {east, west});
    ListItemAbs* porchTile = list->addSceneItem(porch, -1);
    ListItemAbs* hallTile = list->addSceneItem(hall, -1);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.data()));
    const QString sistersGo = QStringLiteral("These sister scenes are deleted with it, with their folders:");

    // A scene without sisters: the question names no other scene.
    QTest::mouseClick(porchTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    {
        BoxAnswerer cancel(0);
        QTest::keyClick(list.data(), Qt::Key_Delete);
        QCOMPARE(cancel.asked, 1);
        QVERIFY2(!cancel.texts.join('\n').contains(sistersGo), qPrintable(cancel.texts.join('\n')));
    }
    // The head: every sister that goes with it is named.
    QTest::mouseClick(hallTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    {
        // The names must follow the sentence in sister order, each in quotes and separated by
        // commas. Answering 0 leaves the family in the project for the real deletion below.
        BoxAnswerer cancel(0);
        QTest::keyClick(list.data(), Qt::Key_Delete);
        QCOMPARE(cancel.asked, 1);
        const QString asked = cancel.texts.join('\n');
        QVERIFY2(asked.contains(sistersGo + QStringLiteral(" \"Hall east\", \"Hall west\".")), qPrintable(asked));
    }
    QVERIFY(ProjectManger::instance()->findScene(east->getSceneId()));
    // The ids are copied before the deletion, so the lookups afterwards do not go through the
    // pointers of deleted scenes.
    const QList<int> family{hall->getSceneId(), east->getSceneId(), west->getSceneId()};
    // The head's tile is still selected after the refused question, so pressing Delete again is
    // enough.
    BoxAnswerer sure(1);
    QTest::keyClick(list.data(), Qt::Key_Delete);
    QCOMPARE(sure.asked, 1);
    for (int gone : family)
        QVERIFY(!ProjectManger::instance()->findScene(gone));
    QVERIFY(ProjectManger::instance()->findScene(porch->getSceneId()));
}

// The group holds a head and its sister, each the target of a switch from a scene outside.
// Deleting the group must remove both scenes and everything that pointed at them.
void TestSceneListWidget::deletingAGroupDeletesItsScenesWithTheirLinks()
{
    fillRoot(1);
    SceneManage* outside = m_scenes.first();
    GroupManger* group = addGroup("doomed", 2);
    SceneManage* inGroup = addScene("inside", 2, group);
    SceneManage* sister = addScene("sister", 3, group);
    makeSisters(inGroup, {sister});
    addSwitch(outside, inGroup);
    addSwitch(outside, sister);
    addGuidePointOn(inGroup);
    ListItemGroup* tile = m_list->addGroupItem(group, -1);
    QCOMPARE(outside->getHotspotCount(), 2);

    QSignalSpy countChanged(m_list.data(), &SceneListWidget::sigSceneCountChanged);
    m_list->selectOnly(tile);
    BoxAnswerer sure(1);
    m_list->commands().onDeleteItems();

    QCOMPARE(tileNames(m_list.data()), QStringList{"s1"});
    QVERIFY(!ProjectManger::instance()->groupIdExists(group->getGroupId()));
    QCOMPARE(outside->getHotspotCount(), 0);                 // incoming switches went
    QVERIFY(ProjectManger::instance()->m_guidePoints.isEmpty()); // and the guide point
    QVERIFY(ProjectManger::instance()->pendingDeletePaths().contains(sister->sceneFolder()));
    // Two scenes went, but the change of the count is announced once for the whole command.
    QCOMPARE(countChanged.count(), 1);
}

// When the whole content of the group dialog is chosen, the list emits sigDelGroup and removes
// nothing itself. Tiles and scenes must still be there, since the owner decides what happens to
// the group.
void TestSceneListWidget::deletingEverySceneOfTheGroupDialogLeavesItToTheOwner()
{
    GroupManger* group = addGroup("g", 1);
    QScopedPointer<SceneListWidget> dialogList(makeList(LT_GroupEdit));
    for (int i = 0; i < 3; ++i)
        dialogList->addSceneItem(addScene(QStringLiteral("d%1").arg(i), i, group), -1);
    QSignalSpy delGroup(dialogList.data(), &SceneListWidget::sigDelGroup);
    QSignalSpy delScene(dialogList.data(), &SceneListWidget::sigDelScene);
    dialogList->selectAll();
    BoxAnswerer sure(1);
    dialogList->commands().onDeleteItems();
    QCOMPARE(delGroup.count(), 1);
    QCOMPARE(delScene.count(), 0);
    QCOMPARE(dialogList->allItems().size(), 3);
    QCOMPARE(group->getSceneCount(true), 3);
}

void TestSceneListWidget::establishAndDissolveSisterhood()
{
    fillRoot(4);
    const QList<ListItemAbs*> t = m_list->allItems();
    // The first tile handed in becomes the head. The other two lose their tiles, and the head then
    // counts three scenes: itself and two sisters.
    m_list->commands().establishSister({t[1], t[2], t[3]});
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s2"}));
    auto* head = static_cast<ListItemScene*>(m_list->allItems().at(1));
    QCOMPARE(head->itemType(), int(IT_SisterScene));
    QCOMPARE(head->sceneCount(), 3);
    QCOMPARE(m_scenes[2]->getSisterMainId(), m_scenes[1]->getSceneId());
    QCOMPARE(m_scenes[3]->getSisterItem(), QStringLiteral("s4"));
    // s2, s3 and s4 already followed each other, so joining them changes no number.
    QCOMPARE(orderIndexesOf(m_scenes), (QList<int>{1, 2, 3, 4}));

    // Moving the head to the front takes its sisters along in the numbering.
    m_list->selectOnly(head);
    m_list->commands().onTopItems();
    // The numbers are listed in creation order: s1 is now fourth, and s2, s3 and s4 hold places 1,
    // 2 and 3.
    QCOMPARE(orderIndexesOf(m_scenes), (QList<int>{4, 1, 2, 3}));

    QSignalSpy toGroup(m_list.data(), &SceneListWidget::sigSisterSceneToGroup);
    QSignalSpy dissolved(m_list.data(), &SceneListWidget::sigDissolveSister);
    m_list->commands().dissolveSister({head});
    // Released sisters get their tiles back directly after their former head, ahead of s1.
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s2", "s3", "s4", "s1"}));
    QCOMPARE(head->itemType(), int(IT_Scene));
    QVERIFY(!m_scenes[1]->hasSisters() && m_scenes[2]->isMainScene());
    // One signal per released sister and none for the head. The second signal carries 3, which is
    // where s4 now stands.
    QCOMPARE(toGroup.count(), 2);
    QCOMPARE(toGroup.at(1).at(1).toInt(), 3);
    QCOMPARE(dissolved.count(), 1);
}

// Joining scenes as sisters costs them their hotspots, so the user is asked first; a refusal must
// leave both tiles and the hotspot alone.
void TestSceneListWidget::establishSisterhoodAsksOnlyWhenHotspotsExist()
{
    fillRoot(3);
    const QList<ListItemAbs*> t = m_list->allItems();
    addHotspotAt(m_scenes[0], 10, 10);
    {
        BoxAnswerer no(0);
        m_list->commands().establishSister({t[0], t[1]});
        QCOMPARE(no.asked, 1);
        QCOMPARE(m_list->allItems().size(), 3);
        QCOMPARE(m_scenes[0]->getHotspotCount(), 1);
    }
    BoxAnswerer yes(1);
    m_list->commands().establishSister({t[0], t[1]});
    QCOMPARE(yes.asked, 1);
    QCOMPARE(m_scenes[0]->getHotspotCount(), 0);
    QCOMPARE(static_cast<ListItemScene*>(t[0])->hpMarkCount(), 0);
    // s1 is a head by now and simply takes s3 as another sister. The hotspots went with the
    // accepted question, so the count must stay at 1.
    m_list->commands().establishSister({t[0], t[2]}); // no hotspots left: no question
    QCOMPARE(yes.asked, 1);
}

void TestSceneListWidget::establishGroupAndDissolveIt()
{
    fillRoot(4);
    const QList<ListItemAbs*> t = m_list->allItems();
    // The sister is attached straight in the model after the tiles were made, so the tile's mark
    // has to be set by hand on the next line.
    makeSisters(m_scenes[3], {addScene("hidden sister", 9)});
    static_cast<ListItemScene*>(t[3])->setSisterMark(true);
    // Plain scenes and sister heads are passed as two separate lists. The group counts three
    // scenes, s3, s4 and the hidden sister, and stands at place 3 after s1 and s2.
    m_list->commands().establishGroup({t[2]}, {t[3]});
    QCOMPARE(m_list->allItems().size(), 3);
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(2));
    QVERIFY(groupTile);
    GroupManger* group = groupTile->group();
    QCOMPARE(group->getSceneCount(true), 3);
    QCOMPARE(group->getData()->group_insert_local, 3);
    QCOMPARE(groupTile->sceneCount(), 3);
    QCOMPARE(groupTile->thumbList()->thumbnails().size(), 2); // the sister shows no thumbnail

    m_list->commands().dissolveGroup({groupTile});
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s2", "s3", "s4"}));
    QVERIFY(!ProjectManger::instance()->groupIdExists(group->getGroupId()));
    QCOMPARE(m_scenes[2]->getOwner(), ProjectManger::instance()->getRootGroup());
    // The group id kept in the scene's data has to change together with the owner, for the sister
    // head as for the plain scene.
    QCOMPARE(m_scenes[3]->getData()->groupId, 101);
}

void TestSceneListWidget::dissolvedGroupTilesShowInTheirCells()
{
    // Three tiles of 236, two gaps of 25 and 40 for the margins make 798, and 30 more give 828. A
    // fourth tile would need another 261, so the rows break after three.
    m_list->resize(3 * 236 + 2 * 25 + 40 + 30, 600); // three tiles a row
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
    fillRoot(5);
    const QList<ListItemAbs*> t = m_list->allItems();
    m_list->commands().establishGroup({t[1], t[2], t[3]}, {});
    // Lets the grouped page settle, so dissolving starts from tiles that are already laid out.
    QCoreApplication::processEvents();
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(1));
    QVERIFY(groupTile);

    m_list->commands().dissolveGroup({groupTile});
    const QList<ListItemAbs*> tiles = m_list->allItems();
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    for (int i = 0; i < tiles.size(); ++i) {
        const int cell = i + 1; // after the add tile
        QVERIFY2(tiles.at(i)->isVisible(), qPrintable(tiles.at(i)->itemName()));
        // No events are processed after dissolving, so the tiles must already be in place. For s3,
        // i is 2 and the cell is 3, which is column 0 of row 1, at x 20 and y 197.
        QCOMPARE(tiles.at(i)->pos(), QPoint(20 + (cell % 3) * (236 + 25), 20 + (cell / 3) * (152 + 25)));
    }
}

void TestSceneListWidget::thumbnailPaintsAsItsFile_data()
{
    QTest::addColumn<QSize>("shownSize");
    QTest::newRow("scene tile") << QSize(232, 116);
    QTest::newRow("group mosaic") << QSize(112, 56);
}

// Compares a label filled by ThumbnailLoader with one that gets the stored file directly, at the
// picture's own size and scaled down. The gradient changes colour across the whole picture, so a
// shift or a second scaling shows up in the pixels.
void TestSceneListWidget::thumbnailPaintsAsItsFile()
{
    QFETCH(QSize, shownSize);
    SceneManage* scene = addScene(QStringLiteral("s1"), 1);
    QImage picture(232, 116, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 232, 116);
    gradient.setColorAt(0, QColor(250, 40, 10));
    gradient.setColorAt(1, QColor(10, 90, 240));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString path = ThumbnailLoader::thumbnailPath(scene->getSceneId());
    QVERIFY(picture.save(path, "PNG")); // lossless, whatever the name says
    const QImage stored(path);
    QVERIFY(!stored.isNull());

    QLabel loaded;
    loaded.setScaledContents(true);
    loaded.setFixedSize(shownSize);
    ThumbnailLoader::showOn(&loaded, scene);
    // The picture may arrive after showOn has returned, so the test waits for the pixmap before it
    // grabs the label.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.pixmap(Qt::ReturnByValue).isNull(), zlvtest::kEventWaitMs);
    QLabel direct;
    direct.setScaledContents(true);
    direct.setFixedSize(shownSize);
    direct.setPixmap(QPixmap::fromImage(stored));
    // Both grabs are brought to one pixel format, so a difference can come from the picture alone.
    QCOMPARE(loaded.grab().toImage().convertToFormat(QImage::Format_RGB32),
             direct.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The scenes all start at place 0, so the numbers at the end can come from the sort alone. Case
// does not separate a from A1 or b from B, and b stays ahead of B as it was added.
void TestSceneListWidget::sortByNameRenumbers()
{
    for (const char* name : {"b", "B", "a", "A1"})
        m_list->addSceneItem(addScene(name, 0), -1);
    m_list->commands().sortByName(true);
    QCOMPARE(tileNames(m_list.data()), (QStringList{"a", "A1", "b", "B"}));
    QList<int> locals;
    for (ListItemAbs* tile : m_list->allItems())
        locals << tile->getInsertLocal();
    QCOMPARE(locals, (QList<int>{1, 2, 3, 4}));
    // Sorting rearranges the layout too, and the add tile must still come first.
    QCOMPARE(m_list->flowLayout()->indexOfWidget(m_list->addItem()), 0);
}

// Typing replaces the old name, giving X and not s1X. The model has the new name after the key
// stroke, without waiting for Return.
void TestSceneListWidget::renamingMarksTheProjectModified()
{
    fillRoot(1);
    GroupManger* group = addGroup("old group", 2);
    addScene("g1", 2, group);
    auto* groupTile = m_list->addGroupItem(group, -1);
    auto* sceneTile = static_cast<ListItemScene*>(m_list->allItems().first());

    ProjectManger::instance()->takeTextAsRead();
    sceneTile->startRename();
    auto* edit = sceneTile->findChild<QLineEdit*>("leName");
    QTest::keyClicks(edit, "X");
    QCOMPARE(m_scenes[0]->getSceneName(), QStringLiteral("X"));
    QVERIFY(ProjectManger::instance()->isModified());

    // Resets the modified state left by the scene's rename, so the last check speaks for the group
    // alone.
    ProjectManger::instance()->takeTextAsRead();
    groupTile->startRename();
    QTest::keyClicks(groupTile->findChild<QLineEdit*>("leName"), "Z");
    QCOMPARE(group->getData()->group_name, QStringLiteral("Z"));
    QVERIFY(ProjectManger::instance()->isModified());
}

// One Backspace empties the field because the whole name is selected when renaming starts. The
// scene must still be called s1 after Return, and the tile shows that name again.
void TestSceneListWidget::emptyNameNeverBecomesTheName()
{
    fillRoot(1);
    auto* tile = static_cast<ListItemScene*>(m_list->allItems().first());
    tile->startRename();
    auto* edit = tile->findChild<QLineEdit*>("leName");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(edit->text().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_scenes[0]->getSceneName(), QStringLiteral("s1"));
    QCOMPARE(tile->itemName(), QStringLiteral("s1"));
    QVERIFY(!tile->isRenaming());
}

// Typing writes to the model at once, so Escape has to put the old name back and also undo the
// modified mark. Both kinds of tile are checked.
void TestSceneListWidget::escapeRestoresTheOldName()
{
    fillRoot(1);
    GroupManger* group = addGroup("old group", 2);
    auto* groupTile = m_list->addGroupItem(group, -1);
    auto* sceneTile = static_cast<ListItemScene*>(m_list->allItems().first());
    ProjectManger::instance()->takeTextAsRead();

    sceneTile->startRename();
    auto* edit = sceneTile->findChild<QLineEdit*>("leName");
    QTest::keyClicks(edit, "Hall");
    QCOMPARE(m_scenes[0]->getSceneName(), QStringLiteral("Hall"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(m_scenes[0]->getSceneName(), QStringLiteral("s1"));
    QCOMPARE(sceneTile->itemName(), QStringLiteral("s1"));
    QVERIFY(!sceneTile->isRenaming());
    QVERIFY(!ProjectManger::instance()->isModified());

    groupTile->startRename();
    auto* groupEdit = groupTile->findChild<QLineEdit*>("leName");
    QTest::keyClicks(groupEdit, "Z");
    QTest::keyClick(groupEdit, Qt::Key_Escape);
    QCOMPARE(group->getData()->group_name, QStringLiteral("old group"));
    QVERIFY(!groupTile->isRenaming());
    QVERIFY(!ProjectManger::instance()->isModified());
}

namespace {
// A message handler is a plain function and cannot capture anything, so it reaches the test's list
// through this pointer. It is null whenever no test is recording.
QStringList* g_logged = nullptr;
// Collects messages instead of printing them while it is installed; with no list set, a message is
// dropped.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logged)
        *g_logged << message;
}
} // namespace

void TestSceneListWidget::typedNamesStayOutOfTheLog()
{
    fillRoot(1);
    auto* tile = static_cast<ListItemScene*>(m_list->allItems().first());
    QStringList logged;
    // The pointer is set before the handler is installed and cleared after the old one is back, so
    // the handler never writes to a list that is gone.
    g_logged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    tile->startRename();
    QTest::keyClicks(tile->findChild<QLineEdit*>("leName"), "Secretroom");
    QTest::keyClick(tile->findChild<QLineEdit*>("leName"), Qt::Key_Return);
    // The old handler returns before the first check, because a failing check leaves the function
    // at once and would otherwise leave the recorder installed.
    qInstallMessageHandler(previous);
    g_logged = nullptr;
    QCOMPARE(m_scenes[0]->getSceneName(), QStringLiteral("Secretroom"));
    // Searching for the first six letters also catches a line written while the name was still
    // being typed.
    for (const QString& line : qAsConst(logged))
        QVERIFY2(!line.contains(QStringLiteral("Secret")), qPrintable(line));
}

// An empty group in front has no scene to offer, so the first id comes from s1 behind it. Once a
// group with scenes is placed ahead of s1, its first scene takes over.
void TestSceneListWidget::firstSceneIdSkipsEmptyGroups()
{
    GroupManger* empty = addGroup("empty", 1);
    m_list->addGroupItem(empty, -1);
    fillRoot(1);
    QCOMPARE(m_list->firstSceneId(), m_scenes[0]->getSceneId());
    GroupManger* full = addGroup("full", 0);
    SceneManage* first = addScene("first of group", 0, full);
    addScene("second of group", 1, full);
    m_list->addGroupItem(full, 1);
    QCOMPARE(m_list->firstSceneId(), first->getSceneId());
}

void TestSceneListWidget::importedSceneSortsLast()
{
    fillRoot(1);
    // The head shows one tile but stands for two scenes, as does the group's tile, so a count of
    // tiles alone would give the imported scene too low a place.
    makeSisters(m_scenes[0], {addScene("sis", 2)});
    GroupManger* group = addGroup("g", 3);
    addScene("g1", 3, group);
    addScene("g2", 4, group);
    m_list->addGroupItem(group, -1);

    const QString picture = m_dir->path() + "/incoming.jpg";
    QVERIFY(writePicture(picture, 800, 400));
    QSignalSpy added(ProjectManger::instance(), &ProjectManger::sigAddScene);
    m_list->importImages({picture});
    // The import reports back later: first the model announces the scene, then the list gains its
    // tile. Each is waited for separately.
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, zlvtest::kEventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->allItems().size(), 3, zlvtest::kEventWaitMs);
    auto* tile = static_cast<ListItemScene*>(m_list->allItems().last());
    QCOMPARE(tile->scene()->getSceneName(), QStringLiteral("incoming"));
    QCOMPARE(tile->getInsertLocal(), 5); // 2 shown by the head, 2 by the group, itself
    QCOMPARE(tile->scene()->getOwner(), ProjectManger::instance()->getRootGroup());
}

void TestSceneListWidget::importWithoutProjectMakesNoFolder()
{
    QTemporaryDir work;
    const QString picture = work.path() + "/lonely.jpg";
    QVERIFY(writePicture(picture, 400, 200));
    // With the project closed there is no folder to import into. Since cleanup closes the project
    // again, closeProject has to accept a second call.
    closeProject();
    // An empty project path could lead to a Scene folder at the root of the file system or in the
    // working directory, so both are watched. The root one may exist already, hence the state
    // noted beforehand.
    const bool rootSceneExisted = QDir("/Scene").exists();
    const QString before = QDir::currentPath();
    // Moves the working directory into a temporary one, so a folder made by a relative path would
    // show up there and vanish with it.
    QDir::setCurrent(work.path());
    QSignalSpy progress(ProjectManger::instance(), &ProjectManger::sigProgressStepOnly);
    BoxAnswerer box(1);
    m_list->importImages({picture});
    QCOMPARE(box.asked, 1); // told why nothing comes
    // No import is to start: time for one to report.
    QTest::qWait(200);
    QDir::setCurrent(before);
    QCOMPARE(progress.count(), 0); // no import job started
    QCOMPARE(QDir("/Scene").exists(), rootSceneExisted);
    QVERIFY(!QDir(work.path() + "/Scene").exists());
    QVERIFY(m_list->allItems().isEmpty());
}

// Three pictures fail for two reasons: two files hold no picture and one repeats a name already
// imported. They must be reported together in one list, not in a box for each.
void TestSceneListWidget::failedPicturesOfAnImportComeAsOneList()
{
    const QString good = m_dir->path() + "/good.jpg";
    QVERIFY(writePicture(good, 800, 400));
    QVERIFY(QDir().mkpath(m_dir->path() + "/again"));
    // Same file name as the good picture but from another directory. It is passed last, when
    // good.jpg has already been taken.
    const QString sameName = m_dir->path() + "/again/good.jpg";
    QVERIFY(writePicture(sameName, 800, 400));
    QStringList notPictures;
    for (const QString& name : {QStringLiteral("note.jpg"), QStringLiteral("empty.png")}) {
        notPictures << m_dir->path() + "/" + name;
        QFile file(notPictures.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name == QStringLiteral("note.jpg") ? "not a picture" : "");
    }

    // Every box the import opens is recorded and closed.
    QStringList boxes;
    // A modal box runs its own event loop, in which this timer still fires; that is how the box
    // gets read and closed without a user.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&boxes]() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        auto* list = qobject_cast<ProblemListDialog*>(box);
        // A box of another kind is recorded under a fixed text, so it adds to the count and fails
        // the check for a single list.
        boxes << (list ? list->listText() : QStringLiteral("a box of its own"));
        box->close();
    });
    closer.start(20);
    QSignalSpy added(ProjectManger::instance(), &ProjectManger::sigAddScene);
    m_list->importImages(QStringList{good} + notPictures + QStringList{sameName});
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), zlvtest::kEventWaitMs);
    QCOMPARE(added.count(), 1);

    QCOMPARE(boxes.size(), 1);
    const QString list = boxes.first();
    // One line for each failure: note.jpg, empty.png and the second good.jpg. The first good.jpg
    // is the one scene added.
    QCOMPARE(list.split('\n', Qt::SkipEmptyParts).size(), 3);
    for (const QString& name : {QStringLiteral("note.jpg"), QStringLiteral("empty.png"), QStringLiteral("good.jpg")})
        QVERIFY2(list.contains(name), qPrintable(list));
}

// Pan 0 to 360 spreads over the 232 pixels of width, and tilt 90 down to -90 over the 116 of
// height. Pan 90 gives 90 / 360 * 232 = 58, and tilt 45 gives (90 - 45) / 180 * 116 = 29.
void TestSceneListWidget::hotspotDotsFollowTheHotspots_data()
{
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("top left") << 0.0 << 90.0 << QPoint(0, 0);
    QTest::newRow("bottom right") << 360.0 << -90.0 << QPoint(232, 116);
    QTest::newRow("centre") << 180.0 << 0.0 << QPoint(116, 58);
    QTest::newRow("quarter") << 90.0 << 45.0 << QPoint(58, 29);
}

void TestSceneListWidget::hotspotDotsFollowTheHotspots()
{
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(QPoint, corner);
    SceneManage* scene = addScene("dots", 1);
    ListItemScene* tile = m_list->addSceneItem(scene, -1);
    QCOMPARE(tile->hpMarkCount(), 0);
    // This changes the scene alone; the tile picks up the new hotspot when updateHpMarks runs.
    addHotspotAt(scene, pan, tilt);
    tile->updateHpMarks();
    QCOMPARE(tile->hpMarkCount(), 1);
    QCOMPARE(tile->hpMarkPlaces().first(), corner);
    // The form, made later, shows the same.
    tile->ensureForm();
    QCOMPARE(tile->findChild<QLabel*>("hpMark")->pos(), corner);
    QCOMPARE(tile->findChild<QLabel*>("label")->text(), QStringLiteral("1"));
}

// Runs commands one after another and reads the project back from its saved form each time, so a
// change that reaches the tiles but not the file is noticed.
void TestSceneListWidget::savedFileFollowsTheCommands()
{
    fillRoot(4);
    const QList<ListItemAbs*> t = m_list->allItems();
    // s3 and s4 become a group in s3's place, then s4 goes first.
    m_list->commands().establishGroup({t[2], t[3]}, {});
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(2));
    QVERIFY(groupTile);
    const int groupId = groupTile->group()->getGroupId();
    // t[1] is s2, which moves ahead of s1. The saved places then read s2 1, s1 2, s3 3 and s4 4,
    // with the last two inside the new group.
    m_list->selectOnly(t[1]);
    m_list->commands().onTopItems();

    Json::Value saved = saveAndRead();
    QVERIFY(saved.isObject());
    int savedGroup = 0;
    // The last argument receives the id of the group in which the scene was found, which tells a
    // scene of the root group from one in the new group.
    QCOMPARE(savedScene(saved, m_scenes[1]->getSceneId(), &savedGroup)["scene_insert_local"].asInt(), 1);
    QCOMPARE(savedGroup, 101);
    QCOMPARE(savedScene(saved, m_scenes[0]->getSceneId())["scene_insert_local"].asInt(), 2);
    QCOMPARE(savedScene(saved, m_scenes[2]->getSceneId(), &savedGroup)["scene_insert_local"].asInt(), 3);
    QCOMPARE(savedGroup, groupId);
    QCOMPARE(savedScene(saved, m_scenes[3]->getSceneId())["scene_insert_local"].asInt(), 4);

    // Dissolving the group brings its scenes back to the root group.
    m_list->commands().dissolveGroup({groupTile});
    saved = saveAndRead();
    savedScene(saved, m_scenes[3]->getSceneId(), &savedGroup);
    QCOMPARE(savedGroup, 101);
    QCOMPARE(saved["groups"].size(), 1u);

    // A rename reaches the file.
    auto* tile = static_cast<ListItemScene*>(m_list->allItems().first());
    // s2 has been the first tile since it was brought to the top, so the new name is looked up
    // under m_scenes[1].
    tile->startRename();
    QTest::keyClicks(tile->findChild<QLineEdit*>("leName"), "Hall");
    saved = saveAndRead();
    QCOMPARE(QString::fromStdString(savedScene(saved, m_scenes[1]->getSceneId())["sceneName"].asString()),
             QStringLiteral("Hall"));
}

void TestSceneListWidget::savedFileFollowsSistersSortAndDelete()
{
    for (const char* name : {"d", "c", "b", "a"})
        m_scenes << addScene(name, 0);
    for (SceneManage* scene : qAsConst(m_scenes))
        m_list->addSceneItem(scene, -1);
    // The scenes were added as d, c, b, a; naming the ids by letter keeps the checks below
    // readable after the sort.
    const int d = m_scenes[0]->getSceneId(), c = m_scenes[1]->getSceneId(), b = m_scenes[2]->getSceneId(),
              a = m_scenes[3]->getSceneId();

    // Sorting by name numbers the scenes in the file: a, b, c, d.
    m_list->commands().sortByName(true);
    Json::Value saved = saveAndRead();
    QVERIFY(saved.isObject());
    QCOMPARE(savedScene(saved, a)["scene_insert_local"].asInt(), 1);
    QCOMPARE(savedScene(saved, d)["scene_insert_local"].asInt(), 4);

    // b takes c as its sister: the file names b as c's head.
    const QList<ListItemAbs*> t = m_list->allItems();
    // After the sort the tiles are a, b, c, d, so these two are b and c, and b as the first
    // becomes the head. In the file a sister carries its head's id, while the head itself has 0.
    m_list->commands().establishSister({t[1], t[2]});
    saved = saveAndRead();
    QCOMPARE(savedScene(saved, c)["sister_MainId"].asInt(), b);
    QCOMPARE(savedScene(saved, b)["sister_MainId"].asInt(), 0);

    // Dissolved again, c stands on its own.
    m_list->commands().dissolveSister({m_list->allItems().at(1)});
    saved = saveAndRead();
    QCOMPARE(savedScene(saved, c)["sister_MainId"].asInt(), 0);

    // A deleted scene leaves the file; the others close up.
    m_list->selectOnly(m_list->allItems().first());
    // The first tile is a. With it gone the others move up: b is saved at 1 and d at 3.
    BoxAnswerer sure(1);
    m_list->commands().onDeleteItems();
    saved = saveAndRead();
    QVERIFY(savedScene(saved, a).isNull());
    QCOMPARE(savedScene(saved, b)["scene_insert_local"].asInt(), 1);
    QCOMPARE(savedScene(saved, d)["scene_insert_local"].asInt(), 3);
}

void TestSceneListWidget::doubleClickAsksTheOwnerToEdit_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<bool>("asks");
    QTest::newRow("scenes page") << int(LT_Manage) << true;
    QTest::newRow("group dialog") << int(LT_GroupEdit) << true;
    QTest::newRow("scene editor") << int(LT_SceneEdit) << false;
}

// The list opens no editor itself; whoever owns the editor answers the
// request, and the tile follows the hotspots the editor changed.
void TestSceneListWidget::doubleClickAsksTheOwnerToEdit()
{
    QFETCH(int, listType);
    QFETCH(bool, asks);
    QScopedPointer<SceneListWidget> list(makeList(listType));
    SceneManage* scene = addScene(QStringLiteral("hall"), 1);
    ListItemScene* tile = list->addSceneItem(scene, -1);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.data()));
    // QSignalSpy can record an argument only if its type is registered, and the scene pointer is
    // read back from the spy below.
    qRegisterMetaType<SceneManage*>();
    QSignalSpy requests(list.data(), &SceneListWidget::editRequested);
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QCOMPARE(requests.count(), asks ? 1 : 0);
    // No dialog may be open in any role, whether the request was sent or not.
    QVERIFY(!QApplication::activeModalWidget());
    if (!asks)
        return;
    QCOMPARE(requests.first().at(0).value<SceneListWidget*>(), list.data());
    QCOMPARE(requests.first().at(1).value<SceneManage*>(), scene);

    // The hotspot is added as an editor would add it, behind the tile's back. The tile keeps its
    // old count until the owner calls refreshHotspotMarks.
    addHotspotAt(scene, 180, 0);
    QCOMPARE(tile->hpMarkCount(), 0);
    list->refreshHotspotMarks(scene);
    QCOMPARE(tile->hpMarkCount(), 1);
}

// Changes are made through SceneArrangement alone while two lists are open. Both must follow,
// keeping the tiles of places that stay.
void TestSceneListWidget::tilesFollowAnArrangementMadeElsewhere()
{
    fillRoot(4);
    GroupManger* other = addGroup("other", 5);
    addScene("o1", 5, other);
    m_list->addGroupItem(other, -1);
    QScopedPointer<SceneListWidget> dialogList(makeList(LT_GroupEdit));
    dialogList->addSceneItem(other->getScenes().first(), -1);
    const QList<ListItemAbs*> before = m_list->allItems();
    // The places in the order the page shows them: s1 to s4, then the other group. A place names
    // either a scene or a group.
    QList<SceneArrangement::OrderPlace> shown;
    for (SceneManage* scene : qAsConst(m_scenes)) {
        SceneArrangement::OrderPlace place;
        place.scene = scene;
        shown << place;
    }
    SceneArrangement::OrderPlace otherPlace;
    otherPlace.group = other;
    shown << otherPlace;

    // No list is asked: each redraws from what the model announces.
    GroupManger* group = SceneArrangement::groupPlaces(shown, {shown[1], shown[3]}, shown[3]);
    const QString groupTile = QStringLiteral("[g]") + group->getData()->group_name;
    // s2 and s4 leave their places and the new group stands where s4 was, so s3 now comes before
    // it.
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s3", groupTile, "[g]other"}));
    QCOMPARE(m_list->allItems().at(0), before.at(0)); // a tile that stays is kept
    auto* newTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(2));
    QVERIFY(newTile && newTile->thumbList());
    QCOMPARE(newTile->thumbList()->thumbnails().size(), 2);

    // The scene goes to the end of the page. Its group keeps a tile although it is empty now, and
    // the dialog's list loses the tile of a scene that is no longer in the group.
    QVERIFY(SceneArrangement::moveSceneToRoot(other->getScenes().first()));
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s3", groupTile, "[g]other", "o1"}));
    QVERIFY(dialogList->allItems().isEmpty());

    // The scenes of the dissolved group take its place after s3. The places not passed here, the
    // other group and o1, stay behind them.
    QVERIFY(SceneArrangement::dissolveGroups({shown[0], shown[2], {group, nullptr}}, {group}));
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s3", "s2", "s4", "[g]other", "o1"}));
}

// The strip's tile shows whether its scene is on the earth map, whichever
// road placed it there or took it off.
void TestSceneListWidget::stripMapMarksFollowTheEarthMap()
{
    QScopedPointer<SceneListWidget> strip(makeList(LT_SceneEdit));
    SceneManage* hall = addScene("hall", 1);
    SceneManage* yard = addScene("yard", 2);
    strip->addSceneItem(hall, -1);
    strip->addSceneItem(yard, -1);
    // A tile without its form paints the mark it keeps; a form shows it.
    auto markShown = [&](SceneManage* scene) {
        const ListItemScene* tile = strip->findSceneItem(scene);
        const QLabel* mark = tile->findChild<QLabel*>(QStringLiteral("lbMapMark"));
        // Once the label exists, it and the tile's own state have to agree. The strip is never
        // shown, so isHidden is asked: isVisible would be false for any child.
        return mark ? !mark->isHidden() && tile->hasMapMark() : tile->hasMapMark();
    };
    QVERIFY(!markShown(hall) && !markShown(yard));

    QVERIFY(hall->setEarthMapMark(true));
    QVERIFY(markShown(hall) && !markShown(yard));
    QVERIFY(hall->setEarthMapMark(false));
    QVERIFY(!markShown(hall));

    // A second road onto the map: giving the scene a position must set the mark just as
    // setEarthMapMark did for the other scene.
    QVERIFY(yard->placeOnEarthMap(10, 20, 0));
    QVERIFY(markShown(yard));

    // Placed by the position its picture carried.
    hall->editData()->exifLat = 48.85;
    hall->editData()->exifLng = 2.35;
    // The answer holds hall alone, the scene given a position just above. The yard must keep the
    // mark it already had.
    QCOMPARE(GpsMatcher::choose(true, GpsMatcher::AllScenes, yard, 1), QList<SceneManage*>{hall});
    QVERIFY(markShown(hall) && markShown(yard));
}

ZLV_TEST_MAIN(TestSceneListWidget)
#include "tst_scenelistwidget.moc"
