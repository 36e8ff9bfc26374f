#ifndef CUSTOMBUTTONSETIMPORTER_H
#define CUSTOMBUTTONSETIMPORTER_H

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads a ZIP of the player's fifteen button pictures into a button set's
// folder and draws the set's preview. The archive comes from the user, so
// only bare root names count, and sizes are bounded before anything is
// decoded or written.
class CustomButtonSetImporter
{
    Q_DECLARE_TR_FUNCTIONS(ZLVMakeXconfig)
public:
    static const qint64 kMaxPictureBytes = 8 * 1024 * 1024;
    static const qint64 kMaxArchiveBytes = 48 * 1024 * 1024;
    static const int kMaxPictureSide = 2048;

    // The fifteen picture names, in the skin page's order.
    static const QStringList& pictureNames();

    // background: the picture the preview is drawn on.
    explicit CustomButtonSetImporter(const QImage& background);

    // Writes the accepted pictures into setFolder (which exists). False with
    // errorString() when the set is refused; the caller removes the folder.
    [[nodiscard]] bool importZip(const QString& zipPath, const QString& setFolder);

    QImage preview() const { return m_preview; }
    QString errorString() const { return m_error; }

    void resetSkinPictureFlags();
    bool hasAllSkinPictures() const;

private:
    bool readPicture(class QuaZip* zip, const QString& name, const QString& setFolder, qint64* archiveBytes);
    bool refusePicture(const QString& name);
    bool refuse(const QString& message);
    static QString tooLargeText(const QString& name, const QString& size);
    static QString megabytes(qint64 bytes);
    void drawCell(const QImage& picture);

    QImage m_background;
    QImage m_preview;
    QVector<bool> m_found;
    int m_cell = 0;
    QString m_error;
};

#endif // CUSTOMBUTTONSETIMPORTER_H
