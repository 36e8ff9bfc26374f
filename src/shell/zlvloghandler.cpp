#include "zlvloghandler.h"

#include "secretmask.h"
#include "checkedfilewriter.h"
#include "zlvfileutils.h"

#include <QFile>
#include <QFileInfo>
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
    // Where this session's lines begin in the file, and, once the file was
    // cut in this session, where the kept first lines (with the line that
    // says the next ones were left out) end; -1 before that.
    qint64 sessionStart = 0;
    qint64 headEnd = -1;
};

const QByteArray kLeftOutLine = QByteArrayLiteral("... lines of this session left out here ...\r\n");

// The bytes from the first line start at or after from, to the end.
QByteArray fromLineStart(const QByteArray& bytes, qint64 from)
{
    if (from <= 0)
        return bytes;
    const int lineEnd = bytes.indexOf('\n', int(from - 1));
    return lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
}

// The whole lines of bytes that fit in budget.
QByteArray wholeLinesWithin(const QByteArray& bytes, qint64 budget)
{
    if (bytes.size() <= budget)
        return bytes;
    const int lineEnd = bytes.lastIndexOf('\n', int(budget) - 1);
    return lineEnd < 0 ? QByteArray() : bytes.left(lineEnd + 1);
}

// The message as it is logged: cut to MaxMessageChars. Keys are masked
// before the cut, so that a cut never leaves part of a key to be missed.
QString loggedMessage(const QString& message)
{
    const int max = ZLVLogHandler::MaxMessageChars;
    if (message.size() <= max)
        return SecretMask::mask(message);
    // Masked with some room past the cut: a key crossing it still matches.
    QString masked = SecretMask::mask(message.left(max + 1024));
    masked.truncate(max);
    return masked + QStringLiteral(" ... (%1 more characters left out)").arg(message.size() - max);
}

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
        state().sessionStart = QFileInfo(logFilePath).size();
        state().headEnd = -1;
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
    const QString position = QStringLiteral("File:(%1) Line:(%2)").arg(file, QString::number(context.line));
    const QString when = QStringLiteral("(%1)").arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")));
    return QStringLiteral("%1 %2 %3 %4").arg(levelWord(type), position, loggedMessage(message), when);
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
        trim(s.path);
}

void ZLVLogHandler::trim(const QString& path)
{
    LogState& s = state();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const qint64 keep = s.keepBytes;
    QByteArray kept;
    qint64 sessionStart = 0;
    qint64 headEnd = -1;
    if (s.headEnd >= 0 && s.headEnd <= bytes.size()) {
        // Cut before in this session: its first lines stay as they are.
        const QByteArray head = bytes.left(int(s.headEnd));
        const QByteArray rest = bytes.mid(int(s.headEnd));
        kept = head + fromLineStart(rest, rest.size() - qMax<qint64>(0, keep - head.size()));
        headEnd = s.headEnd;
    } else {
        const qint64 start = qBound<qint64>(0, s.sessionStart, bytes.size());
        const QByteArray session = bytes.mid(int(start));
        if (session.size() <= keep) {
            // Earlier sessions make room; this one stays whole.
            kept = fromLineStart(bytes, bytes.size() - keep);
            sessionStart = kept.size() - session.size();
        } else {
            const QByteArray head = wholeLinesWithin(session, keep / 2) + kLeftOutLine;
            const QByteArray tail = fromLineStart(session, session.size() - qMax<qint64>(0, keep - head.size()));
            kept = head + tail;
            headEnd = head.size();
        }
    }
    if (!CheckedFileWriter::write(path, kept))
        return;
    keepForOwnerOnly(path);
    s.sessionStart = sessionStart;
    s.headEnd = headEnd;
}
