#include "otherprogram.h"
#include "processidentity.h"
#include "projectlock.h"
#include "projectlockrecord.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A project folder is held by one program at a time: a second program finds
// the first one's lock and is told who holds it; a lock left by a program
// that is gone from this machine is taken over; what lies at the lock's name
// is input, and nothing found there that cannot be read as a lock is taken
// for a lock anybody may take.
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray recordOf(const ProcessIdentity& who)
{
    return ProjectLockRecord::textOf(who);
}

// A process id no process has: a child that has ended and been reaped.
qint64 endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

ProcessIdentity holderFound(const QString& lockFile)
{
    ProcessIdentity holder;
    QString since;
    ProjectLockRecord::read(lockFile, &holder, &since);
    return holder;
}

} // namespace

class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QStringLiteral("/tour");
        QVERIFY(QDir().mkpath(m_folder));
        m_lockFile = ProjectLock::lockFileOf(m_folder);
    }

    void takenHeldAndLetGo()
    {
        {
            ProjectLock lock;
            QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
            QVERIFY(holderFound(m_lockFile).isSameProcess(ProcessIdentity::current()));
            // The program opening its own project again keeps it.
            QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
            QCOMPARE(lock.heldFolder(), m_folder);
            // Another folder taken lets the first go.
            const QString other = m_dir->path() + QStringLiteral("/other");
            QVERIFY(QDir().mkpath(other));
            QCOMPARE(lock.take(other), ProjectLock::Outcome::Taken);
            QVERIFY(!QFileInfo::exists(m_lockFile));
            QVERIFY(QFileInfo::exists(ProjectLock::lockFileOf(other)));
        }
        // The object's end lets go; no draft is left beside the lock.
        const QStringList left = QDir(m_dir->path() + QStringLiteral("/other"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(','))));
    }

    // A second program, a process of its own, holds the folder while it runs.
    void secondProgramHoldsTheFolder()
    {
        zlvtest::OtherProgramHolding other(m_folder);
        QVERIFY(other.holds());
        ProjectLock lock;
        ProjectLock::Holder holder;
        QCOMPARE(lock.take(m_folder, &holder), ProjectLock::Outcome::HeldElsewhere);
        QVERIFY(holder.known);
        QCOMPARE(qint64(holder.who.pid), qint64(other.pid()));
        QCOMPARE(holder.who.user, ProcessIdentity::current().user);
        QVERIFY(!holder.since.isEmpty());
        QVERIFY(lock.heldFolder().isEmpty());
        // Its lock is not ours to let go.
        lock.release();
        QCOMPARE(qint64(holderFound(m_lockFile).pid), qint64(other.pid()));

        QVERIFY(other.letGo());
        QVERIFY(!QFileInfo::exists(m_lockFile));
        QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
    }

    // A program killed with the project open leaves its lock; it is taken over.
    void crashedProgramsLockIsTakenOver()
    {
        zlvtest::OtherProgramHolding other(m_folder);
        QVERIFY(other.holds());
        QVERIFY(other.crash());
        QCOMPARE(qint64(holderFound(m_lockFile).pid), qint64(other.pid()));
        ProjectLock lock;
        QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
        QVERIFY(holderFound(m_lockFile).isSameProcess(ProcessIdentity::current()));
    }

    void foundAtTheLocksName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("holderKnown");
        // Gone from this machine: taken over.
        QTest::newRow("process ended") << "ended" << true << false;
        QTest::newRow("process id given again, later start") << "reused id" << true << false;
        QTest::newRow("written before this boot") << "other boot" << true << false;
        // Held, or nobody can tell: left as it is.
        QTest::newRow("another computer") << "other host" << false << true;
        QTest::newRow("garbage") << "garbage" << false << false;
        QTest::newRow("empty") << "empty" << false << false;
        QTest::newRow("huge") << "huge" << false << false;
        QTest::newRow("process id out of range") << "pid out of range" << false << false;
        QTest::newRow("link to a lock of an ended process") << "link" << false << false;
        QTest::newRow("folder") << "folder" << false << false;
        QTest::newRow("pipe") << "pipe" << false << false;
    }

    void foundAtTheLocksName()
    {
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        QFETCH(bool, holderKnown);
        ProcessIdentity who = ProcessIdentity::current();
        const QString elsewhere = m_dir->path() + QStringLiteral("/elsewhere.lock");
        QByteArray bytes;
        if (kind == QLatin1String("ended")) {
            who.pid = endedProcessId();
            bytes = recordOf(who);
        } else if (kind == QLatin1String("reused id")) {
            who.started = QStringLiteral("1");
            bytes = recordOf(who);
        } else if (kind == QLatin1String("other boot")) {
            who.boot = QStringLiteral("00000000-0000-0000-0000-000000000000");
            bytes = recordOf(who);
        } else if (kind == QLatin1String("other host")) {
            who.host = QStringLiteral("elsewhere.example");
            who.pid = endedProcessId();
            bytes = recordOf(who);
        } else if (kind == QLatin1String("garbage")) {
            bytes = QByteArray("\0\xff{\"format\": not a lock", 22);
        } else if (kind == QLatin1String("huge")) {
            bytes = recordOf(who);
            bytes.insert(1, QByteArray(10 * 1024 * 1024, ' '));
        } else if (kind == QLatin1String("pid out of range")) {
            QJsonObject object = QJsonDocument::fromJson(recordOf(who)).object();
            object.insert(QStringLiteral("pid"), 1e12);
            bytes = QJsonDocument(object).toJson();
        } else if (kind == QLatin1String("link")) {
            who.pid = endedProcessId();
            bytes = recordOf(who);
            QVERIFY(writeAll(elsewhere, bytes));
            QVERIFY(QFile::link(elsewhere, m_lockFile));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(m_lockFile + QStringLiteral("/inside")));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(m_lockFile).constData(), 0600), 0);
        }
        if (kind != QLatin1String("link") && kind != QLatin1String("folder") && kind != QLatin1String("pipe"))
            QVERIFY(writeAll(m_lockFile, bytes));

        ProjectLock lock;
        ProjectLock::Holder holder;
        const ProjectLock::Outcome outcome = lock.take(m_folder, &holder);
        QCOMPARE(outcome, taken ? ProjectLock::Outcome::Taken : ProjectLock::Outcome::HeldElsewhere);
        if (taken) {
            QVERIFY(holderFound(m_lockFile).isSameProcess(ProcessIdentity::current()));
            return;
        }
        QCOMPARE(holder.known, holderKnown);
        QCOMPARE(holder.lockFile, m_lockFile);
        // What was there is left as it was.
        const QFileInfo there(m_lockFile);
        if (kind == QLatin1String("link")) {
            QVERIFY(there.isSymLink());
            QCOMPARE(readAll(elsewhere), bytes);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QFileInfo(m_lockFile + QStringLiteral("/inside")).isDir());
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(!there.isFile() && there.exists());
        } else {
            QCOMPARE(readAll(m_lockFile), bytes);
        }
        lock.release();
        QVERIFY(there.exists() || there.isSymLink());
    }

    // A lock another program put in place of ours is theirs: it stays.
    void releaseLeavesAnotherProgramsLock()
    {
        ProjectLock lock;
        QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
        ProcessIdentity other = ProcessIdentity::current();
        other.host = QStringLiteral("elsewhere.example");
        const QByteArray theirs = recordOf(other);
        QVERIFY(writeAll(m_lockFile, theirs));
        lock.release();
        QCOMPARE(readAll(m_lockFile), theirs);
    }

    // A program killed while its draft existed leaves it; the next program to
    // take the lock removes it, and nothing else that only looks like one.
    void draftsOfGoneProgramsRemoved()
    {
        ProcessIdentity gone = ProcessIdentity::current();
        gone.pid = endedProcessId();
        ProcessIdentity elsewhere = ProcessIdentity::current();
        elsewhere.host = QStringLiteral("elsewhere.example");
        const QString draftOf = m_lockFile + QStringLiteral(".%1.9f3a");
        const QString goneDraft = draftOf.arg(gone.pid);
        const QString elsewhereDraft = draftOf.arg(elsewhere.pid + 1);
        elsewhere.pid += 1;
        const QString mismatched = draftOf.arg(gone.pid + 1);
        const QString garbage = draftOf.arg(gone.pid).replace(QStringLiteral("9f3a"), QStringLiteral("77"));
        const QString notADraft = m_lockFile + QStringLiteral(".notes");
        const QString link = draftOf.arg(gone.pid).replace(QStringLiteral("9f3a"), QStringLiteral("abc"));
        QVERIFY(writeAll(goneDraft, recordOf(gone)));
        QVERIFY(writeAll(elsewhereDraft, recordOf(elsewhere)));
        QVERIFY(writeAll(mismatched, recordOf(gone)));
        QVERIFY(writeAll(garbage, QByteArrayLiteral("not a lock")));
        QVERIFY(writeAll(notADraft, recordOf(gone)));
        QVERIFY(QFile::link(goneDraft + QStringLiteral(".target"), link));
        QVERIFY(writeAll(goneDraft + QStringLiteral(".target"), recordOf(gone)));

        ProjectLock lock;
        QCOMPARE(lock.take(m_folder), ProjectLock::Outcome::Taken);
        QVERIFY(!QFileInfo::exists(goneDraft));
        for (const QString& kept : {elsewhereDraft, mismatched, garbage, notADraft})
            QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
        QVERIFY(QFileInfo(link).isSymLink());
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_lockFile;
};

ZLV_TEST_GUILESS_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
