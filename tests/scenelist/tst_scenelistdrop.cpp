/*
 * Sends made-up drag events to scene lists and their tiles and checks the resulting tile order,
 * groups, insert numbers and modified state. A drop on a list moves that list's selected tiles,
 * while a drop on a tile merges the tiles carried by the payload into a group. Each test starts
 * from a fresh project and a shown list of fixed size, because drop points are worked out from the
 * cell grid. Tests of the group dialog make a second list of their own, which is destroyed before
 * the project closes.
 */
#include "scenelistfixture.h"

#include "flowlayout.h"
#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenelistcommands.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include "zlvtestmain.h"

#include <QLabel>
#include <QScopedPointer>
#include <QSignalSpy>

using namespace scenelistfixture;

namespace {

// Delivers a drag of the tiles to a widget the way the drag loop would:
// enter, one move at pos, then the drop.
void dropOn(QWidget* target, const QList<ListItemAbs*>& tiles, QPoint pos = QPoint(100, 60))
{
    // One payload serves all three events. They hold just a pointer to it, so it stays on the
    // stack until the drop has been handled.
    MimeData4SceneLstDrag payload;
    payload.m_lstItems = tiles;
    QDragEnterEvent enter(pos, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(pos, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The list point over the cell of a layout position (the add tile is cell 0
// on the scenes page; it takes no cell in the group dialog).
QPoint cellPoint(SceneListWidget* list, int cell, int columns)
{
    // Cells repeat every 261 by 177 pixels, and the point lies 5 pixels inside the cell's top left
    // corner. Cell 4 in 3 columns is column 1, row 1, which gives (266, 182).
    const QPoint inContents((cell % columns) * 261 + 5, (cell / columns) * 177 + 5);
    return list->scrollContents()->mapTo(list, inContents);
}

// Insert numbers in the order the tiles stand, so a correctly numbered list gives rising values.
QList<int> localsOf(SceneListWidget* list)
{
    QList<int> out;
    for (ListItemAbs* tile : list->allItems())
        out << tile->getInsertLocal();
    return out;
}

} // namespace

class TestSceneListDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void payloadCarriesTheMarker();
    void dragPictureShowsTheLastTilesAndTheCount();
    void reorderOnTheScenesPage_data();
    void reorderOnTheScenesPage();
    void dropRightInFrontOfTheSelectionInTheGroupDialog();
    void groupDialogIndicatorNeverBeforeTheFirstTile();
    void sceneOnSceneMakesAGroupInTheTargetsPlace();
    void tileDroppedOnItselfDoesNothing();
    void selectionDroppedOnItsOwnTileBecomesAGroup();
    void scenesAndAGroupMergedOnAScene();
    void tilesDroppedOnAGroupTileJoinIt();
    void groupDialogTilesTakeNoMerge();
    void mosaicTakesTheDropWithoutEffect();
    void otherDragsAreLeftAlone();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
    // Scenes made by fill(), in order of creation: scene "s1" is at index 0. Holds plain pointers
    // and deletes nothing.
    QList<SceneManage*> m_scenes;
    QList<ListItemAbs*> fill(SceneListWidget* list, int count, GroupManger* group = nullptr);
};

// The list gets a fixed width because the tests compute the column count from it, and it is shown
// so that the tiles have real positions to drop on.
void TestSceneListDrop::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
    m_list->resize(1000, 700);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
    m_scenes.clear();
}

// Tiles go before the project they refer to. Deletions they have put off are carried out in
// between, as no event loop is running to do it.
void TestSceneListDrop::cleanup()
{
    m_list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

// Names and numbers continue from the scenes already made, so a second call would go on with the
// next number. Scenes join the given group, or none when it is null.
QList<ListItemAbs*> TestSceneListDrop::fill(SceneListWidget* list, int count, GroupManger* group)
{
    QList<ListItemAbs*> tiles;
    for (int i = 0; i < count; ++i) {
        SceneManage* scene = addScene(QStringLiteral("s%1").arg(m_scenes.size() + 1), m_scenes.size() + 1, group);
        m_scenes << scene;
        tiles << list->addSceneItem(scene, -1);
    }
    // Lets the layout place the new tiles; drop points would otherwise meet old positions.
    QApplication::processEvents();
    return tiles;
}

void TestSceneListDrop::payloadCarriesTheMarker()
{
    MimeData4SceneLstDrag payload;
    QVERIFY(payload.hasFormat("image/x-zlv-thumbail"));
    QCOMPARE(payload.data("image/x-zlv-thumbail"), QByteArray("scene_manage"));
    // The marker is 12 bytes long, without a closing zero byte.
    QCOMPARE(payload.data("image/x-zlv-thumbail").size(), 12);
    QMimeData other;
    // Same format but other content: the format name alone must not make a drag pass as one of
    // tiles.
    other.setData("image/x-zlv-thumbail", "something else");
    QVERIFY(MimeData4SceneLstDrag::isSceneListDrag(&payload));
    QVERIFY(!MimeData4SceneLstDrag::isSceneListDrag(&other));
}

void TestSceneListDrop::dragPictureShowsTheLastTilesAndTheCount()
{
    // Nothing to draw gives a null image, not an empty canvas.
    QVERIFY(SceneListDragDrop::buildDragImage({}).isNull());
    // A different colour for each scene, so a single pixel tells which one was drawn there.
    const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    QList<ListItemAbs*> tiles;
    for (int i = 0; i < 5; ++i) {
        SceneManage* scene = addScene(QStringLiteral("c%1").arg(i), i);
        writePicture(scene->sceneFolder() + "/thumbnail.jpg", 232, 116, colours[i]);
        tiles << m_list->addSceneItem(scene, -1);
    }
    QList<GroupManger*> groups;
    for (int g = 0; g < 3; ++g) {
        GroupManger* group = addGroup(QStringLiteral("g%1").arg(g), 10 + g);
        SceneManage* scene = addScene(QStringLiteral("gs%1").arg(g), 10 + g, group);
        // Cyan marks the second group alone, the one expected to be drawn first.
        writePicture(scene->sceneFolder() + "/thumbnail.jpg", 232, 116, g == 1 ? Qt::cyan : Qt::white);
        tiles << m_list->addGroupItem(group, -1);
    }
    const QImage image = SceneListDragDrop::buildDragImage(tiles);
    QCOMPARE(image.size(), QSize(116, 116));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Compares by channel with a tolerance of 40, since JPEG storage and scaling shift the colours
    // a little.
    auto near = [](QRgb a, QColor b) {
        const QColor c = QColor::fromRgba(a);
        return qAbs(c.red() - b.red()) < 40 && qAbs(c.green() - b.green()) < 40 && qAbs(c.blue() - b.blue()) < 40;
    };
    // The first drawn scene is the second of five (the last four are taken).
    const QColor alphaRed = QColor::fromRgba(image.pixel(6, 6));
    QCOMPARE(qAlpha(image.pixel(6, 6)), 200);
    // The format is premultiplied, so channels are stored scaled by the alpha. A full green of 255
    // is stored as 200, and 200 * 255 / 200 brings back 255.
    QVERIFY2(near(QColor(Qt::green).rgba(), QColor(alphaRed.red() * 255 / 200, alphaRed.green() * 255 / 200,
                                                   alphaRed.blue() * 255 / 200)),
             qPrintable(alphaRed.name()));
    // The first drawn group is the second of three, at (4, 58).
    const QColor groupPixel = QColor::fromRgba(image.pixel(6, 60));
    QVERIFY2(near(QColor(Qt::cyan).rgba(), QColor(groupPixel.red() * 255 / 200, groupPixel.green() * 255 / 200,
                                                  groupPixel.blue() * 255 / 200)),
             qPrintable(groupPixel.name()));
    // The badge: blue, at alpha 200.
    const QColor badge = QColor::fromRgba(image.pixel(41, 41));
    QCOMPARE(badge.alpha(), 200);
    // Full blue at alpha 200 is stored as 200, again because of premultiplying.
    QVERIFY(qAbs(badge.blue() - 200) < 3 && badge.red() < 3);
    // Outside the rounded corner: transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestSceneListDrop::reorderOnTheScenesPage_data()
{
    QTest::addColumn<QList<int>>("selected"); // tile numbers 0..4
    QTest::addColumn<int>("cell");            // layout position to drop before
    QTest::addColumn<QStringList>("expected");
    // s1 and s3 leave their places, the others close up, and the two go to the end in their old
    // order.
    QTest::newRow("past the last tile") << QList<int>{0, 2} << 6 << QStringList{"s2", "s4", "s5", "s1", "s3"};
    // With the add tile in cell 0, s2 and s3 stand in cells 2 and 3, so cell 3 lies between them
    // and nothing moves.
    QTest::newRow("between its own tiles") << QList<int>{1, 2} << 3 << QStringList{"s1", "s2", "s3", "s4", "s5"};
    QTest::newRow("right behind it") << QList<int>{1, 2} << 4 << QStringList{"s1", "s2", "s3", "s4", "s5"};
    QTest::newRow("to the front") << QList<int>{3, 4} << 1 << QStringList{"s4", "s5", "s1", "s2", "s3"};
    // Nothing can go ahead of the add tile, so this drop puts the scene in front of the first one.
    QTest::newRow("on the add tile's cell") << QList<int>{4} << 0 << QStringList{"s5", "s1", "s2", "s3", "s4"};
}

void TestSceneListDrop::reorderOnTheScenesPage()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, cell);
    QFETCH(QStringList, expected);
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 5);
    for (int i : selected)
        m_list->setItemSelected(tiles[i], true);
    // 1000 pixels hold 3 columns of 261; drop in the gap left of the cell.
    const int columns = (1000 + 25 - 40) / 261;
    // Six cells, 0 to 5, fill two rows of three. Position 6 has no cell, so its point is replaced
    // below by that of cell 8, in the empty third row.
    QPoint at = cellPoint(m_list.data(), qMin(cell, 5), columns);
    if (cell == 6) // below the last row
        at = cellPoint(m_list.data(), 8, columns);
    // Clears what filling the list changed, so isModified() reports on the drop alone.
    ProjectManger::instance()->takeTextAsRead();
    // The payload carries no tiles: the list moves its own selection.
    dropOn(m_list.data(), {}, at);
    QCOMPARE(tileNames(m_list.data()), expected);
    // After the drop no insertion place is remembered and the indicator is hidden, also when
    // nothing moved.
    QCOMPARE(m_list->dragDrop().insertionIndex(), -1);
    QVERIFY(m_list->dragDrop().dropIndicator()->isHidden());
    // A drop that keeps the order must not mark the project as changed. A real move renumbers the
    // tiles from 1 without gaps.
    QCOMPARE(ProjectManger::instance()->isModified(), expected != QStringList({"s1", "s2", "s3", "s4", "s5"}));
    if (ProjectManger::instance()->isModified())
        QCOMPARE(localsOf(m_list.data()), (QList<int>{1, 2, 3, 4, 5}));
}

void TestSceneListDrop::dropRightInFrontOfTheSelectionInTheGroupDialog()
{
    GroupManger* group = addGroup("g", 1);
    QScopedPointer<SceneListWidget> dialogList(makeList(LT_GroupEdit));
    dialogList->show();
    const QList<ListItemAbs*> tiles = fill(dialogList.data(), 5, group);
    // Numbers with gaps show whether a move hands out the existing numbers again or makes up new
    // ones.
    for (int i = 0; i < 5; ++i) // the group owns the numbers 11, 12, 14, 17, 20
        tiles[i]->scene()->editData()->scene_insert_local = QList<int>{11, 12, 14, 17, 20}[i];
    dialogList->setItemSelected(tiles[2], true);
    dialogList->setItemSelected(tiles[3], true);
    // Counts moves tile by tile, so a selection of two that moves gives two signals.
    QSignalSpy moved(dialogList.data(), &SceneListWidget::sigMoveItem);
    // 3 columns with margin 50; cell c is position c + 1 (the add tile takes no cell).
    // The selection holds positions 3 and 4; position 4 lies between them.
    const int columns = (1000 + 25 - 100) / 261;
    // Between the two selected tiles there is nothing to do, so not even a signal is sent.
    dropOn(dialogList.data(), {}, cellPoint(dialogList.data(), 3, columns));
    QCOMPARE(tileNames(dialogList.data()), (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    QCOMPARE(moved.count(), 0);

    // Right in front: the tiles go one by one and end in the same order.
    dropOn(dialogList.data(), {}, cellPoint(dialogList.data(), 2, columns));
    QCOMPARE(moved.count(), 2);
    // Both moves go from position 4 to 3: s3 s4 becomes s4 s3, and the second move turns it back
    // into s3 s4.
    for (const QList<QVariant>& move : qAsConst(moved)) {
        QCOMPARE(move.at(0).toInt(), 4);
        QCOMPARE(move.at(1).toInt(), 3);
    }
    QCOMPARE(tileNames(dialogList.data()), (QStringList{"s1", "s2", "s3", "s4", "s5"}));

    // A real move keeps the group's set of numbers.
    dialogList->selectOnly(tiles[4]);
    dropOn(dialogList.data(), {}, cellPoint(dialogList.data(), 0, columns));
    QCOMPARE(tileNames(dialogList.data()), (QStringList{"s5", "s1", "s2", "s3", "s4"}));
    // The numbers stay with the positions and not with the scenes: s5 now has 11, s1 has 12, and
    // s4 ends with 20.
    QCOMPARE(localsOf(dialogList.data()), (QList<int>{11, 12, 14, 17, 20}));
}

// Insert positions count from 1, so points at or beyond the top left corner give 1 in either kind
// of list. With three tiles the far corner gives 4, behind the last one.
void TestSceneListDrop::groupDialogIndicatorNeverBeforeTheFirstTile()
{
    QScopedPointer<SceneListWidget> dialogList(makeList(LT_GroupEdit));
    dialogList->show();
    fill(dialogList.data(), 3, addGroup("g", 1));
    QCOMPARE(dialogList->dragDrop().computeInsertIndex(QPoint(0, 0)), 1);
    QCOMPARE(dialogList->dragDrop().computeInsertIndex(QPoint(-50, -50)), 1);
    QCOMPARE(dialogList->dragDrop().computeInsertIndex(QPoint(990, 690)), 4); // clamped to the count
    QCOMPARE(m_list->dragDrop().computeInsertIndex(QPoint(0, 0)), 1);
}

// Drops s4 on s2. The new group takes the place and insert number of s2, leaving s1, the group and
// s3.
void TestSceneListDrop::sceneOnSceneMakesAGroupInTheTargetsPlace()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 4);
    m_list->setItemSelected(tiles[3], true);
    QSignalSpy merge(tiles[1], SIGNAL(sigMergeToGroup(ListItemAbs*, QList<ListItemAbs*>&)));
    dropOn(tiles[1], {tiles[3]});
    QCOMPARE(merge.count(), 1);
    QCOMPARE(tileNames(m_list.data()).size(), 3);
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(1));
    QVERIFY(groupTile);
    GroupManger* group = groupTile->group();
    // The target comes first in the group, followed by the dragged scene.
    QCOMPARE(group->getScenes(), (QList<SceneManage*>{m_scenes[1], m_scenes[3]}));
    QCOMPARE(group->getData()->group_insert_local, m_scenes[1]->getData()->scene_insert_local);
    // s4 now follows s2 directly and gets 3, which pushes s3 to 4.
    QCOMPARE(orderIndexesOf(m_scenes), (QList<int>{1, 2, 4, 3}));
    QCOMPARE(groupTile->thumbList()->thumbnails().size(), 2);
}

