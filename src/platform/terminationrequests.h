#ifndef TERMINATIONREQUESTS_H
#define TERMINATIONREQUESTS_H

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end the program (SIGTERM, as a logout or
// a shutdown sends it, and SIGHUP, when its terminal goes) into a Qt signal
// on the thread that made the object, so that the program can end as a
// close does instead of being cut off. The signal handler only writes a
// byte to a socket pair; the notifier reads it in the event loop.
//
// One object at a time; make it once the application object exists. Its
// destruction gives the signals back to their former handlers.
class TerminationRequests : public QObject
{
    Q_OBJECT
public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

    // False when the handlers could not be installed (the program then
    // ends at once on such a signal, as before).
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    // The system asked the program to end; signalNumber is the one it sent.
    void requested(int signalNumber);

private:
    void readRequests();

    QSocketNotifier* m_notifier = nullptr;
};

#endif // TERMINATIONREQUESTS_H
