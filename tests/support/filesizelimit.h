#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <QtGlobal>

#include <functional>

namespace zlvtest {

// Runs work in a forked child whose files cannot grow beyond limitBytes
// (RLIMIT_FSIZE with SIGXFSZ ignored): a write past the limit fails with
// EFBIG, as on a full disk. The child's exit code: 0 when work returned
// true, 1 when false, -1 when it died or when other threads of the test
// (a job still ending) kept running. The child shares nothing with the
// test afterwards but the files it wrote.
int runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()>& work);

} // namespace zlvtest

#endif // FILESIZELIMIT_H