void TestSceneListDrop::tileDroppedOnItselfDoesNothing()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 3);
    dropOn(tiles[1], {tiles[1]});
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s1", "s2", "s3"}));
    // A project without added groups already counts one group, so 1 means that none was made. The
    // group counts in the other tests include it too.
    QCOMPARE(ProjectManger::instance()->m_groups.size(), 1);
}

// Unlike a lone tile dropped on itself, a selection that includes the target does merge, and the
// target is counted once. s1 and s3 form the group, leaving s2, the group and s4.
void TestSceneListDrop::selectionDroppedOnItsOwnTileBecomesAGroup()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 4);
    dropOn(tiles[2], {tiles[0], tiles[2]});
    QCOMPARE(m_list->allItems().size(), 3);
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().at(1));
    QVERIFY(groupTile);
    QCOMPARE(groupTile->group()->getSceneCount(true), 2);
    QCOMPARE(tileNames(m_list.data()).at(0), QStringLiteral("s2"));
}

// The four scenes and the two from the old group end in one new group, so 6 scenes are expected.
// The old group leaves the project: its tile is merged by its scenes, not nested.
void TestSceneListDrop::scenesAndAGroupMergedOnAScene()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 4);
    GroupManger* old = addGroup("old", 9);
    SceneManage* a = addScene("a", 9, old);
    SceneManage* b = addScene("b", 10, old);
    ListItemAbs* oldTile = m_list->addGroupItem(old, -1);
    dropOn(tiles[0], {tiles[1], tiles[2], tiles[3], oldTile});
    QCOMPARE(m_list->allItems().size(), 1);
    auto* groupTile = qobject_cast<ListItemGroup*>(m_list->allItems().first());
    QVERIFY(groupTile);
    QCOMPARE(groupTile->group()->getSceneCount(true), 6);
    QVERIFY(groupTile->group()->containsScene(a) && groupTile->group()->containsScene(b));
    QVERIFY(!ProjectManger::instance()->groupIdExists(old->getGroupId()));
    // The project's own group and the merged one.
    QCOMPARE(ProjectManger::instance()->m_groups.size(), 2);
    // The merged scenes are numbered from 1 without gaps, although a and b came with 9 and 10.
    QCOMPARE(orderIndexesOf(groupTile->group()->getSortedScenes()), (QList<int>{1, 2, 3, 4, 5, 6}));
}

