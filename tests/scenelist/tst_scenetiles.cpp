// label: gui
#include "scenelistfixture.h"

#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopedPointer>
#include <QUrl>

using namespace scenelistfixture;

namespace {

void click(QWidget* widget, QPoint at = QPoint(100, 50))
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The event is handed to the tile itself, so the result does not hang on where the real pointer
// is.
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

// Null as long as the tile has no form, since the buttons are children that come with it. The
// tests use this as a sign too.
QPushButton* button(QWidget* tile, const char* name)
{
    return tile->findChild<QPushButton*>(QLatin1String(name));
}

// Whether the tile's thumbnail, read on the thread pool, has arrived.
bool thumbnailArrived(const QObject* tile)
{
    // The read stands as a child object of the tile, and its absence counts as arrived. A tile
    // that never started a read therefore counts as arrived as well, so ask only after the list is
    // shown.
    return !tile->findChild<QObject*>(QStringLiteral("thumbnailRead"));
}

} // namespace

// Scene tiles of a list build their child widgets only when first needed,
// and look and behave the same before and after. Runs with the program's
// skin, so the looks compared are the real ones.
class TestSceneTiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formIsBuiltOnFirstNeed_data();
    void formIsBuiltOnFirstNeed();
    void looksTheSameWithAndWithoutForm_data();
    void looksTheSameWithAndWithoutForm();
    void renamingATileWithoutFormCommits();
    void hoverButtonsAppearAndWork();
    void tilesAddedTogetherKeepTheViewAndTheRename_data();
    void tilesAddedTogetherKeepTheViewAndTheRename();

private:
    ListItemScene* addSceneTile(const QString& name);
    void showList();

    // Declared before the list, so the folder is removed after the list is destroyed, even if
    // cleanup() did not run.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
    int m_nextIndex = 1;
};

void TestSceneTiles::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
    m_nextIndex = 1;
}

void TestSceneTiles::cleanup()
{
    // The tiles hold scenes of the project, so the list and whatever it left to deleteLater() go
    // before closeProject().
    m_list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

// Puts a scene into the project first and then a tile for it into the list. The index grows by one
// with each call, so in a test that adds Hall and then Yard they get 1 and 2.
ListItemScene* TestSceneTiles::addSceneTile(const QString& name)
{
    return m_list->addSceneItem(addScene(name, m_nextIndex++), -1);
}

// The fixed size gives each test the same layout, and the wait makes sure the window is really on
// screen before looks, focus or visibility are asked for.
void TestSceneTiles::showList()
{
    m_list->resize(900, 600);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
}

// Each row names one thing that happens to a tile and whether the tile may build its child widgets
// for it. A row that turns from false to true means that long lists pay for widgets they did not
// need.
void TestSceneTiles::formIsBuiltOnFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<bool>("built");
    QTest::newRow("shown and selected") << "select" << false;
    QTest::newRow("hotspots and marks change") << "marks" << false;
    QTest::newRow("pointer over it") << "hover" << true;
    QTest::newRow("tiles dragged onto it") << "drag" << true;
    // The same kind of event as in the row above, but with plain file addresses in place of a
    // MimeData4SceneLstDrag: what is carried decides whether the form is built.
    QTest::newRow("files dragged over it") << "files" << false;
    QTest::newRow("renamed") << "rename" << true;
    QTest::newRow("pressed") << "press" << true;
    QTest::newRow("its group edited") << "group edit" << true;
}

