// label: web
// timeout: 900
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "abstracthotspotitem.h"
#include "explaintextwidget.h"
#include "floorplanstore.h"
#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "hpinscenewidget.h"
#include "initanglewidget.h"
#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "planermapwgt.h"
#include "projectmanger.h"
#include "qxtspanslider.h"
#include "radaritem.h"
#include "radarmapscene.h"
#include "radarview.h"
#include "sceneeditoropener.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "tourkeypointslist.h"
#include "tourwebview.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEnginePage>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// Lists the names in the order of allItems(), leaving out the tile for adding, so that a test can
// compare the strip with a plain list of scenes and groups.
QStringList tileNames(SceneListWidget* list)
{
    QStringList names;
    for (ListItemAbs* tile : list->allItems()) {
        if (tile->itemType() != IT_Add)
            names << tile->itemName();
    }
    return names;
}

} // namespace

// The scene editor on the real player pages: a person's road through it.
class TestSceneEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // init() and cleanup() run around each test function, so every test starts with a newly built
    // project and no window left from the one before.
    void init();
    void cleanup();

    void opensOnPropertyWithTheStripOfTheProject();
    void aSceneChosenAnywhereIsTheOneEveryTabShows();
    void propertiesInitialViewAndLimitsEndInTheSavedFile();
    void hotspotsOfEveryKindFromTheTypeBar();
    void aTileDroppedOnThePageGivesTheEditedSceneTheSwitch();
    void placeAndTurnASceneOnTheMap();
    void deleteAfterAStripPickRemovesThePickedRadar();
    void escapeClosesWithoutSaving();
    void lastTabCarriesOverToTheNextWindow();
    void nothingIsAddedWithoutASceneOrAnIcon();
    void doneWritesAfterASaveInFlight();
    void doubleClickOnASceneTileOpensTheEditor();

private:
    ZLVSceneEditDlg* openEditor(SceneManage* scene, int page);

    QTemporaryDir m_dir;
    // Turns null by itself when the window is destroyed. The tests use that to see that a closed
    // window has deleted itself, and cleanup() can delete it without asking whether it is still
    // there.
    QPointer<ZLVSceneEditDlg> m_dlg;
    // init() sets these scenes and groups anew for each test. Their order in the project matters
    // to the checks: Hall, Yard, then House with Attic and Cellar, then Garden with Pond.
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    GroupManger* m_house = nullptr;
    SceneManage* m_attic = nullptr;
    SceneManage* m_cellar = nullptr;
    GroupManger* m_garden = nullptr;
};

void TestSceneEditDlg::initTestCase()
{
    QVERIFY(m_dir.isValid());
    saveOnRequest();
    // Lets a signal argument of this pointer type be stored in a QVariant, which is how QSignalSpy
    // keeps arguments.
    qRegisterMetaType<SceneManage*>();
}

void TestSceneEditDlg::init()
{
    // The directory is named after the running test, so a project file saved by one test is never
    // found by another. The Escape test relies on this when it checks that no file exists.
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
    m_house = addGroup(QStringLiteral("House"), 3);
    m_attic = addScene(QStringLiteral("Attic"), 3, m_house);
    m_cellar = addScene(QStringLiteral("Cellar"), 4, m_house);
    m_garden = addGroup(QStringLiteral("Garden"), 5);
    addScene(QStringLiteral("Pond"), 5, m_garden);
}

