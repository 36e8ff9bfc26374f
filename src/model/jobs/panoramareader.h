#ifndef PANORAMAREADER_H
#define PANORAMAREADER_H

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

class QImageReader;

// Decodes a panorama for its scene preview: pictures wider than the preview
// limit are decoded straight at the preview size, so a very large panorama is
// never held in memory at full size (a JPEG is then decoded by the codec at
// 1/2, 1/4 or 1/8 of its size and only the rest is scaled). A picture stored
// on its side or upside down, as its orientation says (the EXIF entry of a
// JPEG, the reader's for other formats), comes out upright.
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

    // The size of the picture as it stands upright.
    QSize uprightSize() const;
    // How the stored picture is turned to stand upright: mirrored, flipped,
    // then turned a quarter clockwise.
    QImageIOHandler::Transformations transformation() const { return m_transformation; }
    bool isJpeg() const { return m_isJpeg; }
    // For a JPEG, its EXIF orientation (1: upright).
    int exifOrientation() const { return m_exifOrientation; }
    // The upright picture as decoded: the full picture, or PreviewWidth x
    // PreviewHeight when it is wider than PreviewMaxWidth upright.
    QImage picture() const { return m_picture; }
    QString errorString() const { return m_errorString; }

    // The thumbnail of a decoded picture (the aspect ratio is not kept).
    static QImage thumbnailOf(const QImage& picture);
    // The picture turned as transformation says.
    static QImage turned(const QImage& picture, QImageIOHandler::Transformations transformation);
    static QImageIOHandler::Transformations transformationOf(int exifOrientation);

private:
    Result readJpeg();
    void readOrientation(const QImageReader& reader);
    bool swapsSides() const { return m_transformation.testFlag(QImageIOHandler::TransformationRotate90); }

    QString m_path;
    QSize m_storedSize;
    QImageIOHandler::Transformations m_transformation = QImageIOHandler::TransformationNone;
    bool m_isJpeg = false;
    int m_exifOrientation = 1;
    QImage m_picture;
    QString m_errorString;
};

#endif // PANORAMAREADER_H
