// label: web
// timeout: 600
#include "webtestsupport.h"

#include "cefmanager.h"
#include "cefpagebridge.h"
#include "cefwebview.h"
#include "pagemethods.h"
#include "commonalitymessagedlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QShortcut>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cmath>
#include <limits>
#include <memory>

using webtest::PageCall;

// Every method these tests' pages call, with any values: the tests are about
// what the bridge carries.
static PageMethods transportMethods()
{
    // A page method used by a new test has to be added to this list, otherwise the view does not
    // take the call and the test waits in vain. Event names such as 'e' do not belong here.
    return webtest::anyValuesOf(QStringLiteral("a after b before c child childGot childLanguage contextmenu d done early "
                                               "end env f fired g got key listening m main mainLanguage nan onSetPos "
                                               "open opened probe ran readOnly ready registered registration result "
                                               "set webgl whileHidden whileShown z counted")
                                    .split(QLatin1Char(' ')));
}

// Receives the URLs that the desktop would open in its web browser.
class DesktopUrlSink : public QObject
{
    Q_OBJECT
public:
    // In order of arrival. The sink is shared by all rows of the pop-up test, which clears the
    // list before each one.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by its name as text, so renaming it or changing its
    // parameter breaks the redirection without a compile error.
    void openUrl(const QUrl& url) { urls << url; }
};

// file and smb are listed although no test expects them to be opened: if the view did pass one on,
// it would land in the sink and fail the test instead of reaching the real desktop.
static QStringList desktopSchemes()
{
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("smb")};
}

class TestCefWebView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first, cleanupTestCase last and the tests between them in the
    // order declared here. Many share m_view, so a test has to leave it visible and still on
    // bridge.html for those that follow.
    void initTestCase();
    void cleanupTestCase();

    void invokeMethodConversions_data();
    void invokeMethodConversions();
    void notANumberStaysADouble();
    void callsBeforeChannelArriveInOrder();
    void callsReachOnlyVisibleViews();

    void listenerArgumentErrors_data();
    void listenerArgumentErrors();
    void listenerRegistrationResults();
    void listenersGetReadOnlyEventObjects();
    void listenerRemovalAndFaultsDuringDelivery();
    void eventsTargetOneFrame();
    void pageObjectIsReadOnly();
    void everyFrameHasItsOwnPageObject();

    void popupsNeverOpenWindows_data();
    void popupsNeverOpenWindows();
    void noContextMenu();
    void linkDragsFromOutsideAreRefused_data();
    void linkDragsFromOutsideAreRefused();
    void developerToolsOpenInOwnWindow();

    void userAgentAndLocaleSeenByPage();
    void childProcessesAreOurRenderProgram();
    void crashedPageReloads();

    void webGlIsAvailable();
    void callsStopWhenTheViewHidesOrGoes();
    void viewWithoutUrlDoesNothing();
    void historyZoomAndEmptyUrl();
    void pageCallsLeaveTheLogAlone();

private:
    // Gives a view of its own to tests that register listeners, crash the page or change its
    // history. The result is null when the load fails, so callers check it before use.
    std::unique_ptr<CefWebView> newLoadedView(const QString& page = QStringLiteral("bridge.html"));

    std::unique_ptr<CefWebView> m_view; // a shown view on bridge.html, shared by the bridge tests
    DesktopUrlSink m_desktop;
};

std::unique_ptr<CefWebView> TestCefWebView::newLoadedView(const QString& page)
{
    auto view = std::make_unique<CefWebView>();
    // The methods are set before the load because the page already calls while its head is parsed;
    // a table set afterwards would come too late for those calls.
    view->setPageMethods(transportMethods());
    view->resize(480, 320);
    view->show();
    if (!webtest::loadAndWait(view.get(), webtest::fixtureUrl(page)))
        return nullptr;
    return view;
}

void TestCefWebView::initTestCase()
{
    // Installed before the first view exists, so no page can reach the real desktop at any point
    // of the run.
    for (const QString& scheme : desktopSchemes())
        QDesktopServices::setUrlHandler(scheme, &m_desktop, "openUrl");
    m_view = newLoadedView();
    QVERIFY(m_view);
    // The page's own early calls have reached the view once this comes back.
    QCOMPARE(webtest::runAndWaitForCall(m_view.get(), QStringLiteral("QCefClient.invokeMethod('ready')"),
                                        QStringLiteral("ready"))
                 .method,
             QStringLiteral("ready"));
}

