// label: web
// timeout: 600
#include "staticpageserver.h"
#include "webtestsupport.h"

#include "cefpagebridge.h"
#include "cefwebview.h"
#include "pagemethods.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>

#include <memory>

using webtest::PageCall;

namespace {

QByteArray fixtureText(const QString& fileName)
{
    QFile file(QStringLiteral(ZLV_TEST_DATA_DIR "/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The calls the guarded views of these tests take.
PageMethods testMethods()
{
    return {{"onSetPos", "idd"},   {"probe", ""},       {"framePosted", "s"}, {"frameHeard", "s"},
            {"mainHeard", "s"},    {"marker", "s"}};
}

int countOf(const QSignalSpy& calls, const QString& method)
{
    int count = 0;
    for (int i = 0; i < calls.count(); ++i)
        count += webtest::callAt(calls, i).method == method ? 1 : 0;
    return count;
}

// The lines the program writes while a test runs, to wait for a refusal.
QStringList s_lines;
QtMessageHandler s_previousHandler = nullptr;

void keepLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    s_lines << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

bool hasLine(const QString& part)
{
    for (const QString& line : qAsConst(s_lines)) {
        if (line.contains(part))
            return true;
    }
    return false;
}

// Receives the addresses the desktop would open in its web browser.
class DesktopUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

} // namespace

// A page's bridge is its own: only the page's own frames of its own origin
// reach the program, only with the methods and value types the view takes,
// and the view stays on the page it was given.
class TestPageGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void onlyOwnFramesReachTheView_data();
    void onlyOwnFramesReachTheView();
    void callsOutsideTheTableAreDropped_data();
    void callsOutsideTheTableAreDropped();
    void theViewStaysOnItsPage_data();
    void theViewStaysOnItsPage();
    void reloadsAndAnchorsStay();

private:
    std::unique_ptr<CefWebView> newView();

    StaticPageServer m_server{fixtureText(QStringLiteral("framecaller.html"))};
    DesktopUrlSink m_desktop;
};

void TestPageGuard::initTestCase()
{
    QVERIFY(m_server.start());
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "openUrl");
}

void TestPageGuard::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestPageGuard::init()
{
    s_lines.clear();
    m_desktop.urls.clear();
    s_previousHandler = qInstallMessageHandler(keepLines);
}

void TestPageGuard::cleanup()
{
    qInstallMessageHandler(s_previousHandler);
}

std::unique_ptr<CefWebView> TestPageGuard::newView()
{
    auto view = std::make_unique<CefWebView>();
    view->setPageMethods(testMethods());
    view->resize(480, 320);
    view->show();
    return view;
}

void TestPageGuard::onlyOwnFramesReachTheView_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<bool>("reaches");

    // The first row shows that the fixture's frame does reach the program
    // when it is the page's own.
    QTest::newRow("a frame of the page's own origin") << webtest::fixtureUrl(QStringLiteral("framecaller.html"))
                                                      << false << true;
    QTest::newRow("a sandboxed frame of the same folder")
        << webtest::fixtureUrl(QStringLiteral("framecaller.html")) << true << false;
    QTest::newRow("a frame of another site") << m_server.url(QStringLiteral("/framecaller.html")) << false << false;
}

void TestPageGuard::onlyOwnFramesReachTheView()
{
    QFETCH(QString, frame);
    QFETCH(bool, sandboxed);
    QFETCH(bool, reaches);

    auto view = newView();
    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    view->loadUrl(webtest::fixtureUrl(QStringLiteral("hostframe.html")) + QStringLiteral("?frame=")
                  + QString::fromLatin1(QUrl::toPercentEncoding(frame))
                  + (sandboxed ? QStringLiteral("&sandbox=1") : QString()));

    // The frame's own calls and its made-up relay message went to the page
    // before its plain message did.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(calls, QStringLiteral("framePosted")) == 1, zlvtest::kEventWaitMs);
    QCOMPARE(countOf(calls, QStringLiteral("onSetPos")), reaches ? 2 : 0);
    // No frame has the channel to the program.
    for (int i = 0; i < calls.count(); ++i) {
        const PageCall call = webtest::callAt(calls, i);
        if (call.method == QLatin1String("framePosted"))
            QCOMPARE(call.arguments, QVariantList{QStringLiteral("undefined")});
    }

    // The program's events reach the page's own frames only.
    view->pageBridge()->triggerEvent(0, QStringLiteral("e"), {{QStringLiteral("secret"), QStringLiteral("s3")}});
    QTRY_VERIFY_WITH_TIMEOUT(countOf(calls, QStringLiteral("mainHeard")) == 1, zlvtest::kEventWaitMs);
    if (reaches) {
        // Twice: the frame is known under its own number and the one it made up.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(calls, QStringLiteral("frameHeard")), 2, zlvtest::kEventWaitMs);
    } else {
        // Nothing is to come: time for the frame to hear the event and tell.
        QTest::qWait(500);
        QCOMPARE(countOf(calls, QStringLiteral("frameHeard")), 0);
    }
}

void TestPageGuard::callsOutsideTheTableAreDropped_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("taken");

    QTest::newRow("as the table says") << "'onSetPos', 10001, 12.5, -3" << true;
    QTest::newRow("whole numbers for numbers") << "'onSetPos', 10001, 12, -3" << true;
    QTest::newRow("text for a whole number") << "'onSetPos', '10001', 12.5, -3" << false;
    QTest::newRow("a number for a whole number") << "'onSetPos', 10001.5, 12.5, -3" << false;
    QTest::newRow("null for a number") << "'onSetPos', 10001, null, -3" << false;
    QTest::newRow("one value too few") << "'onSetPos', 10001, 12.5" << false;
    QTest::newRow("one value too many") << "'onSetPos', 10001, 12.5, -3, 4" << false;
    QTest::newRow("a name of another case") << "'onsetpos', 10001, 12.5, -3" << false;
    QTest::newRow("a method the view does not take") << "'onLoginData', 'a', 'b', 'c', 'd'" << false;
    QTest::newRow("no method name") << "10001, 12.5, -3" << false;
}

