/*
 * Drives one embedded web page, either the initial-view page or the earth map, and carries its
 * reports back into the scenes. Calls to the page are built by AnglePageScript and run through
 * executeJsScript; reports arrive by name in onInvokeMethodNotify, which hands them to a handler.
 * onLoadEnd installs the page's callbacks and sends the first content, using the scene id that
 * setScene stored. Scenes are kept as ids and looked up when needed, so a handler must be ready to
 * find none. On the map, m_addingMarker and m_pendingMarkers hold deletions back until the markers
 * sent have been confirmed.
 */
#include "initanglewidget.h"

#include "anglepagescript.h"
#include "groupmanger.h"
#include "listitemscene.h"
#include "mapdata.h"
#include "mapholder.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "pagescript.h"
#include "scenemanage.h"
#include "serviceendpoints.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QUrl>

namespace {

// The page's marker sits this far below the drop point in widget pixels.
constexpr int kMarkerDropOffset = 37;

SceneManage* sceneOf(int id)
{
    return ProjectManger::instance()->findScene(id);
}

} // namespace

// Each mode registers its own set of methods for the page to call, and a mode other than EarthMap
// gets the initial view's set. The widget accepts drops in both modes; dragEnterEvent turns them
// away outside the map.
InitAngleWidget::InitAngleWidget(int mode, QWidget* parent)
    : CefWebView(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("--InitAngleWidget--"));
    setPageMethods(mode == EarthMap ? AnglePageScript::mapMethods() : AnglePageScript::initialViewMethods());
    setAcceptDrops(true);
}

QString InitAngleWidget::earthMapUrl(int edition)
{
    const QString page = edition != 0 ? QStringLiteral("map.html") : QStringLiteral("googlemap.html");
    const QString tiles = ServiceEndpoints::mapTileUrl();
    if (tiles.isEmpty())
        return PageScript::playerPageUrl(page);
    // The tile address is percent-encoded because an & or # in it would otherwise cut the tiles
    // parameter short; & becomes %26. The encoded bytes are plain ASCII, so fromLatin1 loses
    // nothing.
    return PageScript::playerPageUrl(page + QStringLiteral("?tiles=")
                                     + QString::fromLatin1(QUrl::toPercentEncoding(tiles)));
}

// The id is stored first because the first load reads m_currentSceneId to know what to send. The
// sister callback and the settings wait for m_loaded; before that, sendFirstLoadOfInitialView
// sends them. A null scene leaves the former one in place.
void InitAngleWidget::setScene(SceneManage* scene, bool recentre)
{
    if (!scene)
        return;
    m_currentSceneId = scene->getSceneId();
    if (m_mode == InitialView) {
        watchScene(scene);
        // The sister callback carries as many names as this scene has sisters.
        if (m_loaded)
            executeJsScript(AnglePageScript::changeSisterCallBack(scene->getSisterCount()));
        executeJsScript(AnglePageScript::changeScene(scene));
        if (m_loaded)
            showSceneSettings();
    } else if (m_mode == EarthMap) {
        changeFocusById(m_currentSceneId, recentre);
    }
}

// Replaces the former subscriptions instead of adding to them; otherwise an earlier scene would
// still refresh the page, and choosing one scene twice would refresh it twice per change. The
// sisters watched are those of this moment. Changes made while m_takingReport is set are passed
// over.
void InitAngleWidget::watchScene(SceneManage* scene)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_watched))
        disconnect(connection);
    m_watched.clear();
    const auto changed = [this]() {
        if (!m_takingReport)
            showSceneSettings();
    };
    m_watched << connect(scene, &SceneManage::sigSceneNameChanged, this, changed)
              << connect(scene, &SceneManage::sigSisterSwitchChanged, this, changed)
              << connect(scene, &SceneManage::sigLittlePlanetChanged, this, changed);
    for (SceneManage* sister : scene->getSisters())
        m_watched << connect(sister, &SceneManage::sigSceneNameChanged, this, changed);
}

