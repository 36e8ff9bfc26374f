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
    reader.setScaledSize(QSize(100, 60));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ModelListWidget::addPhotoRow(const QPixmap& pixmap, const QString& name)
{
    auto* row = new ModelPhotoItem(pixmap, name, this);
    addItem(row);
    row->setSizeHint(QSize(100, 90));
    setItemWidget(row, row);
}

void ModelListWidget::addPhotoFile(const QString& path)
{
    const QPixmap pixmap = thumbnail(path);
    if (!pixmap.isNull())
        addPhotoRow(pixmap, QFileInfo(path).fileName());
}

void ModelListWidget::addPhotoFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        addPhotoFile(path);
}

void ModelListWidget::addPictureRow(const QPixmap& pixmap)
{
    auto* row = new PhotoItem(pixmap, this);
    addItem(row);
    row->setSizeHint(QSize(100, 60));
    setItemWidget(row, row);
}

void ModelListWidget::addPictureFile(const QString& path)
{
    const QPixmap pixmap = thumbnail(path);
    if (!pixmap.isNull())
        addPictureRow(pixmap);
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
    if (delta != 0 && qAbs(delta) >= qAbs(event->angleDelta().x()))
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta / 2);
    event->accept();
}

ModelPhotoItem::ModelPhotoItem(const QPixmap& pixmap, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ModelPhotoItem"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* lbPhoto = new QLabel(this);
    lbPhoto->setObjectName(QStringLiteral("lbPhoto"));
    lbPhoto->setPixmap(pixmap);
    auto* lbName = new QLabel(name, this);
    lbName->setObjectName(QStringLiteral("lbName"));
    lbName->setTextFormat(Qt::PlainText);
    lbName->setAlignment(Qt::AlignCenter);
    lbName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(lbPhoto, 0, Qt::AlignHCenter);
    layout->addWidget(lbName);
}

PhotoItem::PhotoItem(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PhotoItem"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(pixmap);
    layout->addWidget(label);
}
