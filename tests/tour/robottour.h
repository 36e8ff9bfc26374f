#ifndef ROBOTTOUR_H
#define ROBOTTOUR_H

#include <QJsonObject>
#include <QString>

// The visitor robot's tour: a project with every feature (two groups with
// floor plans and sister scenes, a little-planet opening, every hotspot kind
// with real media, the earth map, music, a guide and a panorama wider than
// 16384 pixels), made in the given
// folder through the real model, with the tour settings the robot expects.
namespace robottour {

// Builds the project in the open project's model and returns what the walk
// expects of it (player/e2e/robotwalk.js names the fields); empty when a
// file could not be written.
QJsonObject build(const QString& projectDir);

} // namespace robottour

#endif // ROBOTTOUR_H
