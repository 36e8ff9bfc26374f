/*
 * Adapts a caller's QImage bands to the raw row buffers that JpegRowDecoder fills; the decoding,
 * its result and the band notifications come from there.
 */
#include "jpegbanddecoder.h"

JpegBandDecoder::Result JpegBandDecoder::decode(const QString& path, int bandHeight, const BandTarget& target,
                                                const BandReady& onBand, QString* error, int scaleDenominator,
                                                QImage::Format bandFormat)
{
    // Any other format falls back to RGB32 instead of failing, so the target must then supply
    // RGB32 images.
    if (bandFormat != QImage::Format_RGB32 && bandFormat != QImage::Format_RGB888)
        bandFormat = QImage::Format_RGB32;
    // Passing the image's own line stride lets a band wider than the picture be filled correctly;
    // an unsuitable image yields empty Rows.
    const auto rows = [&target, bandFormat](int top, int height, int width) {
        QImage* band = target(top, height, width);
        if (!band || band->isNull() || band->width() < width || band->height() < height
            || band->format() != bandFormat)
            return JpegRowDecoder::Rows();
        // Taken once: scanLine() would detach-check the image on every row.
        return JpegRowDecoder::Rows{band->bits(), band->bytesPerLine()};
    };
    return JpegRowDecoder::decode(path, bandHeight, rows, onBand, error, scaleDenominator,
                                  bandFormat == QImage::Format_RGB888 ? JpegRowDecoder::Layout::Rgb
                                                                      : JpegRowDecoder::Layout::Bgrx);
}
