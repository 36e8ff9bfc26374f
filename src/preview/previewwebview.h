#ifndef PREVIEWWEBVIEW_H
#define PREVIEWWEBVIEW_H

#include "cefwebview.h"

// A view of the player's preview page. When its page has loaded for the
// first time it hands the page the open project's configuration with one
// call, and only then emits sigLoadEnd; later loads of the page (a reload, a
// navigation inside it) get neither.
class PreviewWebView : public CefWebView
{
    Q_OBJECT
public:
    explicit PreviewWebView(QWidget* parent = nullptr);


public slots:
    void onLoadEnd(int httpStatusCode) override;

private:
    bool m_sent = false;
};

#endif // PREVIEWWEBVIEW_H