void InitAngleWidget::showSceneSettings()
{
    if (m_mode == InitialView && m_loaded)
        executeJsScript(AnglePageScript::showSceneSettings(sceneOf(m_currentSceneId)));
}

void InitAngleWidget::changeFocusById(int sceneId, bool recentre)
{
    executeJsScript(AnglePageScript::changeFocusById(sceneId, recentre));
}

// The position goes out in widget pixels; the coordinates come back through
// onAddMarkerChangeLoacl, which writes them into the scene and ends the adding state begun here.
void InitAngleWidget::createMarker(int sceneId, double x, double y)
{
    if (m_mode != EarthMap)
        return;
    m_addingMarker = true;
    executeJsScript(AnglePageScript::createMarker(sceneId, x, y));
    emit sigClickedHotspot(sceneId);
}

void InitAngleWidget::getCreateMarkerByGPS(int sceneId, double lng, double lat, double angle)
{
    if (m_mode != EarthMap)
        return;
    m_addingMarker = true;
    executeJsScript(AnglePageScript::createMarkerByGPS(sceneId, lng, lat, angle));
}

void InitAngleWidget::setPendingMarkers(int count)
{
    m_pendingMarkers = count;
}

void InitAngleWidget::setLanguage(const QString& code)
{
    executeJsScript(AnglePageScript::setLanguage(code));
}

void InitAngleWidget::doChangeTiltRange(int min, int max)
{
    executeJsScript(AnglePageScript::changeTiltRange(min, max));
}

void InitAngleWidget::doChangePanRange(int min, int max)
{
    executeJsScript(AnglePageScript::changePanRange(min, max));
}

void InitAngleWidget::onChangeSceneAngle(int sceneId, double pan, double tilt, double fov)
{
    if (m_mode != InitialView)
        return;
    SceneManage* scene = sceneOf(sceneId);
    if (!scene || !scene->getData())
        return;
    scene->setInitialView(pan, tilt, fov);
    emit sigViewArgChanged(scene);
}

// The page's report names no scene, so it is taken to be about the current one.
void InitAngleWidget::onSceneAngle(double pan, double tilt, double fov)
{
    onChangeSceneAngle(m_currentSceneId, pan, tilt, fov);
}

void InitAngleWidget::onLittlePlanetChecked(bool checked)
{
    if (SceneManage* scene = sceneOf(m_currentSceneId))
        scene->setLittlePlanetEffect(checked);
}

void InitAngleWidget::onChangeSister(const QVariantList& arguments)
{
    SceneManage* scene = sceneOf(m_currentSceneId);
    if (!scene || arguments.size() < 2)
        return;
    // The model refuses a blank name or caption; the page then shows the
    // one kept again.
    m_takingReport = true;
    scene->renameSisterSwitch(arguments.at(0).toString());
    scene->setSceneName(arguments.at(1).toString());
    const QList<SceneManage*> sisters = scene->getSisters();
    // Sister names start at index 3: with two sisters, arguments 3 and 4 rename sisters 0 and 1.
    // The loop ends with the shorter list, so a report with too many or too few names stays in
    // bounds.
    for (int i = 3; i < arguments.size() && i - 3 < sisters.size(); ++i)
        sisters.at(i - 3)->setSceneName(arguments.at(i).toString());
    m_takingReport = false;
    showSceneSettings();
}

void InitAngleWidget::onClickedHotspot(double lng, double lat, int id)
{
    Q_UNUSED(lng)
    Q_UNUSED(lat)
    emit sigClickedHotspot(id);
}

// A deletion reported while a marker is being added is ignored, which keeps the mark that
// dropEvent sets before the page has confirmed its marker.
void InitAngleWidget::onDeleteScenePoint(int id)
{
    if (m_mode != EarthMap || m_addingMarker)
        return;
    SceneManage* scene = sceneOf(id);
    if (!scene || !scene->getData())
        return;
    scene->setEarthMapMark(false);
    emit sigDelMapMark(id);
}

