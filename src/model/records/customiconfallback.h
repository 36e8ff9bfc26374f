#ifndef CUSTOMICONFALLBACK_H
#define CUSTOMICONFALLBACK_H

#include <QList>

class AbstractHotspot;
struct IconCustomData;

// A custom icon the user deleted leaves no hotspot showing it.
namespace CustomIconFallback {

// Every hotspot of the open project, in any scene or group, that shows icon
// takes style 1 and that style's dynamic flag. The hotspots keep pointing at
// the record (it is not destroyed), so the editor's items still recognise the
// deleted icon. Returns the hotspots changed.
QList<AbstractHotspot*> applyToProject(const IconCustomData* icon);

} // namespace CustomIconFallback

#endif // CUSTOMICONFALLBACK_H
