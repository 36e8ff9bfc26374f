#ifndef HOTSPOTMARKCHANGE_H
#define HOTSPOTMARKCHANGE_H

#include "modelchange.h"

// Whether the change moves the hotspot dots drawn on a scene's tile: a
// hotspot added or removed, placed elsewhere, or turned into an area.
inline bool movesHotspotMarks(const ModelChange& change)
{
    return change.subject == ModelChange::Subject::Hotspot
        && (change.field.isEmpty() || change.field == QLatin1String("pan") || change.field == QLatin1String("area"));
}

#endif // HOTSPOTMARKCHANGE_H
