/*
 * Finds out what the other project files in a folder refer to, so that what they share with the
 * open project can be kept. listedSceneIds checks a given set of ids straight against the files;
 * listedPaths gathers paths through NamedPaths and keeps each file's answer in a store until its
 * stamp changes. readAhead fills that store on a worker thread, and one mutex guards it. Both
 * searches pass over the project's own file and files that are too large, unreadable or no
 * project.
 */
#include "siblingprojectfiles.h"

#include "groupmanger.h"
#include "jsonfield.h"
#include "localvideocode.h"
#include "projectfilereader.h"
#include "sceneidcensus.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>
#include <QtConcurrent>

#include <limits>

namespace {

// Far beyond any project file the program writes: a file this large named
// like one is something else, and is not read into memory.
constexpr qint64 kLargestProjectFile = qint64(512) * 1024 * 1024;

// Those of ids written anywhere in the text as a whole number: only these
// may be listed. One pass over the text, however many ids are asked about.
QSet<int> idsNamedIn(const QByteArray& text, const QSet<int>& ids)
{
    // A cheap sieve before parsing: digits count wherever they stand, so 12 is found in -12 and in
    // a12b as well. Extra hits do no harm, since the caller checks them against the parsed file.
    QSet<int> named;
    const char* const end = text.constData() + text.size();
    for (const char* c = text.constData(); c < end;) {
        if (*c < '0' || *c > '9') {
            ++c;
            continue;
        }
        qint64 number = 0;
        for (; c < end && *c >= '0' && *c <= '9'; ++c) {
            // Adding stops once the number is past the int range, so a digit run of whatever
            // length cannot overflow qint64. The loop still consumes the remaining digits, or
            // their tail would be read as a new number.
            if (number <= std::numeric_limits<int>::max())
                number = number * 10 + (*c - '0');
        }
        if (number <= std::numeric_limits<int>::max() && ids.contains(int(number)))
            named.insert(int(number));
    }
    return named;
}

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// The paths a project document names inside its folder, gathered by the
// keys its groups, scenes and hotspots are written under.
class NamedPaths
{
public:
    explicit NamedPaths(const QString& projectDir)
        : m_root(cleanAbsolute(projectDir))
    {
    }

    // The three passes may find the same path, and the set keeps it once. The census and the known
    // keys turn ids and bare names into paths, which sweep could not recognise as such.
    void collect(const Json::Value& root)
    {
        const SceneIdCensus census(root);
        for (int id : census.ids())
            add(m_root + QStringLiteral("/Scene/") + QString::number(id));
        const Json::Value& groups = JsonField::member(root, "groups");
        if (groups.isArray()) {
            for (const Json::Value& group : groups)
                collectGroup(group);
        }
        sweep(root);
    }

    QStringList paths() const
    {
        QStringList sorted(m_paths.cbegin(), m_paths.cend());
        sorted.sort();
        return sorted;
    }

private:
    void collectGroup(const Json::Value& group)
    {
        addIn(QStringLiteral("Sound"), GroupManger::musicFileName(JsonField::toString(group, "back_music")));
        addIn(QStringLiteral("Map"), JsonField::toString(group, "src"));
        const Json::Value& scenes = JsonField::member(group, "scenesArr");
        if (!scenes.isArray())
            return;
        for (const Json::Value& scene : scenes) {
            addIn(QStringLiteral("Sound"), GroupManger::musicFileName(JsonField::toString(scene, "back_music")));
            const Json::Value& hots = JsonField::member(scene, "hots");
            if (!hots.isArray())
                continue;
            for (const Json::Value& hot : hots)
                collectHotspot(hot);
        }
    }

    void collectHotspot(const Json::Value& hot)
    {
        if (!hot.isObject())
            return;
        const Json::Value& id = JsonField::member(hot, "hotpint_id");
        if (id.isIntegral()) {
            // Hotspot 10001 gives the folder Photo/10001 and each image named inside it. addIn
            // checks only the name, so the folder part may contain a slash.
            const QString photos = QStringLiteral("Photo/") + QString::number(id.asInt64());
            add(m_root + QLatin1Char('/') + photos);
            const Json::Value& images = JsonField::member(hot, "hotpint_image");
            if (images.isArray()) {
                for (const Json::Value& image : images)
                    addIn(photos, JsonField::toString(image, "src"));
            }
        }
        // A bare document name lies in the PDF folder; a path is swept below.
        addIn(QStringLiteral("PDF"), JsonField::toString(hot, "hotpint_vedio_link"));
        const QString video = LocalVideoCode::pathIn(JsonField::toString(hot, "hotpint_code"));
        if (!video.isEmpty()) {
            add(video);
            // The video of a project that was moved is looked for in its Video folder.
            addIn(QStringLiteral("Video"), QFileInfo(video).fileName());
        }
        addIn(QStringLiteral("HotPoint"), JsonField::toString(hot, "pic"));
        addIn(QStringLiteral("HotPoint"), JsonField::toString(hot, "active"));
    }

