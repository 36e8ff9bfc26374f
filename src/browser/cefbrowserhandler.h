#ifndef CEFBROWSERHANDLER_H
#define CEFBROWSERHANDLER_H

#include <QString>
#include <Qt>

class QMimeData;

// The browser policies shared by every web view.
class CefBrowserHandler
{
public:
    // A page asked for a new window: none is ever opened. A target ending in
    // "preview.html" reports "The hyperlink is empty."; any other http or
    // https target goes to the desktop's web browser.
    static void onBeforePopup(const QString& targetUrl);

    // A drag that may become a link and brings no text or HTML (a link from
    // another program) is refused; every other drag is accepted.
    static bool isDragRefused(const QMimeData* data, Qt::DropActions possibleActions);
};

#endif // CEFBROWSERHANDLER_H
