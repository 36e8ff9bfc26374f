/*
 * Decides by path comparison which files of a removed hotspot may be queued for deletion.
 * queueFilesOfRemovedHotspot asks usedByAnotherHotspot about each path and passes the removed
 * hotspot as self, so its own media does not count as a use.
 */
#include "hotspotfileuse.h"

#include "abstracthotspot.h"
#include "projectrecord.h"
#include "scenemanage.h"

#include <QDir>

namespace HotspotFileUse {

namespace {

// path is folder itself or lies somewhere below it.
bool within(const QString& path, const QString& folder)
{
    // The added slash keeps neighbours apart: "Photo/12" starts with "Photo/1" but does not lie
    // within it.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool overlap(const QString& a, const QString& b)
{
    return within(a, b) || within(b, a);
}

} // namespace

bool usedByAnotherHotspot(const QString& path, const AbstractHotspot* self)
{
    const QString wanted = QDir::cleanPath(path);
    // With an empty folder, within would only test for a leading slash and so match every absolute
    // Unix path.
    if (wanted.isEmpty())
        return false;
    const QList<SceneManage*> scenes = ProjectRecord::current()->lookup().allScenes(false);
    for (SceneManage* scene : scenes) {
        const QList<AbstractHotspot*> hotspots = scene->getHotspots();
        for (AbstractHotspot* hotspot : hotspots) {
            if (hotspot == self)
                continue;
            const QStringList media = hotspot->projectMedia();
            for (const QString& used : media) {
                if (overlap(QDir::cleanPath(used), wanted))
                    return true;
            }
        }
    }
    return false;
}

void queueFilesOfRemovedHotspot(const QStringList& paths, const AbstractHotspot* removed)
{
    ProjectRecord* project = ProjectRecord::current();
    for (const QString& path : paths) {
        // The walk over the hotspots comes last, so it runs only for paths that pass the two
        // cheaper tests.
        if (path.isEmpty() || project->m_deletePaths.contains(path) || usedByAnotherHotspot(path, removed))
            continue;
        project->deleteOnSave().add(path);
    }
}

} // namespace HotspotFileUse
