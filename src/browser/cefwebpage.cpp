#include "cefwebpage.h"

#include "cefpagebridge.h"
#include "cefpageobjectscript.h"
#include "cefpopupcatcher.h"
#include "cefwebview.h"

#include <QDebug>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineScriptCollection>

CefWebPage::CefWebPage(QWebEngineProfile* profile, CefWebView* owner)
    : QWebEnginePage(profile, owner)
    , m_bridge(new CefPageBridge(owner))
    , m_channel(new QWebChannel(this))
{
    m_bridge->setParent(this);
    m_channel->registerObject(CefPageObjectScript::bridgeObjectName(), m_bridge);
    setWebChannel(m_channel, QWebEngineScript::MainWorld);
    scripts().insert(CefPageObjectScript::create());

    connect(this, &QWebEnginePage::renderProcessTerminated, this, &CefWebPage::onRenderProcessTerminated);
}

QWebEnginePage* CefWebPage::createWindow(WebWindowType type)
{
    Q_UNUSED(type)
    return new CefPopupCatcher(profile(), this);
}

void CefWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int lineNumber, const QString& sourceID)
{
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
    if (level == ErrorMessageLevel) {
        emit sigPageError(sourceID.isEmpty() ? message
                                             : QStringLiteral("%1 (%2:%3)").arg(message, sourceID).arg(lineNumber));
    }
}

void CefWebPage::onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode)
{
    qWarning() << "CefWebPage: the render process ended, status" << status << "exit code" << exitCode
               << "; reloading" << url();
    // Reload once the engine has finished reporting the end of the process.
    QTimer::singleShot(0, this, [this] { triggerAction(QWebEnginePage::Reload); });
}
