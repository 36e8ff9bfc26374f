#ifndef PUBLISHRUNUSER_H
#define PUBLISHRUNUSER_H

#include <QString>
#include <QStringList>

class ProgressDialog;
class PublishFiles;
class QUrl;

// What a publish run needs of the window: its message box (1 centre button,
// 0 right button, -1 closed), the tour configuration written before the run,
// and the dialogs that show the run and what it came to.
class PublishRunUser
{
public:
    virtual int ask(const QString& title, const QString& text, const QString& centerText,
                    const QString& rightText = QString()) = 0;
    // False (after showing why) when the tour configuration could not be
    // written; files: the files the publish build listed.
    virtual bool writeTourConfigForPublish(PublishFiles& files) = 0;
    // The first scene of the scenes page: its preview is the tour's cover.
    virtual int firstSceneId() const = 0;
    // Holds the caller in the run's modal progress dialog until it closes.
    virtual void runPublishProgress(ProgressDialog* dialog) = 0;
    virtual void showProblemList(const QString& title, const QStringList& problems) = 0;
    virtual void showPublishSuccess(QString url) = 0;
    virtual bool openWithDesktop(const QUrl& url) = 0;

protected:
    ~PublishRunUser() = default;
};

#endif // PUBLISHRUNUSER_H
