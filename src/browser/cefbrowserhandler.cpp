#include "cefbrowserhandler.h"

#include "commonalitymessagedlg.h"

#include <QDebug>
#include <QDesktopServices>
#include <QMimeData>
#include <QObject>
#include <QUrl>

void CefBrowserHandler::onBeforePopup(const QString& targetUrl)
{
    if (targetUrl.endsWith(QLatin1String("preview.html"))) {
        // One box at a time: a page never stacks them up.
        static bool s_showing = false;
        if (s_showing)
            return;
        s_showing = true;
        auto* dialog = new CommonalityMessageDlg(QObject::tr("error"), QObject::tr("The hyperlink is empty."),
                                                 QObject::tr("confrim"));
        dialog->exec();
        s_showing = false;
        return;
    }
    if (targetUrl.isEmpty())
        return;
    // Only web addresses go to the desktop: a page must not make the desktop
    // open local files or hand other schemes to whatever program claims them.
    const QUrl url(targetUrl, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning() << "CefBrowserHandler: pop-up refused, not a web address:" << targetUrl;
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qWarning() << "CefBrowserHandler: the desktop could not open" << targetUrl;
}

bool CefBrowserHandler::isDragRefused(const QMimeData* data, Qt::DropActions possibleActions)
{
    if (!(possibleActions & Qt::LinkAction))
        return false;
    // A fragment is a piece of a page: text or HTML without an address. A
    // link dragged from a browser carries its address as text too.
    const bool isFragment =
        data && !data->hasUrls() && (data->hasFormat(QStringLiteral("text/plain")) || data->hasHtml());
    return !isFragment;
}
