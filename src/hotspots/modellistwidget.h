#ifndef MODELLISTWIDGET_H
#define MODELLISTWIDGET_H

#include <QListWidget>
#include <QPixmap>

// Thumbnails of a hotspot's pictures (100 x 60), flowing left to right.
// Shows pictures only; the hotspot's picture list stays their record.
class ModelListWidget : public QListWidget
{
public:
    explicit ModelListWidget(QWidget* parent = nullptr);

    // Picture with its file name under it.
    void addPhotoRow(const QPixmap& pixmap, const QString& name);
    void addPhotoFile(const QString& path);
    void addPhotoFiles(const QStringList& paths);
    // Picture alone.
    void addPictureRow(const QPixmap& pixmap);
    void addPictureFile(const QString& path);
    void addPictureFiles(const QStringList& paths);

    // Decoded straight at thumbnail size; null when unreadable.
    static QPixmap thumbnail(const QString& path);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A thumbnail row with its file name; the object is both row and widget.
class ModelPhotoItem : public QWidget, public QListWidgetItem
{
public:
    ModelPhotoItem(const QPixmap& pixmap, const QString& name, QWidget* parent);
};

// A thumbnail row; the object is both row and widget.
class PhotoItem : public QWidget, public QListWidgetItem
{
public:
    PhotoItem(const QPixmap& pixmap, QWidget* parent);
};

#endif // MODELLISTWIDGET_H
