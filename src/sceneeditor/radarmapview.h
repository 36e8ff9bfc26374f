#ifndef RADARMAPVIEW_H
#define RADARMAPVIEW_H

#include <QGraphicsView>

// Shows a floor plan: dragged with the mouse, zoomed with the wheel.
class RadarMapView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit RadarMapView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

#endif // RADARMAPVIEW_H
