#ifndef DEVICEPREVIEWWIDGET_H
#define DEVICEPREVIEWWIDGET_H

#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class PreviewWebView;

// A handheld form of the preview: the same preview page in a device held
// upright (left) and one turned on its side (right), each view sitting in
// the screen of its device picture, drawn by the form's style sheet.
class DevicePreviewWidget : public QWidget
{
    Q_OBJECT
public:
    // Where the screens sit inside the device pictures, and how the page is
    // shown on that device.
    struct Device
    {
        const char* objectName;
        const char* styleSheet;
        const char* stateType; // the page's query value
        double zoomLevel;      // set once the page has its configuration
        QSize designSize;
        QMargins uprightPlace;  // frame_left around the upright device
        QMargins uprightScreen; // frame_ver around its screen
        int spacerWidth;
        QMargins sidewaysPlace;  // frame_right around the notice and the turned device
        QMargins sidewaysScreen; // frame_ho around its screen
    };

    // The landscape screen's view, then the portrait one's.
    PreviewWebView* landscapeView() const { return m_landscape; }
    PreviewWebView* portraitView() const { return m_portrait; }

protected:
    DevicePreviewWidget(const Device& device, QWidget* parent);
    void setNotice(const QString& text);

private:
    PreviewWebView* addScreen(QWidget* device, const QMargins& inset, const char* screenName, const char* layoutName);

    QLabel* m_notice = nullptr;
    PreviewWebView* m_landscape = nullptr;
    PreviewWebView* m_portrait = nullptr;
};

#endif // DEVICEPREVIEWWIDGET_H
