#include "otherprogram.h"
#include "processidentity.h"
#include "projecthold.h"
#include "projectlock.h"
#include "projectlockrecord.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "projectsessionuser.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

// A project is held by one program at a time. Program A, another process,
// has the project open with a picture swap waiting for its save. Program B
// opens it: B is told, and opens it read-only or not at all; either way its
// open settles nothing of the folder and it saves nothing over A's work.
// A lock left by a program that is gone is taken over without a question.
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

QMap<QString, QByteArray> contentOf(const QString& folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        content.insert(it.fileInfo().isDir() ? relative + "/" : relative,
                       it.fileInfo().isDir() ? QByteArray() : readAll(path));
    }
    return content;
}

qint64 lockHolderPid(const QString& folder)
{
    ProcessIdentity holder;
    QString since;
    return ProjectLockRecord::read(ProjectLock::lockFileOf(folder), &holder, &since)
            == ProjectLockRecord::Found::Record
        ? holder.pid
        : 0;
}

class ScriptedUser : public ProjectSessionUser
{
public:
    int ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        return answers.isEmpty() ? CenterButton : answers.takeFirst();
    }
    void waitForCopy() override {}

    QStringList texts;
    QList<int> answers;
};

} // namespace

class TestProjectHold : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldProjectOpensReadOnlyOrNotAtAll_data();
    void heldProjectOpensReadOnlyOrNotAtAll();
    void lockOfAProgramGoneIsTakenOver();

private:
    QString alphaFolder() const { return QFileInfo(m_alpha).absolutePath(); }
    QString betaFolder() const { return QFileInfo(m_beta).absolutePath(); }
    QString swapWorkFolder() const { return alphaFolder() + "/Scene/.1001.replacing"; }
    bool openAndWait(const QString& path);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedUser> m_user;
    QScopedPointer<ProjectSession> m_session;
    QString m_alpha;
    QString m_beta;
};

// Projects alpha and beta; alpha's folder holds the swap program A made of
// scene 1001's picture, not saved yet: the file alpha names no such scene.
void TestProjectHold::init()
{
    m_dir.reset(new QTemporaryDir);
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    m_alpha = shelltest::createProject(m_dir->path(), "alpha");
    m_beta = shelltest::createProject(m_dir->path(), "beta");
    QVERIFY(!m_alpha.isEmpty() && !m_beta.isEmpty());
    project->clearProject();
    QVERIFY(QDir().mkpath(alphaFolder() + "/Scene/1001"));
    QVERIFY(writeAll(alphaFolder() + "/Scene/1001/new.jpg", "A's new picture"));
    QVERIFY(QDir().mkpath(swapWorkFolder() + "/aside"));
    QVERIFY(writeAll(swapWorkFolder() + "/aside/hall.jpg", "the saved picture"));
    QVERIFY(writeAll(swapWorkFolder() + "/journal",
                     R"({"subject": "scene 1001", "saved": "hall.jpg", "new": "new.jpg", "owned": ["new.jpg"]})"));

    m_user.reset(new ScriptedUser);
    m_session.reset(new ProjectSession(m_user.data()));
    m_session->setAutosaveInterval(3600 * 1000);
}

