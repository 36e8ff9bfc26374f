#include "publishrunner.h"

#include "commonalitymessagedlg.h"
#include "maindlgconfig.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "tourmenuentry.h"
#include "zlvsetissuewidget.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QUrl>

PublishRunner::PublishRunner(PublishRunUser* user, ZLVSetIssueWidget* settingsPage)
    : m_user(user)
    , m_settingsPage(settingsPage)
{
}

void PublishRunner::request()
{
    if (m_requested)
        return;
    const QScopedValueRollback<bool> requested(m_requested, true);
    if (!pageAllowsPublishing())
        return;
    PublishFiles files;
    if (!m_user->writeTourConfigForPublish(files))
        return;
    // Not a refusal: a tour without a menu is still a tour.
    if (TourMenuEntry::noneShown(MainDlgConfig::instance()->m_menuList))
        m_user->ask(tr("hint"), TourMenuEntry::noneShownNotice(), tr("confirm"));
    if (!TourPublisher::writeCoverPicture(m_user->firstSceneId(), files))
        qInfo() << "publish: the tour goes without a cover picture";
    m_publisher.setFiles(files);
    run();
}

bool PublishRunner::pageAllowsPublishing()
{
    if (!ProjectManger::instance()->isProjectOpen()) {
        m_user->ask(tr("hint"), tr("No project is open. Create a new project or open one, then publish it."),
                    tr("confirm"));
        return false;
    }
    QString refusal = m_settingsPage->publishSettingsCheck();
    // Before anything is written there, the folder is made at the latest.
    if (refusal.isEmpty() && !confirmPublishFolder())
        return false;
    if (refusal.isEmpty())
        refusal = m_settingsPage->publishSettingsProblem();
    if (!refusal.isEmpty()) {
        m_user->ask(tr("hint"), refusal, tr("confirm"));
        return false;
    }
    m_settingsPage->rememberPublishFolder();
    return true;
}

bool PublishRunner::confirmPublishFolder()
{
    const QString folder = m_settingsPage->publishFolderToConfirm();
    if (folder.isEmpty())
        return true;
    const QString question =
        tr("This project's settings name %1 as the folder to publish into. It lies outside the project and was "
           "not chosen for this project on this computer: the project may have been moved or copied, or come "
           "from someone else.\nPublish the tour into this folder?")
            .arg(QDir::toNativeSeparators(folder));
    return m_user->ask(tr("hint"), question, tr("Publish there"), tr("Cancel")) == CommonalityMessageDlg::ResultCenter;
}

PublishSettings PublishRunner::settingsFromPage() const
{
    PublishSettings settings;
    settings.title = m_settingsPage->tourTitle();
    settings.folder = m_settingsPage->publishDir();
    settings.fileName = m_settingsPage->fileName();
    settings.upload = m_settingsPage->isUploadChecked();
    settings.openOutput = m_settingsPage->isOpenOutputChecked();
    settings.accountId = m_settingsPage->accountId();
    settings.accountKey = m_settingsPage->accountKey();
    return settings;
}

void PublishRunner::run()
{
    // No earlier run is going: each ends before this function returns.
    const PublishSettings settings = settingsFromPage();
    QPointer<ProgressDialog> dialog = new ProgressDialog;
    dialog->setLabelText(tr("The publish path is being configured."));
    QObject run; // the connections of this run
    QObject::connect(&m_publisher, &TourPublisher::progress, dialog, &ProgressDialog::onProgressValue);
    QObject::connect(&m_publisher, &TourPublisher::bytesSent, dialog, &ProgressDialog::onProgress);
    QObject::connect(&m_publisher, &TourPublisher::message, dialog, &ProgressDialog::setLabelText);
    QObject::connect(&m_publisher, &TourPublisher::finished, dialog, &ProgressDialog::onFinished);
    QObject::connect(&m_publisher, &TourPublisher::folderQuestion, &run,
                     [this](const QString&, const QString& question) { askAboutFolder(question); });
    QObject::connect(&m_publisher, &TourPublisher::uploaded, &run,
                     [this](const QString& url) { m_user->showPublishSuccess(url); });
    // The dialog stays until the run has ended: a stopped run still reads
    // the project and writes its folders until its next step.
    QObject::connect(dialog, &ProgressDialog::sigStop, &m_publisher, &TourPublisher::stop);

    m_publisher.start(settings);
    m_user->runPublishProgress(dialog);
    // The dialog closes on the run's last word; what the thread still has
    // to do after it is short. The project is the user's again only then.
    m_publisher.waitForEnd();
    m_publisher.disconnect(&run);
    if (dialog) {
        m_publisher.disconnect(dialog);
        dialog->disconnect(&m_publisher);
    }
    showOutcome(settings);
}

void PublishRunner::showOutcome(const PublishSettings& settings)
{
    // What the run comes to is shown once its dialog has closed: its
    // problems in one list, then where the tour is.
    const PublishOutcome outcome = m_publisher.outcome();
    const QString folder = m_publisher.publishFolder();
    if (outcome.uploadMayBeRetried) {
        // The archive is made anew by a new run.
        if (m_user->ask(tr("waring"), outcome.problems.join(QLatin1Char('\n')), tr("Try again"), tr("Close")) == 1)
            run();
        return;
    }
    if (!outcome.problems.isEmpty())
        showProblems(outcome.problems);
    if (!outcome.publishedFolder.isEmpty())
        showPublishedFolder(outcome.publishedFolder, outcome.publishedComplete, settings.openOutput);
    if (outcome.uploaded && settings.openOutput && !m_user->openWithDesktop(QUrl::fromLocalFile(folder)))
        m_user->ask(tr("hint"), folderNotOpenedText(folder), tr("sure"));
}

void PublishRunner::showProblems(const QStringList& problems)
{
    if (problems.size() == 1)
        m_user->ask(tr("waring"), problems.first(), tr("sure"));
    else
        m_user->showProblemList(tr("waring"), problems);
}

void PublishRunner::showPublishedFolder(const QString& folder, bool complete, bool openFolder)
{
    // The run is said to be done whether or not the folder opens.
    const bool openFailed = complete && openFolder && !m_user->openWithDesktop(QUrl::fromLocalFile(folder));
    const QString where = QDir::toNativeSeparators(folder);
    QString text = complete
        ? tr("The tour is published in %1. Open %2 there in a web browser to see it.")
              .arg(where, QFileInfo(folder).fileName() + QStringLiteral(".html"))
        : tr("The tour is written to %1, but with the problems reported before.").arg(where);
    if (openFailed)
        text += QLatin1Char('\n') + folderNotOpenedText(folder);
    m_user->ask(tr("hint"), text, tr("sure"));
}

QString PublishRunner::folderNotOpenedText(const QString& folder) const
{
    return tr("The folder %1 could not be opened: no program to show folders answered.")
        .arg(QDir::toNativeSeparators(folder));
}

void PublishRunner::askAboutFolder(const QString& question)
{
    // A question the run sent before it was stopped has no one to go to.
    if (m_publisher.isStopped()) {
        m_publisher.answerFolderQuestion(false);
        return;
    }
    const int answer = m_user->ask(tr("hint"), question, tr("Yes"), tr("No"));
    m_publisher.answerFolderQuestion(answer == CommonalityMessageDlg::ResultCenter);
}