void TestCefWebView::cleanupTestCase()
{
    // The view goes while the handlers are still installed, so an address opened at the last
    // moment would still end in m_desktop.
    m_view.reset();
    for (const QString& scheme : desktopSchemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

// Each row is one script and the call expected from it. An empty method means that the view must
// not report the call at all.
void TestCefWebView::invokeMethodConversions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("integers and doubles") << "QCefClient.invokeMethod('onSetPos', 10001, 12.5, -3)"
                                          << "onSetPos" << QVariantList{10001, 12.5, -3};
    // A call without a method name is one no view takes.
    QTest::newRow("no arguments") << "QCefClient.invokeMethod()" << QString() << QVariantList{};
    // The 5 is not text, so the call has no method name and is dropped as a whole; 'x' does not
    // move up to become the name.
    QTest::newRow("method name not a string") << "QCefClient.invokeMethod(5, 'x')" << QString() << QVariantList{};
    // Whatever is not a number, text or boolean arrives as the integer 0 and keeps its place. The
    // ten values passed here therefore give ten arguments, the last six of them 0.
    QTest::newRow("every kind of value")
        << "QCefClient.invokeMethod('open', 3, 2.5, 'a', true, null, undefined, {x: 1}, [1], function () {}, "
           "new Date(0))"
        << "open" << QVariantList{3, 2.5, QStringLiteral("a"), true, 0, 0, 0, 0, 0, 0};
    // Whole numbers within 32 bits arrive as int, and one step beyond either bound they arrive as
    // double. Negative zero also stays a double, since an int could not hold its sign. The lower
    // bound is written as -2147483647 - 1 because 2147483648 alone does not fit an int literal.
    QTest::newRow("32-bit integer bounds")
        << "QCefClient.invokeMethod('m', 3.0, 2147483647, -2147483648, 2147483648, -2147483649, -0)"
        << "m" << QVariantList{3, 2147483647, int(-2147483647 - 1), 2147483648.0, -2147483649.0, 0.0};
    // JSON has no infinity, so these values need a form of their own on the channel and must still
    // come out as doubles. 1e300 is a whole number, but far outside the int range.
    QTest::newRow("infinities and large numbers")
        << "QCefClient.invokeMethod('m', Infinity, -Infinity, 1e300, 0.1)"
        << "m"
        << QVariantList{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1e300,
                        0.1};
    // An empty text must not be mistaken for a missing value, nor the text 'null' for null; both
    // stay strings.
    QTest::newRow("strings and booleans") << "QCefClient.invokeMethod('m', '中文 é', '', false, 'null')"
                                          << "m"
                                          << QVariantList{QStringLiteral("中文 é"), QString(""), false,
                                                          QStringLiteral("null")};
    // new Number(1) is an object to the page, not a number, so it gets the 0 that objects get.
    QTest::newRow("boxed values are objects")
        << "QCefClient.invokeMethod('m', new Number(1), new String('s'), new Boolean(true))"
        << "m" << QVariantList{0, 0, 0};
}

// Every script is followed by a 'done' call. Calls arrive in order, so once 'done' is in, the call
// under test has either been reported or dropped, and the count tells which without waiting for a
// timeout.
void TestCefWebView::invokeMethodConversions()
{
    QFETCH(QString, script);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);

    // The spy has to exist before the script runs, or the first call could be missed.
    QSignalSpy calls(m_view.get(), &CefWebView::sigInvokeMethodNotify);
    const PageCall done = webtest::runAndWaitForCall(
        m_view.get(), script + QStringLiteral("; QCefClient.invokeMethod('done');"), QStringLiteral("done"));
    QCOMPARE(done.method, QStringLiteral("done"));
    // Only 'done' may have been reported here; a second entry would mean the nameless call came
    // through.
    if (method.isEmpty()) {
        QCOMPARE(calls.count(), 1);
        return;
    }
    QCOMPARE(calls.count(), 2);
    const PageCall call = webtest::callAt(calls, 0);
    QCOMPARE(call.method, method);
    QCOMPARE(call.browserId, m_view->browserId());
    // triggerEvent takes 0 when no particular frame is named, so a real frame's id has to differ
    // from it.
    QVERIFY(call.frameId != 0);
    // Checked before the loop, which indexes both lists with the expected size.
    QVERIFY2(call.arguments.size() == arguments.size(), qPrintable(webtest::describe(call.arguments)));
    for (int i = 0; i < arguments.size(); ++i)
        QVERIFY2(webtest::sameValue(call.arguments.at(i), arguments.at(i)),
                 qPrintable(QStringLiteral("argument %1: got %2, expected %3")
                                .arg(i)
                                .arg(webtest::describe({call.arguments.at(i)}),
                                     webtest::describe({arguments.at(i)}))));
}

// NaN is unequal to itself, so it cannot be an expected value in the conversion table and is
// checked with isnan here.
void TestCefWebView::notANumberStaysADouble()
{
    const PageCall call = webtest::runAndWaitForCall(m_view.get(), QStringLiteral("QCefClient.invokeMethod('nan', NaN)"),
                                                     QStringLiteral("nan"));
    QCOMPARE(call.arguments.size(), 1);
    QCOMPARE(call.arguments.at(0).userType(), int(QMetaType::Double));
    QVERIFY(std::isnan(call.arguments.at(0).toDouble()));
}

void TestCefWebView::callsBeforeChannelArriveInOrder()
{
    // The fixture calls invokeMethod('early', 0..4) while its head is parsed,
    // long before the channel can have connected.
    CefWebView view;
    view.setPageMethods(transportMethods());
    view.resize(320, 200);
    view.show();
    // Created before the load, because the early calls may be delivered before loadAndWait
    // returns.
    QSignalSpy calls(&view, &CefWebView::sigInvokeMethodNotify);
    QVERIFY(webtest::loadAndWait(&view, webtest::fixtureUrl(QStringLiteral("bridge.html"))));
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 5, zlvtest::kEventWaitMs);
    for (int i = 0; i < 5; ++i) {
        const PageCall call = webtest::callAt(calls, i);
        QCOMPARE(call.method, QStringLiteral("early"));
        // The argument is the running number of the call, so a swapped or lost call shows up here
        // and not just in the count.
        QCOMPARE(call.arguments, QVariantList{i});
    }
}

namespace {

// Takes one call of its own, "probe", also while hidden: the page's calls
// arrive in order, so once the probe is in, every call before it has been
// delivered or dropped.
class ProbedView : public CefWebView
{
public:
    ProbedView() { setPageMethods(transportMethods()); }

protected:
    // Lets 'probe' through while the view is hidden; 'whileHidden' gets false here and is dropped.
    // Without this exception nothing could signal that the hidden calls had been dealt with.
    bool takesHiddenCall(const QString& method) const override { return method == QLatin1String("probe"); }
};

} // namespace

// Sends one call to a hidden view and one to the same view shown again. The probe behind the first
// proves that it was handled, and the final loop checks that it was neither delivered then nor
// kept back and replayed after show().
void TestCefWebView::callsReachOnlyVisibleViews()
{
    ProbedView view;
    view.resize(480, 320);
    view.show();
    QVERIFY(webtest::loadAndWait(&view, webtest::fixtureUrl(QStringLiteral("bridge.html"))));
    QSignalSpy calls(&view, &CefWebView::sigInvokeMethodNotify);
    view.hide();
    const PageCall probe = webtest::runAndWaitForCall(
        &view, QStringLiteral("QCefClient.invokeMethod('whileHidden', 1); QCefClient.invokeMethod('probe')"),
        QStringLiteral("probe"));
    QCOMPARE(probe.method, QStringLiteral("probe"));
    view.show();
    // The second call is sent once the window is on screen again, so it is judged against a view
    // that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const PageCall call = webtest::runAndWaitForCall(
        &view, QStringLiteral("QCefClient.invokeMethod('whileShown', 2)"), QStringLiteral("whileShown"));
    QCOMPARE(call.arguments, QVariantList{2});
    for (int i = 0; i < calls.count(); ++i)
        QVERIFY(webtest::callAt(calls, i).method != QLatin1String("whileHidden"));
}

