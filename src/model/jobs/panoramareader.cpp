#include "panoramareader.h"

#include "exiforientation.h"
#include "jpegbanddecoder.h"
#include "picturecheck.h"

#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <limits>

PanoramaReader::PanoramaReader(const QString& path)
    : m_path(path)
{
}

PanoramaReader::Result PanoramaReader::read()
{
    QImageReader reader(m_path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        m_errorString = PictureCheck::unreadable(m_path);
        return CannotRead;
    }
    // Checked from the header before anything is decoded.
    QString refusal = PictureCheck::sizeProblem(m_path);
    if (!refusal.isEmpty()) {
        m_errorString = refusal;
        return Refused;
    }
    m_storedSize = reader.size();
    m_isJpeg = reader.format() == "jpeg";
    readOrientation(reader);
    if (m_isJpeg) {
        const Result jpeg = readJpeg();
        if (jpeg != DecodeFailed)
            return jpeg;
    }
    // A damaged JPEG is refused instead of becoming grey.
    refusal = PictureCheck::problem(m_path);
    if (!refusal.isEmpty()) {
        m_errorString = refusal;
        return Refused;
    }
    // A JPEG decoder asked for a smaller size decodes at 1/2, 1/4 or 1/8
    // straight away; only what remains is scaled. The size asked for is the
    // stored one: the picture is turned here, once, whatever the reader does.
    reader.setAutoTransform(false);
    if (uprightSize().width() > PreviewMaxWidth)
        reader.setScaledSize(swapsSides() ? QSize(PreviewHeight, PreviewWidth) : QSize(PreviewWidth, PreviewHeight));

    QImage picture;
    if (!reader.read(&picture)) {
        m_errorString = reader.errorString();
        return DecodeFailed;
    }
    m_picture = turned(picture, m_transformation);
    return Read;
}

QSize PanoramaReader::uprightSize() const
{
    return swapsSides() ? m_storedSize.transposed() : m_storedSize;
}

// A JPEG's orientation is read from its EXIF entry, as the lossless turn
// of its stored copy reads it, so the preview and the copy stand alike.
void PanoramaReader::readOrientation(const QImageReader& reader)
{
    if (!m_isJpeg) {
        m_transformation = reader.transformation();
        return;
    }
    // The EXIF block comes before the picture data, within its first 64 KB
    // segment; other segments may come before it.
    constexpr qint64 kHeadBytes = 1 << 20;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = file.read(kHeadBytes);
    m_exifOrientation =
        ExifOrientation::read(reinterpret_cast<const unsigned char*>(head.constData()), head.size());
    m_transformation = transformationOf(m_exifOrientation);
}

QImageIOHandler::Transformations PanoramaReader::transformationOf(int exifOrientation)
{
    switch (exifOrientation) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

QImage PanoramaReader::turned(const QImage& picture, QImageIOHandler::Transformations transformation)
{
    QImage result = picture;
    const bool mirror = transformation.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = transformation.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip)
        result = result.mirrored(mirror, flip);
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

// One decoding that both reads the preview and checks every coded byte, at
// the smallest codec scale still as wide as the preview. DecodeFailed: the
// colour space needs Qt's reader.
PanoramaReader::Result PanoramaReader::readJpeg()
{
    const int uprightWidth = uprightSize().width();
    int denominator = 1;
    if (uprightWidth > PreviewMaxWidth) {
        while (denominator < 8 && uprightWidth / (denominator * 2) >= PreviewWidth)
            denominator *= 2;
    }
    QImage picture;
    QString error;
    const JpegBandDecoder::Result result = JpegBandDecoder::decode(
        m_path, std::numeric_limits<int>::max(),
        [&picture](int, int height, int width) {
            picture = QImage(width, height, QImage::Format_RGB32);
            return &picture;
        },
        nullptr, &error, denominator);
    if (result == JpegBandDecoder::Result::Unsupported)
        return DecodeFailed;
    if (result == JpegBandDecoder::Result::Failed) {
        m_errorString = PictureCheck::damaged(error);
        return Refused;
    }
    picture = turned(picture, m_transformation);
    if (uprightWidth > PreviewMaxWidth && picture.size() != QSize(PreviewWidth, PreviewHeight))
        picture = picture.scaled(PreviewWidth, PreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture = picture;
    return Read;
}

QImage PanoramaReader::thumbnailOf(const QImage& picture)
{
    return picture.scaled(ThumbnailWidth, ThumbnailHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
