#include "radarmapview.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

RadarMapView::RadarMapView(QWidget* parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
}

void RadarMapView::wheelEvent(QWheelEvent* event)
{
    // One notch (120) zooms by 1.125. The view scales about its centre; the
    // scroll that follows brings the point under the pointer back under it.
    const double factor = qPow(1.125, event->angleDelta().y() * 0.125 / 15.0);
    const QPoint pointer = event->position().toPoint();
    const QPointF underPointer = mapToScene(pointer);
    scale(factor, factor);
    const QPoint drift = mapFromScene(underPointer) - pointer;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    event->accept();
}
