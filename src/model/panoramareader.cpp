#include "panoramareader.h"

#include <QImageReader>

PanoramaReader::PanoramaReader(const QString& path)
    : m_path(path)
{
}

PanoramaReader::Result PanoramaReader::read()
{
    QImageReader reader(m_path);
    reader.setDecideFormatFromContent(true);
    m_storedSize = reader.size();
    // A JPEG decoder asked for a smaller size decodes at 1/2, 1/4 or 1/8
    // straight away; only what remains is scaled.
    if (m_storedSize.width() > PreviewMaxWidth)
        reader.setScaledSize(QSize(PreviewWidth, PreviewHeight));

    if (!reader.canRead()) {
        m_errorString = reader.errorString();
        return CannotRead;
    }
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
