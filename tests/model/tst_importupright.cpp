/*
 * Builds small four-coloured pictures, stores them turned or mirrored with a matching orientation
 * entry, and checks that an import leaves an upright copy. The JPEG and TIFF cases write a source
 * file, take Qt's own auto-transformed reading as the reference, run the importer through
 * importOne, and compare the stored copy, preview and scene record with it. The other cases skip
 * the importer and call the lossless turn and the orientation reader directly, with a falsified
 * header or damaged EXIF bytes. init and cleanup give each test row a project folder and recorder
 * of its own, so the record found after an import belongs to that row.
 */
#include "exifblockbuilder.h"
#include "exifjpegwriter.h"
#include "exiforientation.h"
#include "exifreader.h"
#include "jpeglosslessturn.h"
#include "panoramafixture.h"
#include "panoramaimporter.h"
#include "scenefixture.h"
#include "zlvtestmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

using panoramafixture::ImportRecorder;

namespace {

// A picture whose four quarters have their own colour, so that any turn or
// mirror shows at the corners.
QImage quarters(int width, int height)
{
    // A new QImage holds undefined pixels, so the four rectangles must cover it completely. The
    // right and lower ones take the remainder of an odd side: a height of 1001 splits into 500 and
    // 501.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = width / 2;
    const int h = height / 2;
    painter.fillRect(0, 0, w, h, QColor(220, 30, 30));
    painter.fillRect(w, 0, width - w, h, QColor(30, 200, 40));
    painter.fillRect(0, h, w, height - h, QColor(30, 40, 220));
    painter.fillRect(w, h, width - w, height - h, QColor(240, 230, 40));
    painter.end();
    return image;
}

// The colours a few pixels in from the four corners: top left, top right,
// bottom left, bottom right.
QList<QColor> cornerColours(const QImage& image)
{
    // The inset comes from the width and serves both directions. At 512 x 256 it is 32, so the
    // samples sit at x 32 and 479 and y 32 and 223, well inside the quarters and clear of the
    // blurred colour borders JPEG leaves.
    const int inset = qMax(4, image.width() / 16);
    const int right = image.width() - 1 - inset;
    const int bottom = image.height() - 1 - inset;
    return {image.pixelColor(inset, inset), image.pixelColor(right, inset), image.pixelColor(inset, bottom),
            image.pixelColor(right, bottom)};
}

// Compares channel by channel with a tolerance of 40, which absorbs JPEG loss. Two quarter colours
// differ by at least 160 in some channel (green and blue: 200 against 40), so swapped corners
// still fail.
bool closeColours(const QList<QColor>& a, const QList<QColor>& b)
{
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a[i].red() - b[i].red()) > 40 || qAbs(a[i].green() - b[i].green()) > 40
            || qAbs(a[i].blue() - b[i].blue()) > 40)
            return false;
    }
    return a.size() == b.size();
}

// Gives the colours as #rrggbb names, for the failure messages.
QString describe(const QList<QColor>& colours)
{
    QStringList names;
    for (const QColor& c : colours)
        names << c.name();
    return names.join(QLatin1Char(' '));
}

// Reads the pixels as they lie in the file, ignoring the orientation entry. A copy that relies on
// a viewer to turn it therefore shows up as sideways here.
QImage readStored(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

// The picture as Qt's own reader turns it upright by the file's orientation.
QImage readUpright(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// A short write counts as failure too, so a test does not go on with a truncated source.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives empty bytes, which then fail the caller's comparisons.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Degrees written into the test pictures and expected back within 1e-6, about a tenth of a metre
// in latitude.
constexpr double kLatitude = 46.5197;
constexpr double kLongitude = 6.6323;

} // namespace

// A panorama stored on its side or upside down, with the orientation that
// says so, is imported upright: its stored copy, preview, size and the
// stretch check all see the upright picture.
class TestImportUpright : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test function and around each row of a data-driven one.
    void init();
    void cleanup();

    void jpegIsStoredUprightWithItsGps_data();
    void jpegIsStoredUprightWithItsGps();
    void jpegWithSidesOffTheCodingBlocksLosesOnlyItsEdge();
    void tiffWithAnOrientationIsStoredUpright();
    void turnRefusesAPictureTooLargeToHold();
    void orientationReadingSurvivesDamagedBlocks_data();
    void orientationReadingSurvivesDamagedBlocks();

private:
    // Imports one file and returns its scene record, or null unless the recorder holds exactly one
    // record. It can be used once per test, because the recorder keeps its records until cleanup.
    SCENE_DATA* importOne(const QString& path);
    QString sceneFile(const SCENE_DATA* record, const QString& name) const;

    // Held by pointer so that cleanup decides when the folder is deleted: after the project has
    // been released.
    QTemporaryDir* m_dir = nullptr;
    QString m_project;
    QString m_sources;
    ImportRecorder* m_recorder = nullptr;
};

