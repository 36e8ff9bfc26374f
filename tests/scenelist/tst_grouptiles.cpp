// label: gui
#include "scenelistfixture.h"

#include "groupmanger.h"
#include "listitemgroup.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenefileformat.h"
#include "scenelistwidget.h"

#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QScopedPointer>
#include <QUrl>

using namespace scenelistfixture;

namespace {

// Sends a full press and release to the widget at a point in its own coordinates. The default
// point is meant for tiles; for the small hover buttons the caller passes a point near their
// corner.
void click(QWidget* widget, QPoint at = QPoint(100, 50))
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The event goes straight to the tile, so the outcome doesn't depend on where the real pointer is.
// It is handled before this returns, and the caller can check the tile at once.
void hover(QWidget* tile)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tile, &enter);
}

void unhover(QWidget* tile)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tile, &leave);
}

// Gives null while the tile has no child of that name, which is the case until its form is built.
QPushButton* button(QWidget* tile, const char* name)
{
    return tile->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Group tiles of a list build their child widgets only when first needed,
// and look and behave the same before and after. Runs with the program's
// skin, so the looks compared are the real ones.
class TestGroupTiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formIsBuiltOnFirstNeed_data();
    void formIsBuiltOnFirstNeed();
    void looksTheSameWithAndWithoutForm_data();
    void looksTheSameWithAndWithoutForm();
    void renamingATileWithoutFormCommits_data();
    void renamingATileWithoutFormCommits();
    void hoverButtonsAppearAndWork();
    void aGroupsScenesShowSideBySide_data();
    void aGroupsScenesShowSideBySide();

private:
    ListItemGroup* addGroupTile(const QString& name);
    void showList();

    // Holds the project folder of the current row; the folder is removed from disk when the
    // pointer is reset.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
    // Insert number for the next group or scene, shared by both so that they don't collide.
    int m_nextIndex = 1;
};

// Runs before each data row. Resetting m_dir deletes the folder of the previous row, which is
// possible because cleanup() has closed that project by then.
void TestGroupTiles::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
    m_nextIndex = 1;
}

// The list goes first, while the project its tiles refer to is still open. Deletions the tiles
// have put off wait for an event loop, so they are carried out here, before the project closes.
void TestGroupTiles::cleanup()
{
    m_list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

ListItemGroup* TestGroupTiles::addGroupTile(const QString& name)
{
    return m_list->addGroupItem(addGroup(name, m_nextIndex++), -1);
}

// A failed check here returns from this helper only: the failure is recorded, but the calling test
// runs on.
void TestGroupTiles::showList()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
}

// The second column tells whether the need builds the form. Files dragged over a tile don't,
// because they are no drag of list tiles.
void TestGroupTiles::formIsBuiltOnFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<bool>("built");
    QTest::newRow("shown and selected") << "select" << false;
    QTest::newRow("pointer over it") << "hover" << true;
    QTest::newRow("tiles dragged onto it") << "drag" << true;
    QTest::newRow("files dragged over it") << "files" << false;
    QTest::newRow("renamed") << "rename" << true;
    QTest::newRow("a scene joins its group") << "scene" << true;
}

