#include "filecallcounter.h"

#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace roadwalk {

ChildEnd runKilledAtFileCall(int stopAt, const std::function<bool()>& work, int timeoutSeconds)
{
    // Threads do not cross a fork: the pool's idle threads would be waited
    // for by the child forever.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = fork();
    if (child < 0)
        return ChildEnd::Failed;
    if (child == 0) {
        alarm(unsigned(timeoutSeconds));
        armFileCallCounter(stopAt);
        const bool done = work();
        armFileCallCounter(0);
        _exit(done ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return ChildEnd::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ChildEnd::Killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ChildEnd::Finished;
    // A replay must tell a crash from a hang (the alarm) from a failed step.
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "the child ended on signal %d (%s)%s\n", WTERMSIG(status), strsignal(WTERMSIG(status)),
                     WTERMSIG(status) == SIGALRM ? ", it did not end in time" : "");
    else
        std::fprintf(stderr, "the child exited with %d\n", WEXITSTATUS(status));
    return ChildEnd::Failed;
}

} // namespace roadwalk