void TestSceneTiles::formIsBuiltOnFirstNeed()
{
    QFETCH(QString, need);
    QFETCH(bool, built);
    ListItemScene* tile = addSceneTile("Hall");
    ListItemScene* other = addSceneTile("Yard");
    showList();
    QVERIFY(!tile->hasForm());
    // The tile's own word is not enough: a tile without form must have no child widget at all. Its
    // name still has to be readable, which the next check asks for.
    QVERIFY(!tile->findChild<QWidget*>());
    QCOMPARE(tile->itemName(), QStringLiteral("Hall"));

    if (need == "select") {
        m_list->selectAll();
        QCOMPARE(tile->currentLook(), QStringLiteral("selected"));
    } else if (need == "marks") {
        // The marks are set and read back with no label to hold them, so the tile has to keep them
        // itself. The one hotspot added gives a count of 1.
        addHotspotAt(tile->scene(), 180, 0);
        tile->updateHpMarks();
        tile->setMapMark(true);
        tile->setSisterMark(true);
        QCOMPARE(tile->hpMarkCount(), 1);
        QVERIFY(tile->hasMapMark());
        // The sister mark shows in the item type too, not only in the look.
        QCOMPARE(tile->itemType(), int(IT_SisterScene));
    } else if (need == "hover") {
        hover(tile);
        QCOMPARE(tile->currentLook(), QStringLiteral("hover"));
    } else if (need == "drag") {
        MimeData4SceneLstDrag payload;
        // The payload carries the other tile, since the merge look is for a tile dragged onto a
        // different one.
        payload.m_lstItems = {other};
        QDragEnterEvent enter(QPoint(50, 50), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &enter);
        QCOMPARE(tile->currentLook(), QStringLiteral("merge"));
    } else if (need == "files") {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(m_dir->filePath("a.jpg"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &enter);
    } else if (need == "rename") {
        tile->startRename();
    } else if (need == "press") {
        click(tile);
        QVERIFY(tile->isSelected());
        // The keys of the list reach it through the pressed tile.
        QCOMPARE(m_list->focusWidget(), tile->findChild<QLabel*>("lbMask"));
    } else if (need == "group edit") {
        // The signal belongs to the list and not to one tile, so the neighbour may build its form
        // as well. The last check of this test allows for that.
        emit m_list->sigGroupEdit(true);
        QVERIFY(button(tile, "pbMove") && button(tile, "pbMove")->isVisible());
    }
    QCOMPARE(tile->hasForm(), built);
    // The flag and a real child of the form have to agree, so a form reported but not built, or
    // built and not reported, is caught.
    QCOMPARE(bool(tile->findChild<QLineEdit*>("leName")), built);
    QCOMPARE(tile->itemName(), QStringLiteral("Hall"));
    // What happens to one tile must not make its neighbour build anything, apart from the group
    // edit, which concerns the whole list.
    QVERIFY(!other->hasForm() || need == "group edit");
}

void TestSceneTiles::looksTheSameWithAndWithoutForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("listType");
    QTest::addColumn<QString>("marks");
    QTest::newRow("resting") << QStringLiteral("Hall") << false << int(LT_Manage) << QString();
    QTest::newRow("selected") << QStringLiteral("Hall") << true << int(LT_Manage) << QString();
    // 300 wide letters do not fit the tile, so both ways of painting have to shorten the name at
    // the same place.
    QTest::newRow("elided name") << QString(300, QLatin1Char('W')) << false << int(LT_Manage) << QString();
    QTest::newRow("hotspot dots and count") << QStringLiteral("Hall") << false << int(LT_Manage) << "dots";
    QTest::newRow("map and sister marks") << QStringLiteral("Hall") << false << int(LT_Manage) << "map sister";
    QTest::newRow("scene editor strip") << QStringLiteral("Hall") << true << int(LT_SceneEdit) << "dots map";
    QTest::newRow("group dialog") << QStringLiteral("Hall") << false << int(LT_GroupEdit) << "dots sister";
}

