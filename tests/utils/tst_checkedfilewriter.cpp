/*
 * Checks that a write that fails leaves the old file as it was, and that one that succeeds puts
 * the whole content in place. Each test works in a temporary folder of its own and judges by the
 * disk afterwards: readFile gives the content, and filesIn the exact names, so a left-over
 * temporary file fails a test too. Lack of space is made in two ways, by a limit on file size
 * around a callback and by a tmpfs filled to its end, which needs root.
 */
#include "checkedfilewriter.h"
#include "filesizelimit.h"

#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include "zlvtestmain.h"

namespace {

// A file that cannot be opened gives a marker instead of an empty array, so a lost file never
// compares equal to an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden names count too, since a temporary file may start with a dot. QDir sorts by name, which
// the expected lists rely on.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestCheckedFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplaces()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("a.json"));
        QVERIFY(CheckedFileWriter::write(path, QByteArray("first")));
        QVERIFY(CheckedFileWriter::write(path, QByteArray("second, longer")));
        QCOMPARE(readFile(path), QByteArray("second, longer"));
        QCOMPARE(filesIn(tmp.path()), QStringList{QStringLiteral("a.json")});
    }

    // A disk that takes only part of the new content: the write says so and
    // the old file stays whole. Small files never leave QSaveFile's buffer
    // before its commit, which is where an unchecked writer loses them.
    void fullDiskKeepsTheOldFile_data()
    {
        // Both columns are in bytes: 40000 of 40100 leaves only the last 100 without room.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::newRow("small file, nothing fits") << 0 << 300;
        QTest::newRow("small file, half fits") << 150 << 300;
        QTest::newRow("large file, last part does not fit") << 40000 << 40100;
        QTest::newRow("large file, early part does not fit") << 1000 << 100000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("alpha.zlv"));
        const QByteArray old("{ \"the user's\": \"work\" }");
        // Written before the limit applies, so the old file is whole to begin with.
        QVERIFY(CheckedFileWriter::write(path, old));

        const QByteArray next(size, 'x');
        // The callback runs in a child, so the error text is checked there and only the exit code
        // comes back: true gives 0.
        const int exitCode = zlvtest::runWithFileSizeLimit(limit, [&] {
            QString error;
            const bool written = CheckedFileWriter::write(path, next, &error);
            return !written && !error.isEmpty();
        });
        QCOMPARE(exitCode, 0); // the write reported the failure, with a reason
        QCOMPARE(readFile(path), old);
        QCOMPARE(filesIn(tmp.path()), QStringList{QStringLiteral("alpha.zlv")});
    }

    // A real full disk, where the tests may mount one (as root): a small
    // memory file system filled to the last block.
    void realFullDiskKeepsTheOldFile()
    {
        if (geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir tmp;
        const QString mountPoint = tmp.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                         QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mountPoint})
            != 0)
            QSKIP("no file system could be mounted here");
        // Declared after tmp and so run before it on every way out: the disk is unmounted before
        // the folder holding it is deleted.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

        const QString path = mountPoint + QStringLiteral("/alpha.zlv");
        const QByteArray old("{ \"the user's\": \"work\" }");
        QVERIFY(CheckedFileWriter::write(path, old));
        QFile filler(mountPoint + QStringLiteral("/filler"));
        // Unbuffered, so that a write reports the lack of space at once; a buffer would accept
        // blocks that never reach the disk.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        QString error;
        QVERIFY(!CheckedFileWriter::write(path, QByteArray(3000, 'x'), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(path), old);
        QCOMPARE(filesIn(mountPoint), (QStringList{QStringLiteral("alpha.zlv"), QStringLiteral("filler")}));
    }

    void contentWithinTheLimitLands()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("config.txt"));
        const QByteArray next(5000, 'y');
        // The counterpart to the full disk: 5000 bytes under a limit of 6000 must succeed, so the
        // limit alone does not make writes fail.
        QCOMPARE(zlvtest::runWithFileSizeLimit(6000, [&] { return CheckedFileWriter::write(path, next); }), 0);
        QCOMPARE(readFile(path), next);
    }

    void failuresLeaveNothingBehind()
    {
        QTemporaryDir tmp;
        // A folder that does not exist, and a producer that gives up.
        QString error;
        QVERIFY(!CheckedFileWriter::write(tmp.filePath(QStringLiteral("none/a.txt")), QByteArray("x"), &error));
        QVERIFY(!error.isEmpty());
        const QString path = tmp.filePath(QStringLiteral("b.txt"));
        QVERIFY(CheckedFileWriter::write(path, QByteArray("kept")));
        // Some bytes have already reached the device when the producer returns false; they must be
        // dropped and "kept" must stay.
        QVERIFY(!CheckedFileWriter::writeWith(path, [](QIODevice& device) {
            device.write("partial");
            return false;
        }));
        QCOMPARE(readFile(path), QByteArray("kept"));
        // A null image has nothing to encode.
        QVERIFY(!CheckedFileWriter::writeImage(path, QImage(), "PNG", -1, &error));
        QCOMPARE(readFile(path), QByteArray("kept"));
        QCOMPARE(filesIn(tmp.path()), QStringList{QStringLiteral("b.txt")});
    }

    void picturesAreWrittenWhole()
    {
        QTemporaryDir tmp;
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = tmp.filePath(QStringLiteral("preview.jpg"));
        QVERIFY(CheckedFileWriter::writeImage(path, image, "JPG", 90));
        // A file that cannot be decoded loads as a null image of size 0x0. Pixels are not compared
        // because JPEG changes them.
        QCOMPARE(QImage(path).size(), image.size());
    }
};

ZLV_TEST_GUILESS_MAIN(TestCheckedFileWriter)
#include "tst_checkedfilewriter.moc"
