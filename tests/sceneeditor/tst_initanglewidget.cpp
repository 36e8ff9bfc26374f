// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "testwaits.h"
#include "webtestsupport.h"

#include "groupmanger.h"
#include "initanglewidget.h"
#include "listitemscene.h"
#include "mapdata.h"
#include "mapholder.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include <QDropEvent>
#include <QScopedPointer>
#include <QTemporaryDir>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

using ObservedPage = Observed<InitAngleWidget>;

// A recorded call is a list of its name and its argument list. The names come out in call order
// with repeats kept, so a comparison also checks the order and that nothing extra was sent.
QStringList namesOf(const QVariantList& calls)
{
    QStringList names;
    for (const QVariant& call : calls)
        names << call.toList().value(0).toString();
    return names;
}

// Searches from the end, so the latest call of that name wins when the page has received several.
// A name that was not called gives an empty list, which makes the caller's comparison fail without
// an index error.
QVariantList argumentsOf(const QVariantList& calls, const QString& name)
{
    for (int i = calls.size() - 1; i >= 0; --i) {
        if (calls.at(i).toList().value(0).toString() == name)
            return calls.at(i).toList().value(1).toList();
    }
    return QVariantList();
}

// Runs script in the page and waits until the page's report has arrived.
void reportFromPage(InitAngleWidget* page, const QString& script)
{
    // The spy has to be connected before the script runs, or a report could pass unseen. A timeout
    // fails the test but returns only from this helper, so the caller's next lines still run.
    QSignalSpy arrived(page, &CefWebView::sigInvokeMethodNotify);
    page->executeJsScript(script);
    QVERIFY(arrived.wait(zlvtest::kEventWaitMs));
}

} // namespace

// Each test works on a fresh project with one group of three scenes. Scripts run in the page stand
// in for the user: their reports go through the widget into the scene data, and the page's record
// shows what the widget sent back.
class TestInitAngleWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialViewFirstLoadAndReports();
    void sisterNamesFollowTheSceneShown();
    void mapFirstLoadSendsTheGroupsMarkers();
    void mapMarkerReports();
    void sceneTileDroppedOnTheMap();

private:
    ObservedPage* loadedPage(int mode);

    QTemporaryDir m_dir;
    QScopedPointer<ObservedPage> m_page;
    GroupManger* m_group = nullptr;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    SceneManage* m_attic = nullptr;
};

void TestInitAngleWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestInitAngleWidget::init()
{
    // The folder is named after the running test, so projects in the shared temporary directory do
    // not meet.
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_group = addGroup(QStringLiteral("House"), 1);
    m_hall = addScene(QStringLiteral("Hall"), 1, m_group);
    m_yard = addScene(QStringLiteral("Yard"), 2, m_group);
    m_attic = addScene(QStringLiteral("Attic"), 3, m_group);
}

void TestInitAngleWidget::cleanup()
{
    // The page goes first, while the scenes it was given still exist.
    m_page.reset();
    closeProject();
}

// Builds a page of the given mode with the hall as its scene and loads the recorder page. The
// scene is set before loading, so the first load has something to send. Returns null when loading
// fails, which callers check before using the page.
ObservedPage* TestInitAngleWidget::loadedPage(int mode)
{
    m_page.reset(new ObservedPage(mode, nullptr));
    m_page->resize(800, 600);
    m_page->show();
    m_page->setScene(m_hall, true);
    if (!webtest::loadAndWait(m_page.data(), recorderPageUrl()))
        return nullptr;
    return m_page.data();
}

void TestInitAngleWidget::initialViewFirstLoadAndReports()
{
    ObservedPage* page = loadedPage(InitAngleWidget::InitialView);
    QVERIFY(page);
    QVariantList calls = recordedCalls(page);
    // The language goes out before the scene on the first load.
    QCOMPARE(namesOf(calls), (QStringList{"setLanguage", "initScene"}));
    QCOMPARE(argumentsOf(calls, "initScene").value(0).toMap().value("sceneId").toInt(), m_hall->getSceneId());

    QSignalSpy viewChanged(page, &InitAngleWidget::sigViewArgChanged);
    reportFromPage(page, QStringLiteral("mouseCallback({pan: 90.5, tilt: -12.25, fov: 75})"));
    QCOMPARE(viewChanged.count(), 1);
    QCOMPARE(m_hall->getData()->initPan, 90.5);
    QCOMPARE(m_hall->getData()->initTilt, -12.25);
    QCOMPARE(m_hall->getData()->initFov, 75.0);
    reportFromPage(page, QStringLiteral("toggleLittlePlanetCallback(true)"));
    QVERIFY(m_hall->getData()->isLittlePlanetEffect);

    // A pan range from 300 to 60 runs across 0, so its start is sent as 300 - 360 = -60. The tilt
    // range is sent unchanged.
    page->doChangeTiltRange(-45, 60);
    page->doChangePanRange(300, 60);
    // The page is already loaded here, so the new scene is sent with changeScene and not with
    // initScene.
    page->setScene(m_yard, true);
    calls = recordedCalls(page);
    QCOMPARE(argumentsOf(calls, "changeTiltRange"), (QVariantList{-45, 60}));
    QCOMPARE(argumentsOf(calls, "changePanRange"), (QVariantList{-60, 60}));
    QCOMPARE(argumentsOf(calls, "changeScene").value(0).toMap().value("sceneId").toInt(), m_yard->getSceneId());

    // A second load of the page sends nothing and is not reported.
    QSignalSpy loaded(page, &CefWebView::sigLoadEnd);
    page->loadUrl(recorderPageUrl());
    // Nothing is to be sent or reported: time for the page to load and call.
    QTest::qWait(1500);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(recordedCalls(page).isEmpty());
}

