/*
 * Copies a file by letting CheckedFileWriter drive a lambda that moves the source into the target
 * chunk by chunk. The lambda gives up by returning false and leaves the cause in m_stopped or
 * readError. Once the writer has returned, copy() turns that cause into one message through
 * fail().
 */
#include "bigfilecopier.h"
#include "checkedfilewriter.h"
#include "descriptortree.h"
#include "zlvtrace.h"

#include <QByteArray>
#include <QDebug>

BigFileCopier::BigFileCopier(QObject* parent)
    : QObject(parent)
{
}

bool BigFileCopier::fail(const QString& message)
{
    qWarning() << "BigFileCopier:" << message;
    m_errorString = message;
    return false;
}

bool BigFileCopier::copy(const QString& from, const QString& to)
{
    m_errorString.clear();
    m_stopped = false;
    // Read from the descriptor checked to be a regular file: a pipe or a
    // device under the name would never end.
    PinnedFile pinned;
    WalkRefusal refusal;
    if (!pinned.open(from, &refusal))
        return fail(tr("cannot open %1: %2").arg(from, refusal.reason));
    QIODevice& source = pinned.device();
    // Checked to the last byte: a copy that did not land leaves no file.
    QString writeError;
    QString readError;
    const bool copied = CheckedFileWriter::writeWith(
        to,
        [&](QIODevice& target) {
            QByteArray chunk(int(ChunkSize), Qt::Uninitialized);
            // Taken once and used only for the percentage. The loop runs until the source ends, so
            // a file that grows meanwhile is still copied.
            const qint64 size = pinned.size();
            qint64 done = 0;
            int lastPercent = 0;
            while (!source.atEnd()) {
                if (m_stop && m_stop()) {
                    m_stopped = true;
                    return false;
                }
                const qint64 length = source.read(chunk.data(), ChunkSize);
                if (length < 0) {
                    readError = source.errorString();
                    return false;
                }
                if (length == 0)
                    break; // the file shrank under us: what was there is copied
                done += length;
                const bool mayReport = done <= size;
                if (!mayReport)
                    qDebug() << "WorkerJob::doCopyBigFile" << "file format error" << length;
                if (target.write(chunk.constData(), length) != length)
                    return false;

                // A chunk that is not full is taken as the last one: 2.5 MiB reports 40, 80 and
                // then 100. An exact 2 MiB reaches 50 and 100 through the division, and an empty
                // file reports nothing. The division cannot meet a size of 0, since done is at
                // least one full chunk here and no larger than size.
                if (length < ChunkSize) {
                    emit sigProgressCopy(100);
                } else if (mayReport) {
                    const int percent = int(double(done) * 100.0 / double(size));
                    if (percent > lastPercent) {
                        qCDebug(zlvTrace) << "WorkerJob::doCopyBigFile" << "percent: " << percent;
                        lastPercent = percent;
                        emit sigProgressCopy(percent);
                    }
                }
            }
            return true;
        },
        &writeError);
    // A stop and a read error also come back as copied == false, so both are tested first;
    // otherwise they would be reported as a failure to write the target.
    if (m_stopped)
        return fail(tr("the copy of %1 was stopped").arg(from));
    if (!readError.isEmpty())
        return fail(tr("cannot read %1: %2").arg(from, readError));
    if (!copied)
        return fail(tr("cannot write %1: %2").arg(to, writeError));
    return true;
}
