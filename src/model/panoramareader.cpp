#include "panoramareader.h"

#include "jpegbanddecoder.h"
#include "picturecheck.h"

#include <QImageReader>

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
    if (reader.format() == "jpeg") {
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
    // straight away; only what remains is scaled.
    if (m_storedSize.width() > PreviewMaxWidth)
        reader.setScaledSize(QSize(PreviewWidth, PreviewHeight));

    QImage picture;
    if (!reader.read(&picture)) {
        m_errorString = reader.errorString();
        return DecodeFailed;
    }
    m_picture = picture;
    return Read;
}

// One decoding that both reads the preview and checks every coded byte, at
// the smallest codec scale still as wide as the preview. DecodeFailed: the
// colour space needs Qt's reader.
PanoramaReader::Result PanoramaReader::readJpeg()
{
    int denominator = 1;
    if (m_storedSize.width() > PreviewMaxWidth) {
        while (denominator < 8 && m_storedSize.width() / (denominator * 2) >= PreviewWidth)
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
    if (m_storedSize.width() > PreviewMaxWidth && picture.size() != QSize(PreviewWidth, PreviewHeight))
        picture = picture.scaled(PreviewWidth, PreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture = picture;
    return Read;
}

QImage PanoramaReader::thumbnailOf(const QImage& picture)
{
    return picture.scaled(ThumbnailWidth, ThumbnailHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
