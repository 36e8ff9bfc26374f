#ifndef RADARITEM_H
#define RADARITEM_H

#include <QGraphicsItemGroup>
#include <QObject>

class QGraphicsPixmapItem;
class QMenu;

// One radar on a floor plan: a view cone about the point where the scene was
// taken and, while selected, a handle with which the user turns it. The
// radar turns about the cone's point.
class RadarItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 15 };

    // Where the parts stand from the radar's point.
    static QPointF handleOffset() { return QPointF(8, 94); }
    static QPointF coneOffset() { return QPointF(47, 63); }

    explicit RadarItem(QMenu* contextMenu, QGraphicsItem* parent = nullptr);

    int sceneId() const { return m_sceneId; }
    void setSceneId(int id) { m_sceneId = id; }

    void setRotateItem(QGraphicsItem* item);
    void setFocusItem(QGraphicsItem* item);
    QGraphicsItem* rotateItem() const { return m_rotateItem; }
    // The point the radar turns about, in scene coordinates.
    QPointF radarPoint() const;

    void setAngle(double angle);
    // Moves the radar's point to p (scene coordinates), keeping its angle,
    // without telling anyone.
    void setPosForWhole(const QPointF& p);
    void setNotify(bool notify) { m_notify = notify; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

signals:
    void sigSelScene(int sceneID);
    void sigPosChange();
    void sigAngleChange();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QPointF conePoint() const;
    void showSelectedLook(bool selected);

    QMenu* m_contextMenu = nullptr;
    QGraphicsItem* m_rotateItem = nullptr;
    QGraphicsItem* m_coneItem = nullptr;
    bool m_rotating = false;
    int m_sceneId = -1;
    bool m_notify = true;
};

#endif // RADARITEM_H
