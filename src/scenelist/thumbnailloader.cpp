#include "thumbnailloader.h"

#include "flowlayout.h"

#include "projectjobs.h"
#include "picturecheck.h"
#include "scenemanage.h"

#include <QFutureWatcher>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtConcurrent>

namespace {

const char* const WatcherName = "thumbnailRead";

QImage readPicture(const QString& path)
{
    // Kept at the three bytes a pixel the file holds instead of four: a
    // project shows thousands of thumbnails at once.
    const QImage image = PictureCheck::read(path);
    return image.format() == QImage::Format_RGB32 ? image.convertToFormat(QImage::Format_RGB888) : image;
}

} // namespace

// A picture scrolled out of sight is not marked for repainting: every widget
// so marked makes the next repaint go through all the tiles of its list, and
// scrolling the picture into sight paints it anyway.
void ThumbnailLoader::showQuietly(QLabel* label, const QPixmap& pixmap)
{
    const bool quiet = label->isVisible() && label->updatesEnabled() && !FlowLayout::isInSight(label);
    if (quiet)
        label->setAttribute(Qt::WA_UpdatesDisabled, true);
    label->setPixmap(pixmap);
    if (quiet)
        label->setAttribute(Qt::WA_UpdatesDisabled, false);
}

QString ThumbnailLoader::thumbnailPath(int sceneId)
{
    return SceneManage::thumbnailPathOf(sceneId);
}

void ThumbnailLoader::showOn(QLabel* label, const SceneManage* scene)
{
    if (label)
        readFor(label, scene, [label](const QPixmap& pixmap) { showQuietly(label, pixmap); });
}

void ThumbnailLoader::readFor(QObject* receiver, const SceneManage* scene, std::function<void(const QPixmap&)> show)
{
    if (!receiver || !scene)
        return;
    const QList<QObject*> pending = receiver->findChildren<QObject*>(QLatin1String(WatcherName), Qt::FindDirectChildrenOnly);
    qDeleteAll(pending);

    auto* watcher = new QFutureWatcher<QImage>(receiver);
    watcher->setObjectName(QLatin1String(WatcherName));
    // A picture read for a project closed since is not this project's,
    // whatever tile the receiver shows now.
    const quint64 generation = ProjectJobs::instance()->generation();
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [show = std::move(show), watcher, generation]() {
        if (generation == ProjectJobs::instance()->generation())
            show(QPixmap::fromImage(watcher->result(), Qt::NoFormatConversion));
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(readPicture, thumbnailPath(scene->getSceneId())));
}
