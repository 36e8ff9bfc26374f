#ifndef MASK4WINMAX_H
#define MASK4WINMAX_H

#include <QPointer>
#include <QWidget>

// The translucent sheet that previews the maximised area while a window is
// dragged to the top edge of a screen; releasing the mouse then maximises the
// window. One sheet for the whole program.
class Mask4WinMax : public QWidget
{
    Q_OBJECT
public:
    static Mask4WinMax* instance();

    // Follows the mouse of window (the window being dragged) from now on.
    void setWatchedWindow(QWidget* window);
    bool isArmed() const { return m_armed; }

signals:
    void sigNormalWidget(bool bNormal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Mask4WinMax();
    static void destroyInstance();
    void coverScreenAt(const QPoint& globalPos);

    QPointer<QWidget> m_watched;
    bool m_armed = false;
};

#endif // MASK4WINMAX_H