// The checks run in a fixed order, first the number of arguments, then the name, then the
// listener, and the first failure gives the message. The f in the calls is the function that the
// test's script defines around them.
void TestCefWebView::listenerArgumentErrors_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("error");

    const QString count = QStringLiteral("Invalid parameters; expecting 2 parameters");
    const QString first = QStringLiteral("Invalid parameters; parameter 1 is expecting a string");
    const QString second = QStringLiteral("Invalid parameters; parameter 2 is expecting a function");
    QTest::newRow("add, one argument") << "QCefClient.addEventListener('e')" << count;
    QTest::newRow("add, three arguments") << "QCefClient.addEventListener('e', f, f)" << count;
    // Both arguments are wrong, 1 as a name and 2 as a listener; the message has to be the one
    // about parameter 1.
    QTest::newRow("add, first check wins") << "QCefClient.addEventListener(1, 2)" << first;
    // A String object is not a primitive string and is refused as a name, just as boxed values
    // count as objects in invokeMethod.
    QTest::newRow("add, name a String object") << "QCefClient.addEventListener(new String('e'), f)" << first;
    QTest::newRow("add, listener not a function") << "QCefClient.addEventListener('e', 2)" << second;
    QTest::newRow("remove, no arguments") << "QCefClient.removeEventListener()" << count;
    QTest::newRow("remove, name not a string") << "QCefClient.removeEventListener(null, f)" << first;
    QTest::newRow("remove, listener not a function") << "QCefClient.removeEventListener('e', {})" << second;
}

// Runs the faulty call inside a try block and reports either the caught message or 'no exception'.
// It then fires the event 'e', the name used in the rows that pass a valid one, to see whether f
// was registered in spite of the error.
void TestCefWebView::listenerArgumentErrors()
{
    QFETCH(QString, call);
    QFETCH(QString, error);

    // A failed call must leave the lists as they were: f must not end up registered.
    const QString script = QStringLiteral(
                               "(function () { var f = function () { QCefClient.invokeMethod('fired'); };"
                               "  try { %1; QCefClient.invokeMethod('result', 'no exception'); }"
                               "  catch (e) { QCefClient.invokeMethod('result', e.message, e instanceof Error); } })()")
                               .arg(call);
    // The second value, true, shows that the page gets a real Error object and not just a thrown
    // text.
    const PageCall result = webtest::runAndWaitForCall(m_view.get(), script, QStringLiteral("result"));
    QCOMPARE(result.arguments, (QVariantList{error, true}));

    QSignalSpy calls(m_view.get(), &CefWebView::sigInvokeMethodNotify);
    m_view->pageBridge()->triggerEvent(0, QStringLiteral("e"), {});
    // 'after' is sent behind the event, so its arrival shows that the page has had its turn after
    // the event was fired.
    m_view->executeJsScript(QStringLiteral("QCefClient.invokeMethod('after')"));
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() >= 1, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for a late "fired" to show.
    QTest::qWait(100);
    for (int i = 0; i < calls.count(); ++i)
        QVERIFY(webtest::callAt(calls, i).method != QLatin1String("fired"));
}

// Adding answers true even when the listener is already there. Removing answers false both for a
// listener that was registered and for an unknown event, so a page cannot tell the two apart by
// the result.
void TestCefWebView::listenerRegistrationResults()
{
    const PageCall call = webtest::runAndWaitForCall(
        m_view.get(),
        QStringLiteral("(function () { var f = function () {};"
                       "  var added = QCefClient.addEventListener('reg', f);"
                       "  var again = QCefClient.addEventListener('reg', f);"
                       "  var removed = QCefClient.removeEventListener('reg', f);"
                       "  var unknown = QCefClient.removeEventListener('no such event', f);"
                       "  QCefClient.invokeMethod('registration', added, again, removed, unknown); })()"),
        QStringLiteral("registration"));
    // In the order added, again, removed, unknown.
    QCOMPARE(call.arguments, (QVariantList{true, true, false, false}));
}

void TestCefWebView::listenersGetReadOnlyEventObjects()
{
    // A view of its own, because the script leaves global functions and listeners behind that
    // would answer the events of later tests on m_view.
    auto view = newLoadedView();
    QVERIFY(view);
    // f is added twice for 'e' and once for 'other', and g once for 'e'. The wait for 'registered'
    // makes sure the listeners are in place before the event is fired.
    webtest::runAndWaitForCall(view.get(),
                               QStringLiteral(
                                   "window.f = function (e) {"
                                   "  var keys = Object.keys(e).join(',');"
                                   "  var before = e.a; e.a = 99;"
                                   "  QCefClient.invokeMethod('f', keys, before, e.a, e.b, e.c, e.d, this === QCefClient);"
                                   "};"
                                   "window.g = function (e) { QCefClient.invokeMethod('g', Object.keys(e).join(','), e.a); };"
                                   "QCefClient.addEventListener('e', f); QCefClient.addEventListener('e', f);"
                                   "QCefClient.addEventListener('e', g); QCefClient.addEventListener('other', f);"
                                   "QCefClient.invokeMethod('registered');"),
                               QStringLiteral("registered"));

    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    const QVariantMap data{{QStringLiteral("a"), 1},
                           {QStringLiteral("b"), QStringLiteral("x")},
                           {QStringLiteral("c"), QVariant()},
                           {QStringLiteral("d"), QVariantMap{{QStringLiteral("inner"), 1}}},
                           {QStringLiteral("e"), QVariantList{1, 2}},
                           {QStringLiteral("f"), 2.5},
                           {QStringLiteral("g"), false}};
    // Of the seven entries the null, the map and the list are filtered out, which leaves a, b, f
    // and g. A QVariantMap is sorted by key, so the page sees the keys in that order.
    view->pageBridge()->triggerEvent(0, QStringLiteral("e"), data);
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 2, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for a third call to show.
    QTest::qWait(200);
    QCOMPARE(calls.count(), 2); // f once although added twice, then g; 'other' not fired

    // Reads as keys, a before the assignment, a after it, b, c, d and the check of "this". Writing
    // 99 to e.a has no effect, so a is 1 both times. The filtered c and d are undefined in the
    // page and therefore arrive as 0.
    const PageCall f = webtest::callAt(calls, 0);
    QCOMPARE(f.method, QStringLiteral("f"));
    QCOMPARE(f.arguments,
             (QVariantList{QStringLiteral("a,b,f,g"), 1, 1, QStringLiteral("x"), 0, 0, true}));
    const PageCall g = webtest::callAt(calls, 1);
    QCOMPARE(g.method, QStringLiteral("g"));
    // Each listener gets its own object: f's attempt to change a is not seen.
    QCOMPARE(g.arguments, (QVariantList{QStringLiteral("a,b,f,g"), 1}));
}

