/*
 * Draws the same picture for the same size each time and saves it as JPEG, either directly through
 * Qt or through ExifJpegWriter when a position is wanted.
 */
#include "panoramafixture.h"

#include "exifjpegwriter.h"

#include <QPainter>

namespace panoramafixture {

namespace {

// At a width of 800 the red bands start at 0, 200, 400 and 600 and are 50 wide.
QImage panoramaPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0.0, QColor(20, 60, 140));
    gradient.setColorAt(1.0, QColor(230, 180, 40));
    painter.fillRect(image.rect(), gradient);
    // Vertical bands every eighth of the width.
    for (int i = 0; i < 8; i += 2)
        painter.fillRect(i * width / 8, 0, width / 16, height, QColor(200, 30, 30));
    // Painting must end while the image still exists.
    painter.end();
    return image;
}

} // namespace

bool writePanorama(const QString& path, int width, int height)
{
    return panoramaPicture(width, height).save(path, "JPG", 85);
}

bool writePanoramaWithGps(const QString& path, int width, int height, double latitude, double longitude)
{
    return ExifJpegWriter::writeJpegWithGps(path, panoramaPicture(width, height), latitude, longitude);
}

} // namespace panoramafixture
