#ifndef HOTSPOTFILEUSE_H
#define HOTSPOTFILEUSE_H

#include <QString>
#include <QStringList>

class AbstractHotspot;

// Which files of the open project its hotspots show, so that removing one
// hotspot never takes another's media with it.
namespace HotspotFileUse {

// True when a hotspot of the open project other than self shows path, a file
// inside the folder path, or the folder holding path.
bool usedByAnotherHotspot(const QString& path, const AbstractHotspot* self);

// Puts files of a hotspot that has left its scene on the project's
// delete-on-save list; a path that another hotspot still shows, or that is
// listed already, is left off.
void queueFilesOfRemovedHotspot(const QStringList& paths, const AbstractHotspot* removed);

} // namespace HotspotFileUse

#endif // HOTSPOTFILEUSE_H
