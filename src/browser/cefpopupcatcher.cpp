#include "cefpopupcatcher.h"

#include "cefbrowserhandler.h"

#include <QTimer>

namespace {
// A window opened without an address never navigates; it is let go after this.
constexpr int kUnusedWindowLifetimeMs = 10000;
}

CefPopupCatcher::CefPopupCatcher(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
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
    const QString target = url.toString();
    QTimer::singleShot(0, [target] { CefBrowserHandler::onBeforePopup(target); });
}