void TestSceneEditDlg::cleanup()
{
    // Deleting null does nothing, so this also holds for tests whose window has already closed and
    // deleted itself.
    delete m_dlg.data();
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

ZLVSceneEditDlg* TestSceneEditDlg::openEditor(SceneManage* scene, int page)
{
    // The window is kept in m_dlg as well as returned, so cleanup() can remove it even when a
    // failed check leaves the test early.
    m_dlg = sceneeditorfixture::openSceneEditor(scene, page);
    return m_dlg;
}

void TestSceneEditDlg::opensOnPropertyWithTheStripOfTheProject()
{
    ZLVSceneEditDlg* dlg = openEditor(m_attic, ZLVSceneEditDlg::PropertyPage);
    QVERIFY(dlg->isMaximized());
    QCOMPARE(dlg->shownPage(), dlg->initialViewPage());
    QVERIFY(dlg->propertyPanel()->isVisible());
    // The button of the tab being shown is disabled, which marks the current tab and keeps it from
    // being chosen again.
    QVERIFY(!dlg->findChild<QPushButton*>("pbProperty")->isEnabled());
    QVERIFY(dlg->findChild<QWidget*>("frameTabBtn")->isVisible());
    QVERIFY(!dlg->findChild<QWidget*>("frameHotspotBtns")->isVisible());
    // Root scenes single, the current group unfolded, other groups one tile.
    QCOMPARE(tileNames(dlg->sceneStrip()), (QStringList{"Hall", "Yard", "Attic", "Cellar", "Garden"}));
    // Opened on the Attic, the strip shows both scenes of the House, while the Garden stays one
    // tile and its Pond is not listed. Exactly one tile may be selected, whatever its type.
    QCOMPARE(dlg->sceneStrip()->selectedItems(IT_All).size(), 1);
    QCOMPARE(dlg->sceneStrip()->selectedItems(IT_All).first()->scene(), m_attic);
    QVERIFY(showsScene(dlg->initialViewPage(), m_attic->getSceneId()));
    // Each group's frame stands behind its tile.
    const QList<GroupBkgWgt*> frames = dlg->sceneStrip()->findChildren<GroupBkgWgt*>();
    // There is one frame for the House and one for the Garden: unfolding a group into several
    // tiles does not give it more frames.
    QCOMPARE(frames.size(), 2);
    for (GroupBkgWgt* frame : frames) {
        QVERIFY(frame->isVisible());
        QVERIFY(frame->followedItem());
        // geometry() is relative to the parent widget, so this comparison has a meaning only while
        // frame and tile share one parent. The message prints both positions if the tile sticks
        // out.
        QVERIFY2(frame->geometry().contains(frame->followedItem()->geometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 around tile %5,%6")
                                .arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())
                                .arg(frame->followedItem()->x()).arg(frame->followedItem()->y())));
    }

    // Another tile: the page and the panel follow.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    QCOMPARE(dlg->currentScene(), m_hall);
    QCOMPARE(dlg->propertyPanel()->scene(), m_hall);
    QVERIFY(showsScene(dlg->initialViewPage(), m_hall->getSceneId()));
}

void TestSceneEditDlg::aSceneChosenAnywhereIsTheOneEveryTabShows()
{
    ZLVSceneEditDlg* dlg = openEditor(m_attic, ZLVSceneEditDlg::PropertyPage);
    // The Hall is picked while the Property tab is up, so the Hotspots and Tour tabs, not shown
    // yet, have to fetch the choice when they appear.
    dlg->sceneStrip()->setCurrentScene(m_hall);

    // A tab shown later takes the scene chosen on another.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    QVERIFY(showsScene(dlg->panoramaPage(), m_hall->getSceneId()));
    // Page and panel are checked apart, since the page could show the right scene while the panel
    // still lists the hotspots of the Attic.
    QCOMPARE(dlg->hotspotPanel()->sceneId, m_hall->getSceneId());
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbTour"), Qt::LeftButton);
    QCOMPARE(dlg->guideList()->scene(), m_hall);
    QVERIFY(showsScene(dlg->guidePage(), m_hall->getSceneId()));

    // The shown tab follows the strip.
    dlg->sceneStrip()->setCurrentScene(m_yard);
    QCOMPARE(dlg->currentScene(), m_yard);
    QCOMPARE(dlg->guideList()->scene(), m_yard);
    QVERIFY(showsScene(dlg->guidePage(), m_yard->getSceneId()));
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbProperty"), Qt::LeftButton);
    QCOMPARE(dlg->propertyPanel()->scene(), m_yard);
    QVERIFY(showsScene(dlg->initialViewPage(), m_yard->getSceneId()));

    // A marker clicked on the earth map chooses its scene in the strip.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbBdMap"), Qt::LeftButton);
    QCOMPARE(dlg->shownPage(), dlg->mapPage());
    // Emitted by hand in place of a real click on the marker. The signal carries a scene id, not a
    // pointer, so the window has to find the scene and then select its tile.
    emit dlg->mapPage()->sigClickedHotspot(m_cellar->getSceneId());
    QCOMPARE(dlg->currentScene(), m_cellar);
    QCOMPARE(dlg->sceneStrip()->selectedItems(IT_All).size(), 1);
    QCOMPARE(dlg->sceneStrip()->selectedItems(IT_All).first()->scene(), m_cellar);
    // and the other tabs show it when they come up.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    QVERIFY(showsScene(dlg->panoramaPage(), m_cellar->getSceneId()));
    QCOMPARE(dlg->hotspotPanel()->sceneId, m_cellar->getSceneId());
}