void TestPageGuard::callsOutsideTheTableAreDropped()
{
    QFETCH(QString, call);
    QFETCH(bool, taken);

    auto view = newView();
    view->setObjectName(QStringLiteral("guarded"));
    QVERIFY(webtest::loadAndWait(view.get(), webtest::fixtureUrl(QStringLiteral("second.html"))));
    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    // The page's calls arrive in order: once the probe is in, the call
    // before it has been delivered or dropped.
    const PageCall probe = webtest::runAndWaitForCall(
        view.get(), QStringLiteral("QCefClient.invokeMethod(%1); QCefClient.invokeMethod('probe');").arg(call),
        QStringLiteral("probe"));
    QCOMPARE(probe.method, QStringLiteral("probe"));
    QCOMPARE(calls.count(), taken ? 2 : 1);
    if (taken)
        QCOMPARE(webtest::callAt(calls, 0).method, QStringLiteral("onSetPos"));
    else
        QVERIFY2(hasLine(QStringLiteral("guarded takes no page call")), qPrintable(s_lines.join('\n')));
}

void TestPageGuard::theViewStaysOnItsPage_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("desktopUrl");

    const QString web = m_server.url(QStringLiteral("/elsewhere.html"));
    const QString refused = QStringLiteral("may not leave");
    QTest::newRow("another page file by script") << "location.href = 'bridge.html'" << refused << QString();
    QTest::newRow("a web page by script") << QStringLiteral("location.assign('%1')").arg(web) << refused
                                          << QString();
    QTest::newRow("a form to another page")
        << "var f = document.createElement('form'); f.action = 'bridge.html'; document.body.appendChild(f);"
           " f.submit()"
        << refused << QString();
    // A link is followed the way a pop-up is: a web page in the desktop's
    // browser, a local file nowhere.
    QTest::newRow("a link to a web page")
        << QStringLiteral("var a = document.createElement('a'); a.href = '%1'; document.body.appendChild(a);"
                          " a.click()")
               .arg(web)
        << QString() << web;
    QTest::newRow("a link to a local file")
        << "var a = document.createElement('a'); a.href = 'bridge.html'; document.body.appendChild(a); a.click()"
        << "pop-up refused, not a web address" << QString();
}

void TestPageGuard::theViewStaysOnItsPage()
{
    QFETCH(QString, script);
    QFETCH(QString, refusal);
    QFETCH(QString, desktopUrl);

    auto view = newView();
    const QUrl home(webtest::fixtureUrl(QStringLiteral("second.html")));
    QVERIFY(webtest::loadAndWait(view.get(), home.toString()));
    webtest::runAndWaitForCall(view.get(), QStringLiteral("window.marker = 'first'; QCefClient.invokeMethod('probe')"),
                               QStringLiteral("probe"));
    QSignalSpy loads(view.get(), &CefWebView::sigLoadEnd);

    view->executeJsScript(script);
    if (!refusal.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(hasLine(refusal), zlvtest::kEventWaitMs);
    if (!desktopUrl.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.urls, QList<QUrl>{QUrl(desktopUrl)}, zlvtest::kEventWaitMs);

    // The same document is still there, and nothing told the view its page
    // ended or loaded again.
    const PageCall marker = webtest::runAndWaitForCall(
        view.get(), QStringLiteral("QCefClient.invokeMethod('marker', String(window.marker))"),
        QStringLiteral("marker"));
    QCOMPARE(marker.arguments, QVariantList{QStringLiteral("first")});
    QCOMPARE(view->url(), home);
    QCOMPARE(loads.count(), 0);
    if (desktopUrl.isEmpty())
        QVERIFY(m_desktop.urls.isEmpty());
}

void TestPageGuard::reloadsAndAnchorsStay()
{
    auto view = newView();
    const QUrl home(webtest::fixtureUrl(QStringLiteral("second.html")));
    QVERIFY(webtest::loadAndWait(view.get(), home.toString()));

    view->executeJsScript(QStringLiteral("location.hash = 'part'"));
    QTRY_COMPARE_WITH_TIMEOUT(view->url().fragment(), QStringLiteral("part"), zlvtest::kEventWaitMs);

    QSignalSpy loads(view.get(), &CefWebView::sigLoadEnd);
    view->executeJsScript(QStringLiteral("window.marker = 'old'; location.reload()"));
    QVERIFY(loads.wait(zlvtest::kEventWaitMs));
    const PageCall marker = webtest::runAndWaitForCall(
        view.get(), QStringLiteral("QCefClient.invokeMethod('marker', String(window.marker))"),
        QStringLiteral("marker"));
    QCOMPARE(marker.arguments, QVariantList{QStringLiteral("undefined")});
    QVERIFY(!hasLine(QStringLiteral("may not leave")));

    // The program may still give the view another page.
    QVERIFY(webtest::loadAndWait(view.get(), webtest::fixtureUrl(QStringLiteral("bridge.html"))));
    QCOMPARE(view->url(), QUrl(webtest::fixtureUrl(QStringLiteral("bridge.html"))));
}

ZLV_WEB_TEST_MAIN(TestPageGuard)
#include "tst_pageguard.moc"
