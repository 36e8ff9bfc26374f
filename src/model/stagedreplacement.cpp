/*
 * Swaps entries of a folder by renames through a work folder, so that the old entries can be put
 * back until it is known which side the saved project names. begin() prepares the stage, the
 * caller writes to stagedPath(), and commit() writes a record, moves the old entries out and the
 * staged ones in. Further swaps before that decision are merged into the same record. settle()
 * later rolls back or completes from the record and its caller's verdict. The functions ending in
 * InFolder do this for the earlier layout, where marker files inside the folder take the record's
 * place.
 */
#include "stagedreplacement.h"

#include "checkedfilewriter.h"
#include "projectcontentdoor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const char* const StagedReplacement::StageName = ".replacing";
const char* const StagedReplacement::AsideName = ".replaced";

namespace {

// The earlier layout, inside the folder.
const char* const FilesName = "files";
const char* const ReadyName = "ready";
const char* const DoneName = "done";

// The work folder beside the folder.
const char* const JournalName = "journal";
const char* const StagedName = "files";
// A rollback puts back what lies in aside, while out takes entries no saved file names; begin()
// and rollBack() both empty out before they go on.
const char* const KeptName = "aside";
const char* const OutName = "out";

// exists() follows a link and is false when its target is gone, so the link itself is asked for
// too; otherwise a dangling link would count as a free name.
bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames a file, link or folder, never over something already there.
bool move(const QString& from, const QString& to)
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

QString inWork(const QString& workFolder, const char* part)
{
    return workFolder + QLatin1Char('/') + QLatin1String(part);
}

QString entryOf(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

// Hidden and system entries are listed as well, so that nothing in a work folder is left out of a
// move. A folder that does not exist gives an empty list.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QJsonArray arrayOf(const QStringList& names)
{
    return QJsonArray::fromStringList(names);
}

// A missing key or a value that is no array gives an empty list, and elements that are not strings
// are skipped.
QStringList namesOf(const QJsonValue& value)
{
    QStringList names;
    for (const QJsonValue& name : value.toArray()) {
        if (name.isString())
            names << name.toString();
    }
    return names;
}

// Keeps the order of names and appends what is new in more: {a, b} and {b, c} give {a, b, c}.
QStringList unite(QStringList names, const QStringList& more)
{
    for (const QString& name : more) {
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

// The door is held by reference and has to outlive this object.
StagedReplacement::StagedReplacement(const QString& folder, const QString& workFolder, const ProjectContentDoor& door)
    : m_folder(folder)
    , m_work(workFolder)
    , m_door(door)
{
}

// Leaves an empty stage behind on success. A work folder that is already there must have a
// readable record, because it may hold the only copies of what the saved file names; without one
// the swap is refused rather than the folder cleared.
bool StagedReplacement::begin(QString* error)
{
    const ProjectContentDoor::Verdict verdict = m_door.check(inWork(m_work, StagedName));
    if (verdict != ProjectContentDoor::Open) {
        *error = tr("%1 lies behind a link or outside the project").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    m_waiting = false;
    if (isThere(m_work)) {
        // What lies staged or on its way out is no saved content: an earlier
        // attempt of this session that could not clean up.
        if (!readRecord(m_work, &m_record) || !m_door.remove(inWork(m_work, StagedName))
            || !m_door.remove(inWork(m_work, OutName))) {
            *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(m_work));
            return false;
        }
        // From here on the folder already differs from the saved project by an earlier swap, so
        // commit() extends that record and abandon() spares it.
        m_waiting = true;
    }
    if (!QDir().mkpath(inWork(m_work, StagedName))) {
        *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(m_work));
        return false;
    }
    return true;
}

QString StagedReplacement::stagedPath(const QString& name) const
{
    return entryOf(inWork(m_work, StagedName), name);
}

// With an earlier swap waiting only the stage goes, since the work folder also holds that swap's
// record and the entries kept aside. Otherwise the whole work folder is this attempt's own.
void StagedReplacement::abandon()
{
    const QString what = m_waiting ? inWork(m_work, StagedName) : m_work;
    if (!m_door.remove(what))
        qWarning() << "replacement: the abandoned new files stay in" << what;
}

// The order is check, record, old entries out, new entries in. Example for a first swap: the
// folder has a.jpg, the stage a.jpg and b.jpg, and oldNames is {a.jpg}. Then b.jpg is absent and
// becomes owned, the old a.jpg goes to aside, and both staged files move in. A rollback takes both
// out again and returns a.jpg from aside.
bool StagedReplacement::commit(SwapRecord record, const QStringList& oldNames, QString* error)
{
    const QString staged = inWork(m_work, StagedName);
    const QStringList newNames = entriesOf(staged);
    QStringList absent;
    for (const QString& name : newNames) {
        const bool there = isThere(entryOf(m_folder, name));
        // A new name may take the place only of an entry that this swap moves out. The check comes
        // before the first rename, so a refusal leaves the folder untouched.
        if (there && !oldNames.contains(name)) {
            *error = tr("%1 is still used elsewhere and stays").arg(name);
            abandon();
            return false;
        }
        if (!there)
            absent << name;
    }
    // Entries in record.leaving also need the record, because complete() removes them only after
    // the saved project names the new side.
    if (!m_waiting && oldNames.isEmpty() && record.leaving.isEmpty())
        return addOnly(newNames, error);
    // Owned names are taken out of the folder by a rollback, so a first swap may not claim an
    // entry that was there before it.
    QStringList owned;
    for (const QString& name : qAsConst(record.owned)) {
        if (m_waiting || !isThere(entryOf(m_folder, name)))
            owned << name; // one there before the swap is not the swap's
    }
    record.owned = owned;
    SwapRecord merged = record;
    merged.owned = unite(record.owned, absent);
    // The saved file still names what it named before the first swap, so that side stays while the
    // new content comes from the latest swap. After a to b and then b to c the record reads saved
    // a, new c. Owned and leaving names add up over the swaps.
    if (m_waiting) {
        merged.subject = m_record.subject;
        merged.savedContent = m_record.savedContent;
        merged.owned = unite(m_record.owned, merged.owned);
        merged.leaving = unite(m_record.leaving, record.leaving);
    }
    // From the record on, a kill leaves what an open settles.
    QString reason;
    if (!writeRecord(m_work, merged, &reason)) {
        *error = tr("%1 cannot be prepared: %2").arg(QDir::toNativeSeparators(m_work), reason);
        abandon();
        return false;
    }
    // Only the first swap's old entries are what the saved file names.
    const QString outFolder = inWork(m_work, m_waiting ? OutName : KeptName);
    // In a first swap the old entries go to aside and stay there after the commit. In a later one
    // they are files of an unsaved swap, which go to out and are dropped at the end.
    if (!QDir().mkpath(outFolder)) {
        *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(outFolder));
        undoRound({}, {}, outFolder);
        return false;
    }
    // Only names whose rename succeeded are collected, so that undoRound() moves back exactly what
    // this round moved. An old name that is not in the folder fails here as well.
    QStringList movedOut;
    for (const QString& name : oldNames) {
        if (!move(entryOf(m_folder, name), entryOf(outFolder, name))) {
            *error = tr("%1 cannot be moved aside").arg(name);
            undoRound({}, movedOut, outFolder);
            return false;
        }
        movedOut << name;
    }
    QStringList placed;
    for (const QString& name : newNames) {
        if (!move(entryOf(staged, name), entryOf(m_folder, name))) {
            *error = tr("%1 cannot be put in place").arg(name);
            undoRound(placed, movedOut, outFolder);
            return false;
        }
        placed << name;
    }
    // Within the work folder: whatever stays goes with it at the next save.
    if (!m_door.remove(staged))
        qWarning() << "replacement: the empty stage stays:" << staged;
    // Only the out folder of a later swap is dropped. After a first swap outFolder is aside, which
    // a rollback still needs.
    if (m_waiting && !m_door.remove(outFolder))
        qWarning() << "replacement: unsaved files stay until the next save in" << outFolder;
    // Another begin() and commit() on this object now build on the merged record.
    m_waiting = true;
    m_record = merged;
    return true;
}

// Works without a record and so takes its own renames back on failure: the placed entries return
// to the stage, which abandon() then removes. On success the work folder goes at once.
bool StagedReplacement::addOnly(const QStringList& newNames, QString* error)
{
    // Nothing the saved file names moves: there is nothing to keep aside,
    // and nothing for an open to settle.
    QStringList placed;
    for (const QString& name : newNames) {
        if (!move(stagedPath(name), entryOf(m_folder, name))) {
            *error = tr("%1 cannot be put in place").arg(name);
            for (const QString& back : qAsConst(placed)) {
                if (!move(entryOf(m_folder, back), stagedPath(back)))
                    qWarning() << "replacement: a new entry stays in place:" << entryOf(m_folder, back);
            }
            abandon();
            return false;
        }
        placed << name;
    }
    if (!m_door.remove(m_work))
        qWarning() << "replacement: the empty stage stays:" << m_work;
    return true;
}

// The new entries leave first, because they may hold the names the old ones return to. move()
// stands before && so that the remaining entries are still tried after one has failed.
void StagedReplacement::undoRound(const QStringList& placed, const QStringList& movedOut, const QString& outFolder)
{
    bool whole = true;
    for (const QString& name : placed)
        whole = move(entryOf(m_folder, name), stagedPath(name)) && whole;
    for (const QString& name : movedOut)
        whole = move(entryOf(outFolder, name), entryOf(m_folder, name)) && whole;
    if (!whole) {
        // The record stays: an open takes the folder back to what the saved file names.
        qWarning() << "replacement: cannot be undone in full, the files stay in" << m_work;
        return;
    }
    QString reason;
    // With an earlier swap waiting, its record has to replace the merged one before the stage
    // goes; aside and that record stay for settling. In a first swap nothing is left to settle,
    // and the whole work folder goes.
    const bool restored = m_waiting ? writeRecord(m_work, m_record, &reason) && m_door.remove(inWork(m_work, StagedName))
                                    : m_door.remove(m_work);
    if (!restored)
        qWarning() << "replacement: the work folder stays:" << m_work << reason;
}

bool StagedReplacement::writeRecord(const QString& workFolder, const SwapRecord& record, QString* error)
{
    QJsonObject object;
    object.insert(QStringLiteral("subject"), record.subject);
    object.insert(QStringLiteral("saved"), record.savedContent);
    object.insert(QStringLiteral("new"), record.newContent);
    object.insert(QStringLiteral("owned"), arrayOf(record.owned));
    object.insert(QStringLiteral("leaving"), arrayOf(record.leaving));
    return CheckedFileWriter::write(inWork(workFolder, JournalName), QJsonDocument(object).toJson(), error);
}

// Only a JSON object with a string subject counts as a record; damaged text yields no object and
// fails. The other fields may be missing and then come out empty. A link in the record's place is
// not followed.
bool StagedReplacement::readRecord(const QString& workFolder, SwapRecord* record)
{
    QFile file(inWork(workFolder, JournalName));
    if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue subject = object.value(QStringLiteral("subject"));
    if (!subject.isString())
        return false;
    record->subject = subject.toString();
    record->savedContent = object.value(QStringLiteral("saved")).toString();
    record->newContent = object.value(QStringLiteral("new")).toString();
    record->owned = namesOf(object.value(QStringLiteral("owned")));
    record->leaving = namesOf(object.value(QStringLiteral("leaving")));
    return true;
}

// True only when the swap was settled and its work folder is gone. An undecided one keeps both
// sides on disk, so a later call can still settle it.
bool StagedReplacement::settle(const QString& folder, const QString& workFolder, Verdict verdict,
                               const ProjectContentDoor& door)
{
    switch (verdict) {
    case Verdict::RollBack:
        return rollBack(folder, workFolder, door);
    case Verdict::Complete:
        return complete(folder, workFolder, door);
    case Verdict::Undecided:
        break;
    }
    qWarning() << "replacement: the saved project names neither side of the swap; both stay:" << workFolder;
    return false;
}

bool StagedReplacement::rollBack(const QString& folder, const QString& workFolder, const ProjectContentDoor& door)
{
    SwapRecord record;
    if (!readRecord(workFolder, &record))
        return false;
    const QString out = inWork(workFolder, OutName);
    // Entries kept aside are what the saved project names, so they alone are moved back; out is
    // made anew to take whatever stands in their way.
    const QString kept = inWork(workFolder, KeptName);
    // Staged or on their way out: nothing a saved file names.
    if (!door.remove(inWork(workFolder, StagedName)) || !door.remove(out) || !QDir().mkpath(out)) {
        qWarning() << "replacement: cannot be rolled back, the files stay in" << workFolder;
        return false;
    }
    const QStringList keptNames = entriesOf(kept);
    bool whole = true;
    // What took a name of the saved content, or a name the folder did not have.
    for (const QString& name : unite(record.owned, keptNames)) {
        if (isThere(entryOf(folder, name)))
            whole = move(entryOf(folder, name), entryOf(out, name)) && whole;
    }
    for (const QString& name : keptNames)
        whole = move(entryOf(kept, name), entryOf(folder, name)) && whole;
    if (!whole) {
        // Nothing is dropped that might be the only copy of something.
        qWarning() << "replacement: cannot be rolled back in full, the files stay in" << workFolder;
        return false;
    }
    qWarning() << "replacement: rolled back to what the saved project names:" << record.subject;
    return dropWorkFolder(workFolder, door);
}

// The new entries are already in place, so only the leaving ones are removed. One that cannot be
// removed is logged and does not hold up the end of the swap.
bool StagedReplacement::complete(const QString& folder, const QString& workFolder, const ProjectContentDoor& door)
{
    SwapRecord record;
    if (!readRecord(workFolder, &record))
        return false;
    for (const QString& name : qAsConst(record.leaving)) {
        if (!door.remove(entryOf(folder, name)))
            qWarning() << "replacement: an entry the saved project no longer names stays:" << entryOf(folder, name);
    }
    return dropWorkFolder(workFolder, door);
}

bool StagedReplacement::dropWorkFolder(const QString& workFolder, const ProjectContentDoor& door)
{
    // The record goes last: until then an open can still tell what the rest is.
    const bool parts = door.remove(inWork(workFolder, KeptName)) && door.remove(inWork(workFolder, OutName))
        && door.remove(inWork(workFolder, StagedName));
    if (!parts || !door.remove(workFolder)) {
        qWarning() << "replacement: the work folder stays:" << workFolder;
        return false;
    }
    return true;
}

// The old files go before the stage, which holds the done marker. If a kill came between the two
// in the other order, the next open would find .replaced without the marker and take it for a swap
// to roll back.
void StagedReplacement::finishInFolder(const QString& folder, const ProjectContentDoor& door)
{
    if (!door.remove(asideOf(folder)))
        qWarning() << "replacement: the old files stay in" << asideOf(folder);
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: the stage stays:" << stageOf(folder);
}

// A new name missing from the stage but present in the folder was already moved in, so it goes
// back to the stage. While it is still staged, the folder's entry of that name is an old one and
// stays.
bool StagedReplacement::rollBackInFolder(const QString& folder, const QStringList& newNames, const ProjectContentDoor& door)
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
    // rmdir removes only an empty folder, so a file left in .replaced would keep it.
    if (isThere(aside))
        QDir(folder).rmdir(QLatin1String(AsideName));
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: the stage stays:" << stageOf(folder);
    return true;
}

// True says that an interrupted replacement was found and dealt with here, false that there was
// none or that the door did not allow it.
bool StagedReplacement::recoverInFolder(const QString& folder, const ProjectContentDoor& door)
{
    const QString stage = stageOf(folder);
    if (!isThere(stage) && !isThere(asideOf(folder)))
        return false;
    const ProjectContentDoor::Verdict verdict = door.check(stage);
    if (verdict != ProjectContentDoor::Open && verdict != ProjectContentDoor::StillUsed)
        return false;
    if (isThere(stage + QLatin1Char('/') + QLatin1String(DoneName))) {
        qWarning() << "replacement: completing the one interrupted in" << folder;
        finishInFolder(folder, door);
        return true;
    }
    // Without a readable list of names no new file is taken back, and only the entries in
    // .replaced return.
    QStringList newNames;
    QFile ready(stage + QLatin1Char('/') + QLatin1String(ReadyName));
    if (ready.open(QIODevice::ReadOnly))
        newNames = QString::fromUtf8(ready.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ready.close();
    qWarning() << "replacement: rolling back the one interrupted in" << folder;
    rollBackInFolder(folder, newNames, door);
    return true;
}
