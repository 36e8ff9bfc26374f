#ifndef PROCESSIDENTITY_H
#define PROCESSIDENTITY_H

#include <QString>

// Who a running program is, as a lock file names it: the machine, the user,
// the process and when it started. A process id alone is not a program: the
// system gives a number again once its process is gone, so the start time
// (and the boot it counts from) tells a later process of the same number
// from the one that wrote the lock.
struct ProcessIdentity
{
    QString host;
    QString user;
    qint64 pid = 0;
    QString started; // the process's start, in the system's clock ticks since boot
    QString boot;    // the boot the start counts from

    // This program, read afresh: a forked child is a process of its own.
    static ProcessIdentity current();

    // The same process on the same machine.
    bool isSameProcess(const ProcessIdentity& other) const;

    enum class Liveness {
        Running, // on this machine and still running, or on another machine (nobody here can tell)
        Gone     // on this machine, and no process of that id and start runs
    };
    // Only a program of this machine can be proved gone.
    static Liveness livenessOf(const ProcessIdentity& holder);

    // The highest process id the system gives.
    static constexpr qint64 HighestPid = 4194304;
};

#endif // PROCESSIDENTITY_H
