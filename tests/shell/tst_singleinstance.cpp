/*
 * Checks that a guard reports isRunning() just when another live holder has the same id. Guards
 * made in one test process stand in for several program instances, and a guard gives up its id
 * when it goes out of scope. Two tests work on the lock file in runtimeFolder() directly, to
 * imitate a long run and a crash.
 */
#include "singleinstanceguard.h"
#include "zlvtestmain.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderOfTheIdIsRefused();
    void longRunningInstanceKeepsItsLock();
    void idsAreIndependent();
    void lockOfAFinishedProcessIsTakenOver();
};

void TestSingleInstance::secondHolderOfTheIdIsRefused()
{
    {
        // isRunning() speaks of somebody else, so false means that this guard got the id.
        SingleInstanceGuard first(QStringLiteral("ZLV_id"));
        QVERIFY(!first.isRunning());
        SingleInstanceGuard second(QStringLiteral("ZLV_id"));
        QVERIFY(second.isRunning());
    }
    // Once the first has ended, the id is free again.
    SingleInstanceGuard again(QStringLiteral("ZLV_id"));
    QVERIFY(!again.isRunning());
}

void TestSingleInstance::longRunningInstanceKeepsItsLock()
{
    SingleInstanceGuard first(QStringLiteral("ZLV_id"));
    QVERIFY(!first.isRunning());
    // As if the first instance had been running for an hour.
    QFile lock(SingleInstanceGuard::runtimeFolder() + QStringLiteral("/ZLV_id.lock"));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // Backdating by 3600 seconds makes the lock look old without waiting. A guard that judged
    // locks by age alone would take it over. The file must be open for its time to be set.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    SingleInstanceGuard second(QStringLiteral("ZLV_id"));
    QVERIFY(second.isRunning());
}

void TestSingleInstance::idsAreIndependent()
{
    SingleInstanceGuard one(QStringLiteral("ZLV_id"));
    SingleInstanceGuard other(QStringLiteral("other_id"));
    QVERIFY(!one.isRunning());
    QVERIFY(!other.isRunning());
}

void TestSingleInstance::lockOfAFinishedProcessIsTakenOver()
{
    // The lock file a crashed instance leaves: its owner's pid is gone.
    QProcess finished;
    finished.start(QStringLiteral("true"), QStringList());
    QVERIFY(finished.waitForStarted());
    // Has to be read while the process is still known to QProcess; after it has finished the pid
    // is reported as 0.
    const qint64 deadPid = finished.processId();
    QVERIFY(finished.waitForFinished());

    const QString lockPath = SingleInstanceGuard::runtimeFolder() + QStringLiteral("/ZLV_id.lock");
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Three lines as QLockFile writes them: pid, program name, host name. The host must be this
    // machine, since a pid can only be looked up locally.
    lock.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();

    SingleInstanceGuard guard(QStringLiteral("ZLV_id"));
    QVERIFY(!guard.isRunning());
}

ZLV_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
