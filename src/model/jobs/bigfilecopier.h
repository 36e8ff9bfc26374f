#ifndef BIGFILECOPIER_H
#define BIGFILECOPIER_H

#include <QObject>
#include <QString>

#include <functional>

// Copies one (large) file in chunks of 1 MiB and reports the percentage done,
// at most once per whole percent. The target is written aside and put in
// place only when the whole copy succeeded: a failed copy leaves an existing
// target as it was and no half-written file behind.
class BigFileCopier : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 ChunkSize = 1048576;

    explicit BigFileCopier(QObject* parent = nullptr);

    // False on failure; errorString() then tells what went wrong.
    [[nodiscard]] bool copy(const QString& from, const QString& to);
    QString errorString() const { return m_errorString; }
    // Asked before every chunk, on the copying thread: true ends the copy
    // there, as a failure that leaves nothing behind.
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }
    // The last copy ended because the stop check said so.
    bool wasStopped() const { return m_stopped; }

signals:
    void sigProgressCopy(int dPercent);

private:
    bool fail(const QString& message);

    QString m_errorString;
    std::function<bool()> m_stop;
    bool m_stopped = false;
};

#endif // BIGFILECOPIER_H
