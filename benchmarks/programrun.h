#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

// Runs the built program as a user would, with its test hook reporting its
// windows on the standard error, and times the lines the caller awaits.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace programrun {

const int kTimeoutMs = 60000;

struct Run
{
    std::vector<double> markMs; // time of each awaited line, -1 when it never came
    long peakRssKb = 0; // of the largest live process of the program's group, the program itself as a rule
    double cpuMs = 0; // user and system time of the program until it was ended
};

// The environment of the program: a fresh home and runtime folder, the test
// hook on (with the given options), the caller's display.
inline std::vector<std::string> childEnvironment(const QString& home, const QString& hook = QStringLiteral("report"))
{
    std::vector<std::string> env;
    const char* skipped[] = {"HOME=", "XDG_", "ZLV_TEST_HOOK=", "QT_QPA_PLATFORM=", "TMPDIR="};
    for (char** e = environ; *e; ++e) {
        bool skip = false;
        for (const char* prefix : skipped)
            skip = skip || std::strncmp(*e, prefix, std::strlen(prefix)) == 0;
        if (!skip)
            env.emplace_back(*e);
    }
    const struct { const char* name; const char* sub; } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_RUNTIME_DIR", "/runtime"},
        {"XDG_DOCUMENTS_DIR", "/Documents"},
        {"TMPDIR", "/tmp"},
    };
    for (const auto& f : folders) {
        const QString path = home + QLatin1String(f.sub);
        QDir().mkpath(path);
        env.push_back(std::string(f.name) + "=" + path.toStdString());
    }
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.push_back("ZLV_TEST_HOOK=" + hook.toStdString());
    if (!std::getenv("DISPLAY"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

// The largest peak resident size among the live processes of a process
// group, from /proc: the program's own, not that of a helper it waited for
// (which is all the wait's usage tells). 0 when none can be read.
inline long largestPeakInGroupKb(pid_t group)
{
    long largest = 0;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : processes) {
        bool number = false;
        const pid_t pid = name.toInt(&number);
        if (!number || getpgid(pid) != group)
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                largest = std::max(largest, line.mid(6).trimmed().split(' ').value(0).toLong());
        }
    }
    return largest;
}

// Starts program in a process group of its own (its page processes end with
// it), its standard error on a pipe and its standard output dropped. The
// pipe's reading end, or -1 when it could not be started (said on stderr).
inline int spawnInOwnGroup(const QString& program, const QStringList& arguments, std::vector<std::string> env,
                           pid_t* pid)
{
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::vector<std::string> args{program.toStdString()};
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int spawned = posix_spawn(pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        *pid = 0;
        return -1;
    }
    return pipeFds[0];
}

// Starts the program and times the first standard-error line that contains
// each mark in turn; then ends it and takes its peak memory.
inline Run runProgram(const QString& program, const QStringList& arguments, const std::vector<std::string>& marks,
                      const QString& home, int timeoutMs = kTimeoutMs)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int stderrFd = spawnInOwnGroup(program, arguments, childEnvironment(home), &pid);
    if (stderrFd < 0)
        return run;
    std::string pending;
    size_t next = 0;
    bool open = true;
    while (next < marks.size() && open && clock.elapsed() < timeoutMs) {
        pollfd fd{stderrFd, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(stderrFd, buffer, sizeof buffer);
        if (got <= 0) {
            open = false;
            break;
        }
        const double now = clock.nsecsElapsed() / 1e6;
        pending.append(buffer, size_t(got));
        size_t end;
        while (next < marks.size() && (end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("ZLV_WINDOW", 0) == 0 && line.find(marks[next]) != std::string::npos) {
                run.markMs.push_back(now);
                ++next;
            }
        }
    }
    while (run.markMs.size() < marks.size())
        run.markMs.push_back(-1);

    run.peakRssKb = largestPeakInGroupKb(pid);
    kill(-pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // The wait's figure is the largest of the program and the helpers it
    // waited for: only when the program's own could not be read.
    if (run.peakRssKb == 0)
        run.peakRssKb = usage.ru_maxrss;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    close(stderrFd);
    return run;
}

} // namespace programrun

#endif // PROGRAMRUN_H