void TestInitAngleWidget::sisterNamesFollowTheSceneShown()
{
    ObservedPage* page = loadedPage(InitAngleWidget::InitialView);
    QVERIFY(page);
    makeSisters(m_yard, {m_attic});
    SceneManage* cellar = addScene(QStringLiteral("Cellar"), 4, m_group);
    // The cellar joins the attic as a sister of the yard. The page's list is matched by position,
    // so its first name goes to the attic and its second to the cellar.
    makeSisters(m_yard, {cellar});
    QSignalSpy renamed(m_attic, &SceneManage::sigSceneNameChanged);

    page->setScene(m_yard, true);
    reportFromPage(page, QStringLiteral("changeSisterCallBack({listName: 'Floors', normalName: 'Ground',"
                                        " list: [{sceneName: 'Upstairs'}, {sceneName: 'Downstairs'}]})"));
    // listName becomes the name of the switch, while normalName becomes both the yard's item name
    // and its scene name.
    QCOMPARE(m_yard->getSisterSwitch(), QStringLiteral("Floors"));
    QCOMPARE(m_yard->getSisterItem(), QStringLiteral("Ground"));
    QCOMPARE(m_yard->getSceneName(), QStringLiteral("Ground"));
    QCOMPARE(m_attic->getSceneName(), QStringLiteral("Upstairs"));
    QCOMPARE(m_attic->getSisterItem(), QStringLiteral("Upstairs"));
    QCOMPARE(cellar->getSceneName(), QStringLiteral("Downstairs"));
    QCOMPARE(renamed.count(), 1);
}

void TestInitAngleWidget::mapFirstLoadSendsTheGroupsMarkers()
{
    // Just the yard is put on the map, so its id has to appear in the marker text.
    m_yard->editData()->exist_map = true;
    m_yard->editData()->lng = 121.5;
    m_yard->editData()->lat = 31.25;
    m_yard->editData()->RadarAngle = 90;
    MapData* map = ProjectManger::instance()->m_earthMap->editMapData();
    map->lng = 121.473925;
    map->lat = 31.2304;
    map->zoom = 12;
    ObservedPage* page = loadedPage(InitAngleWidget::EarthMap);
    QVERIFY(page);
    const QVariantList calls = recordedCalls(page);
    // A map page gets no initScene; it gets the markers first and then the map centre.
    QCOMPARE(namesOf(calls), (QStringList{"setLanguage", "addMarkerByArr", "changeMapCenter"}));
    const QString points = argumentsOf(calls, "addMarkerByArr").value(0).toString();
    QVERIFY2(points.contains(QStringLiteral("\"id\":%1").arg(m_yard->getSceneId())), qPrintable(points));
    // The centre is written with six significant digits: 121.473925 becomes 121.474, while 31.2304
    // fits as it is.
    QCOMPARE(argumentsOf(calls, "changeMapCenter"), (QVariantList{"121.474", "31.2304", "12"}));
}

