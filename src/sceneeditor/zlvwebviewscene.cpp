/*
 * Links the panorama page and the project model in both directions. Outgoing calls have
 * PicPageScript build a script and run it in the page; incoming page calls reach
 * onInvokeMethodNotify by name and go on to the slots, which write into the model's hotspots. Both
 * directions name a hotspot by id, and m_sceneId decides in which scene an incoming id is looked
 * up, so it must be set before the page gets a scene. Dropped scene tiles and clicked hotspots are
 * passed on as signals.
 */
#include "zlvwebviewscene.h"

#include "abstracthotspot.h"
#include "listitemabs.h"
#include "mimedata4scenelstdrag.h"
#include "modelchange.h"
#include "pagescript.h"
#include "picpagescript.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTime>

#include <cmath>
#include <random>

namespace {

// A page value as a whole number: the nearest one, a half going upward.
int wholeNumber(const QVariant& value)
{
    // Adding a half before floor sends halves upward on both sides of zero: 2.5 gives 3, -2.5
    // gives -2. A missing argument converts to 0.0 and so gives 0.
    return int(std::floor(value.toDouble() + 0.5));
}

// Tests the format only, which is enough while the drag hovers; dropEvent needs the payload object
// itself and casts for it.
bool isSceneListDrag(const QMimeData* data)
{
    return data && data->hasFormat(MimeData4SceneLstDrag::mimeType());
}

} // namespace

ZLVWebViewScene::ZLVWebViewScene(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--ZLVWebViewScene--"));
    setPageMethods(PicPageScript::pageMethods());
    setAcceptDrops(true);
    // With this as the receiver, Qt ends the connection when the page is destroyed.
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &ZLVWebViewScene::onModelChanged);
}

void ZLVWebViewScene::onModelChanged(const ModelChange& change)
{
    // Only a hotspot of the shown scene that the model no longer holds leaves
    // the page; a marker the page no longer shows is passed over by the page.
    if (change.subject != ModelChange::Subject::Hotspot || !change.field.isEmpty() || change.sceneId != m_sceneId)
        return;
    // The change alone does not tell a removal from another change without a field, so the model
    // is asked: a hotspot it still holds keeps its marker.
    if (!shownHotspot(change.hotspotId, false))
        removeMarkerOf(change.hotspotId);
}

// Leaves m_sceneId alone: changeScene and setHotspot set it first, and have turned a null scene
// away.
void ZLVWebViewScene::initScene(SceneManage* scene)
{
    executeJsScript(PicPageScript::initScene(scene));
}

// With init the page is set up afresh with the scene, otherwise it gets the change script. A null
// scene leaves both the page and m_sceneId as they were.
void ZLVWebViewScene::changeScene(SceneManage* scene, bool init)
{
    if (!scene)
        return;
    m_sceneId = scene->getSceneId();
    if (init)
        initScene(scene);
    else
        executeJsScript(PicPageScript::changeScene(scene));
}

void ZLVWebViewScene::setHotspot(SceneManage* scene, AbstractHotspot* hp)
{
    if (!scene)
        return;
    m_sceneId = scene->getSceneId();
    initScene(scene);
    // Focus follows the scene script, since the marker to focus comes with the scene. Without a
    // hotspot the scene is shown with no focus request.
    if (hp)
        executeJsScript(PicPageScript::changeFocus(hp->getId(), true));
}

void ZLVWebViewScene::changeFocus(int hpId, bool center)
{
    executeJsScript(PicPageScript::changeFocus(hpId, center));
}

void ZLVWebViewScene::setHotPic(int hpId, bool picVisible)
{
    executeJsScript(PicPageScript::setHotPic(hpId, picVisible));
}

void ZLVWebViewScene::changeDomHotToArea(int hpId, bool area)
{
    executeJsScript(PicPageScript::changeDomHotToArea(hpId, area));
}

void ZLVWebViewScene::changeIndicator(int hpId, bool show)
{
    executeJsScript(PicPageScript::changeIndicator(hpId, show));
}

void ZLVWebViewScene::changePicTitle(int hpId, const QString& title)
{
    executeJsScript(PicPageScript::changePicTitle(hpId, title));
}

void ZLVWebViewScene::changeHotPic(int hpId, const QString& icon, const QString& activeIcon, bool dynamic)
{
    executeJsScript(PicPageScript::changeHotPic(hpId, icon, activeIcon, dynamic));
}

