#include "hostilepictures.h"
#include "jpegbanddecoder.h"
#include "zlvtestmain.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

// The tiler takes a panorama's size from the band decoder's reading of the
// header alone, and cuts the file in bands on that word: only a JPEG that
// the decoder converts may be given a size.
class TestJpegBandDecoder : public QObject
{
    Q_OBJECT
private slots:
    void bandedSize_data();
    void bandedSize();

private:
    QTemporaryDir m_dir;
};

namespace {

// A JPEG in four colour components, as printers' pictures are.
QByteArray cmykJpeg(int width, int height)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 4, 100);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char*>(out), int(size));
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

} // namespace

void TestJpegBandDecoder::bandedSize_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size"); // invalid: not to be cut in bands
    QTest::newRow("JPEG") << hostilepictures::encoded(2100, 1050, "JPG") << QSize(2100, 1050);
    // The limits are the caller's: the header's word is given as it is.
    QTest::newRow("JPEG claiming 40000 x 20000") << hostilepictures::jpegClaiming(40000, 20000) << QSize(40000, 20000);
    QTest::newRow("CMYK JPEG") << cmykJpeg(64, 32) << QSize();
    QTest::newRow("PNG") << hostilepictures::encoded(64, 32, "PNG") << QSize();
    QTest::newRow("JPEG's first bytes only") << QByteArray("\xff\xd8\xff", 3) << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
    QTest::newRow("not a picture") << QByteArray("plain text") << QSize();
}

void TestJpegBandDecoder::bandedSize()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    const QString path = m_dir.path() + "/" + QTest::currentDataTag();
    QVERIFY(hostilepictures::write(path, content));
    QCOMPARE(JpegBandDecoder::bandedSize(path), size);
    QCOMPARE(JpegBandDecoder::bandedSize(path + ".missing"), QSize());
}

ZLV_TEST_GUILESS_MAIN(TestJpegBandDecoder)
#include "tst_jpegbanddecoder.moc"