// Acts on one tile and keeps a second one as a control: whatever happens to "Hall", "Yard" must
// end without a form, even when it is the tile being dragged.
void TestGroupTiles::formIsBuiltOnFirstNeed()
{
    QFETCH(QString, need);
    QFETCH(bool, built);
    ListItemGroup* tile = addGroupTile("Hall");
    ListItemGroup* other = addGroupTile("Yard");
    showList();
    // The starting state: no form and no line edit of any kind, yet the name can already be read.
    QVERIFY(!tile->hasForm());
    QVERIFY(!tile->findChild<QLineEdit*>());
    QCOMPARE(tile->itemName(), QStringLiteral("Hall"));

    if (need == "select") {
        // Selects both tiles, so the final check on the other one covers selection as well.
        m_list->selectAll();
        QCOMPARE(tile->currentLook(), QStringLiteral("selected"));
    } else if (need == "hover") {
        hover(tile);
    } else if (need == "drag") {
        MimeData4SceneLstDrag payload;
        // The event keeps just a pointer to the payload, so the payload has to live until
        // sendEvent() returns.
        payload.m_lstItems = {other};
        QDragEnterEvent enter(QPoint(50, 50), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        // No leave or drop follows, so the merge look stays on and can be read.
        QApplication::sendEvent(tile, &enter);
        QCOMPARE(tile->currentLook(), QStringLiteral("merge"));
    } else if (need == "files") {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(m_dir->filePath("a.jpg"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &enter);
    } else if (need == "rename") {
        tile->startRename();
    } else if (need == "scene") {
        // The scene first joins the group's data; followGroup() then brings the tile in line with
        // it, and that is what needs the form.
        addScene("late", m_nextIndex++, tile->group());
        tile->followGroup();
    }
    // The tile's own answer is checked against its real children, so hasForm() can't drift from
    // what was built.
    QCOMPARE(tile->hasForm(), built);
    QCOMPARE(bool(tile->findChild<QLineEdit*>("leName")), built);
    QCOMPARE(tile->itemName(), QStringLiteral("Hall"));
    QVERIFY(!other->hasForm());
}

void TestGroupTiles::looksTheSameWithAndWithoutForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("listType");
    QTest::newRow("resting") << QStringLiteral("Hall") << false << int(LT_Manage);
    QTest::newRow("selected") << QStringLiteral("Hall") << true << int(LT_Manage);
    QTest::newRow("elided name") << QString(300, QLatin1Char('W')) << false << int(LT_Manage);
    QTest::newRow("scene editor strip") << QStringLiteral("Hall") << true << int(LT_SceneEdit);
}

// Puts two tiles of the same name side by side, forces the form on one, and compares their
// pictures pixel by pixel, first alone and then as parts of the window.
void TestGroupTiles::looksTheSameWithAndWithoutForm()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);
    QFETCH(int, listType);
    // Replaces the list from init(), since the list type differs by row. The tiles must be added
    // after this.
    m_list.reset(makeList(listType));
    ListItemGroup* light = addGroupTile(name);
    ListItemGroup* built = addGroupTile(name);
    built->ensureForm();
    showList();
    m_list->setItemSelected(light, selected);
    m_list->setItemSelected(built, selected);
    QCOMPARE(light->itemName(), built->itemName());
    QCOMPARE(light->grab().toImage(), built->grab().toImage());

    // Painted as a part of the window: a tile without form paints where it
    // stands, not at the window's corner.
    const QImage window = m_list->grab().toImage();
    // Cuts a tile's rectangle out of the window picture. The rectangle is in widget units, so it
    // matches the image at a device pixel ratio of 1.
    const auto inWindow = [&](QWidget* tile) {
        return window.copy(QRect(tile->mapTo(m_list.data(), QPoint()), tile->size()));
    };
    QCOMPARE(inWindow(light), inWindow(built));
    // Keeps the comparison above from passing on two empty areas: the tile's place must differ
    // from the bottom left corner of the window.
    QVERIFY(inWindow(light) != window.copy(QRect(QPoint(0, window.height() - light->height()), light->size())));
    // Grabbing the pictures must not have built the form, or two built tiles would have been
    // compared.
    QVERIFY(!light->hasForm());
}

void TestGroupTiles::renamingATileWithoutFormCommits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending"); // how renaming ends
    QTest::addColumn<QString>("expected");
    QTest::newRow("return") << "Atrium" << "return" << "Atrium";
    QTest::newRow("another tile clicked") << "Atrium" << "click other" << "Atrium";
    QTest::newRow("escape") << "Atrium" << "escape" << "Hall";
    // Five characters too many are typed, and the name is expected to stop at the limit.
    QTest::newRow("over the length limit") << QString(SceneFileFormat::NameLengthLimit + 5, QLatin1Char('n'))
                                           << "return" << QString(SceneFileFormat::NameLengthLimit, QLatin1Char('n'));
}

void TestGroupTiles::renamingATileWithoutFormCommits()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, expected);
    ListItemGroup* tile = addGroupTile("Hall");
    ListItemGroup* other = addGroupTile("Yard");
    showList();
    // From here on isModified() answers for the renaming alone, as the groups were added before.
    ProjectManger::instance()->takeTextAsRead();

    // A click selects the tile; a click on the selected tile renames it.
    click(tile);
    QVERIFY(tile->isSelected());
    QVERIFY(!tile->hasForm());
    click(tile);
    QVERIFY(tile->isRenaming());
    auto* edit = tile->findChild<QLineEdit*>("leName");
    QVERIFY(edit && edit->isVisible() && edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("Hall"));
    // No text is cleared first: "Atrium" and not "HallAtrium" is expected, so the editor must open
    // with the old name selected.
    QTest::keyClicks(edit, typed);

    if (ending == "return")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (ending == "escape")
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        click(other);
    QVERIFY(!tile->isRenaming());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(tile->group()->getData()->group_name, expected);
    // Escape must leave the project unmodified; the other endings commit a new name.
    QCOMPARE(ProjectManger::instance()->isModified(), ending != "escape");
    // Long names are left out, because the tile may show them shortened.
    if (expected.size() < 20)
        QCOMPARE(tile->itemName(), expected);
}

