#include "panoramatiler.h"

#include "jpegbanddecoder.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QVector>
#include <QtConcurrent>
#include <QtDebug>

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
    if (tileView(image, job.rect).save(job.path, "JPG"))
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
// straight from the panorama while it is still being decoded: level pixel
// (x, y) shows panorama pixel (sourceColumns[x], sourceRow(y)).
struct SampledLevel
{
    SampledLevel(const QSize& levelSize, const QSize& panoramaSize, const QString& levelFolder)
        : size(levelSize)
        , folder(levelFolder)
        , panoramaHeight(panoramaSize.height())
    {
        sourceColumns.resize(size.width());
        for (int x = 0; x < size.width(); ++x)
            sourceColumns[x] = int((2LL * x + 1) * panoramaSize.width() / (2LL * size.width()));
    }

    int sourceRow(int y) const { return int((2LL * y + 1) * panoramaHeight / (2LL * size.height())); }

    // The tile jobs of the bands whose source rows are all below rowsReady,
    // each band once.
    QVector<TileJob> readyJobs(int rowsReady)
    {
        QVector<TileJob> jobs;
        while (nextBandTop < size.height()) {
            const int height = qMin(PanoramaTiler::kTileHeight, size.height() - nextBandTop);
            if (sourceRow(nextBandTop + height - 1) >= rowsReady)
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
    int nextBandTop = 0;
};

// The panorama is Format_RGB32 (the band decoder's format).
bool saveSampledTile(const QImage& panorama, const SampledLevel& level, const TileJob& job)
{
    QImage tile(job.rect.size(), QImage::Format_RGB32);
    const int* columns = level.sourceColumns.constData() + job.rect.left();
    for (int y = 0; y < job.rect.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(panorama.constScanLine(level.sourceRow(job.rect.top() + y)));
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < job.rect.width(); ++x)
            line[x] = source[columns[x]];
    }
    if (tile.save(job.path, "JPG"))
        return true;
    qCritical() << "file save failed" << job.path;
    return false;
}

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

QStringList PanoramaTiler::bandTilePaths(const QImage& image, int top, int height, const QString& levelFolder)
{
    QStringList paths;
    for (const TileJob& job : tileJobs(image.size(), top, height, levelFolder))
        paths << job.path;
    return paths;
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
    if (!QFileInfo(sceneFolder).isDir())
        return FileResult::Failed;

    if (jpeg && size.isValid()) {
        const QString base = sceneFolder.endsWith(QLatin1Char('/')) ? sceneFolder : sceneFolder + QLatin1Char('/');
        const int levels = levelCount(size.width());
        if (stop && stop())
            return FileResult::Stopped;
        const QString topFolder = base + QString::number(levels) + QLatin1Char('/');
        // The levels below the top are cut from the bands as they arrive, so
        // that no scaled copy is held and their tiles overlap the decoding.
        std::vector<SampledLevel> lower;
        lower.reserve(levels);
        for (int level = 1; level < levels; ++level) {
            const int width = 8192 << (level - 1);
            lower.emplace_back(QSize(width, width / 2), size, base + QString::number(level) + QLatin1Char('/'));
        }
        for (int level = 1; level <= levels; ++level) {
            const QString folder = base + QString::number(level) + QLatin1Char('/');
            if (!QDir().mkpath(folder)) {
                qCritical() << "cannot create tile folder" << folder;
                return FileResult::Failed;
            }
        }

        // The top level keeps the panorama's size; a narrow one is stored whole.
        const bool cutTop = size.width() >= 2048;
        QImage panorama;
        QVector<QFuture<bool>> pending;
        QStringList written;
        const auto onBand = [&](int top, int height) {
            if (cutTop) {
                for (const TileJob& job : tileJobs(panorama.size(), top, height, topFolder)) {
                    written << job.path;
                    pending << QtConcurrent::run([&panorama, job]() { return saveTile(panorama, job); });
                }
            }
            for (SampledLevel& level : lower) {
                for (const TileJob& job : level.readyJobs(top + height)) {
                    written << job.path;
                    const SampledLevel* sampled = &level;
                    pending << QtConcurrent::run(
                        [&panorama, sampled, job]() { return saveSampledTile(panorama, *sampled, job); });
                }
            }
        };
        QString decodeError;
        const JpegBandDecoder::Result decoded =
            JpegBandDecoder::decode(path, kTileHeight, &panorama, onBand, &decodeError);
        bool tilesOk = true;
        for (QFuture<bool>& future : pending)
            tilesOk = future.result() && tilesOk;

        if (decoded == JpegBandDecoder::Result::Failed) {
            for (const QString& tile : qAsConst(written))
                QFile::remove(tile);
            if (error)
                *error = decodeError;
            return FileResult::ReadFailed;
        }
        if (decoded == JpegBandDecoder::Result::Done) {
            if (!tilesOk)
                return FileResult::Failed;
            if (!cutTop && !panorama.save(topFolder + QStringLiteral("1_1.jpg"), "JPG")) {
                qCritical() << "file save failed" << topFolder + QStringLiteral("1_1.jpg");
                return FileResult::Failed;
            }
            if (levels > 1 && stop && stop())
                return FileResult::Stopped;
            return FileResult::Done;
        }
        // Unsupported colour space: read through the image plugins below.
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
