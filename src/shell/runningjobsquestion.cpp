/*
 * Ends the project's running jobs through the shared ProjectJobs, either as the user answers or
 * without asking, and returns to the caller only when the wait for them is over.
 */
#include "runningjobsquestion.h"

#include "projectjobs.h"
#include "projectsessionuser.h"

#include <QDebug>
#include <QStringList>

bool RunningJobsQuestion::settle(ProjectSessionUser* user)
{
    ProjectJobs* jobs = ProjectJobs::instance();
    if (!jobs->hasRunning())
        return true;
    // Taken once before the question, so the log names the same jobs the user was shown.
    const QStringList running = jobs->runningDescriptions();
    const int answer = user->ask(
        tr("hint"),
        tr("Work is still running for this project: %1. Wait until it has ended, or stop it? A stopped import "
           "keeps the scenes it has finished; a stopped copy or publish leaves nothing behind.")
            .arg(running.join(QStringLiteral(", "))),
        tr("Wait"), tr("Stop"));
    // Nothing has been stopped yet, so the jobs simply go on.
    if (answer == ProjectSessionUser::Closed)
        return false;
    if (answer == ProjectSessionUser::RightButton) {
        qInfo() << "the user stops the project's running work:" << running;
        jobs->stopAll();
    }
    // Both answers wait here: stopAll() is followed by the same wait as "Wait".
    jobs->waitForAll();
    return true;
}

void RunningJobsQuestion::stopAll()
{
    ProjectJobs* jobs = ProjectJobs::instance();
    if (!jobs->hasRunning())
        return;
    qWarning() << "ending on request: the project's running work is stopped:" << jobs->runningDescriptions();
    jobs->stopAll();
    jobs->waitForAll();
}
