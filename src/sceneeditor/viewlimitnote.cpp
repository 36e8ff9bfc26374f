/*
 * Checks directions against a scene's pan and tilt limits and words the result for the author.
 * textFor puts the initial view and then each hotspot through allows, which needs both angles to
 * pass, and joins the resulting lines.
 */
#include "viewlimitnote.h"

#include "abstracthotspot.h"
#include "scenemanage.h"

#include <QStringList>

#include <cmath>

namespace {

// Angles read back from the pages carry rounding.
constexpr double kSlack = 0.01;

double normalised(double pan)
{
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330, while 750 becomes
    // 30.
    const double p = std::fmod(pan, 360.0);
    return p < 0 ? p + 360.0 : p;
}

bool panAllowed(const SCENE_DATA& d, double pan)
{
    // A lower bound above the upper one: the range runs across 0.
    const double from = d.miPan <= d.maPan ? d.miPan : d.miPan - 360.0;
    // With bounds 300 and 60, from is -60 and width 120. Pan 350 lies 50 into the range and
    // passes; pan 180 lies 240 into it and fails.
    const double width = d.maPan - from;
    if (width <= 0 || width >= 360)
        return true;
    const double into = normalised(pan - from);
    // A pan a hair below the lower bound wraps to nearly 360, so the slack there needs its own
    // test.
    return into <= width + kSlack || into >= 360.0 - kSlack;
}

bool tiltAllowed(const SCENE_DATA& d, double tilt)
{
    if (d.maTilt < d.miTilt || (d.miTilt <= -90 && d.maTilt >= 90))
        return true;
    return tilt >= d.miTilt - kSlack && tilt <= d.maTilt + kSlack;
}

} // namespace

bool ViewLimitNote::allows(const SCENE_DATA& limits, double pan, double tilt)
{
    return panAllowed(limits, pan) && tiltAllowed(limits, tilt);
}

QString ViewLimitNote::textFor(const SceneManage* scene)
{
    const SCENE_DATA* d = scene ? scene->getData() : nullptr;
    if (!d)
        return QString();
    QStringList lines;
    if (!allows(*d, d->initPan, d->initTilt))
        lines << tr("The initial view lies outside the allowed range: it is turned to the nearest allowed direction.");
    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    int outside = 0;
    for (const AbstractHotspot* hotspot : hotspots) {
        const AbstractHotspotData* h = hotspot->getHotspotData();
        if (!allows(*d, h->pan, h->tilt))
            ++outside;
    }
    // A scene without hotspots has 0 of 0 outside; the second test keeps it from getting this
    // line.
    if (outside == hotspots.size() && outside > 0)
        lines << tr("Every hotspot of this scene lies outside the allowed range: visitors cannot turn to face them.");
    else if (outside > 0)
        lines << tr("Hotspots outside the allowed range: %1 of %2. Visitors cannot turn to face them.")
                     .arg(outside)
                     .arg(hotspots.size());
    return lines.join(QLatin1Char('\n'));
}