void TestGroupTiles::hoverButtonsAppearAndWork()
{
    ListItemGroup* first = addGroupTile("first");
    ListItemGroup* second = addGroupTile("second");
    showList();
    QVERIFY(!button(second, "pbTop"));

    hover(second);
    QCOMPARE(second->currentLook(), QStringLiteral("hover"));
    for (const char* name : {"pbTop", "pbDel", "pbMenu"})
        QVERIFY2(button(second, name) && button(second, name)->isVisible(), name);
    // Moves the second tile to the front, ahead of "first".
    click(button(second, "pbTop"), QPoint(5, 5));
    QCOMPARE(tileNames(m_list.data()), (QStringList{"[g]second", "[g]first"}));
    unhover(second);
    QVERIFY(!button(second, "pbTop")->isVisible());
    QVERIFY(!button(second, "pbDel")->isVisible());
    // The click on the button has left the tile selected, so it doesn't fall back to the resting
    // look.
    QCOMPARE(second->currentLook(), QStringLiteral("selected"));

    hover(first);
    GroupManger* doomed = first->group();
    // Must exist before the click, because the question is asked and answered while the click is
    // being handled.
    BoxAnswerer sure(1);
    click(button(first, "pbDel"), QPoint(5, 5));
    QCOMPARE(sure.asked, 1);
    QCOMPARE(tileNames(m_list.data()), QStringList{"[g]second"});
    // The pointer is only compared with the list's entries, not followed, so it doesn't matter
    // that the group is gone.
    QVERIFY(!ProjectManger::instance()->m_groups.contains(doomed));
}

// The two functions defined below are declared in the class, so moc knows them and their bodies
// may follow the main function.
ZLV_TEST_MAIN(TestGroupTiles)
#include "tst_grouptiles.moc"

void TestGroupTiles::aGroupsScenesShowSideBySide_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<bool>("addedWhenShown");
    // Number of different left edges among the thumbnails: three scenes in two columns still give
    // 2.
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("two") << 2 << false << 2 << false;
    QTest::newRow("three") << 3 << false << 2 << false;
    QTest::newRow("three, joining the shown tile") << 3 << true << 2 << false;
    QTest::newRow("four") << 4 << false << 2 << false;
    // More than the mosaic can show: it scrolls.
    QTest::newRow("seven") << 7 << false << 2 << true;
}

void TestGroupTiles::aGroupsScenesShowSideBySide()
{
    QFETCH(int, scenes);
    QFETCH(bool, addedWhenShown);
    QFETCH(int, columns);
    QFETCH(bool, scrolls);
    GroupManger* group = addGroup(QStringLiteral("House"), m_nextIndex++);
    // With the late row one scene exists when the tile is made and two join it once shown;
    // otherwise all are there from the start.
    const int before = addedWhenShown ? 1 : scenes;
    for (int i = 0; i < before; ++i)
        addScene(QStringLiteral("Room %1").arg(i + 1), 10 + i, group);
    ListItemGroup* tile = m_list->addGroupItem(group, -1);
    QVERIFY(tile);
    showList();
    // Goes on counting where the first loop stopped, so the late scenes are "Room 2" at 11 and
    // "Room 3" at 12.
    for (int i = before; i < scenes; ++i)
        tile->addSceneThumb(addScene(QStringLiteral("Room %1").arg(i + 1), 10 + i, group));
    SceneListWidget* mosaic = tile->thumbList();
    QVERIFY(mosaic);
    QTRY_VERIFY_WITH_TIMEOUT(mosaic->isVisible(), zlvtest::kEventWaitMs);
    auto* area = mosaic->findChild<QScrollArea*>();
    QVERIFY(area);
    // Lets pending layout work finish before positions are read.
    QCoreApplication::processEvents();
    QSet<int> lefts;
    int shown = 0;
    for (QLabel* thumb : mosaic->scrollContents()->findChildren<QLabel*>()) {
        // Visibility is asked relative to the mosaic, so thumbnails scrolled out of view still
        // count; the row of seven relies on that.
        if (!thumb->isVisibleTo(mosaic))
            continue;
        ++shown;
        lefts.insert(thumb->x());
        // Whole across: no thumbnail is cut at the side.
        QVERIFY2(thumb->x() >= 0 && thumb->x() + thumb->width() <= area->viewport()->width(),
                 qPrintable(QStringLiteral("a thumbnail at %1 in a view %2 wide")
                                .arg(thumb->x())
                                .arg(area->viewport()->width())));
    }
    // True once no visible thumbnail lacks a picture. It is polled, as pictures may arrive later,
    // and is also true with no thumbnails, which the count below rules out.
    auto allPictured = [mosaic]() {
        for (QLabel* thumb : mosaic->scrollContents()->findChildren<QLabel*>()) {
            if (thumb->isVisibleTo(mosaic) && thumb->pixmap(Qt::ReturnByValue).isNull())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allPictured(), zlvtest::kEventWaitMs);
    // Saves a picture of the tile when the variable names a folder. This comes before the last
    // comparisons, so a wrong count or column number still leaves a picture to look at.
    const QString shot = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!shot.isEmpty())
        tile->grab().save(QDir(shot).filePath(QStringLiteral("group-tile-%1-scenes.png").arg(scenes)));
    QCOMPARE(shown, scenes);
    QCOMPARE(lefts.size(), columns);
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
}
