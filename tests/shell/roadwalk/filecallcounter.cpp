/*
 * Takes the place of the C library's file calls, numbers those that change files and passes each
 * on with its arguments to the next definition of the same name. The wrappers share step(), which
 * holds one count for the whole process and ends it when the armed number is reached. That happens
 * before the call is passed on, so the fatal call itself has no effect on disk. A depth kept for
 * each thread lets UncountedFileCalls leave out the calls of its own thread.
 */
#include "filecallcounter.h"

#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

// The calls are counted where Qt and the program make them: these
// definitions stand before the C library's in the test executable. No header
// that declares them is included here, so their declarations cannot clash.
// The flag values are Linux's.

namespace {

constexpr int kWriteOnly = 01;
constexpr int kReadWrite = 02;
constexpr int kCreate = 0100;
constexpr int kTruncate = 01000;
constexpr int kAppend = 02000;
// More than one bit, so flags have to be compared with the whole value.
constexpr int kTemporaryFile = 020200000;

// Atomic, as any thread of the process may make file calls while another one arms the counter.
std::atomic<int> s_stopAt {0}; // 0: not counting
std::atomic<int> s_seen {0};
// A depth and not a flag, so guards can be nested: counting resumes when the outermost one ends.
thread_local int t_uncounted = 0;

// fetch_add() returns the value before the addition, so adding 1 gives this call its own number,
// which no other thread can get. With a stop at 3, the calls that find 0 and 1 go on, and the one
// that finds 2 is number 3 and kills the process.
void step()
{
    if (s_stopAt.load() <= 0 || t_uncounted > 0)
        return;
    if (s_seen.fetch_add(1) + 1 == s_stopAt.load())
        raise(SIGKILL);
}

// Opening for reading only is the value 0 and has no bit to test, so the flags that write, create,
// cut or append are looked for instead. 0101 counts through two of them; 0200000 alone shares a
// bit with kTemporaryFile but is not the whole of it, and does not count.
bool changesFiles(int flags)
{
    return (flags & (kWriteOnly | kReadWrite | kCreate | kTruncate | kAppend)) != 0
        || (flags & kTemporaryFile) == kTemporaryFile;
}

// Keeps pipes, sockets and terminals out of the count. A descriptor that fstat() refuses counts as
// not regular.
bool onRegularFile(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// RTLD_NEXT starts the search behind the object this code is in, so it finds the library's
// function. A plain call by name would come back to the wrapper and never end.
template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

namespace roadwalk {

void armFileCallCounter(int stopAt)
{
    // Cleared before the stop is set; the other way round, a call on another thread could be
    // numbered on from the old count.
    s_seen = 0;
    s_stopAt = stopAt;
}

// Arming clears the count, with 0 as well, so read it before the counter is stopped.
int fileCallsSeen()
{
    return s_seen.load();
}

UncountedFileCalls::UncountedFileCalls()
{
    ++t_uncounted;
}

UncountedFileCalls::~UncountedFileCalls()
{
    --t_uncounted;
}

} // namespace roadwalk

extern "C" {

int open(const char* path, int flags, ...)
{
    __builtin_va_list args;
    __builtin_va_start(args, flags);
    const unsigned int mode = __builtin_va_arg(args, unsigned int);
    __builtin_va_end(args);
    if (changesFiles(flags))
        step();
    // Static, so the lookup is made once, at the first call of this wrapper.
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

// A name of its own to the linker: a caller that uses open64 never passes through open above, so
// each variant needs its wrapper.
int open64(const char* path, int flags, ...)
{
    __builtin_va_list args;
    __builtin_va_start(args, flags);
    const unsigned int mode = __builtin_va_arg(args, unsigned int);
    __builtin_va_end(args);
    if (changesFiles(flags))
        step();
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...)
{
    __builtin_va_list args;
    __builtin_va_start(args, flags);
    const unsigned int mode = __builtin_va_arg(args, unsigned int);
    __builtin_va_end(args);
    if (changesFiles(flags))
        step();
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return real(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...)
{
    __builtin_va_list args;
    __builtin_va_start(args, flags);
    const unsigned int mode = __builtin_va_arg(args, unsigned int);
    __builtin_va_end(args);
    if (changesFiles(flags))
        step();
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    return real(dir, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size)
{
    // The stop is asked for first, which spares each write an fstat() while nothing is counted.
    if (s_stopAt.load() > 0 && onRegularFile(fd))
        step();
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, data, size);
}

int ftruncate(int fd, off_t length)
{
    // Numbered before the outcome is known, so a call that then fails has taken a number too. The
    // same holds for the wrappers below: removing a file that does not exist moves the count on by
    // one.
    step();
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    return real(fd, length);
}

int ftruncate64(int fd, off_t length)
{
    step();
    static const auto real = next<int (*)(int, off_t)>("ftruncate64");
    return real(fd, length);
}

int rename(const char* from, const char* to)
{
    step();
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    step();
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    step();
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to)
{
    step();
    static const auto real = next<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    step();
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromDir, from, toDir, to, flags);
}

int symlink(const char* target, const char* path)
{
    step();
    static const auto real = next<int (*)(const char*, const char*)>("symlink");
    return real(target, path);
}

int unlink(const char* path)
{
    step();
    static const auto real = next<int (*)(const char*)>("unlink");
    return real(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    step();
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

int rmdir(const char* path)
{
    step();
    static const auto real = next<int (*)(const char*)>("rmdir");
    return real(path);
}

int mkdir(const char* path, mode_t mode)
{
    step();
    static const auto real = next<int (*)(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int mkdirat(int dir, const char* path, mode_t mode)
{
    step();
    static const auto real = next<int (*)(int, const char*, mode_t)>("mkdirat");
    return real(dir, path, mode);
}

} // extern "C"
