#include "panoramareader.h"

#include "picturecheck.h"

#include <QImageReader>

PanoramaReader::PanoramaReader(const QString& path)
    : m_path(path)
{
}

PanoramaReader::Result PanoramaReader::read()
{
    QImageReader reader(m_path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        m_errorString = reader.errorString();
        return CannotRead;
    }
    // Checked from the header before anything is decoded; a damaged JPEG
    // is refused instead of becoming grey.
    const QString refusal = PictureCheck::problem(m_path);
    if (!refusal.isEmpty()) {
        m_errorString = refusal;
        return Refused;
    }
    m_storedSize = reader.size();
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

QImage PanoramaReader::thumbnailOf(const QImage& picture)
{
    return picture.scaled(ThumbnailWidth, ThumbnailHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
