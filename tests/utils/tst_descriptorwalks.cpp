// Copies and removals walk the tree by descriptor: an entry swapped for a
// link while a copy runs never brings in what the link leads to, and a
// folder mounted inside the tree, with what lies on it, is neither copied
// nor removed nor moved to the trash.
#include "desktoptrash.h"
#include "projectcontentdoor.h"
#include "zlvfileutils.h"

#include <QtTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zlvtestmain.h"

namespace {

const QByteArray kSecret("SECRET: the author's private key");
const QByteArray kPublic("public picture");

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below folder, relative, with its content; links named as such.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString relative = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            files << relative + QStringLiteral(" (a link)");
        else if (entry.isFile())
            files << relative + QLatin1Char('=') + QString::fromUtf8(readFile(entry.filePath()));
    }
    files.sort();
    return files;
}

// Swaps the entry at path, as fast as it can, between a regular file and a
// link to the secret; each swap is one rename, so the entry is always there.
class Flipper
{
public:
    Flipper(const QString& path, const QString& secret)
        : m_path(QFile::encodeName(path))
        , m_secret(QFile::encodeName(secret))
    {
        m_thread = std::thread([this] { run(); });
    }
    ~Flipper()
    {
        m_stop = true;
        m_thread.join();
    }
    int flips() const { return m_flips; }

private:
    void run()
    {
        const QByteArray asLink = m_path + ".link";
        const QByteArray asFile = m_path + ".file";
        while (!m_stop) {
            ::unlink(asLink.constData());
            if (::symlink(m_secret.constData(), asLink.constData()) == 0)
                std::rename(asLink.constData(), m_path.constData());
            if (writeFile(QFile::decodeName(asFile), kPublic))
                std::rename(asFile.constData(), m_path.constData());
            ++m_flips;
        }
    }

    const QByteArray m_path;
    const QByteArray m_secret;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_flips{0};
    std::thread m_thread;
};

// What a child in a mount namespace of its own found wrong; the child
// exits with kCannotMount when it may not mount.
constexpr int kCannotMount = 77;

} // namespace

class TestDescriptorWalks : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_tmp = nullptr;
    QString path(const QString& relative) const { return m_tmp->path() + QLatin1Char('/') + relative; }

