#ifndef JPEGBANDDECODER_H
#define JPEGBANDDECODER_H

#include <QImage>
#include <QString>

#include <functional>

// Decodes a JPEG file straight into a QImage::Format_RGB32 image and
// announces every completed band of rows while it goes on, so that the
// caller can encode tiles of the upper bands while the lower ones are still
// being decoded. The image is allocated once before the first row and never
// reallocated: views into finished bands stay valid.
class JpegBandDecoder
{
public:
    enum class Result { Done, Unsupported, Failed };
    // Called on the decoding thread with the first row and the number of
    // rows of a band that is now complete.
    using BandReady = std::function<void(int top, int height)>;

    // Unsupported: the file's colour space cannot be decoded to RGB here
    // (CMYK); nothing was announced and the caller reads it another way.
    // Failed: *error holds the decoder's reason; bands announced before the
    // failure hold valid pixels.
    static Result decode(const QString& path, int bandHeight, QImage* image, const BandReady& onBand, QString* error);
};

#endif // JPEGBANDDECODER_H
