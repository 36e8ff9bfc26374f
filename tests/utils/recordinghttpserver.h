#ifndef RECORDINGHTTPSERVER_H
#define RECORDINGHTTPSERVER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it records every request
// and answers each with the status and body it was given (or, when silent,
// never answers).
class RecordingHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    struct Part
    {
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit RecordingHttpServer(QObject* parent = nullptr);
    ~RecordingHttpServer() override;

    bool start();
    QString baseUrl() const;

    void setReply(int status, const QByteArray& body);
    // "text/plain; charset=utf-8" unless set.
    void setContentType(const QByteArray& contentType) { m_contentType = contentType; }
    // A Location header on every reply (a redirect's target) while not empty.
    void setLocation(const QByteArray& location) { m_location = location; }
    QList<Request> requests() const { return m_requests; }
    // A silent server reads and records requests but never answers them.
    void setSilent(bool silent) { m_silent = silent; }
    // With an interval above 0 the body is sent one byte per interval after
    // the headers, as a slow or hostile server may.
    void setTrickleIntervalMs(int ms) { m_trickleMs = ms; }

    // Splits a multipart/form-data body by the boundary of its content type.
    static QList<Part> parseMultipart(const QByteArray& contentType, const QByteArray& body);

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void trickle(QTcpSocket* socket, const QByteArray& body);

    QTcpServer m_server;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "text/plain; charset=utf-8";
    QByteArray m_location;
    bool m_silent = false;
    int m_trickleMs = 0;
};

#endif // RECORDINGHTTPSERVER_H
