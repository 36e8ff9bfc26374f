#ifndef SCRIPTEDMAINWIDGET_H
#define SCRIPTEDMAINWIDGET_H

#include "zlvmainwidget.h"

#include <QDropEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The main window with its message box, file choosers and desktop opener
// answered by the test.
class ScriptedMainWidget : public ZLVMainWidget
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    QList<Shown> messages;
    QList<int> answers;       // taken in order; 1 when none is left
    QString fileToOpen;       // the open dialog's choice
    QString saveAsPath;       // the save dialog's choice
    int openChooserCalls = 0;
    QList<QUrl> openedUrls;
    bool realUpdateFailureDialog = false; // the program's own report of a failed update check

    QStringList messageTexts() const;
    // Hands a drop to the window as if it had followed a drag onto it.
    void deliverDrop(QDropEvent* event) { dropEvent(event); }

protected:
    int showMessage(const QString& title, const QString& text, const QString& centerText,
                    const QString& rightText) override;
    QString chooseProjectFile(const QString& startFolder) override;
    QString chooseSaveAsPath(const QString& startFolder) override;
    bool openWithDesktop(const QUrl& url) override;
    bool offerUpdateCheckAgain(const QString& problem) override;
};

#endif // SCRIPTEDMAINWIDGET_H
