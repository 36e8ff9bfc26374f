#include "jpegbandtiler.h"

#include "jpegrowdecoder.h"
#include "jpegtilestream.h"
#include "tilegeometry.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>
#include <QtConcurrent>
#include <QtDebug>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <sys/mman.h>
#include <vector>

namespace {

// The strip and level pixels: three bytes a pixel are a quarter less for the
// decoder to write than four, and libjpeg reads them back as they lie.
constexpr QImage::Format kPixelFormat = QImage::Format_RGB888;
constexpr int kBytesPerPixel = 3;
// The panorama is decoded in strips of this many rows (a tile's height is a
// whole number of them), a few strips ahead of the slowest tile column.
constexpr int kStripHeight = 32;
constexpr int kStripsInFlight = 8;
// The lanes are handed the strips a few at a time: every hand-off wakes pool
// threads, which costs the decoding thread each time.
constexpr int kStripsPerHandOff = 4;
static_assert(kStripsInFlight >= 2 * kStripsPerHandOff, "the decoder fills strips while the lanes encode others");
// Lanes of tile columns encoding side by side: together they keep up with
// the decoder, which an encoder of the same rows alone would not.
constexpr int kTileLanes = 4;
static_assert(TileGeometry::kTileHeight % kStripHeight == 0, "a strip never spans two rows of tiles");

// A level below the top is the panorama scaled to this width (and half of it
// high): level one's, doubled for each level above it.
int scaledLevelWidth(int level)
{
    return TileGeometry::scaledLevelWidth(level);
}

// Rows of pixels of kPixelFormat in one block of memory, each starting on
// four bytes as a picture's rows do; null when memory is short.
class PixelRows
{
public:
    PixelRows(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_bytesPerLine((qsizetype(width) * kBytesPerPixel + 3) & ~qsizetype(3))
        , m_bits(width > 0 && height > 0 ? static_cast<uchar*>(std::malloc(size_t(m_bytesPerLine) * size_t(height)))
                                         : nullptr)
    {
    }

    bool isNull() const { return !m_bits; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    qsizetype bytesPerLine() const { return m_bytesPerLine; }
    qsizetype sizeInBytes() const { return m_bytesPerLine * m_height; }
    uchar* bits() const { return m_bits.get(); }
    uchar* row(int y) const { return m_bits.get() + qsizetype(y) * m_bytesPerLine; }

private:
    struct Free
    {
        void operator()(uchar* bits) const { std::free(bits); }
    };
    int m_width;
    int m_height;
    qsizetype m_bytesPerLine;
    std::unique_ptr<uchar, Free> m_bits;
};

// Has the system map the fresh pixels [from, to) here, on a pool thread,
// and not on the decoding thread's first write: a few hundred megabytes
// cost that thread a tenth of a second otherwise. The kernel's populate
// leaves the contents alone, so it may run while the pixels are in use;
// where it is missing, the decoder maps them as it writes.
void mapPages(uchar* from, uchar* to)
{
    constexpr quintptr pageSize = 4096;
    const auto first = reinterpret_cast<uchar*>((reinterpret_cast<quintptr>(from) + pageSize - 1) & ~(pageSize - 1));
#ifdef MADV_POPULATE_WRITE
    if (first < to)
        (void)madvise(first, size_t(to - first) & ~size_t(pageSize - 1), MADV_POPULATE_WRITE);
#else
    Q_UNUSED(first);
    Q_UNUSED(to);
#endif
}

// Asks the system for large pages under the pixels [from, to) where it
// gives them on request: a few to map when first written, and to free at the
// end, where small ones are thousands, each costing the thread that touches it.
void preferLargePages(uchar* from, uchar* to)
{
#ifdef MADV_HUGEPAGE
    constexpr quintptr pageSize = 4096;
    const quintptr first = (reinterpret_cast<quintptr>(from) + pageSize - 1) & ~(pageSize - 1);
    const quintptr last = reinterpret_cast<quintptr>(to) & ~(pageSize - 1);
    if (first < last)
        (void)madvise(reinterpret_cast<void*>(first), size_t(last - first), MADV_HUGEPAGE);
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

// Jobs run on the global pool one after the other, in the order they were
// posted, without holding a pool thread while there is nothing to do.
class SerialLane
{
public:
    ~SerialLane() { waitForAll(); }

    void post(std::function<void()> job)
    {
        QMutexLocker lock(&m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_running)
            return;
        m_running = true;
        m_drains << QtConcurrent::run([this]() { drain(); });
    }

    // Returns once every job posted so far has run, and the lane's pool
    // runs with it: the lane may then go.
    void waitForAll()
    {
        for (;;) {
            QVector<QFuture<void>> drains;
            {
                QMutexLocker lock(&m_mutex);
                if (m_drains.isEmpty())
                    return;
                drains.swap(m_drains);
            }
            for (QFuture<void>& drain : drains)
                drain.waitForFinished();
        }
    }

private:
    void drain()
    {
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker lock(&m_mutex);
                if (m_jobs.empty()) {
                    m_running = false;
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    QMutex m_mutex;
    std::deque<std::function<void()>> m_jobs;
    QVector<QFuture<void>> m_drains;
    bool m_running = false;
};

// A few strips of the panorama's rows, decoded into one after the other; a
// strip is used again once everyone who reads it has let it go. They are
// few and small, so that what the decoder writes is still in the cache when
// the tile encoders read it.
class StripRing
{
public:
    // The strips lie one after the other in one block of memory: one range
    // for the system to map, and to unmap at the end.
    StripRing(int slotCount, int width, int height)
        : m_pixels(width, height * slotCount)
        , m_stripHeight(height)
        , m_slots(slotCount)
    {
        if (m_pixels.isNull())
            return;
        uchar* const bits = m_pixels.bits();
        uchar* const end = bits + m_pixels.sizeInBytes();
        preferLargePages(bits, end);
        // One task, in the decoder's order, stays ahead of the decoder; a
        // task for each strip would have the decoding thread start a pool
        // thread for each before its first row. Only mapped, never written:
        // the decoder may be writing already.
        m_mapping << QtConcurrent::run([bits, end]() { mapPages(bits, end); });
    }

    ~StripRing()
    {
        waitForAll();
        for (QFuture<void>& mapping : m_mapping)
            mapping.waitForFinished();
    }

    bool isNull() const { return m_pixels.isNull(); }

    // The next strip, once it is let go; no rows when it is smaller than width x height.
    JpegRowDecoder::Rows acquire(int height, int width)
    {
        m_current = m_next;
        m_next = (m_next + 1) % m_slots.size();
        Slot& slot = m_slots[m_current];
        {
            QMutexLocker lock(&m_mutex);
            while (slot.readers > 0)
                m_released.wait(&m_mutex);
        }
        if (m_pixels.width() < width || m_stripHeight < height)
            return {};
        return {strip(m_current), m_pixels.bytesPerLine()};
    }

    int current() const { return m_current; }
    uchar* strip(int slot) const { return m_pixels.row(slot * m_stripHeight); }
    qsizetype bytesPerLine() const { return m_pixels.bytesPerLine(); }

    // The strip acquired last is read by this many, each letting it go once.
    void setReaders(int readers)
    {
        QMutexLocker lock(&m_mutex);
        m_slots[m_current].readers = readers;
    }

    void release(int slot)
    {
        QMutexLocker lock(&m_mutex);
        if (--m_slots[slot].readers == 0)
            m_released.wakeAll();
    }

    void waitForAll()
    {
        QMutexLocker lock(&m_mutex);
        for (const Slot& slot : qAsConst(m_slots)) {
            while (slot.readers > 0)
                m_released.wait(&m_mutex);
        }
    }

private:
    struct Slot
    {
        int readers = 0;
    };
    PixelRows m_pixels; // the strips, one after the other
    int m_stripHeight;
    QVector<Slot> m_slots;
    QVector<QFuture<void>> m_mapping;
    QMutex m_mutex;
    QWaitCondition m_released;
    int m_next = 0;
    int m_current = 0;
};

// A strip of rows in the ring, decoded and not yet handed to the lanes.
struct DecodedStrip
{
    int slot = 0;
    int top = 0;
    int height = 0;
};

// One column of a level's tiles: the tile of each band of rows is
// encoded a few rows at a time as the rows arrive.
struct TileColumn
{
    int index = 0;
    int left = 0;
    int width = 0;
    QString path; // of the tile being written
    JpegTileStream stream;
};

// A few neighbouring columns, encoded in turn from each strip: a task for
// every column and strip would cost the decoding thread more in waking the
// pool than the encoding of the strip's rows costs.
struct TileLane
{
    std::vector<std::unique_ptr<TileColumn>> columns;
    SerialLane lane;
};

// A level below the top, sampled (nearest neighbour, like a fast scale)
// from the panorama's strips while they are decoded: level pixel (x, y)
// shows panorama pixel (sourceColumns[x], sourceRow(y)). Each strip's rows
// go to the level's tiles as soon as they are sampled, on the level's own
// lane, each column of tiles written row by row as the top level's are: the
// level is never held, and nothing is left to encode once the decoder is done.
class SampledLevel
{
public:
    SampledLevel(const QSize& levelSize, const QSize& panoramaSize, const QString& levelFolder)
        : m_size(levelSize)
        , m_folder(levelFolder)
        , m_panoramaHeight(panoramaSize.height())
        , m_rows(levelSize.width(), kStripHeight)
    {
        m_sourceColumns.resize(m_size.width());
        for (int x = 0; x < m_size.width(); ++x)
            m_sourceColumns[x] = int((2LL * x + 1) * panoramaSize.width() / (2LL * m_size.width()));
        for (int left = 0, col = 0; left < m_size.width(); left += TileGeometry::kTileWidth, ++col) {
            auto column = std::make_unique<TileColumn>();
            column->index = col;
            column->left = left;
            column->width = qMin(TileGeometry::kTileWidth, m_size.width() - left);
            m_columns.push_back(std::move(column));
        }
    }

    bool isNull() const { return m_rows.isNull(); }

    // Samples the level's rows whose source rows are the strip's rows
    // [top, top + height) of the panorama into the level's tiles.
    void sampleStrip(const uchar* strip, qsizetype bytesPerLine, int top, int height, QAtomicInt* failures)
    {
        const int* columns = m_sourceColumns.constData();
        for (; m_nextRow < m_size.height() && sourceRow(m_nextRow) < top + height; ++m_nextRow) {
            const int tileTop = m_nextRow - m_nextRow % TileGeometry::kTileHeight;
            const int tileHeight = qMin(TileGeometry::kTileHeight, m_size.height() - tileTop);
            if (m_nextRow == tileTop)
                beginTiles(tileTop / TileGeometry::kTileHeight, tileHeight, failures);
            const uchar* source = strip + qsizetype(sourceRow(m_nextRow) - top) * bytesPerLine;
            uchar* line = m_rows.row(m_sampled++);
            // Four bytes a pixel are read and written, one load and one store:
            // the fourth is the next pixel's first, written again right after.
            const int last = m_size.width() - 1;
            for (int x = 0; x < last; ++x, line += kBytesPerPixel) {
                quint32 pixel;
                std::memcpy(&pixel, source + columns[x] * kBytesPerPixel, sizeof pixel);
                std::memcpy(line, &pixel, sizeof pixel);
            }
            std::memcpy(line, source + columns[last] * kBytesPerPixel, kBytesPerPixel);
            const bool endsTiles = m_nextRow == tileTop + tileHeight - 1;
            if (endsTiles || m_sampled == m_rows.height())
                writeSampled();
            if (endsTiles)
                finishTiles(failures);
        }
        // The strip's rows are encoded while they are still in the cache.
        writeSampled();
    }

    // Runs the level's work on the pool, one strip after the other.
    SerialLane& lane() { return m_lane; }

    // The tiles begun so far.
    const QStringList& written() const { return m_written; }

    // Drops the tiles of rows the decoder did not finish.
    void abort()
    {
        for (const std::unique_ptr<TileColumn>& column : m_columns)
            column->stream.abort();
    }

private:
    int sourceRow(int y) const { return int((2LL * y + 1) * m_panoramaHeight / (2LL * m_size.height())); }

    void beginTiles(int tileRow, int tileHeight, QAtomicInt* failures)
    {
        for (const std::unique_ptr<TileColumn>& column : m_columns) {
            column->path = m_folder + QStringLiteral("%1_%2.jpg").arg(tileRow).arg(column->index);
            m_written << column->path;
            if (!column->stream.begin(column->path, column->width, tileHeight, kPixelFormat)) {
                qCritical() << "file save failed" << column->path;
                failures->fetchAndAddRelaxed(1);
            }
        }
    }

    void writeSampled()
    {
        if (m_sampled == 0)
            return;
        for (const std::unique_ptr<TileColumn>& column : m_columns) {
            if (column->stream.isOpen())
                column->stream.writeRows(m_rows.bits() + column->left * kBytesPerPixel, m_rows.bytesPerLine(),
                                         m_sampled);
        }
        m_sampled = 0;
    }

    void finishTiles(QAtomicInt* failures)
    {
        for (const std::unique_ptr<TileColumn>& column : m_columns) {
            if (column->stream.isOpen() && !column->stream.finish()) {
                qCritical() << "file save failed" << column->path;
                failures->fetchAndAddRelaxed(1);
            }
        }
    }

    QSize m_size;
    QString m_folder;
    int m_panoramaHeight;
    QVector<int> m_sourceColumns;
    std::vector<std::unique_ptr<TileColumn>> m_columns;
    PixelRows m_rows; // sampled, not yet handed to the columns' streams
    int m_sampled = 0;
    int m_nextRow = 0;
    QStringList m_written;
    SerialLane m_lane;
};

} // namespace

qint64 JpegBandTiler::memoryNeeded(const QSize& size)
{
    // The panorama's strips, and a strip of the rows of each lower level.
    qint64 bytes = kStripsInFlight * qint64(size.width()) * kStripHeight * kBytesPerPixel;
    for (int level = 1; level < TileGeometry::levelCount(size.width()); ++level)
        bytes += qint64(scaledLevelWidth(level)) * kStripHeight * kBytesPerPixel;
    return bytes;
}

JpegBandTiler::Result JpegBandTiler::cut(const QString& path, const QSize& size, const QString& sceneFolder,
                                         const StopCheck& stop, QString* error)
{
    const QString base = sceneFolder.endsWith(QLatin1Char('/')) ? sceneFolder : sceneFolder + QLatin1Char('/');
    const int levels = TileGeometry::levelCount(size.width());
    if (stop && stop())
        return Result::Stopped;
    for (int level = 1; level <= levels; ++level) {
        const QString folder = base + QString::number(level) + QLatin1Char('/');
        if (!QDir().mkpath(folder)) {
            qCritical() << "cannot create tile folder" << folder;
            return Result::Failed;
        }
    }
    const QString topFolder = base + QString::number(levels) + QLatin1Char('/');

    // The levels below the top are sampled from the strips as they arrive.
    std::vector<std::unique_ptr<SampledLevel>> lower;
    for (int level = 1; level < levels; ++level) {
        const int width = scaledLevelWidth(level);
        lower.push_back(std::make_unique<SampledLevel>(QSize(width, width / 2), size,
                                                       base + QString::number(level) + QLatin1Char('/')));
        if (lower.back()->isNull()) {
            if (error)
                *error = QCoreApplication::translate("ThreadObject", "out of memory for bands of %1 pixels").arg(width);
            return Result::ReadFailed;
        }
    }

    // The decoding thread only decodes: every tile column encodes its tile
    // on the pool from the strips handed over a few at a time, and each lower
    // level is sampled from the strips and encoded there too, on a lane of its
    // own, strip after strip.
    StripRing strips(kStripsInFlight, size.width(), kStripHeight);
    if (strips.isNull()) {
        if (error)
            *error = QCoreApplication::translate("ThreadObject", "out of memory for bands of %1 pixels").arg(size.width());
        return Result::ReadFailed;
    }
    const int columnCount = (size.width() + TileGeometry::kTileWidth - 1) / TileGeometry::kTileWidth;
    const int columnsPerLane = (columnCount + kTileLanes - 1) / kTileLanes;
    std::vector<std::unique_ptr<TileLane>> lanes;
    for (int col = 0; col < columnCount; ++col) {
        if (col % columnsPerLane == 0)
            lanes.push_back(std::make_unique<TileLane>());
        auto column = std::make_unique<TileColumn>();
        column->index = col;
        column->left = col * TileGeometry::kTileWidth;
        column->width = qMin(TileGeometry::kTileWidth, size.width() - column->left);
        lanes.back()->columns.push_back(std::move(column));
    }
    QAtomicInt failures(0);
    QStringList written;
    const auto target = [&strips](int, int height, int width) { return strips.acquire(height, width); };
    // Strips decoded since the lanes were last handed work, all of one row of tiles.
    std::vector<DecodedStrip> pending;
    bool pendingStartsRow = false;
    int pendingTileRow = 0;
    int pendingTileHeight = 0;
    // Hands strips to every lane and to the lower levels.
    const auto handOut = [&](const std::vector<DecodedStrip>& handed, bool first, int tileRow, int tileHeight,
                             bool endsRow) {
        for (const std::unique_ptr<TileLane>& tileLane : lanes) {
            TileLane* lane = tileLane.get();
            QStringList paths;
            if (first) {
                for (const std::unique_ptr<TileColumn>& column : lane->columns)
                    paths << topFolder + QStringLiteral("%1_%2.jpg").arg(tileRow).arg(column->index);
                written << paths;
            }
            lane->lane.post([lane, handed, paths, first, endsRow, tileHeight, &strips, &failures]() {
                for (int i = 0; i < int(lane->columns.size()); ++i) {
                    TileColumn* column = lane->columns[i].get();
                    if (first) {
                        column->path = paths.at(i);
                        if (!column->stream.begin(column->path, column->width, tileHeight, kPixelFormat)) {
                            qCritical() << "file save failed" << column->path;
                            failures.fetchAndAddRelaxed(1);
                        }
                    }
                    if (!column->stream.isOpen())
                        continue;
                    for (const DecodedStrip& decoded : handed)
                        column->stream.writeRows(strips.strip(decoded.slot) + column->left * kBytesPerPixel,
                                                 strips.bytesPerLine(), decoded.height);
                    if (endsRow && !column->stream.finish()) {
                        qCritical() << "file save failed" << column->path;
                        failures.fetchAndAddRelaxed(1);
                    }
                }
                for (const DecodedStrip& decoded : handed)
                    strips.release(decoded.slot);
            });
        }
        for (const std::unique_ptr<SampledLevel>& lowerLevel : lower) {
            SampledLevel* level = lowerLevel.get();
            level->lane().post([level, handed, &strips, &failures]() {
                for (const DecodedStrip& decoded : handed) {
                    level->sampleStrip(strips.strip(decoded.slot), strips.bytesPerLine(), decoded.top,
                                       decoded.height, &failures);
                    strips.release(decoded.slot);
                }
            });
        }
    };
    const auto handOff = [&](bool endsRow) {
        if (pending.empty())
            return;
        handOut(pending, pendingStartsRow, pendingTileRow, pendingTileHeight, endsRow);
        pending.clear();
    };
    const auto onStrip = [&](int top, int height) {
        strips.setReaders(int(lanes.size() + lower.size()));
        const int tileRow = top / TileGeometry::kTileHeight;
        const int tileTop = tileRow * TileGeometry::kTileHeight;
        const int tileHeight = qMin(TileGeometry::kTileHeight, size.height() - tileTop);
        if (pending.empty()) {
            pendingStartsRow = top == tileTop;
            pendingTileRow = tileRow;
            pendingTileHeight = tileHeight;
        }
        pending.push_back({strips.current(), top, height});
        const bool endsRow = top + height >= tileTop + tileHeight;
        // The last row of tiles goes strip by strip: what is left to encode
        // once the decoder is done is then one strip.
        const bool lastRow = tileTop + tileHeight >= size.height();
        if (endsRow || lastRow || int(pending.size()) == kStripsPerHandOff)
            handOff(endsRow);
    };
    QString decodeError;
    const JpegRowDecoder::Result decoded =
        JpegRowDecoder::decode(path, kStripHeight, target, onStrip, &decodeError, 1, JpegRowDecoder::Layout::Rgb);
    // The strips of a decode that stopped early: their readers let them go.
    handOff(false);
    for (const std::unique_ptr<TileLane>& lane : lanes) {
        lane->lane.waitForAll();
        // A tile of the rows the decoder did not finish.
        for (const std::unique_ptr<TileColumn>& column : lane->columns)
            column->stream.abort();
    }
    for (const std::unique_ptr<SampledLevel>& level : lower) {
        level->lane().waitForAll();
        level->abort();
        written << level->written();
    }
    strips.waitForAll();

    switch (decoded) {
    case JpegRowDecoder::Result::Unsupported:
        return Result::Unsupported;
    case JpegRowDecoder::Result::Failed:
    {
        // The panorama's failure is the result; tiles of it that stay are
        // told with it.
        int staying = 0;
        for (const QString& tile : qAsConst(written)) {
            if (!JpegTileStream::removeWritten(tile))
                ++staying;
        }
        if (error) {
            *error = decodeError;
            if (staying > 0)
                *error += QCoreApplication::translate("ThreadObject", " (%n tile(s) of it could not be removed)",
                                                      nullptr, staying);
        }
        return Result::ReadFailed;
    }
    case JpegRowDecoder::Result::Done:
        break;
    }
    if (failures.loadRelaxed() != 0)
        return Result::Failed;
    if (levels > 1 && stop && stop())
        return Result::Stopped;
    return Result::Done;
}