void TestSceneEditDlg::propertiesInitialViewAndLimitsEndInTheSavedFile()
{
    ZLVSceneEditDlg* dlg = openEditor(m_attic, ZLVSceneEditDlg::PropertyPage);
    InitAngleWidget* angles = dlg->initialViewPage();
    // The Attic has to be on the page before the script below reports a view, because that report
    // is expected to end in the Attic's data.
    QVERIFY(showsScene(angles, m_attic->getSceneId()));

    // The page reports the view it was turned to.
    angles->executeJsScript(QStringLiteral("mouseCallback({pan: 200.5, tilt: -10.25, fov: 90})"));
    // The report travels from the page's callback into the model and from there to the panel's
    // label. Both ends are polled, as the script runs asynchronously.
    QTRY_COMPARE_WITH_TIMEOUT(m_attic->getData()->initPan, 200.5, zlvtest::kEventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->propertyPanel()->findChild<QLabel*>("lbPan")->text(), QStringLiteral("Pan: 200.5"),
        zlvtest::kEventWaitMs);

    ExplainTextWidget* panel = dlg->propertyPanel();
    // The lower limit is saved as miTilt. The reported tilt of -10.25 lies above -40, so the new
    // limit leaves the view alone and the file still has to hold -10.25.
    panel->findChild<QxtSpanSlider*>("sliderAngleLimitVer")->setLowerValue(-40);
    panel->findChild<QTextEdit*>("textEdit")->setPlainText(QStringLiteral("Dusty"));
    panel->findChild<QCheckBox*>("chbLittlePlanet")->setChecked(true);
    // The flag is set on the Attic first and its scope is chosen after it. Index 1 has to carry it
    // over to the Cellar, index 2 further up to the project itself.
    panel->findChild<QCheckBox*>("chbNoRotateInitScene")->setChecked(true);
    panel->findChild<QComboBox*>("comboScope")->setCurrentIndex(1);
    // The slot is called directly because QLineEdit emits textEdited only for typing by the user,
    // not for setText().
    panel->on_leSceneName_textEdited(QStringLiteral("Loft"));
    // The page holds the view within the new limits.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(angles, QStringLiteral("document.body.getAttribute('data-state')")).toString()
                                 == QLatin1String("shown"), zlvtest::kEventWaitMs);

    // The next scene of the group: group-level settings show there too.
    dlg->sceneStrip()->setCurrentScene(m_cellar);
    // Nothing in this test ticks the box on the Cellar. It is checked only because the scope
    // chosen on the Attic reaches the other scene of the House.
    QVERIFY(panel->findChild<QCheckBox*>("chbNoRotateInitScene")->isChecked());
    QCOMPARE(panel->findChild<QComboBox*>("comboScope")->currentIndex(), 1);
    // The wider scope is picked while the Cellar is shown, yet the file must then have the flag on
    // the project, on the House and on the Attic.
    panel->findChild<QComboBox*>("comboScope")->setCurrentIndex(2);

    QSignalSpy closed(dlg, &ZLVSceneEditDlg::sigClose);
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    // The close signal comes during the click itself, so it is compared at once, and exactly one
    // is allowed.
    QCOMPARE(closed.count(), 1);
    // The save may succeed during the click or later. wait() does not see a signal that has
    // already come, so the count is asked first; without that, a quick save would run into the
    // timeout.
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    // The window deletes itself after Done. From here on dlg, angles and panel point to destroyed
    // objects, and only the model and the file may be used.
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);

    const Json::Value project = readProjectFile();
    QVERIFY(project["initNotRotate"].asBool());
    // savedScene() fills in the id of the group it found the scene in, which shows that the Attic
    // was written inside the House and not among the root scenes.
    int groupId = 0;
    const Json::Value attic = savedScene(project, m_attic->getSceneId(), &groupId);
    QCOMPARE(groupId, m_house->getGroupId());
    QCOMPARE(ZLVJson::toQString(attic["sceneName"]), QStringLiteral("Loft"));
    QCOMPARE(ZLVJson::toQString(attic["text"]), QStringLiteral("Dusty"));
    QCOMPARE(attic["initPan"].asDouble(), 200.5);
    QCOMPARE(attic["initTilt"].asDouble(), -10.25);
    QCOMPARE(attic["initFov"].asDouble(), 90.0);
    QCOMPARE(attic["miTilt"].asInt(), -40);
    QVERIFY(attic["isLittlePlanetEffect"].asBool());
    QVERIFY(attic["initNotRotate"].asBool());
    for (const Json::Value& group : project["groups"]) {
        if (group["id"].asInt() == m_house->getGroupId())
            QVERIFY(group["initNotRotate"].asBool());
    }
}

