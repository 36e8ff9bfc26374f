/*
 * Runs the group dialog against a scenes page that holds one root scene and one group of four, and
 * checks that the model, the dialog's list, the page's list and the group tile's mosaic agree
 * after a change. init builds this project afresh for a test and cleanup takes it down. The dialog
 * is opened through the page's own command, so the signals between the two are connected as in
 * normal use. A test then clicks a button or calls a command on the dialog's list and reads the
 * outcome on both sides. Where a message box is expected, a BoxAnswerer is made first, because the
 * call waits for the box.
 */
#include "scenelistfixture.h"

#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistcommands.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "testwaits.h"
#include "zlveditgroupdialog.h"

#include "zlvtestmain.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace scenelistfixture;

// The group dialog on its own and together with the scenes page's list,
// which follows every change through the dialog's signals.
class TestGroupDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so no row sees
    // the changes of another.
    void init();
    void cleanup();

    void showsHeadsAndCountsEveryScene();
    void editButtonTogglesTheMoveButtons();
    void dissolveAsksFirst_data();
    void dissolveAsksFirst();
    void backEmitsOnlyClose();
    void deletingEveryScenePassesTheGroupToThePage();
    void deletingAllButOneDissolvesTheGroup();
    void sceneBackToTheRootGroup();
    void sceneWhoseMoveFailsKeepsItsTile();
    void lastButOneSceneToRootDissolves();
    void reorderInTheDialogMovesTheMosaic();
    void aPictureReplacedInTheDialogShowsOnTheGroupTile();
    void fillsTheScreensWorkingArea();
    void groupNamesShowAsLiteralText();
    void enterInATileRenameKeepsTheWindowOpen_data();
    void enterInATileRenameKeepsTheWindowOpen();
    void doubleClickInTheDialogAsksThePagesOwnerToEdit();

private:
    ZLVEditGroupDialog* openDialog();

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_page;
    // These raw pointers are borrowed, not owned, and are good only between init and cleanup. init
    // sets them anew.
    GroupManger* m_group = nullptr;
    ListItemGroup* m_groupTile = nullptr;
    QList<SceneManage*> m_scenes;
    SceneManage* m_rootScene = nullptr;
};

void TestGroupDialog::init()
{
    // The new folder is made before the old one is removed, so two tests in a row do not share a
    // path.
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_page.reset(makeList(LT_Manage));
    m_rootScene = addScene("root scene", 1);
    m_page->addSceneItem(m_rootScene, -1);
    m_group = addGroup("hall", 2);
    m_scenes.clear();
    // The scenes take the order indexes 2 to 5. The group itself has 2 as well, right after the
    // root scene's 1.
    for (int i = 0; i < 4; ++i)
        m_scenes << addScene(QStringLiteral("g%1").arg(i + 1), i + 2, m_group);
    makeSisters(m_scenes[1], {m_scenes[2]}); // g3 is a sister of g2
    // The tile is made last, when the group is filled and the sisters are joined, so its mosaic
    // starts with the three heads g1, g2 and g4.
    m_groupTile = m_page->addGroupItem(m_group, -1);
}

void TestGroupDialog::cleanup()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        if (qobject_cast<ZLVEditGroupDialog*>(w))
            w->close();
    }
    m_page.reset();
    // Widgets that wait for their deletion are destroyed here, while the project they show still
    // exists. closeProject empties the model only after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

void TestGroupDialog::fillsTheScreensWorkingArea()
{
    // Also where no window manager maximises it: no half of the screen is left empty.
    ZLVEditGroupDialog* dialog = openDialog();
    QVERIFY(dialog);
    QScreen* screen = dialog->screen();
    QVERIFY(screen);
    // A window system may apply a new geometry some time after it was asked for, so the value is
    // polled instead of read once.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->geometry(), screen->availableGeometry(), zlvtest::kEventWaitMs);
    // The scenes' list takes the dialog's width.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->sceneList()->width() >= dialog->width() - 4, zlvtest::kEventWaitMs);
}

ZLVEditGroupDialog* TestGroupDialog::openDialog()
{
    // The command returns while the dialog is still open, although the dialog is modal, so a test
    // can go on to use it. The dialog is a child of the page, and findChild gives null if none was
    // opened.
    m_page->commands().onGroupItemDblClick(m_groupTile);
    return m_page->findChild<ZLVEditGroupDialog*>();
}

