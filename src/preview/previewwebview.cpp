#include "previewwebview.h"

#include "pagescript.h"
#include "projectmanger.h"

PreviewWebView::PreviewWebView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--PreviewWebView--"));
}

QString PreviewWebView::configurationCall(const QString& projectFolder)
{
    // The folder's name is the user's: a quote in it must not end the string.
    const QString url = PageScript::fileUrl(projectFolder + QStringLiteral("/Config/config.txt"));
    return QStringLiteral("window.localData.ajaxUrl = '%1'; load();").arg(PageScript::quoted(url));
}

void PreviewWebView::onLoadEnd(int httpStatusCode)
{
    // A page that failed to load is still handed the configuration: the
    // page says what went wrong better than a blank view does.
    Q_UNUSED(httpStatusCode)
    if (m_sent)
        return;
    executeJsScript(configurationCall(ProjectManger::instance()->m_projectDir));
    m_sent = true;
    emit sigLoadEnd();
}
