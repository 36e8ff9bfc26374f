#ifndef CEFWEBPAGE_H
#define CEFWEBPAGE_H

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class CefPageBridge;
class CefWebView;
class QWebChannel;

// The page of a CefWebView: carries the page object QCefClient (injected
// script plus web channel), stays on the page it was given (CefNavigationFilter),
// refuses pop-up windows and reloads itself when its render process ends.
class CefWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    CefWebPage(QWebEngineProfile* profile, CefWebView* owner);

    CefPageBridge* bridge() const { return m_bridge; }

    // A view's own way with a window its page asks for: true when it took
    // the address. Every other address goes to the shared policy
    // (CefBrowserHandler::onBeforePopup).
    using PopupHandler = std::function<bool(const QUrl&)>;
    void setPopupHandler(PopupHandler handler) { m_popupHandler = std::move(handler); }
    // The page asked for a window on url (CefPopupCatcher).
    void openPopup(const QUrl& url);

    // The page the program gives the view; its main frame stays there.
    void setHomeUrl(const QUrl& url);
    // The program steps back in the history: the page it lands on becomes
    // the home. A step the page takes by itself is held to the home.
    void stepBack();
    // The engine reports a main-frame navigation the page refused as a load
    // that starts and fails, while the document stays as it was. True from
    // such a refusal until the view has seen that load end.
    bool isRefusedLoad() const { return m_refusedLoad; }
    void refusedLoadEnded() { m_refusedLoad = false; }

signals:
    // An error the page wrote to its console (an uncaught exception among
    // them), with where it was raised when the page tells.
    void sigPageError(const QString& message);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private slots:
    void onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode);

private:
    CefPageBridge* m_bridge;
    QWebChannel* m_channel;
    PopupHandler m_popupHandler;
    QUrl m_home;
    bool m_programStepsBack = false;
    bool m_refusedLoad = false;
};

#endif // CEFWEBPAGE_H
