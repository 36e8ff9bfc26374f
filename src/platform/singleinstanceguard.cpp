#include "singleinstanceguard.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

const int kConnectTimeoutMs = 1000;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& id, QObject* parent)
    : QObject(parent)
{
    const QString folder = runtimeFolder();
    QDir().mkpath(folder);
    m_lockPath = folder + QLatin1Char('/') + id + QStringLiteral(".lock");
    m_socketPath = folder + QLatin1Char('/') + id + QStringLiteral(".socket");

    m_lock.reset(new QLockFile(m_lockPath));
    // Only a lock whose owner process is gone is stale; a long-running
    // owner's lock is never taken by its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        startListening();
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        // The holder may still be starting and not listen yet; the lock
        // alone says it lives.
        m_otherRunning = true;
        if (!otherInstanceAnswers())
            qDebug() << "SingleInstanceGuard: the running instance does not answer yet";
        return;
    }
    // No lock can be made at all (unwritable folder): do not keep the user
    // from working.
    qWarning() << "SingleInstanceGuard: cannot use the lock file" << m_lockPath << m_lock->error();
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_server)
        m_server->close();
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}

QString SingleInstanceGuard::runtimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstanceGuard::otherInstanceAnswers() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    return socket.waitForConnected(kConnectTimeoutMs);
}

void SingleInstanceGuard::startListening()
{
    // Holding the lock, any socket file left at the path is stale.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qWarning() << "SingleInstanceGuard: cannot listen on" << m_socketPath << m_server->errorString();
        return;
    }
    // Later instances only check that we answer; nothing is read.
    connect(m_server, &QLocalServer::newConnection, this, [this]() {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
        }
    });
}
