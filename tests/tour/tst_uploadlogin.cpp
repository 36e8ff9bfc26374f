// label: web
// timeout: 300
#include "accountloginview.h"
#include "accountloginwidget.h"
#include "cefmanager.h"
#include "maindlgconfig.h"
#include "recordinghttpserver.h"
#include "testwaits.h"
#include "tourfixture.h"
#include "zlvsetissuewidget.h"
#include "zlvtestmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

// The upload service's login page, as a local server gives it: a login
// button that remembers the login in a cookie and reports it, and the login
// data in window.loginData while the cookie is there.
namespace {

// Letters outside ASCII show that the name survives base64 and UTF-8 on its way to the account
// label.
const char kDisplayName[] = "Zoë 山田";

QByteArray loginPage()
{
    // Base64 keeps the script plain ASCII and needs no escaping inside the quotes. The id and key
    // next to it hold a slash and a space, so a test notices if either is changed on the way.
    const QByteArray nickName = QByteArray(kDisplayName).toBase64();
    // The cookie is looked at only while the page loads, so a remembered login shows on the next
    // load. The page does not define loginCallback itself; the view that loads it must provide it.
    // With a max-age of 3600 seconds the cookie outlives a single test.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
           "<button id=\"login\">Log in</button><script>"
           "var data = {ksUID: 'uid/7', ksKey: 'key 9', nickName: '" + nickName + "', photo: 'me.png'};"
           "if (document.cookie.indexOf('zlvlogin=1') >= 0) window.loginData = data;"
           "document.getElementById('login').onclick = function () {"
           "  document.cookie = 'zlvlogin=1; path=/; max-age=3600';"
           "  loginCallback(data);"
           "};"
           "</script></body></html>";
}

// Called from main() before the application object exists. The locale and the application folder
// are set before initCef(), which starts the engine.
void prepareEngine(int argc, char** argv)
{
    // Static, so the manager lives until the process exits, longer than the application and every
    // view.
    static CefManager manager;
    manager.m_chineseLocale = true;
    manager.setApplicationDir(zlvtest::appDir());
    manager.initCef(argc, argv);
}

} // namespace

// The cases share one server and one browser, cookies included, and Qt Test runs them in the order
// they are declared. That order matters: loginOnThePage() leaves a login behind,
// rememberedLoginClosesTheDialogByItself() relies on it, and logoutForgetsTheLogin() has to remove
// it.
class TestUploadLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginOnThePage();
    void rememberedLoginClosesTheDialogByItself();
    void logoutForgetsTheLogin();
    void pageCallsWithoutLoginDataAreIgnored();
    void onlyTheLoginCallIsALogin();
    void insecureLoginPageIsNotLoaded();
    void unreachableServiceShowsTheProgramsMessage();
    void accountNumbersAreReadAsTheirDigits();
    void serviceAnswersOtherThanTheLoginPageAreSaid_data();
    void serviceAnswersOtherThanTheLoginPageAreSaid();

private:
    // Checks the upload box and returns the login dialog it opened, once its page has loaded.
    AccountLoginWidget* openLogin(ZLVSetIssueWidget* page);
    // This and uploadBox() look widgets up by object name, so renaming one in the form makes them
    // return null.
    QLabel* accountLabel(ZLVSetIssueWidget* page) const { return page->findChild<QLabel*>("lbAccount"); }
    QCheckBox* uploadBox(ZLVSetIssueWidget* page) const { return page->findChild<QCheckBox*>("chbIssueVR"); }

    // Runs for the whole test class, so a case that changes the reply has to put the login page
    // back.
    RecordingHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_dir;
    // Created and deleted around each case. The login dialog is its child, which is how the cases
    // find it.
    ZLVSetIssueWidget* m_page = nullptr;
};

void TestUploadLogin::initTestCase()
{
    m_server.setContentType("text/html; charset=utf-8");
    m_server.setReply(200, loginPage());
    // The port is known only once the server listens, so this must precede the baseUrl() call in
    // init().
    QVERIFY(m_server.start());
}

