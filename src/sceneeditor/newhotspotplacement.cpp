#include "newhotspotplacement.h"

#include "abstracthotspot.h"
#include "scenemanage.h"

#include <QtMath>

#include <algorithm>

namespace {
// An icon is 66 pixels wide: a ring step wider than it frees the grab.
constexpr double kRingStep = 80.0;
constexpr int kPointsPerRing = 8;
} // namespace

double NewHotspotPlacement::angleBetween(double pan1, double tilt1, double pan2, double tilt2)
{
    const double p1 = qDegreesToRadians(pan1);
    const double t1 = qDegreesToRadians(tilt1);
    const double p2 = qDegreesToRadians(pan2);
    const double t2 = qDegreesToRadians(tilt2);
    const double cosine = std::sin(t1) * std::sin(t2) + std::cos(t1) * std::cos(t2) * std::cos(p1 - p2);
    return qRadiansToDegrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

bool NewHotspotPlacement::isTaken(const SceneManage* scene, int exceptId, double pan, double tilt)
{
    if (!scene)
        return false;
    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    return std::any_of(hotspots.cbegin(), hotspots.cend(), [&](const AbstractHotspot* other) {
        const AbstractHotspotData* d = other->getHotspotData();
        return d->id != exceptId && angleBetween(pan, tilt, d->pan, d->tilt) < kMinSeparation;
    });
}

QPointF NewHotspotPlacement::candidate(const QSize& viewSize, int attempt)
{
    const QPointF middle(viewSize.width() * 0.5, viewSize.height() * 0.5);
    if (attempt <= 0)
        return middle;
    const int ring = (attempt - 1) / kPointsPerRing + 1;
    const int place = (attempt - 1) % kPointsPerRing;
    // Right first, then round the ring; a half-step turn per ring keeps the
    // rings' points from lining up.
    const double turn = (place + (ring % 2 == 0 ? 0.5 : 0.0)) * 2.0 * M_PI / kPointsPerRing;
    const double distance = ring * kRingStep;
    const QPointF point = middle + QPointF(distance * std::cos(turn), distance * std::sin(turn));
    // Kept inside the view, half an icon from its edges.
    const double margin = 40.0;
    return QPointF(std::clamp(point.x(), margin, std::max(margin, viewSize.width() - margin)),
                   std::clamp(point.y(), margin, std::max(margin, viewSize.height() - margin)));
}
