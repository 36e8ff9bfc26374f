/*
 * Runs edits on a small project of three scenes and checks two results: the data left in the model
 * and the changes the project manager signals. The project is a singleton, so init rebuilds it
 * before a test function or data row and cleanup releases it afterwards. A signal spy attached at
 * the end of init records the announcements, and changesOf turns them into a list that can be
 * compared in one step. Comparing whole lists also proves that nothing was announced twice or in
 * another order.
 */
#include "abstracthotspot.h"
#include "configdata.h"
#include "gpsmatcher.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "modelchange.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

#include "zlvtestmain.h"

using namespace scenefixture;

namespace {

// Takes the first argument of each recorded emission, in the order emitted. It must carry a
// ModelChange: value() would turn any other type into a default-made one without complaint.
QList<ModelChange> changesOf(const QSignalSpy& spy)
{
    QList<ModelChange> changes;
    for (const QList<QVariant>& arguments : spy)
        changes << arguments.first().value<ModelChange>();
    return changes;
}

} // namespace

// The scene editor's edits of a scene, its hotspots, its places on the maps
// and the guide: each applies the model's rule and says once what it changed.
class TestEditorEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewSceneSwitchLeadsToTheNextScene();
    void aNewHotspotStandsAtTheViewPointUntilPlaced();
    void nothingMadeIsNothingAnnounced();
    void aDroppedSwitchLeadsToItsTarget();
    void theChosenIconStyleSetsTheDynamicFlag_data();
    void theChosenIconStyleSetsTheDynamicFlag();
    void automaticPlacingKeepsTheScopeAndMarksThePlaced();
    void aMarkerPlacedByHandEndsAutomaticPlacing();
    void theArrivalPointIsHeldASecond();
    void radarViewsAndLittlePlanetAreAnnounced();

private:
    SceneManage* addToRoot(const QString& name);

    // Owned by the test: made in init and deleted in cleanup, so its count starts at zero for a
    // test function or data row.
    QSignalSpy* m_changes = nullptr;
    // The three stand in the root group in the order hall, yard, attic. The tests of scene
    // switches depend on that order.
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    SceneManage* m_attic = nullptr;
};

void TestEditorEdits::initTestCase()
{
    // The spy stores signal arguments as QVariant, which needs the type known to the meta-type
    // system before the first spy is made.
    qRegisterMetaType<ModelChange>();
}

SceneManage* TestEditorEdits::addToRoot(const QString& name)
{
    SceneManage* scene = makeScene(name);
    ProjectManger::instance()->getRootGroup()->addScene(scene);
    return scene;
}

void TestEditorEdits::init()
{
    resetProject();
    m_hall = addToRoot(QStringLiteral("hall"));
    m_yard = addToRoot(QStringLiteral("yard"));
    m_attic = addToRoot(QStringLiteral("attic"));
    // Default styles are saved state, so they are set to known values here, before a test makes
    // its first hotspot.
    TrunsSceneHotspot::saveDefaultStyle(31);
    PictureSetHotspot::saveDefaultStyle(HotspotAlbumPhoto, 6);
    // Attached last, so that adding the scenes and saving the styles does not count as an
    // announced change.
    m_changes = new QSignalSpy(ProjectManger::instance(), &ProjectManger::sigModelChanged);
}

void TestEditorEdits::cleanup()
{
    // The spy goes before the project is released, so it records nothing of the teardown.
    delete m_changes;
    m_changes = nullptr;
    releaseAll();
}

