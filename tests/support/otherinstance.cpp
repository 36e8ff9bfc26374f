/*
 * Forks a child that writes the bytes and answers through its exit code, while the caller waits
 * for it to end.
 */
#include "otherinstance.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

namespace zlvtest {

bool otherInstanceSaves(const QString& path, const QByteArray& bytes)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        QFile file(path);
        // _exit runs no destructors, so buffered bytes need the explicit flush.
        _exit(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace zlvtest