// Gives two tiles of one list the same content, builds the form of one with ensureForm() and
// leaves the other without, then compares their pictures pixel by pixel, first each tile alone and
// then as cut out of the whole window.
void TestSceneTiles::looksTheSameWithAndWithoutForm()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);
    QFETCH(int, listType);
    QFETCH(QString, marks);
    // Replaces the list that init() made, since the look depends on the type of the list.
    m_list.reset(makeList(listType));
    ListItemScene* light = addSceneTile(name);
    ListItemScene* built = addSceneTile(name);
    // A tile painted with the stamp after another tile with more dots shows
    // only its own.
    ListItemScene* dotted = addSceneTile(QStringLiteral("dotted"));
    // Gives hotspots at 40, 100, 160 and 220: four dots against the two that a row with dots puts
    // on the compared tiles, so dots left over from this tile would show.
    for (int i = 0; i < 4; ++i)
        addHotspotAt(dotted->scene(), 40 + 60 * i, 20);
    dotted->updateHpMarks();
    // Built before the marks are set, so this tile gets them through its widgets while the other
    // one has to keep them for its painting.
    built->ensureForm();
    for (ListItemScene* tile : {light, built}) {
        if (marks.contains("dots")) {
            addHotspotAt(tile->scene(), 90, 45);
            addHotspotAt(tile->scene(), 300, -30);
            tile->updateHpMarks();
        }
        // Set on both tiles in each row, also to false: an empty marks text contains neither word,
        // "map sister" contains both.
        tile->setMapMark(marks.contains("map"));
        tile->setSisterMark(marks.contains("sister"));
    }
    showList();
    // A thumbnail still on its way would make two equal tiles differ, so all three have to be
    // there before the first picture is taken.
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailArrived(light) && thumbnailArrived(built) && thumbnailArrived(dotted),
                             zlvtest::kEventWaitMs);
    m_list->setItemSelected(light, selected);
    m_list->setItemSelected(built, selected);
    QCOMPARE(light->itemName(), built->itemName());
    (void)dotted->grab();
    QCOMPARE(light->grab().toImage(), built->grab().toImage());

    // Painted as a part of the window: a tile without form paints where it
    // stands, not at the window's corner.
    const QImage window = m_list->grab().toImage();
    // Cuts a tile out of the window's picture by its place in the list, so two tiles standing at
    // different places give pictures that can be compared.
    const auto inWindow = [&](QWidget* tile) {
        return window.copy(QRect(tile->mapTo(m_list.data(), QPoint()), tile->size()));
    };
    QCOMPARE(inWindow(light), inWindow(built));
    // The corner meant is the lower left one: with a picture 600 high and a tile 150 high, the
    // piece would start at x 0 and y 450.
    QVERIFY(inWindow(light) != window.copy(QRect(QPoint(0, window.height() - light->height()), light->size())));
    // Had selecting or painting built the form on the way, the comparisons above would have been
    // between two built tiles and proved nothing.
    QVERIFY(!light->hasForm());
}

void TestSceneTiles::renamingATileWithoutFormCommits()
{
    ListItemScene* tile = addSceneTile("Hall");
    addSceneTile("Yard");
    showList();
    // Comes after the tiles are added and before the rename, because isModified() at the end is to
    // speak for the new name and not for the two new scenes.
    ProjectManger::instance()->takeTextAsRead();

    // A click selects the tile; a click on the selected tile renames it.
    click(tile);
    QVERIFY(tile->isSelected());
    click(tile);
    QVERIFY(tile->isRenaming());
    // Can be looked up only now: the line edit is a child of the form, which did not exist before
    // the first click.
    auto* edit = tile->findChild<QLineEdit*>("leName");
    QVERIFY(edit && edit->isVisible() && edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("Hall"));
    // The typed text has to replace the old name; without the selection it could be joined to it.
    edit->selectAll();
    QTest::keyClicks(edit, "Atrium");
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!tile->isRenaming());
    // The form stays after the rename. The line edit is only disabled, so the pointer is still
    // good here.
    QVERIFY(!edit->isEnabled());
    // The name has to reach the scene itself and not only the tile that shows it.
    QCOMPARE(tile->scene()->getSceneName(), QStringLiteral("Atrium"));
    QCOMPARE(tile->itemName(), QStringLiteral("Atrium"));
    QVERIFY(ProjectManger::instance()->isModified());
}