// Counts one confirmation. After setPendingMarkers(3), the first two take the count to 2 and 1
// with m_addingMarker still set, and the third brings it to 0 and clears the flag. With nothing
// pending, as after a single drop, the first confirmation clears it at once.
void InitAngleWidget::stepPendingMarkers()
{
    if (m_pendingMarkers > 0) {
        if (--m_pendingMarkers == 0)
            m_addingMarker = false;
    } else if (m_pendingMarkers == 0) {
        m_addingMarker = false;
    }
}

void InitAngleWidget::onAddMarkerChangeLoacl(int id, double lng, double lat, double angle)
{
    // Confirmations that arrive while sendFirstLoadOfMap is sending the stored points end here,
    // without rewriting the scenes or stepping the count.
    if (m_mode != EarthMap || m_sendingMarkers)
        return;
    SceneManage* scene = sceneOf(id);
    if (scene && scene->getData()) {
        scene->placeOnEarthMap(lng, lat, angle);
        // Returns the focus to the current scene's marker without recentring, so a run of
        // placements does not pull the map about.
        changeFocusById(m_currentSceneId, false);
    }
    // Steps even when the id finds no scene; otherwise the count would stay above zero and
    // deletions would remain blocked.
    stepPendingMarkers();
}

void InitAngleWidget::onChangeMapCenter(double lng, double lat, int zoom)
{
    if (m_mode != EarthMap)
        return;
    ProjectManger::instance()->setEarthMapView(lng, lat, zoom);
}

// The angle comes before the coordinates here, while onAddMarkerChangeLoacl takes it last;
// swapping them would compile without a word, as all three are doubles. The moved marker's scene
// becomes the current one.
void InitAngleWidget::onHotUpdateCallback(int id, double angle, double lng, double lat)
{
    SceneManage* scene = sceneOf(id);
    if (!scene || !scene->getData())
        return;
    m_currentSceneId = id;
    scene->moveOnEarthMap(lng, lat, angle);
    emit sigAutoGpsFlag(false);
}

// A missing argument becomes an invalid QVariant and so converts to 0 or false: onClickedHotspot
// with two arguments reports id 0. onChangeSister gets the whole list because its length varies
// with the number of sisters. The names compared must match those the page invokes.
void InitAngleWidget::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                           const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    auto arg = [&arguments](int i) { return i < arguments.size() ? arguments.at(i) : QVariant(); };
    if (method == QLatin1String("onSceneAngle"))
        onSceneAngle(arg(0).toDouble(), arg(1).toDouble(), arg(2).toDouble());
    else if (method == QLatin1String("onLittlePlanetChecked"))
        onLittlePlanetChecked(arg(0).toBool());
    else if (method == QLatin1String("onChangeSister"))
        onChangeSister(arguments);
    else if (method == QLatin1String("onClickedHotspot"))
        onClickedHotspot(arg(0).toDouble(), arg(1).toDouble(), arg(2).toInt());
    else if (method == QLatin1String("onDeleteScenePoint"))
        onDeleteScenePoint(arg(0).toInt());
    else if (method == QLatin1String("onAddMarkerChangeLoacl"))
        onAddMarkerChangeLoacl(arg(0).toInt(), arg(1).toDouble(), arg(2).toDouble(), arg(3).toDouble());
    else if (method == QLatin1String("onChangeMapCenter"))
        onChangeMapCenter(arg(0).toDouble(), arg(1).toDouble(), arg(2).toInt());
    else if (method == QLatin1String("onHotUpdateCallback"))
        onHotUpdateCallback(arg(0).toInt(), arg(1).toDouble(), arg(2).toDouble(), arg(3).toDouble());
    else
        qDebug() << "InitAngleWidget::onInvokeMethodNotify" << "function: " << method << "undefined!!!";
}

