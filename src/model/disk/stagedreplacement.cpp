#include "stagedreplacement.h"

#include "checkedfilewriter.h"
#include "contentfilenames.h"
#include "projectcontentdoor.h"
#include "unfinishedreplacements.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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
const char* const KeptName = "aside";
const char* const OutName = "out";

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

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QJsonArray arrayOf(const QStringList& names)
{
    return QJsonArray::fromStringList(names);
}

// The entry names of a record's list; false when it is no list of bare names.
bool readNames(const QJsonValue& value, QStringList* names)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& name : value.toArray()) {
        if (!name.isString() || !ZLVFileUtils::isBareFileName(name.toString()))
            return false;
        *names << name.toString();
    }
    return true;
}

// True when the other project files of the folder that name the entry
// called name keep the swap's saved side of it and nothing of the new one:
// the saved entries going back into place is what they name too. A photo
// swap's side is its hotspot's list; a scene's preview, thumbnail and tiles
// follow the panorama a file names, the only one of them it stores.
bool othersKeepTheSaved(const QString& folder, const QString& name, const StagedReplacement::SwapRecord& record,
                        const ProjectContentDoor& door)
{
    QStringList savedSide;
    QStringList named;
    if (record.subject == UnfinishedReplacements::photoSubject(name.toInt())) {
        savedSide = record.savedContent.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        named = door.namesInsideNamedElsewhere(folder + QLatin1Char('/') + name);
    } else {
        savedSide = QStringList{record.savedContent,          ContentFileNames::preview(false),
                                ContentFileNames::preview(true), ContentFileNames::thumbnail(false),
                                ContentFileNames::thumbnail(true), QStringLiteral("1"),
                                QStringLiteral("2"),                 QStringLiteral("3")};
        named = door.namesInsideNamedElsewhere(folder);
        if (!named.contains(record.savedContent))
            return false;
    }
    return !named.isEmpty() && std::all_of(named.cbegin(), named.cend(), [&savedSide](const QString& other) {
        return savedSide.contains(other);
    });
}

