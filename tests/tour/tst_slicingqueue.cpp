/*
 * Cuts small panorama JPEGs through a SlicingQueue and checks how many are cut at once, which
 * thread receives the outcomes, and what a handler that returns false does to later starts. Each
 * test works in a temporary folder that init() renews, with sources from panorama() and target
 * folders from sceneFolder(). Results are looked at only after finish(), when each accepted file
 * has had its outcome. OverlapProbe is handed in as the stop check and measures the overlap from
 * inside the cutting itself.
 */
#include "slicingqueue.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Counts how many files are being cut at the same moment: the tiler asks
// its stop check as it begins a JPEG, and the check lingers there until
// `expected` files are in (or a second has passed), so that a busy machine
// cannot hide the overlap.
struct OverlapProbe
{
    explicit OverlapProbe(int expected)
        : expected(expected)
    {
    }

    const int expected;
    QAtomicInt inside {0};
    // High-water mark of inside; it only rises, so it can be read after the work is over.
    QAtomicInt most {0};

    // The returned check holds a pointer to this probe, so the probe must outlive every cut that
    // uses it; the test declares it before the queue for that reason.
    PanoramaTiler::StopCheck check()
    {
        return [this]() {
            const int now = inside.fetchAndAddOrdered(1) + 1;
            // Raises most to now without a lock. If another thread changes most in between, the
            // swap fails and the new value is read: with now 2 and most just raised to 3, the loop
            // ends and 3 stays.
            for (int seen = most.loadAcquire(); now > seen && !most.testAndSetOrdered(seen, now);)
                seen = most.loadAcquire();
            QElapsedTimer waited;
            waited.start();
            while (inside.loadAcquire() < expected && waited.elapsed() < 1000)
                QThread::msleep(5);
            // Holds the place for longer than the 5 ms poll, so that waiting threads see the full
            // count and a file beyond the limit has time to be counted.
            QThread::msleep(20);
            inside.fetchAndAddOrdered(-1);
            return false;
        };
    }
};

} // namespace

class TestSlicingQueue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void boundedByCoresAndMemory_data();
    void boundedByCoresAndMemory();
    void outcomesComeBackOnTheCallersThread();
    void closedQueueStartsNothingMore();

private:
    QString panorama(int index, const QSize& size = QSize(2048, 1024));
    QString sceneFolder(int index);
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestSlicingQueue::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestSlicingQueue::panorama(int index, const QSize& size)
{
    const QString path = m_dir->filePath(QStringLiteral("pano%1.jpg").arg(index));
    // The size counts only when the file is first written; a later call with the same index gets
    // the existing file.
    if (!QFile::exists(path))
        tourfixture::writePanorama(path, size);
    return path;
}

QString TestSlicingQueue::sceneFolder(int index)
{
    const QString folder = m_dir->filePath(QStringLiteral("scene%1").arg(index));
    QDir().mkpath(folder);
    return folder;
}

void TestSlicingQueue::boundedByCoresAndMemory_data()
{
    QTest::addColumn<int>("maxAtOnce");
    // The budget, in files of the size cut here.
    QTest::addColumn<double>("budgetInFiles");
    QTest::addColumn<int>("expectedMost");
    QTest::newRow("cores bound") << 3 << 100.0 << 3;
    // Two files need 2.0 of the 2.5 shares and a third would need 3.0, so two may overlap although
    // eight are allowed.
    QTest::newRow("memory bound") << 8 << 2.5 << 2;
    QTest::newRow("a file larger than the budget is cut alone") << 8 << 0.5 << 1;
    QTest::newRow("one core") << 1 << 100.0 << 1;
}

