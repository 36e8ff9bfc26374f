#include "cefpopupcatcher.h"

#include "cefbrowserhandler.h"
#include "cefwebpage.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QWebEngineSettings>

namespace {
// A window opened without an address never navigates; it is let go after
// this. A window opened with an address navigates at once.
constexpr int kUnusedWindowLifetimeMs = 2000;
}

CefPopupCatcher::CefPopupCatcher(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    QTimer::singleShot(kUnusedWindowLifetimeMs, this, [this] { handOver(QUrl()); });
}

bool CefPopupCatcher::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (isMainFrame)
        handOver(url);
    return false;
}

void CefPopupCatcher::handOver(const QUrl& url)
{
    if (m_handled)
        return;
    m_handled = true;
    deleteLater();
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
