#include "zlvloghandler.h"

#include "secretmask.h"
#include "checkedfilewriter.h"
#include "zlvfileutils.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct LogState
{
    QMutex mutex;
    QString path;
    qint64 maxBytes = ZLVLogHandler::DefaultMaxBytes;
    qint64 keepBytes = ZLVLogHandler::DefaultKeepBytes;
};

LogState& state()
{
    static LogState s; // made once, thread-safely
    return s;
}

// Set while this thread writes the log: anything the writing itself logs
// would otherwise come back here and wait on the mutex it holds.
thread_local bool t_inHandler = false;

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// The log may quote what the user did and where: it is for the user alone.
// A file left readable by others (by an older version) is made so.
void keepForOwnerOnly(const QString& path)
{
    if (QFile::exists(path) && QFile::permissions(path) != kOwnerOnly)
        QFile::setPermissions(path, kOwnerOnly);
}

// Opens the log for appending; a new file is created readable by the user alone.
bool openForAppend(QFile* file, const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file->setFileName(path);
    return file->open(QIODevice::WriteOnly | QIODevice::Append);
#endif
}

} // namespace

QString ZLVLogHandler::defaultLogFilePath()
{
    return ZLVFileUtils::getConfigPath() + QStringLiteral("Zelvano.log");
}

void ZLVLogHandler::install(const QString& logFilePath)
{
    {
        QMutexLocker locker(&state().mutex);
        state().path = logFilePath;
        keepForOwnerOnly(logFilePath);
    }
    qInstallMessageHandler(&ZLVLogHandler::logMessageHandler);
}

QString ZLVLogHandler::logFilePath()
{
    QMutexLocker locker(&state().mutex);
    return state().path;
}

void ZLVLogHandler::setSizeCap(qint64 maxBytes, qint64 keepBytes)
{
    QMutexLocker locker(&state().mutex);
    state().maxBytes = maxBytes;
    state().keepBytes = qMin(keepBytes, maxBytes);
}

QString ZLVLogHandler::levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("Debug:");
    case QtWarningMsg: return QStringLiteral("Warning:");
    case QtCriticalMsg: return QStringLiteral("Critical:");
    case QtFatalMsg: return QStringLiteral("Fatal:");
    default: return QString();
    }
}

QString ZLVLogHandler::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                                  const QDateTime& time)
{
    // The file's name only: the build machine's folders say nothing here.
    QString file = QString::fromUtf8(context.file ? context.file : "");
    file = file.mid(qMax(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\'))) + 1);
    const QString position = QStringLiteral("File:(%1) Line:(%2)").arg(file).arg(context.line);
    const QString when = QStringLiteral("(%1)").arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")));
    return QStringLiteral("%1 %2 %3 %4").arg(levelWord(type), position, SecretMask::mask(message), when);
}

void ZLVLogHandler::logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_inHandler)
        return;
    t_inHandler = true;
    appendLine(formatLine(type, context, message, QDateTime::currentDateTime()));
    t_inHandler = false;
}

void ZLVLogHandler::appendLine(const QString& line)
{
    LogState& s = state();
    QMutexLocker locker(&s.mutex);
    if (s.path.isEmpty())
        return;
    QFile file;
    if (!openForAppend(&file, s.path))
        return; // the line is lost; there is nowhere to report it
    file.write((line + QStringLiteral("\r\n")).toUtf8());
    const qint64 size = file.size();
    file.close();
    if (size > s.maxBytes)
        trimToTail(s.path);
}

void ZLVLogHandler::trimToTail(const QString& path)
{
    const qint64 keep = state().keepBytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    file.seek(qMax<qint64>(0, size - keep));
    QByteArray tail = file.readAll();
    file.close();
    // Start at a whole line unless the tail holds a single one.
    if (size > keep) {
        const int lineEnd = tail.indexOf('\n');
        if (lineEnd >= 0 && lineEnd + 1 < tail.size())
            tail.remove(0, lineEnd + 1);
    }
    if (CheckedFileWriter::write(path, tail))
        keepForOwnerOnly(path);
}
