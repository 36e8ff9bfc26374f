#ifndef STATICPAGESERVER_H
#define STATICPAGESERVER_H

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 that answers every GET with one HTML page
// and keeps the path of every request.
class StaticPageServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit StaticPageServer(const QByteArray& html, QObject* parent = nullptr);
    bool start();
    QString url(const QString& path = QStringLiteral("/")) const;
    QStringList requestedPaths() const { return m_paths; }

private slots:
    void onNewConnection();

private:
    QByteArray m_html;
    QStringList m_paths;
};

#endif // STATICPAGESERVER_H
