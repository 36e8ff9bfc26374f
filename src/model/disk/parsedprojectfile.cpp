/*
 * Keeps at most one parse result for the whole process, so that looking at a project file and then
 * reading it costs a single parse. look() and take() both lift that result out of the shared slot,
 * or parse afresh when the path, time or size differ. look() then puts it back, while take() hands
 * the document to its caller and leaves nothing behind. The mutex guards the slot alone; parsing
 * runs outside it.
 */
#include "parsedprojectfile.h"
#include <QCoreApplication>

#include "zlvjson.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct FileStamp
{
    QString path;
    qint64 modifiedMs = -1;
    qint64 size = -1;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        // A missing file is stamped -1 and -1, so a failure kept for it matches until the file
        // appears.
        return {info.absoluteFilePath(), info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1,
                info.exists() ? info.size() : -1};
    }
    bool operator==(const FileStamp& other) const
    {
        return path == other.path && modifiedMs == other.modifiedMs && size == other.size;
    }
};

struct Kept
{
    FileStamp stamp;
    std::shared_ptr<Json::Value> document; // null: the parse failed
    QString error;
};

QMutex s_mutex;
std::unique_ptr<Kept> s_kept;

std::unique_ptr<Kept> parse(const QString& path)
{
    auto kept = std::make_unique<Kept>();
    // Stamped before reading: if the file changes meanwhile, the next comparison fails and it is
    // parsed again.
    kept->stamp = FileStamp::of(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        kept->error = file.errorString();
        return kept;
    }
    auto document = std::make_shared<Json::Value>();
    if (ZLVJson::parse(file.readAll(), document.get(), &kept->error))
        kept->document = document;
    else if (kept->error.isEmpty())
        kept->error = QCoreApplication::translate("ParsedProjectFile", "not JSON");
    return kept;
}

// Kept result for path when the file is unchanged, else a fresh parse.
std::unique_ptr<Kept> keptOrParsed(const QString& path)
{
    QMutexLocker locker(&s_mutex);
    // Moved out, not copied, so take() can find itself the sole owner; another thread asking
    // meanwhile parses for itself.
    if (s_kept && s_kept->stamp == FileStamp::of(path))
        return std::move(s_kept);
    locker.unlock();
    return parse(path);
}

} // namespace

bool ParsedProjectFile::readDocument(const QString& path, Json::Value* root)
{
    Json::Value document;
    QString error;
    // root is left untouched on failure; error is empty when the text is valid JSON but no object.
    if (!take(path, &document, &error) || !document.isObject()) {
        qWarning() << "load: not a project file:" << path << error;
        return false;
    }
    root->swap(document);
    return true;
}

bool ParsedProjectFile::holdsProject(const Json::Value& root)
{
    return root.isObject() && (root.isMember("groups") || root.isMember("project_name"));
}

std::shared_ptr<const Json::Value> ParsedProjectFile::look(const QString& path, QString* error)
{
    std::unique_ptr<Kept> kept = keptOrParsed(path);
    if (error)
        *error = kept->error;
    // Shared before kept is moved away; the caller's document outlives a later take() or forget().
    std::shared_ptr<const Json::Value> document = kept->document;
    QMutexLocker locker(&s_mutex);
    s_kept = std::move(kept);
    return document;
}

bool ParsedProjectFile::take(const QString& path, Json::Value* root, QString* error)
{
    std::unique_ptr<Kept> kept = keptOrParsed(path);
    if (error)
        *error = kept->error;
    if (!kept->document)
        return false;
    // Looks may still hold the document; only then is it copied.
    if (kept->document.use_count() == 1)
        root->swap(*kept->document);
    else
        *root = *kept->document;
    return true;
}

void ParsedProjectFile::forget()
{
    QMutexLocker locker(&s_mutex);
    s_kept.reset();
}
