/*
 * Forks a child that takes a project's lock, and steers it over two pipes: one byte on the first
 * says whether the lock was taken, and closing the second tells the child to release it and exit.
 * letGo() and crash() both reap the child and set m_child to -1, so a later call of either returns
 * false.
 */
#include "otherprogram.h"

#include "projectlock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zlvtest {

OtherProgramHolding::OtherProgramHolding(const QString& folder)
{
    int ready[2];
    int command[2];
    if (::pipe(ready) != 0)
        return;
    if (::pipe(command) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    m_child = ::fork();
    if (m_child == 0) {
        ::close(ready[0]);
        ::close(command[1]);
        ProjectLock lock;
        const char taken = lock.take(folder) == ProjectLock::Outcome::Taken ? '1' : '0';
        if (::write(ready[1], &taken, 1) != 1)
            ::_exit(2);
        // Held until the test writes or closes its end.
        char any = 0;
        // End of file returns 0 and ends the loop; an error such as an interrupting signal returns
        // -1 and reads again. End of file can come only because the child closed its own copy of
        // the write end.
        while (::read(command[0], &any, 1) < 0) {
        }
        lock.release();
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(command[0]);
    if (m_child < 0) {
        ::close(ready[0]);
        ::close(command[1]);
        return;
    }
    m_pid = m_child;
    m_toChild = command[1];
    char taken = 0;
    // Blocks until the child answers. A child that dies first gives end of file, which leaves
    // m_holds false.
    m_holds = ::read(ready[0], &taken, 1) == 1 && taken == '1';
    ::close(ready[0]);
}

OtherProgramHolding::~OtherProgramHolding()
{
    letGo();
}

bool OtherProgramHolding::letGo()
{
    if (m_child <= 0)
        return false;
    ::close(m_toChild);
    m_toChild = -1;
    int status = 0;
    const bool ended = ::waitpid(m_child, &status, 0) == m_child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m_child = -1;
    return ended;
}

bool OtherProgramHolding::crash()
{
    if (m_child <= 0)
        return false;
    ::kill(m_child, SIGKILL);
    int status = 0;
    const bool gone = ::waitpid(m_child, &status, 0) == m_child;
    ::close(m_toChild);
    m_toChild = -1;
    m_child = -1;
    return gone;
}

} // namespace zlvtest