void TestSceneEditDlg::hotspotsOfEveryKindFromTheTypeBar()
{
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    ZLVWebViewScene* page = dlg->panoramaPage();
    // Whatever the page or the test's own look at it raises, from the page's first load on.
    QSignalSpy pageErrors(page->page(), SIGNAL(sigPageError(QString)));
    QCOMPARE(dlg->shownPage(), page);
    QVERIFY(dlg->findChild<QWidget*>("frameHotspotBtns")->isVisible());
    QVERIFY(showsScene(page, m_yard->getSceneId()));

    QSignalSpy changed(dlg, &ZLVSceneEditDlg::sigHpChanged);
    // The names and the types below run in parallel: the button at index i has to create a hotspot
    // of type i. A new kind needs an entry in both arrays and a higher count in the checks.
    const char* buttons[] = {"pbChangeSceneHP", "pbPhotoHP", "pbTextHP", "pbViedoHP", "pbModelHP", "pbCustomHP",
                             "pbStreetViewHP", "pbWebHP", "pbPDFHP", "pbSlidingHP", "pbPicMapHP"};
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const char* name : buttons)
        QTest::mouseClick(dlg->findChild<QPushButton*>(name), Qt::LeftButton);
    // This list is a copy, so hotspots added further down do not show up in it. The dropped switch
    // is therefore taken from a fresh getHotspots().
    const QList<AbstractHotspot*> hotspots = m_yard->getHotspots();
    QCOMPARE(hotspots.size(), 11);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(hotspots.at(i)->getType(), types[i]);
    QCOMPARE(changed.count(), 11);
    // A new switch leads to the scene after its own by default. In the order Hall, Yard, Attic the
    // Yard's switch goes to the Attic, across the border between root scenes and group.
    QCOMPARE(static_cast<TrunsSceneHotspot*>(hotspots.first())->getData()->targetId, m_attic->getSceneId());
    QCOMPARE(dlg->sceneStrip()->findSceneItem(m_yard)->hpMarkCount(), 11);

    // The page places every one and says where; each stands on the page.
    for (AbstractHotspot* hp : hotspots) {
        // The page works out the placement in its own time and reports back, so each hotspot is
        // polled for. The message names the type that failed.
        QTRY_VERIFY2_WITH_TIMEOUT(placedByThePage(hp), qPrintable(QString::number(hp->getType())),
            zlvtest::kEventWaitMs);
        // The double negation turns the found element into true or false, because a DOM element
        // itself cannot be handed back as a script result.
        QVERIFY(evaluate(page, QStringLiteral("!!document.querySelector('[data-hot=\"%1\"]')").arg(hp->getId()))
                    .toBool());
    }
    const QString icon = evaluate(page, QStringLiteral("document.querySelector('[data-hot=\"%1\"] img')"
                                                       ".getAttribute('src')")
                                            .arg(hotspots.at(1)->getId()))
                             .toString();
    // Index 1 is the photo hotspot, the second button of the bar. Its icon address is relative to
    // the page, hence the leading "../".
    QCOMPARE(icon, QStringLiteral("../HotPoint/dynamic/photo_1_normal.png"));

    // A marker moved on the page moves in the model.
    AbstractHotspot* album = hotspots.at(1);
    const double panBefore = album->getHotspotData()->pan;
    const int changesBefore = changed.count();
    // Dragging the marker 120 pixels to the right has to raise its pan. The margin of 5 in the
    // next check keeps a tiny correction by the page from passing as a move.
    QVERIFY(dragInPage(page, QStringLiteral("[data-drag=\"hot\"][data-hot=\"%1\"]").arg(album->getId()), 120, 0));
    QTRY_VERIFY_WITH_TIMEOUT(album->getHotspotData()->pan > panBefore + 5, zlvtest::kEventWaitMs);
    QVERIFY(changed.count() > changesBefore);

    // A scene tile dropped on the page: a switch to that scene at the drop point.
    const int before = m_yard->getHotspotCount();
    QVERIFY(dropTiles(page, {dlg->sceneStrip()->findSceneItem(m_hall)}, QPoint(300, 250)));
    // The 11 hotspots of the bar and this one make 12, the number the saved file is checked for at
    // the end.
    QCOMPARE(m_yard->getHotspotCount(), before + 1);
    // A new hotspot goes to the end of the list. The cast relies on the drop having made a scene
    // switch, the only kind that has a target scene here.
    auto* dropped = static_cast<TrunsSceneHotspot*>(m_yard->getHotspots().last());
    QCOMPARE(dropped->getData()->targetId, m_hall->getSceneId());
    QTRY_VERIFY_WITH_TIMEOUT(placedByThePage(dropped), zlvtest::kEventWaitMs);

    // Another scene, and back.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    // Leaving the Yard and coming back makes the page clear and rebuild a full set of markers,
    // with the error spy still listening.
    QVERIFY(showsScene(page, m_hall->getSceneId()));
    dlg->sceneStrip()->setCurrentScene(m_yard);
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    // No script error is to come: time for a late one to be reported.
    QTest::qWait(200);
    QVERIFY2(pageErrors.isEmpty(), qPrintable(pageErrors.isEmpty() ? QString() : pageErrors.first().first().toString()));

    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    const Json::Value yard = savedScene(readProjectFile(), m_yard->getSceneId());
    QCOMPARE(int(yard["hots"].size()), 12);
    // The dragged pan is whatever the page worked out, so the file is compared with the model and
    // not with a fixed number. Index 1 is the album in the file as well, since saving keeps the
    // order.
    QCOMPARE(yard["hots"][1]["pan"].asDouble(), album->getHotspotData()->pan);
}

