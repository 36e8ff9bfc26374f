#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QLockFile>
#include <QObject>
#include <QScopedPointer>
#include <QString>

class QLocalServer;

// Tells whether another instance of the program already runs for this user.
// The first instance holds a lock file in the user's runtime folder and
// listens on a local socket beside it; a later instance finds the lock held
// and confirms that the holder answers on the socket. A lock left by a
// crashed instance is taken over.
//
// Make it once the application object exists; it lives as long as the run.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstanceGuard(const QString& id, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when another live instance holds the id.
    bool isRunning() const { return m_otherRunning; }

    // Folder of the lock file and socket: the user's runtime folder, or the
    // temporary folder when there is none.
    static QString runtimeFolder();

private:
    bool otherInstanceAnswers() const;
    void startListening();

    QString m_lockPath;
    QString m_socketPath;
    QScopedPointer<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_otherRunning = false;
};

#endif // SINGLEINSTANCEGUARD_H
