// label: web
// timeout: 900
#include "publishfiles.h"
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspotitem.h"
#include "changescenehpitem.h"
#include "changescenetargetview.h"
#include "configdata.h"
#include "groupmanger.h"
#include "hotspotitemwidget.h"
#include "hpinscenewidget.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// A failed wait is tried again for twice as long: both within the function's time.
const int kPageTimeoutMs = 60000;

AbstractHotspotItem* rowOf(HPInSceneWidget* panel, int index)
{
    return dynamic_cast<AbstractHotspotItem*>(panel->list()->item(index));
}

int unfoldedId(HPInSceneWidget* panel)
{
    return panel->unfoldedItem() ? panel->unfoldedItem()->hotspotId() : -1;
}

QString markerSelector(int hpId)
{
    return QStringLiteral("[data-drag=\"hot\"][data-hot=\"%1\"]").arg(hpId);
}

bool onPage(QWebEngineView* page, int hpId)
{
    return evaluate(page, QStringLiteral("!!document.querySelector('%1')").arg(markerSelector(hpId))).toBool();
}

bool focusedOnPage(QWebEngineView* page, int hpId)
{
    return evaluate(page, QStringLiteral("!!document.querySelector('%1.zlv-selected')").arg(markerSelector(hpId)))
        .toBool();
}

QString markerIcon(QWebEngineView* page, int hpId)
{
    return evaluate(page, QStringLiteral("(document.querySelector('%1 img') || {getAttribute: () => ''})"
                                         ".getAttribute('src')")
                              .arg(markerSelector(hpId)))
        .toString();
}

TextExplainHotspot* addText(SceneManage* scene, double pan)
{
    auto* text = new TextExplainHotspot;
    text->editHotspotData()->sceneId = scene->getSceneId();
    text->editHotspotData()->pan = pan;
    text->editHotspotData()->tilt = 0;
    scene->addHotPoint(text);
    return text;
}

// A press and release on the row's header, with the mouse cursor there, as
// the panel tells a header click from a click in the form. False when the
// display does not move the cursor.
bool clickHeader(HPInSceneWidget* panel, int row)
{
    auto* item = dynamic_cast<HotspotItemWidget*>(rowOf(panel, row));
    panel->list()->scrollToItem(rowOf(panel, row));
    const QPoint inHeader = item->header()->mapToGlobal(QPoint(5, 5));
    QCursor::setPos(inHeader);
    if (!QTest::qWaitFor([item]() { return item->cursorInHeader(); }, 2000))
        return false;
    QTest::mouseClick(panel->list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      panel->list()->viewport()->mapFromGlobal(inHeader));
    return true;
}

} // namespace

// The hotspot panel in the scene editor on the real player pages: the list
// and the panorama page stay in step, and the items' edits reach the page,
// the model and the saved file.
class TestHotspotWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelListsTheSceneAndFollowsTheTypeBarAndThePage();
    void aRowClickFocusesThePageOrSwitchesToItsScene();
    void aRowOfASceneWithoutATileGoesToThatSceneAndTheListFollows();
    void itemEditsReachThePageTheModelAndTheFile();
    void theViewsFollowHotspotsRemovedAndMovedInTheModel();
    void targetViewShowsAndWritesTheUnfoldedSwitch();

private:
    ZLVSceneEditDlg* openOnHotspots(SceneManage* scene);

    QTemporaryDir m_dir;
    QPointer<ZLVSceneEditDlg> m_dlg;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    SceneManage* m_cellar = nullptr;
    SceneManage* m_attic = nullptr;
    TextExplainHotspot* m_note = nullptr;
    TrunsSceneHotspot* m_door = nullptr;
};

void TestHotspotWiring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    saveOnRequest();
    qRegisterMetaType<SceneManage*>();
}

void TestHotspotWiring::init()
{
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
    m_cellar = addScene(QStringLiteral("Cellar"), 3);
    GroupManger* house = addGroup(QStringLiteral("House"), 4);
    m_attic = addScene(QStringLiteral("Attic"), 4, house);
    m_note = addText(m_yard, 170);
    m_note->editData()->style = 1;
    m_note->editData()->dynamic = false;
    m_door = addSwitch(m_yard, m_hall);
    m_door->editData()->sceneId = m_yard->getSceneId();
    m_door->editData()->pan = 190;
    m_door->editData()->tilt = 0;
}

