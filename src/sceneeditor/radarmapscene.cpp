/*
 * Shows one group's floor plan picture with its radars, and writes each move, turn or drop of a
 * radar to its scene through FloorPlanStore. The picture has to be added before the radars,
 * because a radar's place is computed from the picture's size and position. Radars report changes
 * by signal; storePosition and storeAngle then look the scene up by its id. Code that sets a radar
 * from stored data mutes it with setNotify, so that showing a value does not store it again.
 */
#include "radarmapscene.h"

#include "floorplanstore.h"
#include "groupmanger.h"
#include "listitemabs.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "radaritem.h"
#include "scenemanage.h"
#include "zlvskin.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>

RadarMapScene::RadarMapScene(QMenu* contextMenu, QObject* parent)
    : QGraphicsScene(parent)
    , m_contextMenu(contextMenu)
{
}

void RadarMapScene::addMapItem(const QImage& picture)
{
    const QPixmap shown = QPixmap::fromImage(picture);
    m_mapItem = addPixmap(shown);
    m_mapItem->setCursor(Qt::ArrowCursor);
    // An 800 x 600 picture goes to (4600, 4700), which puts its middle on (5000, 5000). One wider
    // than 10000 would start left of zero and is held at 0 instead.
    m_mapItem->setPos(qMax(0, Centre - shown.width() / 2), qMax(0, Centre - shown.height() / 2));
    m_mapItem->setZValue(-1);
}

void RadarMapScene::removeMapItem()
{
    if (!m_mapItem)
        return;
    // removeItem hands the picture back to the caller, so it has to be deleted here. The null
    // pointer then tells the other methods that there is no plan to place radars on.
    removeItem(m_mapItem);
    delete m_mapItem;
    m_mapItem = nullptr;
}

void RadarMapScene::clearMap()
{
    clearSelection();
    // A radar may be the one whose menu asked for this: it goes once its
    // handler has returned.
    for (RadarItem* radar : radars()) {
        removeItem(radar);
        radar->deleteLater();
    }
    // clear() deletes whatever is still in the scene. The picture goes first so that m_mapItem is
    // reset and does not point at a deleted item.
    removeMapItem();
    clear();
}

QList<RadarItem*> RadarMapScene::radars() const
{
    QList<RadarItem*> found;
    for (QGraphicsItem* item : items()) {
        // The type check is what makes the static_cast valid. items() lists by stacking, topmost
        // first, so the result is not in the order the radars were placed.
        if (item->type() == RadarItem::Type)
            found << static_cast<RadarItem*>(item);
    }
    return found;
}

RadarItem* RadarMapScene::radarOf(int sceneId) const
{
    for (RadarItem* radar : radars()) {
        if (radar->sceneId() == sceneId)
            return radar;
    }
    return nullptr;
}

RadarItem* RadarMapScene::makeRadar(int sceneId, const QPointF& point, bool selected)
{
    auto* handle = new QGraphicsPixmapItem(ZLVSkin::pixmap(QStringLiteral("skin/image/radarRotate.png")));
    handle->setPos(point - RadarItem::handleOffset());
    auto* cone = new QGraphicsPixmapItem(ZLVSkin::pixmap(selected ? QStringLiteral("skin/image/radarFocus.png")
                                                                  : QStringLiteral("skin/image/radarArea.png")));
    cone->setPos(point - RadarItem::coneOffset());
    auto* radar = new RadarItem(m_contextMenu);
    radar->setSceneId(sceneId);
    radar->setRotateItem(handle);
    radar->setFocusItem(cone);
    addItem(radar);
    handle->setVisible(selected);
    // Makes the radar turn about its point on the plan and not about its own (0, 0).
    radar->setTransformOriginPoint(point);
    // Connected last, so that nothing done while building the radar is stored.
    connect(radar, &RadarItem::sigSelScene, this, &RadarMapScene::sigSelScene);
    connect(radar, &RadarItem::sigPosChange, this, [this, radar]() { storePosition(radar); });
    connect(radar, &RadarItem::sigAngleChange, this, [this, radar]() { storeAngle(radar); });
    return radar;
}

void RadarMapScene::addHotspotItem(SceneManage* scene)
{
    const SCENE_DATA* d = scene ? scene->getData() : nullptr;
    if (!m_mapItem || !d || !d->exit_flag)
        return;
    const QSizeF shown = m_mapItem->boundingRect().size();
    // The reverse of storeFractions. On an 800 x 600 picture at (4600, 4700), fractions 0.25 and
    // 0.5 give (200 + 4600, 300 + 4700) = (4800, 5000).
    const QPointF point = QPointF(shown.width() * d->scaleWidth, shown.height() * d->scaleHeight) + m_mapItem->pos();
    RadarItem* radar = makeRadar(scene->getSceneId(), point, false);
    radar->setNotify(false);
    radar->setAngle(d->angleInPlan);
    radar->setNotify(true);
}

void RadarMapScene::selectRadar(SceneManage* scene)
{
    // Runs before the lookup, so a null scene or one without a radar leaves nothing selected.
    clearSelection();
    RadarItem* radar = scene ? radarOf(scene->getSceneId()) : nullptr;
    if (!radar)
        return;
    radar->setNotify(false);
    radar->setSelected(true);
    radar->setNotify(true);
}

void RadarMapScene::storeFractions(SceneManage* scene, const QPointF& point)
{
    if (!m_mapItem || !scene)
        return;
    const QSizeF shown = m_mapItem->boundingRect().size();
    // An empty picture would make the divisions below divide by zero.
    if (shown.isEmpty())
        return;
    // Fractions count from the picture's corner, not the scene's: (4800, 5000) on a picture at
    // (4600, 4700) is an offset of (200, 300).
    const QPointF offset = point - m_mapItem->pos();
    FloorPlanStore::placeRadar(scene, offset.x() / shown.width(), offset.y() / shown.height(), shown);
}

void RadarMapScene::storePosition(RadarItem* radar)
{
    storeFractions(ProjectManger::instance()->findScene(radar->sceneId()), radar->radarPoint());
}

void RadarMapScene::storeAngle(RadarItem* radar)
{
    FloorPlanStore::turnRadar(ProjectManger::instance()->findScene(radar->sceneId()), radar->rotation());
}

void RadarMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Only the format is checked on entering; dragMoveEvent then decides by place, so a tile is
    // accepted only over the picture.
    if (event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RadarMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_mapItem && m_mapItem->sceneBoundingRect().contains(event->scenePos()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RadarMapScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // The tiles are read from the mime object itself, so data of another class is refused even if
    // it names the same format. Exactly one tile may be dropped.
    const auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!m_mapItem || !payload || payload->m_lstItems.size() != 1)
        return;
    ListItemAbs* tile = payload->m_lstItems.first();
    auto* scene = tile && tile->isSceneTile() ? tile->scene() : nullptr;
    // A radar stands only on the plan of its own group.
    if (!scene || !scene->getData() || !scene->getOwner() || scene->getOwner()->getGroupId() != m_groupId)
        return;
    const QPointF point = event->scenePos();
    FloorPlanStore::standRadar(scene);
    // A scene has at most one radar from drops: one already on the plan is moved, and only
    // otherwise is a new one made.
    RadarItem* radar = radarOf(scene->getSceneId());
    if (radar)
        radar->setPosForWhole(point);
    else
        radar = makeRadar(scene->getSceneId(), point, true);
    // A new radar is made in its place and reports no move, so the drop stores the fractions
    // itself.
    storeFractions(scene, point);
    clearSelection();
    radar->setSelected(true);
    if (!views().isEmpty())
        views().first()->setFocus();
    event->acceptProposedAction();
}
