/*
 * Turns a parsed project document into model objects, then brings the project folder in line with
 * it. install() fills the record from the top-level fields, adds guide points and groups, and only
 * then settles undecided swaps and moves stale scene folders, because that work relies on the
 * document's scene ids and the content paths just loaded. Small helpers give a default for a value
 * of the wrong type, so one odd field does not stop a load. Folder removal is the cautious part: a
 * folder must pass several tests before it goes, and it goes to the trash.
 */
#include "projectfilereader.h"
#include <QCoreApplication>

#include "filereadcontext.h"
#include "groupfileformat.h"
#include "guidefileformat.h"
#include "guidepoint.h"
#include "mapfileformat.h"
#include "parsedprojectfile.h"
#include "projectcontentdoor.h"
#include "projectfilewriter.h"
#include "projectinstalltarget.h"
#include "projectrecord.h"
#include "runtimeinfo.h"
#include "sceneidcensus.h"
#include "siblingprojectfiles.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>

#include <limits>

const char* const ProjectFileReader::OlderFileVersion = "1.10.180604";

namespace {

// Conversions that never throw: a value of another type gives the default.
bool boolOf(const Json::Value& v, bool fallback)
{
    if (v.isBool())
        return v.asBool();
    // Numbers count as well: 0 is false, 1 or 0.5 is true. A string such as "true" gives the
    // fallback.
    if (v.isNumeric())
        return v.asDouble() != 0.0;
    return fallback;
}

int intOf(const Json::Value& v, int fallback)
{
    if (v.isInt())
        return v.asInt();
    if (v.isNumeric()) {
        // The range is tested before the cast, because casting a double outside int's range is
        // undefined. 3.7 becomes 3; 3000000000 gives the fallback, and so does a NaN, which fails
        // both comparisons.
        const double d = v.asDouble();
        if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return int(d);
    }
    return fallback;
}

const Json::Value& member(const Json::Value& object, const char* key)
{
    // Static, so the returned reference outlives the call. The isObject() test is needed because
    // jsoncpp's operator[] with a key fails on arrays, strings and numbers; with it, lookups can
    // be chained through damaged elements.
    static const Json::Value null;
    return object.isObject() ? object[key] : null;
}

// The stored project name, when it can name a file at all: no file system
// here keeps a name over 255 bytes, so a longer one is never copied whole.
constexpr int kFileNameBytesLimit = 255;

// An empty result has two meanings, told apart by *refused: it stays untouched for a missing,
// non-string or empty value, and is filled for a name that was present but not acceptable.
QString storedFileName(const Json::Value& value, QString* refused)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value.isString() || !value.getString(&begin, &end))
        return QString();
    // The length is in UTF-8 bytes, not characters. A 1000-byte value is refused, and only its
    // first 63 bytes (255 / 4) reach the log text.
    if (end - begin > kFileNameBytesLimit) {
        *refused = QString::fromUtf8(begin, kFileNameBytesLimit / 4) + QStringLiteral("… (%1 bytes)").arg(end - begin);
        return QString();
    }
    const QString name = QString::fromUtf8(begin, int(end - begin));
    if (!name.isEmpty() && !ZLVFileUtils::isBareFileName(name)) {
        *refused = name;
        return QString();
    }
    return name;
}

// Accepts ASCII digits only, unlike QChar::isDigit(), which also takes the digits of other
// scripts. A sign, a space or an empty name fails.
bool isAllDigits(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString ProjectFileReader::runningAppVersion()
{
    return ProjectFileWriter::runningAppVersion();
}

bool ProjectFileReader::readDocument(const QString& path, Json::Value* root)
{
    return ParsedProjectFile::readDocument(path, root);
}

QString ProjectFileReader::documentProblem(const QString& path)
{
    QString error;
    const std::shared_ptr<const Json::Value> document = ParsedProjectFile::look(path, &error);
    if (!document)
        return error;
    // The text parsed, so this is the one problem worded here; read and parse errors are passed on
    // as look() gave them.
    if (!holdsProject(*document))
        return QCoreApplication::translate("ProjectFileReader", "no project in it");
    return QString();
}

bool ProjectFileReader::holdsProject(const Json::Value& root)
{
    return ParsedProjectFile::holdsProject(root);
}

QString ProjectFileReader::realPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty when the file does not exist, hence the test.
    return real.isEmpty() ? path : real;
}