void TestSceneListDrop::tilesDroppedOnAGroupTileJoinIt()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 2);
    GroupManger* target = addGroup("target", 3);
    addScene("t1", 3, target);
    auto* targetTile = m_list->addGroupItem(target, -1);
    GroupManger* other = addGroup("other", 4);
    SceneManage* o1 = addScene("o1", 4, other);
    ListItemAbs* otherTile = m_list->addGroupItem(other, -1);
    QApplication::processEvents();

    // The target is among the dragged tiles too and must be passed over. Its own t1, the scene s1
    // and o1 from the other group make 3.
    dropOn(targetTile, {tiles[0], otherTile, targetTile});
    QCOMPARE(tileNames(m_list.data()), (QStringList{"s2", "[g]target"}));
    QCOMPARE(target->getSceneCount(true), 3);
    QVERIFY(target->containsScene(o1) && target->containsScene(m_scenes[0]));
    QVERIFY(!ProjectManger::instance()->groupIdExists(other->getGroupId()));
    QCOMPARE(targetTile->thumbList()->thumbnails().size(), 3);
    // The two tiles that remain, s2 and the target, are renumbered to close the gaps.
    QCOMPARE(localsOf(m_list.data()), (QList<int>{1, 2}));
}

// The same drop that makes a group on the scenes page leaves the tiles and groups of the dialog as
// they were. The events go straight to the tile, so this list needn't be shown.
void TestSceneListDrop::groupDialogTilesTakeNoMerge()
{
    QScopedPointer<SceneListWidget> dialogList(makeList(LT_GroupEdit));
    const QList<ListItemAbs*> tiles = fill(dialogList.data(), 3, addGroup("g", 1));
    dropOn(tiles[0], {tiles[1], tiles[2]});
    QCOMPARE(dialogList->allItems().size(), 3);
    QCOMPARE(ProjectManger::instance()->m_groups.size(), 2);
}

