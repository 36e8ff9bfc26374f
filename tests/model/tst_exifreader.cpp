/*
 * Feeds an EXIF reader with JPEG files built in memory, sound and damaged, and checks its result
 * code and the position it gives. A builder makes the EXIF block, helpers overwrite single fields
 * or shorten the segment, and the result is spliced into one small picture. Damage to the file
 * frame, the TIFF header or a directory gives an error code, while a damaged GPS value merely
 * loses that coordinate and the file still counts as parsed. The last test writes a file to disk
 * and reads it back.
 */
#include "exifreader.h"

#include "exifblockbuilder.h"
#include "exifjpegwriter.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "zlvtestmain.h"

namespace {

using Builder = ExifBlockBuilder;

// 22° 32' 24" and 43° 10' 30"
constexpr double kLatitude = 22.54;
// Degrees plus minutes / 60 plus seconds / 3600: 43 + 10/60 + 30/3600 = 43.175, and likewise 22 +
// 32/60 + 24/3600 = 22.54.
constexpr double kLongitude = 43.175;

// Inside an APP1 segment the EXIF data starts after the marker and the length.
constexpr int kApp1Header = 4;

// Encoded once and then shared, so the crafted files differ only in their APP1 segment. It is
// empty if Qt has no JPEG writer, which initTestCase checks first.
QByteArray baseJpeg()
{
    static const QByteArray jpeg = [] {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        return ExifJpegWriter::encodeJpeg(image, 80);
    }();
    return jpeg;
}

QByteArray jpegWith(const QByteArray& app1)
{
    return ExifJpegWriter::withApp1Segment(baseJpeg(), app1);
}

// The order of the four entries matters: 0 is the latitude reference, 1 the latitude, 2 the
// longitude reference, 3 the longitude. Rows below address entries by these numbers. Degrees are
// stored without a sign; the reference letter carries it.
Builder gpsBlock(bool littleEndian, char latitudeRef = 'N', char longitudeRef = 'E')
{
    Builder builder(littleEndian);
    builder.addReference(Builder::LatitudeRef, latitudeRef);
    builder.addDegrees(Builder::Latitude, 22, 32, 24);
    builder.addReference(Builder::LongitudeRef, longitudeRef);
    builder.addDegrees(Builder::Longitude, 43, 10, 30);
    return builder;
}

// The APP1 segment of builder with a 32-bit field at an EXIF data position replaced.
QByteArray app1With32(const Builder& builder, bool littleEndian, int exifPosition, quint32 value)
{
    QByteArray app1 = builder.app1Segment();
    // Positions count from the start of the EXIF data, so position 8 is byte 12 of the segment.
    // littleEndian should match the builder, unless a row wants the field in the wrong order.
    Builder::put32(&app1, kApp1Header + exifPosition, value, littleEndian);
    return app1;
}

QByteArray app1With16(const Builder& builder, bool littleEndian, int exifPosition, quint16 value)
{
    QByteArray app1 = builder.app1Segment();
    Builder::put16(&app1, kApp1Header + exifPosition, value, littleEndian);
    return app1;
}

// The APP1 segment cut to exifLength bytes of EXIF data, its length field
// telling the truth.
QByteArray app1CutTo(const Builder& builder, int exifLength)
{
    QByteArray app1 = builder.app1Segment().left(kApp1Header + exifLength);
    // The length counts its own two bytes but not the marker, so 100 bytes of EXIF data give 102.
    // JPEG lengths are big-endian whatever the byte order of the EXIF block.
    Builder::put16(&app1, 2, quint16(exifLength + 2), false);
    return app1;
}

// Value field of the i-th GPS entry.
int valueField(const Builder& builder, int entry)
{
    // A directory entry has 12 bytes: tag 2, format 2, count 4, value 4. Three rationals take 24
    // bytes and do not fit in the value, so for a coordinate this field holds the offset to them.
    return builder.gpsEntryPosition(entry) + 8;
}

int parse(ExifReader* reader, const QByteArray& bytes)
{
    return reader->parseFrom(reinterpret_cast<const unsigned char*>(bytes.constData()), quint32(bytes.size()));
}

// An absolute tolerance in degrees. It allows for rounding in the division by 60 and 3600 and also
// works when the expected value is 0.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

} // namespace

class TestExifReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, instead of letting them fail one
        // by one over an empty picture.
        QVERIFY2(!baseJpeg().isEmpty(), "Qt cannot write JPEG here");
    }

    void goodBlock_data()
    {
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<char>("latitudeRef");
        QTest::addColumn<char>("longitudeRef");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("MM north east") << false << 'N' << 'E' << kLatitude << kLongitude;
        QTest::newRow("II north east") << true << 'N' << 'E' << kLatitude << kLongitude;
        QTest::newRow("MM south west") << false << 'S' << 'W' << -kLatitude << -kLongitude;
        QTest::newRow("II south west") << true << 'S' << 'W' << -kLatitude << -kLongitude;
        // This row and the next change one sign only, so a reader that applied one reference to
        // both coordinates would fail.
        QTest::newRow("II south east") << true << 'S' << 'E' << -kLatitude << kLongitude;
        QTest::newRow("MM north west") << false << 'N' << 'W' << kLatitude << -kLongitude;
    }
    void goodBlock()
    {
        QFETCH(bool, littleEndian);
        QFETCH(char, latitudeRef);
        QFETCH(char, longitudeRef);
        QFETCH(double, latitude);
        QFETCH(double, longitude);

        ExifReader reader;
        QCOMPARE(parse(&reader, jpegWith(gpsBlock(littleEndian, latitudeRef, longitudeRef).app1Segment())),
                 int(ExifReader::Parsed));
        QCOMPARE(reader.isLittleEndian(), littleEndian);
        QCOMPARE(reader.latitudeRef(), latitudeRef);
        QCOMPARE(reader.longitudeRef(), longitudeRef);
        QVERIFY2(near(reader.latitude(), latitude), qPrintable(QString::number(reader.latitude(), 'g', 17)));
        QVERIFY2(near(reader.longitude(), longitude), qPrintable(QString::number(reader.longitude(), 'g', 17)));
    }

    // Crafted files: result code and the position that may be taken from them.
    void craftedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");

        const int parsed = ExifReader::Parsed;
        const int notJpeg = ExifReader::NotJpeg;
        const int noExif = ExifReader::NoExifSegment;
        const int badOrder = ExifReader::BadByteOrder;
        const int corrupt = ExifReader::CorruptSegment;
        const Builder be = gpsBlock(false);
        const Builder le = gpsBlock(true);
        const QByteArray good = jpegWith(be.app1Segment());

        // Where the file starts and ends.
        QTest::newRow("empty") << QByteArray() << noExif << 0.0 << 0.0;
        QTest::newRow("three bytes") << QByteArray("\xFF\xD8\xFF", 3) << noExif << 0.0 << 0.0;
        // Start and end marker are both there, so this is an empty JPEG rather than something
        // else: the code is that of a missing segment.
        QTest::newRow("markers only") << QByteArray("\xFF\xD8\xFF\xD9", 4) << noExif << 0.0 << 0.0;
        QTest::newRow("no start marker") << QByteArray("\x00\xD8", 2) + good.mid(2) << notJpeg << 0.0 << 0.0;
        // The EXIF block is whole, yet the file is refused: a missing end marker outweighs a
        // readable position.
        QTest::newRow("no end marker, GPS inside") << good.left(good.size() - 1) << notJpeg << 0.0 << 0.0;
        QTest::newRow("bytes after end marker") << good + QByteArray("\x00", 1) << notJpeg << 0.0 << 0.0;

        // Finding the EXIF segment.
        QTest::newRow("plain JPEG without APP1") << baseJpeg() << noExif << 0.0 << 0.0;
        {
            QByteArray app1 = be.app1Segment();
            // Replaces the four letters of the Exif identifier with as many others, so the length
            // field and later positions stay right. Such a segment is passed over, not reported as
            // corrupt.
            app1.replace(kApp1Header, 4, "XMP ");
            QTest::newRow("APP1 that is not Exif") << jpegWith(app1) << noExif << 0.0 << 0.0;
        }
        {
            QByteArray app1 = be.app1Segment();
            // The smallest usable length is 16: 2 for the length itself, 6 for the Exif identifier
            // and 8 for the TIFF header.
            Builder::put16(&app1, 2, 15, false);
            QTest::newRow("APP1 length below 16") << jpegWith(app1) << corrupt << 0.0 << 0.0;
        }
        {
            QByteArray app1 = be.app1Segment();
            Builder::put16(&app1, 2, 0xFFFF, false);
            QTest::newRow("APP1 length beyond file") << jpegWith(app1) << corrupt << 0.0 << 0.0;
        }
        {
            // The 2 is the start marker before the segment. The appended end marker gets the file
            // past the check of its ends, so what fails is the segment length, which still
            // promises the full block.
            const QByteArray file = good.left(2 + kApp1Header + be.gpsEntryPosition(1)) + QByteArray("\xFF\xD9", 2);
            QTest::newRow("file cut inside GPS directory") << file << corrupt << 0.0 << 0.0;
        }

        // TIFF header.
        {
            QByteArray app1 = be.app1Segment();
            // Position 6 is the first letter of the byte order mark, just after the identifier, so
            // MM becomes IM.
            app1[kApp1Header + 6] = 'I';
            QTest::newRow("mixed byte order mark") << jpegWith(app1) << badOrder << 0.0 << 0.0;
        }
        QTest::newRow("magic not 42") << jpegWith(app1With16(be, false, 8, 43)) << corrupt << 0.0 << 0.0;
        // 42 written big-endian into a little-endian block is read as 0x2A00, which is 10752.
        QTest::newRow("magic in the other byte order")
            << jpegWith(app1With16(le, false, 8, 42)) << corrupt << 0.0 << 0.0;

        // Offsets and counts of the directories.
        const int ifd0Offset = Builder::ifd0OffsetPosition();
        QTest::newRow("IFD0 offset far outside")
            << jpegWith(app1With32(be, false, ifd0Offset, 0xFFFFFFF0u)) << corrupt << 0.0 << 0.0;
        // Offsets count from the TIFF header at position 6. In 32 bits 0xFFFFFFFA + 6 is 0, so a
        // bounds check on the wrapped sum would let it through.
        QTest::newRow("IFD0 offset that wraps in 32 bits")
            << jpegWith(app1With32(le, true, ifd0Offset, 0xFFFFFFFAu)) << corrupt << 0.0 << 0.0;
        // These bytes lie behind the segment but may still be inside the file. The limit for an
        // offset is the end of the segment, not that of the file.
        QTest::newRow("IFD0 offset past APP1 into picture data")
            << jpegWith(app1With32(be, false, ifd0Offset, quint32(be.exifData().size() + 40)))
            << corrupt << 0.0 << 0.0;
        // 65535 entries of 12 bytes would need 786420 bytes, far more than a segment can hold.
        QTest::newRow("IFD0 huge count")
            << jpegWith(app1With16(be, false, be.ifd0Position(), 0xFFFF)) << corrupt << 0.0 << 0.0;
        {
            Builder withExif = gpsBlock(true);
            withExif.setExifSubDirectory(true);
            QTest::newRow("EXIF sub-directory and GPS")
                << jpegWith(withExif.app1Segment()) << parsed << kLatitude << kLongitude;
            // No position is taken from this directory, but its count must still fit: the file is
            // corrupt although its GPS block is sound.
            QTest::newRow("EXIF sub-directory huge count")
                << jpegWith(app1With16(withExif, true, withExif.exifDirectoryPosition(), 0xFFFF))
                << corrupt << 0.0 << 0.0;
        }
        {
            // Parsed does not promise a position: without GPS data, or with an empty GPS
            // directory, both coordinates are 0.
            Builder noGps(false);
            noGps.setExifSubDirectory(true);
            QTest::newRow("no GPS directory") << jpegWith(noGps.app1Segment()) << parsed << 0.0 << 0.0;
            Builder emptyGps(true);
            emptyGps.setGpsDirectory(true);
            QTest::newRow("empty GPS directory") << jpegWith(emptyGps.app1Segment()) << parsed << 0.0 << 0.0;
        }
        // IFD0 holds one entry (GPS); its value field is the GPS offset.
        const int gpsOffset = be.ifd0Position() + 2 + 8;
        // A GPS offset that leads outside is treated as if there were no GPS directory, whereas
        // the same fault in the IFD0 offset makes the file corrupt.
        QTest::newRow("GPS offset far outside: no GPS")
            << jpegWith(app1With32(be, false, gpsOffset, 0xFFFFFF00u)) << parsed << 0.0 << 0.0;
        QTest::newRow("GPS offset that wraps in 32 bits: no GPS")
            << jpegWith(app1With32(be, false, gpsOffset, 0xFFFFFFFAu)) << parsed << 0.0 << 0.0;
        // Here the directory can be reached but its entries cannot fit, and that is corrupt again.
        QTest::newRow("GPS huge count")
            << jpegWith(app1With16(be, false, be.gpsDirectoryPosition(), 0xFFFF)) << corrupt << 0.0 << 0.0;

        // Segments cut short, with a length field that tells the truth.
        QTest::newRow("segment cut before GPS count: no GPS")
            << jpegWith(app1CutTo(be, be.gpsDirectoryPosition() + 3)) << parsed << 0.0 << 0.0;
        // Entries 0 and 1 remain, but the count still says four. The latitude in entry 1 is not
        // rescued.
        QTest::newRow("segment cut inside GPS entries")
            << jpegWith(app1CutTo(be, be.gpsEntryPosition(2))) << corrupt << 0.0 << 0.0;
        // The longitude was added last, so its rationals end the block. One missing byte costs the
        // longitude and leaves the latitude alone.
        QTest::newRow("longitude rationals one byte short")
            << jpegWith(app1CutTo(le, le.exifData().size() - 1)) << parsed << kLatitude << 0.0;

        // GPS entries.
        QTest::newRow("latitude rationals far outside")
            << jpegWith(app1With32(be, false, valueField(be, 1), 0xFFFFFFF0u)) << parsed << 0.0 << kLongitude;
        QTest::newRow("latitude rationals offset wraps in 32 bits")
            << jpegWith(app1With32(le, true, valueField(le, 1), 0xFFFFFFFAu)) << parsed << 0.0 << kLongitude;
        // Counted from the TIFF header at position 6, this offset points 6 bytes past the end of
        // the segment.
        QTest::newRow("latitude rationals past APP1 into picture data")
            << jpegWith(app1With32(be, false, valueField(be, 1), quint32(be.exifData().size())))
            << parsed << 0.0 << kLongitude;
        // The count sits 4 bytes into the entry. A coordinate needs exactly degrees, minutes and
        // seconds, so 2 is not read as a shorter form.
        QTest::newRow("latitude count 2")
            << jpegWith(app1With32(be, false, be.gpsEntryPosition(1) + 4, 2)) << parsed << 0.0 << kLongitude;
        // At 8 bytes each this count overflows 32 bits: the product wraps to 0xFFFFFFF8.
        QTest::newRow("latitude count huge")
            << jpegWith(app1With32(le, true, le.gpsEntryPosition(1) + 4, 0xFFFFFFFFu)) << parsed << 0.0
            << kLongitude;
        // The format sits 2 bytes into the entry. 10 is the signed rational; coordinates use 5,
        // the unsigned one.
        QTest::newRow("latitude signed rational format")
            << jpegWith(app1With16(be, false, be.gpsEntryPosition(1) + 2, 10)) << parsed << 0.0 << kLongitude;
        {
            Builder b(false);
            // The sign cannot be settled while the value is being read, because its reference may
            // come later in the directory.
            b.addDegrees(Builder::Latitude, 22, 32, 24);
            b.addReference(Builder::LatitudeRef, 'S');
            b.addDegrees(Builder::Longitude, 43, 10, 30);
            b.addReference(Builder::LongitudeRef, 'W');
            QTest::newRow("references after values") << jpegWith(b.app1Segment()) << parsed << -kLatitude
                                                      << -kLongitude;
        }
        {
            Builder b(true);
            b.addReference(Builder::LatitudeRef, 'S');
            b.addDegrees(Builder::Latitude, 22, 32, 24);
            // If each S simply flipped the sign, the second would turn the latitude north again.
            b.addReference(Builder::LatitudeRef, 'S');
            QTest::newRow("repeated reference keeps the sign") << jpegWith(b.app1Segment()) << parsed
                                                               << -kLatitude << 0.0;
        }
        {
            Builder b(true);
            // Without a reference the value stays positive, as for north or east.
            b.addDegrees(Builder::Longitude, 43, 10, 30);
            QTest::newRow("value without reference") << jpegWith(b.app1Segment()) << parsed << 0.0 << kLongitude;
        }
        {
            Builder b(false);
            // A zero denominator drops only its own part: 22 + 0 + 24/3600 is about 22.00667. The
            // longitude has fractions in degrees and minutes: 43.5 + 10.5/60 = 43.675.
            b.addRationals(Builder::Latitude, { { 22, 1 }, { 32, 0 }, { 24, 1 } });
            b.addRationals(Builder::Longitude, { { 87, 2 }, { 21, 2 }, { 0, 0 } });
            QTest::newRow("zero denominators count as 0") << jpegWith(b.app1Segment()) << parsed
                                                          << 22.0 + 24.0 / 3600.0 << 43.5 + 10.5 / 60.0;
        }
        {
            Builder b(true);
            // These two entries point far outside, but nothing is taken from them, so they must
            // not spoil the latitude that follows.
            b.addRawEntry(Builder::Altitude, 5, 1, 0xFFFFFFF0u);
            b.addRawEntry(0x1234, 5, 0xFFFFFFFFu, 0xFFFFFFF0u);
            b.addReference(Builder::LatitudeRef, 'N');
            b.addDegrees(Builder::Latitude, 22, 32, 24);
            QTest::newRow("unused entries with wild offsets") << jpegWith(b.app1Segment()) << parsed
                                                              << kLatitude << 0.0;
        }

        // Positions off the globe are read as no position at all.
        const auto position = [](bool littleEndian, quint32 latDegrees, char latRef, quint32 lngDegrees, char lngRef) {
            Builder b(littleEndian);
            b.addReference(Builder::LatitudeRef, latRef);
            b.addDegrees(Builder::Latitude, latDegrees, 0, 0);
            b.addReference(Builder::LongitudeRef, lngRef);
            b.addDegrees(Builder::Longitude, lngDegrees, 0, 0);
            return jpegWith(b.app1Segment());
        };
        // One coordinate out of range discards the other too: latitude 22 is valid here and still
        // comes back as 0.
        QTest::newRow("longitude -999") << position(false, 22, 'N', 999, 'W') << parsed << 0.0 << 0.0;
        QTest::newRow("latitude 91 south") << position(true, 91, 'S', 43, 'E') << parsed << 0.0 << 0.0;
        QTest::newRow("longitude 181") << position(true, 22, 'N', 181, 'E') << parsed << 0.0 << 0.0;
        // The limits themselves, 90 and 180, belong to the valid range.
        QTest::newRow("both at their limits") << position(false, 90, 'S', 180, 'W') << parsed << -90.0 << -180.0;
        {
            Builder b(true);
            // 89 + 59/60 + 3601/3600 is about 90.98. The degrees alone would pass, so the range
            // has to be checked on the sum.
            b.addRationals(Builder::Latitude, { { 89, 1 }, { 59, 1 }, { 3601, 1 } });
            QTest::newRow("seconds carry the latitude past 90") << jpegWith(b.app1Segment()) << parsed << 0.0
                                                                << 0.0;
        }
    }
    void craftedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(double, latitude);
        QFETCH(double, longitude);

        // An exact copy, so that a sanitizer build catches any read past the end.
        QByteArray exact(file.constData(), file.size());
        ExifReader reader;
        QCOMPARE(parse(&reader, exact), code);
        // With an error code the position is not compared; those rows hold 0 merely to fill the
        // columns.
        if (code == ExifReader::Parsed) {
            QVERIFY2(near(reader.latitude(), latitude), qPrintable(QString::number(reader.latitude(), 'g', 17)));
            QVERIFY2(near(reader.longitude(), longitude),
                     qPrintable(QString::number(reader.longitude(), 'g', 17)));
        }
    }

    void nullData()
    {
        ExifReader reader;
        // The stated size of 1000 must not lead to a read: null gives the same code as an empty
        // file.
        QCOMPARE(reader.parseFrom(nullptr, 1000), int(ExifReader::NoExifSegment));
    }

    // A reader used for several pictures keeps nothing of the previous one.
    void reusedReaderStartsClean()
    {
        ExifReader reader;
        // Little-endian, south and west: each field checked below now differs from its cleared
        // state, so a leftover would show.
        QCOMPARE(parse(&reader, jpegWith(gpsBlock(true, 'S', 'W').app1Segment())), int(ExifReader::Parsed));
        QVERIFY(reader.latitude() < 0);

        Builder noGps(false);
        QCOMPARE(parse(&reader, jpegWith(noGps.app1Segment())), int(ExifReader::Parsed));
        QCOMPARE(reader.latitude(), 0.0);
        QCOMPARE(reader.longitude(), 0.0);
        QCOMPARE(reader.latitudeRef(), '\0');
        QCOMPARE(reader.longitudeRef(), '\0');
        QCOMPARE(reader.isLittleEndian(), false);

        QCOMPARE(parse(&reader, jpegWith(gpsBlock(true).app1Segment())), int(ExifReader::Parsed));
        // This input fails at the very start of parsing, so the old position has to be cleared
        // before the first check can return.
        QCOMPARE(parse(&reader, QByteArray("not a picture")), int(ExifReader::NotJpeg));
        QCOMPARE(reader.latitude(), 0.0);
        QCOMPARE(reader.latitudeRef(), '\0');
    }

    // A real picture file written with a GPS block: Qt still reads the
    // picture, and the reader gives back the position that was written.
    void realJpegFile_data()
    {
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("MM north east") << false << 48.8583701 << 2.2944813;
        QTest::newRow("II south west") << true << -33.8567844 << -151.2152967;
        // A latitude of exactly 0 is a real position here, and the longitude close to 180 must
        // survive beside it.
        QTest::newRow("II on the equator") << true << 0.0 << 179.9999;
    }
    void realJpegFile()
    {
        QFETCH(bool, littleEndian);
        QFETCH(double, latitude);
        QFETCH(double, longitude);

        // The directory and the picture in it are removed when this object goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("panorama.jpg"));
        QImage image(256, 128, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x, y * 2, (x + y) & 0xFF));
        }
        QVERIFY(ExifJpegWriter::writeJpegWithGps(path, image, latitude, longitude, littleEndian));

        QImage readBack(path);
        // Only the size is compared, since JPEG compression does not keep pixel values exactly.
        QCOMPARE(readBack.size(), image.size());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ExifReader reader;
        QCOMPARE(parse(&reader, bytes), int(ExifReader::Parsed));
        QCOMPARE(reader.isLittleEndian(), littleEndian);
        // Seconds are stored to 1/10000: a few millimetres.
        QVERIFY2(qAbs(reader.latitude() - latitude) < 1e-7, qPrintable(QString::number(reader.latitude(), 'g', 17)));
        // 1/10000 of a second is about 2.8e-8 degrees, so rounding to that step stays within 1e-7.
        // The 1e-9 of near() would be too strict here.
        QVERIFY2(qAbs(reader.longitude() - longitude) < 1e-7,
                 qPrintable(QString::number(reader.longitude(), 'g', 17)));
    }
};

ZLV_TEST_GUILESS_MAIN(TestExifReader)
#include "tst_exifreader.moc"