void TestGroupDialog::showsHeadsAndCountsEveryScene()
{
    ZLVEditGroupDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("hall"));
    // g3 is a sister and has no tile of its own; it stands behind its head g2. The list therefore
    // shows three tiles while the count label says 4, and the mosaic has one thumbnail for each
    // head.
    QCOMPARE(tileNames(dialog->sceneList()), (QStringList{"g1", "g2", "g4"}));
    QCOMPARE(dialog->findChild<QLabel*>("lbCount")->text(), QStringLiteral("4"));
    QCOMPARE(dialog->sceneList()->listType(), LT_GroupEdit);
    QCOMPARE(m_groupTile->thumbList()->thumbnails().size(), 3);
}

void TestGroupDialog::editButtonTogglesTheMoveButtons()
{
    ZLVEditGroupDialog* dialog = openDialog();
    auto* edit = dialog->findChild<QPushButton*>("pbEdit");
    auto* tile = dialog->sceneList()->allItems().first();
    // A tile builds its form, and with it the move button, when first needed.
    const auto move = [tile]() { return tile->findChild<QPushButton*>("pbMove"); };
    QSignalSpy state(dialog, &ZLVEditGroupDialog::sigEditStateChanged);
    // A button not yet built counts as not shown, which is why it is looked up again at each
    // check. After the first click it must exist.
    QVERIFY(!move() || move()->isHidden());
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("over"));
    QVERIFY(move() && !move()->isHidden());
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("edit"));
    QVERIFY(move()->isHidden());
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QCOMPARE(state.at(1).at(0).toBool(), false);
}

void TestGroupDialog::dissolveAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dissolved");
    // Only the answer 1 may dissolve the group. Declining and closing the box both have to leave
    // the group and the dialog as they were.
    QTest::newRow("confirm") << 1 << true;
    QTest::newRow("cancel") << 0 << false;
    QTest::newRow("close") << -1 << false;
}

void TestGroupDialog::dissolveAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, dissolved);
    // The QPointer turns null when the dialog is destroyed, so its end can be checked without
    // touching a dead object.
    QPointer<ZLVEditGroupDialog> dialog = openDialog();
    BoxAnswerer box(answer);
    QTest::mouseClick(dialog->findChild<QPushButton*>("pbDissolve"), Qt::LeftButton);
    QCOMPARE(box.asked, 1);
    QCOMPARE(ProjectManger::instance()->groupIdExists(m_group->getGroupId()), !dissolved);
    if (dissolved) {
        // g3 gets no tile on the page either, since it remains a sister of g2 after the group is
        // gone.
        QCOMPARE(tileNames(m_page.data()), (QStringList{"root scene", "g1", "g2", "g4"}));
        // The scenes take the group's place behind the root scene, which has 1, and keep their
        // order among themselves, the sister included.
        QCOMPARE(orderIndexesOf(m_scenes), (QList<int>{2, 3, 4, 5}));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, zlvtest::kEventWaitMs);
    } else {
        QVERIFY(dialog && dialog->isVisible());
    }
}