    // Any text of the document that is a local path or file URL into the folder.
    void sweep(const Json::Value& value)
    {
        if (value.isArray() || value.isObject()) {
            // For an object the loop runs over the member values, not the key names, so texts at
            // each depth are reached.
            for (const Json::Value& item : value)
                sweep(item);
            return;
        }
        if (!value.isString())
            return;
        const QString text = ZLVJson::toQString(value);
        // The text ./Sound/a.mp3 becomes the root plus /Sound/a.mp3, as mid(1) drops only the dot.
        // A plain title matches no branch; an absolute path elsewhere on the disk does, but add
        // drops it.
        if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            add(QUrl(text).toLocalFile());
        else if (text.startsWith(QLatin1String("./")))
            add(m_root + text.mid(1));
        else if (QDir::isAbsolutePath(text))
            add(text);
    }

    void addIn(const QString& folder, const QString& name)
    {
        if (ZLVFileUtils::isBareFileName(name))
            add(m_root + QLatin1Char('/') + folder + QLatin1Char('/') + name);
    }

    void add(const QString& path)
    {
        if (path.isEmpty())
            return;
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        // The slash keeps neighbours out: with the root /p/tour, /p/tour2/a fails. Cleaning comes
        // first, so that /p/tour/../b does not pass by its beginning. The root itself is not kept
        // either.
        if (clean.startsWith(m_root + QLatin1Char('/')))
            m_paths.insert(clean);
    }

    QString m_root;
    QSet<QString> m_paths;
};

// What one project file beside the open one names, as of its stamp.
struct ListedByFile
{
    qint64 size = -1;
    qint64 modifiedMs = -1;
    qint64 changedMs = -1;
    QStringList paths;

    static ListedByFile stampOf(const QFileInfo& file)
    {
        ListedByFile stamp;
        stamp.size = file.size();
        stamp.modifiedMs = file.lastModified().toMSecsSinceEpoch();
        // The metadata time can tell apart a file replaced by one of the same size and
        // modification time.
        stamp.changedMs = file.metadataChangeTime().toMSecsSinceEpoch();
        return stamp;
    }
    bool sameStamp(const ListedByFile& other) const
    {
        return size == other.size && modifiedMs == other.modifiedMs && changedMs == other.changedMs;
    }
};

// Guards s_listed and s_openProjectFile, as listedPaths may be running on the thread started by
// readAhead.
QMutex s_mutex;
QHash<QString, ListedByFile> s_listed; // by the file's clean absolute path
QString s_openProjectFile;

// Parsed now: what the file names, nothing for a damaged or foreign file.
QStringList readNamedPaths(const QFileInfo& sibling, const QString& projectDir)
{
    if (sibling.size() > kLargestProjectFile) {
        qWarning() << "too large for a project file, passed over:" << sibling.filePath();
        return QStringList();
    }
    QFile file(sibling.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "project file beside it cannot be read, passed over:" << sibling.filePath()
                   << file.errorString();
        return QStringList();
    }
    Json::Value root;
    QString error;
    if (!ZLVJson::parse(file.readAll(), &root, &error) || !ProjectFileReader::holdsProject(root)) {
        qWarning() << "not a project file, passed over:" << sibling.filePath() << error;
        return QStringList();
    }
    return SiblingProjectFiles::pathsNamedBy(root, projectDir);
}

bool isSameFile(const QFileInfo& file, const QString& other)
{
    if (other.isEmpty())
        return false;
    if (cleanAbsolute(file.filePath()) == cleanAbsolute(other))
        return true;
    // Two different paths can still lead to one file through a link. canonicalFilePath is empty
    // for a file that does not exist, and two empty answers must not count as equal.
    const QString real = file.canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(other).canonicalFilePath();
}

} // namespace

