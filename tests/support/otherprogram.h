#ifndef OTHERPROGRAM_H
#define OTHERPROGRAM_H

#include <QString>

#include <sys/types.h>

namespace zlvtest {

// Another program that has a project open, in a process of its own: a forked
// child takes the project folder's lock (ProjectLock) and holds it until it
// is told to let go, as a program does when it closes the project, or is
// killed and leaves the lock behind, as a crash does.
class OtherProgramHolding
{
public:
    explicit OtherProgramHolding(const QString& folder);
    // Lets go, when it still runs.
    ~OtherProgramHolding();
    OtherProgramHolding(const OtherProgramHolding&) = delete;
    OtherProgramHolding& operator=(const OtherProgramHolding&) = delete;

    // The child runs and took the lock.
    bool holds() const { return m_holds; }
    // Its process id, also once it is gone.
    pid_t pid() const { return m_pid; }
    // The program closes the project and ends; true once it has.
    bool letGo();
    // The program is killed; true once it is gone (its lock stays).
    bool crash();

private:
    pid_t m_child = -1; // while it runs
    pid_t m_pid = -1;
    int m_toChild = -1;
    bool m_holds = false;
};

} // namespace zlvtest

#endif // OTHERPROGRAM_H