void TestSceneEditDlg::aTileDroppedOnThePageGivesTheEditedSceneTheSwitch()
{
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    ListItemAbs* hallTile = dlg->sceneStrip()->findSceneItem(m_hall);
    ListItemAbs* yardTile = dlg->sceneStrip()->findSceneItem(m_yard);
    QSignalSpy changed(dlg, &ZLVSceneEditDlg::sigHpChanged);

    // The drag begins with a press on the Hall's tile, the Yard shown: it
    // stays the scene edited until the button is let go, here after the drop.
    QTest::mousePress(hallTile, Qt::LeftButton);
    // A press alone must not change the scene. If it did, the page would already show the Hall
    // when the tile lands, and the switch would be made in the Hall instead of the Yard.
    QCOMPARE(dlg->currentScene(), m_yard);
    QCOMPARE(page->sceneId(), m_yard->getSceneId());
    QVERIFY(dropTiles(page, {hallTile}, QPoint(300, 250)));
    QTest::mouseRelease(hallTile, Qt::LeftButton);
    QCOMPARE(m_hall->getHotspotCount(), 0);
    QCOMPARE(m_yard->getHotspotCount(), 1);
    auto* toHall = static_cast<TrunsSceneHotspot*>(m_yard->getHotspots().first());
    // Both ends are checked: sceneId is the scene the switch stands in, targetId the one it leads
    // to.
    QCOMPARE(toHall->getData()->sceneId, m_yard->getSceneId());
    QCOMPARE(toHall->getData()->targetId, m_hall->getSceneId());
    // The release that ends a drag is not taken for a click, so the Yard is still the edited scene
    // and its tile the selected one.
    QCOMPARE(dlg->currentScene(), m_yard);
    QVERIFY(yardTile->isSelected());
    QVERIFY(!hallTile->isSelected());
    // Only a lower bound, as the placement reported by the page may raise the same signal again.
    QVERIFY(changed.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(placedByThePage(toHall), zlvtest::kEventWaitMs);

    // The edited scene's own tile on its page: no switch to itself.
    QTest::mousePress(yardTile, Qt::LeftButton);
    QVERIFY(dropTiles(page, {yardTile}, QPoint(500, 250)));
    QTest::mouseRelease(yardTile, Qt::LeftButton);
    // The drop goes through as before, so the unchanged count is what tells that no switch from
    // the Yard to itself was made.
    QCOMPARE(m_yard->getHotspotCount(), 1);

    // A click on a tile, pressed and let go, edits its scene.
    QTest::mouseClick(hallTile, Qt::LeftButton);
    // The same press and release without a drop in between does choose the scene, the counterpart
    // to the drag above.
    QCOMPARE(dlg->currentScene(), m_hall);
    QVERIFY(showsScene(page, m_hall->getSceneId()));
    QVERIFY(hallTile->isSelected());
}

void TestSceneEditDlg::placeAndTurnASceneOnTheMap()
{
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::PropertyPage);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbBdMap"), Qt::LeftButton);
    InitAngleWidget* map = dlg->mapPage();
    QCOMPARE(dlg->shownPage(), map);
    // On the map tab the radar view takes over from the property panel, so exactly one of the two
    // is visible.
    QVERIFY(!dlg->propertyPanel()->isVisible());
    QVERIFY(dlg->mapRadarView()->isVisible());
    QVERIFY(pageShown(map));
    // The callback exists only once the page's scripts have run, and a tile dropped earlier could
    // find nothing to call. Asking with typeof gives "undefined" for a missing name instead of
    // raising an error.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(map, QStringLiteral("typeof api_addMarkerCallback")).toString()
                                 == QLatin1String("function"), zlvtest::kEventWaitMs);

    QVERIFY(dropTiles(map, {dlg->sceneStrip()->findSceneItem(m_yard)}, QPoint(400, 300)));
    // 121.48 is the longitude the Yard holds before it is placed, so any other value shows that
    // the page has turned the drop point into a position and sent it back.
    QTRY_VERIFY_WITH_TIMEOUT(m_yard->getData()->lng != 121.48, zlvtest::kEventWaitMs);
    QVERIFY(m_yard->getData()->exist_map);
    // A drop on the map makes the dropped scene the current one. This differs from the panorama
    // page, where the edited scene stays and gets a switch.
    QCOMPARE(dlg->currentScene(), m_yard);

    // Turned with the handle of the picked marker.
    QVERIFY(dragInPage(map, QStringLiteral(".zlv-picked .zlv-turn"), 80, 0));
    QTRY_VERIFY_WITH_TIMEOUT(m_yard->getData()->RadarAngle > 0, zlvtest::kEventWaitMs);

    // The radar view's direction is the marker's view.
    emit dlg->mapRadarView()->sigSceneAngle(33.5, -4, 80);
    // The signal is emitted by hand, and its first argument, 33.5, has to land in the Yard, the
    // current scene since the drop, and not in the Hall the window was opened on.
    QCOMPARE(m_yard->getData()->scenePanWeb, 33.5);

    // Position and angle come from mouse movements on the page, so they are noted before Done and
    // compared with the file instead of being fixed numbers.
    const double lng = m_yard->getData()->lng;
    const double angle = m_yard->getData()->RadarAngle;
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    const Json::Value yard = savedScene(readProjectFile(), m_yard->getSceneId());
    QVERIFY(yard["exist_map"].asBool());
    QCOMPARE(yard["lng"].asDouble(), lng);
    QCOMPARE(yard["RadarAngle"].asDouble(), angle);
    QCOMPARE(yard["scenePanWeb"].asDouble(), 33.5);
}

