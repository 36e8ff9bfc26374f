// Writes a small seed corpus for the EXIF fuzz target: JPEG files with EXIF
// GPS blocks in both byte orders, one without GPS and one without EXIF.
#include "exifblockbuilder.h"
#include "exifjpegwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace {

// The seed goes in under its name inside the folder, replacing a file already there from an
// earlier run. A short write counts as a failure, just like a file that cannot be opened.
bool writeSeed(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qCritical("cannot write seed %s", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_exif_seeds <corpus folder>\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Making "." creates the corpus folder itself along with any missing parents, and succeeds if
    // it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        qCritical("cannot create %s", argv[1]);
        return 1;
    }

    // Small pictures keep the fuzzer's inputs short.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    const QByteArray jpeg = ExifJpegWriter::encodeJpeg(image, 50);
    if (jpeg.isEmpty())
        return 1;

    // The values are given as degrees, minutes and seconds without a sign, so the hemisphere comes
    // from the reference letters: 22 + 32/60 + 24/3600 with 'S' is latitude -22.54, and 43 + 10/60
    // + 30/3600 with 'W' is longitude -43.175.
    ExifBlockBuilder withExifDirectory(true);
    withExifDirectory.setExifSubDirectory(true);
    withExifDirectory.addReference(ExifBlockBuilder::LatitudeRef, 'S');
    withExifDirectory.addDegrees(ExifBlockBuilder::Latitude, 22, 32, 24);
    withExifDirectory.addReference(ExifBlockBuilder::LongitudeRef, 'W');
    withExifDirectory.addDegrees(ExifBlockBuilder::Longitude, 43, 10, 30);

    // The chain stops at the first seed that fails; those written before it stay in the folder,
    // and the exit code is 1.
    bool ok = writeSeed(dir, QStringLiteral("gps-big-endian.jpg"),
                        ExifJpegWriter::withGps(jpeg, 48.8584, 2.2945, false))
        && writeSeed(dir, QStringLiteral("gps-little-endian.jpg"),
                     ExifJpegWriter::withGps(jpeg, -33.8568, -151.2153, true))
        && writeSeed(dir, QStringLiteral("gps-with-exif-directory.jpg"),
                     ExifJpegWriter::withApp1Segment(jpeg, withExifDirectory.app1Segment()))
        && writeSeed(dir, QStringLiteral("no-gps.jpg"),
                     ExifJpegWriter::withApp1Segment(jpeg, ExifBlockBuilder(false).app1Segment()))
        && writeSeed(dir, QStringLiteral("no-exif.jpg"), jpeg);
    return ok ? 0 : 1;
}
