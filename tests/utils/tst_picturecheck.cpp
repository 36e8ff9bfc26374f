/*
 * Writes generated picture bytes to files and asks PictureCheck about each one twice, through
 * problem for the refusal text and through read for the decoded image. A row's expected problem
 * decides which results are checked: a clean row must decode to 64 x 32, a refused one must carry
 * the expected words. The aspect ratio test needs no file and works on bare sizes.
 */
#include "hostilepictures.h"
#include "picturecheck.h"
#include "zlvtestmain.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

// Every picture the program reads is checked from its header before it is
// decoded; damaged JPEGs are refused rather than read partly grey.
class TestPictureCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row added here.
    void picturesAreCheckedBeforeDecoding_data();
    void picturesAreCheckedBeforeDecoding();
    void stretched_data();
    void stretched();

private:
    QTemporaryDir m_dir;
};

namespace {

// The buffer writes straight into bytes, so the picture is encoded without touching the disk.
QByteArray encoded(int width, int height, const char* format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

} // namespace

void TestPictureCheck::picturesAreCheckedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem"); // part of the refusal; empty: accepted and read
    QTest::newRow("small JPEG") << encoded(64, 32, "JPG") << "";
    QTest::newRow("small PNG") << encoded(64, 32, "PNG") << "";
    QTest::newRow("JPEG claiming 32768 x 65500") << hostilepictures::jpegClaiming(32768, 65500) << "32768 x 65500";
    QTest::newRow("JPEG claiming 40000 x 20000") << hostilepictures::jpegClaiming(40000, 20000) << "40000 x 20000";
    QTest::newRow("PNG claiming 32768 x 60000") << hostilepictures::pngClaiming(32768, 60000) << "32768 x 60000";
    // 32768 x 16384 is 536,870,912 pixels; at four bytes each that makes 2,147,483,648 bytes, one
    // more than a signed 32-bit int can hold.
    QTest::newRow("PNG too large to read whole") << hostilepictures::pngClaiming(32768, 16384) << "32768 x 16384";
    QTest::newRow("truncated JPEG") << hostilepictures::truncatedJpeg(512, 256) << "damaged or incomplete";
    QTest::newRow("not a picture") << QByteArray("plain text") << "not a picture";
}

void TestPictureCheck::picturesAreCheckedBeforeDecoding()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    // The row's name becomes the file name, so rows must keep distinct names without a slash.
    const QString path = m_dir.path() + "/" + QTest::currentDataTag();
    QVERIFY(hostilepictures::write(path, content));

    const QString found = PictureCheck::problem(path);
    QString error;
    const QImage image = PictureCheck::read(path, &error);
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(image.size(), QSize(64, 32));
    } else {
        QVERIFY2(found.contains(problem), qPrintable(found));
        // The damaged JPEG's header is sound; only the size is refused before reading.
        if (problem != "damaged or incomplete") {
            QVERIFY(image.isNull());
            QVERIFY2(error.contains(problem), qPrintable(error));
        }
    }
}

void TestPictureCheck::stretched_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("stretched");
    QTest::newRow("2:1") << QSize(8192, 4096) << false;
    // Twice 3999 is 7998, two short of 8000, so the height is one pixel off and still passes as
    // 2:1.
    QTest::newRow("2:1 give or take a pixel") << QSize(8000, 3999) << false;
    QTest::newRow("square") << QSize(1024, 1024) << true;
    QTest::newRow("3:1") << QSize(6000, 2000) << true;
}

void TestPictureCheck::stretched()
{
    QFETCH(QSize, size);
    QFETCH(bool, stretched);
    QCOMPARE(PictureCheck::isStretched(size), stretched);
}

ZLV_TEST_GUILESS_MAIN(TestPictureCheck)

#include "tst_picturecheck.moc"
