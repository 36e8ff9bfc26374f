#ifndef HOTSPOTKINDS_H
#define HOTSPOTKINDS_H

#include <QString>
#include <QStringList>

struct IconCustomData;

// What the items set per hotspot kind: the default style and remembered
// custom icon of new hotspots, and the picture that tells the kind.
namespace HotspotKinds {

// Stores style as the kind's default and forgets its remembered icon.
void saveDefaultStyle(int type, int style);
// Remembers icon for new hotspots of the kind (default style -1).
void saveDefaultIcon(int type, IconCustomData* icon);
// The kind's own picture (relative to the program's folder), the one of its
// button in the scene editor's bar; empty for an unknown kind.
QString kindPicture(int type);

} // namespace HotspotKinds

#endif // HOTSPOTKINDS_H