void TestSlicingQueue::boundedByCoresAndMemory()
{
    QFETCH(int, maxAtOnce);
    QFETCH(double, budgetInFiles);
    QFETCH(int, expectedMost);
    const qint64 perFile = PanoramaTiler::memoryNeeded(panorama(0));
    QVERIFY(perFile > 0);

    OverlapProbe probe(expectedMost);
    int done = 0;
    SlicingQueue queue(
        [&done](const SlicingQueue::Outcome& outcome) {
            if (outcome.result == PanoramaTiler::FileResult::Done)
                ++done;
            return true;
        },
        maxAtOnce, qint64(perFile * budgetInFiles));
    // Six files are twice the highest expected overlap, so a bound that was ignored would show in
    // most.
    const int files = 6;
    for (int i = 0; i < files; ++i)
        QVERIFY(queue.start(i, panorama(0), sceneFolder(i), probe.check()));
    queue.finish();
    QCOMPARE(done, files);
    QCOMPARE(probe.most.loadAcquire(), expectedMost);
    for (int i = 0; i < files; ++i)
        QCOMPARE(QDir(sceneFolder(i) + "/1").entryList({"*.jpg"}, QDir::Files).size(), 4);
}

void TestSlicingQueue::outcomesComeBackOnTheCallersThread()
{
    QFile damaged(m_dir->filePath("damaged.jpg"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QFile whole(panorama(0));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    damaged.write(whole.read(whole.size() / 2)); // cut short: the rows below are lost
    damaged.close();

    QMap<int, PanoramaTiler::FileResult> results;
    QMap<int, QString> errors;
    QThread* const caller = QThread::currentThread();
    bool allOnCaller = true;
    int twice = 0;
    SlicingQueue queue([&](const SlicingQueue::Outcome& outcome) {
        allOnCaller = allOnCaller && QThread::currentThread() == caller;
        // Must come before the insert, which would replace an earlier outcome of the same ticket
        // unseen.
        twice += results.contains(outcome.ticket) ? 1 : 0;
        results.insert(outcome.ticket, outcome.result);
        errors.insert(outcome.ticket, outcome.error);
        return true;
    });
    const QStringList sources = {panorama(0), damaged.fileName(), m_dir->filePath("missing.jpg"), panorama(1)};
    // A missing or damaged source is still accepted by start(); its failure arrives as an outcome,
    // and the good file after it is still cut.
    for (int i = 0; i < sources.size(); ++i)
        QVERIFY(queue.start(i, sources.at(i), sceneFolder(i), PanoramaTiler::StopCheck()));
    queue.finish();

    QVERIFY(allOnCaller);
    QCOMPARE(twice, 0);
    QCOMPARE(results.size(), sources.size());
    QCOMPARE(results.value(0), PanoramaTiler::FileResult::Done);
    QCOMPARE(results.value(1), PanoramaTiler::FileResult::ReadFailed);
    QVERIFY(!errors.value(1).isEmpty());
    QCOMPARE(results.value(2), PanoramaTiler::FileResult::Missing);
    QCOMPARE(results.value(3), PanoramaTiler::FileResult::Done);
    // The damaged file's tiles are removed again.
    QVERIFY(QDir(sceneFolder(1) + "/1").entryList({"*.jpg"}, QDir::Files).isEmpty());
}

void TestSlicingQueue::closedQueueStartsNothingMore()
{
    int handed = 0;
    // One at a time: the second start waits for the first outcome, which closes the queue.
    SlicingQueue queue(
        [&handed](const SlicingQueue::Outcome&) {
            ++handed;
            return false;
        },
        1);
    QVERIFY(queue.start(0, panorama(0), sceneFolder(0), PanoramaTiler::StopCheck()));
    QVERIFY(!queue.start(1, panorama(0), sceneFolder(1), PanoramaTiler::StopCheck()));
    QVERIFY(!queue.start(2, panorama(0), sceneFolder(2), PanoramaTiler::StopCheck()));
    queue.finish();
    QCOMPARE(handed, 1);
    // sceneFolder(1) makes the folder itself, so only the absence of the tile folder 1 inside it
    // shows that nothing was cut.
    QVERIFY(!QFileInfo::exists(sceneFolder(1) + "/1"));
}

ZLV_TEST_GUILESS_MAIN(TestSlicingQueue)
#include "tst_slicingqueue.moc"
