#ifndef JPEGTILESTREAM_H
#define JPEGTILESTREAM_H

#include <QImage>
#include <QString>

#include <memory>

// Writes a baseline JPEG file while its rows arrive, a few at a time: a tile
// is encoded from rows that were just decoded and are still in the
// processor's cache. The rows are read as they lie in memory, in the byte
// order of Format_RGB32, ARGB32, RGB888 or Grayscale8; it needs the picture
// classes for nothing more than those names. Every write and the closing
// flush are checked. Used from one thread at a time. A stream that fails, or
// is dropped before finish(), leaves no file.
class JpegTileStream
{
public:
    static constexpr int kDefaultQuality = 75;

    JpegTileStream();
    ~JpegTileStream();
    JpegTileStream(const JpegTileStream&) = delete;
    JpegTileStream& operator=(const JpegTileStream&) = delete;

    // True for the formats whose rows the stream reads as they lie.
    static bool accepts(QImage::Format format);

    // format: one that accepts() takes; false for another.
    [[nodiscard]] bool begin(const QString& path, int width, int height, QImage::Format format,
                             int quality = kDefaultQuality);
    // The next count rows, bytesPerLine apart from firstRow on. False once
    // the stream has failed (the rest is then ignored).
    bool writeRows(const uchar* firstRow, qsizetype bytesPerLine, int count);
    // True when every row was given and the file is written whole.
    [[nodiscard]] bool finish();
    // Drops the stream and its file.
    void abort();
    // Takes away a tile a stream wrote; false (and told) when it stays.
    [[nodiscard]] static bool removeWritten(const QString& path);

    bool isOpen() const { return m_state != nullptr; }

private:
    struct State;
    std::unique_ptr<State> m_state;
};

#endif // JPEGTILESTREAM_H