void TestImportUpright::init()
{
    // The folder must exist before the project is reset to it, and the Scene folder before an
    // import stores anything below it.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_project = m_dir->path() + "/tour";
    m_sources = m_dir->path() + "/pictures";
    QVERIFY(QDir().mkpath(m_project + "/Scene"));
    QVERIFY(QDir().mkpath(m_sources));
    scenefixture::resetProject(m_project);
    m_recorder = new ImportRecorder;
}

void TestImportUpright::cleanup()
{
    // The recorder goes first and the folder last: deleting a QTemporaryDir removes its files,
    // which the project may use until releaseAll has run.
    delete m_recorder;
    m_recorder = nullptr;
    scenefixture::releaseAll();
    delete m_dir;
    m_dir = nullptr;
}

SCENE_DATA* TestImportUpright::importOne(const QString& path)
{
    // The importer lives only for this call, while the record it reported is read by the caller
    // afterwards. The result is taken straight after importAll with no wait on an event loop, so
    // the import has to report before it returns.
    PanoramaImporter importer;
    m_recorder->listen(&importer);
    connect(&importer, &PanoramaImporter::sigLoadSceneEnd, m_recorder, &ImportRecorder::onScene);
    // Warnings join the recorder's other events under a prefix, so a test can filter them out or
    // print the whole sequence when an import fails.
    connect(&importer, &PanoramaImporter::warning, m_recorder,
            [this](QString text) { m_recorder->events << "warning:" + text; });
    importer.importAll({path});
    return m_recorder->records.size() == 1 ? m_recorder->records.first() : nullptr;
}

QString TestImportUpright::sceneFile(const SCENE_DATA* record, const QString& name) const
{
    // A scene's files lie in a folder named by its record's id.
    return m_project + "/Scene/" + QString::number(record->id) + "/" + name;
}

void TestImportUpright::jpegIsStoredUprightWithItsGps_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("littleEndian");
    // Sizes are whole 16-pixel blocks: every turn is lossless and whole.
    QTest::newRow("1 upright") << 1 << false;
    // The byte order varies between the rows, so that both little-endian and big-endian EXIF
    // blocks are read and rewritten.
    QTest::newRow("2 mirrored") << 2 << true;
    QTest::newRow("3 upside down") << 3 << false;
    QTest::newRow("4 flipped") << 4 << true;
    QTest::newRow("5 transposed") << 5 << false;
    QTest::newRow("6 a quarter turn clockwise") << 6 << true;
    QTest::newRow("7 transversed") << 7 << false;
    QTest::newRow("8 a quarter turn anticlockwise") << 8 << false;
}

void TestImportUpright::jpegIsStoredUprightWithItsGps()
{
    QFETCH(int, orientation);
    QFETCH(bool, littleEndian);
    // Orientations 5 to 8 swap the sides. The stored picture is then 256 x 512, so that the
    // upright one is 512 x 256 in every row.
    const bool sideways = orientation >= 5;
    const QSize stored = sideways ? QSize(256, 512) : QSize(512, 256);
    const QString path = m_sources + "/pano.jpg";
    const QByteArray source = ExifJpegWriter::withApp1Segment(
        ExifJpegWriter::encodeJpeg(quarters(stored.width(), stored.height()), 95),
        ExifJpegWriter::orientedGpsSegment(orientation, kLatitude, kLongitude, littleEndian));
    QVERIFY(writeBytes(path, source));
    // The reference is taken from the source before the import, by Qt's reader and not by the code
    // under test.
    const QImage expected = readUpright(path);
    QCOMPARE(expected.size(), QSize(512, 256));

    const SCENE_DATA* record = importOne(path);
    QVERIFY2(record, qPrintable(m_recorder->events.join('\n')));
    // A 2:1 picture upright: no warning that it would look stretched.
    QCOMPARE(m_recorder->events.filter("warning:"), QStringList());
    // The record must carry the upright size. For orientation 6 the stored size would be 256 x
    // 512.
    QCOMPARE(QSize(record->width, record->height), QSize(512, 256));
    QVERIFY(qAbs(record->exifLat - kLatitude) < 1e-6);
    QVERIFY(qAbs(record->exifLng - kLongitude) < 1e-6);

    // The stored copy stands upright as it is stored, and says so, so that
    // nothing turns it again.
    const QString copy = sceneFile(record, "pano.jpg");
    const QImage storedCopy = readStored(copy);
    QCOMPARE(storedCopy.size(), QSize(512, 256));
    QVERIFY2(closeColours(cornerColours(storedCopy), cornerColours(expected)),
             qPrintable(describe(cornerColours(storedCopy)) + " against " + describe(cornerColours(expected))));
    // A leftover orientation 5 to 8 would swap the sides here. Orientations 2 to 4 keep the size,
    // so the entry itself is read as well.
    QCOMPARE(readUpright(copy).size(), QSize(512, 256));
    const QByteArray copyBytes = readBytes(copy);
    const auto* copyData = reinterpret_cast<const unsigned char*>(copyBytes.constData());
    QCOMPARE(ExifOrientation::read(copyData, copyBytes.size()), 1);
    // An upright file is copied byte for byte.
    if (orientation == 1)
        QCOMPARE(copyBytes, source);

    // Its GPS position stays in the copy, for whoever reads it later.
    ExifReader exif;
    QCOMPARE(exif.parseFrom(copyData, quint32(copyBytes.size())), int(ExifReader::Parsed));
    QVERIFY(qAbs(exif.latitude() - kLatitude) < 1e-6);
    QVERIFY(qAbs(exif.longitude() - kLongitude) < 1e-6);

    // The preview and the thumbnail stand upright too.
    const QImage preview = readStored(sceneFile(record, "preview.jpg"));
    QCOMPARE(preview.size(), QSize(512, 256));
    QVERIFY2(closeColours(cornerColours(preview), cornerColours(expected)),
             qPrintable(describe(cornerColours(preview))));
    // The reference is scaled to the thumbnail's size first, so that both are sampled at the same
    // inset.
    const QImage thumbnail = m_recorder->thumbnails.first();
    QVERIFY(closeColours(cornerColours(thumbnail), cornerColours(expected.scaled(thumbnail.size()))));
}

