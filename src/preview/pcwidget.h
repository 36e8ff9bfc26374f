#ifndef PCWIDGET_H
#define PCWIDGET_H

#include <QWidget>

class PreviewWebView;

// The computer form of the preview: the player's preview page filling the
// page at the browser's own size.
class PCWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PCWidget(QWidget* parent = nullptr);

    bool canGoBack() const;
    void goBack();
    PreviewWebView* view() const { return m_view; }

private:
    PreviewWebView* m_view;
};

#endif // PCWIDGET_H