void TestHotspotWiring::cleanup()
{
    delete m_dlg.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

ZLVSceneEditDlg* TestHotspotWiring::openOnHotspots(SceneManage* scene)
{
    ZLVSceneEditDlg::setLastPage(ZLVSceneEditDlg::HotspotsPage);
    m_dlg = new ZLVSceneEditDlg;
    m_dlg->setScene(scene);
    m_dlg->show();
    return m_dlg;
}

void TestHotspotWiring::panelListsTheSceneAndFollowsTheTypeBarAndThePage()
{
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(dlg->width() - 350, 60, 340, dlg->height() - 70));
    QCOMPARE(panel->list()->count(), 2);
    QCOMPARE(unfoldedId(panel), m_door->getId());
    QVERIFY(showsScene(page, m_yard->getSceneId()));

    // Every kind from the type bar: its row comes last, unfolded.
    const char* buttons[] = {"pbChangeSceneHP", "pbPhotoHP", "pbTextHP", "pbViedoHP", "pbModelHP", "pbCustomHP",
                             "pbStreetViewHP", "pbWebHP", "pbPDFHP", "pbSlidingHP", "pbPicMapHP"};
    for (const char* name : buttons) {
        QTest::mouseClick(dlg->findChild<QPushButton*>(name), Qt::LeftButton);
        AbstractHotspot* added = m_yard->getHotspots().last();
        QCOMPARE(panel->list()->count(), m_yard->getHotspotCount());
        QCOMPARE(rowOf(panel, panel->list()->count() - 1)->hotspotId(), added->getId());
        QCOMPARE(unfoldedId(panel), added->getId());
    }
    QCOMPARE(panel->list()->count(), 13);

    // A click on a marker on the page unfolds its row.
    QTRY_VERIFY_WITH_TIMEOUT(onPage(page, m_note->getId()), zlvtest::kEventWaitMs);
    QVERIFY(dragInPage(page, markerSelector(m_note->getId()), 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(unfoldedId(panel), m_note->getId(), zlvtest::kEventWaitMs);
    QCOMPARE(panel->list()->currentItem(), static_cast<QListWidgetItem*>(panel->unfoldedItem()));

    // A scene tile dropped on the page: its row too.
    QVERIFY(dropTiles(page, {dlg->sceneStrip()->findSceneItem(m_cellar)}, QPoint(300, 250)));
    QCOMPARE(panel->list()->count(), 14);
    QCOMPARE(unfoldedId(panel), m_yard->getHotspots().last()->getId());

    // Shrunk to its header and back.
    panel->findChild<QPushButton*>(QStringLiteral("pbShrink"))->click();
    QCOMPARE(panel->height(), 40);
    panel->findChild<QPushButton*>(QStringLiteral("pbShrink"))->click();
    QCOMPARE(panel->height(), dlg->height() - 70);

    // Another scene in the strip: the list follows.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    QCOMPARE(panel->list()->count(), 0);
    // Other tabs hide the panel.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbProperty"), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void TestHotspotWiring::aRowClickFocusesThePageOrSwitchesToItsScene()
{
    TextExplainHotspot* inHall = addText(m_hall, 200);
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    QTRY_VERIFY_WITH_TIMEOUT(onPage(page, m_note->getId()), zlvtest::kEventWaitMs);

    if (!clickHeader(panel, 0))
        QSKIP("the display does not move the mouse cursor");
    QCOMPARE(unfoldedId(panel), m_note->getId());
    QTRY_VERIFY_WITH_TIMEOUT(focusedOnPage(page, m_note->getId()), zlvtest::kEventWaitMs);

    // In the group scope (the root group here) a row of another scene: the
    // page goes to that scene and the list stays as it is.
    panel->scopeBox()->setCurrentIndex(1);
    const int rows = panel->list()->count();
    QCOMPARE(rows, 3);
    QCOMPARE(rowOf(panel, 0)->hotspotId(), inHall->getId());
    QVERIFY(clickHeader(panel, 0));
    QCOMPARE(dlg->currentScene(), m_hall);
    QVERIFY(showsScene(page, m_hall->getSceneId()));
    QCOMPARE(panel->list()->count(), rows);
    QCOMPARE(unfoldedId(panel), inHall->getId());
}

namespace {

int rowWith(HPInSceneWidget* panel, int hpId)
{
    for (int row = 0; row < panel->list()->count(); ++row) {
        if (rowOf(panel, row)->hotspotId() == hpId)
            return row;
    }
    return -1;
}

QList<void*> selectedTiles(ZLVSceneEditDlg* dlg)
{
    QList<void*> data;
    for (ListItemAbs* tile : dlg->sceneStrip()->selectedItems(IT_All))
        data << (tile->scene() ? static_cast<void*>(tile->scene()) : static_cast<void*>(tile->group()));
    return data;
}

} // namespace

void TestHotspotWiring::aRowOfASceneWithoutATileGoesToThatSceneAndTheListFollows()
{
    // A sister has no tile of its own, nor has a scene of a group the strip
    // shows as one tile.
    SceneManage* night = addScene(QStringLiteral("Night"), 5);
    makeSisters(m_yard, {night});
    TextExplainHotspot* inNight = addText(night, 120);
    GroupManger* house = m_attic->getOwner();
    SceneManage* loft = addScene(QStringLiteral("Loft"), 6, house);
    TextExplainHotspot* inLoft = addText(loft, 140);
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    panel->scopeBox()->setCurrentIndex(1);

    QVERIFY(rowWith(panel, inNight->getId()) >= 0);
    if (!clickHeader(panel, rowWith(panel, inNight->getId())))
        QSKIP("the display does not move the mouse cursor");
    QCOMPARE(dlg->currentScene(), night);
    QVERIFY(showsScene(page, night->getSceneId()));
    QCOMPARE(selectedTiles(dlg), QList<void*>{m_yard}); // the head's tile stands for it
    QCOMPARE(panel->sceneId, night->getSceneId());
    QCOMPARE(unfoldedId(panel), inNight->getId());
    QTRY_VERIFY_WITH_TIMEOUT(focusedOnPage(page, inNight->getId()), zlvtest::kEventWaitMs);

    // The group's tile picked: its first scene, and the group's list.
    ListItemAbs* houseTile = nullptr;
    for (ListItemAbs* tile : dlg->sceneStrip()->allItems()) {
        if (tile->itemType() == IT_Group && tile->group() == house)
            houseTile = tile;
    }
    QVERIFY(houseTile);
    QTest::mouseClick(houseTile, Qt::LeftButton, Qt::NoModifier, houseTile->rect().center());
    QCOMPARE(dlg->currentScene(), m_attic);
    QCOMPARE(panel->sceneId, m_attic->getSceneId());
    QCOMPARE(panel->list()->count(), 1);
    QVERIFY(clickHeader(panel, rowWith(panel, inLoft->getId())));
    QCOMPARE(dlg->currentScene(), loft);
    QVERIFY(showsScene(page, loft->getSceneId()));
    QCOMPARE(selectedTiles(dlg), QList<void*>{house});
    QCOMPARE(unfoldedId(panel), inLoft->getId());

    // The next scene picked has its own list.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    QCOMPARE(dlg->currentScene(), m_hall);
    QCOMPARE(panel->sceneId, m_hall->getSceneId());
    QVERIFY(showsScene(page, m_hall->getSceneId()));
    QCOMPARE(rowWith(panel, inLoft->getId()), -1);
    QVERIFY(rowWith(panel, inNight->getId()) >= 0); // the root group's rows
}

void TestHotspotWiring::itemEditsReachThePageTheModelAndTheFile()
{
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    ZLVWebViewScene* page = dlg->panoramaPage();
    QSignalSpy changed(dlg, &ZLVSceneEditDlg::sigHpChanged);
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    QTRY_VERIFY_WITH_TIMEOUT(onPage(page, m_note->getId()), zlvtest::kEventWaitMs);

    panel->selectHotspot(m_note->getId());
    auto* item = dynamic_cast<HotspotItemWidget*>(panel->unfoldedItem());
    QVERIFY(item);

    // A custom icon keeps its own dynamic flag, which no style number tells.
    IconCustomData icon(HotspotTextExplain, QStringLiteral("mine.png"), QStringLiteral("mine_on.png"), true);
    m_note->editData()->customIcon = &icon;
    emit panel->sigStyleChanged(m_note->getId(), -1);
    QCOMPARE(m_note->getData()->style, -1);
    QVERIFY(m_note->getData()->dynamic);
    m_note->editData()->customIcon = nullptr;

    // The first style of the item's grid (a dynamic one): the model and the
    // page's marker.
    QVERIFY(!item->styleButtons().isEmpty());
    item->styleButtons().first()->button->click();
    const int style = m_note->getData()->style;
    QCOMPARE(style, 6);
    QVERIFY(m_note->getData()->dynamic);
    const QString normal = m_note->getNormalIconPath(HotspotTextExplain, style, nullptr);
    const QString active = m_note->getActiveIconPath(HotspotTextExplain, style, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(markerIcon(page, m_note->getId()) == normal
                                 || markerIcon(page, m_note->getId()) == active, zlvtest::kEventWaitMs);
    QVERIFY(evaluate(page, QStringLiteral("!!document.querySelector('%1.zlv-dynamic')").arg(markerSelector(m_note->getId())))
                .toBool());

    // The title: in the model and on the marker.
    item->findChild<QLineEdit*>(QStringLiteral("leTitle"))->setText(QStringLiteral("Well"));
    QCOMPARE(m_note->getData()->title, QStringLiteral("Well"));
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, QStringLiteral("document.querySelector('%1 .zlv-hot-title')"
                                                            ".textContent")
                                                 .arg(markerSelector(m_note->getId())))
                                  .toString(),
                              QStringLiteral("Well"), zlvtest::kEventWaitMs);

    // The indicator: drawn on the page, which reports where it stands.
    item->findChild<QCheckBox*>(QStringLiteral("checkBoxShowLine"))->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("!!document.querySelector('[data-drag=\"indicator\"]"
                                                           "[data-hot=\"%1\"]')").arg(m_note->getId()))
                                 .toBool(), zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_note->getData()->indicator, zlvtest::kEventWaitMs);

    // Text only: the marker shows no picture.
    item->findChild<QComboBox*>(QStringLiteral("comboDisplayMode"))->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("!!document.querySelector('%1.zlv-text-only')")
                                                .arg(markerSelector(m_note->getId())))
                                 .toBool(), zlvtest::kEventWaitMs);

    // The scene switch's little planet, straight into the model.
    panel->selectHotspot(m_door->getId());
    auto* change = dynamic_cast<ChangeSceneHpItem*>(panel->unfoldedItem());
    QVERIFY(change);
    change->littlePlanetBox()->setChecked(true);
    QVERIFY(m_door->getData()->littlePlanet);

    // Deleted from the panel: gone from the model, the page and the tile.
    const int doorId = m_door->getId();
    {
        BoxAnswerer confirm(1);
        QTest::mouseClick(change->findChild<QPushButton*>(QStringLiteral("pbDel")), Qt::LeftButton);
        QCOMPARE(confirm.asked, 1);
    }
    QCOMPARE(m_yard->getHotspotCount(), 1);
    QCOMPARE(panel->list()->count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!onPage(page, doorId), zlvtest::kEventWaitMs);
    QCOMPARE(dlg->sceneStrip()->findSceneItem(m_yard)->hpMarkCount(), 1);
    QCOMPARE(changed.count(), 1);
    m_door = nullptr;

    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    const Json::Value yard = savedScene(readProjectFile(), m_yard->getSceneId());
    QCOMPARE(int(yard["hots"].size()), 1);
    QCOMPARE(ZLVJson::toQString(yard["hots"][0]["title"]), QStringLiteral("Well"));
    QCOMPARE(yard["hots"][0]["style"].asInt(), style);
}

