/*
 * Puts whole files on disk through QSaveFile, which fills a temporary file and renames it over the
 * target on commit. Both write overloads and writeImage end in writeWith, which opens, fills,
 * flushes and commits in that order and stops at the first failure. The reason for a failure goes
 * to the caller's string when one is given.
 */
#include "checkedfilewriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QSaveFile>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Qt answers "Unknown error" when no cause was recorded; the caller's text for the step is used
// then, and also for an empty reason.
QString reasonOf(const QSaveFile& file, const QString& fallback)
{
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? fallback : reason;
}

// Gives up a write that has begun. The reason is read before cancelWriting(), which sets an error
// of its own; the temporary file is then discarded and the target stays. The result is always
// false, so a caller can return it directly.
bool fail(QSaveFile& file, const char* step, QString* error)
{
    const QString reason = reasonOf(file, QCoreApplication::translate("CheckedFileWriter", "the disk did not take the data"));
    qWarning().noquote() << QStringLiteral("write of %1 failed at %2: %3").arg(file.fileName(), QLatin1String(step), reason);
    setError(error, reason);
    file.cancelWriting();
    return false;
}

// Writes everything through short writes; a short write sets no error, the
// next one names the cause.
[[nodiscard]] bool writeAll(QIODevice& device, const char* data, qint64 size)
{
    qint64 written = 0;
    // If the device takes 6 of 10 bytes, the next round offers the remaining 4 from offset 6. A
    // size of 0 writes nothing and succeeds.
    while (written < size) {
        const qint64 n = device.write(data + written, size - written);
        // Zero bytes taken counts as a failure too, otherwise the loop could run forever.
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

bool CheckedFileWriter::write(const QString& path, const QByteArray& data, QString* error)
{
    return write(path, data.constData(), data.size(), error);
}

bool CheckedFileWriter::write(const QString& path, const char* data, qint64 size, QString* error)
{
    return writeWith(
        path, [data, size](QIODevice& device) { return writeAll(device, data, size); }, error);
}

bool CheckedFileWriter::writeImage(const QString& path, const QImage& image, const char* format, int quality,
                                   QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format, quality)) {
        const QString reason = QCoreApplication::translate("CheckedFileWriter", "the picture could not be encoded");
        qWarning().noquote() << QStringLiteral("write of %1 failed: %2").arg(path, reason);
        setError(error, reason);
        return false;
    }
    buffer.close();
    return write(path, bytes, error);
}

bool CheckedFileWriter::writeWith(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QCoreApplication::translate("CheckedFileWriter", "no file name"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = reasonOf(file, QCoreApplication::translate("CheckedFileWriter", "the file cannot be made"));
        qWarning().noquote() << QStringLiteral("write of %1 failed at open: %2").arg(path, reason);
        setError(error, reason);
        return false;
    }
    // The device's error is checked even when fill returns true, which catches a failed write that
    // fill did not notice.
    if (!fill(file) || file.error() != QFileDevice::NoError)
        return fail(file, "write", error);
    // The bytes still buffered reach the disk here; commit() would drop
    // this failure and rename the short file over the old one.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, "flush", error);
    // No cancelWriting() is needed after this failure, since commit() drops its temporary file
    // itself.
    if (!file.commit()) {
        const QString reason = reasonOf(file, QCoreApplication::translate("CheckedFileWriter", "the file could not be replaced"));
        qWarning().noquote() << QStringLiteral("write of %1 failed at commit: %2").arg(path, reason);
        setError(error, reason);
        return false;
    }
    return true;
}
