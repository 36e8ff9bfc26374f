#ifndef ZLVRUNTIME_H
#define ZLVRUNTIME_H

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class ZLVMainWidget;
class ZLVStartDialog;

// Runs one session of the program: shows the start dialog or the main window
// first, and ends the run when the main window (or the first start dialog)
// closes. Other parts reach the main window through it.
class ZLVRunTime : public QObject
{
    Q_OBJECT
public:
    static ZLVRunTime* instance();
    ~ZLVRunTime() override;

    // Shows the first window of the run: the main window with the project
    // when a path is given, else the start dialog. Returns 1.
    int start(const QString& path);
    void showStartDialog();

    ZLVStartDialog* startDialog() const;
    ZLVMainWidget* mainWidget() const;

signals:
    void sigEnd();
    void sigDlgShow(QWidget* showWidget);

public slots:
    void showMainWidget();
    // Releases both windows and the per-user settings (which writes them),
    // then emits sigEnd.
    void onEnd();
    // The system asked the program to end (a logout, a shutdown): a
    // modified project is saved without a question and every event loop is
    // left. The windows stay until the caller of the event loop calls onEnd:
    // a modal question inside one of them may still be running its loop.
    void endOnTermination(int signalNumber);
    bool isEndingOnRequest() const { return m_endingOnRequest; }
    // 1 when something could not be saved.
    int exitCodeOnRequest() const { return m_exitCodeOnRequest; }

private:
    ZLVRunTime();
    Q_DISABLE_COPY(ZLVRunTime)

    QPointer<ZLVStartDialog> m_startDialog;
    QPointer<ZLVMainWidget> m_mainWidget;
    bool m_endingOnRequest = false;
    int m_exitCodeOnRequest = 0;
    static ZLVRunTime* s_instance;
};

#endif // ZLVRUNTIME_H