private slots:
    void init()
    {
        m_tmp = new QTemporaryDir;
        QVERIFY(m_tmp->isValid());
    }
    void cleanup()
    {
        delete m_tmp;
        m_tmp = nullptr;
    }

    // The copy looks at an entry, and a thread swaps it for a link to a
    // secret outside right after: whatever the copy read must be the file
    // it looked at, never the secret.
    void aLinkSwappedInIsNeverCopied_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("copies"); // a Save As copy waits for the disk, file by file
        QTest::newRow("file into the tour") << "file inside" << 2000;
        QTest::newRow("folder into the tour") << "folder inside" << 2000;
        QTest::newRow("folder, Save As") << "directory" << 300;
    }
    void aLinkSwappedInIsNeverCopied()
    {
        QFETCH(QString, road);
        QFETCH(int, copies);
        const QString project = path("project");
        const QString scene = project + QStringLiteral("/Scene/1001");
        QVERIFY(writeFile(path("outside/secret.key"), kSecret));
        QVERIFY(writeFile(scene + QStringLiteral("/preview.jpg"), kPublic));
        QVERIFY(writeFile(scene + QStringLiteral("/hall.jpg"), kPublic));
        QVERIFY(QDir().mkpath(path("out")));

        const auto copyBy = [&](const QString& target) {
            if (road == QLatin1String("file inside")) {
                const auto problems = ZLVFileUtils::copyPathInside(scene + QStringLiteral("/hall.jpg"), target, project);
                Q_UNUSED(problems) // left out or copied: what counts is what landed
            } else if (road == QLatin1String("folder inside")) {
                const auto problems = ZLVFileUtils::copyPathInside(scene, target, project);
                Q_UNUSED(problems)
            } else {
                const auto problems =
                    ZLVFileUtils::copyDirectory(project + QStringLiteral("/Scene"), target, false, project);
                Q_UNUSED(problems)
            }
        };
        {
            Flipper flipper(scene + QStringLiteral("/hall.jpg"), path("outside/secret.key"));
            for (int i = 0; i < copies; ++i)
                copyBy(path(QStringLiteral("out/%1").arg(i)));
            QVERIFY(flipper.flips() > 0);
        }
        // The same road still copies the entry while it is a file: the test
        // cannot pass by a copy that refuses everything.
        QVERIFY(QFile::remove(scene + QStringLiteral("/hall.jpg")));
        QVERIFY(writeFile(scene + QStringLiteral("/hall.jpg"), kPublic));
        copyBy(path("steady"));
        const QString steadyFile = road == QLatin1String("file inside") ? path("steady")
            : road == QLatin1String("folder inside")                   ? path("steady/hall.jpg")
                                                                        : path("steady/1001/hall.jpg");
        QCOMPARE(readFile(steadyFile), QByteArray(kPublic));
        const QStringList copied = filesBelow(path("out"));
        for (const QString& file : copied) {
            QVERIFY2(!file.contains(QString::fromUtf8(kSecret)), qPrintable(file));
            QVERIFY2(!file.endsWith(QLatin1String("(a link)")), qPrintable(file));
        }
        QCOMPARE(readFile(path("outside/secret.key")), kSecret);
    }

    // An outside folder (and an outside file) mounted inside a scene folder:
    // a copy leaves them out, a removal leaves them and says it did not
    // finish, the trash does not take them. In a child with a mount
    // namespace of its own, as the superuser; a bind mount of the same file
    // system, and a file system of its own.
    void aMountInsideTheTreeIsNeitherCopiedNorRemoved_data()
    {
        QTest::addColumn<QString>("mount");
        QTest::newRow("bind mount of an outside folder") << "bind";
        QTest::newRow("another file system") << "tmpfs";
    }
    void aMountInsideTheTreeIsNeitherCopiedNorRemoved()
    {
        QFETCH(QString, mount);
        if (geteuid() != 0)
            QSKIP("mounting needs the superuser; this test runs as another user");
        const QString project = path("project");
        const QString scenes = project + QStringLiteral("/Scene");
        const QString mountPoint = scenes + QStringLiteral("/1003/extra");
        QVERIFY(writeFile(scenes + QStringLiteral("/1003/hall.jpg"), kPublic));
        QVERIFY(writeFile(scenes + QStringLiteral("/1004/hall.jpg"), kPublic));
        QVERIFY(QDir().mkpath(mountPoint));
        QVERIFY(writeFile(path("outside/photos/own.jpg"), kSecret));
        QVERIFY(writeFile(path("outside/single.jpg"), kSecret));
        QVERIFY(writeFile(scenes + QStringLiteral("/1004/mounted.jpg"), kPublic));
        QVERIFY(QDir().mkpath(path("data")));

        // Qt calls in a forked child: the pool's threads would not be there.
        QThreadPool::globalInstance()->waitForDone();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(path("data"))); // the trash, should it take anything
            if (unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                _exit(kCannotMount);
            const QByteArray at = QFile::encodeName(mountPoint);
            if (mount == QLatin1String("bind")) {
                if (::mount(QFile::encodeName(path("outside/photos")).constData(), at.constData(), nullptr, MS_BIND,
                            nullptr) != 0)
                    _exit(kCannotMount);
            } else if (::mount("zlvtest", at.constData(), "tmpfs", 0, nullptr) != 0
                       || !writeFile(mountPoint + QStringLiteral("/own.jpg"), kSecret)) {
                _exit(kCannotMount);
            }
            // A file mounted over a file of the tree.
            if (::mount(QFile::encodeName(path("outside/single.jpg")).constData(),
                        QFile::encodeName(scenes + QStringLiteral("/1004/mounted.jpg")).constData(), nullptr, MS_BIND,
                        nullptr) != 0)
                _exit(kCannotMount);

            QStringList wrong;
            const auto check = [&wrong](bool good, const QString& what) {
                if (!good)
                    wrong << what;
            };
            const auto outsideKept = [&] {
                return readFile(mountPoint + QStringLiteral("/own.jpg")) == kSecret
                    && readFile(scenes + QStringLiteral("/1004/mounted.jpg")) == kSecret;
            };

            check(!DesktopTrash::move(scenes + QStringLiteral("/1003")), "the trash took the folder holding a mount");
            check(!DesktopTrash::move(mountPoint), "the trash took the mount point");
            check(outsideKept(), "the trash moved what is mounted");

            const ZLVFileUtils::CopyProblems directory =
                ZLVFileUtils::copyDirectory(scenes, path("copy-directory"), false, project);
            const ZLVFileUtils::CopyProblems inside =
                ZLVFileUtils::copyPathInside(scenes, path("copy-inside"), project);
            for (const QString& copy : {QStringLiteral("copy-directory"), QStringLiteral("copy-inside")}) {
                const QStringList files = filesBelow(path(copy));
                check(files == QStringList{"1003/hall.jpg=public picture", "1004/hall.jpg=public picture"},
                      copy + ": " + files.join(", "));
            }
            for (const ZLVFileUtils::CopyProblems& problems : {directory, inside}) {
                QStringList named;
                for (const ZLVFileUtils::CopyProblem& problem : problems)
                    named << QString::number(int(problem.kind)) + ":" + QDir(scenes).relativeFilePath(problem.path);
                const QString mounted = QString::number(int(ZLVFileUtils::CopyProblem::Kind::Mounted));
                check(named == QStringList{mounted + ":1003/extra", mounted + ":1004/mounted.jpg"},
                      "left out: " + named.join(", "));
            }

            // The scene deleted and the project saved: the door removes its folder.
            check(!ProjectContentDoor(project).remove(scenes + QStringLiteral("/1003")),
                  "the door reported a removal it did not finish");
            check(!ZLVFileUtils::removeInside(scenes + QStringLiteral("/1003"), project),
                  "removeInside reported a removal it did not finish");
            check(!ZLVFileUtils::removeDirectory(scenes), "removeDirectory reported a removal it did not finish");
            check(!ZLVFileUtils::removeInside(mountPoint + QStringLiteral("/own.jpg"), project),
                  "removeInside went into the mount");
            check(outsideKept(), "a removal deleted what is mounted");
            check(!QFileInfo::exists(scenes + QStringLiteral("/1003/hall.jpg")), "the tree's own files stayed");
            _exit(writeFile(path("wrong.txt"), wrong.join('\n').toUtf8()) && wrong.isEmpty() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == kCannotMount)
            QSKIP("mounting is not permitted here (no mount namespace of its own)");
        QVERIFY2(WEXITSTATUS(status) == 0, readFile(path("wrong.txt")).constData());
        QCOMPARE(readFile(path("outside/photos/own.jpg")), kSecret);
        QCOMPARE(readFile(path("outside/single.jpg")), kSecret);
    }
};

ZLV_TEST_GUILESS_MAIN(TestDescriptorWalks)
#include "tst_descriptorwalks.moc"
