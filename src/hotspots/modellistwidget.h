#ifndef MODELLISTWIDGET_H
#define MODELLISTWIDGET_H

#include <QCoreApplication>
#include <QListWidget>
#include <QPixmap>

// Thumbnails of a hotspot's pictures (100 x 60), flowing left to right.
// Shows pictures only; the hotspot's picture list stays their record. Every
// file added gets a row of its own, in order, so that row n is picture n:
// one that cannot be decoded says so in its row.
class ModelListWidget : public QListWidget
{
    Q_DECLARE_TR_FUNCTIONS(ModelListWidget)

public:
    explicit ModelListWidget(QWidget* parent = nullptr);

    // Picture with its file name under it.
    void addPhotoRow(const QPixmap& pixmap, const QString& name);
    void addPhotoFile(const QString& path);
    void addPhotoFiles(const QStringList& paths);
    // Picture alone; name tells a picture that cannot be shown.
    void addPictureRow(const QPixmap& pixmap);
    void addPictureRow(const QPixmap& pixmap, const QString& name);
    void addPictureFile(const QString& path);
    void addPictureFiles(const QStringList& paths);

    // Decoded straight at thumbnail size; null when unreadable.
    static QPixmap thumbnail(const QString& path);
    // What a row shows in place of a picture that cannot be decoded.
    static QString unreadableText();

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A thumbnail row with its file name; the object is both row and widget.
// A null pixmap: the row says the picture cannot be shown.
class ModelPhotoItem : public QWidget, public QListWidgetItem
{
public:
    ModelPhotoItem(const QPixmap& pixmap, const QString& name, QWidget* parent);
};

// A thumbnail row; the object is both row and widget. A null pixmap: the
// row says the picture cannot be shown, and names it in its tooltip.
class PhotoItem : public QWidget, public QListWidgetItem
{
public:
    PhotoItem(const QPixmap& pixmap, QWidget* parent, const QString& name = QString());
};

#endif // MODELLISTWIDGET_H
