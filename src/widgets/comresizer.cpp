/*
 * Watches a window's events and turns left-button drags into moves, edge resizes and the restoring
 * of a maximised window. While idle, mouse moves keep the hit kind, the cursor and the mouse grab
 * in step with the pointer. A press then picks moving or resizing and records the pointer and the
 * geometry, and later moves are worked out from that record until the release returns to idle. An
 * ordinary move also hands the window to the Mask4WinMax sheet, which may maximise it on release.
 */
#include "comresizer.h"

#include "mask4winmax.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

Qt::CursorShape cursorForHitKind(int kind)
{
    switch (kind) {
    case COMResizer::HitLeft:
    case COMResizer::HitRight:
        return Qt::SizeHorCursor;
    case COMResizer::HitTop:
    case COMResizer::HitBottom:
        return Qt::SizeVerCursor;
    case COMResizer::HitTopLeft:
    case COMResizer::HitBottomRight:
        return Qt::SizeFDiagCursor;
    case COMResizer::HitTopRight:
    case COMResizer::HitBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Moves one edge of a span [low, high] so that its length stays within
// [minLength, maxLength] while the other edge keeps its place.
int clampMovedLow(int movedLow, int high, int minLength, int maxLength)
{
    // Both end pixels count in the length: with high 199 and lengths 50 to 150, the low edge may
    // lie from 50 to 150, so one dragged to 180 stops at 150.
    const int lowest = high + 1 - maxLength;
    const int highest = high + 1 - minLength;
    // std::clamp needs ordered bounds; should the two lengths cross, the minimum length wins.
    return std::clamp(movedLow, std::min(lowest, highest), highest);
}

int clampMovedHigh(int movedHigh, int low, int minLength, int maxLength)
{
    const int lowest = low - 1 + minLength;
    const int highest = low - 1 + maxLength;
    return std::clamp(movedHigh, lowest, std::max(lowest, highest));
}

} // namespace

COMResizer::COMResizer(QWidget* window)
    : QObject(window)
{
    // setWindowFlags() hides a window that is already visible, so such a window has to be shown
    // again afterwards.
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (!window->hasMouseTracking()) {
        // Without tracking, moves arrive only while a button is down, and the edge cursor could
        // not change before a press.
        window->setMouseTracking(true);
        window->installEventFilter(this);
        m_pressState = PressIdle;
        clearHitKind();
    }
    // The sheet's false after maximising and this class's own true after restoring thus reach
    // listeners through one signal.
    connect(Mask4WinMax::instance(), &Mask4WinMax::sigNormalWidget, this, &COMResizer::sigNormalWidget);
    m_moveArea = QSize(0, 50);
}

QWidget* COMResizer::window() const
{
    // The cast holds because the constructor makes the window this object's parent; giving it
    // another parent would break it.
    return static_cast<QWidget*>(parent());
}

void COMResizer::setResizable(bool horizontal, bool vertical)
{
    const int h = horizontal ? 10 : 0;
    const int v = vertical ? 10 : 0;
    m_margins.setLeft(h);
    m_margins.setRight(h);
    m_margins.setTop(v);
    m_margins.setBottom(v);
    m_resizable = horizontal || vertical;
}

void COMResizer::updateHitKind(const QPoint& pos)
{
    if (!m_resizable)
        return;
    const QRect r = window()->rect();
    int kind = HitNone;
    if (r.contains(pos)) {
        // With a band of 10 and a width of 100, x from 0 to 9 is left and 90 to 99 is right, since
        // r.right() is 99. A band of 0 matches no point inside the window.
        if (pos.x() < m_margins.left())
            kind = HitLeft;
        else if (pos.x() + m_margins.right() > r.right())
            kind = HitRight;
        // The enum values add up to the corners: HitRight 2 plus HitBottom 6 gives 8,
        // HitBottomRight. Renumbering them would break this sum.
        if (pos.y() < m_margins.top())
            kind += HitTop;
        else if (pos.y() + m_margins.bottom() > r.bottom())
            kind += HitBottom;
    }
    setHitKind(kind);
}

void COMResizer::setHitKind(int kind)
{
    if (kind == m_hitKind)
        return;
    // The grab keeps moves coming to the window when the pointer passes over a child or leaves the
    // window, so the edge cursor can be taken back. Going from one edge to another keeps the same
    // grab.
    if (m_hitKind == HitNone)
        window()->grabMouse();
    if (kind == HitNone)
        window()->releaseMouse();
    m_hitKind = kind;
    window()->setCursor(cursorForHitKind(kind));
}

void COMResizer::clearHitKind()
{
    if (m_hitKind == HitNone)
        return;
    window()->releaseMouse();
    m_hitKind = HitNone;
    window()->setCursor(Qt::ArrowCursor);
}

bool COMResizer::isInMoveArea(const QPoint& pos) const
{
    // A width or height of 0 sets no limit on that axis, so the default 0 by 50 area is a band
    // across the whole window.
    if (m_moveArea.width() > 0 && pos.x() > m_moveArea.width())
        return false;
    if (m_moveArea.height() > 0 && pos.y() > m_moveArea.height())
        return false;
    return true;
}

bool COMResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || m_pressState != PressIdle)
            return false;
        // Edges are tested first because the top resize band lies inside the move area.
        if (m_hitKind != HitNone)
            m_pressState = PressResizing;
        else if (isInMoveArea(me->pos()))
            m_pressState = PressMoving;
        else
            return false;
        m_pressPos = me->globalPos();
        // Position and geometry are stored together, as the drag needs both from the same moment.
        m_pressGeometry = window()->geometry();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        m_pressState = PressIdle;
        // Ends the grab taken at the edge; the next move or enter works out the hit kind afresh.
        clearHitKind();
        return false;
    }
    case QEvent::MouseMove:
        onMouseMove(static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Returning true stops the event before the window's own key handler, where a QDialog
            // would click its default button.
            ke->ignore();
            return true;
        }
        return false;
    }
    case QEvent::Enter:
        updateHitKind(static_cast<QEnterEvent*>(event)->pos());
        return false;
    default:
        return false;
    }
}