void TestEditorEdits::aNewSceneSwitchLeadsToTheNextScene()
{
    auto* toYard = static_cast<TrunsSceneHotspot*>(m_hall->addNewHotspot(HotspotTurnScene, QPointF(10, 20)));
    // The static_cast checks no type; this only proves that a hotspot was made. The next two lines
    // check its target from both sides, in the hotspot's own data and in the project's lookup by
    // target.
    QVERIFY(toYard);
    QCOMPARE(toYard->getData()->targetId, m_yard->getSceneId());
    QCOMPARE(ProjectManger::instance()->hotspotsToScene(m_yard->getSceneId()), QList<TrunsSceneHotspot*>{toYard});
    // The last scene's leads round to the first.
    auto* toHall = static_cast<TrunsSceneHotspot*>(m_attic->addNewHotspot(HotspotTurnScene, QPointF(10, 20)));
    QCOMPARE(toHall->getData()->targetId, m_hall->getSceneId());

    // The only scene of a project has no other to lead to.
    releaseAll();
    // The three scenes of init are released by now, so their member pointers must not be used from
    // here on. cleanup calls releaseAll a second time.
    SceneManage* alone = addToRoot(QStringLiteral("alone"));
    auto* nowhere = static_cast<TrunsSceneHotspot*>(alone->addNewHotspot(HotspotTurnScene, QPointF(10, 20)));
    // Having no target does not prevent the hotspot: it is made, but neither points at its own
    // scene nor turns up in the lookup.
    QVERIFY(nowhere);
    QVERIFY(nowhere->getData()->targetId != alone->getSceneId());
    QVERIFY(ProjectManger::instance()->hotspotsToScene(alone->getSceneId()).isEmpty());
}

void TestEditorEdits::aNewHotspotStandsAtTheViewPointUntilPlaced()
{
    AbstractHotspot* album = m_yard->addNewHotspot(HotspotAlbumPhoto, QPointF(640, 375));
    QVERIFY(album);
    QCOMPARE(m_yard->getHotspots(), QList<AbstractHotspot*>{album});
    QCOMPARE(album->getHotspotData()->sceneId, m_yard->getSceneId());
    QCOMPARE(album->getHotspotData()->pan, 640.0);
    QCOMPARE(album->getHotspotData()->tilt, 375.0);
    // The single entry shows that creation, the scene id and the view point are announced
    // together, not one by one.
    QCOMPARE(changesOf(*m_changes), QList<ModelChange>{ModelChange::ofHotspot(m_yard->getSceneId(), album->getId())});
}

void TestEditorEdits::nothingMadeIsNothingAnnounced()
{
    // An unknown kind, a switch to the scene itself, a scene without a record.
    QVERIFY(!m_hall->addNewHotspot(99, QPointF()));
    QVERIFY(!m_hall->addSceneSwitchAt(m_hall->getSceneId(), QPointF()));
    // Made directly instead of through makeScene and never added to a group, so both ways of
    // adding must refuse even a valid kind or target.
    SceneManage bare;
    QVERIFY(!bare.addNewHotspot(HotspotAlbumPhoto, QPointF()));
    QVERIFY(!bare.addSceneSwitchAt(m_hall->getSceneId(), QPointF()));
    // A refusal leaves no half-made hotspot behind, and the spy has seen nothing since init.
    QCOMPARE(m_hall->getHotspotCount(), 0);
    QCOMPARE(m_changes->count(), 0);
}

void TestEditorEdits::aDroppedSwitchLeadsToItsTarget()
{
    // The target is the attic, not the yard that follows the hall, so a switch that fell back on
    // the next scene would fail here.
    auto* toAttic = static_cast<TrunsSceneHotspot*>(m_hall->addSceneSwitchAt(m_attic->getSceneId(), QPointF(300, 250)));
    QVERIFY(toAttic);
    QCOMPARE(toAttic->getData()->targetId, m_attic->getSceneId());
    QCOMPARE(toAttic->getData()->pan, 300.0);
    QCOMPARE(m_hall->getHotspots(), QList<AbstractHotspot*>{toAttic});
    QCOMPARE(ProjectManger::instance()->hotspotsToScene(m_attic->getSceneId()), QList<TrunsSceneHotspot*>{toAttic});
    QCOMPARE(changesOf(*m_changes), QList<ModelChange>{ModelChange::ofHotspot(m_hall->getSceneId(), toAttic->getId())});
}