QPointF ZLVWebViewScene::scatterPoint(const QSize& viewSize)
{
    // Seeded with seconds since midnight, so 01:00:00 gives 3600. The engine turns seed 0 into 1,
    // so the first two seconds of a day share a point.
    std::minstd_rand generator(unsigned(QTime(0, 0).secsTo(QTime::currentTime())));
    // Each draw modulo 10 gives 0 to 9. In an 800 by 600 view, draws of 3 and 7 give (400 - 30,
    // 300 - 70), that is (370, 230).
    const int dx = 10 * int(generator() % 10);
    const int dy = 10 * int(generator() % 10);
    return QPointF(viewSize.width() * 0.5 - dx, viewSize.height() * 0.5 - dy);
}

void ZLVWebViewScene::addHotspotByDrag(AbstractHotspot* hp)
{
    addHotspotAt(hp, scatterPoint(size()));
}

void ZLVWebViewScene::addHotspotAt(AbstractHotspot* hp, const QPointF& at)
{
    if (!hp)
        return;
    const AbstractHotspotData* d = hp->getHotspotData();
    const QString icon = hp->getNormalIconPath(d->type, d->style, nullptr);
    const QString activeIcon = hp->getActiveIconPath(d->type, d->style, nullptr);
    // These two kinds have a script of their own, which takes neither active icon nor title;
    // onGetPositionArr later brings their corners back for the same pair.
    if (d->type == HotspotSlidingDoor || d->type == HotspotPicMap)
        executeJsScript(PicPageScript::addSlideDoorHotByDrag(d->id, icon, at.x(), at.y()));
    else
        addNewHotByDrag(d->id, icon, activeIcon, at.x(), at.y(), d->title, d->dynamic, d->noPic, 66);
}

void ZLVWebViewScene::addNewHotByDrag(int hpId, const QString& icon, const QString& activeIcon, double x, double y,
                                      const QString& title, bool dynamic, bool noPic, int iconSize)
{
    executeJsScript(PicPageScript::addNewHotByDrag(hpId, icon, activeIcon, x, y, title, dynamic, noPic, iconSize));
}

// Looks the hotspot up anew on every call instead of keeping pointers, so a late page call about a
// removed hotspot yields null and its caller drops it. The report flag affects the log only, not
// the result.
AbstractHotspot* ZLVWebViewScene::shownHotspot(int hpId, bool report) const
{
    SceneManage* scene = ProjectManger::instance()->findScene(m_sceneId);
    if (!scene) {
        if (report)
            qDebug() << "scene is not found";
        return nullptr;
    }
    AbstractHotspot* hp = scene->findHotspot(hpId);
    if (!hp && report)
        qDebug() << "hotspot is not found";
    return hp;
}

void ZLVWebViewScene::removeMarkerOf(int hpId)
{
    executeJsScript(PicPageScript::removeHot(hpId));
}

void ZLVWebViewScene::onChangeSlidePicd(int hpId)
{
    AbstractHotspot* hp = shownHotspot(hpId, false);
    if (!hp)
        return;
    const QStringList pictures = hp->getPhotoList();
    if (pictures.isEmpty())
        return;
    // The folder is named after the hotspot id: hotspot 12 with first picture a.jpg gives
    // /Photo/12/a.jpg under the project directory.
    const QString path = ProjectManger::instance()->m_projectDir + QStringLiteral("/Photo/")
        + QString::number(hpId) + QLatin1Char('/') + pictures.first();
    executeJsScript(PicPageScript::changeSlidePic(hpId, PageScript::fileUrl(path)));
}

void ZLVWebViewScene::onSetPos(int hpId, double pan, double tilt)
{
    AbstractHotspot* hp = shownHotspot(hpId, false);
    if (!hp)
        return;
    // The model is written before the signal goes out, so receivers read the new position. The
    // signal is sent for an unmoved marker too, with moved telling the cases apart.
    const bool moved = hp->placeAt(pan, tilt);
    emit sigHPClicked(hp, moved);
}

void ZLVWebViewScene::onGetPositionArr(int hpId, double pos0, double pos1, double pos2, double pos3, double pos4,
                                       double pos5, double pos6, double pos7)
{
    AbstractHotspot* hp = shownHotspot(hpId, false);
    // The type check is what makes the static_cast below valid: both kinds are handled as
    // SlidingDoorHotspot, and a page call about another kind is ignored.
    if (!hp || (hp->getType() != HotspotSlidingDoor && hp->getType() != HotspotPicMap))
        return;
    static_cast<SlidingDoorHotspot*>(hp)->setCorners({pos0, pos1, pos2, pos3, pos4, pos5, pos6, pos7});
}