QRect COMResizer::resizedGeometry(const QRect& pressGeometry, int hitKind, const QPoint& delta,
                                  const QSize& minimumSize, const QSize& maximumSize)
{
    // A window is never narrower than one pixel, whatever its minimum says.
    const int minW = std::max(1, minimumSize.width());
    const int minH = std::max(1, minimumSize.height());
    // A maximum below the minimum is raised to it, which keeps the bounds of both clamps in order.
    const int maxW = std::max(minW, maximumSize.width());
    const int maxH = std::max(minH, maximumSize.height());

    QRect g = pressGeometry;
    const bool left = hitKind == HitLeft || hitKind == HitTopLeft || hitKind == HitBottomLeft;
    const bool right = hitKind == HitRight || hitKind == HitTopRight || hitKind == HitBottomRight;
    const bool top = hitKind == HitTop || hitKind == HitTopLeft || hitKind == HitTopRight;
    const bool bottom = hitKind == HitBottom || hitKind == HitBottomLeft || hitKind == HitBottomRight;

    // For a left edge at 100, a right edge at 299 and a minimum width of 50, a delta of 180 asks
    // for 280 but gives 250; the right edge stays at 299.
    if (left)
        g.setLeft(clampMovedLow(g.left() + delta.x(), g.right(), minW, maxW));
    if (right)
        g.setRight(clampMovedHigh(g.right() + delta.x(), g.left(), minW, maxW));
    if (top)
        g.setTop(clampMovedLow(g.top() + delta.y(), g.bottom(), minH, maxH));
    if (bottom)
        g.setBottom(clampMovedHigh(g.bottom() + delta.y(), g.top(), minH, maxH));
    return g;
}

void COMResizer::onMouseMove(QMouseEvent* event)
{
    QWidget* w = window();
    switch (m_pressState) {
    case PressIdle:
        updateHitKind(event->pos());
        break;
    case PressMoving:
        if (w->isMaximized()) {
            w->showNormal();
            emit sigNormalWidget(true);
            // Placing the window is left to the next move, which reads its width and height again
            // after the restore.
            m_restorePending = true;
        } else if (m_restorePending) {
            const int width = w->width();
            const int height = w->height();
            const QPoint g = event->globalPos();
            // Keeps the pointer over the same fraction of the window: pressed at 960 of 1920, relX
            // is 0.5, so with a restored width of 800 and the pointer at 1000 the left edge goes
            // to 600.
            const float relX = static_cast<float>(m_pressPos.x() - m_pressGeometry.left())
                / static_cast<float>(m_pressGeometry.width());
            const float relY = static_cast<float>(m_pressPos.y() - m_pressGeometry.top())
                / static_cast<float>(m_pressGeometry.height());
            const int newX = g.x() - static_cast<int>(relX * static_cast<float>(width));
            const int newY = g.y() - static_cast<int>(relY * static_cast<float>(height));
            w->setGeometry(newX, newY, width, height);
            // The drag starts over from here; the old record still describes the maximised window
            // and would make the next move jump.
            m_pressPos = g;
            m_pressGeometry = w->geometry();
            m_restorePending = false;
        } else {
            w->move(m_pressGeometry.topLeft() + (event->globalPos() - m_pressPos));
            // Repeated on each such move because the sheet stops watching the window at every
            // release.
            Mask4WinMax::instance()->setWatchedWindow(w);
        }
        break;
    case PressResizing:
        // The delta counts from the press, not from the last move, so an edge held at a size limit
        // follows the pointer again once it comes back.
        w->setGeometry(resizedGeometry(m_pressGeometry, m_hitKind, event->globalPos() - m_pressPos,
                                       w->minimumSize(), w->maximumSize()));
        break;
    default:
        break;
    }
}
