#ifndef RICHTOURPROJECT_H
#define RICHTOURPROJECT_H

#include <QString>

// A project on disk whose tour configuration uses every source: the model
// tests' full project (groups with floor plans and music, sister scenes,
// hotspots of every kind, the earth map, guide points and settings) and tour
// settings that differ from the defaults in every skin and publish field the
// configuration reads (a menu with a picture, a mail and a telephone entry,
// music, a company link).
namespace richtourproject {

// Writes the project and its tour settings into folder and leaves the
// project manager and the settings store empty. Returns the project file,
// or empty on failure.
QString write(const QString& folder);

} // namespace richtourproject

#endif // RICHTOURPROJECT_H
