#ifndef CEFNAVIGATIONFILTER_H
#define CEFNAVIGATIONFILTER_H

#include <QUrl>
#include <QWebEnginePage>

// Where a web view's main frame may go: it stays on the page it was made
// for. For a local page that is the same file (its query and anchor may
// change: reloads, in-page anchors, a language in the query), for a web
// page the same origin. A link to anywhere else is opened as a pop-up
// would be (the desktop's browser for a web address, nothing otherwise);
// every other way to elsewhere (a script, a form, a redirect) is refused.
// Frames inside the page go where the page sends them: what they say to the
// program is filtered by the page object.
class CefNavigationFilter
{
public:
    enum class Decision { Accept, OpenElsewhere, Refuse };

    static Decision decide(const QUrl& home, const QUrl& target, QWebEnginePage::NavigationType type,
                           bool isMainFrame);
    // Whether target is the page home names.
    static bool isSamePage(const QUrl& home, const QUrl& target);
};

#endif // CEFNAVIGATIONFILTER_H
