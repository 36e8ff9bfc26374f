#include "jpegtilewriter.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace {

struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void onFatalError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onOutputMessage(j_common_ptr) {}

// The colour space libjpeg reads the format's bytes as; JCS_UNKNOWN when it cannot.
J_COLOR_SPACE inputSpace(QImage::Format format, int* components)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        *components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        return JCS_EXT_BGRX;
#else
        return JCS_EXT_XRGB;
#endif
    case QImage::Format_RGB888:
        *components = 3;
        return JCS_RGB;
    case QImage::Format_Grayscale8:
        *components = 1;
        return JCS_GRAYSCALE;
    default:
        return JCS_UNKNOWN;
    }
}

// Encodes into an open file; false on any libjpeg error.
bool encode(const QImage& image, J_COLOR_SPACE space, int components, int quality, std::FILE* file)
{
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onFatalError;
    errors.pub.output_message = onOutputMessage;
    // Nothing below owns resources that a jump back here would skip.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const uchar* bits = image.constBits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[16];
        const int first = int(cinfo.next_scanline);
        const int count = qMin(16, image.height() - first);
        for (int i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(bits + (first + i) * bytesPerLine);
        jpeg_write_scanlines(&cinfo, rows, JDIMENSION(count));
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool JpegTileWriter::write(const QImage& image, const QString& path, int quality)
{
    if (image.isNull())
        return false;
    int components = 0;
    if (inputSpace(image.format(), &components) == JCS_UNKNOWN)
        return write(image.convertToFormat(image.format() == QImage::Format_Grayscale16 ? QImage::Format_Grayscale8
                                                                                       : QImage::Format_RGB32),
                     path, quality);
    const J_COLOR_SPACE space = inputSpace(image.format(), &components);

    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    const bool encoded = encode(image, space, components, qBound(1, quality, 100), file);
    const bool written = !std::ferror(file);
    if (std::fclose(file) == 0 && encoded && written)
        return true;
    QFile::remove(path);
    return false;
}