// Changes the listener list while an event is being delivered. The first event shows what the
// running delivery does with the changes, the second shows the list that results.
void TestCefWebView::listenerRemovalAndFaultsDuringDelivery()
{
    auto view = newLoadedView();
    QVERIFY(view);
    // a throws, b removes c and adds d while the event is delivered; removal
    // keeps the order of the others.
    webtest::runAndWaitForCall(
        view.get(),
        QStringLiteral("window.a = function () { QCefClient.invokeMethod('a'); throw new Error('listener fault'); };"
                       "window.b = function () { QCefClient.invokeMethod('b');"
                       "  QCefClient.removeEventListener('e', c); QCefClient.addEventListener('e', d); };"
                       "window.c = function () { QCefClient.invokeMethod('c'); };"
                       "window.d = function () { QCefClient.invokeMethod('d'); };"
                       "window.z = function () { QCefClient.invokeMethod('z'); };"
                       "['e'].forEach(function (n) { [a, z, b, c].forEach(function (l) { QCefClient.addEventListener(n, l); }); });"
                       "QCefClient.removeEventListener('e', z);"
                       "QCefClient.invokeMethod('registered');"),
        QStringLiteral("registered"));

    // Created after the registration, so 'registered' is not counted among the listener calls.
    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    view->pageBridge()->triggerEvent(0, QStringLiteral("e"), {});
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 2, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for a removed listener's call to show.
    QTest::qWait(200);
    QStringList order;
    for (int i = 0; i < calls.count(); ++i)
        order << webtest::callAt(calls, i).method;
    // The error thrown by a does not stop b. The removal of c takes effect at once, while d, added
    // during the same delivery, has to wait for the next event.
    QCOMPARE(order, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // Cleared before the second event so that the counting starts again from zero.
    calls.clear();
    view->pageBridge()->triggerEvent(0, QStringLiteral("e"), {});
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 3, zlvtest::kEventWaitMs);
    order.clear();
    for (int i = 0; i < calls.count(); ++i)
        order << webtest::callAt(calls, i).method;
    // b removes c and adds d once more, which changes nothing: c is already gone, and a listener
    // is kept once however often it is added. z was removed before the first event and stays
    // silent.
    QCOMPARE(order, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")}));
}

void TestCefWebView::eventsTargetOneFrame()
{
    auto view = newLoadedView();
    QVERIFY(view);
    // The call serves twice: it confirms the listener and tells the id of the page's frame.
    const PageCall registered = webtest::runAndWaitForCall(
        view.get(),
        QStringLiteral("QCefClient.addEventListener('e', function (e) { QCefClient.invokeMethod('got', e.n); });"
                       "QCefClient.invokeMethod('registered');"),
        QStringLiteral("registered"));
    QVERIFY(registered.frameId != 0);

    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    // Three events that differ in n alone. The first names an id that is not this page's frame and
    // must be lost, the second names the frame, and the third names none. The values 2 and 3 are
    // therefore expected, in that order.
    view->pageBridge()->triggerEvent(registered.frameId + 1, QStringLiteral("e"), {{QStringLiteral("n"), 1}});
    view->pageBridge()->triggerEvent(registered.frameId, QStringLiteral("e"), {{QStringLiteral("n"), 2}});
    view->pageBridge()->triggerEvent(0, QStringLiteral("e"), {{QStringLiteral("n"), 3}});
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 2, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for the wrong frame's call to show.
    QTest::qWait(200);
    QCOMPARE(calls.count(), 2);
    QCOMPARE(webtest::callAt(calls, 0).arguments, QVariantList{2});
    QCOMPARE(webtest::callAt(calls, 1).arguments, QVariantList{3});
}

// In code that is not strict, an assignment to a read-only property fails without an error, so the
// script carries on after each one. That the final invokeMethod arrives at all is the first proof;
// had the assignments worked, the shared view would be useless for later tests.
void TestCefWebView::pageObjectIsReadOnly()
{
    // Two queries with different requests must return different values, and cancelling one returns
    // undefined.
    const PageCall call = webtest::runAndWaitForCall(
        m_view.get(),
        QStringLiteral("(function () { var original = QCefClient;"
                       "  QCefClient.invokeMethod = null; QCefClient.addEventListener = null;"
                       "  QCefClient.removeEventListener = null; window.QCefClient = null;"
                       "  QCefClient.invokeMethod('readOnly', QCefClient === original,"
                       "    typeof QCefClient.addEventListener, typeof QCefClient.removeEventListener,"
                       "    typeof QWebChannel, QCefQuery({request: 'a'}) !== QCefQuery({request: 'b'}),"
                       "    QCefQueryCancel(1) === undefined); })()"),
        QStringLiteral("readOnly"));
    // The channel's own client stays out of the page's globals; the query
    // functions are there, and a query is never answered.
    QCOMPARE(call.arguments, (QVariantList{true, QStringLiteral("function"), QStringLiteral("function"),
                                           QStringLiteral("undefined"), true, true}));
}

// Loads a page with a child frame and learns each frame's id from its first call. The ids are then
// used to show which frame gets scripts and which gets events.
void TestCefWebView::everyFrameHasItsOwnPageObject()
{
    CefWebView view;
    view.setPageMethods(transportMethods());
    view.resize(480, 320);
    view.show();
    // Both spies are created before the load, because the frames call while they load.
    QSignalSpy calls(&view, &CefWebView::sigInvokeMethodNotify);
    QSignalSpy loads(&view, &CefWebView::sigLoadEnd);
    view.loadUrl(webtest::fixtureUrl(QStringLiteral("frames.html")));
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() >= 2, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for a third frame's call to show.
    QTest::qWait(300);
    QCOMPARE(calls.count(), 2);
    // Maps the method each frame calls, 'main' or 'child', to that frame's id.
    QMap<QString, int> frames;
    for (int i = 0; i < calls.count(); ++i)
        frames.insert(webtest::callAt(calls, i).method, webtest::callAt(calls, i).frameId);
    QVERIFY(frames.contains(QStringLiteral("main")) && frames.contains(QStringLiteral("child")));
    QVERIFY(frames.value(QStringLiteral("main")) != frames.value(QStringLiteral("child")));
    QCOMPARE(loads.count(), 1); // the engine reports the page's load once

    // Scripts run in the main frame only; events reach the frame they name.
    calls.clear();
    // If scripts ran in both frames, a 'childLanguage' call would appear beside 'mainLanguage'.
    view.executeJsScript(QStringLiteral("setLanguage('en');"));
    view.pageBridge()->triggerEvent(frames.value(QStringLiteral("main")), QStringLiteral("e"), {{QStringLiteral("n"), 1}});
    view.pageBridge()->triggerEvent(frames.value(QStringLiteral("child")), QStringLiteral("e"), {{QStringLiteral("n"), 2}});
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() >= 2, zlvtest::kEventWaitMs);
    // Nothing more is to come: time for a call of the wrong frame to show.
    QTest::qWait(300);
    // Each call is written as method and typed values, for example "childGot:int(2)". The event
    // sent to the main frame carried n = 1, so a mix-up of the frames would show in the number.
    QStringList seen;
    for (int i = 0; i < calls.count(); ++i)
        seen << webtest::callAt(calls, i).method + QLatin1Char(':') + webtest::describe(webtest::callAt(calls, i).arguments);
    // Calls from two frames have no fixed order between them, so they are sorted before the
    // comparison.
    seen.sort();
    QCOMPARE(seen, (QStringList{QStringLiteral("childGot:int(2)"), QStringLiteral("mainLanguage:QString(en)")}));
}

