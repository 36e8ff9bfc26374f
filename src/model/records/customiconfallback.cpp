/*
 * Walks the hotspots of the open project and puts those showing a given custom icon back on a
 * numbered style.
 */
#include "customiconfallback.h"

#include "abstracthotspot.h"
#include "projectrecord.h"
#include "scenemanage.h"

namespace CustomIconFallback {

QList<AbstractHotspot*> applyToProject(const IconCustomData* icon)
{
    QList<AbstractHotspot*> changed;
    if (!icon)
        return changed;
    const QList<SceneManage*> scenes = ProjectRecord::current()->lookup().allScenes(false);
    for (SceneManage* scene : scenes) {
        const QList<AbstractHotspot*> hotspots = scene->getHotspots();
        for (AbstractHotspot* hotspot : hotspots) {
            AbstractHotspotData* d = hotspot->editHotspotData();
            // Style -1 means a custom icon is shown; a hotspot that merely still points at the
            // icon keeps its numbered style.
            if (d->style != -1 || d->customIcon != icon)
                continue;
            hotspot->setStyle(1);
            d->dynamic = AbstractHotspot::isDynamicStyle(d->type, 1);
            changed << hotspot;
        }
    }
    return changed;
}

} // namespace CustomIconFallback
