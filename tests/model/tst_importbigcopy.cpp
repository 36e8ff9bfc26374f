/*
 * Copies real files inside a temporary folder and checks the resulting bytes, the percentages
 * reported, the error text and what is left in the folder afterwards. Most tests call
 * BigFileCopier::copy directly, with a signal spy where progress matters; the last one runs the
 * same work through WorkerJob on a separate thread and follows its signals. Every test and every
 * data row starts with an empty folder, so a simple listing is enough to reveal a stray temporary
 * file.
 */
#include "bigfilecopier.h"
#include "filesizelimit.h"
#include "workerjob.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

// The chunked copy of large files: progress per whole percent, and failures
// that are reported and leave the target as it was.
class TestImportBigCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressFollowsTheChunks_data();
    void progressFollowsTheChunks();
    void existingTargetIsReplaced();
    void copyOntoItselfKeepsTheFile();
    void fullDiskKeepsTheTarget();
    void failuresAreReportedAndKeepTheTarget_data();
    void failuresAreReportedAndKeepTheTarget();
    void copyJobReportsOnItsThread_data();
    void copyJobReportsOnItsThread();

private:
    QByteArray pattern(qint64 size) const;
    bool writeFile(const QString& path, const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;
    // Created by init and deleted by cleanup around each data row, and null in between. Deleting
    // it removes the folder with everything in it.
    QTemporaryDir* m_dir = nullptr;
};

void TestImportBigCopy::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed test as well, so large files do not pile up on disk.
void TestImportBigCopy::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

// Byte i depends on its offset and on its 4096-byte block: i = 0 gives 0, while i = 4096 gives
// 28673 & 0xFF = 1. The sequence starts again after 256 blocks, that is 1 MiB. The product i * 7
// fits an int up to about 306 million bytes, well above the largest size used here.
QByteArray TestImportBigCopy::pattern(qint64 size) const
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    return bytes;
}

