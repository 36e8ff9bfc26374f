#include "cefpopupcatcher.h"

#include "cefbrowserhandler.h"
#include "cefwebpage.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QWebEngineSettings>

CefPopupCatcher::CefPopupCatcher(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // No clock decides that the address will not come: on a busy machine the
    // first navigation of a window opened with an address has been seen to
    // come seconds late, and a window given up on lost what the user opened.
    connect(this, &QWebEnginePage::windowCloseRequested, this, &CefPopupCatcher::letGo);
}

bool CefPopupCatcher::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (isMainFrame)
        handOver(url);
    return false;
}

void CefPopupCatcher::letGo()
{
    if (m_handled)
        return;
    m_handled = true;
    deleteLater();
}

void CefPopupCatcher::handOver(const QUrl& url)
{
    if (m_handled)
        return;
    letGo();
    // The policy may run a modal message box; the page that asked for the
    // window goes on meanwhile, as it does when a link opens elsewhere.
    QPointer<CefWebPage> opener = qobject_cast<CefWebPage*>(parent());
    QTimer::singleShot(0, [opener, url] {
        if (opener)
            opener->openPopup(url);
        else
            CefBrowserHandler::onBeforePopup(url.toString());
    });
}

void CefPopupCatcher::javaScriptAlert(const QUrl&, const QString&)
{
    qWarning() << "CefPopupCatcher: a script in a window a page opened was not let show a message";
}

bool CefPopupCatcher::javaScriptConfirm(const QUrl&, const QString&)
{
    qWarning() << "CefPopupCatcher: a script in a window a page opened was not let ask a question";
    return false;
}

bool CefPopupCatcher::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*)
{
    qWarning() << "CefPopupCatcher: a script in a window a page opened was not let ask for text";
    return false;
}
