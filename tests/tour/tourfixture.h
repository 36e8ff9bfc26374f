#ifndef TOURFIXTURE_H
#define TOURFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

class PublishFiles;
class SceneManage;

// A project on disk for publishing tests: the project manager points at a
// folder, and scenes with generated panoramas in Scene/<id>/.
namespace tourfixture {

// Writes bytes into a new file, making its folder first.
bool writeFile(const QString& path, const QByteArray& bytes);
// Empties the project manager and makes it live in folder (with Config/).
void openProject(const QString& folder);
// The logo a new project gets, which the default menu shows.
bool giveDefaultLogo(const QString& projectFolder);
// Destroys the scenes made here and empties the project manager.
void closeProject();
// The files the tests' publish runs copy (PublishRun takes them when it is
// made), as the publish build of the configuration hands them over;
// emptied by openProject() and closeProject().
PublishFiles& publishFiles();
// Makes publishFiles() the list given, with the hotspot icons and radar
// pictures the configuration names taken from the built application's
// folder (appDir) instead of the test program's, so that the tour shows the
// real pictures; false, with a warning, when the application lacks one.
bool useAppIcons(const PublishFiles& listed, const QString& appDir);
// A scene in the root group whose panorama (a JPEG of the given size, or
// none for an empty size) lies in Scene/<id>/<image name>.
SceneManage* addScene(const QSize& panoramaSize);
// Lists the scene's level-1 tiles for the publish run to copy, named as the
// tour configuration names them (the run cuts them).
void listSceneTiles(const SceneManage* scene);
// Writes a JPEG with a pattern that shows misplaced tiles.
bool writePanorama(const QString& path, const QSize& size);
// A tiny player folder: index.html, readme pages, video.html, assets/, and
// an editor page that must not be published.
void writePlayerFolder(const QString& folder);

// Reverses the tour configuration's encoding the way the player does:
// Base64, the block permutation undone, the nibble map once more.
QByteArray decodeTourConfig(const QByteArray& base64);
// Decoded text of <project>/Config/config.txt; empty when it is missing.
QByteArray readTourConfigText();

} // namespace tourfixture

#endif // TOURFIXTURE_H
