#ifndef NEWHOTSPOTPLACEMENT_H
#define NEWHOTSPOTPLACEMENT_H

#include <QPointF>
#include <QSize>

class SceneManage;

// Where a hotspot made with a type button goes: the middle of the view the
// user looks at; when a hotspot of the scene already stands there, the next
// point of rings around the middle, so that both can be grabbed.
class NewHotspotPlacement
{
public:
    NewHotspotPlacement() = delete;

    // Two hotspots nearer than this (degrees on the sphere) hide each other.
    static constexpr double kMinSeparation = 4.0;
    // The middle and three rings of eight points.
    static constexpr int kAttempts = 25;

    // The angle between two directions, in degrees (0 to 180).
    static double angleBetween(double pan1, double tilt1, double pan2, double tilt2);
    // Whether another hotspot of the scene than exceptId stands within
    // kMinSeparation of (pan, tilt).
    static bool isTaken(const SceneManage* scene, int exceptId, double pan, double tilt);
    // The view point (pixels from the view's top-left corner) of attempt n:
    // the middle for 0, then rings of growing distance.
    static QPointF candidate(const QSize& viewSize, int attempt);
};

#endif // NEWHOTSPOTPLACEMENT_H
