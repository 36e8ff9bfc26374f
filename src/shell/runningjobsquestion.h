#ifndef RUNNINGJOBSQUESTION_H
#define RUNNINGJOBSQUESTION_H

#include <QCoreApplication>

class ProjectSessionUser;

// Before the open project is closed or replaced: the work still running for
// it (an import, a video copy, a publish) is waited for or stopped, as the
// user chooses, so that none of it reaches the next project or is cut off.
class RunningJobsQuestion
{
    Q_DECLARE_TR_FUNCTIONS(RunningJobsQuestion)
public:
    // Asks when something runs, then returns once it has ended: a stopped
    // import keeps the scenes it finished, a stopped copy leaves nothing.
    // False when the user closed the question: the project stays open.
    static bool settle(ProjectSessionUser* user);
    // With no one to ask (the system ends the program): stops everything
    // and returns once it has ended.
    static void stopAll();
};

#endif // RUNNINGJOBSQUESTION_H
