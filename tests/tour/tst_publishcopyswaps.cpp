// The publish's copy reads each file from the descriptor it checked: an
// entry of the project swapped for a link to an outside secret while the
// tour is copied never brings the secret into the tour, nor does an
// outside folder mounted inside a scene folder.
#include "issuepathcopier.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <thread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kSecret("SECRET: the author's private key");
const QByteArray kPublic("public picture");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Swaps the entry at path between a regular file and a link to secret,
// each swap one rename, until it is destroyed.
class Flipper
{
public:
    Flipper(const QString& path, const QString& secret)
        : m_path(QFile::encodeName(path))
        , m_secret(QFile::encodeName(secret))
        , m_thread([this] { run(); })
    {
    }
    ~Flipper()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        const QByteArray asLink = m_path + ".link";
        const QByteArray asFile = m_path + ".file";
        while (!m_stop) {
            ::unlink(asLink.constData());
            if (::symlink(m_secret.constData(), asLink.constData()) == 0)
                std::rename(asLink.constData(), m_path.constData());
            if (tourfixture::writeFile(QFile::decodeName(asFile), kPublic))
                std::rename(asFile.constData(), m_path.constData());
        }
    }

    const QByteArray m_path;
    const QByteArray m_secret;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

class TestPublishCopySwaps : public QObject
{
    Q_OBJECT
private slots:
    void aLinkSwappedInNeverReachesTheTour()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath("project");
        const QString picture = project + "/Scene/1001/hall.jpg";
        QVERIFY(tourfixture::writeFile(dir.filePath("outside/secret.key"), kSecret));
        QVERIFY(tourfixture::writeFile(picture, kPublic));
        QVERIFY(tourfixture::writeFile(project + "/Scene/1001/preview.jpg", kPublic));

        constexpr int kRuns = 1000;
        {
            Flipper flipper(picture, dir.filePath("outside/secret.key"));
            for (int i = 0; i < kRuns; ++i) {
                // The file by itself, and the folder that holds it.
                const auto problems = IssuePathCopier::copy({picture, project + "/Scene/1001"},
                                                            {"/hall.jpg", "/Scene/1001"},
                                                            dir.filePath(QStringLiteral("tours/%1").arg(i)), project,
                                                            IssuePathCopier::Progress());
                Q_UNUSED(problems) // left out or copied: what counts is what landed
            }
        }
        QDirIterator it(dir.filePath("tours"), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            QVERIFY2(!entry.isSymLink(), qPrintable(entry.filePath()));
            if (entry.isFile())
                QVERIFY2(readFile(entry.filePath()) != kSecret, qPrintable(entry.filePath()));
        }
        // Not only refused: the same copy takes the picture while it stays a file.
        QVERIFY(QFile::remove(picture));
        QVERIFY(tourfixture::writeFile(picture, kPublic));
        const auto problems = IssuePathCopier::copy({picture}, {"/hall.jpg"}, dir.filePath("steady"), project,
                                                    IssuePathCopier::Progress());
        QVERIFY(problems.isEmpty());
        QCOMPARE(readFile(dir.filePath("steady/hall.jpg")), kPublic);
    }

    // As the superuser, in a child with a mount namespace of its own.
    void aFolderMountedInsideIsLeftOutAndNamed()
    {
        if (geteuid() != 0)
            QSKIP("mounting needs the superuser; this test runs as another user");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath("project");
        const QString scene = project + "/Scene/1003";
        QVERIFY(tourfixture::writeFile(scene + "/hall.jpg", kPublic));
        QVERIFY(QDir().mkpath(scene + "/extra"));
        QVERIFY(tourfixture::writeFile(dir.filePath("outside/own.jpg"), kSecret));

        QThreadPool::globalInstance()->waitForDone();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount(QFile::encodeName(dir.filePath("outside")).constData(),
                           QFile::encodeName(scene + "/extra").constData(), nullptr, MS_BIND, nullptr) != 0)
                _exit(77);
            const auto problems = IssuePathCopier::copy({scene}, {"/Scene/1003"}, dir.filePath("tour"), project,
                                                        IssuePathCopier::Progress());
            const bool named = problems.size() == 1 && problems.first().kind == IssuePathCopier::Problem::Kind::LinkOut
                && problems.first().relative == "/Scene/1003/extra";
            const bool leftOut = !QFileInfo::exists(dir.filePath("tour/Scene/1003/extra/own.jpg"))
                && readFile(dir.filePath("tour/Scene/1003/hall.jpg")) == kPublic;
            _exit(named && leftOut ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("mounting is not permitted here (no mount namespace of its own)");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readFile(dir.filePath("outside/own.jpg")), kSecret);
    }
};

ZLV_TEST_GUILESS_MAIN(TestPublishCopySwaps)
#include "tst_publishcopyswaps.moc"
