/*
 * Fills a widget with a single PreviewWebView, loads the preview page into it on construction and
 * passes history calls on to it.
 */
#include "pcwidget.h"

#include "pagescript.h"
#include "previewwebview.h"

#include <QHBoxLayout>

PCWidget::PCWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PCWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(444, 359);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PreviewWebView(this);
    layout->addWidget(m_view);
    // The query names only the language, with no stateType as the handheld forms send.
    m_view->loadUrl(PageScript::playerPageUrl(QStringLiteral("preview.html?lang=") + PreviewWebView::pageLanguageNow()));
}

bool PCWidget::canGoBack() const
{
    return m_view->canGoBack();
}

void PCWidget::goBack()
{
    m_view->goBack();
}
