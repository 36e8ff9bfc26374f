/*
 * Keeps the maximize button, the window state and the caption of a window in step. The button's
 * checked state means "normal", and it is set from three sides: a click, a double click caught by
 * the event filter, and state changes reported by the resizer or through onWindowStateChanged().
 * The owner has to call onShown(), layoutCaption() and updateCaption() at the right moments, since
 * only the caption's events are watched here.
 */
#include "windowframe.h"

#include "comresizer.h"
#include "plaintexttip.h"
#include "projectmanger.h"
#include "runtimeinfo.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WindowFrame::WindowFrame(QWidget* window, QWidget* caption, QAbstractButton* maximizeButton,
                         QWidget* captionButtons)
    : QObject(window)
    , m_window(window)
    , m_caption(caption)
    , m_maximizeButton(maximizeButton)
    , m_captionButtons(captionButtons)
    , m_resizer(new COMResizer(window))
{
    m_resizer->setResizable(true, true);
    m_maximizeButton->setCheckable(true);
    // setChecked() does not emit clicked(), so following the resizer does not set off another
    // switch of the window.
    connect(m_resizer, &COMResizer::sigNormalWidget, m_maximizeButton, &QAbstractButton::setChecked,
            Qt::DirectConnection);

    m_captionLabel = new QLabel(caption);
    m_captionLabel->setObjectName(QStringLiteral("lbCaption"));
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setWordWrap(true);
    // The label lies over the caption's spacer; clicks go to the caption.
    m_captionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->installEventFilter(this);
}

WindowFrame::~WindowFrame()
{
    delete m_resizer;
    m_caption->removeEventFilter(this);
}

QString WindowFrame::captionText()
{
    const ProjectManger* project = ProjectManger::instance();
    if (project->m_projectName.isEmpty())
        return QString();
    const RunTimeInfo* info = RunTimeInfo::instance();
    return info->getProductName() + QLatin1Char('-') + info->getAppVersion() + QLatin1Char('-')
        + project->m_projectName;
}

void WindowFrame::updateCaption()
{
    m_captionLabel->setText(captionText());
    m_captionLabel->setToolTip(PlainTextTip::of(ProjectManger::instance()->m_projectFilePath));
}

void WindowFrame::layoutCaption()
{
    const int frameWidth = m_caption->width();
    // The distance from the buttons' left edge to the caption's right end, kept free on both sides
    // so that the text stays centred. With a caption 1400 wide and buttons from x 1200, side is
    // 200 and the label covers 200 to 1200. At least 60 is kept free.
    int side = frameWidth - m_captionButtons->mapTo(m_caption, QPoint(0, 0)).x();
    if (side < 60)
        side = 60;
    m_captionLabel->setGeometry(side, 0, frameWidth - 2 * side, m_caption->height());
}

void WindowFrame::fitMinimumSizeToScreen()
{
    // The designed minimum, but never more than the screen can show: a
    // window larger than a small laptop screen hides its own buttons.
    const QSize designed(1376, 860);
    // Falls back to the primary screen; with no screen at all the designed size is used unbounded.
    QScreen* where = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!where) {
        m_window->setMinimumSize(designed);
        return;
    }
    // Width and height are limited separately: an available area of 1366 x 900 gives a minimum of
    // 1366 x 860.
    m_window->setMinimumSize(designed.boundedTo(where->availableGeometry().size()));
}

void WindowFrame::onShown()
{
    // The native window handle may not exist before the window is shown, so the connection is made
    // here; the flag keeps later shows from connecting again.
    if (m_window->windowHandle() && !m_followsScreen) {
        m_followsScreen = true;
        connect(m_window->windowHandle(), &QWindow::screenChanged, this, &WindowFrame::fitMinimumSizeToScreen);
    }
    fitMinimumSizeToScreen();
}

void WindowFrame::onMaximizeClicked(bool checked)
{
    // A checkable button has already flipped when it reports the click, so checked is the state to
    // change to, not the one being left.
    if (checked)
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void WindowFrame::onWindowStateChanged()
{
    // Full screen counts like maximized: either one leaves the button unchecked.
    m_maximizeButton->setChecked(!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption && event->type() == QEvent::MouseButtonDblClick) {
        // Flips the button as a click would; since setChecked() sends no clicked(), the handler is
        // called directly.
        m_maximizeButton->setChecked(!m_maximizeButton->isChecked());
        onMaximizeClicked(m_maximizeButton->isChecked());
    }
    // The double click is not swallowed: QObject's filter returns false, so the caption still
    // receives it.
    return QObject::eventFilter(watched, event);
}