void TestEditorEdits::theChosenIconStyleSetsTheDynamicFlag_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("customIcon"); // -1 none, else its dynamic flag
    QTest::addColumn<bool>("dynamic");
    // The rows pair neighbouring styles, 30 with 31 and 5 with 6, where only the higher one moves.
    // Style -1 means a custom icon, and then the icon's own flag decides.
    QTest::newRow("switch, still style") << int(HotspotTurnScene) << 30 << -1 << false;
    QTest::newRow("switch, moving style") << int(HotspotTurnScene) << 31 << -1 << true;
    QTest::newRow("album, still style") << int(HotspotAlbumPhoto) << 5 << -1 << false;
    QTest::newRow("album, moving style") << int(HotspotAlbumPhoto) << 6 << -1 << true;
    QTest::newRow("custom moving icon") << int(HotspotAlbumPhoto) << -1 << 1 << true;
    QTest::newRow("custom still icon") << int(HotspotAlbumPhoto) << -1 << 0 << false;
    QTest::newRow("custom style without an icon") << int(HotspotAlbumPhoto) << -1 << -1 << false;
}

void TestEditorEdits::theChosenIconStyleSetsTheDynamicFlag()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(int, customIcon);
    QFETCH(bool, dynamic);
    AbstractHotspot* hp = m_hall->addNewHotspot(type, QPointF());
    QVERIFY(hp);
    AbstractHotspotData* d = hp->editHotspotData();
    IconCustomData icon(AbstractHotspot::kindGroup(type), QStringLiteral("a.png"), QStringLiteral("b.png"),
                        customIcon == 1);
    // The data only borrows the address of this local icon. A customIcon of -1 leaves the pointer
    // null, which is the case of a custom style without an icon.
    d->customIcon = customIcon >= 0 ? &icon : nullptr;
    // Starts from the opposite of the expected value, so a call that never wrote the flag would
    // fail. For style 31 it starts as false and must end as true.
    d->dynamic = !dynamic;
    d->area = true;
    // Drops the announcement made by adding the hotspot, leaving only that of the style choice.
    m_changes->clear();

    hp->chooseIconStyle(style);
    QCOMPARE(d->style, style);
    QCOMPARE(d->dynamic, dynamic);
    // A drawn area gives way to the icon.
    QVERIFY(!d->area);
    // Style, dynamic flag and area change together, yet one announcement naming the style covers
    // them.
    QCOMPARE(changesOf(*m_changes),
             QList<ModelChange>{ModelChange::ofHotspot(m_hall->getSceneId(), hp->getId(), QStringLiteral("style"))});
    // The icon ends with this function, so the data must let go of it before the hotspot is
    // released.
    d->customIcon = nullptr;
}

void TestEditorEdits::automaticPlacingKeepsTheScopeAndMarksThePlaced()
{
    // The hall's picture carried a position, the yard's none.
    m_hall->editData()->exifLat = 48.85;
    m_hall->editData()->exifLng = 2.35;
    QSignalSpy hallMarked(m_hall, &SceneManage::sigMapFlag);
    QSignalSpy yardMarked(m_yard, &SceneManage::sigMapFlag);

    // The yard is passed as the current scene, but the scope is all scenes, so the hall is placed
    // although it is not the current one.
    const QList<SceneManage*> placed = GpsMatcher::choose(true, GpsMatcher::AllScenes, m_yard, 1);
    QCOMPARE(placed, QList<SceneManage*>{m_hall});
    QCOMPARE(ProjectManger::instance()->getAutoGPSScope(), int(GpsMatcher::AllScenes));
    QVERIFY(m_hall->getData()->isAutoMapLoc);
    QVERIFY(m_hall->getData()->exist_map);
    QVERIFY(!m_yard->getData()->isAutoMapLoc);
    QCOMPARE(hallMarked.count(), 1);
    QCOMPARE(yardMarked.count(), 0);
    // One announcement stands for the whole run, while the map flag signal is sent by the placed
    // scene alone.
    QCOMPARE(m_changes->count(), 1);
    QCOMPARE(changesOf(*m_changes).first().subject, ModelChange::Subject::EarthMap);

    // Unchecked: no scene keeps the automatic flag, none is placed again.
    QVERIFY(GpsMatcher::choose(false, GpsMatcher::AllScenes, m_yard, 1).isEmpty());
    QVERIFY(!m_hall->getData()->isAutoMapLoc);
    QCOMPARE(hallMarked.count(), 1);

    // A window without a scene keeps the scope and places nothing.
    QVERIFY(GpsMatcher::choose(true, GpsMatcher::CurrentGroup, nullptr, 1).isEmpty());
    QCOMPARE(ProjectManger::instance()->getAutoGPSScope(), int(GpsMatcher::CurrentGroup));
}

