/*
 * Reads JPEG files through libjpeg's scanline calls and turns the library's error callbacks into
 * return values. Each public method opens the file, installs the same error manager, sets its own
 * setjmp point and only then creates the decompressor, because a fatal error in the library jumps
 * to that point. Fatal errors leave their text in message; warnings that cost picture data are
 * only noted in damage and looked at after the last row. decode() fills the caller's memory band
 * by band, verify() decodes into one throwaway row, and bandedSize() stops after the header.
 */
#include "jpegrowdecoder.h"

#include <QCoreApplication>
#include <QFile>

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

struct ErrorManager
{
    // Has to stay the first member: the callbacks are given only cinfo->err and cast that pointer
    // back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // The first warning that means lost picture data (a truncated file,
    // corrupt entropy data): the decoder would fill the rest in grey.
    char damage[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted first, while cinfo still
// holds the error's code and parameters, and control then goes to the setjmp of the method that is
// running.
[[noreturn]] void onFatalError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings that say nothing about the pixels: stray bytes between markers,
// unusual JFIF or Adobe markers, a damaged colour profile.
bool isHarmlessWarning(int code)
{
    return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM
        || code == JWRN_BOGUS_ICC;
}

void onMessage(j_common_ptr cinfo, int level)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    // libjpeg passes level -1 for a warning and 0 or more for trace messages. A damage text that
    // is already set is kept, so the caller hears of the first loss.
    if (level >= 0 || isHarmlessWarning(cinfo->err->msg_code) || manager->damage[0] != '\0')
        return;
    (*cinfo->err->format_message)(cinfo, manager->damage);
}

// Left empty so that the library prints nothing to stderr; the texts reach the caller through
// message and damage.
void onOutputMessage(j_common_ptr) {}

void initErrors(jpeg_decompress_struct* cinfo, ErrorManager* errors)
{
    // jpeg_std_error() fills in the whole table of default handlers, so our own must be set after
    // it.
    cinfo->err = jpeg_std_error(&errors->pub);
    errors->pub.error_exit = onFatalError;
    errors->pub.emit_message = onMessage;
    errors->pub.output_message = onOutputMessage;
    errors->message[0] = '\0';
    // An empty damage text is the flag for "nothing lost", so it must be cleared before the
    // library runs.
    errors->damage[0] = '\0';
}

// The file, read in large pieces: libjpeg asks for 4 KB at a time, which
// would be thousands of reads for a large panorama.
std::FILE* openForReading(const QString& path)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file)
        std::setvbuf(file, nullptr, _IOFBF, 1 << 18);
    return file;
}

// Closes the file on each way out of a method. It is built before setjmp, so a jump does not skip
// its destructor.
struct FileCloser
{
    std::FILE* file;
    ~FileCloser()
    {
        if (file)
            std::fclose(file);
    }
};

} // namespace

