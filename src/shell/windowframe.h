#ifndef WINDOWFRAME_H
#define WINDOWFRAME_H

#include <QObject>
#include <QString>

class COMResizer;
class QAbstractButton;
class QLabel;
class QWidget;

// The frame of the frameless main window, in place of the desktop's: edges
// that resize it and a caption that moves it (COMResizer), the maximize
// button and a double click on the caption that switch between maximized
// and normal, a minimum size the window's screen can show, and the caption
// text centred between the caption's buttons.
class WindowFrame : public QObject
{
    Q_OBJECT
public:
    // The caption text starts clear of captionButtons, the row of buttons
    // at the caption's right end, and ends as far from the other end.
    WindowFrame(QWidget* window, QWidget* caption, QAbstractButton* maximizeButton, QWidget* captionButtons);
    ~WindowFrame() override;

    // The caption text: product name, version and project file name joined
    // by hyphens; empty while no project is open.
    static QString captionText();
    // Shows the open project's caption text, its full path as the tip.
    void updateCaption();
    void layoutCaption();

    // The designed minimum size, no larger than the window's screen.
    void fitMinimumSizeToScreen();
    // The window is shown: from the first show on, the minimum size follows
    // the screen the window is moved to.
    void onShown();
    // The maximize button was clicked; checked is the normal state.
    void onMaximizeClicked(bool checked);
    void onWindowStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QWidget* m_caption;
    QAbstractButton* m_maximizeButton;
    QWidget* m_captionButtons;
    COMResizer* m_resizer;
    QLabel* m_captionLabel;
    bool m_followsScreen = false;
};

#endif // WINDOWFRAME_H
