/*
 * Copies one file in chunks of at most 1 MiB. Both ends are examined first; then the source is
 * read inside the callback that CheckedFileWriter::writeWith runs, so the target appears only
 * after the whole content was taken. Reading and writing can each fail with a reason of their own,
 * and the reading one wins. The permissions are set last, on the finished file.
 */
#include "checkedfilecopy.h"

#include "checkedfilewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool CheckedFileCopy::copy(const QString& source, const QString& target, QString* error)
{
    // exists() follows a link and is false for one that leads nowhere, so isSymLink() is asked as
    // well.
    const QFileInfo there(target);
    if (there.exists() || there.isSymLink()) {
        setError(error, QCoreApplication::translate("CheckedFileCopy", "something else is already there"));
        return false;
    }
    // A pipe or a device would hold the copy, or never end.
    const QFileInfo from(source);
    if (from.exists() && !from.isFile()) {
        setError(error, QCoreApplication::translate("CheckedFileCopy", "%1 is not a file").arg(from.fileName()));
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, from.exists() ? QCoreApplication::translate("CheckedFileCopy", "%1 cannot be opened: %2")
                                            .arg(from.fileName(), in.errorString())
                                      : QCoreApplication::translate("CheckedFileCopy", "%1 is gone").arg(from.fileName()));
        return false;
    }
    QString readError;
    const bool copied = CheckedFileWriter::writeWith(
        target,
        [&in, &readError](QIODevice& out) {
            // A 300-byte source gets a buffer of 300 bytes, a 5 MiB one is read in five rounds of
            // 1 MiB. The minimum of one byte matters for a source that reports size 0: an empty
            // buffer would make read() return 0, which counts as the end.
            constexpr qint64 chunk = 1 << 20;
            QByteArray buffer(int(qMin(chunk, qMax<qint64>(in.size(), 1))), Qt::Uninitialized);
            for (;;) {
                const qint64 read = in.read(buffer.data(), buffer.size());
                if (read == 0)
                    return true;
                if (read < 0) {
                    readError = in.errorString();
                    return false;
                }
                if (out.write(buffer.constData(), read) != read)
                    return false;
            }
        },
        error);
    if (!copied) {
        // The source failing midway is the cause, not the writer giving up.
        if (!readError.isEmpty())
            setError(error, QCoreApplication::translate("CheckedFileCopy", "%1 cannot be read: %2")
                                .arg(QFileInfo(source).fileName(), readError));
        return false;
    }
    // The content is already in place here, so a failure is only logged and the copy still counts
    // as done.
    if (!QFile::setPermissions(target, in.permissions()))
        qWarning("copy: the permissions of %s were not taken over", qPrintable(target));
    return true;
}
