#include "filesizelimit.h"

#include <QThreadPool>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zlvtest {

int runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()>& work)
{
    // A child would inherit the pool's idle threads as names only: work
    // handed to them (an image conversion, a tile) would never run.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace zlvtest