void TestHotspotWiring::theViewsFollowHotspotsRemovedAndMovedInTheModel()
{
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    ZLVWebViewScene* page = dlg->panoramaPage();
    ListItemScene* tile = dlg->sceneStrip()->findSceneItem(m_yard);
    QSignalSpy changed(dlg, &ZLVSceneEditDlg::sigHpChanged);
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    QTRY_VERIFY_WITH_TIMEOUT(onPage(page, m_note->getId()) && onPage(page, m_door->getId()), zlvtest::kEventWaitMs);
    QCOMPARE(tile->hpMarkCount(), 2);
    // The door's dot is the second: the tile draws them in the scene's order.
    auto doorDot = [tile]() { return tile->hpMarkPlaces().value(1); };

    // Dragged on the page: the page reports the move, the dot follows.
    const double panBefore = m_door->getData()->pan;
    QPoint dot = doorDot();
    QVERIFY(dragInPage(page, markerSelector(m_door->getId()), 120, 0));
    QTRY_VERIFY_WITH_TIMEOUT(m_door->getData()->pan > panBefore + 5, zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(doorDot().x() > dot.x(), zlvtest::kEventWaitMs);
    QVERIFY(changed.count() > 0);

    // Placed by the model's own method: the dot follows too.
    dot = doorDot();
    changed.clear();
    QVERIFY(m_door->placeAt(m_door->getData()->pan - 60, m_door->getData()->tilt));
    QVERIFY(doorDot().x() < dot.x());
    QCOMPARE(changed.count(), 1);

    // Removed by the model's own method, not through the panel: its row,
    // its marker and its dot go; the other hotspot stays everywhere.
    const int noteId = m_note->getId();
    changed.clear();
    QVERIFY(m_yard->removeHotspot(m_note));
    QCOMPARE(rowWith(panel, noteId), -1);
    QCOMPARE(panel->list()->count(), 1);
    QCOMPARE(tile->hpMarkCount(), 1);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!onPage(page, noteId), zlvtest::kEventWaitMs);
    QVERIFY(onPage(page, m_door->getId()));

    // The scene the switch leads to deleted, as the scene list deletes it:
    // the switch leaves every view of the edited scene.
    const int doorId = m_door->getId();
    changed.clear();
    QVERIFY(m_hall->getOwner()->deleteScene(m_hall, false, true));
    QCOMPARE(m_yard->getHotspotCount(), 0);
    QCOMPARE(panel->list()->count(), 0);
    QVERIFY(!panel->unfoldedItem());
    QCOMPARE(tile->hpMarkCount(), 0);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!onPage(page, doorId), zlvtest::kEventWaitMs);
    QVERIFY(showsScene(page, m_yard->getSceneId()));
}

