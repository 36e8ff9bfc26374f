/*
 * Compresses rows into a JPEG file through libjpeg, with everything about the open tile in one
 * State that lives from begin() to finish() or abort(). begin() drops a tile still open, creates
 * the file and starts the compressor, writeRows() feeds it, and finish() succeeds only when all
 * rows have gone in and the file closes without an error. A fatal library error comes back by
 * longjmp, so each of these methods sets the jump point anew: one set in an earlier call is dead
 * once that call has returned. abort() and a failed finish() take the file away.
 */
#include "jpegtilestream.h"

#include <QFile>
#include <QtDebug>

#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace {


// pub has to come first, because onFatalError() casts cinfo->err back to this type.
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
        // A pixel 0xAARRGGBB lies in little-endian memory as BB GG RR AA. libjpeg skips the fourth
        // byte, so alpha is ignored rather than blended.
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

} // namespace

// Kept on the heap so that its address holds between calls: cinfo.err points into errors, so a
// State must not be copied or moved.
struct JpegTileStream::State
{
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    std::FILE* file = nullptr;
    QString path;
    bool created = false; // the compressor
    // Set by a jump out of writeRows(); further rows are then refused and finish() aborts.
    bool failed = false;
};

JpegTileStream::JpegTileStream() = default;

JpegTileStream::~JpegTileStream()
{
    abort();
}

// A tile is the stream's own: it is taken away, and a tile that stays is
// told, as the failed write it belongs to already is.
bool JpegTileStream::removeWritten(const QString& path)
{
    // A file that is already gone counts as removed.
    if (QFile::remove(path) || !QFile::exists(path))
        return true;
    qWarning() << "a written tile stays:" << path;
    return false;
}

bool JpegTileStream::accepts(QImage::Format format)
{
    int components = 0;
    return inputSpace(format, &components) != JCS_UNKNOWN;
}

bool JpegTileStream::begin(const QString& path, int width, int height, QImage::Format format, int quality)
{
    abort();
    int components = 0;
    const J_COLOR_SPACE space = inputSpace(format, &components);
    if (space == JCS_UNKNOWN || width <= 0 || height <= 0)
        return false;
    // A link at the tile's name is not followed: the tile is written in the
    // program's own folder or not at all.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    // From here on the FILE owns the descriptor, and fclose() closes both. Only when fdopen()
    // fails is the descriptor still ours to close.
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        return false;
    }
    // File and path are stored before the first library call, so abort() can clean up after a
    // failure at any later step.
    m_state = std::make_unique<State>();
    State* state = m_state.get();
    state->file = file;
    state->path = path;
    jpeg_compress_struct& cinfo = state->cinfo;
    cinfo.err = jpeg_std_error(&state->errors.pub);
    state->errors.pub.error_exit = onFatalError;
    state->errors.pub.output_message = onOutputMessage;
    // Nothing below owns resources that a jump back here would skip.
    if (setjmp(state->errors.jump)) {
        // This frees the State, so state and cinfo must not be touched afterwards.
        abort();
        return false;
    }
    jpeg_create_compress(&cinfo);
    state->created = true;
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, which must be set before, and they reset the quality,
    // which must be set after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qBound(1, quality, 100), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    return true;
}

bool JpegTileStream::writeRows(const uchar* firstRow, qsizetype bytesPerLine, int count)
{
    State* state = m_state.get();
    if (!state || state->failed)
        return false;
    jpeg_compress_struct& cinfo = state->cinfo;
    // Rows past the picture's height are dropped: with 250 of 256 rows written, a count of 10 is
    // cut to 6.
    const int rowCount = qMin(count, int(cinfo.image_height - cinfo.next_scanline));
    if (setjmp(state->errors.jump)) {
        state->failed = true;
        return false;
    }
    for (int done = 0; done < rowCount;) {
        JSAMPROW rows[16];
        const int batch = qMin(16, rowCount - done);
        for (int i = 0; i < batch; ++i)
            rows[i] = const_cast<JSAMPROW>(firstRow + (done + i) * bytesPerLine);
        // The stdio destination never suspends, so the whole batch is taken and done can move on
        // by batch.
        jpeg_write_scanlines(&cinfo, rows, JDIMENSION(batch));
        done += batch;
    }
    return true;
}

bool JpegTileStream::finish()
{
    State* state = m_state.get();
    if (!state)
        return false;
    // libjpeg treats finishing with rows missing as a fatal error, so the count is checked first.
    bool encoded = !state->failed && state->cinfo.next_scanline == state->cinfo.image_height;
    if (encoded) {
        if (setjmp(state->errors.jump))
            encoded = false;
        else
            jpeg_finish_compress(&state->cinfo);
    }
    if (!encoded) {
        abort();
        return false;
    }
    jpeg_destroy_compress(&state->cinfo);
    state->created = false;
    std::FILE* file = state->file;
    state->file = nullptr;
    const bool written = !std::ferror(file);
    // fclose() flushes the last buffered bytes, so a full disk may show only here; ferror() had to
    // be asked before, while the stream still existed.
    const bool closed = std::fclose(file) == 0;
    const QString path = state->path;
    m_state.reset();
    if (written && closed)
        return true;
    (void)removeWritten(path);
    return false;
}

// Does nothing without an open tile, so begin() and the destructor call it unasked. The compressor
// and the file are tested separately because begin() can fail between the two.
void JpegTileStream::abort()
{
    if (!m_state)
        return;
    if (m_state->created)
        jpeg_destroy_compress(&m_state->cinfo);
    if (m_state->file) {
        std::fclose(m_state->file);
        (void)removeWritten(m_state->path);
    }
    m_state.reset();
}
