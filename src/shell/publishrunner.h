#ifndef PUBLISHRUNNER_H
#define PUBLISHRUNNER_H

#include "publishrunuser.h"
#include "tourpublisher.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ZLVSetIssueWidget;

// The window's side of the Publish command: refuses a second request while
// one is under way, checks the publish page, has the configuration and the
// cover written, runs the TourPublisher behind its progress dialog, answers
// the run's folder question, and then shows the run's problems and where
// the tour is. Its texts are the main window's and translate as such.
class PublishRunner
{
    Q_DECLARE_TR_FUNCTIONS(ZLVMainWidget)
public:
    PublishRunner(PublishRunUser* user, ZLVSetIssueWidget* settingsPage);

    // The user's Publish command.
    void request();
    // Runs the publisher behind its progress dialog; returns once the run
    // has ended, also after a stop, and its outcome has been shown.
    void run();
    bool isRunning() const { return m_publisher.isRunning(); }
    // Stops a running run without a word and returns once its thread has ended.
    void stopAndWait() { m_publisher.stopAndWait(); }

    // Asks whether the run publishes into the output folder that exists.
    void askAboutFolder(const QString& question);
    // Opens the folder of a tour published without upload; where that
    // cannot be done, or problems were reported, the user is told where it is.
    void showPublishedFolder(const QString& folder, bool complete, bool openFolder);
    QString folderNotOpenedText(const QString& folder) const;
    // One problem in a message box, more in one list.
    void showProblems(const QStringList& problems);

private:
    // False (after saying why) when the publish page refuses its settings.
    bool pageAllowsPublishing();
    // True when the publish folder needs no confirmation or the user gave it.
    bool confirmPublishFolder();
    // What a run is given, from the publish page.
    PublishSettings settingsFromPage() const;
    void showOutcome(const PublishSettings& settings);

    PublishRunUser* m_user;
    ZLVSetIssueWidget* m_settingsPage;
    TourPublisher m_publisher;
    // True from a request until its run and its closing messages are over:
    // the progress and message boxes run event loops of their own, in which
    // a queued click or key would otherwise start the run again.
    bool m_requested = false;
};

#endif // PUBLISHRUNNER_H