void TestEditorEdits::aMarkerPlacedByHandEndsAutomaticPlacing()
{
    ProjectManger::instance()->setAutoGPSScope(GpsMatcher::AllScenes);
    // Written straight into the data, without a setter. The spy is not cleared afterwards, so the
    // count of 1 below covers this preparation too.
    m_hall->editData()->isAutoMapLoc = true;
    m_yard->editData()->isAutoMapLoc = true;
    GpsMatcher::placedByHand(m_hall);
    QCOMPARE(ProjectManger::instance()->getAutoGPSScope(), 0);
    QVERIFY(!m_hall->getData()->isAutoMapLoc);
    // Only the scene moved by hand loses its flag.
    QVERIFY(m_yard->getData()->isAutoMapLoc);
    QCOMPARE(m_changes->count(), 1);
}

void TestEditorEdits::theArrivalPointIsHeldASecond()
{
    GuidePoint* arrival = addGuidePointOn(m_yard);
    ProjectManger::instance()->markGuideArrival(arrival);
    QCOMPARE(arrival->duration, 1);
    QCOMPARE(changesOf(*m_changes),
             QList<ModelChange>{ModelChange::of(ModelChange::Subject::Guide, QStringLiteral("duration"))});

    // A point the guide does not hold is not the model's to change.
    GuidePoint stray;
    ProjectManger::instance()->markGuideArrival(&stray);
    ProjectManger::instance()->markGuideArrival(nullptr);
    QCOMPARE(stray.duration, 5);
    QCOMPARE(m_changes->count(), 1);
}

void TestEditorEdits::radarViewsAndLittlePlanetAreAnnounced()
{
    // The two views have separate fields: the earth map writes those ending in Web, the floor plan
    // the plain ones. Different numbers in the two calls reveal any mix-up.
    m_hall->setEarthMapView(33.5, -4, 80);
    m_hall->setFloorPlanView(90, 10, 70);
    const SCENE_DATA* d = m_hall->getData();
    QCOMPARE(QList<double>({d->scenePanWeb, d->sceneTiltWeb, d->sceneFovWeb}), QList<double>({33.5, -4, 80}));
    QCOMPARE(QList<double>({d->scenePan, d->sceneTilt, d->sceneFov}), QList<double>({90, 10, 70}));
    QVERIFY(m_hall->setLittlePlanetEffect(true));
    // Unchanged: nothing to say.
    QVERIFY(!m_hall->setLittlePlanetEffect(true));
    const int id = m_hall->getSceneId();
    // Three entries for four calls, in call order: the repeated little planet call adds none.
    QCOMPARE(changesOf(*m_changes),
             (QList<ModelChange>{ModelChange::ofScene(id, QStringLiteral("scenePanWeb")),
                                 ModelChange::ofScene(id, QStringLiteral("scenePan")),
                                 ModelChange::ofScene(id, QStringLiteral("isLittlePlanetEffect"))}));
}

ZLV_TEST_MAIN(TestEditorEdits)
#include "tst_editoredits.moc"
