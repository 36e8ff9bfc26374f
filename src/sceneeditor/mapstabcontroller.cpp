/*
 * Runs the earth map and the floor plan, each with a radar view of the current scene, and the GPS
 * bar that belongs to the earth map. Pages and overlays are built at their first showing and then
 * kept, so a member pointer is null until its page has been opened. A click on a marker goes
 * through chooseFromMap to the strip, and sceneChosen then brings the visible page and its radar
 * up to date. Each radar writes its view back into its own fields of the scene.
 */
#include "mapstabcontroller.h"

#include "automaploc.h"
#include "gpsmatcher.h"
#include "groupmanger.h"
#include "initanglewidget.h"
#include "planermapwgt.h"
#include "projectmanger.h"
#include "radarmapscene.h"
#include "radarview.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "scenestripcontroller.h"

#include <QFrame>

bool MapsTabController::showsEarthMap() const
{
    return isShown(m_earthMap);
}

bool MapsTabController::showsFloorPlan() const
{
    return isShown(m_plan);
}

void MapsTabController::showEarthMap()
{
    if (!m_earthMap)
        createEarthMap();
    // If the page has not finished loading, the scene id stored here is what its first load uses
    // to find the group whose markers it sends.
    m_earthMap->setScene(scene(), true);
    showPage(m_earthMap);
    if (m_planRadar)
        m_planRadar->hide();
    if (!m_earthRadar) {
        m_earthRadar = createRadar(&MapsTabController::aimEarthRadar);
        connect(m_earthRadar, &RadarView::sigSceneAngle, this, &MapsTabController::storeEarthRadarView);
    }
    m_earthRadar->show();
    m_earthRadar->raise();
    aimEarthRadar();
    if (!m_gpsBar)
        createGpsBar();
    m_gpsBar->show();
    m_gpsBar->raise();
    showGpsState();
}

void MapsTabController::createEarthMap()
{
    m_earthMap = new InitAngleWidget(InitAngleWidget::EarthMap, window());
    m_earthMap->loadUrl(InitAngleWidget::earthMapUrl(RunTimeInfo::instance()->getEdition()));
    addPage(m_earthMap);
    connect(m_earthMap, &InitAngleWidget::sigClickedHotspot, this, &MapsTabController::chooseFromMap);
    // The signal's value is not used: a marker dropped or moved by the user turns automatic
    // placing off for the current scene, and the bar is cleared to match.
    connect(m_earthMap, &InitAngleWidget::sigAutoGpsFlag, this, [this](bool) {
        GpsMatcher::placedByHand(scene());
        if (m_gpsBar)
            m_gpsBar->setAutoMapLoc(false, 0);
    });
}

// The member pointer lets both radars share this code while each is aimed with its own stored
// angles. In a window of 1280 by 800 the radar starts at (950, 492) and ends 10 pixels from the
// right edge and 80 from the bottom, which leaves 20 above the GPS bar at 740.
RadarView* MapsTabController::createRadar(void (MapsTabController::*aim)())
{
    auto* radar = new RadarView(window());
    radar->setGeometry(window()->width() - 330, window()->height() - 308, 320, 228);
    connect(radar, &RadarView::sigLoadEnd, this, [this, radar, aim]() {
        if (!scene() || !scene()->getData())
            return;
        (this->*aim)();
        radar->show();
    });
    return radar;
}

void MapsTabController::createGpsBar()
{
    m_gpsBar = new AutoMapLoc(window());
    m_gpsBar->setGeometry(298, window()->height() - 60, window()->width() - 308, 40);
    connect(m_gpsBar, &AutoMapLoc::sigAutoGPSChanged, this, &MapsTabController::onAutoGpsChanged);
}

void MapsTabController::showGpsState()
{
    if (!m_gpsBar || !scene() || !scene()->getData())
        return;
    m_gpsBar->setAutoMapLoc(scene()->getData()->isAutoMapLoc, ProjectManger::instance()->getAutoGPSScope());
    m_gpsBar->setScenePositionKnown(GpsMatcher::hasGpsPosition(scene()));
}

void MapsTabController::onAutoGpsChanged(bool checked, int scope)
{
    const QList<SceneManage*> placed =
        GpsMatcher::choose(checked, scope, scene(), RunTimeInfo::instance()->getEdition());
    // The box shows what is stored: a tick that placed nothing (the scene
    // has no position) does not stay.
    showGpsState();
    // For a whole scope the map is focused again even when nothing was placed; for any other scope
    // an empty result ends here.
    const bool wholeScope = scope == GpsMatcher::CurrentGroup || scope == GpsMatcher::AllScenes;
    if (!scene() || !m_earthMap || (!wholeScope && placed.isEmpty()))
        return;
    // Only the markers really sent are awaited: a scene without a position
    // is not placed.
    if (!placed.isEmpty())
        m_earthMap->setPendingMarkers(placed.size());
    // The count has to be set before the first marker is sent: with it still at 0, the first
    // confirmation would end the adding state while the others were under way.
    for (SceneManage* placedScene : placed) {
        const SCENE_DATA* d = placedScene->getData();
        m_earthMap->getCreateMarkerByGPS(placedScene->getSceneId(), d->lng, d->lat, 0);
    }
    m_earthMap->changeFocusById(scene()->getSceneId(), true);
}

