/*
 * Checks how a list of source paths is copied to places under an output folder. Targets that are
 * equal or lie inside one another are first put into groups of list indices. The copies then run
 * on real temporary files, where a later entry must win over an earlier one at the same target,
 * progress must rise to the total, and failures must come back in list order. A last test stops
 * the copy partway through a callback.
 */
#include "issuepathcopier.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QTemporaryDir>

#include <atomic>

// The groups column keeps its cells in QVariant, which needs this nested type known to the meta
// type system.
Q_DECLARE_METATYPE(QVector<QVector<int>>)

namespace {

// A file that cannot be opened reads as empty, so callers compare with non-empty bytes to notice a
// missing one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIssuePathCopier : public QObject
{
    Q_OBJECT
private slots:
    void overlapGroups_data();
    void overlapGroups();
    void laterPathsWinWhereTargetsOverlap();
    void problemsAreReportedInListOrder();
    void stoppedCopyLeavesTheRestUncopied();
};

void TestIssuePathCopier::overlapGroups_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QVector<QVector<int>>>("groups");
    // A group holds indices into targets, ascending, and the groups are ordered by their first
    // index.
    QTest::newRow("apart") << QStringList{"/out/a", "/out/b"} << QVector<QVector<int>>{{0}, {1}};
    QTest::newRow("same file twice") << QStringList{"/out/x.png", "/out/y", "/out/x.png"}
                                     << QVector<QVector<int>>{{0, 2}, {1}};
    // The file has index 0 and the folder around it index 2: the group keeps list order and does
    // not put the folder first.
    QTest::newRow("folder and a file inside, either order")
        << QStringList{"/out/Scene/1/a.jpg", "/out/Scene/2", "/out/Scene/1"}
        << QVector<QVector<int>>{{0, 2}, {1}};
    // '-' comes before '/' in byte order, so a plain sort puts Scene-x between Scene and Scene/1.
    // Comparing sorted neighbours alone would split the group {0, 2}.
    QTest::newRow("a name that sorts between a folder and its inside")
        << QStringList{"/out/Scene", "/out/Scene-x", "/out/Scene/1"} << QVector<QVector<int>>{{0, 2}, {1}};
    // "/out/a/b" is the beginning of "/out/a/bc" as text, but no '/' follows it, so the two stay
    // apart.
    QTest::newRow("a longer name is not inside") << QStringList{"/out/a/b", "/out/a/bc"}
                                                 << QVector<QVector<int>>{{0}, {1}};
    QTest::newRow("nothing") << QStringList{} << QVector<QVector<int>>{};
}

void TestIssuePathCopier::overlapGroups()
{
    QFETCH(QStringList, targets);
    QFETCH(QVector<QVector<int>>, groups);
    QCOMPARE(IssuePathCopier::overlapGroups(targets), groups);
}

void TestIssuePathCopier::laterPathsWinWhereTargetsOverlap()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString src = dir.filePath("src");
    QVERIFY(tourfixture::writeFile(src + "/first.png", "first"));
    QVERIFY(tourfixture::writeFile(src + "/second.png", "second"));
    QVERIFY(tourfixture::writeFile(src + "/Scene/1/a.jpg", "tile from folder"));
    QVERIFY(tourfixture::writeFile(src + "/own.jpg", "own tile"));
    for (int i = 0; i < 40; ++i)
        QVERIFY(tourfixture::writeFile(src + QStringLiteral("/Many/%1/t.jpg").arg(i), QByteArray::number(i)));

    // Entries 0 and 3 share the icon, so "second" must remain; entry 1 brings a whole folder and
    // entry 2 replaces one file in it. The 40 folders added below overlap with nothing.
    QStringList sources = {src + "/first.png", src + "/Scene/1", src + "/own.jpg", src + "/second.png"};
    QStringList relatives = {"/HotPoint/icon.png", "/Scene/1", "/Scene/1/a.jpg", "/HotPoint/icon.png"};
    for (int i = 0; i < 40; ++i) {
        sources << src + QStringLiteral("/Many/%1").arg(i);
        relatives << QStringLiteral("/Many/%1").arg(i);
    }
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    QList<int> done;
    // The total is 4 + 40 list entries, not files. A failed QCOMPARE in here leaves just the
    // callback, so the copy still runs on. The list has no lock, so progress calls must not
    // overlap.
    const auto problems = IssuePathCopier::copy(sources, relatives, out, QString(), [&done](int count, int total) {
        QCOMPARE(total, 44);
        done << count;
    });
    QVERIFY(problems.isEmpty());
    QCOMPARE(readFile(out + "/HotPoint/icon.png"), QByteArray("second"));
    QCOMPARE(readFile(out + "/Scene/1/a.jpg"), QByteArray("own tile"));
    for (int i = 0; i < 40; ++i)
        QCOMPARE(readFile(out + QStringLiteral("/Many/%1/t.jpg").arg(i)), QByteArray::number(i));
    QVERIFY(!done.isEmpty());
    QCOMPARE(done.last(), 44);
    // Counts may be skipped but never repeated or reported backwards.
    for (int i = 1; i < done.size(); ++i)
        QVERIFY(done.at(i) > done.at(i - 1));
}

