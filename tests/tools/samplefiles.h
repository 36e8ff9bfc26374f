#ifndef SAMPLEFILES_H
#define SAMPLEFILES_H

#include <QString>
#include <QStringList>

class ProjectManger;

// The files a sample project's tour shows, written beside the project file
// for the project the manager holds: each scene's panorama, each group's
// floor plan, the hotspots' pictures and the music. Files already there stay.
namespace samplefiles {

// The files that could not be written (empty when all are there).
QStringList writeTourFiles(ProjectManger* project);

} // namespace samplefiles

#endif // SAMPLEFILES_H
