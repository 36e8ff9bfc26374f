/*
 * Lists pictures as thumbnails in two kinds of row, one with the file name below the picture and
 * one with the picture alone. The file methods decode a path to a small pixmap and pass it to the
 * matching row method. A null pixmap travels the same way and becomes a text label in
 * pictureLabel(), so a bad file still takes its place in the order.
 */
#include "modellistwidget.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

ModelListWidget::ModelListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("ModelListWidget"));
    setStyleSheet(QStringLiteral("border:0px;margin-left:0px;"));
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(4);
}

QPixmap ModelListWidget::thumbnail(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    // The aspect ratio is not kept: a 400 x 400 picture is also squeezed into 100 x 60.
    reader.setScaledSize(QSize(100, 60));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString ModelListWidget::unreadableText()
{
    return tr("This picture cannot be shown");
}

void ModelListWidget::addPhotoRow(const QPixmap& pixmap, const QString& name)
{
    auto* row = new ModelPhotoItem(pixmap, name, this);
    addItem(row);
    // The picture takes 60 of the 90 and the layout spacing 5, which leaves 25 for the name.
    row->setSizeHint(QSize(100, 90));
    // The same object serves as item and as widget, and it must already be in the list for its
    // widget to be placed.
    setItemWidget(row, row);
}

void ModelListWidget::addPhotoFile(const QString& path)
{
    addPhotoRow(thumbnail(path), QFileInfo(path).fileName());
}

void ModelListWidget::addPhotoFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        addPhotoFile(path);
}

void ModelListWidget::addPictureRow(const QPixmap& pixmap)
{
    // Without a name, an unreadable picture gets an empty tooltip.
    addPictureRow(pixmap, QString());
}

void ModelListWidget::addPictureRow(const QPixmap& pixmap, const QString& name)
{
    auto* row = new PhotoItem(pixmap, this, name);
    addItem(row);
    row->setSizeHint(QSize(100, 60));
    setItemWidget(row, row);
}

void ModelListWidget::addPictureFile(const QString& path)
{
    addPictureRow(thumbnail(path), QFileInfo(path).fileName());
}

void ModelListWidget::addPictureFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        addPictureFile(path);
}

void ModelListWidget::wheelEvent(QWheelEvent* event)
{
    // Scrolls this list only, never the hotspot list around it.
    const int delta = event->angleDelta().y();
    // A wheel notch of 120 moves the list by 60 pixels, and turning up lowers the value. Mostly
    // sideways movement is ignored.
    if (delta != 0 && qAbs(delta) >= qAbs(event->angleDelta().x()))
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta / 2);
    // Accepted even when the list is at its end or did not move, since an ignored event would go
    // on to the parent.
    event->accept();
}

namespace {

// The thumbnail, or the words that it cannot be shown (object name
// "lbUnreadable").
QLabel* pictureLabel(const QPixmap& pixmap, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    if (pixmap.isNull()) {
        label->setObjectName(QStringLiteral("lbUnreadable"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(100, 60);
        label->setText(ModelListWidget::unreadableText());
    } else {
        // The caller's object name is used only for a real picture, so style rules can tell the
        // two cases apart.
        label->setObjectName(name);
        label->setPixmap(pixmap);
    }
    return label;
}

} // namespace

ModelPhotoItem::ModelPhotoItem(const QPixmap& pixmap, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ModelPhotoItem"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* lbPhoto = pictureLabel(pixmap, QStringLiteral("lbPhoto"), this);
    auto* lbName = new QLabel(name, this);
    lbName->setObjectName(QStringLiteral("lbName"));
    // A file name that contains markup is shown literally.
    lbName->setTextFormat(Qt::PlainText);
    lbName->setAlignment(Qt::AlignCenter);
    lbName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(lbPhoto, 0, Qt::AlignHCenter);
    layout->addWidget(lbName);
}

PhotoItem::PhotoItem(const QPixmap& pixmap, QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PhotoItem"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureLabel(pixmap, QStringLiteral("label"), this));
    // The class is named because QListWidgetItem has a setToolTip() too, and the bare call would
    // be ambiguous.
    if (pixmap.isNull())
        QWidget::setToolTip(name);
}