// An empty desktopUrl means that no address may be opened on the desktop; messageBox tells whether
// a message has to appear instead. No row allows a new window.
void TestCefWebView::popupsNeverOpenWindows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("desktopUrl");
    QTest::addColumn<bool>("messageBox");

    QTest::newRow("other page") << "window.open('http://example.invalid/page.html')"
                                << "http://example.invalid/page.html" << false;
    QTest::newRow("web link with target _blank")
        << "var a = document.createElement('a'); a.href = 'https://example.invalid/x?y=1'; a.target = '_blank';"
           "document.body.appendChild(a); a.click(); a.remove()"
        << "https://example.invalid/x?y=1" << false;
    // A page must not make the desktop open local files.
    QTest::newRow("local file link with target _blank") << "document.getElementById('blank').click()" << QString()
                                                         << false;
    // smb is caught by the sink as well, so an empty list here means the view itself ignored the
    // address.
    QTest::newRow("other scheme") << "window.open('smb://example.invalid/share')" << QString() << false;
    // The name is relative and resolves against the local page that opens it. This one leads to a
    // message instead of an opening.
    QTest::newRow("preview page") << "window.open('preview.html')" << QString() << true;
    // With a capital P in a web address it is an ordinary web page and goes to the desktop like
    // one.
    QTest::newRow("preview page, other case") << "window.open('http://example.invalid/Preview.html')"
                                              << "http://example.invalid/Preview.html" << false;
    QTest::newRow("no address") << "window.open('')" << QString() << false;
}

// Arms the page with a button that runs the row's script, clicks it, and then checks every place
// where a pop-up could leave a trace: the desktop, a message box, the view's own address and the
// list of top-level windows.
void TestCefWebView::popupsNeverOpenWindows()
{
    QFETCH(QString, script);
    QFETCH(QString, desktopUrl);
    QFETCH(bool, messageBox);

    m_desktop.urls.clear();
    // Address and window count are taken before the click, so the comparison at the end shows
    // whether the view moved on or a window was left behind.
    const QUrl pageUrl = m_view->url();
    const int topLevels = QApplication::topLevelWidgets().size();

    // The message box runs modally; close it from a timer and keep its text.
    QStringList boxTexts;
    // A modal box runs its own event loop inside the view's handler. The timer still fires there,
    // while the test's own statements wait until the box is gone.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&boxTexts] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CommonalityMessageDlg*>(w);
            if (!box || !box->isVisible())
                continue;
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            // All labels of one box are joined into a single entry, so the size of boxTexts is the
            // number of boxes shown.
            boxTexts << texts.join(QLatin1Char('|'));
            // Ends the box's event loop and lets the test go on.
            box->reject();
        }
    });
    closer.start(50);

    // A page opens windows only in answer to the user's click: the script
    // runs when a button over the whole page is clicked.
    const QString armed = QStringLiteral(
        "var b = document.createElement('button');"
        "b.style = 'position: fixed; left: 0; top: 0; width: 100%; height: 100%; opacity: 0';"
        "b.onclick = function () { b.remove(); %1; QCefClient.invokeMethod('opened'); };"
        "document.body.appendChild(b); QCefClient.invokeMethod('ready');")
                              .arg(script);
    // 'ready' is sent after the button has been added, so the click below cannot come before it.
    QCOMPARE(webtest::runAndWaitForCall(m_view.get(), armed, QStringLiteral("ready")).method, QStringLiteral("ready"));
    QSignalSpy calls(m_view.get(), &CefWebView::sigInvokeMethodNotify);
    // The engine's inner widget, the view's focus proxy, handles the mouse input; a click sent to
    // the view itself would not reach the page. The button covers the whole page, so any point
    // will do.
    QTest::mouseClick(m_view->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // 'opened' is sent behind the pop-up script, so the page has asked for its window by then. The
    // program's answer to that may still be under way, hence the separate waits below.
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() > 0, zlvtest::kEventWaitMs);
    QCOMPARE(webtest::callAt(calls, 0).method, QStringLiteral("opened"));
    if (!desktopUrl.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.urls.size(), 1, zlvtest::kEventWaitMs);
    if (messageBox)
        QTRY_COMPARE_WITH_TIMEOUT(boxTexts.size(), 1, zlvtest::kEventWaitMs);
    // Nothing more is to happen: time for a second opening or message to show.
    QTest::qWait(500);

    if (desktopUrl.isEmpty())
        QVERIFY(m_desktop.urls.isEmpty());
    else
        QCOMPARE(m_desktop.urls, QList<QUrl>{QUrl(desktopUrl)});
    if (messageBox)
        QVERIFY2(boxTexts.at(0).contains(QLatin1String("The hyperlink is empty.")), qPrintable(boxTexts.at(0)));
    else
        QVERIFY(boxTexts.isEmpty());
    QCOMPARE(m_view->url(), pageUrl);
    // Hidden windows count too, so a window created and merely not shown would also be noticed.
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
}

