#ifndef COMRESIZER_H
#define COMRESIZER_H

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QWidget;

// Gives a frameless window what a system frame would: moving by its top band,
// resizing by its edges, restoring a maximised window by dragging it, and
// maximising by dragging it to the top of the screen. It also keeps Return
// and Enter away from the window, so that a dialog does not close on Enter.
class COMResizer : public QObject
{
    Q_OBJECT
public:
    enum HitKind {
        HitNone = 0,
        HitLeft = 1,
        HitRight = 2,
        HitTop = 3,
        HitTopLeft = 4,
        HitTopRight = 5,
        HitBottom = 6,
        HitBottomLeft = 7,
        HitBottomRight = 8
    };
    enum PressState { PressIdle = 0, PressMoving = 1, PressResizing = 2 };

    explicit COMResizer(QWidget* window);

    // Edge bands of 10 pixels resize the window on the axes allowed here.
    void setResizable(bool horizontal, bool vertical);

    int hitKind() const { return m_hitKind; }
    int pressState() const { return m_pressState; }

    // The geometry an edge drag by delta gives, kept within the window's
    // minimum and maximum size with the opposite edges held in place.
    static QRect resizedGeometry(const QRect& pressGeometry, int hitKind, const QPoint& delta,
                                 const QSize& minimumSize, const QSize& maximumSize);

signals:
    void sigNormalWidget(bool bNormal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window() const;
    void updateHitKind(const QPoint& pos);
    void setHitKind(int kind);
    void clearHitKind();
    bool isInMoveArea(const QPoint& pos) const;
    void onMouseMove(QMouseEvent* event);

    int m_hitKind = HitNone;
    int m_pressState = PressIdle;
    QSize m_moveArea;
    QRect m_margins; // left(), right(), top(), bottom() hold the four band widths
    bool m_resizable = false;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_restorePending = false;
};

#endif // COMRESIZER_H