void TestSceneEditDlg::deleteAfterAStripPickRemovesThePickedRadar()
{
    const QString plan = m_dir.path() + QStringLiteral("/plan-") + QLatin1String(QTest::currentTestFunction())
        + QStringLiteral(".png");
    // The picture is twice as wide as high, and the size passed with the radars below, 1000 by
    // 500, has the same ratio.
    QVERIFY(writePicture(plan, 2000, 1000));
    QVERIFY(FloorPlanStore::setPicture(m_house, plan, FloorPlanStore::ChooseNaming));
    // Both radars are in the model before the window opens, so the plan tab has to build them from
    // the project's data. They are set well apart, at 0.3 and 0.7.
    FloorPlanStore::placeRadar(m_attic, 0.3, 0.3, QSizeF(1000, 500));
    FloorPlanStore::placeRadar(m_cellar, 0.7, 0.7, QSizeF(1000, 500));
    ZLVSceneEditDlg* dlg = openEditor(m_attic, ZLVSceneEditDlg::PropertyPage);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbPlanerMap"), Qt::LeftButton);
    PlanerMapWgt* page = dlg->planPage();
    QVERIFY(page && page->showsPlan());
    QCOMPARE(page->mapScene()->radars().size(), 2);

    // The cellar's tile clicked in the strip: the keys go to its radar.
    ListItemScene* tile = dlg->sceneStrip()->findSceneItem(m_cellar);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    QCOMPARE(dlg->currentScene(), m_cellar);
    QVERIFY(page->mapScene()->radarOf(m_cellar->getSceneId())->isSelected());
    // QWidget::focusWidget() names the child that has the window's focus even while the window is
    // not the active one, so the result does not hang on the desktop activating it.
    QWidget* keys = dlg->focusWidget();
    // The focus has to have moved from the strip into the plan page. Otherwise the Delete key
    // would go to the tile and never reach the radar.
    QVERIFY2(keys && page->isAncestorOf(keys), keys ? keys->metaObject()->className() : "no focus");
    QTest::keyClick(keys, Qt::Key_Delete);
    QTRY_VERIFY_WITH_TIMEOUT(!page->mapScene()->radarOf(m_cellar->getSceneId()), zlvtest::kEventWaitMs);
    // Removing the radar from the plan also has to clear the scene's own mark of being placed, or
    // the two would disagree.
    QVERIFY(!m_cellar->getData()->exit_flag);
    // The Attic, on which the window was opened, keeps its radar: Delete follows the last pick and
    // not the scene the window began with.
    QVERIFY(page->mapScene()->radarOf(m_attic->getSceneId()));
}

