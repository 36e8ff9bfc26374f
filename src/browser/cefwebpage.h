#ifndef CEFWEBPAGE_H
#define CEFWEBPAGE_H

#include <QWebEnginePage>

class CefPageBridge;
class CefWebView;
class QWebChannel;

// The page of a CefWebView: carries the page object QCefClient (injected
// script plus web channel), refuses pop-up windows and reloads itself when
// its render process ends.
class CefWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    CefWebPage(QWebEngineProfile* profile, CefWebView* owner);

    CefPageBridge* bridge() const { return m_bridge; }

signals:
    // An error the page wrote to its console (an uncaught exception among
    // them), with where it was raised when the page tells.
    void sigPageError(const QString& message);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private slots:
    void onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode);

private:
    CefPageBridge* m_bridge;
    QWebChannel* m_channel;
};

#endif // CEFWEBPAGE_H
