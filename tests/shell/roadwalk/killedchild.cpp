#include "filecallcounter.h"

#include <QThreadPool>

#include <csignal>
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
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Finished : ChildEnd::Failed;
}

} // namespace roadwalk