void TestSceneEditDlg::escapeClosesWithoutSaving()
{
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::GuidePage);
    // Comes before the rename, because the isModified() check at the end is meant to answer for a
    // change made after this point.
    ProjectManger::instance()->takeTextAsRead();
    QSignalSpy closed(dlg, &ZLVSceneEditDlg::sigClose);
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    m_hall->setSceneName(QStringLiteral("edited in the window"));
    QTest::keyClick(dlg, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);
    // Done emits sigClose once, Escape not at all, although both ways end with the window deleted.
    QCOMPARE(closed.count(), 0);
    // wait() returns false when no signal comes within the 500 ms, which makes this a check that
    // no late save follows.
    QVERIFY(!saved.wait(500));
    // Nothing in this test saves the project, and its directory is its own, so a file at this path
    // could only come from the closing window.
    QVERIFY(!QFile::exists(ProjectManger::instance()->m_projectFilePath));
    // The edits are in the model only: closing the program asks to save them.
    QVERIFY(ProjectManger::instance()->isModified());
}

void TestSceneEditDlg::lastTabCarriesOverToTheNextWindow()
{
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::PropertyPage);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    // lastPage() is static and therefore outlives the window. The cast is needed because QCOMPARE
    // wants both sides to have the same type.
    QCOMPARE(ZLVSceneEditDlg::lastPage(), int(ZLVSceneEditDlg::HotspotsPage));
    dlg->reject();
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);

    // Built directly and not through openEditor(), which asks for a page: with only a scene given,
    // the window has to pick the remembered tab.
    m_dlg = new ZLVSceneEditDlg;
    m_dlg->setScene(m_yard);
    QCOMPARE(m_dlg->shownPage(), m_dlg->panoramaPage());
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("pbTour"), Qt::LeftButton);
    QCOMPARE(ZLVSceneEditDlg::lastPage(), int(ZLVSceneEditDlg::GuidePage));
    QVERIFY(!m_dlg->findChild<QPushButton*>("pbTour")->isEnabled());
    m_dlg->reject();
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);

    // Opening on a hotspot shows the Hotspots tab but keeps the last tab.
    AbstractHotspot* door = addSwitch(m_hall, m_yard);
    m_dlg = new ZLVSceneEditDlg;
    m_dlg->setHotspot(m_hall, door);
    QCOMPARE(m_dlg->shownPage(), m_dlg->panoramaPage());
    // The Tour tab stays the remembered one, because only a tab the user picks is to carry over,
    // not one the program opened for a hotspot.
    QCOMPARE(ZLVSceneEditDlg::lastPage(), int(ZLVSceneEditDlg::GuidePage));
    QVERIFY(m_dlg->hotspotPanel()->isVisible());
    // The hotspot the window was opened on is also the one unfolded in the panel, so the user
    // lands on its settings.
    QCOMPARE(m_dlg->hotspotPanel()->unfoldedItem()->hotspotId(), door->getId());
    QVERIFY(showsScene(m_dlg->panoramaPage(), m_hall->getSceneId()));
}

