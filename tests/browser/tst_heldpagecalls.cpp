// label: web
// Calls the program makes into a page before the page has loaded and defined
// its functions wait for it, through a real web view: none is lost, none
// runs twice, they keep their order and the page logs no error.
#include "webtestsupport.h"

#include "cefwebpage.h"
#include "cefwebview.h"

#include <QProcess>

#include <memory>

using webtest::PageCall;

namespace {

const int kCalls = 5;

QString recordCall(int n)
{
    return QStringLiteral("record(%1);").arg(n);
}

} // namespace

class TestHeldPageCalls : public QObject
{
    Q_OBJECT

private slots:
    void callsBeforeReadyArriveOnceInOrder_data();
    void callsBeforeReadyArriveOnceInOrder();
    void callsForAReplacedPageAreDropped();

private:
    std::unique_ptr<CefWebView> newView();
};

std::unique_ptr<CefWebView> TestHeldPageCalls::newView()
{
    auto view = std::make_unique<CefWebView>();
    view->setPageMethods(webtest::anyValuesOf({QStringLiteral("recorded")}));
    view->resize(320, 200);
    view->show();
    return view;
}

// The document the page shows now, as its record() reports it.
static QString documentOf(CefWebView* view)
{
    const PageCall call = webtest::runAndWaitForCall(view, recordCall(0), QStringLiteral("recorded"));
    return call.arguments.value(1).toString();
}

void TestHeldPageCalls::callsBeforeReadyArriveOnceInOrder_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("first load") << QStringLiteral("load");
    QTest::newRow("page reloads itself") << QStringLiteral("reload");
    QTest::newRow("render process ended") << QStringLiteral("crash");
}

void TestHeldPageCalls::callsBeforeReadyArriveOnceInOrder()
{
    QFETCH(QString, start);
    const QString url = webtest::fixtureUrl(QStringLiteral("pagefunctions.html"));
    auto view = newView();
    QString before;
    if (start != QLatin1String("load")) {
        QVERIFY(webtest::loadAndWait(view.get(), url));
        before = documentOf(view.get());
        QVERIFY(!before.isEmpty());
    }
    auto* page = qobject_cast<CefWebPage*>(view->page());
    QVERIFY(page);
    QSignalSpy errors(page, &CefWebPage::sigPageError);
    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    QSignalSpy loads(view.get(), &CefWebView::sigLoadEnd);

    if (start == QLatin1String("load")) {
        view->loadUrl(url);
    } else if (start == QLatin1String("reload")) {
        QSignalSpy started(view->page(), &QWebEnginePage::loadStarted);
        view->executeJsScript(QStringLiteral("location.reload();"));
        QVERIFY(started.wait(zlvtest::kEventWaitMs));
    } else {
        QSignalSpy ended(view->page(), &QWebEnginePage::renderProcessTerminated);
        const qint64 pid = view->page()->renderProcessPid();
        QVERIFY(pid > 0);
        QCOMPARE(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), QString::number(pid)}), 0);
        QVERIFY(ended.wait(zlvtest::kEventWaitMs));
    }
    for (int n = 1; n <= kCalls; ++n)
        view->executeJsScript(recordCall(n));

    QTRY_VERIFY_WITH_TIMEOUT(loads.count() > 0, zlvtest::kEventWaitMs);
    // A last call after the page is ready: once it is back, every earlier
    // one (and any second delivery of one) has come before it.
    view->executeJsScript(recordCall(kCalls + 1));
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() > 0
                                 && webtest::callAt(calls, calls.count() - 1).arguments.value(0) == kCalls + 1,
                             zlvtest::kEventWaitMs);

    QList<int> order;
    QSet<QString> documents;
    for (int i = 0; i < calls.count(); ++i) {
        const PageCall call = webtest::callAt(calls, i);
        if (call.method != QLatin1String("recorded"))
            continue;
        order << call.arguments.value(0).toInt();
        documents << call.arguments.value(1).toString();
    }
    QCOMPARE(order, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(documents.size(), 1);
    QVERIFY(!documents.contains(before));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
}

void TestHeldPageCalls::callsForAReplacedPageAreDropped()
{
    auto view = newView();
    auto* page = qobject_cast<CefWebPage*>(view->page());
    QSignalSpy errors(page, &CefWebPage::sigPageError);
    QSignalSpy calls(view.get(), &CefWebView::sigInvokeMethodNotify);
    view->loadUrl(webtest::fixtureUrl(QStringLiteral("second.html")));
    // Meant for the second page, which has no record(): it must not reach the one that replaces it.
    view->executeJsScript(recordCall(1));
    QVERIFY(webtest::loadAndWait(view.get(), webtest::fixtureUrl(QStringLiteral("pagefunctions.html"))));
    view->executeJsScript(recordCall(2));
    QTRY_VERIFY_WITH_TIMEOUT(calls.count() > 0, zlvtest::kEventWaitMs);
    QCOMPARE(webtest::callAt(calls, 0).arguments.value(0), QVariant(2));
    QCOMPARE(calls.count(), 1);
    QVERIFY(errors.isEmpty());
}

ZLV_WEB_TEST_MAIN(TestHeldPageCalls)
#include "tst_heldpagecalls.moc"
