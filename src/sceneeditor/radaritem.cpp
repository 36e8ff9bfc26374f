/*
 * Draws and turns one radar, a group made of a cone and a handle. The group's own position changes
 * only when the user drags it; placing it from code moves the two parts inside the group instead.
 * Changes made by the user come back through itemChange, which sends the signals unless
 * notification is switched off. Both parts should be set before the radar is placed or turned, as
 * its turning point is derived from the cone's position.
 */
#include "radaritem.h"

#include "zlvskin.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {

const QSizeF RotateArea(16, 31);
const QSizeF RadarSize(95, 106);
// 180 / 3.141592653: the handle's angle has always been measured with it.
const double DegreesPerRadian = 57.29577952383886;

// The result lies from 0 up to but not including 360. As y grows downwards, angles run clockwise:
// straight right is 0, straight down 90, straight up 270.
double directionOf(const QPointF& from, const QPointF& to)
{
    const float dx = float(to.x() - from.x());
    const float dy = float(to.y() - from.y());
    return std::fmod(std::atan2(double(dy), double(dx)) * DegreesPerRadian + 360.0, 360.0);
}

} // namespace

RadarItem::RadarItem(QMenu* contextMenu, QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , m_contextMenu(contextMenu)
{
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Without this flag Qt does not report position and rotation changes to itemChange, and the
    // two change signals would never be sent.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void RadarItem::setRotateItem(QGraphicsItem* item)
{
    m_rotateItem = item;
    item->setCursor(Qt::PointingHandCursor);
    addToGroup(item);
}

void RadarItem::setFocusItem(QGraphicsItem* item)
{
    m_coneItem = item;
    addToGroup(item);
}

QPointF RadarItem::conePoint() const
{
    return (m_coneItem ? m_coneItem->pos() : QPointF()) + coneOffset();
}

QPointF RadarItem::radarPoint() const
{
    return mapToScene(transformOriginPoint());
}

void RadarItem::setAngle(double angle)
{
    setTransformOriginPoint(conePoint());
    setRotation(angle);
}

// The rotation is set to 0 while the parts move, so that p minus the group's position is a point
// in its own coordinates. For p = (500, 400) and a group at (0, 0) the handle goes to (492, 306)
// and the cone to (453, 337), which makes conePoint (500, 400) again. Notification is on
// afterwards, whatever it was before.
void RadarItem::setPosForWhole(const QPointF& p)
{
    m_notify = false;
    const double angle = rotation();
    setRotation(0);
    const QPointF local = p - pos();
    if (m_rotateItem)
        m_rotateItem->setPos(local - handleOffset());
    if (m_coneItem)
        m_coneItem->setPos(local - coneOffset());
    setTransformOriginPoint(conePoint());
    setRotation(angle);
    m_notify = true;
}

// The cone gives the left edge and the handle the top edge. In the example of setPosForWhole the
// rectangle starts at (453, 306).
QRectF RadarItem::boundingRect() const
{
    const double x = m_coneItem ? m_coneItem->pos().x() : 0.0;
    const double y = m_rotateItem ? m_rotateItem->pos().y() : 0.0;
    return QRectF(QPointF(x, y), RadarSize);
}

void RadarItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // No selection frame: the selected radar shows its handle instead.
    QStyleOptionGraphicsItem plain(*option);
    plain.state = QStyle::State_None;
    QGraphicsItemGroup::paint(painter, &plain, widget);
}

void RadarItem::showSelectedLook(bool selected)
{
    if (m_rotateItem)
        m_rotateItem->setVisible(selected);
    if (auto* cone = dynamic_cast<QGraphicsPixmapItem*>(m_coneItem)) {
        cone->setPixmap(ZLVSkin::pixmap(selected ? QStringLiteral("skin/image/radarFocus.png")
                                                 : QStringLiteral("skin/image/radarArea.png")));
    }
}

QVariant RadarItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        const bool selected = value.toBool();
        showSelectedLook(selected);
        if (selected && m_notify)
            emit sigSelScene(m_sceneId);
    } else if (change == ItemPositionHasChanged && m_notify) {
        emit sigPosChange();
    } else if (change == ItemRotationHasChanged && m_notify) {
        emit sigAngleChange();
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

void RadarItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_rotateItem && m_rotateItem->isVisible()
        && QRectF(m_rotateItem->pos(), RotateArea).contains(event->pos())) {
        // The group's own press handling is skipped, so the drag turns the radar instead of moving
        // it.
        m_rotating = true;
        event->accept();
        return;
    }
    QGraphicsItemGroup::mousePressEvent(event);
}

void RadarItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_rotating) {
        QGraphicsItemGroup::mouseMoveEvent(event);
        return;
    }
    const QPointF centre = conePoint();
    const double toMouse = directionOf(centre, event->pos());
    const double reference = directionOf(centre, centre + QPointF(-coneOffset().x(), 0));
    // The mouse position is in the radar's turned coordinates, hence the current rotation is
    // added. The reference is always 180, so a mouse straight above the point (270) gives 270 -
    // 180 - 90 = 0 and no change, while one to the right (0) gives -270, raised below to a further
    // quarter turn clockwise.
    double angle = toMouse - reference + rotation() - 90.0;
    if (angle > 360.0) {
        while (angle >= 360.0)
            angle -= 360.0;
    } else if (angle < 0.0) {
        while (angle <= 0.0)
            angle += 360.0;
    }
    setTransformOriginPoint(centre);
    setRotation(angle);
}

void RadarItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_rotating) {
        m_rotating = false;
        event->accept();
        return;
    }
    QGraphicsItemGroup::mouseReleaseEvent(event);
}

void RadarItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // Clearing first leaves this radar as the only selected one, so a menu action working on the
    // selection affects no other. It also makes the selection count as new when the radar was
    // selected already.
    if (scene())
        scene()->clearSelection();
    setSelected(true);
    if (m_contextMenu)
        m_contextMenu->exec(event->screenPos());
}
