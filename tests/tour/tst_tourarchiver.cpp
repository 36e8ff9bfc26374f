/*
 * Packs small tour folders with TourArchiver::write() and opens the zip with QuaZip to compare
 * names, compression methods and contents with what was put in. The other two tests make the
 * packing fail, once on a source file and once on the target, and check that an error text is
 * given and nothing is left at the target. Each test builds its own temporary folder, so they
 * share no state and need no order.
 */
#include "tourarchiver.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <unistd.h>

namespace {

} // namespace

class TestTourArchiver : public QObject
{
    Q_OBJECT
private slots:
    void packsTheFolderAsItIs();
    void aFileThatCannotBeReadFailsTheArchive();
    void anArchiveThatCannotBeMadeFails();
};

void TestTourArchiver::packsTheFolderAsItIs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tour = dir.filePath("tour");
    QMap<QString, QByteArray> files;
    files["tour.html"] = "<!doctype html><title>tour</title>";
    files["Config/config.txt"] = QByteArray(5000, 'x');
    files["Scene/1001/1/0_0.jpg"] = QByteArray("\xff\xd8\xff\xe0 not really a picture", 24);
    // Three mebibytes with a marker at the end, so that a copy cut short or put together wrongly
    // differs.
    files["Scene/1001/1/tiles.js"] = QByteArray(3 * 1024 * 1024, 'A') + "end";
    files["assets/empty.css"] = QByteArray();
    files["Sound/music.mp3"] = QByteArray(2000, '\x07');
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(tourfixture::writeFile(tour + "/" + it.key(), it.value()));
    QVERIFY(QDir().mkpath(tour + "/Empty"));
    // A link inside the tour that leads out of it is not packed.
    QVERIFY(tourfixture::writeFile(dir.filePath("secret.txt"), "secret"));
    QVERIFY(::symlink(qPrintable(dir.filePath("secret.txt")), qPrintable(tour + "/link.txt")) == 0);
    QVERIFY(tourfixture::writeFile(dir.filePath("elsewhere/secret.jpg"), "secret"));
    // The first link leads to a file and this one to a folder; neither the link nor what lies
    // behind it may show up in the archive.
    QVERIFY(::symlink(qPrintable(dir.filePath("elsewhere")), qPrintable(tour + "/Scene/linked")) == 0);

    const QString archive = dir.filePath("tour.zip");
    QString error;
    QStringList leftOut;
    QVERIFY2(TourArchiver::write(tour, archive, &error, &leftOut), qPrintable(error));
    // Each link left out is named.
    QCOMPARE(leftOut, (QStringList{"Scene/linked", "link.txt"}));

    QuaZip zip(archive);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    QStringList names = zip.getFileNameList();
    names.sort();
    QStringList expected = files.keys();
    // Folders have entries of their own, with a closing slash; Empty/ has no file to bring it in.
    // Both lists are sorted because the order in the zip does not matter here.
    expected << "Config/" << "Empty/" << "Scene/" << "Scene/1001/" << "Scene/1001/1/" << "assets/" << "Sound/";
    expected.sort();
    QCOMPARE(names, expected);

    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QVERIFY(zip.setCurrentFile(it.key()));
        QuaZipFileInfo64 info;
        QVERIFY(zip.getCurrentFileInfo(&info));
        // Pictures and sound are stored; the rest is deflated.
        QCOMPARE(int(info.method), TourArchiver::isStored(it.key()) ? 0 : Z_DEFLATED);
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The entry must be read to its end, or the close below has no complete CRC to compare.
        QCOMPARE(file.readAll(), it.value());
        file.close();
        QCOMPARE(file.getZipError(), UNZ_OK); // the CRC is checked on close
    }
}

void TestTourArchiver::aFileThatCannotBeReadFailsTheArchive()
{
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tour = dir.filePath("tour");
    QVERIFY(tourfixture::writeFile(tour + "/a.js", "var a;"));
    QVERIFY(tourfixture::writeFile(tour + "/b.js", "var b;"));
    // No permission bits at all: a.js can still be read, so the error must name b.js in
    // particular.
    QVERIFY(QFile::setPermissions(tour + "/b.js", QFileDevice::Permissions()));
    const QString archive = dir.filePath("tour.zip");
    QString error;
    QVERIFY(!TourArchiver::write(tour, archive, &error));
    QVERIFY2(error.contains("b.js"), qPrintable(error));
    QVERIFY(!QFile::exists(archive));
}

void TestTourArchiver::anArchiveThatCannotBeMadeFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(tourfixture::writeFile(dir.filePath("tour/a.js"), "var a;"));
    QString error;
    QVERIFY(!TourArchiver::write(dir.filePath("tour"), dir.filePath("missing/tour.zip"), &error));
    QVERIFY(!error.isEmpty());
    // The archiver must not create the parent folder either.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
}

ZLV_TEST_GUILESS_MAIN(TestTourArchiver)
#include "tst_tourarchiver.moc"