void TestImportUpright::jpegWithSidesOffTheCodingBlocksLosesOnlyItsEdge()
{
    // A height of 1001 is no whole number of coded blocks (8 or 16 pixels):
    // a quarter turn cannot move the last part block without decoding.
    const QString path = m_sources + "/odd.jpg";
    // Orientation 6 turns clockwise, so the bottom edge becomes the left one and its part block
    // would have to come first, which JPEG cannot store. The width of 504 is no multiple of 16
    // either, but the left side becomes the top and its part block stays last, where it is
    // allowed.
    QVERIFY(writeBytes(path, ExifJpegWriter::withApp1Segment(ExifJpegWriter::encodeJpeg(quarters(504, 1001), 95),
                                                             ExifJpegWriter::orientedGpsSegment(6, kLatitude,
                                                                                                kLongitude))));
    const QImage expected = readUpright(path);
    QCOMPARE(expected.size(), QSize(1001, 504));

    const SCENE_DATA* record = importOne(path);
    QVERIFY2(record, qPrintable(m_recorder->events.join('\n')));
    const QImage storedCopy = readStored(sceneFile(record, "odd.jpg"));
    // The part block is left out, on one side only, and the scene says the
    // size it has.
    QCOMPARE(QSize(record->width, record->height), storedCopy.size());
    // The part block is at most 15 pixels. With blocks of 16 the width becomes 992, with blocks of
    // 8 it becomes 1000; both pass.
    QVERIFY2(storedCopy.width() < 1001 && storedCopy.width() > 1001 - 16,
             qPrintable(QString::number(storedCopy.width())));
    QCOMPARE(storedCopy.height(), 504);
    // The loss shifts the picture by a few pixels against the reference, far less than the inset
    // of 62, so the corners still compare.
    QVERIFY(closeColours(cornerColours(storedCopy), cornerColours(expected)));
    const QStringList warnings = m_recorder->events.filter("warning:");
    // The user is told of the loss once, with the size the stored picture really has, such as 992
    // x 504.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("%1 x 504").arg(storedCopy.width())),
             qPrintable(warnings.first()));
}

