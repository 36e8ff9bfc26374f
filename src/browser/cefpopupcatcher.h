#ifndef CEFPOPUPCATCHER_H
#define CEFPOPUPCATCHER_H

#include <QUrl>
#include <QWebEnginePage>

// Stands in for a window that a page asked to open. The engine tells the new
// window's address only by navigating it, so this page takes the first
// address, refuses to load it, hands it to the pop-up policy and goes away.
class CefPopupCatcher : public QWebEnginePage
{
    Q_OBJECT
public:
    CefPopupCatcher(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void handOver(const QUrl& url);

    bool m_handled = false;
};

#endif // CEFPOPUPCATCHER_H
