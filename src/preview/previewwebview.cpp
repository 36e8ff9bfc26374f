#include "previewwebview.h"

#include "pagescript.h"
#include "projectmanger.h"

PreviewWebView::PreviewWebView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--PreviewWebView--"));
}

void PreviewWebView::onLoadEnd(int httpStatusCode)
{
    // A page that failed to load is still handed the configuration: the
    // page says what went wrong better than a blank view does.
    Q_UNUSED(httpStatusCode)
    if (m_sent)
        return;
    executeJsScript(PageScript::tourConfigurationCall(ProjectManger::instance()->m_projectDir));
    m_sent = true;
    emit sigLoadEnd();
}