void TestIssuePathCopier::problemsAreReportedInListOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(tourfixture::writeFile(dir.filePath("src/ok.txt"), "ok"));
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QStringList sources = {dir.filePath("src/missing.txt"), dir.filePath("src/ok.txt"),
                                 dir.filePath("src/ok.txt"), dir.filePath("src/ok.txt")};
    // The last one needs a folder where the one before put a file: it cannot be written.
    const QStringList relatives = {"/a/missing.txt", "/../escape.txt", "/b/ok.txt", "/b/ok.txt/c.txt"};
    const auto problems = IssuePathCopier::copy(sources, relatives, out, QString(), IssuePathCopier::Progress());
    // Four entries give three problems: the third is copied, and the others keep their places in
    // the list.
    QCOMPARE(problems.size(), 3);
    QCOMPARE(problems.at(0).kind, IssuePathCopier::Problem::Kind::Missing);
    QCOMPARE(problems.at(0).relative, QString("/a/missing.txt"));
    QCOMPARE(problems.at(1).kind, IssuePathCopier::Problem::Kind::Outside);
    QCOMPARE(problems.at(2).kind, IssuePathCopier::Problem::Kind::NotCopied);
    QCOMPARE(problems.at(2).relative, QString("/b/ok.txt/c.txt"));
    // From the output folder, "/../escape.txt" leads to this path beside it.
    QVERIFY(!QFile::exists(dir.filePath("escape.txt")));
    QCOMPARE(readFile(out + "/b/ok.txt"), QByteArray("ok"));
}

// A publish stopped while it writes the tour ends there: no path is
// copied once the stop says so, and none of those left is a problem.
void TestIssuePathCopier::stoppedCopyLeavesTheRestUncopied()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList sources;
    QStringList relatives;
    for (int i = 0; i < 40; ++i) {
        const QString relative = QStringLiteral("/Scene/%1/1/0_0.jpg").arg(1000 + i);
        QVERIFY(tourfixture::writeFile(dir.filePath("project") + relative, "tile"));
        sources << dir.filePath("project") + relative;
        relatives << relative;
    }
    const QString out = dir.filePath("out");
    // Atomic, so the count holds even if the stop is asked from several threads. The first three
    // calls answer false, the fourth and later ones true.
    std::atomic<int> asked{0};
    const auto problems = IssuePathCopier::copy(sources, relatives, out, dir.filePath("project"),
                                                IssuePathCopier::Progress(), [&asked]() { return ++asked > 3; });
    QVERIFY(problems.isEmpty());
    int copied = 0;
    for (const QString& relative : relatives)
        copied += QFileInfo::exists(out + relative) ? 1 : 0;
    // An upper bound: at most three paths can get a "go on", and fewer copies are fine too.
    QVERIFY2(copied <= 3, qPrintable(QString::number(copied)));
}

ZLV_TEST_GUILESS_MAIN(TestIssuePathCopier)
#include "tst_issuepathcopier.moc"
