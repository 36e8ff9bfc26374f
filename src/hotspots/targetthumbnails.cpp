/*
 * Fills a combo box with thumbnails without holding up the window for all of them. showCurrent
 * reads the current row's picture at once; the others wait until the drop-down list is first
 * shown, when eventFilter starts one background task. Row n of the box belongs to path n. The task
 * works on copies and shares only the m_gone flag with this object, so it can outlive both the
 * object and the box.
 */
#include "targetthumbnails.h"

#include "picturecheck.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QtConcurrent>

namespace {

// At the box's icon size: the full thumbnails of thousands of scenes would
// be hundreds of megabytes.
QImage readIcon(const QString& path, const QSize& size)
{
    const QImage image = PictureCheck::read(path);
    // Keeps the shape: 200 x 100 in a 64 x 36 icon becomes 64 x 32. An unreadable picture stays
    // null and leaves its row without an icon.
    return image.isNull() ? image : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TargetThumbnails::TargetThumbnails(QComboBox* box, const QStringList& paths, const QSize& iconSize)
    : QObject(box)
    , m_box(box)
    , m_paths(paths)
    , m_iconSize(iconSize)
    , m_gone(std::make_shared<std::atomic_bool>(false))
{
    // The popup view is watched, not the box, which is visible long before its list opens.
    box->view()->installEventFilter(this);
}

TargetThumbnails::~TargetThumbnails()
{
    *m_gone = true;
}

void TargetThumbnails::showCurrent()
{
    const int index = m_box->currentIndex();
    if (index >= 0 && index < m_paths.size() && m_box->itemIcon(index).isNull())
        m_box->setItemIcon(index, QIcon(QPixmap::fromImage(readIcon(m_paths.at(index), m_iconSize))));
}

bool TargetThumbnails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_started) {
        m_started = true;
        readTheRest();
    }
    // The event is only observed; the view still gets it.
    return QObject::eventFilter(watched, event);
}

void TargetThumbnails::readTheRest()
{
    QList<int> missing;
    // Stops at the shorter of paths and rows, so each index is valid in both.
    for (int i = 0; i < m_paths.size() && i < m_box->count(); ++i) {
        if (m_box->itemIcon(i).isNull())
            missing.append(i);
    }
    const QStringList paths = m_paths;
    const QSize size = m_iconSize;
    // The task holds its own share of the flag, which therefore survives this object.
    const std::shared_ptr<std::atomic_bool> gone = m_gone;
    const QPointer<QComboBox> box = m_box;
    const int count = m_box->count();
    // One task reads the box's pictures in order, the first rows first; each
    // is handed to the GUI thread, which alone may look at the box.
    QtConcurrent::run([missing, paths, size, gone, box, count]() {
        for (int index : missing) {
            // Checked before each picture: after destruction at most the one being read is
            // finished.
            if (*gone)
                return;
            // A QImage, since QPixmap belongs to the GUI thread; the conversion waits until then.
            const QImage icon = readIcon(paths.at(index), size);
            QMetaObject::invokeMethod(
                qApp,
                [box, gone, index, icon, count]() {
                    // By now the box may be gone, refilled to another length, or have got this
                    // icon from showCurrent; in each case the result is dropped.
                    if (!*gone && box && box->count() == count && box->itemIcon(index).isNull())
                        box->setItemIcon(index, QIcon(QPixmap::fromImage(icon)));
                },
                Qt::QueuedConnection);
        }
    });
}
