/*
 * Answers loopback HTTP requests with one fixed page and records the path of each request whose
 * head has arrived. start() has to succeed before url() is used, because the port is known only
 * once the server listens. Each connection gets its own handler, which waits for the head, replies
 * once and closes.
 */
#include "staticpageserver.h"

#include <QHostAddress>
#include <QTcpSocket>

StaticPageServer::StaticPageServer(const QByteArray& html, QObject* parent)
    : QTcpServer(parent)
    , m_html(html)
{
    connect(this, &QTcpServer::newConnection, this, &StaticPageServer::onNewConnection);
}

bool StaticPageServer::start()
{
    // Port 0 lets the system choose a free port, which url() then reads from serverPort().
    return listen(QHostAddress::LocalHost, 0);
}

QString StaticPageServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void StaticPageServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Wait for the end of the request head; the body of a GET is empty.
            if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
                return;
            const QByteArray head = socket->readAll();
            // "GET /a HTTP/1.1" splits into three parts and value(1) is "/a"; a line without a
            // space records an empty path.
            m_paths << QString::fromUtf8(head.left(head.indexOf("\r\n")).split(' ').value(1));
            QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                               "Connection: close\r\nContent-Length: "
                               + QByteArray::number(m_html.size()) + "\r\n\r\n" + m_html;
            socket->write(reply);
            // Closes after the pending reply bytes have been written.
            socket->disconnectFromHost();
        });
    }
}