void TestProjectHold::cleanup()
{
    QVERIFY(QTest::qWaitFor([]() { return !ProjectManger::instance()->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    m_session.reset();
    m_user.reset();
    ProjectHold::release();
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

bool TestProjectHold::openAndWait(const QString& path)
{
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_session->openProject(path);
    return loaded.wait(zlvtest::kEventWaitMs)
        && QTest::qWaitFor([]() { return !ProjectManger::instance()->hasJobsRunning(); }, zlvtest::kEventWaitMs);
}

void TestProjectHold::heldProjectOpensReadOnlyOrNotAtAll_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("open read-only") << int(ProjectSessionUser::CenterButton) << true;
    QTest::newRow("cancel") << int(ProjectSessionUser::RightButton) << false;
    QTest::newRow("question closed") << int(ProjectSessionUser::Closed) << false;
}

void TestProjectHold::heldProjectOpensReadOnlyOrNotAtAll()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    ProjectManger* project = ProjectManger::instance();
    // B works on beta first: it holds beta's folder.
    QVERIFY(openAndWait(m_beta));
    QCOMPARE(lockHolderPid(betaFolder()), qint64(::getpid()));

    zlvtest::OtherProgramHolding programA(alphaFolder());
    QVERIFY(programA.holds());
    const QMap<QString, QByteArray> asProgramALeftIt = contentOf(alphaFolder());

    m_user->answers = {answer};
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(m_alpha);
    QCOMPARE(m_user->texts.size(), 1);
    QVERIFY2(m_user->texts.first().contains(QString::number(programA.pid())), qPrintable(m_user->texts.first()));
    if (opened) {
        QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!project->hasJobsRunning(), zlvtest::kEventWaitMs);
        QCOMPARE(project->m_projectFilePath, m_alpha);
        QVERIFY(project->isReadOnly());
        // Beta is left: its folder is free for others again.
        QVERIFY(!QFileInfo::exists(ProjectLock::lockFileOf(betaFolder())));
        QVERIFY(ProjectHold::heldFolder().isEmpty());

        // B's edit and save leave A's project as it is.
        GuideSetting setting = project->m_guideSetting;
        setting.loop = !setting.loop;
        QVERIFY(project->setGuideSetting(setting));
        m_session->save();
        QTRY_VERIFY_WITH_TIMEOUT(!m_session->isSaving(), zlvtest::kEventWaitMs);
        QCOMPARE(m_user->texts.size(), 2);
        QVERIFY2(m_user->texts.last().contains("read-only"), qPrintable(m_user->texts.last()));
    } else {
        // No open began (it would have closed beta at once): beta stays open, and held.
        QVERIFY(!project->hasJobsRunning());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(project->m_projectFilePath, m_beta);
        QVERIFY(!project->isReadOnly());
        QCOMPARE(lockHolderPid(betaFolder()), qint64(::getpid()));
    }
    QCoreApplication::sendPostedEvents();
    QCOMPARE(contentOf(alphaFolder()), asProgramALeftIt);
    QCOMPARE(lockHolderPid(alphaFolder()), qint64(programA.pid()));
    QVERIFY(programA.letGo());
    if (!opened)
        return;
    // A has closed it: B opens it again, now for writing, and lets its unsaved edit go.
    m_user->answers = {ProjectSessionUser::RightButton};
    QVERIFY(openAndWait(m_alpha));
    QCOMPARE(m_user->texts.size(), 3);
    QVERIFY(!project->isReadOnly());
    QCOMPARE(lockHolderPid(alphaFolder()), qint64(::getpid()));
}

void TestProjectHold::lockOfAProgramGoneIsTakenOver()
{
    ProjectManger* project = ProjectManger::instance();
    zlvtest::OtherProgramHolding programA(alphaFolder());
    QVERIFY(programA.holds());
    QVERIFY(programA.crash());
    QCOMPARE(lockHolderPid(alphaFolder()), qint64(programA.pid()));

    QVERIFY(openAndWait(m_alpha));
    QVERIFY(m_user->texts.isEmpty());
    QVERIFY(!project->isReadOnly());
    QCOMPARE(lockHolderPid(alphaFolder()), qint64(::getpid()));
    // Nobody waits for that swap any more: the open settles it by the file.
    QVERIFY(!QFileInfo::exists(swapWorkFolder()));
    QCOMPARE(readAll(alphaFolder() + "/Scene/1001/hall.jpg"), QByteArray("the saved picture"));

    // Closing lets the folder go.
    ProjectHold::release();
    QVERIFY(!QFileInfo::exists(ProjectLock::lockFileOf(alphaFolder())));
}

ZLV_TEST_GUILESS_MAIN(TestProjectHold)
#include "tst_projecthold.moc"