void TestHotspotWiring::targetViewShowsAndWritesTheUnfoldedSwitch()
{
    TrunsSceneHotspot* toCellar = addSwitch(m_yard, m_cellar);
    toCellar->editData()->sceneId = m_yard->getSceneId();
    toCellar->editData()->pan = 210;
    const double cellarPanBefore = toCellar->getData()->targetPan;
    ZLVSceneEditDlg* dlg = openOnHotspots(m_yard);
    HPInSceneWidget* panel = dlg->hotspotPanel();
    QCOMPARE(unfoldedId(panel), toCellar->getId());
    auto* view = qobject_cast<ChangeSceneTargetView*>(panel->targetView());
    QVERIFY(view);

    // Another switch unfolded while the view's page still loads: once
    // loaded, the view shows that switch's target, not its first one's.
    panel->selectHotspot(m_door->getId());
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(view), QStringLiteral("shown:%1").arg(m_hall->getSceneId()), kPageTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), zlvtest::kEventWaitMs);
    auto* change = dynamic_cast<ChangeSceneHpItem*>(panel->unfoldedItem());
    QCOMPARE(view->mapToGlobal(QPoint(0, 0)), change->targetArea()->mapToGlobal(QPoint(0, 0)));

    // The view the user turns to is the unfolded switch's target view.
    view->executeJsScript(QStringLiteral("mouseCallback({pan: 77.5, tilt: -12, fov: 65})"));
    QTRY_COMPARE_WITH_TIMEOUT(m_door->getData()->targetPan, 77.5, zlvtest::kEventWaitMs);
    QCOMPARE(m_door->getData()->targetFov, 65.0);
    QCOMPARE(toCellar->getData()->targetPan, cellarPanBefore);

    // A new target scene: the view shows it.
    change->targetBox()->setCurrentIndex(change->targetBox()->findData(m_attic->getSceneId()));
    QCOMPARE(m_door->getData()->targetId, m_attic->getSceneId());
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(view), QStringLiteral("shown:%1").arg(m_attic->getSceneId()), kPageTimeoutMs);

    // Back on the other switch: its own target, and its own target view.
    panel->selectHotspot(toCellar->getId());
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(view), QStringLiteral("shown:%1").arg(m_cellar->getSceneId()), kPageTimeoutMs);
    view->executeJsScript(QStringLiteral("mouseCallback({pan: 20, tilt: 5, fov: 80})"));
    QTRY_COMPARE_WITH_TIMEOUT(toCellar->getData()->targetPan, 20.0, zlvtest::kEventWaitMs);
    QCOMPARE(m_door->getData()->targetPan, 77.5);

    // A turn the page reported just before it took the next switch's target
    // belongs to the switch it showed, though it arrives after the change.
    view->executeJsScript(QStringLiteral("mouseCallback({pan: 33, tilt: 3, fov: 70})"));
    panel->selectHotspot(m_door->getId());
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(view), QStringLiteral("shown:%1").arg(m_attic->getSceneId()), kPageTimeoutMs);
    QCOMPARE(toCellar->getData()->targetPan, 33.0);
    QCOMPARE(m_door->getData()->targetPan, 77.5);

    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    const Json::Value yard = savedScene(readProjectFile(), m_yard->getSceneId());
    QCOMPARE(yard["hots"][1]["hotpint_targetId"].asInt(), m_attic->getSceneId());
    QCOMPARE(yard["hots"][1]["hotpint_target_pan"].asDouble(), 77.5);
    QCOMPARE(yard["hots"][2]["hotpint_target_pan"].asDouble(), 33.0);
}

ZLV_WEB_TEST_MAIN(TestHotspotWiring)
#include "tst_hotspotwiring.moc"
#include "testwaits.h"
