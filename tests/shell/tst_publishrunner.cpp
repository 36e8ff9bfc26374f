#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishrunner.h"
#include "shelltesthelpers.h"
#include "zlvsetissuewidget.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The window's side, answered by the test. A click the user made again
// reaches the runner from the event loop of whatever the first request
// shows: here from the message box or from writing the configuration.
class ScriptedRunUser : public PublishRunUser
{
public:
    PublishRunner* runner = nullptr;
    bool requestAgainWhileAsked = false;
    bool requestAgainWhileWriting = false;
    int answer = 1; // the centre button
    int asked = 0;
    int configWrites = 0;
    QStringList texts;

    int ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        if (++asked == 1 && requestAgainWhileAsked)
            runner->request();
        return answer;
    }
    bool writeTourConfigForPublish(PublishFiles&) override
    {
        if (++configWrites == 1 && requestAgainWhileWriting)
            runner->request();
        // The run itself is the publisher's test: it stops here.
        return false;
    }
    int firstSceneId() const override { return -1; }
    void runPublishProgress(ProgressDialog*) override {}
    void showProblemList(const QString&, const QStringList&) override {}
    void showPublishSuccess(QString) override {}
    bool openWithDesktop(const QUrl&) override { return false; }
};

} // namespace

class TestPublishRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestWhileOneIsUnderWayIsDropped_data();
    void requestWhileOneIsUnderWayIsDropped();
    void relativeLocationIsRefusedBeforeAnythingIsWritten();
    void foreignFolderIsConfirmedBeforeAnythingIsWritten();

private:
    void fill(const char* field, const QString& text) const
    {
        m_page->findChild<QLineEdit*>(QLatin1String(field))->setText(text);
    }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ZLVSetIssueWidget> m_page;
};

void TestPublishRunner::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(!shelltest::createProject(m_dir->path(), QStringLiteral("walk")).isEmpty());
    m_page.reset(new ZLVSetIssueWidget);
    fill("leRoamTitle", QStringLiteral("Walk"));
    fill("leFileName", QStringLiteral("walk"));
    fill("leIssueAdress", m_dir->path() + QStringLiteral("/publish"));
}

void TestPublishRunner::cleanup()
{
    m_page.reset();
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

void TestPublishRunner::requestWhileOneIsUnderWayIsDropped_data()
{
    QTest::addColumn<bool>("pageRefuses");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("configWrites");
    QTest::newRow("while the page's refusal is shown") << true << 1 << 0;
    QTest::newRow("while the configuration is written") << false << 0 << 1;
}

void TestPublishRunner::requestWhileOneIsUnderWayIsDropped()
{
    QFETCH(bool, pageRefuses);
    QFETCH(int, asked);
    QFETCH(int, configWrites);
    if (pageRefuses)
        fill("leRoamTitle", QString());
    ScriptedRunUser user;
    PublishRunner runner(&user, m_page.data());
    user.runner = &runner;
    user.requestAgainWhileAsked = pageRefuses;
    user.requestAgainWhileWriting = !pageRefuses;

    runner.request();
    QCOMPARE(user.asked, asked);
    QCOMPARE(user.configWrites, configWrites);

    // Once the request is over, the next one is taken.
    runner.request();
    QCOMPARE(user.asked, 2 * asked);
    QCOMPARE(user.configWrites, 2 * configWrites);
}

void TestPublishRunner::relativeLocationIsRefusedBeforeAnythingIsWritten()
{
    // Relative to the folder the program runs in: its own, which a
    // reinstall replaces.
    fill("leIssueAdress", QStringLiteral("tours"));
    ScriptedRunUser user;
    PublishRunner runner(&user, m_page.data());
    user.runner = &runner;

    runner.request();
    QCOMPARE(user.configWrites, 0);
    QCOMPARE(user.texts.size(), 1);
    QVERIFY2(user.texts.first().contains(QStringLiteral("must be a full path")), qPrintable(user.texts.first()));
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("tours"))));
}

void TestPublishRunner::foreignFolderIsConfirmedBeforeAnythingIsWritten()
{
    // The project's settings name a folder outside it that was not chosen
    // for it here: a received project's, or the old Output of one moved.
    const QString foreign = m_dir->path() + QStringLiteral("/sender/tours");
    MainDlgConfig::instance()->setPublishFolder(foreign);
    ScriptedRunUser user;
    PublishRunner runner(&user, m_page.data());
    user.runner = &runner;

    user.answer = 0;
    runner.request();
    QCOMPARE(user.asked, 1);
    QVERIFY2(user.texts.first().contains(QDir::toNativeSeparators(foreign)), qPrintable(user.texts.first()));
    QCOMPARE(user.configWrites, 0);
    QVERIFY(!QFileInfo::exists(foreign));

    user.answer = 1;
    runner.request();
    QCOMPARE(user.asked, 2);
    QCOMPARE(user.configWrites, 1);
    QVERIFY(QFileInfo(foreign).isDir());

    // Confirmed once for this project on this computer: not asked again,
    // in a later run of the program either.
    m_page.reset(new ZLVSetIssueWidget);
    PublishRunner later(&user, m_page.data());
    user.runner = &later;
    later.request();
    QCOMPARE(user.asked, 2);
    QCOMPARE(user.configWrites, 2);

    // The same folder named by another project is asked about.
    const QString otherFile = shelltest::createProject(m_dir->path(), QStringLiteral("other"));
    QVERIFY(!otherFile.isEmpty());
    m_page.reset(new ZLVSetIssueWidget);
    fill("leRoamTitle", QStringLiteral("Other"));
    fill("leFileName", QStringLiteral("other"));
    MainDlgConfig::instance()->setPublishFolder(foreign);
    PublishRunner other(&user, m_page.data());
    user.runner = &other;
    user.answer = 0;
    other.request();
    QCOMPARE(user.asked, 3);
    QVERIFY2(user.texts.last().contains(QDir::toNativeSeparators(foreign)), qPrintable(user.texts.last()));
    QCOMPARE(user.configWrites, 2);
}

ZLV_TEST_MAIN(TestPublishRunner)
#include "tst_publishrunner.moc"
