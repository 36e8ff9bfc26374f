/*
 * Shows a translucent sheet over the screen area a dragged window would fill, and maximises that
 * window if the button is released while the sheet is armed. It sees the drag as an event filter
 * on the watched window and passes those events to its own mouse handlers. COMResizer sets the
 * watched window while moving it, and each left release ends the watch.
 */
#include "mask4winmax.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>

namespace {
Mask4WinMax* s_instance = nullptr;
}

Mask4WinMax* Mask4WinMax::instance()
{
    if (!s_instance) {
        s_instance = new Mask4WinMax;
        // The sheet is a top-level widget: it must go while the application
        // object still exists.
        qAddPostRoutine(&Mask4WinMax::destroyInstance);
    }
    return s_instance;
}

void Mask4WinMax::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Mask4WinMax::Mask4WinMax()
    : QWidget(nullptr)
{
    setWindowOpacity(0.27);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(99, 110, 120, 255), Qt::SolidPattern));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void Mask4WinMax::setWatchedWindow(QWidget* window)
{
    if (m_watched && m_watched != window)
        m_watched->removeEventFilter(this);
    m_watched = window;
    if (window) {
        // Installing again only moves the filter to the front; remove first
        // so that it is never called twice.
        window->removeEventFilter(this);
        window->installEventFilter(this);
    }
}

bool Mask4WinMax::eventFilter(QObject* watched, QEvent* event)
{
    // The handlers get events meant for another widget, so they may use the global position and
    // the button, but not pos(), which is relative to that window.
    if (watched == m_watched) {
        if (event->type() == QEvent::MouseButtonRelease)
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::MouseMove)
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
    }
    return false;
}

void Mask4WinMax::coverScreenAt(const QPoint& globalPos)
{
    // A point outside every screen falls back to the watched window's screen, then to the primary
    // one.
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen && m_watched)
        screen = m_watched->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
}

void Mask4WinMax::mouseMoveEvent(QMouseEvent* event)
{
    // A pointer at global y 4 arms the sheet and one at 5 disarms it, so dragging back down
    // cancels the maximising.
    if (event->globalPos().y() > 4) {
        m_armed = false;
        hide();
    } else if (isHidden()) {
        m_armed = true;
        coverScreenAt(event->globalPos());
        show();
        // The sheet has just been shown and could cover the window being dragged.
        if (m_watched)
            m_watched->raise();
    }
}

void Mask4WinMax::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    hide();
    QWidget* window = m_watched;
    if (window)
        window->removeEventFilter(this);
    if (m_armed && window) {
        // Maximise on the screen that the mask covered.
        if (window->windowHandle()) {
            // Hiding the sheet leaves its geometry as it was, so its centre still tells the
            // screen. The screen is set before showMaximized() so that the window fills that one.
            if (QScreen* screen = QGuiApplication::screenAt(geometry().center()))
                window->windowHandle()->setScreen(screen);
        }
        window->showMaximized();
        m_armed = false;
        emit sigNormalWidget(false);
    }
    m_armed = false;
}
