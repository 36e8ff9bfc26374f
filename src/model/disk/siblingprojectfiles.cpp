#include "siblingprojectfiles.h"

#include "parsedprojectfile.h"
#include "projectfileuses.h"
#include "sceneidcensus.h"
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
#include <QtConcurrent>

#include <algorithm>
#include <limits>

namespace {

// Far beyond any project file the program writes: a file this large named
// like one is something else, and is not read into memory.
constexpr qint64 kLargestProjectFile = qint64(512) * 1024 * 1024;

// Those of ids written anywhere in the text as a whole number: only these
// may be listed. One pass over the text, however many ids are asked about.
QSet<int> idsNamedIn(const QByteArray& text, const QSet<int>& ids)
{
    QSet<int> named;
    const char* const end = text.constData() + text.size();
    for (const char* c = text.constData(); c < end;) {
        if (*c < '0' || *c > '9') {
            ++c;
            continue;
        }
        qint64 number = 0;
        for (; c < end && *c >= '0' && *c <= '9'; ++c) {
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

// What one project file beside the open one names, as of its stamp.
struct ListedByFile
{
    qint64 size = -1;
    qint64 modifiedMs = -1;
    qint64 changedMs = -1;
    QStringList paths;
    bool unreadable = false;

    static ListedByFile stampOf(const QFileInfo& file)
    {
        ListedByFile stamp;
        stamp.size = file.size();
        stamp.modifiedMs = file.lastModified().toMSecsSinceEpoch();
        stamp.changedMs = file.metadataChangeTime().toMSecsSinceEpoch();
        return stamp;
    }
    bool sameStamp(const ListedByFile& other) const
    {
        return size == other.size && modifiedMs == other.modifiedMs && changedMs == other.changedMs;
    }
};

QMutex s_mutex;
QHash<QString, ListedByFile> s_listed; // by the file's clean absolute path
QString s_openProjectFile;
QSet<QString> s_noticed; // unreadable files the user was told of

// Parsed now: what the file names; a damaged or foreign file names nothing
// and is marked unreadable.
void readNamedPaths(const QFileInfo& sibling, const QString& projectDir, ListedByFile* listed)
{
    listed->unreadable = true;
    if (sibling.size() > kLargestProjectFile) {
        qWarning() << "too large for a project file, it protects the whole folder:" << sibling.filePath();
        return;
    }
    QFile file(sibling.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "project file beside it cannot be read, it protects the whole folder:" << sibling.filePath()
                   << file.errorString();
        return;
    }
    Json::Value root;
    QString error;
    if (!ZLVJson::parse(file.readAll(), &root, &error) || !ParsedProjectFile::holdsProject(root)) {
        qWarning() << "not a project file, it protects the whole folder:" << sibling.filePath() << error;
        return;
    }
    listed->unreadable = false;
    listed->paths = ProjectFileUses::pathsOf(root, projectDir);
}

bool isSameFile(const QFileInfo& file, const QString& other)
{
    if (other.isEmpty())
        return false;
    if (cleanAbsolute(file.filePath()) == cleanAbsolute(other))
        return true;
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
        const QSet<int> named = idsNamedIn(text, ids - listed);
        if (named.isEmpty())
            continue;
        Json::Value root;
        QString error;
        if (!ZLVJson::parse(text, &root, &error) || !ParsedProjectFile::holdsProject(root)) {
            qWarning() << "load: not a project file, passed over:" << sibling.filePath() << error;
            continue;
        }
        // A damaged list still names its readable ids; keeping their folders is safe.
        const SceneIdCensus census(root);
        listed += named & census.ids();
        if (listed.size() == ids.size())
            break;
    }
    return listed;
}

SiblingProjectFiles::Listing SiblingProjectFiles::listedPaths(const QString& projectDir, const QString& ownProjectFile)
{
    Listing listed;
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
        seen.insert(key);
        ListedByFile now = ListedByFile::stampOf(sibling);
        {
            QMutexLocker locker(&s_mutex);
            const auto kept = s_listed.constFind(key);
            if (kept != s_listed.cend() && kept->sameStamp(now)) {
                listed.paths += kept->paths;
                if (kept->unreadable)
                    listed.unreadable << key;
                continue;
            }
        }
        // Parsed outside the lock: another thread's removals need not wait for it.
        readNamedPaths(sibling, root, &now);
        listed.paths += now.paths;
        if (now.unreadable)
            listed.unreadable << key;
        QMutexLocker locker(&s_mutex);
        s_listed.insert(key, now);
    }
    // Files gone from the folder are forgotten.
    QMutexLocker locker(&s_mutex);
    const QString prefix = root + QLatin1Char('/');
    for (auto it = s_listed.begin(); it != s_listed.end();) {
        if (it.key().startsWith(prefix) && it.key().indexOf(QLatin1Char('/'), prefix.size()) < 0
            && !seen.contains(it.key()))
            it = s_listed.erase(it);
        else
            ++it;
    }
    // Each file's list comes in order; only several files need a sort.
    if (!std::is_sorted(listed.paths.cbegin(), listed.paths.cend()))
        std::sort(listed.paths.begin(), listed.paths.end());
    return listed;
}

bool SiblingProjectFiles::firstNoticeOf(const QString& unreadableFile)
{
    QMutexLocker locker(&s_mutex);
    if (s_noticed.contains(unreadableFile))
        return false;
    s_noticed.insert(unreadableFile);
    return true;
}

void SiblingProjectFiles::readAhead(const QString& projectDir, const QString& ownProjectFile)
{
    if (projectDir.isEmpty())
        return;
    // Only the store is filled: nothing waits for the result.
    QtConcurrent::run([projectDir, ownProjectFile]() { listedPaths(projectDir, ownProjectFile); });
}

void SiblingProjectFiles::setOpenProjectFile(const QString& path)
{
    {
        QMutexLocker locker(&s_mutex);
        s_openProjectFile = path;
    }
    if (!path.isEmpty())
        readAhead(QFileInfo(path).absolutePath(), path);
}

QString SiblingProjectFiles::openProjectFile()
{
    QMutexLocker locker(&s_mutex);
    return s_openProjectFile;
}