void TestCefWebView::noContextMenu()
{
    QSignalSpy calls(m_view.get(), &CefWebView::sigInvokeMethodNotify);
    QWidget* surface = m_view->focusProxy();
    QVERIFY(surface);
    // The fixture page reports its contextmenu event, which proves that the click arrived and that
    // a missing menu is not due to a lost click.
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(100, 100));
    // The page itself sees the right click...
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() >= 1, zlvtest::kEventWaitMs);
    QCOMPARE(webtest::callAt(calls, 0).method, QStringLiteral("contextmenu"));
    // No menu is to open: time for one to show.
    QTest::qWait(300);
    // ...but no menu opens.
    QVERIFY(!QApplication::activePopupWidget());
    // Looks for visible menus apart from the active pop-up, in case a menu is open without being
    // the active one.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(qobject_cast<QMenu*>(w) && w->isVisible()));
}

// A drag is refused when it carries a URL and also allows the link action. Text and HTML beside
// the URL change nothing, a URL that may only be copied is accepted, and content without a URL is
// accepted even when all actions are allowed.
void TestCefWebView::linkDragsFromOutsideAreRefused_data()
{
    QTest::addColumn<bool>("withUrl");
    QTest::addColumn<bool>("withText");
    QTest::addColumn<bool>("withHtml");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("accepted");

    const int all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("link only") << true << false << false << all << false;
    QTest::newRow("link that may only be copied") << true << false << false << int(Qt::CopyAction) << true;
    QTest::newRow("link with its address as text") << true << true << false << all << false;
    QTest::newRow("link with text and html") << true << true << true << all << false;
    QTest::newRow("html fragment") << false << false << true << all << true;
    QTest::newRow("text") << false << true << false << int(Qt::CopyAction | Qt::MoveAction) << true;
}

void TestCefWebView::linkDragsFromOutsideAreRefused()
{
    QFETCH(bool, withUrl);
    QFETCH(bool, withText);
    QFETCH(bool, withHtml);
    QFETCH(int, actions);
    QFETCH(bool, accepted);

    QMimeData data;
    if (withUrl)
        data.setUrls({QUrl(QStringLiteral("http://example.invalid/dragged"))});
    if (withText)
        data.setText(QStringLiteral("dragged text"));
    if (withHtml)
        data.setHtml(QStringLiteral("<b>dragged</b>"));
    // The event keeps a pointer to data, which works because sendEvent delivers at once, while
    // data still exists.
    QDragEnterEvent enter(QPoint(50, 50), Qt::DropActions(actions), &data, Qt::NoButton, Qt::NoModifier);
    // Starts from refused, so an accepted event afterwards can only be the view's own answer.
    enter.setAccepted(false);
    QApplication::sendEvent(m_view.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Ends the drag, so that the shared view does not start the next row with one still in
    // progress.
    QDragLeaveEvent leave;
    QApplication::sendEvent(m_view.get(), &leave);
}

// Opens the tools with F12, checks that they are a window of their own for this page, then presses
// F12 again and expects the same window. The page listens for keys all the while, which shows
// whether the shortcut is kept from it.
void TestCefWebView::developerToolsOpenInOwnWindow()
{
    // There is no tools view until the first F12.
    QVERIFY(!m_view->developerTools());
    // Without a window manager, activation can be lost to a window of an
    // earlier case (the tools, a refused pop-up): ask again until it holds.
    QElapsedTimer waited;
    waited.start();
    while (!m_view->isActiveWindow() && waited.elapsed() < zlvtest::kEventWaitMs) {
        m_view->raise();
        m_view->activateWindow();
        QTest::qWait(200);
    }
    QVERIFY(m_view->isActiveWindow());
    QSignalSpy calls(m_view.get(), &CefWebView::sigInvokeMethodNotify);
    m_view->executeJsScript(QStringLiteral("document.addEventListener('keydown', function (e) {"
                                           "  QCefClient.invokeMethod('key', e.key); });"
                                           "QCefClient.invokeMethod('listening');"));
    // 'listening' is the one call expected in this test; the count has to stay 1 after the key
    // press.
    QTRY_COMPARE_WITH_TIMEOUT(calls.count(), 1, zlvtest::kEventWaitMs);
    // The key goes to the view only while its window is active and the view
    // has the focus; without a window manager either may be lost for a
    // moment, so the key is pressed again until the tools show.
    const auto toolsShown = [this]() { return m_view->developerTools() && m_view->developerTools()->isVisible(); };
    // Up to five attempts, each taking back activation and focus before pressing. The loop stops
    // as soon as the tools show, so no extra key is sent to them.
    for (int attempt = 0; attempt < 5 && !toolsShown(); ++attempt) {
        m_view->activateWindow();
        m_view->focusProxy()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(m_view->focusProxy()->hasFocus(), 5000);
        QTest::keyClick(m_view->focusProxy(), Qt::Key_F12);
        if (QTest::qWaitFor(toolsShown, 3000))
            break;
    }
    QVERIFY(toolsShown());
    QWebEngineView* tools = m_view->developerTools();
    QVERIFY(tools->isWindow());
    // The tools have no parent widget, so the view's pointer is the way to reach them; the link to
    // the page is checked separately through inspectedPage.
    QVERIFY(!tools->parentWidget());
    QCOMPARE(tools->page()->inspectedPage(), m_view->page());
    // Nothing is to reach the page: time for a key it was given to come back.
    QTest::qWait(300);
    QCOMPARE(calls.count(), 1); // the page never saw F12

    // F12 again, once the view's window is active again (the tools took the
    // activation), shows the same window and makes no second one.
    QShortcut* toolsKey = nullptr;
    for (QShortcut* shortcut : m_view->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F12))
            toolsKey = shortcut;
    }
    QVERIFY(toolsKey);
    // A second F12 changes nothing that can be seen, so the shortcut's own signal is watched to
    // know that the key was really received.
    QSignalSpy pressed(toolsKey, &QShortcut::activated);
    // Ends with the first activation. If the window does not become active in time, the attempt is
    // used up without pressing the key, since the press could go astray.
    for (int attempt = 0; attempt < 5 && pressed.isEmpty(); ++attempt) {
        m_view->raise();
        m_view->activateWindow();
        if (!QTest::qWaitFor([this]() { return m_view->isActiveWindow(); }, 5000))
            continue;
        m_view->focusProxy()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_view->focusProxy(), Qt::Key_F12);
    }
    QCOMPARE(pressed.count(), 1);
    // The same pointer as before: the tools were shown again, not created anew.
    QCOMPARE(m_view->developerTools(), tools);
    QVERIFY(tools->isVisible());
    // Counts visible web views that bear the tools' title. A second tools window would raise the
    // count to 2, while the shared view and other widgets do not match.
    int toolWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QWebEngineView*>(widget) && widget->isVisible()
            && widget->windowTitle() == tools->windowTitle())
            ++toolWindows;
    }
    QCOMPARE(toolWindows, 1);
    tools->close();
    // Closing makes the view forget the tools, so "tools" must not be used after this and the next
    // F12 would start afresh.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->developerTools(), zlvtest::kEventWaitMs);
}