void TestUploadLogin::init()
{
    // Set again for each case, because some cases point it at another address. It has to be in
    // place before a login view asks for its page.
    qputenv("ZLV_SERVICE_BASE_URL", m_server.baseUrl().toUtf8());
    // The folder of the previous case is removed here, after cleanup() has closed the project in
    // it.
    m_dir.reset(new QTemporaryDir);
    tourfixture::openProject(m_dir->path());
    m_page = new ZLVSetIssueWidget;
    m_page->show();
}

void TestUploadLogin::cleanup()
{
    // The page goes first, while the settings and the project it was made with still exist.
    // Destroying the settings then gives the next case new ones.
    delete m_page;
    m_page = nullptr;
    MainDlgConfig::destroyInstance();
    tourfixture::closeProject();
}

AccountLoginWidget* TestUploadLogin::openLogin(ZLVSetIssueWidget* page)
{
    // By default the click would land in the centre, which in a check box wider than its text is
    // outside the part that reacts. The click must return with the dialog open, so a dialog run by
    // a blocking exec() would hang the test here.
    QTest::mouseClick(uploadBox(page), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto* login = page->findChild<AccountLoginWidget*>();
    if (!login)
        return nullptr;
    // The spy can be attached this late because the load ends through the event loop, which has
    // not run since the dialog was found.
    QSignalSpy loaded(login->loginView(), &CefWebView::sigLoadEnd);
    if (!loaded.wait(zlvtest::kEventWaitMs))
        return nullptr;
    return login;
}

void TestUploadLogin::loginOnThePage()
{
    // The server keeps the requests of all cases. With 3 already stored, the dialog's first
    // request is at index 3; value() gives an empty request if none came, so the comparison fails
    // instead of reading past the end.
    const int requestsBefore = m_server.requests().size();
    // The pointer turns null when the dialog is deleted, which is how the cases see that it
    // closed.
    QPointer<AccountLoginWidget> login = openLogin(m_page);
    QVERIFY(login);
    QCOMPARE(m_server.requests().value(requestsBefore).path, QByteArray("/zlv/zlv.html"));
    QVERIFY(login->isMaximized());
    QVERIFY(login->isModal());
    QCOMPARE(login->loginView()->objectName(), QStringLiteral("--AccountLoginView--"));
    // No login yet: the dialog waits, the box stays unchecked (time for it to close wrongly).
    QTest::qWait(500);
    QVERIFY(login);
    QVERIFY(!uploadBox(m_page)->isChecked());

    // Presses the button inside the page, so the login travels the whole way from the script
    // through the view to the settings page.
    login->loginView()->executeJsScript(QStringLiteral("document.getElementById('login').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(!login, zlvtest::kEventWaitMs);
    QVERIFY(m_page->isLoggedIn());
    QVERIFY(uploadBox(m_page)->isChecked());
    QCOMPARE(accountLabel(m_page)->text(), QString::fromUtf8(kDisplayName));
    QCOMPARE(m_page->accountId(), QStringLiteral("uid/7"));
    QCOMPARE(m_page->accountKey(), QStringLiteral("key 9"));
}

void TestUploadLogin::rememberedLoginClosesTheDialogByItself()
{
    // The browser still holds the login of the test before.
    QTest::mouseClick(uploadBox(m_page), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // openLogin() would not do here: it waits for the load holding a plain pointer, and this
    // dialog may be gone before that wait ends.
    QPointer<AccountLoginWidget> login = m_page->findChild<AccountLoginWidget*>();
    QVERIFY(login);
    QTRY_VERIFY_WITH_TIMEOUT(!login, zlvtest::kEventWaitMs);
    QVERIFY(m_page->isLoggedIn());
    QCOMPARE(accountLabel(m_page)->text(), QString::fromUtf8(kDisplayName));
}

void TestUploadLogin::logoutForgetsTheLogin()
{
    // Puts the page into the logged-in state without the browser. What the logout must also clear
    // is the cookie left by the earlier cases.
    m_page->onLoginData(QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("n"), QString());
    QTest::mouseClick(m_page->findChild<QPushButton*>("pbLogout"), Qt::LeftButton);
    QVERIFY(!m_page->isLoggedIn());
    QVERIFY(!uploadBox(m_page)->isChecked());

    QPointer<AccountLoginWidget> login = openLogin(m_page);
    QVERIFY(login);
    // The dialog is to stay: time for a remembered login to close it.
    QTest::qWait(500);
    QVERIFY2(login, "the login was remembered after the logout");
    // Closing the dialog by hand must count as no login and leave the box unchecked.
    QTest::mouseClick(login->findChild<QPushButton*>("pbCloseVR"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!login, zlvtest::kEventWaitMs);
    QVERIFY(!m_page->isLoggedIn());
    QVERIFY(!uploadBox(m_page)->isChecked());
}

void TestUploadLogin::pageCallsWithoutLoginDataAreIgnored()
{
    // No page is loaded; the calls are handed straight to the handler to try exact argument lists.
    AccountLoginView view;
    QSignalSpy data(&view, &AccountLoginView::sigLoginData);
    // The right method but three values instead of four. The next call has four values under
    // another name, so neither the name nor the count is enough by itself.
    view.onInvokeMethodNotify(1, 1, QStringLiteral("onLoginData"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Yw==")});
    view.onInvokeMethodNotify(1, 1, QStringLiteral("anything"),
                              {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w7w="), QStringLiteral("c")});
    QCOMPARE(data.count(), 0);
    // An account without a photo.
    view.onInvokeMethodNotify(1, 1, QStringLiteral("onLoginData"),
                              {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("w7w="), 0});
    QCOMPARE(data.count(), 1);
    // The name arrives as base64 and is reported decoded: w7w= becomes ü. The 0 sent in place of a
    // photo becomes an empty string.
    QCOMPARE(data.at(0).at(2).toString(), QStringLiteral("ü"));
    QCOMPARE(data.at(0).at(3).toString(), QString());
}

// The login page's calls of other methods, or with other values, are no
// login, however many values they carry.
void TestUploadLogin::onlyTheLoginCallIsALogin()
{
    // Here the calls come from a script in a loaded page, so the values pass through the browser's
    // own conversion first.
    AccountLoginView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &CefWebView::sigLoadEnd);
    view.loadUrl(AccountLoginView::loginPageUrl());
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QSignalSpy data(&view, &AccountLoginView::sigLoginData);
    // The bogus calls vary one thing each: the method name, too few or too many values, or a key
    // that is a boolean or a fraction. The valid call comes last, so that its arrival shows the
    // earlier ones have had their turn.
    view.executeJsScript(QStringLiteral(
        "QCefClient.invokeMethod('onLogout', 'bogus 1', 'k', 'bg==', 'p');"
        "QCefClient.invokeMethod('anything', 'bogus 2', 'k', 'bg==', 'p', 'more');"
        "QCefClient.invokeMethod('onLoginData', 'bogus 3', 'k', 'bg==');"
        "QCefClient.invokeMethod('onLoginData', 'bogus 4', true, 'bg==', 'p');"
        "QCefClient.invokeMethod('onLoginData', 'bogus 6', 7.5, 'bg==', 'p');"
        "QCefClient.invokeMethod('onLoginData', 'bogus 5', 'k', 'bg==', 'p', 'more');"
        "loginCallback({ksUID: 'uid/8', ksKey: 'key 8', nickName: 'bg==', photo: null});"));
    QTRY_VERIFY_WITH_TIMEOUT(!data.isEmpty() && data.last().at(0).toString() == QLatin1String("uid/8"),
                             zlvtest::kEventWaitMs);
    // A login the browser remembers from an earlier case may come first.
    for (const QList<QVariant>& login : qAsConst(data))
        QVERIFY2(!login.at(0).toString().startsWith(QLatin1String("bogus")), qPrintable(login.at(0).toString()));
    // Only the last entry is compared, as a remembered login may precede it. The null photo is
    // reported as an empty string.
    QCOMPARE(data.last(), (QList<QVariant>{QStringLiteral("uid/8"), QStringLiteral("key 8"), QStringLiteral("n"),
                                           QString()}));
}

void TestUploadLogin::insecureLoginPageIsNotLoaded()
{
    qputenv("ZLV_SERVICE_BASE_URL", "http://login.example");
    // Must be announced before the dialog is built, which is when the message is logged. The test
    // also fails if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("insecure address"));
    AccountLoginWidget login;
    QVERIFY(!login.loginView()->hasBrowser());
    // The dialog is never shown, so isVisible() would be false whatever the label's state;
    // isVisibleTo() tells whether it would appear with the dialog.
    QVERIFY(login.problemLabel()->isVisibleTo(&login));
    QVERIFY(login.problemLabel()->text().contains("not a secure one"));
}

void TestUploadLogin::unreachableServiceShowsTheProgramsMessage()
{
    // A port nobody listens on: the service cannot be reached.
    QTcpServer closed;
    // Listening makes the system pick a free port; closing again leaves a port number that refuses
    // connections.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("ZLV_SERVICE_BASE_URL", QStringLiteral("http://127.0.0.1:%1").arg(port).toUtf8());

    QPointer<AccountLoginWidget> login = new AccountLoginWidget;
    QCOMPARE(login->windowTitle(), QStringLiteral("Log in to upload"));
    // The test never calls show(), so the label can become visible only if the dialog opens by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(login->problemLabel()->isVisible(), zlvtest::kEventWaitMs);
    // The view is hidden so that the browser's own error page does not appear beside the message.
    QVERIFY(!login->loginView()->isVisible());
    QVERIFY2(login->problemLabel()->text().startsWith("The upload service cannot be reached."),
             qPrintable(login->problemLabel()->text()));
    login->close();
}

// A page that gives the account id and key as numbers logs in with their digits.
void TestUploadLogin::accountNumbersAreReadAsTheirDigits()
{
    AccountLoginView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &CefWebView::sigLoadEnd);
    view.loadUrl(AccountLoginView::loginPageUrl());
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QSignalSpy data(&view, &AccountLoginView::sigLoginData);
    // The id is far above the 32-bit limit of 2147483647, and printing it with six significant
    // digits would give 1.23457e+12. The comparison below therefore demands all thirteen digits.
    view.executeJsScript(QStringLiteral("loginCallback({ksUID: 1234567890123, ksKey: 987, nickName: 'bg==', photo: 'p.png'});"));
    QTRY_VERIFY_WITH_TIMEOUT(!data.isEmpty() && data.last().at(0).toString() == QLatin1String("1234567890123"),
                             zlvtest::kEventWaitMs);
    QCOMPARE(data.last(), (QList<QVariant>{QStringLiteral("1234567890123"), QStringLiteral("987"), QStringLiteral("n"),
                                           QStringLiteral("p.png")}));
}

// The service answers, but not with its login page: an error page or a
// redirect is said in place of the page, never shown as the login page.
void TestUploadLogin::serviceAnswersOtherThanTheLoginPageAreSaid_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("said");
    QTest::newRow("server error") << 500 << QByteArray() << "Internal Server Error";
    QTest::newRow("not found") << 404 << QByteArray() << "Not Found";
    // The message may name the target only as far as its host and port; the path and the key in
    // the query give way to dots.
    QTest::newRow("redirect") << 302 << QByteArray("http://127.0.0.1:9/login?key=1") << "http://127.0.0.1:9/...";
}

void TestUploadLogin::serviceAnswersOtherThanTheLoginPageAreSaid()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QString, said);
    // The body has a login button too, so the dialog must judge by the status and not by what the
    // page looks like.
    m_server.setReply(status, "<html><body><button id=\"login\">Service unavailable</button></body></html>");
    m_server.setLocation(location);
    QPointer<AccountLoginWidget> login = new AccountLoginWidget;
    QTRY_VERIFY_WITH_TIMEOUT(login->problemLabel()->isVisible(), zlvtest::kEventWaitMs);
    // The shared server gets its login page back before the checks below, since a failing check
    // leaves the function at once.
    m_server.setReply(200, loginPage());
    m_server.setLocation(QByteArray());
    QVERIFY(!login->loginView()->isVisible());
    QVERIFY(!login->loginView()->hasBrowser());
    const QString text = login->problemLabel()->text();
    QVERIFY2(text.startsWith("The upload service did not give its login page"), qPrintable(text));
    QVERIFY2(text.contains(said), qPrintable(text));
    login->close();
}

// Written out because the engine has to be prepared before QApplication is created. The sandbox
// comes first, so it is in place for both and is destroyed after the test object and the
// application.
int main(int argc, char** argv)
{
    zlvtest::UserFolderSandbox sandbox;
    prepareEngine(argc, argv);
    QApplication app(argc, argv);
    TestUploadLogin tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_uploadlogin.moc"