int ProjectFileReader::countUndefinedHotspotKinds(const Json::Value& root)
{
    int count = 0;
    const Json::Value& groups = member(root, "groups");
    if (!groups.isArray())
        return 0;
    for (const Json::Value& group : groups) {
        const Json::Value& scenes = member(group, "scenesArr");
        if (!scenes.isArray())
            continue;
        for (const Json::Value& scene : scenes) {
            const Json::Value& hots = member(scene, "hots");
            if (!hots.isArray())
                continue;
            for (const Json::Value& hot : hots) {
                // A missing type, a text or a number beyond int's range reads as 0 here and is not
                // counted; 11 and -1 are.
                const int type = intOf(member(hot, "type"), 0);
                if (hot.isObject() && (type < 0 || type > 10))
                    ++count;
            }
        }
    }
    return count;
}

void ProjectFileReader::install(ProjectInstallTarget* target, const Json::Value& root, const QString& path,
                                FolderWork folderWork)
{
    ProjectRecord* project = &target->record();
    const QString filePath = QDir::fromNativeSeparators(realPath(path));
    // For "/work/tour/a.json" cut is 10, the folder is "/work/tour" and mid(cut + 1) is "a.json".
    // Without a slash cut is -1: the folder stays empty and mid(0) is the whole path.
    const int cut = filePath.lastIndexOf(QLatin1Char('/'));
    project->m_projectDir = cut >= 0 ? filePath.left(cut) : QString();
    project->m_projectFilePath = filePath;
    SiblingProjectFiles::setOpenProjectFile(filePath);

    // The name names a file in the project folder: nothing else is accepted.
    QString refusedName;
    project->m_projectName = storedFileName(member(root, "project_name"), &refusedName);
    // Only a refused name is replaced by the file's own; a missing one leaves the project name
    // empty.
    if (!refusedName.isEmpty()) {
        qWarning() << "load: project_name is not a file name, the file's own name is used:" << refusedName;
        project->m_projectName = filePath.mid(cut + 1);
    }
    project->m_uuid = ZLVJson::toQString(member(root, "uuid"));
    const QString fileVersion = ZLVJson::toQString(member(root, "projectVersion"));
    // Set before isOlderVersion() is asked below; keep this order, since that answer decides how
    // hotspot kind codes are read.
    target->setFileVersion(fileVersion);
    project->m_initNotRotate = boolOf(member(root, "initNotRotate"), false);
    project->setAutoGPSScope(intOf(member(root, "AutoGPSScope"), 0));

    // A file without a version cannot tell which program wrote it: it is
    // treated as damaged, and no folder is judged by it.
    const bool checkStaleFolders = !fileVersion.isEmpty() && fileVersion != runningAppVersion();
    // One context serves all groups: the older-file flag travels down to the hotspot reader, and
    // hotspot type errors come back in context.errors, logged once the groups are in.
    FileReadContext context;
    context.olderFile = target->isOlderVersion(QLatin1String(OlderFileVersion));

    MapFileFormat::read(member(root, "sceneMap"), project->m_earthMap);

    GuideSetting& setting = project->m_guideSetting;
    GuideFileFormat::readSettings(member(root, "guideSetting"), &setting.InitialDisplayMode,
                                  &setting.hideUI, &setting.loop, &setting.closeAudio);
    const Json::Value& guide = member(root, "guide");
    // The writer leaves this key out when there are no guide points, so a missing array is normal.
    if (guide.isArray()) {
        for (const Json::Value& element : guide) {
            if (element.isObject())
                target->addGuidePointWithUniqueId(GuideFileFormat::readPoint(element));
        }
    }

    const Json::Value& groups = member(root, "groups");
    // The begin and end calls run even when groups is no array. A return placed between them would
    // leave the bulk install unfinished.
    target->beginBulkInstall();
    if (groups.isArray()) {
        for (const Json::Value& element : groups) {
            if (element.isObject())
                project->addGroup(GroupFileFormat::read(element, &context)); // the root group is not added twice
        }
    }
    target->endBulkInstall();
    for (const QString& problem : qAsConst(context.errors))
        qWarning() << "load:" << problem;

    // A folder is stale only by a list of ids that can be trusted: with a
    // damaged one every folder of a scene it misreads would go.
    const SceneIdCensus census(root);
    // The work waiting in the folder is the holder's: its swaps wait for its save.
    if (folderWork == FolderWork::LeaveAlone) {
        qInfo() << "load: open read-only, nothing of the folder is settled:" << filePath;
        // The model is complete at this point; only the work on the folder is left out.
        return;
    }
    // The swaps a save did not decide go the way the file just read names.
    if (const int settled = target->settleUnfinishedSwaps(census.isSound()))
        qInfo() << "load: replacements a save did not decide, settled:" << settled;
    // With an empty id list every all-digit folder would look unlisted, so a document without
    // scenes moves nothing. With an empty project folder the Scene folder would be looked up in
    // the current directory.
    if (checkStaleFolders && census.isSound() && !census.ids().isEmpty() && !project->m_projectDir.isEmpty()) {
        QString trashFolder;
        QStringList kept;
        const int moved = moveStaleSceneFolders(filePath, census.ids(), project->usedContentPaths(), &trashFolder,
                                                &kept);
        if (moved > 0) {
            // Both strings go into one arg() call, so a file name that itself contains "%2" is not
            // filled in a second time.
            const QString message =
                QCoreApplication::translate("ProjectManger",
                                            "%n scene folder(s) that \"%1\" does not list were moved to the trash, "
                                            "to %2. Take them back from there if you still need them.",
                                            nullptr, moved)
                    .arg(QFileInfo(filePath).fileName(), QDir::toNativeSeparators(trashFolder));
            target->tellMovedToTrash(message);
        }
        // Independent of the message above: one load can move some folders and fail on others, and
        // then the user is told both.
        if (!kept.isEmpty()) {
            const QString message =
                QCoreApplication::translate("ProjectManger",
                                            "%n scene folder(s) that \"%1\" does not list could not be moved to "
                                            "the trash and stay where they are, in %2: %3. The desktop's trash did "
                                            "not take them, and the program deletes nothing that may still be "
                                            "yours. Remove them yourself if you no longer need them.",
                                            nullptr, kept.size())
                    .arg(QFileInfo(filePath).fileName(),
                         QDir::toNativeSeparators(project->m_projectDir + QStringLiteral("/Scene")),
                         kept.join(QStringLiteral(", ")));
            target->tellStaleFoldersKept(message);
        }
    }
}

