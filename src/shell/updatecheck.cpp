/*
 * Runs one update check per client object: check() starts the request, and the client's signals
 * bring back either a reply, which handleReply() sorts by status, or an error. Whether the check
 * was automatic travels with the client, so overlapping checks do not mix up their modes. A retry
 * starts over with a new client and counts as asked for by the user.
 */
#include "updatecheck.h"

#include "configdata.h"
#include "httpmanger.h"
#include "runtimeinfo.h"
#include "updatereply.h"

#include <QDebug>

UpdateCheck::UpdateCheck(UpdateCheckAnswers* answers, ConfigData* config, QObject* clientOwner)
    : QObject(clientOwner)
    , m_answers(answers)
    , m_config(config)
    , m_clientOwner(clientOwner)
{
}

void UpdateCheck::check(bool bAuto)
{
    if (RunTimeInfo::instance()->getEdition() != 0)
        return;
    auto* client = new HTTPManger(m_clientOwner, bAuto);
    // Queued, so the handler and the modal dialogs it may open run after the client's own code has
    // returned from emitting the signal.
    connect(client, &HTTPManger::readFinished, this, [this, client](QString body) {
        handleReply(body, client->m_bAuto);
        client->deleteLater();
    }, Qt::QueuedConnection);
    // A failed check at start shows nothing; one the user asked for says why.
    connect(client, &HTTPManger::sigHTTPError, this, [this, client](QString problem) {
        // Read before the client is given up for deletion, so nothing below depends on it.
        const bool asked = !client->m_bAuto;
        client->deleteLater();
        if (asked && m_answers->offerUpdateCheckAgain(problem))
            check(false);
    }, Qt::QueuedConnection);
    client->checkUpdate(RunTimeInfo::instance()->getAppVersion());
}

void UpdateCheck::handleReply(const QString& reply, bool bAuto)
{
    // A reply of blanks or line ends only counts as empty too.
    if (reply.trimmed().isEmpty()) {
        // A reply with no text is no answer: one the user asked for says so.
        qWarning() << "update check: the service's reply is empty";
        if (!bAuto && m_answers->offerUpdateCheckAgain(tr("The update service's reply is empty.")))
            check(false);
        return;
    }
    const UpdateReply parsed = UpdateReply::parse(reply);
    switch (parsed.status()) {
    case UpdateReply::Malformed:
        qWarning() << "update check: malformed reply (" << parsed.problem() << "):" << reply.left(200);
        break;
    case UpdateReply::NewVersion:
        if (bAuto && m_config->m_ignoreUpdateDlg)
            break;
        m_answers->showUpdateDialog(parsed.version(), parsed.notes());
        break;
    case UpdateReply::Latest:
        if (!bAuto)
            m_answers->showLatestVersionNotice();
        break;
    case UpdateReply::NoParameters:
        qCritical() << "error:No parameter in Request!";
        break;
    // parse() passes on each digit it reads, so a status of 3 to 9 arrives here and shows nothing.
    default:
        break;
    }
}
