// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "automaploc.h"
#include "coordinateconverter.h"
#include "groupmanger.h"
#include "initanglewidget.h"
#include "planermapwgt.h"
#include "projectmanger.h"
#include "radarmapscene.h"
#include "radarview.h"
#include "runtimeinfo.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlvsceneeditdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

// The GPS bar under the earth map and the floor plan tab, wired into the
// scene editor on the real pages.
class TestGpsWiring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test slot, so no test
    // sees the scenes or the dialog of another.
    void initTestCase();
    void init();
    void cleanup();

    void theBarTellsItsChangesButNotWhatItIsShown();
    void matchingPlacesOnlyScenesWithAPosition();
    void aMarkerPlacedByHandEndsTheAutomaticPlacement();
    void aSceneWithoutPositionSaysWhyAndShowsItsFlag();
    void theFloorPlanTabShowsTheGroupsPlanAndItsRadarView();

private:
    // The returned dialog is also held by m_dlg, and cleanup deletes it; callers must not delete
    // it themselves.
    ZLVSceneEditDlg* openMap();
    void setGps(SceneManage* scene, double lng, double lat);

    QTemporaryDir m_dir;
    // Becomes null by itself when the dialog is destroyed, for example after a click on pbOver, so
    // the delete in cleanup never hits a dialog that is already gone.
    QPointer<ZLVSceneEditDlg> m_dlg;
    // These pointers are assigned anew by init for each test and are not deleted here.
    SceneManage* m_hall = nullptr;
    GroupManger* m_house = nullptr;
    SceneManage* m_attic = nullptr;
    SceneManage* m_cellar = nullptr;
    SceneManage* m_loft = nullptr;
};

void TestGpsWiring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    saveOnRequest();
    // Qt needs the type registered to carry such a pointer as a signal argument through a queued
    // connection or a QSignalSpy.
    qRegisterMetaType<SceneManage*>();
}

void TestGpsWiring::init()
{
    // The folder is named after the running test function, so the tests share m_dir but not their
    // project files.
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    // The hall stays outside the house. Seen from the attic, the group scope therefore covers
    // three scenes, two of them with a position, and the widest scope adds the hall: the tests
    // count on 2 and 3 markers.
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_house = addGroup(QStringLiteral("House"), 2);
    m_attic = addScene(QStringLiteral("Attic"), 2, m_house);
    m_cellar = addScene(QStringLiteral("Cellar"), 3, m_house);
    m_loft = addScene(QStringLiteral("Loft"), 4, m_house);
    // The cellar's picture carried no position.
    setGps(m_hall, 121.47, 31.23);
    setGps(m_attic, 121.5, 31.2);
    setGps(m_loft, 121.51, 31.21);
}

void TestGpsWiring::cleanup()
{
    delete m_dlg.data();
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

// Fills only the picture's position. The marker's own lng, lat and exist_map are left alone, so a
// test can tell whether matching has set them.
void TestGpsWiring::setGps(SceneManage* scene, double lng, double lat)
{
    scene->editData()->exifLng = lng;
    scene->editData()->exifLat = lat;
}

ZLVSceneEditDlg* TestGpsWiring::openMap()
{
    // The page is static state that outlives a dialog, so it is set before the constructor runs.
    // Starting on the property page makes the click below a real change to the map.
    ZLVSceneEditDlg::setLastPage(ZLVSceneEditDlg::PropertyPage);
    m_dlg = new ZLVSceneEditDlg;
    // The attic is the current scene in each test that opens the map, which makes the house the
    // current group.
    m_dlg->setScene(m_attic);
    m_dlg->show();
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("pbBdMap"), Qt::LeftButton);
    return m_dlg;
}

void TestGpsWiring::theBarTellsItsChangesButNotWhatItIsShown()
{
    AutoMapLoc bar;
    QSignalSpy told(&bar, &AutoMapLoc::sigAutoGPSChanged);
    // Scope 5 lies beyond the entries and falls back to entry 0, while the 2 passed next is taken
    // as it is.
    bar.setAutoMapLoc(true, 5);
    QVERIFY(bar.findChild<QCheckBox*>("chkAutoMapLoc")->isChecked());
    QCOMPARE(bar.findChild<QComboBox*>("comboScope")->currentIndex(), 0);
    bar.setAutoMapLoc(false, 2);
    QCOMPARE(bar.findChild<QComboBox*>("comboScope")->currentIndex(), 2);
    // Showing a scene's stored flag must stay silent, or merely switching scenes would start a
    // matching.
    QCOMPARE(told.count(), 0);

    // Changes made through the widgets are told, one signal each, carrying both values. Each step
    // has to alter something, since Qt sends nothing for an equal value: here the index goes from
    // 2 to 1 and the box from off to on.
    bar.findChild<QComboBox*>("comboScope")->setCurrentIndex(1);
    bar.findChild<QCheckBox*>("chkAutoMapLoc")->setChecked(true);
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(0), (QVariantList{false, 1}));
    QCOMPARE(told.at(1), (QVariantList{true, 1}));
}

