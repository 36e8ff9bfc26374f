#ifndef ZLVTESTHOOK_H
#define ZLVTESTHOOK_H

#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class QWebEngineView;

// Lets end-to-end tests see and drive the program's windows. Active only when
// the environment variable ZLV_TEST_HOOK is set, to a comma-separated list of
// options. Every top-level window that is shown, or whose title changes, is
// reported on the standard error as
//   ZLV_WINDOW <shown|title> <object name> [maximized] | <title> | <message box text>
// Loads and saves of the project are reported as
//   ZLV_WINDOW <loaded|saved> project | <project file>
// Options:
//   accept-message-boxes   a QMessageBox is accepted right after it was reported
//   autosave-msec=<n>      the main window autosaves every n milliseconds
//   commands=<file>        lines appended to the file are run as commands:
//     answer <1|0|-1>          the next program message box is answered with its
//                              centre button, its right button or its caption's
//                              close button
//     modify-project           changes the open project in memory (the guided
//                              tour's loop is switched off)
//     close-main-window        presses the main window's close button
//     new-project <folder>|<name>   fills the start dialog's new-project fields
//                              and presses Confirm
//     press <object name>      clicks the first visible button of that name
//     double-click <class name>  double-clicks the first visible widget of
//                              that class in reading order (a scene tile
//                              opens the scene editor)
//     click <class name>       clicks it (a scene tile is selected)
//     key <class name> <key>   presses the key (as QKeySequence writes it,
//                              "Delete") on the first visible widget of that class
//     trigger <action text>    triggers the window action with that text
//     wait-page <view object name>|<script>   runs the script in that
//                              visible web view until it returns true, then
//                              reports "ZLV_HOOK page ready <view object name>"
//     click-page <view object name>|<script>   clicks that visible web
//                              view where the script's answer {x, y} (page
//                              pixels) says; reported as "ZLV_HOOK page
//                              clicked <view object name>"
//     screenshot <file> [<window object name>]   saves the whole screen, or
//                              that window, as PNG; reported as
//                              "ZLV_HOOK shot <file>"
//     show-message <title>|<text>   shows a program message box (not modal)
//     show-question <title>|<text>|<centre>|<right>[|<argument>...]
//                              shows a program question (not modal); a part
//                              written <context>::<source> is translated as
//                              the program translates it
//     show-progress <percent>|<text> shows a progress dialog (not modal)
//     show-file-dialog <folder>      shows Qt's file dialog "fileDialog" there
//     close-window <object name>    closes the visible windows of that name
//   language=<n>           the user interface language (1 Chinese, 2 English,
//                          3 Japanese); the home edition always speaks Chinese
class ZLVTestHook : public QObject
{
    Q_OBJECT
public:
    // Installs the hook on the application when the variable asks for it.
    static void installIfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZLVTestHook(const QString& request, QObject* parent);
    void report(const char* what, QWidget* window) const;
    void reportProject(const char* what) const;

    void readCommands();
    void runCommand(const QString& line);
    void answerMessageBox(QWidget* box, int answer) const;
    static void pressButton(QWidget* window, const char* objectName);
    static void pressVisibleButton(const QString& objectName);
    static QWidget* firstVisible(const QString& className);
    static void clickVisible(const QString& className, bool twice);
    static void pressKey(const QString& className, const QString& keyName);
    static QString translated(const QString& text);
    static void triggerAction(const QString& text);
    static QWebEngineView* visibleWebView(const QString& viewName);
    static void clickInPage(const QString& viewName, const QString& script);
    void waitForPage(const QString& viewName, const QString& script, int attempt = 0);

    bool m_acceptMessageBoxes = false;
    int m_autosaveMsec = 0;
    QString m_commandFile;
    qint64 m_commandOffset = 0;
    QString m_partialLine;
    QTimer* m_commandPoll = nullptr;
    QList<int> m_answers;
};

#endif // ZLVTESTHOOK_H