void TestCefWebView::userAgentAndLocaleSeenByPage()
{
    const PageCall call = webtest::runAndWaitForCall(
        m_view.get(), QStringLiteral("QCefClient.invokeMethod('env', navigator.userAgent, navigator.language)"),
        QStringLiteral("env"));
    // zh-CN is the locale of the Chinese setting. The en-us in the user agent belongs to a fixed
    // text and does not follow the language.
    QCOMPARE(call.arguments, (QVariantList{QStringLiteral("CefWebView/1.0 (Windows/Mac; en-us)"),
                                           QStringLiteral("zh-CN")}));
    QWebEngineProfile* profile = m_view->page()->profile();
    QCOMPARE(profile, CefManager::sharedProfile());
    // An off-the-record profile keeps its data in memory, so the storage path checked next would
    // have no effect.
    QVERIFY(!profile->isOffTheRecord());
    QCOMPARE(profile->persistentStoragePath(), CefManager::cachePath());
    // This policy saves session cookies to disk too, which is what lets a login outlive the
    // program.
    QCOMPARE(profile->persistentCookiesPolicy(), QWebEngineProfile::ForcePersistentCookies);
}

// Finds the page's renderer by its process id and reads which program it runs from /proc, so the
// check relies on Linux. Both paths are resolved, which keeps symbolic links in the build folder
// from making them differ.
void TestCefWebView::childProcessesAreOurRenderProgram()
{
    const qint64 pid = m_view->page()->renderProcessPid();
    QVERIFY(pid > 0);
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    QCOMPARE(exe, QFileInfo(zlvtest::appDir() + QStringLiteral("/ZLVCefRender")).canonicalFilePath());
}

// Kills the renderer from outside and expects the view to load its page again by itself. The test
// makes no load call after the kill.
void TestCefWebView::crashedPageReloads()
{
    auto view = newLoadedView();
    QVERIFY(view);
    // The marker lives in the document's window object, so it is lost with the document.
    webtest::runAndWaitForCall(view.get(), QStringLiteral("window.marker = 'old document'; QCefClient.invokeMethod('set')"),
                               QStringLiteral("set"));
    const qint64 pid = view->page()->renderProcessPid();
    QVERIFY(pid > 0);

    // Created before the kill, so that a quick reload is not missed.
    QSignalSpy loads(view.get(), &CefWebView::sigLoadEnd);
    // Signal 9 cannot be caught, so the process gets no chance to end in an orderly way. The 0 is
    // the exit code of the kill command.
    QCOMPARE(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), QString::number(pid)}), 0);
    QVERIFY(loads.wait(zlvtest::kEventWaitMs));
    QVERIFY(view->page()->renderProcessPid() != pid);
    const PageCall call = webtest::runAndWaitForCall(
        view.get(), QStringLiteral("QCefClient.invokeMethod('after', String(window.marker))"), QStringLiteral("after"));
    // An undefined marker proves that a new document was loaded. String() turns the value into
    // text, since a bare undefined would arrive as 0.
    QCOMPARE(call.arguments, QVariantList{QStringLiteral("undefined")});
    QCOMPARE(view->url(), QUrl(webtest::fixtureUrl(QStringLiteral("bridge.html"))));
}

void TestCefWebView::webGlIsAvailable()
{
    const PageCall call = webtest::runAndWaitForCall(
        m_view.get(),
        QStringLiteral("QCefClient.invokeMethod('webgl', !!document.createElement('canvas').getContext('webgl'))"),
        QStringLiteral("webgl"));
    // The double negation in the script turns the context, or null, into a boolean; a context
    // object passed as it is would arrive as 0 and look the same as null.
    QCOMPARE(call.arguments, QVariantList{true});
}

// A view that hides or deletes itself while it handles a page call.
class SelfEndingView : public CefWebView
{
public:
    enum class Action { Hide, Delete };
    // Read when 'end' is handled, so one view can hide in the first part of the test and delete
    // itself in the second.
    Action action = Action::Hide;
    // Methods in the order they were handled, including the 'end' that hides or deletes the view.
    QStringList handled;

    SelfEndingView() { setPageMethods(transportMethods()); }

    // May delete the object it runs on, so such a view has to be created with new, and nothing may
    // touch a member after the delete.
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method, const QVariantList& arguments) override
    {
        handled << method;
        if (method != QLatin1String("end"))
            return;
        if (action == Action::Hide)
            hide();
        else
            delete this;
    }
};