JpegRowDecoder::Result JpegRowDecoder::decode(const QString& path, int bandHeight, const RowTarget& target,
                                              const BandReady& onBand, QString* error, int scaleDenominator,
                                              Layout layout)
{
    const FileCloser input{openForReading(path)};
    if (!input.file) {
        if (error)
            *error = QCoreApplication::translate("JpegBandDecoder", "cannot open file");
        return Result::Failed;
    }

    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    initErrors(&cinfo, &errors);

    // Nothing below owns resources that a jump back here would skip: the
    // rows belong to the caller and the file to this frame.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (error)
            *error = QString::fromLocal8Bit(errors.message);
        return Result::Failed;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, input.file);
    jpeg_read_header(&cinfo, TRUE);
    // libjpeg converts neither CMYK nor YCCK to RGB. Leaving before the start means that the
    // target is never asked for memory.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&cinfo);
        return Result::Unsupported;
    }
    // JCS_EXT_BGRX comes from libjpeg-turbo and writes four bytes per pixel, JCS_RGB three; the
    // target's rows need room for that.
    cinfo.out_color_space = layout == Layout::Rgb ? JCS_RGB : JCS_EXT_BGRX;
    cinfo.scale_num = 1;
    // The scale must be set between reading the header and starting, since the start fixes the
    // output size, rounded up: 1001 pixels at 1/8 come out as 126.
    cinfo.scale_denom = static_cast<unsigned int>(qBound(1, scaleDenominator, 8));
    jpeg_start_decompress(&cinfo);

    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int top = static_cast<int>(cinfo.output_scanline);
        // The last band takes what is left: 1000 rows in bands of 256 start at 0, 256, 512 and
        // 768, and the last has 232. bandHeight must be at least 1, or the loop would not move on.
        const int rows = qMin(bandHeight, height - top);
        const Rows band = target(top, rows, width);
        if (!band.first) {
            jpeg_destroy_decompress(&cinfo);
            if (error)
                *error = QCoreApplication::translate("JpegBandDecoder", "out of memory for %1 x %2 pixels").arg(width).arg(rows);
            return Result::Failed;
        }
        uchar* const bits = band.first;
        const qsizetype bytesPerLine = band.bytesPerLine;
        // libjpeg may deliver fewer lines than asked for, so each pass reads the position again
        // from output_scanline and builds its row pointers from there.
        while (static_cast<int>(cinfo.output_scanline) < top + rows) {
            JSAMPROW lines[16];
            const int row = static_cast<int>(cinfo.output_scanline);
            // Never read past the band's end.
            const int count = qMin(16, top + rows - row);
            for (int i = 0; i < count; ++i)
                lines[i] = bits + (row - top + i) * bytesPerLine;
            jpeg_read_scanlines(&cinfo, lines, static_cast<JDIMENSION>(count));
        }
        if (onBand)
            onBand(top, rows);
    }
    // Finishing reads on to the end of the image and can still raise warnings, so damage is looked
    // at only afterwards.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // A warning does not stop the decoding: by now every band has been announced, and the caller
    // learns of the loss only from this result.
    if (errors.damage[0] != '\0') {
        if (error)
            *error = QString::fromLocal8Bit(errors.damage);
        return Result::Failed;
    }
    return Result::Done;
}

QSize JpegRowDecoder::bandedSize(const QString& path)
{
    const FileCloser input{openForReading(path)};
    if (!input.file)
        return QSize();
    // Anything but a JPEG is turned away at its first bytes.
    const int first = std::fgetc(input.file);
    const int second = std::fgetc(input.file);
    // FF D8 is the marker that opens every JPEG. The file is wound back because libjpeg starts
    // reading where the file stands.
    if (first != 0xFF || second != 0xD8 || std::fseek(input.file, 0, SEEK_SET) != 0)
        return QSize();
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    initErrors(&cinfo, &errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return QSize();
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, input.file);
    jpeg_read_header(&cinfo, TRUE);
    const bool converted = cinfo.jpeg_color_space != JCS_CMYK && cinfo.jpeg_color_space != JCS_YCCK;
    // Copied before the decompressor is destroyed. This is the stored size, without any scaling.
    const QSize size(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    jpeg_destroy_decompress(&cinfo);
    return converted ? size : QSize();
}

bool JpegRowDecoder::verify(const QString& path, QString* error)
{
    const FileCloser input{openForReading(path)};
    if (!input.file) {
        if (error)
            *error = QCoreApplication::translate("JpegBandDecoder", "cannot open file");
        return false;
    }
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    initErrors(&cinfo, &errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (error)
            *error = QString::fromLocal8Bit(errors.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, input.file);
    jpeg_read_header(&cinfo, TRUE);
    // An eighth of the size is enough to read every entropy-coded byte.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    // The fast, less exact transform is enough, since the pixels are thrown away.
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&cinfo);
    QByteArray row(int(cinfo.output_width * cinfo.output_components), Qt::Uninitialized);
    // Each scanline overwrites the same row: only the errors met on the way count.
    JSAMPROW line = reinterpret_cast<JSAMPROW>(row.data());
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, &line, 1);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (errors.damage[0] != '\0') {
        if (error)
            *error = QString::fromLocal8Bit(errors.damage);
        return false;
    }
    return true;
}
