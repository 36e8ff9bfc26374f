#include "stagedreplacement.h"

#include "checkedfilewriter.h"
#include "projectcontentdoor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const char* const StagedReplacement::StageName = ".replacing";
const char* const StagedReplacement::AsideName = ".replaced";

namespace {

const char* const FilesName = "files";
const char* const ReadyName = "ready";
const char* const DoneName = "done";

bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames a file, link or folder, never over something already there.
[[nodiscard]] bool move(const QString& from, const QString& to)
{
    return !isThere(to) && QDir().rename(from, to);
}

QString stageOf(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(StagedReplacement::StageName);
}

QString asideOf(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(StagedReplacement::AsideName);
}

QString stagedFilesOf(const QString& folder)
{
    return stageOf(folder) + QLatin1Char('/') + QLatin1String(FilesName);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

StagedReplacement::StagedReplacement(const QString& folder, const ProjectContentDoor& door)
    : m_folder(folder)
    , m_door(door)
{
}

bool StagedReplacement::begin(QString* error)
{
    const QString stage = stageOf(m_folder);
    const ProjectContentDoor::Verdict verdict = m_door.check(stage);
    if (verdict != ProjectContentDoor::Open) {
        *error = tr("%1 lies behind a link or outside the project").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    // A replacement of this session that could not clean up; what recover()
    // cannot settle is still there and refused just below.
    (void)recover(m_folder, m_door);
    if (isThere(stage) || isThere(asideOf(m_folder)) || !QDir().mkpath(stagedFilesOf(m_folder))) {
        *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(stage));
        return false;
    }
    return true;
}

QString StagedReplacement::stagedPath(const QString& name) const
{
    return stagedFilesOf(m_folder) + QLatin1Char('/') + name;
}

void StagedReplacement::abandon()
{
    if (!m_door.remove(stageOf(m_folder)))
        qWarning() << "replacement: the unused new files stay in" << stageOf(m_folder);
}

bool StagedReplacement::commit(const QStringList& oldNames, QString* error)
{
    const QString stage = stageOf(m_folder);
    const QString aside = asideOf(m_folder);
    const QStringList newNames = entriesOf(stagedFilesOf(m_folder));
    for (const QString& name : newNames) {
        if (isThere(m_folder + QLatin1Char('/') + name) && !oldNames.contains(name)) {
            *error = tr("%1 is still used elsewhere and stays").arg(name);
            abandon();
            return false;
        }
    }
    // rollBack() logs what it cannot put back; the next open settles it.
    const auto undo = [&] {
        if (!rollBack(m_folder, newNames, m_door))
            qWarning() << "replacement: left for the next open to settle in" << m_folder;
    };
    QString reason;
    if (!CheckedFileWriter::write(stage + QLatin1Char('/') + QLatin1String(ReadyName),
                                  newNames.join(QLatin1Char('\n')).toUtf8(), &reason)
        || !QDir().mkdir(aside)) {
        *error = tr("%1 cannot be prepared: %2").arg(QDir::toNativeSeparators(stage), reason);
        undo();
        return false;
    }
    // From here on a kill leaves what recover() rolls back.
    for (const QString& name : oldNames) {
        if (!move(m_folder + QLatin1Char('/') + name, aside + QLatin1Char('/') + name)) {
            *error = tr("%1 cannot be moved aside").arg(name);
            undo();
            return false;
        }
    }
    for (const QString& name : newNames) {
        if (!move(stagedPath(name), m_folder + QLatin1Char('/') + name)) {
            *error = tr("%1 cannot be put in place").arg(name);
            undo();
            return false;
        }
    }
    if (!move(stage + QLatin1Char('/') + QLatin1String(ReadyName), stage + QLatin1Char('/') + QLatin1String(DoneName))) {
        *error = tr("the replacement cannot be completed");
        undo();
        return false;
    }
    finish(m_folder, m_door);
    return true;
}

void StagedReplacement::finish(const QString& folder, const ProjectContentDoor& door)
{
    if (!door.remove(asideOf(folder)))
        qWarning() << "replacement: the old files stay in" << asideOf(folder);
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: the emptied work folder stays:" << stageOf(folder);
}

bool StagedReplacement::rollBack(const QString& folder, const QStringList& newNames, const ProjectContentDoor& door)
{
    const QString files = stagedFilesOf(folder);
    bool whole = true;
    for (const QString& name : newNames) {
        const QString placed = folder + QLatin1Char('/') + name;
        if (!isThere(files + QLatin1Char('/') + name) && isThere(placed)) {
            QDir().mkpath(files);
            whole = move(placed, files + QLatin1Char('/') + name) && whole;
        }
    }
    const QString aside = asideOf(folder);
    for (const QString& name : entriesOf(aside))
        whole = move(aside + QLatin1Char('/') + name, folder + QLatin1Char('/') + name) && whole;
    if (!whole) {
        // Nothing is dropped that might be the only copy of something.
        qWarning() << "replacement: cannot be rolled back in full, the files stay in" << aside << stageOf(folder);
        return false;
    }
    if (isThere(aside))
        QDir(folder).rmdir(QLatin1String(AsideName));
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: rolled back; the new files stay in" << stageOf(folder);
    return true;
}

bool StagedReplacement::recover(const QString& folder, const ProjectContentDoor& door)
{
    const QString stage = stageOf(folder);
    if (!isThere(stage) && !isThere(asideOf(folder)))
        return false;
    const ProjectContentDoor::Verdict verdict = door.check(stage);
    if (verdict != ProjectContentDoor::Open && verdict != ProjectContentDoor::StillUsed)
        return false;
    if (isThere(stage + QLatin1Char('/') + QLatin1String(DoneName))) {
        qWarning() << "replacement: completing the one interrupted in" << folder;
        finish(folder, door);
        return true;
    }
    QStringList newNames;
    QFile ready(stage + QLatin1Char('/') + QLatin1String(ReadyName));
    if (ready.open(QIODevice::ReadOnly))
        newNames = QString::fromUtf8(ready.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ready.close();
    qWarning() << "replacement: rolling back the one interrupted in" << folder;
    if (!rollBack(folder, newNames, door))
        qWarning() << "replacement: left as it is until the next open:" << folder;
    return true;
}
