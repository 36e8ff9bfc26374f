#ifndef HOTSPOTMEDIA_H
#define HOTSPOTMEDIA_H

#include "projectcontentdoor.h"

#include <QString>
#include <QStringList>

class AbstractHotspot;

// Media that hotspots show, copied into the project folder.
namespace HotspotMedia {

// Where each of the hotspot's listed pictures lies in its photo folder, in
// list order, one path per picture whether or not its file is there: what
// the picture lists show row by row.
QStringList photoPaths(AbstractHotspot* hotspot);
// Of paths, those whose file is there (the others are logged and left
// out): what a new copy of the pictures can take along.
QStringList filesOnDisk(const QStringList& paths);
// The hotspot's pictures whose files are there, in list order.
QStringList photoFiles(AbstractHotspot* hotspot);

// Replaces the hotspot's pictures with copies of files (in that order).
// The copies are made aside first and put in place only when every one
// succeeded, so files chosen from the hotspot's own folder survive and a
// failure keeps the old folder and list. The folder the saved project names
// is kept aside until a save names the new pictures (StagedReplacement), so
// the list always tells old from new: new pictures under the saved names
// take the clash name, as two files of one name do. No hotspot or no files:
// nothing to do, true.
[[nodiscard]] bool savePhotos(AbstractHotspot* hotspot, const QStringList& files, QString* error = nullptr);

// The name a copy of fileName takes in folder: its own, or when taken (on
// disk, or claimed by a copy still running) "<base>_<yyyyMMddhhmmsszzz>.<suffix>"
// (base up to the first dot).
QString freeName(const QString& folder, const QString& fileName);
QString clashName(const QString& fileName);

// Where a copy of fileName goes in folder, a folder of the open project: a
// free name there (freeName), never over anything already there. Empty,
// with the cause in error, when the folder lies behind a link or outside
// the project: the files there may be the user's.
QString freePathInProject(const QString& folder, const QString& fileName, QString* error = nullptr);

// A copy that lands later (on a thread of its own) holds its target's name
// from the moment it is chosen until it has ended, so that a second copy of
// the same name started meanwhile takes a name of its own rather than the
// same file. freePathInProject, claimed; empty as there.
QString claimFreePathInProject(const QString& folder, const QString& fileName, QString* error = nullptr);
// The copy to path ended, landed or not: its name is no longer held.
void releaseClaim(const QString& path);

// True when path's folder is folder (as text).
bool liesIn(const QString& path, const QString& folder);

// A file chosen for folder: used where it is when it already lies there,
// otherwise copied in under a free name (folder made when missing). The
// path inside folder, or empty when the copy failed or the folder is not
// the project's to write into (freePathInProject).
QString copyInto(const QString& source, const QString& folder, QString* error = nullptr);

// The way to remove the open project's files, knowing what its scenes and
// hotspots use now.
ProjectContentDoor contentDoor();

// Takes path off the project's delete-on-save list: new media were written
// to it.
void withdrawPendingDelete(const QString& path);

} // namespace HotspotMedia

#endif // HOTSPOTMEDIA_H
