#ifndef THUMBNAILLOADER_H
#define THUMBNAILLOADER_H

#include <QString>

class QLabel;
class SceneManage;

// Reads scene thumbnails on the thread pool and shows each on its label when
// it arrives, so that a list of thousands of tiles fills and stays
// responsive without waiting for the disk.
class ThumbnailLoader
{
public:
    // The scene's thumbnail file under the project's image naming; while
    // the naming is not yet known, the files present decide it (GUI thread).
    static QString thumbnailPath(int sceneId);

    // Reads the scene's thumbnail in the background and shows it on label.
    // A read still pending for the label is dropped first, so the newest
    // request wins; a label destroyed before the read ends gets nothing.
    static void showOn(QLabel* label, const SceneManage* scene);
};

#endif // THUMBNAILLOADER_H
