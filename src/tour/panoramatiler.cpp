#include "panoramatiler.h"

#include "jpegbanddecoder.h"
#include "jpegtilewriter.h"
#include "picturecheck.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QVector>
#include <QtConcurrent>
#include <QtDebug>

#include <optional>
#include <vector>

namespace {

struct TileJob
{
    QRect rect;
    QString path;
};

// The image as a format whose pixels can be addressed directly by views.
QImage addressable(const QImage& image)
{
    if (image.format() == QImage::Format_Indexed8 || image.depth() < 8 || image.depth() % 8 != 0)
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

// A view into the image's pixels: nothing is copied.
QImage tileView(const QImage& image, const QRect& rect)
{
    const int bytesPerPixel = image.depth() / 8;
    return QImage(image.constScanLine(rect.top()) + rect.left() * bytesPerPixel, rect.width(), rect.height(),
                  image.bytesPerLine(), image.format());
}

bool saveTile(const QImage& image, const TileJob& job)
{
    if (JpegTileWriter::write(tileView(image, job.rect), job.path))
        return true;
    qCritical() << "file save failed" << job.path;
    return false;
}

QVector<TileJob> tileJobs(const QSize& image, int top, int height, const QString& levelFolder)
{
    QVector<TileJob> jobs;
    const int bottom = qMin(image.height(), top + height);
    for (int y = top, row = top / PanoramaTiler::kTileHeight; y < bottom; y += PanoramaTiler::kTileHeight, ++row) {
        for (int left = 0, col = 0; left < image.width(); left += PanoramaTiler::kTileWidth, ++col) {
            const QRect rect(left, y, qMin(PanoramaTiler::kTileWidth, image.width() - left),
                             qMin(PanoramaTiler::kTileHeight, bottom - y));
            jobs.append({rect, levelFolder + QStringLiteral("%1_%2.jpg").arg(row).arg(col)});
        }
    }
    return jobs;
}

// A level below the top, sampled (nearest neighbour, like a fast scale)
// from the panorama's bands while they are decoded: level pixel (x, y)
// shows panorama pixel (sourceColumns[x], sourceRow(y)).
struct SampledLevel
{
    SampledLevel(const QSize& levelSize, const QSize& panoramaSize, const QString& levelFolder)
        : size(levelSize)
        , folder(levelFolder)
        , panoramaHeight(panoramaSize.height())
        , pixels(levelSize, QImage::Format_RGB32)
    {
        sourceColumns.resize(size.width());
        for (int x = 0; x < size.width(); ++x)
            sourceColumns[x] = int((2LL * x + 1) * panoramaSize.width() / (2LL * size.width()));
        // Taken once: the tiles of finished rows are read by other threads
        // while later rows are written here.
        bits = pixels.isNull() ? nullptr : pixels.bits();
    }

    int sourceRow(int y) const { return int((2LL * y + 1) * panoramaHeight / (2LL * size.height())); }

    // Copies the level's rows whose source rows are the band's rows
    // [top, top + height) of the panorama.
    void sampleBand(const QImage& band, int top, int height)
    {
        const int* columns = sourceColumns.constData();
        for (; nextRow < size.height() && sourceRow(nextRow) < top + height; ++nextRow) {
            const auto* source = reinterpret_cast<const QRgb*>(band.constScanLine(sourceRow(nextRow) - top));
            auto* line = reinterpret_cast<QRgb*>(bits + qsizetype(nextRow) * pixels.bytesPerLine());
            for (int x = 0; x < size.width(); ++x)
                line[x] = source[columns[x]];
        }
    }

    // The tile jobs of the level's bands whose rows are all sampled, each band once.
    QVector<TileJob> readyJobs()
    {
        QVector<TileJob> jobs;
        while (nextBandTop < size.height()) {
            const int height = qMin(PanoramaTiler::kTileHeight, size.height() - nextBandTop);
            if (nextBandTop + height > nextRow)
                break;
            jobs << tileJobs(size, nextBandTop, height, folder);
            nextBandTop += height;
        }
        return jobs;
    }

    QSize size;
    QString folder;
    int panoramaHeight;
    QVector<int> sourceColumns;
    QImage pixels;
    uchar* bits = nullptr;
    int nextRow = 0;
    int nextBandTop = 0;
};

// Band images for the decoder, reused round the ring once the tiles cut from
// a band are written, so that the panorama is never held whole.
class BandRing
{
public:
    explicit BandRing(int slotCount)
        : m_slots(slotCount)
    {
    }

    // The next slot's image, at least width x height, after its earlier
    // tiles are written.
    QImage* acquire(int height, int width)
    {
        m_current = &m_slots[m_next];
        m_next = (m_next + 1) % m_slots.size();
        waitFor(m_current->users);
        if (m_current->image.width() < width || m_current->image.height() < height)
            m_current->image = QImage(width, height, QImage::Format_RGB32);
        return &m_current->image;
    }

    const QImage& current() const { return m_current->image; }
    void addUser(const QFuture<void>& tile) { m_current->users << tile; }

    void waitForAll()
    {
        for (Slot& slot : m_slots)
            waitFor(slot.users);
    }

    static void waitFor(QVector<QFuture<void>>& futures)
    {
        for (QFuture<void>& future : futures)
            future.waitForFinished();
        futures.clear();
    }

private:
    struct Slot
    {
        QImage image;
        QVector<QFuture<void>> users;
    };
    QVector<Slot> m_slots;
    int m_next = 0;
    Slot* m_current = nullptr;
};

} // namespace

PanoramaTiler::ReadResult PanoramaTiler::readPanorama(const QString& path, QImage* image, QString* error)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return ReadResult::Missing;
    if (!reader.read(image)) {
        if (error)
            *error = reader.errorString();
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

int PanoramaTiler::levelCount(int width)
{
    if (width <= 0 || width > kMaxWidth)
        return 0;
    if (width <= 8192)
        return 1;
    if (width <= 16384)
        return 2;
    return 3;
}

qint64 PanoramaTiler::memoryNeeded(const QString& path)
{
    constexpr qint64 bytesPerPixel = 4;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return 0;
    const int levels = levelCount(size.width());
    qint64 lowerLevels = 0;
    for (int level = 1; level < levels; ++level) {
        const qint64 width = 8192 << (level - 1);
        lowerLevels += width * (width / 2) * bytesPerPixel;
    }
    if (reader.format() == "jpeg" && size.width() >= 2048)
        return kBandsInFlight * qint64(size.width()) * kTileHeight * bytesPerPixel + lowerLevels;
    // Read whole, perhaps converted once more, and one scaled level at a time.
    const qint64 whole = qint64(size.width()) * size.height() * bytesPerPixel;
    return 2 * whole + (levels > 1 ? (8192LL << (levels - 2)) * (4096LL << (levels - 2)) * bytesPerPixel : 0);
}

bool PanoramaTiler::cutTiles(const QImage& source, const QString& levelFolder)
{
    if (source.isNull())
        return false;
    const QImage image = addressable(source);
    const QVector<TileJob> jobs = tileJobs(image.size(), 0, image.height(), levelFolder);
    QAtomicInt failures(0);
    QtConcurrent::blockingMap(jobs, [&image, &failures](const TileJob& job) {
        if (!saveTile(image, job))
            failures.fetchAndAddRelaxed(1);
    });
    return failures.loadRelaxed() == 0;
}

PanoramaTiler::FileResult PanoramaTiler::sliceFile(const QString& path, const QString& sceneFolder,
                                                   const StopCheck& stop, QString* error) const
{
    QImageReader reader(path);
    if (!reader.canRead())
        return FileResult::Missing;
    const QSize size = reader.size();
    const bool jpeg = reader.format() == "jpeg";
    if (size.isValid() && levelCount(size.width()) == 0)
        return FileResult::TooWide; // known from the header: no need to decode
    const QString refusal = PictureCheck::sizeProblem(path);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return FileResult::Refused;
    }
    if (!QFileInfo(sceneFolder).isDir())
        return FileResult::Failed;

    // A narrow panorama is stored whole: read it whole, below.
    if (jpeg && size.isValid() && size.width() >= 2048) {
        if (const std::optional<FileResult> result = sliceJpegInBands(path, size, sceneFolder, stop, error))
            return *result;
        // Unsupported colour space: read through the image plugins below.
    }
    // Read whole below: the image plugins would hide a damaged JPEG's missing rows.
    if (jpeg && !JpegBandDecoder::verify(path, error))
        return FileResult::ReadFailed;
    if (qint64(size.width()) * size.height() > PictureCheck::kMaxWholePixels) {
        if (error)
            *error = PictureCheck::tooLargeToReadWhole(size);
        return FileResult::Refused;
    }

    QImage panorama;
    switch (readPanorama(path, &panorama, error)) {
    case ReadResult::Missing:
        return FileResult::Missing;
    case ReadResult::Failed:
        return FileResult::ReadFailed;
    case ReadResult::Read:
        break;
    }
    if (levelCount(panorama.width()) == 0)
        return FileResult::TooWide;
    switch (slice(panorama, sceneFolder, stop)) {
    case SliceResult::Done:
        return FileResult::Done;
    case SliceResult::Stopped:
        return FileResult::Stopped;
    case SliceResult::Failed:
        break;
    }
    return FileResult::Failed;
}

std::optional<PanoramaTiler::FileResult> PanoramaTiler::sliceJpegInBands(const QString& path, const QSize& size,
                                                           const QString& sceneFolder, const StopCheck& stop,
                                                           QString* error) const
{
    const QString base = sceneFolder.endsWith(QLatin1Char('/')) ? sceneFolder : sceneFolder + QLatin1Char('/');
    const int levels = levelCount(size.width());
    if (stop && stop())
        return FileResult::Stopped;
    for (int level = 1; level <= levels; ++level) {
        const QString folder = base + QString::number(level) + QLatin1Char('/');
        if (!QDir().mkpath(folder)) {
            qCritical() << "cannot create tile folder" << folder;
            return FileResult::Failed;
        }
    }
    const QString topFolder = base + QString::number(levels) + QLatin1Char('/');

    // The levels below the top are sampled from the bands as they arrive.
    std::vector<SampledLevel> lower;
    lower.reserve(levels);
    for (int level = 1; level < levels; ++level) {
        const int width = 8192 << (level - 1);
        lower.emplace_back(QSize(width, width / 2), size, base + QString::number(level) + QLatin1Char('/'));
        if (!lower.back().bits) {
            if (error)
                *error = QStringLiteral("out of memory for %1 x %2 pixels").arg(width).arg(width / 2);
            return FileResult::ReadFailed;
        }
    }

    // A few bands in flight keep the pool busy while the next one is decoded.
    BandRing bands(kBandsInFlight);
    QVector<QFuture<void>> levelTiles;
    QAtomicInt failures(0);
    QStringList written;
    const auto target = [&bands](int, int height, int width) { return bands.acquire(height, width); };
    const auto onBand = [&](int top, int height) {
        const QImage* band = &bands.current();
        for (const TileJob& job : tileJobs(size, top, height, topFolder)) {
            written << job.path;
            const TileJob inBand{job.rect.translated(0, -top), job.path};
            bands.addUser(QtConcurrent::run([band, inBand, &failures]() {
                if (!saveTile(*band, inBand))
                    failures.fetchAndAddRelaxed(1);
            }));
        }
        for (SampledLevel& level : lower) {
            level.sampleBand(*band, top, height);
            for (const TileJob& job : level.readyJobs()) {
                written << job.path;
                const QImage* pixels = &level.pixels;
                levelTiles << QtConcurrent::run([pixels, job, &failures]() {
                    if (!saveTile(*pixels, job))
                        failures.fetchAndAddRelaxed(1);
                });
            }
        }
    };
    QString decodeError;
    const JpegBandDecoder::Result decoded = JpegBandDecoder::decode(path, kTileHeight, target, onBand, &decodeError);
    bands.waitForAll();
    BandRing::waitFor(levelTiles);

    switch (decoded) {
    case JpegBandDecoder::Result::Unsupported:
        return std::nullopt;
    case JpegBandDecoder::Result::Failed:
        for (const QString& tile : qAsConst(written))
            QFile::remove(tile);
        if (error)
            *error = decodeError;
        return FileResult::ReadFailed;
    case JpegBandDecoder::Result::Done:
        break;
    }
    if (failures.loadRelaxed() != 0)
        return FileResult::Failed;
    if (levels > 1 && stop && stop())
        return FileResult::Stopped;
    return FileResult::Done;
}

PanoramaTiler::SliceResult PanoramaTiler::slice(const QImage& panorama, const QString& sceneFolder,
                                                const StopCheck& stop) const
{
    if (panorama.isNull() || !QFileInfo(sceneFolder).isDir())
        return SliceResult::Failed;
    const int levels = levelCount(panorama.width());
    if (levels == 0) {
        qWarning() << "panorama too wide to slice:" << panorama.width() << sceneFolder;
        return SliceResult::Failed;
    }

    const QString base = sceneFolder.endsWith(QLatin1Char('/')) ? sceneFolder : sceneFolder + QLatin1Char('/');
    for (int level = 1; level <= levels; ++level) {
        if (stop && stop())
            return SliceResult::Stopped;
        const QString levelFolder = base + QString::number(level) + QLatin1Char('/');
        if (!QDir().mkpath(levelFolder)) {
            qCritical() << "cannot create tile folder" << levelFolder;
            return SliceResult::Failed;
        }

        if (level < levels) {
            const int width = 8192 << (level - 1);
            const QImage scaled = panorama.scaled(width, width / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!cutTiles(scaled, levelFolder))
                return SliceResult::Failed;
        } else if (panorama.width() >= 2048) {
            if (!cutTiles(panorama, levelFolder))
                return SliceResult::Failed;
        } else if (!panorama.save(levelFolder + QStringLiteral("1_1.jpg"), "JPG")) {
            qCritical() << "file save failed" << levelFolder + QStringLiteral("1_1.jpg");
            return SliceResult::Failed;
        }
    }
    return SliceResult::Done;
}

bool PanoramaTiler::hasLevelOneTiles(const QString& sceneFolder)
{
    const QDir level(sceneFolder + QStringLiteral("/1"));
    return level.exists() && !level.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty();
}