// Empties an existing file first. The file is flushed and closed by QFile's destructor on return.
bool TestImportBigCopy::writeFile(const QString& path, const QByteArray& bytes) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file, which
// is a valid result in the "empty" row.
QByteArray TestImportBigCopy::readFile(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The percentage is the share copied after each chunk, rounded down. For 2.5 MiB the chunks end at
// 1, 2 and 2.5 MiB, which gives 40, 80 and 100; for 3 MiB, 33.3 and 66.7 become 33 and 66. An
// empty file has no chunk and reports nothing.
void TestImportBigCopy::progressFollowsTheChunks_data()
{
    const qint64 mib = BigFileCopier::ChunkSize;
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("empty") << qint64(0) << QList<int>();
    QTest::newRow("one byte") << qint64(1) << QList<int>({ 100 });
    QTest::newRow("exactly 1 MiB") << mib << QList<int>({ 100 });
    QTest::newRow("exactly 2 MiB") << 2 * mib << QList<int>({ 50, 100 });
    QTest::newRow("2.5 MiB") << 5 * mib / 2 << QList<int>({ 40, 80, 100 });
    QTest::newRow("3 MiB") << 3 * mib << QList<int>({ 33, 66, 100 });
    // Chunks of just under one percent: the first reports nothing, two chunks
    // fall on 99, and every whole percent is reported exactly once.
    QList<int> everyPercent;
    for (int percent = 1; percent <= 100; ++percent)
        everyPercent << percent;
    // This size takes 102 chunks. The first reaches 0.99 percent, which rounds to 0; chunks 2 to
    // 100 give 1 to 99; chunk 101 is one byte short of the end and gives 99 again; the last byte
    // gives 100.
    QTest::newRow("101 MiB + 1 byte") << 101 * mib + 1 << everyPercent;
}

void TestImportBigCopy::progressFollowsTheChunks()
{
    QFETCH(qint64, size);
    QFETCH(QList<int>, percents);
    const QString from = m_dir->path() + "/film.mp4";
    const QString to = m_dir->path() + "/copy.mp4";
    const QByteArray content = pattern(size);
    QVERIFY(writeFile(from, content));

    BigFileCopier copier;
    // The spy has to be connected before copy is called, since the signals are emitted while copy
    // runs.
    QSignalSpy progress(&copier, &BigFileCopier::sigProgressCopy);
    QVERIFY(copier.copy(from, to));
    QVERIFY(copier.errorString().isEmpty());
    QVERIFY(QFile::exists(to));
    QVERIFY(readFile(to) == content);

    QList<int> reported;
    for (const QList<QVariant>& signal : progress)
        reported << signal.at(0).toInt();
    QCOMPARE(reported, percents);
}

void TestImportBigCopy::existingTargetIsReplaced()
{
    const QString from = m_dir->path() + "/short.bin";
    const QString to = m_dir->path() + "/long.bin";
    QVERIFY(writeFile(from, "new"));
    // The old target is three chunks long and the new content three bytes, so any old bytes left
    // behind the new ones would show.
    QVERIFY(writeFile(to, pattern(3 * BigFileCopier::ChunkSize)));
    BigFileCopier copier;
    QVERIFY(copier.copy(from, to));
    QCOMPARE(readFile(to), QByteArray("new"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // nothing left aside
}

// Opening the target for writing in the ordinary way would empty the source before it was read, so
// this case must end with the file intact and still count as success.
void TestImportBigCopy::copyOntoItselfKeepsTheFile()
{
    const QString path = m_dir->path() + "/self.bin";
    const QByteArray content = pattern(BigFileCopier::ChunkSize + 10);
    QVERIFY(writeFile(path, content));
    BigFileCopier copier;
    QVERIFY(copier.copy(path, path));
    QVERIFY(readFile(path) == content);
}

// The last chunk is short and stays in the file's buffer until the end: a
// disk that cannot take it must fail the copy, not leave a cut-off file.
void TestImportBigCopy::fullDiskKeepsTheTarget()
{
    const QString from = m_dir->path() + "/film.mp4";
    const QString to = m_dir->path() + "/copy.mp4";
    QVERIFY(writeFile(from, pattern(BigFileCopier::ChunkSize + 100)));
    QVERIFY(writeFile(to, "the user's film"));
    // The source is one chunk plus 100 bytes and the limit one chunk plus 50: the first chunk
    // fits, the short tail does not. The lambda is true when the copy fails and the error names
    // the target, which the caller sees as exit code 0.
    const int exitCode = zlvtest::runWithFileSizeLimit(BigFileCopier::ChunkSize + 50, [&] {
        BigFileCopier copier;
        return !copier.copy(from, to) && copier.errorString().contains(to);
    });
    QCOMPARE(exitCode, 0);
    QCOMPARE(readFile(to), QByteArray("the user's film"));
    // Only the source and the old target may remain; a third file would be a leftover of the
    // failed copy.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

// Paths are relative to the temporary folder. The last column is the part of the path that the
// error text must mention, so the user learns which side failed.
void TestImportBigCopy::failuresAreReportedAndKeepTheTarget_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("missing source") << "missing.bin" << "target.bin" << "missing.bin";
    QTest::newRow("source is a folder") << "folder" << "target.bin" << "folder";
    QTest::newRow("target folder missing") << "source.bin" << "nowhere/target.bin" << "nowhere/target.bin";
    QTest::newRow("target is a folder") << "source.bin" << "folder" << "folder";
}

void TestImportBigCopy::failuresAreReportedAndKeepTheTarget()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, errorPart);
    const QString base = m_dir->path() + "/";
    QVERIFY(QDir().mkpath(base + "folder"));
    QVERIFY(writeFile(base + "source.bin", pattern(2 * BigFileCopier::ChunkSize)));
    QVERIFY(writeFile(base + "target.bin", "precious"));
    // The listing taken before the copy is compared with the one afterwards, which catches both
    // lost entries and files left aside.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    BigFileCopier copier;
    QSignalSpy progress(&copier, &BigFileCopier::sigProgressCopy);
    QVERIFY(!copier.copy(base + from, base + to));
    QVERIFY2(copier.errorString().contains(errorPart), qPrintable(copier.errorString()));
    // These failures must show before the first chunk is done, so not even one percentage is
    // reported.
    QCOMPARE(progress.count(), 0);
    // Checked in every row, including those that aim at a different target.
    QCOMPARE(readFile(base + "target.bin"), QByteArray("precious"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // When the target is a folder, the copy must not place a file inside it instead.
    QVERIFY(QDir(base + "folder").isEmpty());
}

void TestImportBigCopy::copyJobReportsOnItsThread_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::newRow("copied") << true;
    QTest::newRow("source missing") << false;
}

void TestImportBigCopy::copyJobReportsOnItsThread()
{
    // The job as the hotspot panel's video item runs it: progress and the
    // outcome arrive here, and job and thread are gone afterwards.
    QFETCH(bool, sourceExists);
    const QString from = m_dir->path() + "/clip.mp4";
    const QString to = m_dir->path() + "/Video/clip.mp4";
    // The target folder has to be made here, as the copy fails when it is missing.
    QVERIFY(QDir().mkpath(m_dir->path() + "/Video"));
    if (sourceExists)
        QVERIFY(writeFile(from, pattern(2 * BigFileCopier::ChunkSize)));

    auto* thread = new QThread;
    auto* job = new WorkerJob;
    job->m_copyFrom = from;
    job->m_copyTo = to;
    // The paths are set before the move and before the thread starts, so no two threads touch them
    // at once. Since the job lives in the new thread, the started signal runs doCopyBigFile there.
    job->moveToThread(thread);
    QStringList events;
    connect(thread, &QThread::started, job, &WorkerJob::doCopyBigFile);
    // Cleanup hangs on the job's finished signal: the job is deleted, the thread's event loop
    // quits, and the thread's own finished signal then deletes the thread object. Without
    // finished, none of this would happen.
    connect(job, &WorkerJob::finished, job, &QObject::deleteLater);
    connect(job, &WorkerJob::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Passing this as context makes the lambdas run in the test's thread through its event queue,
    // so the list needs no lock and keeps the order in which the job emitted.
    connect(job, &WorkerJob::sigProgressCopy, this, [&events](int percent) { events << QString::number(percent); });
    connect(job, &WorkerJob::sigCopyError, this, [&events](QString) { events << "error"; });
    connect(job, &WorkerJob::finished, this, [&events]() { events << "finished"; });
    // The guarded pointers are taken before the start and become null on deletion. The raw
    // pointers must not be used once the thread runs.
    QPointer<QThread> threadAlive(thread);
    QPointer<WorkerJob> jobAlive(job);
    thread->start();

    // The wait keeps processing events, which the queued signals and the deletion of the thread
    // object depend on. The job's last signal is queued ahead of that deletion, so the list is
    // complete once both pointers are null.
    QTRY_VERIFY_WITH_TIMEOUT(!threadAlive && !jobAlive, zlvtest::kEventWaitMs);
    if (sourceExists) {
        QCOMPARE(events, QStringList({ "50", "100", "finished" }));
        QCOMPARE(readFile(to), pattern(2 * BigFileCopier::ChunkSize));
    } else {
        // A failed copy still emits finished after the error, because the cleanup chain relies on
        // it.
        QCOMPARE(events, QStringList({ "error", "finished" }));
        QVERIFY(!QFile::exists(to));
    }
}

ZLV_TEST_GUILESS_MAIN(TestImportBigCopy)

#include "tst_importbigcopy.moc"
