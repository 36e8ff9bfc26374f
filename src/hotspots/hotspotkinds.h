#ifndef HOTSPOTKINDS_H
#define HOTSPOTKINDS_H

#include <QStringList>

struct IconCustomData;

// What the items set per hotspot kind: the default style and remembered
// custom icon of new hotspots.
namespace HotspotKinds {

// Stores style as the kind's default and forgets its remembered icon.
void saveDefaultStyle(int type, int style);
// Remembers icon for new hotspots of the kind (default style -1).
void saveDefaultIcon(int type, IconCustomData* icon);

} // namespace HotspotKinds

#endif // HOTSPOTKINDS_H
