#ifndef TOURFILELIST_H
#define TOURFILELIST_H

#include "publishfiles.h"

#include <json/value.h>

#include <QString>
#include <QStringList>

// The files a tour configuration names, file by file, as the player reads
// them: every address inside the tour ("./Scene/7/preview.jpg") and the
// tiles of every level each scene's "sceneBlockModel" describes. A scene or photo folder
// also holds what the tour must not give away (the panorama before it is
// cut, a replaced picture not yet saved, work folders), so the publish
// copies only what is named here.
class TourFileList
{
public:
    // Paths below the tour folder, each starting with "/", in the order
    // they are named, each once.
    static QStringList namedPaths(const Json::Value& config);
    // The tiles of one level the player loads for a panorama of width x height
    // cut into tiles of tileWidth x tileHeight: <row>_<col>.jpg, or one
    // picture 1_1.jpg for a panorama narrower than two tiles.
    static QStringList tileNames(int width, int height, int tileWidth, int tileHeight);
    // listed with every folder of the project folder replaced by the named
    // files inside it; files, and folders of the program's own (button
    // sets), stay as they are. Each target once.
    static PublishFiles fileByFile(const PublishFiles& listed, const QStringList& named, const QString& projectDir);
};

#endif // TOURFILELIST_H
