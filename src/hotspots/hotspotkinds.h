#ifndef HOTSPOTKINDS_H
#define HOTSPOTKINDS_H

#include <QStringList>

class AbstractHotspot;
struct IconCustomData;

// What the items set per hotspot kind: the default style and remembered
// custom icon of new hotspots, and the picture lists.
namespace HotspotKinds {

// Stores style as the kind's default and forgets its remembered icon.
void saveDefaultStyle(int type, int style);
// Remembers icon for new hotspots of the kind (default style -1).
void saveDefaultIcon(int type, IconCustomData* icon);
// Replaces the picture list of an album, model, sliding-door or picture-map hotspot.
void setPhotoList(AbstractHotspot* hotspot, const QStringList& names);

} // namespace HotspotKinds

#endif // HOTSPOTKINDS_H
