/*
 * Writes synthetic gradients as JPEG tiles, in one call or piece by piece through a stream, and
 * checks the pixels read back, the bytes on disk and what is left behind when a write fails. The
 * pixel and stream comparisons cut their tile out of a larger gradient, so the writer has to
 * follow a stride longer than the tile's own rows. Each test works in its own temporary folder, so
 * no files pass between tests. A stream must be begun, given all the rows it was promised and then
 * finished; the last test stops short of that on purpose.
 */
#include "filesizelimit.h"
#include "jpegtilewriter.h"
#include "zlvtestmain.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Red grows to the right, green downwards, blue is fixed: a swapped channel
// or a wrong row stride shows at once.
QImage gradient(const QSize& size, QImage::Format format)
{
    // Painted in RGB32 because setPixel takes a colour index, not a colour, in an indexed format.
    // Dividing by the side less one makes the last column and row reach 255, so a side of one
    // pixel would divide by zero. In a 300 x 200 picture, pixel (160, 95) gets red 160 * 255 / 299
    // = 136 and green 95 * 255 / 199 = 121.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / (size.width() - 1), y * 255 / (size.height() - 1), 60));
    // A format with fewer bits loses colour here, before a test takes its expected pixels, so that
    // loss is not counted against the writer.
    return image.convertToFormat(format);
}

// A view into the middle of a larger picture, sharing its rows.
QImage viewInto(const QImage& image, const QRect& rect)
{
    // Needs a format of whole bytes per pixel: a depth below 8 would give 0 and lose the left
    // offset.
    const int bytesPerPixel = image.depth() / 8;
    // The view owns no pixels, so the larger picture must outlive it. For the part at (100, 50) of
    // an RGB888 picture 300 pixels wide, it starts 50 * 900 + 100 * 3 = 45300 bytes in, and a row
    // of 120 pixels uses 360 of the 900 bytes of its stride.
    return QImage(image.constBits() + rect.top() * image.bytesPerLine() + rect.left() * bytesPerPixel, rect.width(),
                  rect.height(), image.bytesPerLine(), image.format());
}

} // namespace

class TestJpegTileWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesWhatItIsGiven_data();
    void writesWhatItIsGiven();
    void failureLeavesNoFile();
    void lastBytesOnAFullDiskAreAFailure_data();
    void lastBytesOnAFullDiskAreAFailure();
    void streamInPiecesWritesTheSameFile_data();
    void streamInPiecesWritesTheSameFile();
    void unfinishedStreamLeavesNoFile();
};

void TestJpegTileWriter::writesWhatItIsGiven_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("grey");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << false;
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << false;
    QTest::newRow("RGB888") << int(QImage::Format_RGB888) << false;
    QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8) << true;
    QTest::newRow("RGB16, converted first") << int(QImage::Format_RGB16) << false;
}

void TestJpegTileWriter::writesWhatItIsGiven()
{
    QFETCH(int, format);
    QFETCH(bool, grey);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage whole = gradient(QSize(300, 200), QImage::Format(format));
    const QRect part(100, 50, 120, 90);
    const QImage view = viewInto(whole, part);
    const QString path = dir.filePath("tile.jpg");
    QVERIFY(JpegTileWriter::write(view, path));

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage back = reader.read();
    QCOMPARE(back.size(), part.size());
    // Two points near opposite corners and one in the middle. Tile pixel (60, 45) is (160, 95) in
    // the whole picture, so red 136 and green 121 are expected; a tile taken from the picture's
    // origin would give 51 and 57.
    for (const QPoint& at : {QPoint(2, 2), QPoint(60, 45), QPoint(117, 87)}) {
        const QRgb expected = whole.pixel(part.topLeft() + at);
        const QRgb got = back.pixel(at);
        // JPEG is lossy, so exact equality cannot be asked for; 8 is still far less than the gap a
        // red and blue swap makes in the middle, 136 against 60.
        const int tolerance = 8;
        if (grey) {
            QVERIFY2(qAbs(qGray(got) - qGray(expected)) <= tolerance, qPrintable(QString::number(qGray(got))));
            continue;
        }
        QVERIFY2(qAbs(qRed(got) - qRed(expected)) <= tolerance, qPrintable(QString::number(qRed(got))));
        QVERIFY2(qAbs(qGreen(got) - qGreen(expected)) <= tolerance, qPrintable(QString::number(qGreen(got))));
        QVERIFY2(qAbs(qBlue(got) - qBlue(expected)) <= tolerance, qPrintable(QString::number(qBlue(got))));
    }
}

