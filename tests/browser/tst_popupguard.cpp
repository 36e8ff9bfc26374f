// label: web
// timeout: 600
#include "staticpageserver.h"
#include "webtestsupport.h"

#include "cefpopupcatcher.h"
#include "cefwebview.h"
#include "commonalitymessagedlg.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <memory>

using webtest::PageCall;

namespace {

QByteArray fixtureText(const QString& fileName)
{
    QFile file(QStringLiteral(ZLV_TEST_DATA_DIR "/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sandbox the tour gives a framed page of another site, and the one it
// gives a hotspot's embedded code.
const char* const kOtherSiteSandbox =
    "allow-scripts allow-forms allow-popups allow-same-origin allow-popups-to-escape-sandbox";
const char* const kCodeSandbox = "allow-scripts allow-popups";

// How long after opening a window the page gives it its address: longer
// than a busy machine has been seen to take over a window's first address.
const int kLateAddressMs = 4000;

// Receives the addresses the desktop would open.
class DesktopUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

QStringList desktopSchemes()
{
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("javascript")};
}

} // namespace

// A page shown by the program opens a window only when the user clicked,
// one window per click, whatever its script does; no address of a script
// runs in a window the program makes; no page makes the program show a
// flood of message boxes; and a window's address is taken however late it
// comes.
class TestPopupGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneWindowPerClick_data();
    void oneWindowPerClick();
    void noWindowWithoutAClick_data();
    void noWindowWithoutAClick();
    void refusedWindowsShowOneBoxPerClick();
    void scriptAddressesNeverRun_data();
    void scriptAddressesNeverRun();
    void aWindowWhoseAddressComesLateStillOpens_data();
    void aWindowWhoseAddressComesLateStillOpens();
    void aWindowWithoutAnAddressGoesWhenThePageClosesIt();

private:
    void addPageRows();
    // Loads the flood page (as the page, or framed as sandbox says) with
    // its query; false when it did not say it is ready.
    bool loadFloodPage(const QString& sandbox, const QString& query);
    void clickTheButton();
    // The page's report of the windows it opened, after the last load or
    // click: a page that opens them on loading may report before the wait.
    PageCall waitForOpened();
    // The windows the page asked for that wait for their address.
    int waitingWindows() const;

    StaticPageServer m_server{fixtureText(QStringLiteral("popupflood.html"))};
    DesktopUrlSink m_desktop;
    std::unique_ptr<CefWebView> m_view;
    std::unique_ptr<QSignalSpy> m_calls;
    int m_callsBeforeAction = 0; // the page calls heard before the last load or click
    QTimer m_boxCloser;
    QStringList m_boxes; // the texts of the message boxes shown
};

void TestPopupGuard::initTestCase()
{
    QVERIFY(m_server.start());
    for (const QString& scheme : desktopSchemes())
        QDesktopServices::setUrlHandler(scheme, &m_desktop, "openUrl");
    // Modal boxes are closed as they come, and counted.
    connect(&m_boxCloser, &QTimer::timeout, this, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible()
                || !(qobject_cast<CommonalityMessageDlg*>(w) || qobject_cast<QMessageBox*>(w)))
                continue;
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            m_boxes << texts.join(QLatin1Char('|'));
            dialog->reject();
        }
    });
    m_boxCloser.start(20);
}

void TestPopupGuard::cleanupTestCase()
{
    for (const QString& scheme : desktopSchemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestPopupGuard::init()
{
    m_desktop.urls.clear();
    m_boxes.clear();
    m_view = std::make_unique<CefWebView>();
    m_view->setPageMethods({{"ready", "i"}, {"opened", "i"}});
    m_view->resize(480, 320);
    m_view->show();
    m_calls = std::make_unique<QSignalSpy>(m_view.get(), &CefWebView::sigInvokeMethodNotify);
}

void TestPopupGuard::cleanup()
{
    m_calls.reset();
    m_view.reset();
}

void TestPopupGuard::addPageRows()
{
    QTest::addColumn<QString>("sandbox"); // empty: the flood page is the view's page
    QTest::newRow("the page itself") << QString();
    QTest::newRow("a framed page of another site") << QString::fromLatin1(kOtherSiteSandbox);
    QTest::newRow("embedded code") << QString::fromLatin1(kCodeSandbox);
}

bool TestPopupGuard::loadFloodPage(const QString& sandbox, const QString& query)
{
    QString url;
    if (sandbox.isEmpty()) {
        url = webtest::fixtureUrl(QStringLiteral("popupflood.html")) + QLatin1Char('?') + query;
    } else {
        url = webtest::fixtureUrl(QStringLiteral("popuphost.html")) + QStringLiteral("?frame=")
            + QString::fromLatin1(QUrl::toPercentEncoding(m_server.url(QStringLiteral("/popupflood.html?")) + query))
            + QStringLiteral("&sandbox=") + QString::fromLatin1(QUrl::toPercentEncoding(sandbox));
    }
    m_callsBeforeAction = m_calls->count();
    m_view->loadUrl(url);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < zlvtest::kEventWaitMs) {
        for (int i = 0; i < m_calls->count(); ++i) {
            if (webtest::callAt(*m_calls, i).method == QLatin1String("ready"))
                return true;
        }
        QTest::qWait(20);
    }
    return false;
}

void TestPopupGuard::clickTheButton()
{
    QWidget* surface = m_view->focusProxy();
    QVERIFY(surface);
    m_callsBeforeAction = m_calls->count();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
}

PageCall TestPopupGuard::waitForOpened()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < zlvtest::kEventWaitMs) {
        for (int i = m_callsBeforeAction; i < m_calls->count(); ++i) {
            const PageCall call = webtest::callAt(*m_calls, i);
            if (call.method == QLatin1String("opened"))
                return call;
        }
        QTest::qWait(20);
    }
    return PageCall();
}

