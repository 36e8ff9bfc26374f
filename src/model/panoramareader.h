#ifndef PANORAMAREADER_H
#define PANORAMAREADER_H

#include <QImage>
#include <QSize>
#include <QString>

// Decodes a panorama for its scene preview: pictures wider than the preview
// limit are decoded straight at the preview size, so a very large panorama is
// never held in memory at full size (a JPEG is then decoded by the codec at
// 1/2, 1/4 or 1/8 of its size and only the rest is scaled).
class PanoramaReader
{
public:
    enum Result {
        Read,          // picture() holds the decoded picture
        CannotRead,    // gone, not opened, or not a picture (errorString() says which, for the user)
        DecodeFailed,  // recognised, but the decoding failed
        Refused        // too large, or a damaged JPEG: not decoded (errorString() says why)
    };

    static constexpr int PreviewMaxWidth = 4096;
    static constexpr int PreviewWidth = 4096;
    static constexpr int PreviewHeight = 2048;
    static constexpr int ThumbnailWidth = 232;
    static constexpr int ThumbnailHeight = 116;

    explicit PanoramaReader(const QString& path);

    Result read();

    // The size stored in the file, before any scaling.
    QSize storedSize() const { return m_storedSize; }
    // The picture as decoded: the full picture, or PreviewWidth x
    // PreviewHeight when the file is wider than PreviewMaxWidth.
    QImage picture() const { return m_picture; }
    QString errorString() const { return m_errorString; }

    // The thumbnail of a decoded picture (the aspect ratio is not kept).
    static QImage thumbnailOf(const QImage& picture);

private:
    Result readJpeg();

    QString m_path;
    QSize m_storedSize;
    QImage m_picture;
    QString m_errorString;
};

#endif // PANORAMAREADER_H