void TestGroupDialog::backEmitsOnlyClose()
{
    QPointer<ZLVEditGroupDialog> dialog = openDialog();
    QSignalSpy closed(dialog.data(), &ZLVEditGroupDialog::sigClose);
    QSignalSpy dissolve(dialog.data(), &ZLVEditGroupDialog::sigDissolveGroup);
    QSignalSpy del(dialog.data(), &ZLVEditGroupDialog::sigDelGroup);
    QTest::mouseClick(dialog->findChild<QPushButton*>("pbBack"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    // Going back must not look like a request to remove the group, so neither of the other two
    // signals may come with the close.
    QCOMPARE(dissolve.count() + del.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, zlvtest::kEventWaitMs);
    // The two tiles are the root scene and the group, just as before the dialog was opened.
    QCOMPARE(m_page->allItems().size(), 2);
}

void TestGroupDialog::deletingEveryScenePassesTheGroupToThePage()
{
    ZLVEditGroupDialog* dialog = openDialog();
    SceneListWidget* list = dialog->sceneList();
    QSignalSpy delGroup(list, &SceneListWidget::sigDelGroup);
    QSignalSpy pageCount(m_page.data(), &SceneListWidget::sigSceneCountChanged);
    // The link starts outside the group and points at g1. It shows that deleting the scenes also
    // removes hotspots that lead to them from elsewhere, so the count below drops from 1 to 0.
    addSwitch(m_rootScene, m_scenes[0]);
    list->selectAll();
    BoxAnswerer sure(1);
    list->commands().onDeleteItems();
    QCOMPARE(delGroup.count(), 1);
    // The page removed the group, and every scene went with its links.
    QCOMPARE(tileNames(m_page.data()), QStringList{"root scene"});
    QVERIFY(!ProjectManger::instance()->groupIdExists(m_group->getGroupId()));
    QCOMPARE(m_rootScene->getHotspotCount(), 0);
    // g3 had no tile to select. Finding its folder among the pending paths proves that deleting
    // the head g2 took the sister along.
    QVERIFY(ProjectManger::instance()->pendingDeletePaths().contains(m_scenes[2]->sceneFolder()));
    QVERIFY(pageCount.count() >= 1);
}

void TestGroupDialog::deletingAllButOneDissolvesTheGroup()
{
    ZLVEditGroupDialog* dialog = openDialog();
    SceneListWidget* list = dialog->sceneList();
    QSignalSpy delScene(list, &SceneListWidget::sigDelScene);
    QSignalSpy dissolve(list, &SceneListWidget::sigDissolveGroup);
    const QList<ListItemAbs*> tiles = list->allItems();
    // Selecting g1 and g2 removes three of the four scenes, as g3 goes with its head. A single
    // scene is left, and the list then asks for the group to be dissolved.
    list->setItemSelected(tiles[0], true);
    list->setItemSelected(tiles[1], true);
    BoxAnswerer sure(1);
    list->commands().onDeleteItems();
    // The two deleted tiles, then the last one as the list is emptied.
    QCOMPARE(delScene.count(), 3);
    QCOMPARE(delScene.at(0).at(0).toInt(), m_scenes[0]->getSceneId());
    QCOMPARE(delScene.at(1).at(0).toInt(), m_scenes[1]->getSceneId());
    QCOMPARE(dissolve.count(), 1);
    // g4 is left and goes back to the root group on the page.
    QCOMPARE(tileNames(m_page.data()), (QStringList{"root scene", "g4"}));
    QCOMPARE(m_scenes[3]->getOwner(), ProjectManger::instance()->getRootGroup());
    QVERIFY(!ProjectManger::instance()->findScene(m_scenes[2]->getSceneId())); // the head's sister went too
}

void TestGroupDialog::sceneBackToTheRootGroup()
{
    ZLVEditGroupDialog* dialog = openDialog();
    SceneListWidget* list = dialog->sceneList();
    QSignalSpy toRoot(dialog, &ZLVEditGroupDialog::sigSceneToRoot);
    // The move button is shown only in the edit state, so the dialog is switched to it before the
    // tile's button is clicked.
    QTest::mouseClick(dialog->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    auto* tile = static_cast<ListItemScene*>(list->allItems().at(1)); // g2 with its sister
    QTest::mouseClick(tile->findChild<QPushButton*>("pbMove"), Qt::LeftButton);
    QCOMPARE(toRoot.count(), 1);
    // g1 and g4 remain, which is enough to keep the group. With only one scene left it would be
    // dissolved, as another test here checks.
    QCOMPARE(tileNames(list), (QStringList{"g1", "g4"}));
    QCOMPARE(m_scenes[1]->getOwner(), ProjectManger::instance()->getRootGroup());
    // A sister follows its head to the new owner, though only the head was moved.
    QCOMPARE(m_scenes[2]->getOwner(), ProjectManger::instance()->getRootGroup());
    QVERIFY(tileNames(m_page.data()).contains("g2"));
    QCOMPARE(m_groupTile->thumbList()->thumbnails().size(), 2);
    QVERIFY(ProjectManger::instance()->isModified());
}

void TestGroupDialog::sceneWhoseMoveFailsKeepsItsTile()
{
    ZLVEditGroupDialog* dialog = openDialog();
    SceneListWidget* list = dialog->sceneList();
    QSignalSpy toRoot(list, &SceneListWidget::sigSceneToRoot);
    QSignalSpy delScene(list, &SceneListWidget::sigDelScene);
    auto* tile = static_cast<ListItemScene*>(list->allItems().first());
    // The scene names an owner that does not hold it: the move cannot succeed.
    GroupManger* stranger = addGroup("stranger", 9);
    m_scenes[0]->setOwner(stranger);
    list->commands().onSceneToRoot(tile);
    // The signals that tell the page about a move, and the one that drops a tile, may go out only
    // once the model has really moved the scene. Otherwise the views would lose a scene the group
    // still holds.
    QCOMPARE(toRoot.count(), 0);
    QCOMPARE(delScene.count(), 0);
    QCOMPARE(tileNames(list), (QStringList{"g1", "g2", "g4"}));
    QCOMPARE(m_groupTile->thumbList()->thumbnails().size(), 3);
    // The true owner is put back so that cleanup takes down a project whose links agree again.
    m_scenes[0]->setOwner(m_group);
}

void TestGroupDialog::lastButOneSceneToRootDissolves()
{
    GroupManger* pair = addGroup("pair", 8);
    // With two scenes in the group, moving a out leaves b alone, and that is the case which
    // dissolves the group.
    SceneManage* a = addScene("a", 8, pair);
    addScene("b", 9, pair);
    ListItemGroup* pairTile = m_page->addGroupItem(pair, -1);
    m_page->commands().onGroupItemDblClick(pairTile);
    ZLVEditGroupDialog* dialog = nullptr;
    for (ZLVEditGroupDialog* d : m_page->findChildren<ZLVEditGroupDialog*>()) {
        // The dialog is picked by its group id, so the right one is found even if the page has
        // several.
        if (d->groupId() == pair->getGroupId())
            dialog = d;
    }
    QVERIFY(dialog);
    QSignalSpy dissolve(dialog, &ZLVEditGroupDialog::sigDissolveGroup);
    // The command is called directly, so this test does not depend on the edit state or the tile's
    // button.
    dialog->sceneList()->commands().onSceneToRoot(dialog->sceneList()->allItems().first());
    QCOMPARE(dissolve.count(), 1);
    QVERIFY(!ProjectManger::instance()->groupIdExists(pair->getGroupId()));
    QCOMPARE(a->getOwner(), ProjectManger::instance()->getRootGroup());
    // The two scenes arrive by different ways: a by its own move, b when the group is dissolved.
    QVERIFY(tileNames(m_page.data()).contains("a") && tileNames(m_page.data()).contains("b"));
}

void TestGroupDialog::reorderInTheDialogMovesTheMosaic()
{
    ZLVEditGroupDialog* dialog = openDialog();
    SceneListWidget* list = dialog->sceneList();
    const QList<ListItemAbs*> tiles = list->allItems();
    // The labels are fetched before the reorder and compared by pointer afterwards, so the test
    // also shows that the mosaic moves its existing labels and does not build new ones.
    const QMap<int, QLabel*> thumbs = m_groupTile->thumbList()->thumbnails();
    list->selectOnly(tiles[2]);
    // The heads g1, g2 and g4 hold 2, 3 and 5. Moving g4 to the top hands out the same three
    // numbers in the new order: g4 gets 2, g1 gets 3 and g2 gets 5.
    list->commands().onTopItems();
    QCOMPARE(tileNames(list), (QStringList{"g4", "g1", "g2"}));
    // The group keeps its numbers 2..5; g4 takes the lowest.
    QCOMPARE(m_scenes[3]->getData()->scene_insert_local, 2);
    // The mosaic follows: g4's thumbnail is first after the hidden add tile.
    QLayout* mosaic = m_groupTile->thumbList()->scrollContents()->layout();
    QCOMPARE(mosaic->itemAt(1)->widget(), thumbs.value(m_scenes[3]->getSceneId()));
    QTest::mouseClick(dialog->findChild<QPushButton*>("pbBack"), Qt::LeftButton);
    // Closing renumbers the page: the group's scenes follow its tile. The
    // dialog traded numbers among the heads only (g2 took 5), so g2's sister
    // keeps 4 and now comes before its head.
    QCOMPARE(orderIndexesOf({m_scenes[3], m_scenes[0], m_scenes[1], m_scenes[2]}), (QList<int>{2, 3, 5, 4}));
}

void TestGroupDialog::aPictureReplacedInTheDialogShowsOnTheGroupTile()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    QLabel* thumb = m_groupTile->thumbList()->thumbnails().value(m_scenes[0]->getSceneId());
    QVERIFY(thumb);
    const auto middleColour = [thumb]() {
        const QPixmap shown = thumb->pixmap(Qt::ReturnByValue);
        // Without a picture the colour is invalid, which the first wait below checks for. The
        // colour limits leave room for the loss in JPEG files: dark cyan is 0, 128, 128 and red is
        // 255, 0, 0.
        return shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    };
    // The thumbnails are dark cyan at first, red once replaced.
    QTRY_VERIFY_WITH_TIMEOUT(middleColour().isValid() && middleColour().red() < 60 && middleColour().blue() > 100,
                             zlvtest::kEventWaitMs);

    ZLVEditGroupDialog* dialog = openDialog();
    QVERIFY(dialog);
    auto* tile = qobject_cast<ListItemScene*>(dialog->sceneList()->allItems().first());
    QVERIFY(tile && tile->scene() == m_scenes[0]);
    // The new picture lies outside the project folder and has another size than the scene's 400 by
    // 200, like a file a user would pick.
    QTemporaryDir source;
    const QString picture = source.path() + QStringLiteral("/sunset.jpg");
    QVERIFY(writePicture(picture, 800, 400, Qt::red));
    QVERIFY(tile->replaceImgWith(picture));
    // The label fetched at the start is read again here, so the group tile must refresh that same
    // label while the dialog is still open.
    QTRY_VERIFY_WITH_TIMEOUT(middleColour().red() > 200 && middleColour().green() < 60, zlvtest::kEventWaitMs);
}

void TestGroupDialog::groupNamesShowAsLiteralText()
{
    // Read as rich text, the name would make the label read the file it names.
    const QString hostile = QStringLiteral("<img src=\"/dev/zero\">G");
    // The name is set before the dialog is opened, so that the dialog is built with it.
    m_group->editData()->group_name = hostile;
    ZLVEditGroupDialog* dialog = openDialog();
    QVERIFY(dialog);
    GroupBkgWgt frame;
    frame.setGroupName(hostile);

    int shown = 0;
    for (const QWidget* window : {static_cast<QWidget*>(dialog), static_cast<QWidget*>(&frame)}) {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (!label->text().contains(QLatin1String("<img")))
                continue;
            // Counting the labels keeps the test from passing when no label shows the name at all,
            // since the loop would then compare nothing.
            ++shown;
            QCOMPARE(label->text(), hostile);
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
    }
    QCOMPARE(shown, 2); // the dialog's caption and the group frame
}

void TestGroupDialog::enterInATileRenameKeepsTheWindowOpen_data()
{
    QTest::addColumn<int>("key");
    // The two keys have different codes in Qt, so handling one does not cover the other. In a
    // QDialog, either of them presses the default button if the line edit lets the key through.
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestGroupDialog::enterInATileRenameKeepsTheWindowOpen()
{
    QFETCH(int, key);
    QPointer<ZLVEditGroupDialog> dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QSignalSpy closed(dialog.data(), &ZLVEditGroupDialog::sigClose);
    auto* tile = qobject_cast<ListItemScene*>(dialog->sceneList()->allItems().first());
    QVERIFY(tile);
    // A click selects the tile; a click on the selected tile renames it.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QVERIFY(tile->isRenaming());
    auto* edit = tile->findChild<QLineEdit*>("leName");
    QVERIFY(edit && edit->isEnabled());
    // The old name is not cleared first. The result can be exactly Cellar only if renaming starts
    // with the whole text selected, as typing would otherwise add to g1.
    QTest::keyClicks(edit, QStringLiteral("Cellar"));
    QTest::keyClick(edit, Qt::Key(key));

    QVERIFY(!tile->isRenaming());
    QCOMPARE(m_scenes.first()->getSceneName(), QStringLiteral("Cellar"));
    // Anything the key press has queued, such as a posted request to close, is delivered before
    // the dialog is checked. Otherwise a late close would go unnoticed.
    QCoreApplication::sendPostedEvents();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(closed.count(), 0);
}

// The dialog's list opens no editor: the request goes up through the page's
// list, naming the dialog's list, whose tile is the one to follow the edit.
void TestGroupDialog::doubleClickInTheDialogAsksThePagesOwnerToEdit()
{
    ZLVEditGroupDialog* dialog = openDialog();
    QVERIFY(dialog);
    // QSignalSpy stores signal arguments as QVariants, so the pointer type has to be registered
    // before the spy starts to record.
    qRegisterMetaType<SceneManage*>();
    QSignalSpy requests(m_page.data(), &SceneListWidget::editRequested);
    ListItemAbs* tile = dialog->sceneList()->allItems().first();
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // The request may arrive after the double click has returned, so the test waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, zlvtest::kEventWaitMs);
    // The first argument must be the dialog's list although the page's list sends the signal, so
    // the receiver knows which tile to update after the edit.
    QCOMPARE(requests.first().at(0).value<SceneListWidget*>(), dialog->sceneList());
    QCOMPARE(requests.first().at(1).value<SceneManage*>(), m_scenes.first());
}

ZLV_TEST_MAIN(TestGroupDialog)
#include "tst_groupdialog.moc"