void TestSceneTiles::hoverButtonsAppearAndWork()
{
    ListItemScene* first = addSceneTile("first");
    ListItemScene* second = addSceneTile("second");
    showList();
    QVERIFY(!button(second, "pbTop"));

    hover(second);
    QCOMPARE(second->currentLook(), QStringLiteral("hover"));
    for (const char* name : {"pbTop", "pbDel", "pbMenu"})
        QVERIFY2(button(second, name) && button(second, name)->isVisible(), name);
    click(button(second, "pbTop"), QPoint(5, 5));
    QCOMPARE(tileNames(m_list.data()), (QStringList{"second", "first"}));
    unhover(second);
    QVERIFY(!button(second, "pbTop")->isVisible());
    QVERIFY(!button(second, "pbDel")->isVisible());
    // The tile is selected by now, so without the pointer it falls back to the selected look and
    // not to the resting one.
    QCOMPARE(second->currentLook(), QStringLiteral("selected"));

    hover(first);
    // The tile and its scene are gone after the deletion, so the id is taken beforehand and
    // neither pointer is used again.
    const int doomed = first->scene()->getSceneId();
    // Made only now, so its count holds the question about the deletion and nothing from the
    // clicks before.
    BoxAnswerer sure(1);
    click(button(first, "pbDel"), QPoint(5, 5));
    QCOMPARE(sure.asked, 1);
    QCOMPARE(tileNames(m_list.data()), QStringList{"second"});
    QVERIFY(!ProjectManger::instance()->findScene(doomed));
}

void TestSceneTiles::tilesAddedTogetherKeepTheViewAndTheRename_data()
{
    QTest::addColumn<bool>("renaming");
    QTest::newRow("scrolled down") << false;
    QTest::newRow("a tile being renamed") << true;
}

void TestSceneTiles::tilesAddedTogetherKeepTheViewAndTheRename()
{
    QFETCH(bool, renaming);
    QList<ListItemScene*> tiles;
    for (int i = 0; i < 30; ++i)
        tiles << addSceneTile(QStringLiteral("s%1").arg(i));
    showList();
    // The height of the contents is known only after the layout has run. For a list 600 high it
    // has to pass 1200, which leaves room to scroll tile 10 near the top.
    QTRY_VERIFY_WITH_TIMEOUT(m_list->scrollContents()->height() > 2 * m_list->height(), zlvtest::kEventWaitMs);
    ListItemScene* renamed = tiles.at(10);
    m_list->setScrollPosition(renamed->y() - 20);
    // Read back, not assumed: the scroll area may limit the value asked for. Zero would make the
    // later comparison empty, since a view that jumped to the top would pass too.
    const int position = m_list->scrollPosition();
    QVERIFY(position > 0);
    if (renaming) {
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus can be checked only in an active window.
        m_list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_list.data()));
        renamed->startRename();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), renamed->findChild<QLineEdit*>("leName"),
                                  zlvtest::kEventWaitMs);
    }

    // The ten tiles are added between this call and endAddingTiles(), which have to come as a
    // pair. After the second one the new tiles must be visible, while the view, the rename and the
    // keyboard focus are as they were.
    m_list->beginAddingTiles();
    QList<ListItemScene*> added;
    for (int i = 0; i < 10; ++i)
        added << addSceneTile(QStringLiteral("late%1").arg(i));
    m_list->endAddingTiles();

    for (ListItemScene* tile : qAsConst(added))
        QVERIFY(tile->isVisible());
    QCOMPARE(m_list->scrollPosition(), position);
    QVERIFY(renamed->isVisible());
    // Checked in both rows: adding must not end a rename, nor start one where there was none.
    QCOMPARE(renamed->isRenaming(), renaming);
    if (renaming)
        QCOMPARE(QApplication::focusWidget(), renamed->findChild<QLineEdit*>("leName"));
}

ZLV_TEST_MAIN(TestSceneTiles)
#include "tst_scenetiles.moc"
