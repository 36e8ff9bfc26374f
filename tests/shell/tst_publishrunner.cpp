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
    int asked = 0;
    int configWrites = 0;
    QStringList texts;

    int ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        if (++asked == 1 && requestAgainWhileAsked)
            runner->request();
        return 1;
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

ZLV_TEST_MAIN(TestPublishRunner)
#include "tst_publishrunner.moc"
