#ifndef STOPATRENAME_H
#define STOPATRENAME_H

#include <functional>

namespace zlvtest {

enum class FileStep { Rename, Removal };

// Runs work in a forked child that kills itself (SIGKILL) just before its
// stopAt-th file step of that kind: the rename(2) calls the program and Qt
// make (renameat(2) and renameat2(2) among them), or the unlink(2),
// unlinkat(2) and rmdir(2) calls. True when the child was killed
// there; false when work ended before reaching it (or the fork failed).
bool runStoppingAt(FileStep kind, int stopAt, const std::function<void()>& work);

} // namespace zlvtest

#endif // STOPATRENAME_H
