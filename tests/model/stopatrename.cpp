/*
 * Interrupts work at a chosen rename or removal, so a test can look at what is left on disk. The C
 * functions defined here count through step() and then forward to the library's own. The counters
 * are set in the forked child, so the parent's calls pass uncounted.
 */
#include "stopatrename.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The steps are counted where Qt and the program make them: these
// definitions stand before the C library's in the test executable.
namespace {

zlvtest::FileStep s_kind = zlvtest::FileStep::Rename;
int s_stopAt = 0; // 0: not counting (the parent, and the child before work)
int s_seen = 0;

void step(zlvtest::FileStep kind)
{
    // With stopAt 3, two matching calls go through and the third dies before its real function
    // runs. Calls of the other kind leave s_seen alone.
    if (s_stopAt > 0 && kind == s_kind && ++s_seen == s_stopAt)
        raise(SIGKILL);
}

template <typename F>
F next(const char* name)
{
    // RTLD_NEXT searches past this executable; a plain lookup could find the wrapper itself and
    // recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    step(zlvtest::FileStep::Rename);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    step(zlvtest::FileStep::Rename);
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    step(zlvtest::FileStep::Rename);
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDir, from, toDir, to);
}

int unlinkat(int dir, const char* path, int flags)
{
    step(zlvtest::FileStep::Removal);
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

int unlink(const char* path)
{
    step(zlvtest::FileStep::Removal);
    static const auto real = next<int (*)(const char*)>("unlink");
    return real(path);
}

int rmdir(const char* path)
{
    step(zlvtest::FileStep::Removal);
    static const auto real = next<int (*)(const char*)>("rmdir");
    return real(path);
}

} // extern "C"

namespace zlvtest {

bool runStoppingAt(FileStep kind, int stopAt, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        s_kind = kind;
        s_seen = 0;
        s_stopAt = stopAt;
        work();
        // _exit skips exit handlers and the flushing of stdio buffers copied from the parent, so
        // nothing is printed twice.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace zlvtest
