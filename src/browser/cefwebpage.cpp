/*
 * Ties the bridge, the injected scripts and the navigation rules to one page. The constructor
 * publishes the bridge and inserts the scripts; afterwards acceptNavigationRequest() holds
 * main-frame navigations to m_home, which setHomeUrl() sets and a step by stepBack() moves. A
 * requested window becomes a CefPopupCatcher, which comes back through openPopup() with the
 * address.
 */
#include "cefwebpage.h"

#include "cefbrowserhandler.h"
#include "cefnavigationfilter.h"
#include "cefpagebridge.h"
#include "cefpageobjectscript.h"
#include "cefpopupcatcher.h"
#include "cefpopupguardscript.h"
#include "cefwebview.h"

#include <QDebug>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineScriptCollection>

CefWebPage::CefWebPage(QWebEngineProfile* profile, CefWebView* owner)
    : QWebEnginePage(profile, owner)
    , m_bridge(new CefPageBridge(owner))
    , m_channel(new QWebChannel(this))
{
    m_bridge->setParent(this);
    // The injected script looks the bridge up by this same name.
    m_channel->registerObject(CefPageObjectScript::bridgeObjectName(), m_bridge);
    setWebChannel(m_channel, QWebEngineScript::MainWorld);
    scripts().insert(CefPageObjectScript::create());
    scripts().insert(CefPopupGuardScript::create());

    connect(this, &QWebEnginePage::renderProcessTerminated, this, &CefWebPage::onRenderProcessTerminated);
}

// Call it before loading url, because a navigation is compared with the home held at that moment.
// A step back still awaited is forgotten, so that its mark cannot let a later one through.
void CefWebPage::setHomeUrl(const QUrl& url)
{
    m_home = url;
    m_programStepsBack = false;
}

void CefWebPage::stepBack()
{
    // Set before the action, since acceptNavigationRequest() tells the program's step from the
    // page's own by this mark.
    m_programStepsBack = true;
    triggerAction(QWebEnginePage::Back);
}

bool CefWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // The mark is good for one main-frame history step, whatever its address, and is spent here.
    if (isMainFrame && type == NavigationTypeBackForward && m_programStepsBack) {
        m_programStepsBack = false;
        m_home = url;
        m_refusedLoad = false;
        return true;
    }
    const CefNavigationFilter::Decision decision = CefNavigationFilter::decide(m_home, url, type, isMainFrame);
    // A navigation in a subframe says nothing about the main frame's load, so it leaves the mark
    // as it is.
    if (isMainFrame)
        m_refusedLoad = decision != CefNavigationFilter::Decision::Accept;
    switch (decision) {
    case CefNavigationFilter::Decision::Accept:
        return true;
    case CefNavigationFilter::Decision::OpenElsewhere: {
        // As for a pop-up: the policy may run a modal message box, and the
        // page goes on meanwhile.
        const QString target = url.toString();
        // The address is captured by value and the timer has no context object, so the policy is
        // still asked if this page is deleted first.
        QTimer::singleShot(0, [target] { CefBrowserHandler::onBeforePopup(target); });
        return false;
    }
    case CefNavigationFilter::Decision::Refuse:
        break;
    }
    constexpr int kLoggedLength = 200;
    qWarning() << "CefWebPage: the page may not leave" << m_home.toString().left(kLoggedLength) << "for"
               << url.toString().left(kLoggedLength) << "; refused";
    return false;
}

void CefWebPage::openPopup(const QUrl& url)
{
    // An empty address skips the view's handler and goes straight to the shared policy.
    if (m_popupHandler && !url.isEmpty() && m_popupHandler(url))
        return;
    CefBrowserHandler::onBeforePopup(url.toString());
}

// The catcher is a child of this page: it finds its opener through parent() and is deleted with
// it.
QWebEnginePage* CefWebPage::createWindow(WebWindowType type)
{
    Q_UNUSED(type)
    return new CefPopupCatcher(profile(), this);
}

void CefWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int lineNumber, const QString& sourceID)
{
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
    if (level == ErrorMessageLevel) {
        emit sigPageError(sourceID.isEmpty() ? message
                                             : QStringLiteral("%1 (%2:%3)").arg(message, sourceID, QString::number(lineNumber)));
    }
}

// Any status leads to a reload, a normal exit too. With the page as the timer's context, nothing
// runs if the page is deleted before.
void CefWebPage::onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode)
{
    qWarning() << "CefWebPage: the render process ended, status" << status << "exit code" << exitCode
               << "; reloading" << url();
    // Reload once the engine has finished reporting the end of the process.
    QTimer::singleShot(0, this, [this] { triggerAction(QWebEnginePage::Reload); });
}
