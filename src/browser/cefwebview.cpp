/*
 * Shows one web page in a widget and carries script calls into it. loadUrl() starts the page, and
 * scripts given to executeJsScript() pass through m_calls, which holds them until a load has
 * succeeded. The page's signals drive that queue: a load start or the end of the render process
 * closes it, a successful finish opens it and then reports onLoadEnd(). A refused load that fails
 * is kept out of this cycle, because the old document stays usable. Going back, zooming and the
 * developer tools do nothing until a first URL has set m_hasBrowser.
 */
#include "cefwebview.h"

#include "cefbrowserhandler.h"
#include "cefmanager.h"
#include "cefpagebridge.h"
#include "cefwebpage.h"
#include "zlvtrace.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QShortcut>
#include <QWebEngineHistory>
#include <QWebEngineScript>

#include <cmath>

namespace {

int nextBrowserId()
{
    // Ids start at 1 and are not reused while the program runs.
    static int counter = 0;
    return ++counter;
}

// Qt WebEngine accepts zoom factors within these bounds only.
constexpr double kMinZoomFactor = 0.25;
constexpr double kMaxZoomFactor = 5.0;
constexpr double kZoomStep = 1.2;

QUrl toUrl(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    // Text with a scheme is taken as it is. Other text, such as "index.html", is resolved against
    // the current folder, and AssumeLocalFile keeps it a file address even when no such file
    // exists.
    if (!url.scheme().isEmpty())
        return url;
    return QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
}

} // namespace

// m_page is built before m_calls, whose runner uses it. The runner works in the main world because
// scripts must see the functions the page itself defined.
CefWebView::CefWebView(QWidget* parent)
    : QWebEngineView(parent)
    , m_page(new CefWebPage(CefManager::sharedProfile(), this))
    , m_calls([this](const QString& script) { m_page->runJavaScript(script, QWebEngineScript::MainWorld); })
    , m_browserId(nextBrowserId())
{
    setPage(m_page);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    connect(m_page, &QWebEnginePage::loadStarted, this, &CefWebView::onPageLoadStarted);
    connect(m_page, &QWebEnginePage::loadFinished, this, &CefWebView::onPageLoadFinished);
    // A crashed page reloads itself; its document and functions are gone until then.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, &CefWebView::onPageGone);

    auto* devToolsKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // Keyboard focus may sit in a child widget of the view, so the shortcut covers the children
    // too.
    devToolsKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(devToolsKey, &QShortcut::activated, this, &CefWebView::showDeveloperTools);
}

CefWebView::~CefWebView()
{
    // The tools window has no parent and must be deleted here. The QPointer is null if the window
    // was never opened or has been closed, and deleting null does nothing.
    delete m_devTools;
}

void CefWebView::loadUrl(const QString& url)
{
    if (url.isEmpty())
        return;
    m_hasBrowser = true;
    // The queue closes at once instead of at loadStarted, so a script called right after loadUrl()
    // cannot run in the old document. Calls made before loadUrl(), even before the first one, are
    // dropped; make them after it.
    m_calls.pageGone();
    m_calls.dropHeld();
    const QUrl address = toUrl(url);
    m_page->setHomeUrl(address);
    m_page->load(address);
}

void CefWebView::executeJsScript(const QString& script)
{
    // The script builders give an empty text for a call that must not be made.
    if (script.isEmpty())
        return;
    // A scene's script carries its whole JSON: the trace gets its beginning.
    constexpr int kLoggedLength = 300;
    if (script.size() > kLoggedLength)
        qCDebug(zlvTrace) << ">>" << objectName() << script.left(kLoggedLength) << "..." << script.size() << "characters";
    else
        qCDebug(zlvTrace) << ">>" << objectName() << script;
    m_calls.call(script);
}

bool CefWebView::canGoBack() const
{
    return m_hasBrowser && m_page->history()->canGoBack();
}

void CefWebView::goBack()
{
    if (m_hasBrowser && m_page->history()->canGoBack())
        m_page->stepBack();
}

