#ifndef ZLVTESTHOOK_H
#define ZLVTESTHOOK_H

#include <QObject>

// Lets end-to-end tests see the program's windows. Active only when the
// environment variable ZLV_TEST_HOOK is set: every top-level window that is
// shown, or whose title changes, is reported on the standard error as
//   ZLV_WINDOW <shown|title> <object name> [maximized] | <title> | <message box text>
// With "accept-message-boxes" in the variable, a message box is accepted right
// after it was reported, so that a test needs no input device. With
// "autosave-msec=<n>" the main window autosaves every n milliseconds. Loads
// and saves of the project are reported as
//   ZLV_WINDOW <loaded|saved> project | <project file>
class ZLVTestHook : public QObject
{
    Q_OBJECT
public:
    // Installs the hook on the application when the variable asks for it.
    static void installIfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZLVTestHook(bool acceptMessageBoxes, QObject* parent);
    void report(const char* what, QWidget* window) const;

    bool m_acceptMessageBoxes;
    int m_autosaveMsec = 0;
};

#endif // ZLVTESTHOOK_H
