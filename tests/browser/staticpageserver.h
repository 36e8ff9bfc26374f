#ifndef LOCALHTTPSERVER_H
#define LOCALHTTPSERVER_H

#include <QByteArray>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 that answers every GET with one HTML page.
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LocalHttpServer(const QByteArray& html, QObject* parent = nullptr);
    bool start();
    QString url(const QString& path = QStringLiteral("/")) const;

private slots:
    void onNewConnection();

private:
    QByteArray m_html;
};

#endif // LOCALHTTPSERVER_H