void CefWebView::setZoomLevel(double level)
{
    if (!m_hasBrowser || !std::isfinite(level))
        return;
    // Level 1 gives 1.2 and level -1 about 0.83. Level 10 would give about 6.19 and is cut to 5.0;
    // level -8 would give about 0.23 and is raised to 0.25.
    const double factor = std::pow(kZoomStep, level);
    m_page->setZoomFactor(qBound(kMinZoomFactor, factor, kMaxZoomFactor));
}

bool CefWebView::hasBrowser() const
{
    return m_hasBrowser;
}

int CefWebView::browserId() const
{
    return m_browserId;
}

CefPageBridge* CefWebView::pageBridge() const
{
    return m_page->bridge();
}

void CefWebView::setPageMethods(const PageMethods& methods)
{
    m_pageMethods = methods;
}

const PageMethods& CefWebView::pageMethods() const
{
    return m_pageMethods;
}

QWebEngineView* CefWebView::developerTools() const
{
    return m_devTools;
}

void CefWebView::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                      const QVariantList& arguments)
{
    emit sigInvokeMethodNotify(browserId, frameId, method, arguments);
}

void CefWebView::onLoadEnd(int httpStatusCode)
{
    Q_UNUSED(httpStatusCode)
    emit sigLoadEnd();
}

bool CefWebView::takesHiddenCall(const QString& method) const
{
    Q_UNUSED(method)
    return false;
}

void CefWebView::showDeveloperTools()
{
    if (!m_hasBrowser)
        return;
    if (!m_devTools) {
        // A window of its own, at the system's default place and size.
        m_devTools = new QWebEngineView();
        // Closing the window deletes it, which clears the QPointer, so the next F12 builds a new
        // one. The tools page is the window's child and goes with it.
        m_devTools->setAttribute(Qt::WA_DeleteOnClose);
        m_devTools->setWindowTitle(tr("Developer tools"));
        auto* toolsPage = new QWebEnginePage(m_page->profile(), m_devTools);
        m_devTools->setPage(toolsPage);
        m_page->setDevToolsPage(toolsPage);
    }
    m_devTools->show();
    m_devTools->raise();
    m_devTools->activateWindow();
}

void CefWebView::onPageLoadStarted()
{
    // Closing the queue for a refused load would leave calls held: when that load fails,
    // onPageLoadFinished() returns before pageReady().
    if (!m_page->isRefusedLoad())
        m_calls.pageGone();
}

void CefWebView::onPageGone()
{
    m_calls.pageGone();
}

// A failed load still reaches onLoadEnd(), with 0, so sigLoadEnd means that loading ended, not
// that it succeeded. Held calls then stay in the queue.
void CefWebView::onPageLoadFinished(bool ok)
{
    if (m_page->isRefusedLoad()) {
        m_page->refusedLoadEnded();
        // A refused navigation fails and leaves the document as it was.
        if (!ok)
            return;
    }
    // A page that failed to load has none of its functions: calls wait for
    // one that loads.
    if (ok)
        m_calls.pageReady();
    // The engine does not tell the HTTP status; a finished load counts as 200.
    onLoadEnd(ok ? 200 : 0);
}

void CefWebView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

bool CefWebView::isFromOtherWebView(const QDropEvent* event) const
{
    // The drag source may be a child widget inside a view, so the parents are walked up to the
    // nearest view. A drag from another program has no source object and gives false.
    for (QObject* source = event->source(); source; source = source->parent()) {
        if (qobject_cast<CefWebView*>(source))
            return source != this;
    }
    return false;
}

void CefWebView::dragEnterEvent(QDragEnterEvent* event)
{
    if (CefBrowserHandler::isDragRefused(event->mimeData(), event->possibleActions())) {
        event->ignore();
        return;
    }
    QWebEngineView::dragEnterEvent(event);
}

void CefWebView::dragMoveEvent(QDragMoveEvent* event)
{
    // A drag from another view is accepted here without the base class, so the page gets no event
    // for it; dropEvent() does the same.
    if (isFromOtherWebView(event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QWebEngineView::dragMoveEvent(event);
}

void CefWebView::dropEvent(QDropEvent* event)
{
    if (isFromOtherWebView(event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QWebEngineView::dropEvent(event);
}
