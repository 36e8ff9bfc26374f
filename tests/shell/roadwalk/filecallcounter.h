#ifndef FILECALLCOUNTER_H
#define FILECALLCOUNTER_H

#include <functional>

namespace roadwalk {

// Counts the calls of this process that change files (an open for writing,
// a write to a regular file, a truncation, a rename, a link, a removal, a
// new folder) and kills the process with SIGKILL at the stopAt-th. 0 stops
// counting.
void armFileCallCounter(int stopAt);
int fileCallsSeen();

// While one lives, the calls of its thread are not counted: the walker's
// own notes are not the program's writes.
class UncountedFileCalls
{
public:
    UncountedFileCalls();
    ~UncountedFileCalls();
    UncountedFileCalls(const UncountedFileCalls&) = delete;
    UncountedFileCalls& operator=(const UncountedFileCalls&) = delete;
};

enum class ChildEnd { Killed, Finished, Failed };

// Runs work in a forked child that is killed at its stopAt-th file-changing
// call. Finished when work returned true before that, Failed when it
// returned false, crashed, or did not end in time.
ChildEnd runKilledAtFileCall(int stopAt, const std::function<bool()>& work, int timeoutSeconds);

} // namespace roadwalk

#endif // FILECALLCOUNTER_H