void TestImportUpright::tiffWithAnOrientationIsStoredUpright()
{
    const QString path = m_sources + "/side.tif";
    {
        // The block ends the writer's life, and so closes the file, before the file is read back.
        QImageWriter writer(path, "tiff");
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY2(writer.write(quarters(256, 512)), qPrintable(writer.errorString()));
    }
    // A plugin that cannot store an orientation gets its pixels turned by QImageWriter instead.
    // The file then has nothing left to test, hence the skip.
    QImageReader probe(path);
    if (probe.transformation() != QImageIOHandler::TransformationRotate90)
        QSKIP("this Qt's TIFF plugin keeps no orientation");
    const QImage expected = readUpright(path);
    QCOMPARE(expected.size(), QSize(512, 256));

    const SCENE_DATA* record = importOne(path);
    QVERIFY2(record, qPrintable(m_recorder->events.join('\n')));
    QCOMPARE(m_recorder->events.filter("warning:"), QStringList());
    QCOMPARE(QSize(record->width, record->height), QSize(512, 256));
    const QString copy = sceneFile(record, "side.tif");
    const QImage storedCopy = readStored(copy);
    QCOMPARE(storedCopy.size(), QSize(512, 256));
    // Exact equality holds here, unlike for JPEG, because the TIFF copy loses nothing when it is
    // turned.
    QCOMPARE(cornerColours(storedCopy), cornerColours(expected));
    QCOMPARE(readUpright(copy).size(), QSize(512, 256));
    const QImage preview = readStored(sceneFile(record, "preview.jpg"));
    QVERIFY(closeColours(cornerColours(preview), cornerColours(expected)));
    // The user's own file is left as it was.
    QCOMPARE(QImageReader(path).transformation(), QImageIOHandler::TransformationRotate90);
}

void TestImportUpright::turnRefusesAPictureTooLargeToHold()
{
    // A header that claims 20000 x 10000 pixels: refused before any
    // coefficient is read, and nothing is written.
    QByteArray jpeg = ExifJpegWriter::encodeJpeg(quarters(32, 16), 90);
    // FF C0 opens the baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height lies at offset 5 and the width at offset 7, both big-endian.
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    ExifBlockBuilder::put16(&jpeg, frame + 5, 10000, false);
    ExifBlockBuilder::put16(&jpeg, frame + 7, 20000, false);
    const QString source = m_sources + "/huge.jpg";
    QVERIFY(writeBytes(source, jpeg));
    const QString target = m_dir->path() + "/turned.jpg";
    QSize written;
    QString error;
    // The error must name the claimed size, width first, which shows that the refusal came from
    // the header and not from a later decoding failure.
    QVERIFY(!JpegLosslessTurn::write(source, 6, target, &written, &error));
    QVERIFY2(error.contains("20000 x 10000"), qPrintable(error));
    QVERIFY(!QFile::exists(target));
}

void TestImportUpright::orientationReadingSurvivesDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("hasEntry");
    // The expected orientation is what read returns, with 1 as the answer for a missing or
    // unusable block. hasEntry is what markUpright returns: whether it found an entry to set.
    const QByteArray picture = ExifJpegWriter::encodeJpeg(quarters(32, 16), 90);
    const QByteArray segment = ExifJpegWriter::orientedGpsSegment(6, kLatitude, kLongitude);
    QTest::newRow("whole") << ExifJpegWriter::withApp1Segment(picture, segment) << 6 << true;
    QTest::newRow("no EXIF") << picture << 1 << false;
    // Keeps the first 30 bytes of the file, while the lengths inside still promise the full
    // segment.
    QTest::newRow("cut inside the block") << ExifJpegWriter::withApp1Segment(picture, segment).left(30) << 1 << false;
    QByteArray farDirectory = segment;
    // Skips 4 bytes of marker and length, 6 of EXIF identifier and 4 of byte order and magic
    // number, which leads to the first byte of the directory offset.
    farDirectory[4 + 6 + 4] = char(0x7F); // IFD0 offset far past the segment
    QTest::newRow("directory past the segment") << ExifJpegWriter::withApp1Segment(picture, farDirectory) << 1 << false;
    QByteArray manyEntries = segment;
    // The directory follows the 8-byte TIFF header, so its entry count starts here.
    manyEntries[4 + 6 + 8] = char(0xFF); // entry count beyond the segment
    QTest::newRow("entries past the segment") << ExifJpegWriter::withApp1Segment(picture, manyEntries) << 1 << false;
    // 9 is outside the valid 1 to 8, so it reads as 1. The entry itself is sound, so markUpright
    // can still rewrite it and reports true.
    QByteArray outOfRange = ExifJpegWriter::orientedGpsSegment(9, kLatitude, kLongitude);
    QTest::newRow("orientation 9") << ExifJpegWriter::withApp1Segment(picture, outOfRange) << 1 << true;
}

void TestImportUpright::orientationReadingSurvivesDamagedBlocks()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(int, orientation);
    QFETCH(bool, hasEntry);
    // markUpright writes into the buffer, so the test works on a copy whose data() is its own.
    QByteArray bytes = jpeg;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    QCOMPARE(ExifOrientation::read(data, bytes.size()), orientation);
    QCOMPARE(ExifOrientation::markUpright(data, bytes.size()), hasEntry);
    // Read again after marking: a found entry now says 1, and a block without a usable entry still
    // reads as 1.
    QCOMPARE(ExifOrientation::read(data, bytes.size()), 1);
}

ZLV_TEST_GUILESS_MAIN(TestImportUpright)

#include "tst_importupright.moc"