void TestGpsWiring::matchingPlacesOnlyScenesWithAPosition()
{
    ZLVSceneEditDlg* dlg = openMap();
    InitAngleWidget* map = dlg->mapPage();
    AutoMapLoc* bar = dlg->gpsBar();
    QVERIFY(bar && bar->isVisible());
    QVERIFY(pageShown(map));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(map, QStringLiteral("typeof api_addMarkerCallback")).toString()
                                 == QLatin1String("function"), zlvtest::kEventWaitMs);
    // Kept to prove later that matching the group left the cellar's coordinates untouched.
    const double cellarLng = m_cellar->getData()->lng;

    // The current group: two of its three scenes have a position, and only
    // their two markers are awaited.
    bar->findChild<QComboBox*>("comboScope")->setCurrentIndex(1);
    // The scope is stored in the project even while the box is off. The entries used here are 0
    // for the current scene, 1 for its group and 2 for all scenes.
    QCOMPARE(ProjectManger::instance()->getAutoGPSScope(), 1);
    bar->findChild<QCheckBox*>("chkAutoMapLoc")->setChecked(true);
    // Read straight after the tick, before the test waits for the page; the count then falls to 0
    // as the markers are confirmed.
    QCOMPARE(map->pendingMarkers(), 2);
    QVERIFY(map->isAddingMarker());
    QTRY_COMPARE_WITH_TIMEOUT(map->pendingMarkers(), 0, zlvtest::kEventWaitMs);
    QVERIFY(!map->isAddingMarker());
    const int edition = RunTimeInfo::instance()->getEdition();
    for (SceneManage* scene : {m_attic, m_loft}) {
        const SCENE_DATA* d = scene->getData();
        // The picture's position is converted to the coordinates of the edition's map before
        // comparing. Rounding to six decimals moves a value by at most 0.0000005, which the
        // tolerance of 1e-6 covers.
        const LngLat expected = CoordinateConverter::toEditionMap(edition, d->exifLng, d->exifLat);
        QVERIFY(d->exist_map);
        QVERIFY(d->isAutoMapLoc);
        // The page confirms the marker at six decimals.
        QVERIFY(qAbs(d->lng - expected.lng()) < 1e-6);
        QVERIFY(qAbs(d->lat - expected.lat()) < 1e-6);
    }
    QVERIFY(!m_cellar->getData()->exist_map);
    QVERIFY(!m_cellar->getData()->isAutoMapLoc);
    QCOMPARE(m_cellar->getData()->lng, cellarLng);
    QVERIFY(!m_hall->getData()->exist_map); // another group

    // The current scene without a position: nothing is sent.
    dlg->sceneStrip()->setCurrentScene(m_cellar);
    QVERIFY(!bar->findChild<QCheckBox*>("chkAutoMapLoc")->isChecked()); // shows the cellar's flag
    bar->findChild<QComboBox*>("comboScope")->setCurrentIndex(0);
    bar->findChild<QCheckBox*>("chkAutoMapLoc")->setChecked(true);
    QCOMPARE(map->pendingMarkers(), 0);
    QVERIFY(!map->isAddingMarker());
    QVERIFY(!m_cellar->getData()->exist_map);

    // The saved file.
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    // The signal may come during the click or later. wait() notices only signals that arrive after
    // it is called, so the count is checked first.
    QVERIFY(saved.count() > 0 || saved.wait(zlvtest::kEventWaitMs));
    const Json::Value project = readProjectFile();
    // The scope chosen last is saved, not the 1 used for the group.
    QCOMPARE(project["AutoGPSScope"].asInt(), 0);
    const Json::Value attic = savedScene(project, m_attic->getSceneId());
    QVERIFY(attic["exist_map"].asBool());
    QVERIFY(attic["isAutoMapLoc"].asBool());
    QVERIFY(!savedScene(project, m_cellar->getSceneId())["exist_map"].asBool());
}

