/*
 * Turns a panorama file, or an image already in memory, into numbered level folders of JPEG tiles.
 * sliceFile picks the way a file goes: a JPEG that is wide enough goes to JpegBandTiler, while
 * other files, and JPEGs the band decoder cannot take, are decoded whole by readPanorama and
 * passed to slice, which cuts level after level through cutTiles. Width, size and target folder
 * are checked before the decoding, so that a hopeless file costs little. Nothing is kept between
 * calls: outcomes travel as enum values, with the reason for a failed read or a refusal in the
 * caller's error string.
 */
#include "panoramatiler.h"

#include "jpegbandtiler.h"
#include "jpegbanddecoder.h"
#include "jpegtilewriter.h"
#include "picturecheck.h"
#include "tilegeometry.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QVector>
#include <QtConcurrent>
#include <QtDebug>

#include <optional>

namespace {

// One tile to write. The jobs are listed before the parallel part begins, so a pool thread needs
// only its own job and the shared image.
struct TileJob
{
    // In pixels of the level's image, already clipped to its right and bottom edges.
    QRect rect;
    QString path;
};

// The image as a format whose pixels can be addressed directly by views.
QImage addressable(const QImage& image)
{
    // A view starts at a byte address, so a pixel must fill whole bytes; one-bit images do not.
    // Indexed images have whole bytes, but a view made from raw pixels would lack their colour
    // table.
    if (image.format() == QImage::Format_Indexed8 || image.depth() < 8 || image.depth() % 8 != 0)
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

// A view into the image's pixels: nothing is copied.
QImage tileView(const QImage& image, const QRect& rect)
{
    // The view starts left * bytesPerPixel bytes into its first row (1024 * 4 = 4096 for the
    // second column at 32 bits) and keeps the full image's bytesPerLine, so each further row is
    // found below the last. It does not own the pixels: the image must outlive it.
    const int bytesPerPixel = image.depth() / 8;
    return QImage(image.constScanLine(rect.top()) + rect.left() * bytesPerPixel, rect.width(), rect.height(),
                  image.bytesPerLine(), image.format());
}

[[nodiscard]] bool saveTile(const QImage& image, const TileJob& job)
{
    if (JpegTileWriter::write(tileView(image, job.rect), job.path))
        return true;
    qCritical() << "file save failed" << job.path;
    return false;
}

// Lists the tiles of the rows from top to top + height, cut off at the image's end. top must be a
// multiple of the tile height, because the first row number is top divided by it. A 10000 x 5000
// image gives 10 columns and 10 rows counted from 0; the last tile, 9_9.jpg, is only 784 x 392.
QVector<TileJob> tileJobs(const QSize& image, int top, int height, const QString& levelFolder)
{
    QVector<TileJob> jobs;
    const int bottom = qMin(image.height(), top + height);
    for (int y = top, row = top / TileGeometry::kTileHeight; y < bottom; y += TileGeometry::kTileHeight, ++row) {
        for (int left = 0, col = 0; left < image.width(); left += TileGeometry::kTileWidth, ++col) {
            const QRect rect(left, y, qMin(TileGeometry::kTileWidth, image.width() - left),
                             qMin(TileGeometry::kTileHeight, bottom - y));
            jobs.append({rect, levelFolder + QStringLiteral("%1_%2.jpg").arg(row).arg(col)});
        }
    }
    return jobs;
}

} // namespace

// Tells a file that is gone from one that is there but unusable; callers turn false into Missing
// and true into a failure. The empty file is named separately, since the reader's own message
// would not say so plainly.
bool PanoramaTiler::unreadable(const QImageReader& reader, QString* error)
{
    const QFileInfo file(reader.fileName());
    if (!file.exists())
        return false;
    // The file is there, so it is not one an earlier run has cut and removed.
    if (error) {
        *error = file.size() == 0 ? QCoreApplication::translate("ThreadObject", "the file is empty")
                                  : QCoreApplication::translate("ThreadObject", "it is not a picture this program reads (%1)")
                                        .arg(reader.errorString());
    }
    return true;
}

PanoramaTiler::ReadResult PanoramaTiler::readPanorama(const QString& path, QImage* image, QString* error)
{
    QImageReader reader(path);
    // canRead only looks at whether a handler accepts the file. A picture damaged further on
    // passes here and fails in read below.
    if (!reader.canRead())
        return unreadable(reader, error) ? ReadResult::Failed : ReadResult::Missing;
    if (!reader.read(image)) {
        if (error)
            *error = reader.errorString();
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

int PanoramaTiler::levelCount(int width)
{
    return TileGeometry::levelCount(width);
}

qint64 PanoramaTiler::memoryNeeded(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return 0;
    const int levels = levelCount(size.width());
    // The same width limit as in sliceFile, so that the estimate follows the way the file will
    // really go.
    if (reader.format() == "jpeg" && size.width() >= TileGeometry::kWholePictureBelowWidth)
        return JpegBandTiler::memoryNeeded(size);
    // Read whole (four bytes a pixel), perhaps converted once more, and one scaled level at a time.
    constexpr qint64 wholeBytesPerPixel = 4;
    // Widened before multiplying: 32768 x 16384 pixels at four bytes make 2147483648, one more
    // than an int holds.
    const qint64 whole = qint64(size.width()) * size.height() * wholeBytesPerPixel;
    // Only the widest scaled level counts, as each is released before the next is made. A 10000 x
    // 5000 PNG has two levels: twice 200000000 bytes plus 8192 * 4096 * 4 makes 534217728.
    const qint64 scaledWidth = levels > 1 ? TileGeometry::scaledLevelWidth(levels - 1) : 0;
    return 2 * whole + scaledWidth * (scaledWidth / 2) * wholeBytesPerPixel;
}

bool PanoramaTiler::cutTiles(const QImage& source, const QString& levelFolder)
{
    if (source.isNull())
        return false;
    // Held here until blockingMap returns, which keeps the pixels alive under the tile views.
    const QImage image = addressable(source);
    const QVector<TileJob> jobs = tileJobs(image.size(), 0, image.height(), levelFolder);
    // Atomic because the tiles are saved on several threads. A failed tile does not stop the
    // others: all jobs run, and the count decides the result afterwards.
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
    // A JPEG cut in bands has its header read once, by the decoder's library:
    // the image plugins are for the rest.
    const QSize banded = JpegBandDecoder::bandedSize(path);
    // When one of these conditions fails, the file is not given up here: it goes on to the checks
    // below, which return the fitting result, or is read whole when it is merely narrow.
    if (banded.width() >= TileGeometry::kWholePictureBelowWidth && levelCount(banded.width()) > 0
        && PictureCheck::sizeProblem(banded, true).isEmpty()) {
        if (!QFileInfo(sceneFolder).isDir())
            return FileResult::Failed;
        // Any result other than nullopt is final, a failed read or a stop included.
        if (const std::optional<FileResult> result = sliceJpegInBands(path, banded, sceneFolder, stop, error))
            return *result;
    }
    QImageReader reader(path);
    if (!reader.canRead())
        return unreadable(reader, error) ? FileResult::ReadFailed : FileResult::Missing;
    const QSize size = reader.size();
    const bool jpeg = reader.format() == "jpeg";
    if (size.isValid() && levelCount(size.width()) == 0)
        return FileResult::TooWide; // known from the header: no need to decode
    // Comes after the width check, so a panorama with no level count is reported as TooWide and
    // not as Refused.
    const QString refusal = PictureCheck::sizeProblem(path);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return FileResult::Refused;
    }
    if (!QFileInfo(sceneFolder).isDir())
        return FileResult::Failed;

    // A narrow panorama is stored whole: read it whole, below.
    if (jpeg && size.isValid() && size.width() >= TileGeometry::kWholePictureBelowWidth) {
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
    // The header may have given no size, in which case the width check above was skipped; the
    // decoded width settles it.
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

// Translates the band tiler's result into FileResult. Unsupported becomes nullopt, which tells
// sliceFile that another way of reading is still open.
std::optional<PanoramaTiler::FileResult> PanoramaTiler::sliceJpegInBands(const QString& path, const QSize& size,
                                                           const QString& sceneFolder, const StopCheck& stop,
                                                           QString* error) const
{
    switch (JpegBandTiler::cut(path, size, sceneFolder, stop, error)) {
    case JpegBandTiler::Result::Done:
        return FileResult::Done;
    case JpegBandTiler::Result::Unsupported:
        return std::nullopt;
    case JpegBandTiler::Result::ReadFailed:
        return FileResult::ReadFailed;
    case JpegBandTiler::Result::Failed:
        return FileResult::Failed;
    case JpegBandTiler::Result::Stopped:
        return FileResult::Stopped;
    }
    // Reached only by a value outside the enum; the switch has no default, so that a compiler can
    // warn when an enumerator is added.
    return FileResult::Failed;
}

PanoramaTiler::SliceResult PanoramaTiler::slice(const QImage& panorama, const QString& sceneFolder,
                                                const StopCheck& stop) const
{
    // The scene folder must exist already: mkpath below would otherwise create it along with the
    // level folder.
    if (panorama.isNull() || !QFileInfo(sceneFolder).isDir())
        return SliceResult::Failed;
    const int levels = levelCount(panorama.width());
    if (levels == 0) {
        qWarning() << "panorama too wide to slice:" << panorama.width() << sceneFolder;
        return SliceResult::Failed;
    }

    const QString base = sceneFolder.endsWith(QLatin1Char('/')) ? sceneFolder : sceneFolder + QLatin1Char('/');
    for (int level = 1; level <= levels; ++level) {
        // Asked between levels only, so a level once begun is finished, and the levels written
        // before a stop stay on disk.
        if (stop && stop())
            return SliceResult::Stopped;
        const QString levelFolder = base + QString::number(level) + QLatin1Char('/');
        if (!QDir().mkpath(levelFolder)) {
            qCritical() << "cannot create tile folder" << levelFolder;
            return SliceResult::Failed;
        }

        // Lower levels are always made from the full panorama, not from each other, and forced to
        // two to one whatever its shape. A width of 20000 gives three levels: 8192 x 4096, 16384 x
        // 8192 and the panorama itself. The scaled copy ends with this block, before the next
        // level begins. A panorama below the whole-picture width has a single level and skips both
        // cuts.
        if (level < levels) {
            const int width = TileGeometry::scaledLevelWidth(level);
            const QImage scaled = panorama.scaled(width, width / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (!cutTiles(scaled, levelFolder))
                return SliceResult::Failed;
        } else if (panorama.width() >= TileGeometry::kWholePictureBelowWidth) {
            if (!cutTiles(panorama, levelFolder))
                return SliceResult::Failed;
        } else if (!JpegTileWriter::write(panorama, levelFolder + QStringLiteral("1_1.jpg"))) {
            qCritical() << "file save failed" << levelFolder + QStringLiteral("1_1.jpg");
            return SliceResult::Failed;
        }
    }
    return SliceResult::Done;
}

// Looks at level 1 alone, the level every sliced panorama has. It says nothing about whether the
// higher levels are there or complete.
bool PanoramaTiler::hasLevelOneTiles(const QString& sceneFolder)
{
    const QDir level(sceneFolder + QStringLiteral("/1"));
    return level.exists() && !level.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty();
}