void TestJpegTileWriter::failureLeavesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage image = gradient(QSize(64, 64), QImage::Format_RGB32);
    // A folder where the file must go, and a folder that does not exist.
    QVERIFY(QDir().mkpath(dir.filePath("taken.jpg")));
    QVERIFY(!JpegTileWriter::write(image, dir.filePath("taken.jpg")));
    // The writer must fail here without creating the parent folder.
    QVERIFY(!JpegTileWriter::write(image, dir.filePath("missing/tile.jpg")));
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    QVERIFY(!JpegTileWriter::write(QImage(), dir.filePath("null.jpg")));
    QVERIFY(!QFileInfo::exists(dir.filePath("null.jpg")));
    // A link at the tile's name: the file it points to is left as it was.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString theirs = elsewhere.filePath("theirs.txt");
    QFile file(theirs);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("theirs") == 6);
    // Closing flushes the six bytes before the writer meets the link, and lets the same QFile be
    // opened again for reading.
    file.close();
    QVERIFY(QFile::link(theirs, dir.filePath("linked.jpg")));
    QVERIFY(!JpegTileWriter::write(image, dir.filePath("linked.jpg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("theirs"));
}

void TestJpegTileWriter::lastBytesOnAFullDiskAreAFailure_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32, read as it lies") << int(QImage::Format_RGB32);
    QTest::newRow("RGB16, converted first") << int(QImage::Format_RGB16);
    QTest::newRow("Indexed8, converted first") << int(QImage::Format_Indexed8);
    QTest::newRow("ARGB32 premultiplied, converted first") << int(QImage::Format_ARGB32_Premultiplied);
}

void TestJpegTileWriter::lastBytesOnAFullDiskAreAFailure()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Small enough that no conversion is split over the thread pool: the
    // write runs in a forked child, which must not need other threads.
    const QImage image = gradient(QSize(150, 100), QImage::Format(format));
    // An unlimited write of the same image comes first, to learn the full size from which the
    // limit is derived.
    QVERIFY(JpegTileWriter::write(image, dir.filePath("whole.jpg")));
    const qint64 size = QFileInfo(dir.filePath("whole.jpg")).size();
    // Keeps size - 100 well above zero, so the limited write gets most of its bytes out before it
    // fails.
    QVERIFY(size > 1000);

    // The disk is full a hundred bytes before the end: the last buffered
    // write is the one that fails.
    const QString path = dir.filePath("tile.jpg");
    QCOMPARE(zlvtest::runWithFileSizeLimit(size - 100, [&]() { return JpegTileWriter::write(image, path); }), 1);
    QVERIFY(!QFileInfo::exists(path));
}

void TestJpegTileWriter::streamInPiecesWritesTheSameFile_data()
{
    QTest::addColumn<int>("format");
    // JPEG codes rows in blocks of 8, so pieces of 7 or 13 rows split a block over several calls,
    // while 32 ends on a block's edge.
    QTest::addColumn<int>("piece");
    QTest::newRow("RGB888, a row at a time") << int(QImage::Format_RGB888) << 1;
    QTest::newRow("RGB888, pieces across coded rows") << int(QImage::Format_RGB888) << 7;
    QTest::newRow("RGB888, strips of 32 rows") << int(QImage::Format_RGB888) << 32;
    QTest::newRow("RGB32, strips of 32 rows") << int(QImage::Format_RGB32) << 32;
    QTest::newRow("Grayscale8, pieces across coded rows") << int(QImage::Format_Grayscale8) << 13;
}

void TestJpegTileWriter::streamInPiecesWritesTheSameFile()
{
    QFETCH(int, format);
    QFETCH(int, piece);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage whole = gradient(QSize(300, 200), QImage::Format(format));
    const QRect part(100, 50, 120, 90);
    const QImage view = viewInto(whole, part);
    QVERIFY(JpegTileWriter::write(view, dir.filePath("whole.jpg")));

    JpegTileStream stream;
    QVERIFY(stream.begin(dir.filePath("streamed.jpg"), part.width(), part.height(), view.format()));
    // With pieces of 7, the 90 rows take twelve full calls and one of 6; qMin keeps the last call
    // from reading past the tile.
    for (int top = 0; top < part.height(); top += piece)
        QVERIFY(stream.writeRows(view.constScanLine(top), view.bytesPerLine(), qMin(piece, part.height() - top)));
    QVERIFY(stream.finish());

    QFile expected(dir.filePath("whole.jpg"));
    QFile streamed(dir.filePath("streamed.jpg"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QVERIFY(streamed.open(QIODevice::ReadOnly));
    // Byte equality, not a tolerance: how the rows are divided must not influence the coding at
    // all.
    QCOMPARE(streamed.readAll(), expected.readAll());
}

void TestJpegTileWriter::unfinishedStreamLeavesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage image = gradient(QSize(64, 64), QImage::Format_RGB888);
    const QString path = dir.filePath("tile.jpg");
    {
        // Dropped half-way, as when the decoder gives up.
        JpegTileStream stream;
        QVERIFY(stream.begin(path, 64, 64, image.format()));
        QVERIFY(stream.writeRows(image.constBits(), image.bytesPerLine(), 32));
        // The incomplete file already stands at its final name, so its absence after the block
        // shows that dropping the stream removed it.
        QVERIFY(QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    // Finished before its last row.
    JpegTileStream stream;
    QVERIFY(stream.begin(path, 64, 64, image.format()));
    QVERIFY(stream.writeRows(image.constBits(), image.bytesPerLine(), 32));
    // Only 32 of the 64 promised rows were given, so finishing has to report failure and remove
    // the file itself, while the stream object is still alive.
    QVERIFY(!stream.finish());
    QVERIFY(!QFileInfo::exists(path));
    // A format libjpeg cannot read as it lies writes nothing.
    QVERIFY(!stream.begin(path, 64, 64, QImage::Format_RGB16));
    QVERIFY(!QFileInfo::exists(path));
}

ZLV_TEST_GUILESS_MAIN(TestJpegTileWriter)
#include "tst_jpegtilewriter.moc"