void TestSceneListDrop::mosaicTakesTheDropWithoutEffect()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 1);
    GroupManger* group = addGroup("g", 2);
    addScene("in", 2, group);
    auto* groupTile = m_list->addGroupItem(group, -1);
    SceneListWidget* mosaic = groupTile->thumbList();
    MimeData4SceneLstDrag payload;
    payload.m_lstItems = {tiles[0]};
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mosaic, &enter);
    // Accepting keeps the event at the mosaic. A refused drag enter would be passed on to its
    // parent widgets, and the tile could take it as a merge.
    QVERIFY(enter.isAccepted());
    dropOn(mosaic, {tiles[0]}, QPoint(5, 5));
    // The drop itself changes nothing: the group keeps its one scene and both tiles stay in the
    // list.
    QCOMPARE(group->getSceneCount(true), 1);
    QCOMPARE(m_list->allItems().size(), 2);
}

void TestSceneListDrop::otherDragsAreLeftAlone()
{
    const QList<ListItemAbs*> tiles = fill(m_list.data(), 2);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(m_dir->path() + "/x.jpg")});
    QDragEnterEvent listEnter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that an accepted flag afterwards can only come from a receiver.
    listEnter.setAccepted(false);
    QApplication::sendEvent(m_list.data(), &listEnter);
    QVERIFY(!listEnter.isAccepted());
    QDragEnterEvent tileEnter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    tileEnter.setAccepted(false);
    // A refused event also travels up to the parents, so this covers the tile and the widgets
    // above it that take drops.
    QApplication::sendEvent(tiles[0], &tileEnter);
    QVERIFY(!tileEnter.isAccepted());
}

ZLV_TEST_MAIN(TestSceneListDrop)
#include "tst_scenelistdrop.moc"