void TestInitAngleWidget::mapMarkerReports()
{
    ObservedPage* page = loadedPage(InitAngleWidget::EarthMap);
    QVERIFY(page);
    const int yard = m_yard->getSceneId();
    // Asking for a marker leaves the page in its adding state until the page confirms it.
    page->createMarker(yard, 10, 20);
    QVERIFY(page->isAddingMarker());
    // A delete report while a marker is still unconfirmed is ignored.
    m_hall->editData()->exist_map = true;
    reportFromPage(page, QStringLiteral("deleteMarkerCallback(%1)").arg(m_hall->getSceneId()));
    QVERIFY(m_hall->getData()->exist_map);

    reportFromPage(page, QStringLiteral("api_addMarkerCallback({id: %1, lng: 120.25, lat: 30.5, angle: 45})").arg(yard));
    QVERIFY(!page->isAddingMarker());
    QVERIFY(m_yard->getData()->exist_map);
    QCOMPARE(m_yard->getData()->lng, 120.25);
    QCOMPARE(m_yard->getData()->RadarAngle, 45.0);
    // After the confirmation the focus call names the hall, the scene the page was given, and not
    // the yard whose marker was added.
    QCOMPARE(argumentsOf(recordedCalls(page), "changeFocusById"),
             (QVariantList{QString::number(m_hall->getSceneId()), false}));

    QSignalSpy unmarked(page, &InitAngleWidget::sigDelMapMark);
    // Set beforehand so that the delete report can be seen to clear it together with exist_map.
    m_yard->editData()->isAutoMapLoc = true;
    reportFromPage(page, QStringLiteral("deleteMarkerCallback(%1)").arg(yard));
    QVERIFY(!m_yard->getData()->exist_map);
    QVERIFY(!m_yard->getData()->isAutoMapLoc);
    QCOMPARE(unmarked.count(), 1);

    // GPS placements wait for all their confirmations.
    page->setPendingMarkers(2);
    // Two confirmations are expected. The report for id 99999 counts as the first, so the page is
    // still adding; the yard's report is the second and ends the wait.
    page->getCreateMarkerByGPS(yard, 121, 31, 0);
    reportFromPage(page, QStringLiteral("api_addMarkerCallback({id: 99999, lng: 1, lat: 2, angle: 3})"));
    QVERIFY(page->isAddingMarker());
    reportFromPage(page, QStringLiteral("api_addMarkerCallback({id: %1, lng: 121, lat: 31, angle: 0})").arg(yard));
    QVERIFY(!page->isAddingMarker());

    QSignalSpy gps(page, &InitAngleWidget::sigAutoGpsFlag);
    reportFromPage(page, QStringLiteral("hotUpdateCallback({id: %1, angle: 30, lng: 100.5, lat: 20.5})").arg(yard));
    // Moving a marker makes its scene the current one, although the page was opened with the hall.
    QCOMPARE(page->currentSceneId(), yard);
    QCOMPARE(m_yard->getData()->lat, 20.5);
    QCOMPARE(gps.count(), 1);
    QCOMPARE(gps.last().first().toBool(), false);

    reportFromPage(page, QStringLiteral("api_changeMapCenterCallback(110.5, 25.25, 9)"));
    const MapData* map = ProjectManger::instance()->m_earthMap->getMapData();
    QCOMPARE(map->lng, 110.5);
    QCOMPARE(map->zoom, 9);

    // The map page takes no initial view.
    m_yard->editData()->initPan = 180;
    // Had the map page taken this view, the pan of 180 set above would now be 10.
    page->onSceneAngle(10, 10, 10);
    QCOMPARE(m_yard->getData()->initPan, 180.0);
}

void TestInitAngleWidget::sceneTileDroppedOnTheMap()
{
    QScopedPointer<SceneListWidget> strip(makeList(LT_SceneEdit));
    ListItemScene* yardTile = strip->addSceneItem(m_yard, -1);
    ListItemScene* hallTile = strip->addSceneItem(m_hall, -1);
    ObservedPage* page = loadedPage(InitAngleWidget::EarthMap);
    QVERIFY(page);
    // Set so that the drop can be seen to clear it: a place given by hand replaces the automatic
    // one.
    m_yard->editData()->isAutoMapLoc = true;
    QSignalSpy picked(page, &InitAngleWidget::sigClickedHotspot);
    QSignalSpy gps(page, &InitAngleWidget::sigAutoGpsFlag);
    QVERIFY(dropTiles(page, {yardTile}, QPoint(100, 200)));
    QVERIFY(m_yard->getData()->exist_map);
    QVERIFY(!m_yard->getData()->isAutoMapLoc);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(gps.count(), 1);
    // The drop at (100, 200) is sent as 100 and 200 + 37 = 237; x is not shifted.
    QCOMPARE(argumentsOf(recordedCalls(page), "createMarker"),
             (QVariantList{QString::number(m_yard->getSceneId()), "100", "237", 0}));

    dropTiles(page, {yardTile, hallTile}, QPoint(10, 10));
    // A drop of two tiles at once picks nothing, so the count stays at 1.
    QCOMPARE(picked.count(), 1);

    // A page in initial view mode refuses scene tiles. It needs no loading for this, since the
    // drop is turned down by the widget itself.
    ObservedPage angles(InitAngleWidget::InitialView, nullptr);
    QVERIFY(!dropTiles(&angles, {hallTile}, QPoint(10, 10)));
}

ZLV_WEB_TEST_MAIN(TestInitAngleWidget)
#include "tst_initanglewidget.moc"