void TestSceneEditDlg::nothingIsAddedWithoutASceneOrAnIcon()
{
    // A window that was given no scene makes nothing.
    m_dlg = new ZLVSceneEditDlg;
    QSignalSpy changed(m_dlg.data(), &ZLVSceneEditDlg::sigHpChanged);
    // The window is not shown here, so the buttons are pressed through click() and not with mouse
    // events.
    m_dlg->findChild<QPushButton*>("pbPhotoHP")->click();
    m_dlg->findChild<QPushButton*>("pbChangeSceneHP")->click();
    QCOMPARE(changed.count(), 0);
    delete m_dlg.data();

    // A kind whose default is a custom icon that is not remembered.
    TextExplainHotspot::saveDefaultCustomIcon(nullptr);
    // init() keeps no pointer to the Pond, but it is the Garden's only scene. It is also the last
    // scene of the project, which matters for the switch at the end.
    SceneManage* pond = m_garden->getScenes().first();
    ZLVSceneEditDlg* dlg = openEditor(pond, ZLVSceneEditDlg::HotspotsPage);
    QSignalSpy added(dlg, &ZLVSceneEditDlg::sigHpChanged);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbTextHP"), Qt::LeftButton);
    // With no icon to use, the click must leave neither a half-made hotspot nor a change signal
    // behind.
    QCOMPARE(pond->getHotspotCount(), 0);
    QCOMPARE(added.count(), 0);
    // Storing a built-in style replaces the missing custom icon as the default. The window stays
    // open, so the default has to be read at each click and not once at the start.
    TextExplainHotspot::saveDefaultStyle(6);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbTextHP"), Qt::LeftButton);
    QCOMPARE(pond->getHotspotCount(), 1);
    // The last scene's switch goes to the first scene.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbChangeSceneHP"), Qt::LeftButton);
    // No scene follows the Pond, so the default target wraps round to the Hall, the first of the
    // project.
    QCOMPARE(static_cast<TrunsSceneHotspot*>(pond->getHotspots().last())->getData()->targetId, m_hall->getSceneId());
}

void TestSceneEditDlg::doneWritesAfterASaveInFlight()
{
    ProjectManger* project = ProjectManger::instance();
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::PropertyPage);
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    // This save starts before the rename, so it is still under way with the old name when Done
    // asks for the next one.
    project->save(project->m_projectFilePath);
    dlg->propertyPanel()->on_leSceneName_textEdited(QStringLiteral("Entrance"));
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    // Both saves have to succeed. If Done were dropped because a save was running, the count would
    // stay at 1 and the file would keep "Hall".
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, zlvtest::kEventWaitMs);
    const Json::Value hall = savedScene(readProjectFile(), m_hall->getSceneId());
    QCOMPARE(ZLVJson::toQString(hall["sceneName"]), QStringLiteral("Entrance"));
}

void TestSceneEditDlg::doubleClickOnASceneTileOpensTheEditor()
{
    QScopedPointer<SceneListWidget> list(makeList(LT_Manage));
    // Connects the list to the editor. Without it a double click on a tile would have nothing to
    // open the window.
    SceneEditorOpener::serve(list.data());
    ListItemScene* hallTile = list->addSceneItem(m_hall, -1);
    list->show();
    QTest::mouseDClick(hallTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
    // The window is found among the list's children, so it is destroyed together with the list
    // when the test returns. m_dlg is null by then, and cleanup() deletes nothing twice.
    m_dlg = list->findChild<ZLVSceneEditDlg*>();
    QVERIFY(m_dlg);
    QCOMPARE(m_dlg->currentScene(), m_hall);
    QVERIFY(m_dlg->isVisible());

    QTest::mouseClick(m_dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("pbPhotoHP"), Qt::LeftButton);
    // This tile belongs to the list outside the editor, not to the editor's own strip, so its mark
    // has to follow a hotspot added in the window.
    QCOMPARE(hallTile->hpMarkCount(), 1);
}

ZLV_WEB_TEST_MAIN(TestSceneEditDlg)
#include "tst_sceneeditdlg.moc"
#include "testwaits.h"