void MapsTabController::aimEarthRadar()
{
    if (!m_earthRadar || !scene() || !scene()->getData())
        return;
    const SCENE_DATA* d = scene()->getData();
    m_earthRadar->setScene(scene(), d->scenePanWeb, d->sceneTiltWeb, d->sceneFovWeb);
}

void MapsTabController::storeEarthRadarView(double pan, double tilt, double fov)
{
    if (scene())
        scene()->setEarthMapView(pan, tilt, fov);
}

void MapsTabController::showFloorPlan()
{
    if (!m_plan)
        createFloorPlan();
    if (!m_planRadar) {
        m_planRadar = createRadar(&MapsTabController::aimPlanRadar);
        connect(m_planRadar, &RadarView::sigSceneAngle, this, &MapsTabController::storePlanRadarView);
    }
    GroupManger* group = scene() ? ProjectManger::instance()->findGroupOfScene(scene()->getSceneId()) : nullptr;
    // The plan is laid out and filled only when the group changes; another scene of the same group
    // needs just setScene below. The radar is made before this block because its geometry is used
    // here.
    if (group && m_plan->mapScene()->groupId() != group->getGroupId()) {
        const QSize pages = pagesSize();
        m_plan->setMapSize(QSize(pages.width() - strip()->frame()->width(), pages.height()));
        // The bars of buttons lie along the plan's top and the radar view
        // over its bottom right corner; the plan stands clear of them, with
        // a little air.
        const int air = 8;
        const QRect radar = m_planRadar->geometry();
        // QRect::bottom() is top + height - 1, hence the added 1: a bar at top 60 with height 30
        // gives 89, then 90, before the caption height comes off. The lower of the two button bars
        // decides.
        const int bars = qMax(subTabs() ? subTabs()->geometry().bottom() + 1 - editorlayout::kCaptionHeight : 0,
                              m_plan->buttonsBottom());
        // The covered corner runs from the radar's top left to the window's bottom right, plus the
        // air: in a window of 1280 by 800 that is 338 by 316. It is set before initData fills the
        // plan.
        m_plan->setCoveredAreas(bars + air,
                                QSize(window()->width() - radar.left() + air, window()->height() - radar.top() + air));
        m_plan->initData(group);
    }
    m_plan->setScene(scene());
    m_plan->setFocus();
    // The floor plan leaves the strip's room itself.
    showPage(m_plan, false);
    if (m_earthRadar)
        m_earthRadar->hide();
    if (m_gpsBar)
        m_gpsBar->hide();
    m_planRadar->show();
    m_planRadar->raise();
    aimPlanRadar();
}

void MapsTabController::createFloorPlan()
{
    m_plan = new PlanerMapWgt(window());
    addPage(m_plan);
    connect(m_plan, &PlanerMapWgt::sigClickeHospotItem, this, &MapsTabController::chooseFromMap);
}

void MapsTabController::aimPlanRadar()
{
    if (!m_planRadar || !scene() || !scene()->getData())
        return;
    const SCENE_DATA* d = scene()->getData();
    m_planRadar->setScene(scene(), d->scenePan, d->sceneTilt, d->sceneFov);
}

void MapsTabController::storePlanRadarView(double pan, double tilt, double fov)
{
    if (scene())
        scene()->setFloorPlanView(pan, tilt, fov);
}

void MapsTabController::hidePanels()
{
    // The overlays are children of the window, not of the pages, so hiding a page would leave them
    // standing. The casts give the list one element type.
    for (QWidget* overlay : {static_cast<QWidget*>(m_earthRadar), static_cast<QWidget*>(m_planRadar),
                             static_cast<QWidget*>(m_gpsBar)}) {
        if (overlay)
            overlay->hide();
    }
}

void MapsTabController::chooseFromMap(int sceneId)
{
    SceneManage* picked = ProjectManger::instance()->findScene(sceneId);
    if (!picked || !strip()->list())
        return;
    // Raised before the strip is told, because sceneChosen reads it.
    m_pickedOnMap = true;
    strip()->select(picked);
}

void MapsTabController::sceneChosen()
{
    if (showsEarthMap()) {
        // A scene picked by its marker is focused without recentring, while one chosen elsewhere
        // is brought to the middle. The flag is then lowered so that it serves for one choice.
        m_earthMap->setScene(scene(), !m_pickedOnMap);
        aimEarthRadar();
        showGpsState();
        m_pickedOnMap = false;
    } else if (showsFloorPlan()) {
        m_plan->setScene(scene());
        aimPlanRadar();
        m_pickedOnMap = false;
    }
}