int TestPopupGuard::waitingWindows() const
{
    return m_view->page()->findChildren<CefPopupCatcher*>().size();
}

void TestPopupGuard::oneWindowPerClick_data()
{
    addPageRows();
}

void TestPopupGuard::oneWindowPerClick()
{
    QFETCH(QString, sandbox);
    QVERIFY(loadFloodPage(sandbox, QStringLiteral("count=200&target=http://example.invalid/w")));

    for (int click = 1; click <= 2; ++click) {
        clickTheButton();
        QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.urls.size(), click, zlvtest::kEventWaitMs);
    }
    // Nothing more is to come: time for further windows to reach the desktop.
    QTest::qWait(1000);
    QCOMPARE(m_desktop.urls.size(), 2);
    QVERIFY2(m_desktop.urls.at(0).toString().startsWith(QLatin1String("http://example.invalid/w")),
             qPrintable(m_desktop.urls.at(0).toString()));
    QVERIFY(m_boxes.isEmpty());
}

void TestPopupGuard::noWindowWithoutAClick_data()
{
    addPageRows();
}

void TestPopupGuard::noWindowWithoutAClick()
{
    QFETCH(QString, sandbox);
    QVERIFY(loadFloodPage(sandbox, QStringLiteral("count=20&auto=1&target=http://example.invalid/w")));
    QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
    QTest::qWait(1000);
    QCOMPARE(m_desktop.urls, QList<QUrl>{});
    QVERIFY(m_boxes.isEmpty());
}

void TestPopupGuard::refusedWindowsShowOneBoxPerClick()
{
    // Each window asked for the program's own preview page is refused with
    // a message box.
    QVERIFY(loadFloodPage(QString(), QStringLiteral("count=50&same=1&target=preview.html")));
    clickTheButton();
    QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, zlvtest::kEventWaitMs);
    QTest::qWait(1000);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().contains(QLatin1String("The hyperlink is empty.")), qPrintable(m_boxes.first()));
    QCOMPARE(m_desktop.urls, QList<QUrl>{});
}

void TestPopupGuard::scriptAddressesNeverRun_data()
{
    QTest::addColumn<QString>("sandbox");
    QTest::addColumn<QString>("how");
    const QString otherSite = QString::fromLatin1(kOtherSiteSandbox);
    QTest::newRow("window.open, the page itself") << QString() << "open";
    QTest::newRow("window.open, a framed page of another site") << otherSite << "open";
    QTest::newRow("window.open, embedded code") << QString::fromLatin1(kCodeSandbox) << "open";
    QTest::newRow("a link to a new window") << otherSite << "link";
}

void TestPopupGuard::scriptAddressesNeverRun()
{
    QFETCH(QString, sandbox);
    QFETCH(QString, how);
    const QString script = QStringLiteral("javascript:new Image().src='%1';alert('ran');void 0")
                               .arg(m_server.url(QStringLiteral("/ran")));
    QVERIFY(loadFloodPage(sandbox, QStringLiteral("count=5&how=%1&target=").arg(how) + QString::fromLatin1(QUrl::toPercentEncoding(script))));
    const int ranBefore = m_server.requestedPaths().count(QStringLiteral("/ran"));
    clickTheButton();
    QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
    // Nothing is to happen: time for a script to run and be heard.
    QTest::qWait(1500);
    QCOMPARE(m_server.requestedPaths().count(QStringLiteral("/ran")), ranBefore);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    QCOMPARE(m_desktop.urls, QList<QUrl>{});
}

void TestPopupGuard::aWindowWhoseAddressComesLateStillOpens_data()
{
    addPageRows();
}

void TestPopupGuard::aWindowWhoseAddressComesLateStillOpens()
{
    QFETCH(QString, sandbox);
    QVERIFY(loadFloodPage(sandbox, QStringLiteral("late=%1&target=http://example.invalid/w").arg(kLateAddressMs)));
    clickTheButton();
    QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.urls.size(), 1, zlvtest::kEventWaitMs);
    QVERIFY2(m_desktop.urls.at(0).toString().startsWith(QLatin1String("http://example.invalid/w")),
             qPrintable(m_desktop.urls.at(0).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(waitingWindows(), 0, zlvtest::kEventWaitMs);
    QVERIFY(m_boxes.isEmpty());
}

void TestPopupGuard::aWindowWithoutAnAddressGoesWhenThePageClosesIt()
{
    QVERIFY(loadFloodPage(QString(), QStringLiteral("blank=1")));
    clickTheButton();
    QCOMPARE(waitForOpened().method, QStringLiteral("opened"));
    QTRY_COMPARE_WITH_TIMEOUT(waitingWindows(), 1, zlvtest::kEventWaitMs);
    m_view->executeJsScript(QStringLiteral("closeWindows()"));
    QTRY_COMPARE_WITH_TIMEOUT(waitingWindows(), 0, zlvtest::kEventWaitMs);
    QCOMPARE(m_desktop.urls, QList<QUrl>{});
    QVERIFY(m_boxes.isEmpty());
}

ZLV_WEB_TEST_MAIN(TestPopupGuard)
#include "tst_popupguard.moc"