QSet<int> SiblingProjectFiles::listedSceneIds(const QString& projectFile, const QSet<int>& ids)
{
    QSet<int> listed;
    if (ids.isEmpty())
        return listed;
    const QFileInfo self(projectFile);
    const QString selfReal = self.canonicalFilePath();
    const QFileInfoList siblings =
        self.absoluteDir().entryInfoList({QStringLiteral("*.zlv")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& sibling : siblings) {
        if (sibling.canonicalFilePath() == selfReal)
            continue;
        if (sibling.size() > kLargestProjectFile) {
            qWarning() << "load: too large for a project file, passed over:" << sibling.filePath();
            continue;
        }
        QFile file(sibling.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "load: project file beside it cannot be read, passed over:" << sibling.filePath()
                       << file.errorString();
            continue;
        }
        const QByteArray text = file.readAll();
        // Ids already found are no longer asked for, so a file that names nothing new is skipped
        // without parsing.
        const QSet<int> named = idsNamedIn(text, ids - listed);
        if (named.isEmpty())
            continue;
        Json::Value root;
        QString error;
        if (!ZLVJson::parse(text, &root, &error) || !ProjectFileReader::holdsProject(root)) {
            qWarning() << "load: not a project file, passed over:" << sibling.filePath() << error;
            continue;
        }
        // A damaged list still names its readable ids; keeping their folders is safe.
        const SceneIdCensus census(root);
        // Only ids in the file's census count, so a 1001 that is merely a width drops out here.
        // listed stays within ids, so equal sizes mean that all are found and the remaining files
        // need not be read.
        listed += named & census.ids();
        if (listed.size() == ids.size())
            break;
    }
    return listed;
}

QStringList SiblingProjectFiles::listedPaths(const QString& projectDir, const QString& ownProjectFile)
{
    QStringList listed;
    if (projectDir.isEmpty())
        return listed;
    const QString root = cleanAbsolute(projectDir);
    const QFileInfoList siblings =
        QDir(root).entryInfoList({QStringLiteral("*.zlv")}, QDir::Files | QDir::Hidden, QDir::Name);
    QSet<QString> seen;
    for (const QFileInfo& sibling : siblings) {
        if (isSameFile(sibling, ownProjectFile))
            continue;
        const QString key = cleanAbsolute(sibling.filePath());
        // Noted before the lookup, so that the removal at the end spares this file. The own
        // project file was skipped above, so an entry for it is dropped there.
        seen.insert(key);
        // Stamped before reading: if the file changes in between, the old stamp is stored and the
        // next call parses it again.
        ListedByFile now = ListedByFile::stampOf(sibling);
        {
            QMutexLocker locker(&s_mutex);
            const auto kept = s_listed.constFind(key);
            if (kept != s_listed.cend() && kept->sameStamp(now)) {
                listed += kept->paths;
                continue;
            }
        }
        // Parsed outside the lock: another thread's removals need not wait for it.
        now.paths = readNamedPaths(sibling, root);
        listed += now.paths;
        QMutexLocker locker(&s_mutex);
        // A file that gave no paths is stored too, so it is not read again until its stamp
        // changes.
        s_listed.insert(key, now);
    }
    // Files gone from the folder are forgotten.
    QMutexLocker locker(&s_mutex);
    const QString prefix = root + QLatin1Char('/');
    for (auto it = s_listed.begin(); it != s_listed.end();) {
        // Only files directly in this folder are considered; the store may also hold entries of
        // other project folders, and those must stay.
        if (it.key().startsWith(prefix) && it.key().indexOf(QLatin1Char('/'), prefix.size()) < 0
            && !seen.contains(it.key()))
            it = s_listed.erase(it);
        else
            ++it;
    }
    return listed;
}

QStringList SiblingProjectFiles::pathsNamedBy(const Json::Value& root, const QString& projectDir)
{
    NamedPaths named(projectDir);
    named.collect(root);
    return named.paths();
}

// Both strings are captured by value because the task can outlive this call. It runs listedPaths
// for its effect on the store and drops the returned list.
void SiblingProjectFiles::readAhead(const QString& projectDir, const QString& ownProjectFile)
{
    if (projectDir.isEmpty())
        return;
    // Only the store is filled: nothing waits for the result.
    QtConcurrent::run([projectDir, ownProjectFile]() { listedPaths(projectDir, ownProjectFile); });
}

// An empty path is stored but starts no reading. The lock ends before readAhead, as only the
// assignment needs it.
void SiblingProjectFiles::setOpenProjectFile(const QString& path)
{
    {
        QMutexLocker locker(&s_mutex);
        s_openProjectFile = path;
    }
    if (!path.isEmpty())
        readAhead(QFileInfo(path).absolutePath(), path);
}

// Returns a copy made under the lock, so a later setOpenProjectFile does not change what the
// caller holds.
QString SiblingProjectFiles::openProjectFile()
{
    QMutexLocker locker(&s_mutex);
    return s_openProjectFile;
}
