/*
 * Stands in for the main widget's dialogs and choosers: messages are recorded and answered from
 * one shared queue, while paths come from preset fields.
 */
#include "scriptedmainwidget.h"

QStringList ScriptedMainWidget::messageTexts() const
{
    QStringList texts;
    for (const Shown& shown : messages)
        texts << shown.text;
    return texts;
}

int ScriptedMainWidget::showMessage(const QString& title, const QString& text, const QString&, const QString&)
{
    messages.append({title, text});
    // Answers leave in the order queued; with none left, the result is 1.
    return answers.isEmpty() ? 1 : answers.takeFirst();
}

QString ScriptedMainWidget::chooseProjectFile(const QString&)
{
    ++openChooserCalls;
    return fileToOpen;
}

QString ScriptedMainWidget::chooseSaveAsPath(const QString&)
{
    return saveAsPath;
}

bool ScriptedMainWidget::openWithDesktop(const QUrl& url)
{
    openedUrls.append(url);
    return true;
}

bool ScriptedMainWidget::offerUpdateCheckAgain(const QString& problem)
{
    if (realUpdateFailureDialog)
        return ZLVMainWidget::offerUpdateCheckAgain(problem);
    messages.append({QStringLiteral("update check failed"), problem});
    // Here an empty queue gives false, unlike showMessage; a queued 0 is used up and also gives
    // false.
    return !answers.isEmpty() && answers.takeFirst() == 1;
}
