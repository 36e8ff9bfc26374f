#ifndef ZLVLOGHANDLER_H
#define ZLVLOGHANDLER_H

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The one handler every debug, warning, critical and fatal message of the
// program goes through. Each message becomes one line
//   "<level word> File:(<file>) Line:(<line>) <message> (<yyyy-MM-dd hh:mm:ss ddd>)"
// ended by "\r\n" and appended to the log file. A message longer than
// MaxMessageChars is cut, saying how much was left out: one page's call
// cannot fill the file. The file is kept below a size cap: once a line makes
// it larger, the lines of earlier sessions go first; of this session the
// first lines since install() stay, then a line saying that some were left
// out, then the most recent ones.
// Any thread may log; a process-wide mutex keeps lines whole. The file is
// readable and writable by the user alone (0600).
class ZLVLogHandler
{
public:
    ZLVLogHandler() = delete;

    static const qint64 DefaultMaxBytes = 4 * 1024 * 1024;
    static const qint64 DefaultKeepBytes = 2 * 1024 * 1024;
    static const int MaxMessageChars = 16 * 1024;

    // "Zelvano.log" in the per-user settings folder.
    static QString defaultLogFilePath();

    // Installs logMessageHandler, writing to logFilePath.
    static void install(const QString& logFilePath);
    static QString logFilePath();

    // Once the file grows past maxBytes it is cut to keepBytes (at line
    // starts): the session's first lines, up to half of them, and its newest.
    static void setSizeCap(qint64 maxBytes, qint64 keepBytes);

    // The handler given to qInstallMessageHandler.
    static void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // One log line without its line end; account keys are masked in it.
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                              const QDateTime& time);
    static QString levelWord(QtMsgType type);

private:
    static void appendLine(const QString& line);
    static void trim(const QString& path);
};

#endif // ZLVLOGHANDLER_H
