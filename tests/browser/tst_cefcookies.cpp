// label: web
// timeout: 300
#include "staticpageserver.h"
#include "webtestsupport.h"

#include "cefmanager.h"
#include "cefwebview.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/stat.h>

// Cookies of the shared profile outlive the program: one run of a web view
// sets a session cookie, the next run of the program sees it. Each run is a
// process of its own (this program started again in "run" mode), because the
// engine starts only once per process.

namespace {

const char kRunModeVariable[] = "ZLV_COOKIE_TEST_RUN_URL";

const QFile::Permissions kOthersAndGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

const QByteArray kPage = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                         "<script>QCefClient.invokeMethod('cookie', document.cookie);</script>"
                         "</body></html>";

// One run of the program: prints the cookie the page sees, then sets one.
int runOnce(int argc, char** argv)
{
    webtest::prepareEngine(argc, argv);
    QApplication app(argc, argv);
    const QString url = qEnvironmentVariable(kRunModeVariable);
    int result = 1;
    {
        CefWebView view;
        view.setPageMethods(webtest::anyValuesOf({QStringLiteral("cookie"), QStringLiteral("set")}));
        view.resize(200, 100);
        view.show();
        QSignalSpy calls(&view, &CefWebView::sigInvokeMethodNotify);
        view.loadUrl(url);
        if (!calls.wait(zlvtest::kEventWaitMs))
            return 2;
        const webtest::PageCall seen = webtest::callAt(calls, 0);
        printf("cookie=[%s]\n", qPrintable(seen.arguments.value(0).toString()));
        fflush(stdout);
        const webtest::PageCall set = webtest::runAndWaitForCall(
            &view, QStringLiteral("document.cookie = 'login=yes; path=/'; QCefClient.invokeMethod('set', document.cookie)"),
            QStringLiteral("set"));
        if (set.arguments.value(0).toString() == QLatin1String("login=yes"))
            result = 0;
    }
    return result;
}

} // namespace

class TestCefCookies : public QObject
{
    Q_OBJECT

private slots:
    void sessionCookiesSurviveRestart();
    void privateFolderIsTheUsersAlone();

private:
    QString runProgram(const QString& url);
};

QString TestCefCookies::runProgram(const QString& url)
{
    qRegisterMetaType<QProcess::ExitStatus>();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRunModeVariable), url);
    run.setProcessEnvironment(env); // the same sandboxed HOME and XDG folders
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The page is served from this process: keep its event loop running.
    QSignalSpy finished(&run, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    run.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!finished.wait(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QStringLiteral("run failed (%1)").arg(run.exitCode());
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const int at = out.indexOf(QLatin1String("cookie=["));
    return at < 0 ? QStringLiteral("no cookie line") : out.mid(at + 8, out.indexOf(QLatin1Char(']'), at) - at - 8);
}

void TestCefCookies::sessionCookiesSurviveRestart()
{
    StaticPageServer server(kPage);
    QVERIFY(server.start());
    QCOMPARE(runProgram(server.url()), QString());
    QCOMPARE(runProgram(server.url()), QStringLiteral("login=yes"));

    // The login's cookies are kept where only the user may read them, though
    // folders are made readable by everyone by default here (umask 022, set in main).
    const QString storage = CefManager::cachePath();
    QVERIFY2(QFileInfo(storage).isDir(), qPrintable(storage));
    QCOMPARE(QFile::permissions(storage) & kOthersAndGroup, QFile::Permissions());
}

void TestCefCookies::privateFolderIsTheUsersAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString made = dir.filePath(QStringLiteral("new/qcefcache"));
    QVERIFY(CefManager::makePrivateFolder(made));
    QCOMPARE(QFile::permissions(made) & kOthersAndGroup, QFile::Permissions());
    QVERIFY(QFile::permissions(made) & QFile::ExeOwner);

    // A folder an older version left open to everyone is closed.
    const QString open = dir.filePath(QStringLiteral("open"));
    QVERIFY(QDir().mkpath(open));
    QVERIFY(QFile::setPermissions(open, QFile::permissions(open) | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(CefManager::makePrivateFolder(open));
    QCOMPARE(QFile::permissions(open) & kOthersAndGroup, QFile::Permissions());
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kRunModeVariable))
        return runOnce(argc, argv);
    umask(022);
    zlvtest::UserFolderSandbox sandbox;
    QApplication app(argc, argv);
    TestCefCookies tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cefcookies.moc"
#include "testwaits.h"