// The callbacks go out before initScene so that they are defined when the scene starts reporting.
// Without a scene the sister callback is built for 0 names.
void InitAngleWidget::sendFirstLoadOfInitialView()
{
    SceneManage* scene = sceneOf(m_currentSceneId);
    executeJsScript(AnglePageScript::mouseCallback());
    executeJsScript(AnglePageScript::toggleLittlePlanetCallback());
    executeJsScript(AnglePageScript::changeSisterCallBack(scene ? scene->getSisterCount() : 0));
    executeJsScript(AnglePageScript::initScene(scene));
    executeJsScript(AnglePageScript::showSceneSettings(scene));
}

// Callbacks come first, then the group's markers, then the stored map centre. A current scene that
// belongs to no group leaves the page with its callbacks alone.
void InitAngleWidget::sendFirstLoadOfMap()
{
    executeJsScript(AnglePageScript::addMarkerCallback());
    executeJsScript(AnglePageScript::changeMapCenterCallback());
    executeJsScript(AnglePageScript::deleteMarkerCallback());
    executeJsScript(AnglePageScript::hotUpdateCallback());
    executeJsScript(AnglePageScript::mapChangeFocusCallback());
    ProjectManger* project = ProjectManger::instance();
    GroupManger* group = project->findGroupOfScene(m_currentSceneId);
    if (!group)
        return;
    const QString points = group->gpsPointsText();
    if (!points.isEmpty()) {
        m_sendingMarkers = true;
        executeJsScript(AnglePageScript::addMarkerByArr(points));
        m_sendingMarkers = false;
    }
    if (project->m_earthMap && project->m_earthMap->getMapData()) {
        const MapData* map = project->m_earthMap->getMapData();
        executeJsScript(AnglePageScript::changeMapCenter(map->lng, map->lat, map->zoom));
    }
}

// Does its work for the first load end; later ones return before the base class is called.
// m_loaded is raised after the first content has gone out, so showSceneSettings sends nothing to a
// page that has not had its callbacks.
void InitAngleWidget::onLoadEnd(int httpStatusCode)
{
    if (m_loaded)
        return;
    if (m_mode == InitialView || m_mode == EarthMap)
        setLanguage(RunTimeInfo::instance()->getLanguageCode());
    if (m_mode == InitialView)
        sendFirstLoadOfInitialView();
    else if (m_mode == EarthMap)
        sendFirstLoadOfMap();
    m_loaded = true;
    CefWebView::onLoadEnd(httpStatusCode);
}

void InitAngleWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_mode != EarthMap || !event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    // The base class handles the event first, so the acceptance that follows has the last word.
    CefWebView::dragEnterEvent(event);
    event->acceptProposedAction();
}

void InitAngleWidget::dragMoveEvent(QDragMoveEvent* event)
{
    CefWebView::dragMoveEvent(event);
    if (m_mode == EarthMap && event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        event->acceptProposedAction();
}

// Takes exactly one scene tile that has scene data. createMarker emits sigClickedHotspot before
// sigAutoGpsFlag follows, so listeners hear which scene was dropped before they are told that
// automatic placing is off.
void InitAngleWidget::dropEvent(QDropEvent* event)
{
    if (m_mode != EarthMap)
        return;
    const auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!payload || payload->m_lstItems.size() != 1)
        return;
    auto* tile = qobject_cast<ListItemScene*>(payload->m_lstItems.first());
    if (!tile || !tile->isSceneTile() || !tile->scene() || !tile->scene()->getData())
        return;
    SceneManage* scene = tile->scene();
    scene->setEarthMapMark(true);
    createMarker(scene->getSceneId(), event->pos().x(), event->pos().y() + kMarkerDropOffset);
    emit sigAutoGpsFlag(false);
    event->acceptProposedAction();
}

void InitAngleWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguage(RunTimeInfo::instance()->getLanguageCode());
    CefWebView::changeEvent(event);
}
