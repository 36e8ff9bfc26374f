#ifndef CEFPOPUPCATCHER_H
#define CEFPOPUPCATCHER_H

#include <QUrl>
#include <QWebEnginePage>

// Stands in for a window that a page asked to open. The engine tells the new
// window's address only by navigating it, so this page takes the first
// address, refuses to load it, hands it to the pop-up policy and goes away.
// Nothing of a page runs in it: an address of a script
// (window.open("javascript:...")) is never a navigation, so its script is
// turned off from the start and its dialogs show nothing. A window waits
// for its address as long as it takes: one that never gets one goes when
// the page that opened it closes it, or with that page.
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
    void letGo();

    bool m_handled = false;
};

#endif // CEFPOPUPCATCHER_H
