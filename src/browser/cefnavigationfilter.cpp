/*
 * Judges a navigation by its address, its type and its frame, and keeps no state. decide() is the
 * entry; isSamePage() tells it whether the target still is the home page.
 */
#include "cefnavigationfilter.h"

namespace {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int portOf(const QUrl& url)
{
    // A port left out counts as the scheme's usual one, so https without a port matches https with
    // 443.
    return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool CefNavigationFilter::isSamePage(const QUrl& home, const QUrl& target)
{
    // An unset home is invalid, so until one is given decide() accepts no main-frame navigation.
    if (!home.isValid() || !target.isValid())
        return false;
    if (home.isLocalFile() && target.isLocalFile()) {
        const QUrl::FormattingOptions page = QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::NormalizePathSegments;
        return home.adjusted(page) == target.adjusted(page);
    }
    if (isWebAddress(home) && isWebAddress(target)) {
        return home.scheme().compare(target.scheme(), Qt::CaseInsensitive) == 0
            && home.host().compare(target.host(), Qt::CaseInsensitive) == 0 && portOf(home) == portOf(target);
    }
    return false;
}

CefNavigationFilter::Decision CefNavigationFilter::decide(const QUrl& home, const QUrl& target,
                                                          QWebEnginePage::NavigationType type, bool isMainFrame)
{
    if (!isMainFrame || isSamePage(home, target))
        return Decision::Accept;
    if (type == QWebEnginePage::NavigationTypeLinkClicked)
        return Decision::OpenElsewhere;
    return Decision::Refuse;
}