// Works in two passes: the first collects all-digit folders this document does not list, the
// second spares those still needed elsewhere and moves the rest. Sibling project files are
// consulted only when the first pass found something.
int ProjectFileReader::moveStaleSceneFolders(const QString& projectFile, const QSet<int>& sceneIds,
                                             const QStringList& usedPaths, QString* trashFolder,
                                             QStringList* keptInPlace)
{
    const QString projectDir = QFileInfo(projectFile).absolutePath();
    const QString sceneRoot = projectDir + QStringLiteral("/Scene");
    // Tested before listing, because QDir would list the link's target and the moves could then
    // reach folders outside the project.
    if (QFileInfo(sceneRoot).isSymLink()) {
        qWarning() << "load: the Scene folder is a link, no stale scene folder is moved:" << sceneRoot;
        return 0;
    }
    const QFileInfoList entries = QDir(sceneRoot).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QList<QPair<QFileInfo, int>> unlisted; // id -1: all digits, yet no id
    QSet<int> unlistedIds;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!isAllDigits(name))
            continue; // not a scene folder: the user's own
        bool isNumber = false;
        // toInt() ignores leading zeros and fails on overflow: "007" is kept when scene 7 is
        // listed, while "99999999999" is no id and is stored as -1.
        const int id = name.toInt(&isNumber);
        if (isNumber && sceneIds.contains(id))
            continue;
        unlisted.append({entry, isNumber ? id : -1});
        if (isNumber)
            unlistedIds.insert(id);
    }
    if (unlisted.isEmpty())
        return 0;

    // Another project file of the folder, an older copy of this one or a
    // project sharing the folder, may list the folder: it is theirs then.
    const QSet<int> listedBeside = SiblingProjectFiles::listedSceneIds(projectFile, unlistedIds);
    const ProjectContentDoor door(projectDir, usedPaths);
    int moved = 0;
    for (const auto& candidate : qAsConst(unlisted)) {
        const QFileInfo& entry = candidate.first;
        if (listedBeside.contains(candidate.second)) {
            qDebug() << "load: scene folder listed by another project file beside it, kept:" << entry.filePath();
            continue;
        }
        // A folder some scene or hotspot still uses is not stale.
        if (door.check(entry.absoluteFilePath()) == ProjectContentDoor::StillUsed)
            continue;
        QString where;
        if (!door.moveToTrash(entry.absoluteFilePath(), &where)) {
            // A folder the trash refuses is noted by name and the loop goes on, so one failure
            // does not hold up the others.
            if (keptInPlace)
                keptInPlace->append(entry.fileName());
            continue;
        }
        qWarning() << "load: stale scene folder moved to the trash:" << entry.absoluteFilePath() << where;
        if (where.isEmpty())
            continue; // a linked folder went as a link
        ++moved;
        // Set again on each counted move, so the caller gets the place of the last one: the parent
        // folder of the trashed item.
        if (trashFolder)
            *trashFolder = QFileInfo(where).absolutePath();
    }
    return moved;
}
