#include "radarmapview.h"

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
    // One notch (120) zooms by 1.125.
    const double factor = qPow(1.125, event->angleDelta().y() * 0.125 / 15.0);
    scale(factor, factor);
    event->accept();
}
