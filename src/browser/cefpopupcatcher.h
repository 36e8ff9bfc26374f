#ifndef CEFPOPUPCATCHER_H
#define CEFPOPUPCATCHER_H

#include <QUrl>
#include <QWebEnginePage>

// Stands in for a window that a page asked to open. The engine tells the new
// window's address only by navigating it, so this page takes the first
// address, refuses to load it, hands it to the pop-up policy and goes away.
// Nothing of a page runs in it: an address of a script
// (window.open("javascript:...")) is never a navigation, so its script is
// turned off from the start, its dialogs show nothing, and a window that
// names no address goes soon.
class CefPopupCatcher : public QWebEnginePage
{
    Q_OBJECT
public:
    CefPopupCatcher(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    void handOver(const QUrl& url);

    bool m_handled = false;
};

#endif // CEFPOPUPCATCHER_H
