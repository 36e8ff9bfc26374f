#ifndef PROJECTFIXTURE_H
#define PROJECTFIXTURE_H

#include <QImage>
#include <QString>

class ProjectManger;

namespace projectfixture {

struct Shape
{
    int groups = 3;            // the root group included
    int scenesPerGroup = 4;    // every second scene is a sister of the one before
    int hotspotsPerScene = 11; // kinds 0 to 10 in turn
    int guidePoints = 3;
};

// Fills the cleared project manager with a project that lives in folder:
// groups with floor plans and music, scenes with sister scenes, hotspots of
// every kind, a custom-icon hotspot, guide points and settings, all with
// values that differ from the defaults. Non-ASCII text is used throughout.
void populate(ProjectManger* project, const QString& folder, const Shape& shape = Shape());

// A landscape in the scene's own colours (n): sky, two ranges of hills and a
// little noise, so pictures look and compress like photographs, not flats.
QImage scenePicture(int width, int height, int n);

// Clears the project manager, populates it and writes the project into
// folder with the model's own writer, each scene with a small landscape as
// its preview and thumbnail. Returns the project file, or empty on failure.
QString writeProject(const QString& folder, const Shape& shape = Shape());

} // namespace projectfixture

#endif // PROJECTFIXTURE_H
