#ifndef JPEGTILEWRITER_H
#define JPEGTILEWRITER_H

#include <QImage>
#include <QString>

#include <memory>

// Writes a picture as a baseline JPEG file straight from its pixels. Tiles
// are views into a larger picture in Format_RGB32, ARGB32 or RGB888, which
// libjpeg reads as they lie in memory, without the row-by-row conversion
// that QImage::save makes; a picture in another format is converted to one
// of these first. Every write and the closing flush are checked.
class JpegTileWriter
{
public:
    static constexpr int kDefaultQuality = 75;

    // False when the file cannot be written to its last byte (a full disk,
    // a size limit); a partly written file is removed.
    [[nodiscard]] static bool write(const QImage& image, const QString& path, int quality = kDefaultQuality);
};

// The same file as JpegTileWriter::write, byte for byte, written while its
// rows arrive, a few at a time: a tile is encoded from rows that were just
// decoded and are still in the processor's cache. Used from one thread at
// a time. A stream that fails, or is dropped before finish(), leaves no file.
class JpegTileStream
{
public:
    JpegTileStream();
    ~JpegTileStream();
    JpegTileStream(const JpegTileStream&) = delete;
    JpegTileStream& operator=(const JpegTileStream&) = delete;

    // format: Format_RGB32, ARGB32, RGB888 or Grayscale8; false for another.
    [[nodiscard]] bool begin(const QString& path, int width, int height, QImage::Format format,
                             int quality = JpegTileWriter::kDefaultQuality);
    // The next count rows, bytesPerLine apart from firstRow on. False once
    // the stream has failed (the rest is then ignored).
    bool writeRows(const uchar* firstRow, qsizetype bytesPerLine, int count);
    // True when every row was given and the file is written whole.
    [[nodiscard]] bool finish();
    // Drops the stream and its file.
    void abort();

    bool isOpen() const { return m_state != nullptr; }

private:
    struct State;
    std::unique_ptr<State> m_state;
};

#endif // JPEGTILEWRITER_H
