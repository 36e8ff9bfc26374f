/*
 * Answers HTTP requests on a loopback port with one configured reply and records each request for
 * a test to inspect. Bytes gather per socket in m_buffers until a request is complete;
 * onReadyRead() then cuts it out, stores it and replies at once, byte by byte, or not at all when
 * silent. requestReceived is emitted after the request is stored, so a listener finds it in the
 * list. The reply settings are read for each request and may change between two of them.
 */
#include "recordinghttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// Names are stored in lower case, so lookups must use lower case too. Only the first colon
// separates, so a value such as host:80 stays whole; a repeated name keeps its last value, and
// lines without a name are dropped.
QMap<QByteArray, QByteArray> parseHeaderLines(const QList<QByteArray>& lines)
{
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return headers;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Other codes, such as 302, get a filler word; clients go by the number.
    default: return "Status";
    }
}

} // namespace

RecordingHttpServer::RecordingHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingHttpServer::onNewConnection);
}

// Connections still open (a silent server never closes them) say they are
// disconnected while they are destroyed, after the buffers they would update.
RecordingHttpServer::~RecordingHttpServer()
{
    // QTcpServer makes itself the parent of the sockets it hands out, so they are looked for there
    // as well.
    const QList<QTcpSocket*> sockets = findChildren<QTcpSocket*>() + m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets)
        socket->disconnect(this);
}

bool RecordingHttpServer::start()
{
    // Port 0 lets the system choose a free port, so baseUrl() is meaningful only after this
    // succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString RecordingHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void RecordingHttpServer::setReply(int status, const QByteArray& body)
{
    m_status = status;
    m_body = body;
}

void RecordingHttpServer::onNewConnection()
{
    // One newConnection signal can stand for several waiting connections.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
        // The buffer is keyed by the socket's address, which a later socket could reuse, so it is
        // removed here. The socket is still emitting its signal and may only be deleted later.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void RecordingHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();

    // One read may bring part of a request or several at once.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        for (QByteArray& line : lines)
            line = line.trimmed();
        const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
        Request request;
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        request.headers = parseHeaderLines(lines);
        const int length = request.headers.value("content-length", "0").toInt();
        // With the header end at 100 and a length of 20, 124 bytes are needed. Until then the
        // buffer stays untouched and is parsed again on the next read.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        if (m_silent) {
            emit requestReceived();
            continue;
        }

        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reasonPhrase(m_status) + "\r\n";
        reply += "Content-Type: " + m_contentType + "\r\n";
        // Gives the full size even when the body trickles, so the client knows more is to come.
        reply += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        if (!m_location.isEmpty())
            reply += "Location: " + m_location + "\r\n";
        reply += "Connection: close\r\n\r\n";
        if (m_trickleMs > 0) {
            socket->write(reply);
            trickle(socket, m_body);
            emit requestReceived();
            continue;
        }
        reply += m_body;
        socket->write(reply);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
        emit requestReceived();
    }
}

void RecordingHttpServer::trickle(QTcpSocket* socket, const QByteArray& body)
{
    // Owned by the socket, so a client that leaves early ends the timer too.
    auto* timer = new QTimer(socket);
    // The count must last across timer calls, and a value captured by copy could not be changed in
    // the lambda.
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent]() {
        // The close takes a tick of its own: a body of 3 bytes needs four.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(m_trickleMs);
}

QList<RecordingHttpServer::Part> RecordingHttpServer::parseMultipart(const QByteArray& contentType,
                                                                    const QByteArray& body)
{
    QList<Part> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Everything after the 9 characters of the key is taken, so the boundary must be the last
    // parameter.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        pos += 2; // CRLF after the delimiter
        // The line break before a delimiter belongs to the delimiter, not to the part's body. A
        // part with no delimiter after it is left out.
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray raw = body.mid(pos, next - pos);
        const int headerEnd = raw.indexOf("\r\n\r\n");
        Part part;
        part.headers = parseHeaderLines(raw.left(headerEnd).split('\n'));
        part.body = raw.mid(headerEnd + 4);
        parts.append(part);
        // Skips that line break, so pos again stands on a delimiter as the loop expects.
        pos = next + 2;
    }
    return parts;
}
