#include "projectlock.h"

#include "checkedfilewriter.h"
#include "projectlockrecord.h"
#include "zlvfileutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <unistd.h>

const char* const ProjectLock::FileName = ".zlv.lock";

namespace {

// Two programs that find a lock gone at once race for the name: the loser
// reads the winner's lock the next time round.
constexpr int kAttempts = 4;

bool isOurs(const QString& lockFile, const ProcessIdentity& self)
{
    ProcessIdentity holder;
    QString since;
    return ProjectLockRecord::read(lockFile, &holder, &since) == ProjectLockRecord::Found::Record
        && holder.isSameProcess(self);
}

} // namespace

ProjectLock::~ProjectLock()
{
    release();
}

QString ProjectLock::lockFileOf(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(FileName);
}

ProjectLock::Outcome ProjectLock::take(const QString& folder, Holder* holder)
{
    // The program opening its own project again (a reload) keeps what it holds.
    if (!folder.isEmpty() && folder == m_folder)
        return Outcome::Taken;
    const QString lockFile = lockFileOf(folder);
    const ProcessIdentity self = ProcessIdentity::current();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        ProcessIdentity found;
        QString since;
        switch (ProjectLockRecord::read(lockFile, &found, &since)) {
        case ProjectLockRecord::Found::Unreadable:
            if (holder) {
                *holder = Holder();
                holder->lockFile = lockFile;
            }
            qWarning() << "project lock: a lock file that cannot be read holds" << lockFile;
            return Outcome::HeldElsewhere;
        case ProjectLockRecord::Found::Record:
            if (found.isSameProcess(self)) {
                if (m_folder != folder)
                    release();
                m_folder = folder;
                return Outcome::Taken;
            }
            if (ProcessIdentity::livenessOf(found) == ProcessIdentity::Liveness::Running) {
                if (holder) {
                    holder->known = true;
                    holder->who = found;
                    holder->since = since;
                    holder->lockFile = lockFile;
                }
                return Outcome::HeldElsewhere;
            }
            // Left by a program that ended without letting go: a crash, a kill.
            qWarning() << "project lock: taking over the lock of a program that is gone:" << lockFile << found.host
                       << found.pid;
            if (!ZLVFileUtils::removeFile(lockFile)) {
                qWarning() << "project lock: the lock of a program that is gone cannot be removed:" << lockFile;
                return Outcome::NotLockable;
            }
            break;
        case ProjectLockRecord::Found::Nothing:
            break;
        }
        switch (makeLock(lockFile, self)) {
        case Made::Made:
            // Another program that found the old lock gone may have put its own in place.
            if (!isOurs(lockFile, self))
                continue;
            if (m_folder != folder)
                release();
            m_folder = folder;
            removeDraftsOfGonePrograms(folder);
            return Outcome::Taken;
        case Made::Exists:
            continue;
        case Made::Failed:
            return Outcome::NotLockable;
        }
    }
    if (holder) {
        *holder = Holder();
        holder->lockFile = lockFile;
    }
    return Outcome::HeldElsewhere;
}

ProjectLock::Made ProjectLock::makeLock(const QString& lockFile, const ProcessIdentity& self)
{
    // The record is written whole under a name of its own, then given the
    // lock's name only where that name is free: nobody ever reads half a
    // lock, and no lock is written over.
    const QString draft = QStringLiteral("%1.%2.%3")
                              .arg(lockFile)
                              .arg(self.pid)
                              .arg(QRandomGenerator::global()->generate64(), 0, 16);
    QString error;
    if (!CheckedFileWriter::write(draft, ProjectLockRecord::textOf(self), &error)) {
        qWarning() << "project lock: cannot be written:" << lockFile << error;
        return Made::Failed;
    }
    Made made = Made::Made;
    if (::link(QFile::encodeName(draft).constData(), QFile::encodeName(lockFile).constData()) != 0) {
        if (errno == EEXIST) {
            made = Made::Exists;
        } else {
            // A file system without hard links: the name is given as it is
            // free now, which a program starting at the same moment may share.
            const QFileInfo there(lockFile);
            made = there.exists() || there.isSymLink() ? Made::Exists
                : CheckedFileWriter::write(lockFile, ProjectLockRecord::textOf(self), &error) ? Made::Made
                                                                                              : Made::Failed;
        }
    }
    if (!ZLVFileUtils::removeFile(draft))
        qWarning() << "project lock: its draft stays:" << draft;
    return made;
}

// A program killed between writing its draft and removing it leaves the
// draft. Only a draft by our own naming whose record names a program proved
// gone is removed: anything else there is not ours to touch.
void ProjectLock::removeDraftsOfGonePrograms(const QString& folder)
{
    static const QRegularExpression draftName(QStringLiteral("^%1\\.[0-9]{1,7}\\.[0-9a-f]{1,16}$")
                                                  .arg(QRegularExpression::escape(QLatin1String(FileName))));
    const QStringList names = QDir(folder).entryList({QLatin1String(FileName) + QStringLiteral(".*")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!draftName.match(name).hasMatch())
            continue;
        const QString draft = folder + QLatin1Char('/') + name;
        ProcessIdentity writer;
        QString since;
        if (QFileInfo(draft).isSymLink()
            || ProjectLockRecord::read(draft, &writer, &since) != ProjectLockRecord::Found::Record
            || !name.startsWith(QStringLiteral("%1.%2.").arg(QLatin1String(FileName)).arg(writer.pid))
            || ProcessIdentity::livenessOf(writer) != ProcessIdentity::Liveness::Gone)
            continue;
        if (!ZLVFileUtils::removeFile(draft))
            qWarning() << "project lock: the draft of a program that is gone stays:" << draft;
    }
}

void ProjectLock::release()
{
    if (m_folder.isEmpty())
        return;
    const QString lockFile = lockFileOf(m_folder);
    m_folder.clear();
    if (!isOurs(lockFile, ProcessIdentity::current()))
        return;
    if (!ZLVFileUtils::removeFile(lockFile))
        qWarning() << "project lock: cannot be let go:" << lockFile;
}