// Covers three endings: a view that hides in the middle of a series of calls, one that deletes
// itself there, and one destroyed while its page is loading. The last two mainly check that late
// messages from the engine find no deleted object.
void TestCefWebView::callsStopWhenTheViewHidesOrGoes()
{
    // Calls of one script arrive together; those after the view hid are dropped.
    auto* view = new SelfEndingView;
    view->resize(320, 200);
    view->show();
    QVERIFY(webtest::loadAndWait(view, webtest::fixtureUrl(QStringLiteral("second.html"))));
    view->executeJsScript(QStringLiteral("QCefClient.invokeMethod('before'); QCefClient.invokeMethod('end');"
                                         "QCefClient.invokeMethod('after');"));
    QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), zlvtest::kEventWaitMs);
    QTest::qWait(300);
    // 'after' belongs to the same script as 'end' but was handled when the view was already
    // hidden.
    QCOMPARE(view->handled, (QStringList{QStringLiteral("before"), QStringLiteral("end")}));

    // A view deleted by its own handler takes no further calls, and nothing crashes.
    view->action = SelfEndingView::Action::Delete;
    // A hidden view takes no calls, so without this the 'end' that triggers the deletion would be
    // dropped.
    view->show();
    // Becomes null when the view is destroyed. The raw pointer "view" dangles from then on and is
    // not used again.
    QPointer<CefWebView> guard(view);
    view->executeJsScript(QStringLiteral("QCefClient.invokeMethod('end'); QCefClient.invokeMethod('after');"));
    QTRY_VERIFY_WITH_TIMEOUT(!guard, zlvtest::kEventWaitMs);
    // Nothing is to happen: time for a call to the deleted view to arrive.
    QTest::qWait(300);

    // A view destroyed while its page still loads.
    auto* loading = new CefWebView;
    loading->show();
    loading->loadUrl(webtest::fixtureUrl(QStringLiteral("bridge.html")));
    // Deleted without returning to the event loop, so the load is still in progress.
    delete loading;
    // Nothing is to happen: time for the page's late answers to arrive.
    QTest::qWait(500);
}

// A view creates its browser with the first real address. Until then every request has to be
// harmless, and none of them may create the browser.
void TestCefWebView::viewWithoutUrlDoesNothing()
{
    CefWebView view;
    view.setPageMethods(transportMethods());
    view.show();
    QSignalSpy calls(&view, &CefWebView::sigInvokeMethodNotify);
    QVERIFY(!view.hasBrowser());
    QVERIFY(!view.canGoBack());
    view.goBack();
    view.setZoomLevel(2);
    // Level 2 would give a factor of 1.44; without a page the view keeps reporting 1.0.
    QCOMPARE(view.zoomFactor(), 1.0);
    // There is no page to run this script, so 'ran' must not arrive.
    view.executeJsScript(QStringLiteral("QCefClient.invokeMethod('ran')"));
    view.loadUrl(QString());
    QVERIFY(!view.hasBrowser());
    QTest::qWait(300);
    QCOMPARE(calls.count(), 0);
}

void TestCefWebView::historyZoomAndEmptyUrl()
{
    auto view = newLoadedView(QStringLiteral("second.html"));
    QVERIFY(view);
    // The first page has nothing before it; the second load below creates the entry to go back to.
    QVERIFY(!view->canGoBack());
    QVERIFY(webtest::loadAndWait(view.get(), webtest::fixtureUrl(QStringLiteral("bridge.html"))));
    QVERIFY(view->canGoBack());

    // An empty address is ignored and does not clear the page. If it had been loaded, the address
    // would differ after the wait.
    view->loadUrl(QString());
    QTest::qWait(200);
    QCOMPARE(view->url(), QUrl(webtest::fixtureUrl(QStringLiteral("bridge.html"))));

    // Created after the two loads, so the signal waited for belongs to goBack().
    QSignalSpy loads(view.get(), &CefWebView::sigLoadEnd);
    view->goBack();
    QVERIFY(loads.wait(zlvtest::kEventWaitMs));
    QCOMPARE(view->url(), QUrl(webtest::fixtureUrl(QStringLiteral("second.html"))));

    // The factor is 1.2 to the power of the level, limited to the range from 0.25 to 5. Level 2.5
    // gives about 1.577, while level 100 would give many millions and is held at 5.
    const struct { double level; double factor; } zooms[] = {
        {0, 1.0}, {1, 1.2}, {-1, 1 / 1.2}, {2.5, std::pow(1.2, 2.5)}, {100, 5.0}, {-100, 0.25}};
    for (const auto& z : zooms) {
        view->setZoomLevel(z.level);
        // Compared with a small tolerance because the factors come from floating-point powers. The
        // level is printed on failure to tell which entry it was.
        QVERIFY2(qAbs(view->zoomFactor() - z.factor) < 1e-9, qPrintable(QString::number(z.level)));
    }
}

namespace {
// At file level because a message handler is a plain function and cannot carry state of its own.
int s_viewLines = 0;
// The handler that was active before, so that other messages still go where they would have gone.
// It is null until the counter is installed, hence the test before it is called.
QtMessageHandler s_otherHandler = nullptr;

// Counts the lines the view itself writes; the engine's own go on as before.
void countViewLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The file name can be null when a message carries no source position; such a line is passed
    // on as not being the view's.
    if (QByteArray(context.file ? context.file : "").endsWith("cefwebview.cpp"))
        ++s_viewLines;
    else if (s_otherHandler)
        s_otherHandler(type, context, message);
}
} // namespace

// Pages are called per scene, per hotspot and per turn: in normal use the
// calls must not fill the size-capped log.
void TestCefWebView::pageCallsLeaveTheLogAlone()
{
    auto view = newLoadedView();
    QVERIFY(view);
    // Makes every script over 400 characters long, so a view that logged its scripts would write
    // more than 20,000 characters in this test.
    const QString padding = QStringLiteral(" ").repeated(400);
    s_viewLines = 0;
    // The counter goes in after the page has loaded, so lines written during loading do not count.
    s_otherHandler = qInstallMessageHandler(countViewLines);
    for (int i = 0; i < 50; ++i)
        view->executeJsScript(QStringLiteral("window.calls = (window.calls || 0) + 1;") + padding);
    // Scripts run in the order they were sent, so when this answer arrives all 50 have run and any
    // line about them has been written.
    const webtest::PageCall last = webtest::runAndWaitForCall(
        view.get(), QStringLiteral("QCefClient.invokeMethod('counted', window.calls)"), QStringLiteral("counted"));
    // Restored before the comparisons, because a failing QCOMPARE leaves the function and would
    // keep the counter installed for the rest of the run.
    qInstallMessageHandler(s_otherHandler);
    // Shows that the scripts really ran; without it, zero log lines could also mean that nothing
    // happened.
    QCOMPARE(last.arguments.value(0).toInt(), 50);
    QCOMPARE(s_viewLines, 0);
}

ZLV_WEB_TEST_MAIN(TestCefWebView)
#include "tst_cefwebview.moc"
#include "testwaits.h"
