/*
 * Builds a handheld form from one Device record: an upright device on the left, a gap, and on the
 * right a notice above the device turned sideways. Nested frames do the placing, since the margins
 * of one layout position a device and those of the next position the screen inside it. addScreen
 * puts a web view into each screen, and the constructor then loads the same page address into
 * both. Subclasses supply only the record and the notice text.
 */
#include "devicepreviewwidget.h"

#include "pagescript.h"
#include "previewwebview.h"
#include "zlvfileutils.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The object name lets the form's style sheet pick out this one frame, so a renamed frame loses
// its rules there.
QFrame* styledFrame(const char* name, QWidget* parent, bool raised)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(raised ? QFrame::Raised : QFrame::Plain);
    return frame;
}

// Passing the owner to the layout's constructor installs it on that widget, so each widget may go
// through here once.
template <class Layout>
Layout* layoutOf(QWidget* owner, const char* name, const QMargins& margins)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

DevicePreviewWidget::DevicePreviewWidget(const Device& device, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(device.objectName));
    setWindowTitle(QStringLiteral("Form"));
    resize(device.designSize);
    setStyleSheet(ZLVFileUtils::loadQss(QLatin1String(device.styleSheet)));

    auto* outer = layoutOf<QVBoxLayout>(this, "verticalLayout", QMargins());
    QFrame* frameView = styledFrame("frame_view", this, false);
    outer->addWidget(frameView);
    auto* row = layoutOf<QHBoxLayout>(frameView, "horizontalLayout", QMargins());

    QFrame* left = styledFrame("frame_left", frameView, false);
    // This frame only positions the device, so it takes back the panel shape that styledFrame gave
    // it.
    left->setFrameShape(QFrame::NoFrame);
    auto* leftLayout = layoutOf<QHBoxLayout>(left, "horizontalLayout_6", device.uprightPlace);
    QFrame* upright = styledFrame("frame_ver", left, true);
    leftLayout->addWidget(upright);
    m_portrait = addScreen(upright, device.uprightScreen, "frame_view2", "verticalLayout_2");
    row->addWidget(left);

    // spacerWidth is the gap's preferred width; with the Expanding policy the gap can grow with
    // the window.
    row->addItem(new QSpacerItem(device.spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QFrame* right = styledFrame("frame_right", frameView, false);
    right->setFrameShape(QFrame::NoFrame);
    auto* rightLayout = layoutOf<QVBoxLayout>(right, "verticalLayout_3", device.sidewaysPlace);
    m_notice = new QLabel(right);
    m_notice->setObjectName(QStringLiteral("label"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The fixed vertical policy holds the notice to the height it asks for and leaves the rest to
    // the turned device.
    m_notice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rightLayout->addWidget(m_notice);
    QFrame* sideways = styledFrame("frame_ho", right, false);
    rightLayout->addWidget(sideways);
    m_landscape = addScreen(sideways, device.sidewaysScreen, "frame_view1", "horizontalLayout_4");
    row->addWidget(right);

    // With stateType "phone" and a Japanese interface the query is stateType=phone&lang=ja. The
    // language is read once, here, so a later change does not reach views already made.
    const QString url = PageScript::playerPageUrl(QStringLiteral("preview.html?stateType=")
                                                  + QLatin1String(device.stateType) + QStringLiteral("&lang=")
                                                  + PreviewWebView::pageLanguageNow());
    // The zoom is copied into the lambda, which runs long after the constructor's device reference
    // has gone. Connecting before loadUrl means the signal cannot be missed.
    for (PreviewWebView* view : {m_landscape, m_portrait}) {
        // The page is shrunk only once it shows the tour, as a device's
        // smaller screen would show it.
        connect(view, &CefWebView::sigLoadEnd, view, [view, zoom = device.zoomLevel] { view->setZoomLevel(zoom); });
        view->loadUrl(url);
    }
}

void DevicePreviewWidget::setNotice(const QString& text)
{
    m_notice->setText(text);
}

// Nests device, screen frame and view: inset is the border between the device's edge and its
// screen, and the view fills the screen without margins.
PreviewWebView* DevicePreviewWidget::addScreen(QWidget* device, const QMargins& inset, const char* screenName,
                                               const char* layoutName)
{
    auto* deviceLayout = layoutOf<QVBoxLayout>(device, layoutName, inset);
    QFrame* screen = styledFrame(screenName, device, true);
    deviceLayout->addWidget(screen);
    auto* screenLayout = layoutOf<QHBoxLayout>(screen, "horizontalLayout_screen", QMargins());
    auto* view = new PreviewWebView(screen);
    screenLayout->addWidget(view);
    return view;
}
