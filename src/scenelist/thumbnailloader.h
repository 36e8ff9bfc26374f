#ifndef THUMBNAILLOADER_H
#define THUMBNAILLOADER_H

#include <QString>

#include <functional>

class QLabel;
class QObject;
class QPixmap;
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
    // The same for a receiver that shows the picture its own way: show is
    // called on the GUI thread, only while receiver lives.
    static void readFor(QObject* receiver, const SceneManage* scene, std::function<void(const QPixmap&)> show);
    // Sets the picture without marking a label out of sight for repainting.
    static void showQuietly(QLabel* label, const QPixmap& pixmap);
};

#endif // THUMBNAILLOADER_H