QStringList unite(QStringList names, const QStringList& more)
{
    for (const QString& name : more) {
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

StagedReplacement::StagedReplacement(const QString& folder, const QString& workFolder, const ProjectContentDoor& door)
    : m_folder(folder)
    , m_work(workFolder)
    , m_door(door)
{
}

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
        if (readRecord(m_work, &m_record) != RecordState::Read || !m_door.remove(inWork(m_work, StagedName))
            || !m_door.remove(inWork(m_work, OutName))) {
            *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(m_work));
            return false;
        }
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

void StagedReplacement::abandon()
{
    const QString what = m_waiting ? inWork(m_work, StagedName) : m_work;
    if (!m_door.remove(what))
        qWarning() << "replacement: the abandoned new files stay in" << what;
}

bool StagedReplacement::commit(SwapRecord record, const QStringList& oldNames, QString* error)
{
    const QString staged = inWork(m_work, StagedName);
    const QStringList newNames = entriesOf(staged);
    // What leaves the folder leaves with the next save: never what another
    // project file of the folder names there.
    for (const QString& name : oldNames) {
        if (m_door.isNamedByAnotherProjectFile(entryOf(m_folder, name))) {
            *error = tr("%1 is used by another project file in the project's folder and stays").arg(name);
            abandon();
            return false;
        }
    }
    QStringList absent;
    for (const QString& name : newNames) {
        const bool there = isThere(entryOf(m_folder, name));
        if (there && !oldNames.contains(name)) {
            *error = tr("%1 is still used elsewhere and stays").arg(name);
            abandon();
            return false;
        }
        if (!there)
            absent << name;
    }
    if (!m_waiting && oldNames.isEmpty() && record.leaving.isEmpty())
        return addOnly(newNames, error);
    QStringList owned;
    for (const QString& name : qAsConst(record.owned)) {
        if (m_waiting || !isThere(entryOf(m_folder, name)))
            owned << name; // one there before the swap is not the swap's
    }
    record.owned = owned;
    SwapRecord merged = record;
    merged.owned = unite(record.owned, absent);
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
    if (!QDir().mkpath(outFolder)) {
        *error = tr("%1 cannot be prepared").arg(QDir::toNativeSeparators(outFolder));
        undoRound({}, {}, outFolder);
        return false;
    }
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
    if (m_waiting && !m_door.remove(outFolder))
        qWarning() << "replacement: unsaved files stay until the next save in" << outFolder;
    m_waiting = true;
    m_record = merged;
    return true;
}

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

StagedReplacement::RecordState StagedReplacement::readRecord(const QString& workFolder, SwapRecord* record)
{
    QFile file(inWork(workFolder, JournalName));
    const QFileInfo info(file.fileName());
    if (!info.exists() && !info.isSymLink())
        return RecordState::Missing;
    // Far beyond any record: a large one is something else.
    constexpr qint64 kLargestRecord = 1024 * 1024;
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestRecord || !file.open(QIODevice::ReadOnly))
        return RecordState::Untrusted;
    // A part that is a link leads out of the work folder: what lies there is not the swap's.
    for (const char* part : {StagedName, KeptName, OutName}) {
        if (QFileInfo(inWork(workFolder, part)).isSymLink())
            return RecordState::Untrusted;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return RecordState::Untrusted;
    const QJsonObject object = document.object();
    const QJsonValue subject = object.value(QStringLiteral("subject"));
    const QJsonValue saved = object.value(QStringLiteral("saved"));
    const QJsonValue fresh = object.value(QStringLiteral("new"));
    SwapRecord read;
    if (!subject.isString() || !saved.isString() || !fresh.isString()
        || !readNames(object.value(QStringLiteral("owned")), &read.owned)
        || !readNames(object.value(QStringLiteral("leaving")), &read.leaving))
        return RecordState::Untrusted;
    read.subject = subject.toString();
    read.savedContent = saved.toString();
    read.newContent = fresh.toString();
    *record = read;
    return RecordState::Read;
}

QStringList StagedReplacement::keptAside(const QString& workFolder)
{
    return entriesOf(inWork(workFolder, KeptName));
}

QString StagedReplacement::keptAsidePath(const QString& workFolder, const QString& relative)
{
    return entryOf(inWork(workFolder, KeptName), relative);
}

bool StagedReplacement::settle(const QString& folder, const QString& workFolder, Verdict verdict,
                               const ProjectContentDoor& door, const QStringList& namedByProject, QString* whyKept)
{
    switch (verdict) {
    case Verdict::RollBack:
        return rollBack(folder, workFolder, door, namedByProject, whyKept);
    case Verdict::Complete:
        return complete(folder, workFolder, door, namedByProject, whyKept);
    case Verdict::Undecided:
        break;
    }
    qWarning() << "replacement: the saved project names neither side of the swap; both stay:" << workFolder;
    *whyKept = tr("the project names neither the old nor the new content");
    return false;
}

bool StagedReplacement::rollBack(const QString& folder, const QString& workFolder, const ProjectContentDoor& door,
                                 const QStringList& namedByProject, QString* whyKept)
{
    SwapRecord record;
    if (readRecord(workFolder, &record) != RecordState::Read) {
        *whyKept = tr("its record cannot be read");
        return false;
    }
    const QString out = inWork(workFolder, OutName);
    const QString kept = inWork(workFolder, KeptName);
    // Staged or on their way out: nothing a saved file names.
    if (!door.remove(inWork(workFolder, StagedName)) || !door.remove(out) || !QDir().mkpath(out)) {
        qWarning() << "replacement: cannot be rolled back, the files stay in" << workFolder;
        *whyKept = tr("its work folder cannot be cleared");
        return false;
    }
    const QStringList keptNames = entriesOf(kept);
    bool whole = true;
    QStringList held;
    // What took a name of the saved content, or a name the folder did not
    // have; what a project file names stays, unless the saved entry of its
    // name takes its place for the project just read.
    for (const QString& name : unite(record.owned, keptNames)) {
        const QString entry = entryOf(folder, name);
        if (!isThere(entry))
            continue;
        const bool namedElsewhere =
            door.isNamedByAnotherProjectFile(entry) && !othersKeepTheSaved(folder, name, record, door);
        if (namedElsewhere || (namedByProject.contains(name) && !keptNames.contains(name))) {
            held << name;
            continue;
        }
        whole = move(entry, entryOf(out, name)) && whole;
    }
    // From here on the folder's entries of those names are the saved ones
    // coming back: a kill while they come back must not leave a record that
    // calls them the swap's, or the next open would take them out again.
    if (whole && held != record.owned) {
        SwapRecord returning = record;
        returning.owned = held;
        QString reason;
        // Not written: the saved entries still go back, only a kill meanwhile is not covered.
        if (!writeRecord(workFolder, returning, &reason))
            qWarning() << "replacement: its record cannot be written while it rolls back:" << workFolder << reason;
    }
    QStringList blocked;
    for (const QString& name : keptNames) {
        if (isThere(entryOf(folder, name)) || !move(entryOf(kept, name), entryOf(folder, name)))
            blocked << name;
    }
    if (!whole || !blocked.isEmpty()) {
        // Nothing is dropped that might be the only copy of something.
        qWarning() << "replacement: cannot be rolled back in full, the files stay in" << workFolder << blocked;
        QStringList named;
        for (const QString& name : qAsConst(blocked)) {
            if (held.contains(name))
                named << name;
        }
        *whyKept = !named.isEmpty()
            ? tr("another project file of the folder names %1, so the saved one cannot take its place")
                  .arg(named.join(QStringLiteral(", ")))
            : tr("not every file could be moved back");
        return false;
    }
    qWarning() << "replacement: rolled back to what the saved project names:" << record.subject;
    if (!dropWorkFolder(workFolder, door)) {
        *whyKept = tr("its work folder cannot be removed");
        return false;
    }
    return true;
}

bool StagedReplacement::complete(const QString& folder, const QString& workFolder, const ProjectContentDoor& door,
                                 const QStringList& namedByProject, QString* whyKept)
{
    SwapRecord record;
    if (readRecord(workFolder, &record) != RecordState::Read) {
        *whyKept = tr("its record cannot be read");
        return false;
    }
    for (const QString& name : qAsConst(record.leaving)) {
        const QString entry = entryOf(folder, name);
        if (namedByProject.contains(name) || door.isNamedByAnotherProjectFile(entry))
            continue; // still used where it is
        if (!door.remove(entry))
            qWarning() << "replacement: an entry the saved project no longer names stays:" << entry;
    }
    const QStringList held = returnWhatIsNamed(folder, inWork(workFolder, KeptName), door, namedByProject);
    if (!held.isEmpty()) {
        *whyKept = tr("another project file of the folder names %1 of the old content, and the new content has "
                      "its name")
                       .arg(held.join(QStringLiteral(", ")));
        return false;
    }
    if (!dropWorkFolder(workFolder, door)) {
        *whyKept = tr("its work folder cannot be removed");
        return false;
    }
    return true;
}

QStringList StagedReplacement::returnNamedAside(const QString& folder, const QString& workFolder,
                                                const ProjectContentDoor& door)
{
    return returnWhatIsNamed(folder, inWork(workFolder, KeptName), door, QStringList());
}

QStringList StagedReplacement::returnWhatIsNamed(const QString& folder, const QString& aside,
                                                 const ProjectContentDoor& door, const QStringList& namedByProject)
{
    QStringList held;
    for (const QString& name : entriesOf(aside)) {
        const QString entry = entryOf(folder, name);
        if (!door.isNamedByAnotherProjectFile(entry) && !(namedByProject.contains(name) && !isThere(entry)))
            continue;
        // A tile level is cut anew, under the same name, for whatever picture
        // the folder holds: old tiles back in place would be taken for the new
        // picture's, or cut over. They stay aside.
        const bool tileLevel = name == QLatin1String("1") || name == QLatin1String("2") || name == QLatin1String("3");
        if (tileLevel || isThere(entry) || !move(entryOf(aside, name), entry))
            held << name;
        else
            qWarning() << "replacement: put back where a project file names it:" << entry;
    }
    return held;
}

bool StagedReplacement::dropSettled(const QString& workFolder, const ProjectContentDoor& door)
{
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

void StagedReplacement::finishInFolder(const QString& folder, const ProjectContentDoor& door,
                                       const QStringList& namedByProject, QString* whyKept)
{
    const QStringList held = returnWhatIsNamed(folder, asideOf(folder), door, namedByProject);
    if (!held.isEmpty()) {
        *whyKept = tr("another project file of the folder names %1 of the old content, and the new content has "
                      "its name")
                       .arg(held.join(QStringLiteral(", ")));
        return;
    }
    if (!door.remove(asideOf(folder)))
        qWarning() << "replacement: the old files stay in" << asideOf(folder);
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: the stage stays:" << stageOf(folder);
}

bool StagedReplacement::rollBackInFolder(const QString& folder, const QStringList& newNames,
                                         const ProjectContentDoor& door, const QStringList& namedByProject,
                                         QString* whyKept)
{
    const QString files = stagedFilesOf(folder);
    const QString aside = asideOf(folder);
    const QStringList asideNames = entriesOf(aside);
    bool whole = true;
    for (const QString& name : newNames) {
        const QString placed = folder + QLatin1Char('/') + name;
        if (isThere(files + QLatin1Char('/') + name) || !isThere(placed))
            continue;
        // What a project file names stays, unless the old entry of its name takes its place.
        if (door.isNamedByAnotherProjectFile(placed) || (namedByProject.contains(name) && !asideNames.contains(name))) {
            whole = false;
            continue;
        }
        whole = QDir().mkpath(files) && move(placed, files + QLatin1Char('/') + name) && whole;
    }
    for (const QString& name : asideNames)
        whole = move(aside + QLatin1Char('/') + name, folder + QLatin1Char('/') + name) && whole;
    if (!whole) {
        // Nothing is dropped that might be the only copy of something.
        qWarning() << "replacement: cannot be rolled back in full, the files stay in" << aside << stageOf(folder);
        *whyKept = tr("not every file could be moved back, or a project file of the folder names it");
        return false;
    }
    if (isThere(aside) && !QDir(folder).rmdir(QLatin1String(AsideName)))
        qWarning() << "replacement: the emptied folder stays:" << aside;
    if (!door.remove(stageOf(folder)))
        qWarning() << "replacement: the stage stays:" << stageOf(folder);
    return true;
}

bool StagedReplacement::recoverInFolder(const QString& folder, const ProjectContentDoor& door,
                                        const QStringList& namedByProject, QString* whyKept)
{
    const QString stage = stageOf(folder);
    if (!isThere(stage) && !isThere(asideOf(folder)))
        return false;
    const ProjectContentDoor::Verdict verdict = door.check(stage);
    if (verdict != ProjectContentDoor::Open && verdict != ProjectContentDoor::StillUsed)
        return false;
    // A part that is a link leads out of the folder: what lies there is not the swap's.
    if (QFileInfo(asideOf(folder)).isSymLink() || QFileInfo(stagedFilesOf(folder)).isSymLink()) {
        *whyKept = tr("a folder of it is a link that leads elsewhere");
        return true;
    }
    if (isThere(stage + QLatin1Char('/') + QLatin1String(DoneName))) {
        qWarning() << "replacement: completing the one interrupted in" << folder;
        finishInFolder(folder, door, namedByProject, whyKept);
        return true;
    }
    QStringList newNames;
    QFile ready(stage + QLatin1Char('/') + QLatin1String(ReadyName));
    const QFileInfo readyInfo(ready.fileName());
    if (readyInfo.exists() || readyInfo.isSymLink()) {
        constexpr qint64 kLargestList = 1024 * 1024;
        if (readyInfo.isSymLink() || readyInfo.size() > kLargestList || !ready.open(QIODevice::ReadOnly)) {
            *whyKept = tr("its list of new files cannot be read");
            return true;
        }
        newNames = QString::fromUtf8(ready.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ready.close();
    }
    // The list is input like any file on disk: a name that leads out of the folder moves nothing.
    for (const QString& name : qAsConst(newNames)) {
        if (!ZLVFileUtils::isBareFileName(name)) {
            qWarning() << "replacement: the list of new files names what lies outside the folder, nothing moves:"
                       << folder << name;
            *whyKept = tr("its list of new files names %1, which is not in the folder").arg(name);
            return true;
        }
    }
    qWarning() << "replacement: rolling back the one interrupted in" << folder;
    if (!rollBackInFolder(folder, newNames, door, namedByProject, whyKept))
        qWarning() << "replacement: what is left stays in" << folder;
    return true;
}