void TestGpsWiring::aMarkerPlacedByHandEndsTheAutomaticPlacement()
{
    ZLVSceneEditDlg* dlg = openMap();
    AutoMapLoc* bar = dlg->gpsBar();
    bar->findChild<QComboBox*>("comboScope")->setCurrentIndex(2);
    bar->findChild<QCheckBox*>("chkAutoMapLoc")->setChecked(true);
    QCOMPARE(dlg->mapPage()->pendingMarkers(), 3); // hall, attic and loft
    QVERIFY(m_hall->getData()->isAutoMapLoc);

    // Emitted directly instead of moving a marker on the page. The one signal has to reset the
    // project's scope from 2 to 0, clear the current scene's flag and bring the bar in line.
    emit dlg->mapPage()->sigAutoGpsFlag(false);
    QCOMPARE(ProjectManger::instance()->getAutoGPSScope(), 0);
    QVERIFY(!m_attic->getData()->isAutoMapLoc);
    QVERIFY(!bar->findChild<QCheckBox*>("chkAutoMapLoc")->isChecked());
    QCOMPARE(bar->findChild<QComboBox*>("comboScope")->currentIndex(), 0);
    // The test has not waited for the page's confirmations, so exist_map has to hold even while
    // they are pending.
    QVERIFY(m_attic->getData()->exist_map); // the marker stays
}

void TestGpsWiring::aSceneWithoutPositionSaysWhyAndShowsItsFlag()
{
    ZLVSceneEditDlg* dlg = openMap();
    AutoMapLoc* bar = dlg->gpsBar();
    auto* box = bar->findChild<QCheckBox*>("chkAutoMapLoc");
    auto* scope = bar->findChild<QComboBox*>("comboScope");
    auto* note = bar->findChild<QLabel*>("lbNoPosition");
    QVERIFY(note);
    QVERIFY(!note->isVisible()); // the attic's picture had a position

    dlg->sceneStrip()->setCurrentScene(m_cellar);
    QVERIFY(note->isVisible());
    QVERIFY(!note->text().isEmpty());
    // The bar and the box explain themselves with the same text, so the reason is found wherever
    // the mouse rests.
    QCOMPARE(note->toolTip(), bar->noPositionNote());
    QCOMPARE(box->toolTip(), bar->noPositionNote());

    // The cellar alone: the tick places nothing, and the box shows the
    // stored flag again.
    scope->setCurrentIndex(0);
    box->setChecked(true);
    QVERIFY(!m_cellar->getData()->isAutoMapLoc);
    QVERIFY(!box->isChecked());
    QVERIFY(note->isVisible());
    QVERIFY(!m_cellar->getData()->exist_map);

    // The cellar's group: its scenes with a position are placed; the box
    // still shows the cellar's own flag.
    scope->setCurrentIndex(1);
    // The previous step left the box unticked, so this is a real change and sends its signal
    // again.
    box->setChecked(true);
    QVERIFY(m_attic->getData()->isAutoMapLoc && m_loft->getData()->isAutoMapLoc);
    QVERIFY(!box->isChecked());
    // Showing the cellar's flag resets the box only; the chosen scope stays.
    QCOMPARE(scope->currentIndex(), 1);

    // The attic was placed by the group's matching while the cellar was current, so its flag
    // appears as soon as it is selected.
    dlg->sceneStrip()->setCurrentScene(m_attic);
    QVERIFY(box->isChecked());
    QVERIFY(!note->isVisible());
    QVERIFY(box->toolTip().isEmpty());
}

void TestGpsWiring::theFloorPlanTabShowsTheGroupsPlanAndItsRadarView()
{
    ZLVSceneEditDlg* dlg = openMap();
    QVERIFY(dlg->mapRadarView()->isVisible());
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbPlanerMap"), Qt::LeftButton);
    PlanerMapWgt* plan = dlg->planPage();
    QVERIFY(plan);
    QCOMPARE(dlg->shownPage(), static_cast<QWidget*>(plan));
    QCOMPARE(plan->mapScene()->groupId(), m_house->getGroupId());
    QVERIFY(!plan->showsPlan()); // the house has no plan yet
    // Each of the two pages has its own radar view, shown only with its page; the GPS bar goes
    // with the earth map.
    QVERIFY(dlg->planRadarView()->isVisible());
    QVERIFY(!dlg->mapRadarView()->isVisible());
    QVERIFY(!dlg->gpsBar()->isVisible());

    // The plan's radar view stores the scene's direction on the plan.
    emit dlg->planRadarView()->sigSceneAngle(12.5, -3, 75);
    QCOMPARE(m_attic->getData()->scenePan, 12.5);
    QCOMPARE(m_attic->getData()->sceneFov, 75.0);
    QVERIFY(m_attic->getData()->scenePanWeb != 12.5);

    // A radar picked on the plan selects its scene in the strip.
    emit plan->sigClickeHospotItem(m_loft->getSceneId());
    QCOMPARE(dlg->currentScene(), m_loft);

    QTest::mouseClick(dlg->findChild<QPushButton*>("pbBdMap"), Qt::LeftButton);
    QVERIFY(!dlg->planRadarView()->isVisible());
    QVERIFY(dlg->gpsBar()->isVisible());
}

ZLV_WEB_TEST_MAIN(TestGpsWiring)
#include "tst_gpswiring.moc"
#include "testwaits.h"