void ZLVWebViewScene::onChangeFocus(int hpId, QString strAreaData, QString strIndex, QString strDrawArray,
                                    QString strUV)
{
    AbstractHotspot* hp = shownHotspot(hpId, true);
    if (!hp)
        return;
    hp->drawArea(strAreaData, strIndex, strDrawArray, strUV);
}

void ZLVWebViewScene::onIndicator(int hpId, QPoint ptIndicator, QPoint ptDom)
{
    AbstractHotspot* hp = shownHotspot(hpId, true);
    if (!hp)
        return;
    hp->placeIndicator(ptIndicator, ptDom);
}

void ZLVWebViewScene::onUnActiveAllHotSpot()
{
    emit sigUnactiveAllHotSpot();
}

// Arguments are read by position. One that is missing becomes an invalid QVariant, which converts
// to 0 or an empty string, so a short list is never indexed past its end; surplus arguments are
// ignored.
void ZLVWebViewScene::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                           const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    auto arg = [&arguments](int i) { return i < arguments.size() ? arguments.at(i) : QVariant(); };
    if (method == QLatin1String("onSetPos")) {
        onSetPos(arg(0).toInt(), arg(1).toDouble(), arg(2).toDouble());
    } else if (method == QLatin1String("onGetPositionArr")) {
        onGetPositionArr(arg(0).toInt(), arg(1).toDouble(), arg(2).toDouble(), arg(3).toDouble(), arg(4).toDouble(),
                         arg(5).toDouble(), arg(6).toDouble(), arg(7).toDouble(), arg(8).toDouble());
    } else if (method == QLatin1String("onUnActiveAllHotSpot")) {
        onUnActiveAllHotSpot();
    } else if (method == QLatin1String("onChangeFocus")) {
        onChangeFocus(arg(0).toInt(), arg(1).toString(), arg(2).toString(), arg(3).toString(), arg(4).toString());
    } else if (method == QLatin1String("onIndicator")) {
        // The page may send fractions while QPoint holds whole pixels, so 10.5 becomes 11.
        onIndicator(arg(0).toInt(), QPoint(wholeNumber(arg(1)), wholeNumber(arg(2))),
                    QPoint(wholeNumber(arg(3)), wholeNumber(arg(4))));
    } else {
        qDebug() << "ZLVWebViewScene::onInvokeMethodNotify" << "function: " << method << "undefined!!!";
    }
}

void ZLVWebViewScene::onLoadEnd(int httpStatusCode)
{
    // The three definitions in one script: one trip to the page, not three,
    // before the editor sends its scene.
    executeJsScript(PicPageScript::movePositionCallback() + QLatin1Char('\n')
                    + PicPageScript::unActiveAllHotSpotCallBack() + QLatin1Char('\n')
                    + PicPageScript::changeFocusCallback());
    CefWebView::onLoadEnd(httpStatusCode);
}

void ZLVWebViewScene::dragEnterEvent(QDragEnterEvent* event)
{
    // Other drags are refused before the base class sees them.
    if (!isSceneListDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    CefWebView::dragEnterEvent(event);
    // Accepted after the base call, so that its verdict on the event does not stand.
    event->acceptProposedAction();
}

void ZLVWebViewScene::dragMoveEvent(QDragMoveEvent* event)
{
    CefWebView::dragMoveEvent(event);
    if (isSceneListDrag(event->mimeData()))
        event->acceptProposedAction();
}

void ZLVWebViewScene::dropEvent(QDropEvent* event)
{
    // The cast succeeds only for the very object the drag was started with, so a drag from another
    // process ends here even if its format matches.
    const auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!payload || payload->m_lstItems.size() != 1)
        return;
    ListItemAbs* tile = payload->m_lstItems.first();
    // Only a scene tile is asked for its scene; other tiles, or one without a scene, end the drop
    // with no signal.
    auto* dropped = tile && tile->isSceneTile() ? tile->scene() : nullptr;
    if (!dropped)
        return;
    // Passes ids instead of pointers, and the point in this widget's coordinates.
    emit sigAddHP(m_sceneId, dropped->getSceneId(), QPointF(event->pos()));
    CefWebView::dropEvent(event);
}
