/*
 * Carries SIGTERM and SIGHUP from signal context into the Qt event loop. The handler writes the
 * signal's number as one byte to s_pair[0]; the notifier wakes on s_pair[1], and readRequests
 * emits requested for each byte it finds. The pair and the former handlers are file-wide because a
 * plain C handler has no object to reach, and an open pair marks the watch as taken.
 */
#include "terminationrequests.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int kWatchedSignals[] = {SIGTERM, SIGHUP};

// [0] is written by the handler, [1] read by the notifier.
int s_pair[2] = {-1, -1};
// Holds each former handler at the index of its signal in kWatchedSignals; both the rollback and
// the destructor rely on that match.
struct sigaction s_previous[sizeof(kWatchedSignals) / sizeof(kWatchedSignals[0])];

extern "C" void onTerminationSignal(int signalNumber)
{
    // Only what is safe inside a signal handler: one write, errno kept.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    ssize_t written;
    do {
        written = ::write(s_pair[0], &byte, 1);
    } while (written < 0 && errno == EINTR);
    errno = savedErrno;
}

// A full pair must not stall the handler, and readRequests ends its loop only because read returns
// -1 once nothing is left.
bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

void closePair()
{
    for (int& fd : s_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

TerminationRequests::TerminationRequests(QObject* parent)
    : QObject(parent)
{
    if (s_pair[0] >= 0) {
        qWarning() << "termination requests: already watched by another object";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_pair) != 0 || !makeNonBlocking(s_pair[0])
        || !makeNonBlocking(s_pair[1])) {
        qWarning() << "termination requests: no socket pair:" << strerror(errno);
        closePair();
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < sizeof(kWatchedSignals) / sizeof(kWatchedSignals[0]); ++i) {
        if (::sigaction(kWatchedSignals[i], &action, &s_previous[i]) != 0) {
            qWarning() << "termination requests: cannot watch signal" << kWatchedSignals[i] << strerror(errno);
            // Gives back the signals taken so far: if SIGHUP (i = 1) fails, only SIGTERM is
            // restored.
            for (size_t j = 0; j < i; ++j)
                ::sigaction(kWatchedSignals[j], &s_previous[j], nullptr);
            closePair();
            return;
        }
    }
    m_notifier = new QSocketNotifier(s_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationRequests::readRequests);
}

TerminationRequests::~TerminationRequests()
{
    // An object that never got the watch must leave the handlers and the pair of the one that did
    // alone.
    if (!m_notifier)
        return;
    // The former handlers return before the pair closes, so a late signal does not write to a
    // closed descriptor.
    for (size_t i = 0; i < sizeof(kWatchedSignals) / sizeof(kWatchedSignals[0]); ++i)
        ::sigaction(kWatchedSignals[i], &s_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    closePair();
}

void TerminationRequests::readRequests()
{
    unsigned char bytes[16];
    ssize_t count;
    // Several signals may have queued: bytes 15 and 1 read together give two emissions, in that
    // order.
    while ((count = ::read(s_pair[1], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit requested(bytes[i]);
    }
}
