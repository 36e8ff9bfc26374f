#include "projectfilewriter.h"
#include <QCoreApplication>

#include "checkedfilewriter.h"
#include "guidefileformat.h"
#include "mapfileformat.h"
#include "projectrecord.h"
#include "projecttextbuilder.h"
#include "runtimeinfo.h"
#include "zlvjson.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

QMutex& writeMutex()
{
    static QMutex mutex;
    return mutex;
}

// Ticket of the newest snapshot written to each file (guarded by writeMutex).
QHash<QString, quint64>& writtenTickets()
{
    static QHash<QString, quint64> tickets;
    return tickets;
}

// What this program last wrote to each file (guarded by writeMutex).
QHash<QString, ProjectFileStamp>& writtenStamps()
{
    static QHash<QString, ProjectFileStamp> stamps;
    return stamps;
}

} // namespace

QString ProjectFileWriter::runningAppVersion()
{
    const QString version = RunTimeInfo::instance()->getAppVersion();
    return version.isEmpty() ? QStringLiteral(ZLV_APP_VERSION) : version;
}

Json::Value ProjectFileWriter::projectJson(const ProjectRecord& project, Variant variant,
                                           const QString& projectName)
{
    // A copy keeps the guided tour too: it is the user's work.
    Q_UNUSED(variant)
    // Read back from the save's own text, so that there is one writer of the
    // project file and a copy's file is laid out as a save's.
    ProjectTextBuilder builder(project, projectName);
    builder.build();
    QByteArray text;
    for (const std::string& part : builder.takeText())
        text.append(part.data(), int(part.size()));
    Json::Value root;
    QString error;
    if (!ZLVJson::parse(text, &root, &error)) {
        // Only a number the parser refuses (an infinity in the model) gets
        // here; the saved file would not open again either.
        qCritical() << "the project's own text cannot be read back:" << error;
        return Json::Value();
    }
    return root;
}

QString ProjectFileWriter::rebasedPath(const QString& path, const QString& projectDir, const QString& copyDir)
{
    if (path.isEmpty() || projectDir.isEmpty() || copyDir.isEmpty() || path.contains(QStringLiteral("://")))
        return path;
    const QString from = QDir::cleanPath(QDir::fromNativeSeparators(projectDir));
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (clean != from && !clean.startsWith(from + QLatin1Char('/')))
        return path;
    return QDir::cleanPath(QDir::fromNativeSeparators(copyDir)) + clean.mid(from.size());
}

void ProjectFileWriter::rebaseHotspotLinks(Json::Value* root, const QString& projectDir, const QString& copyDir)
{
    static const char* const kLinkKey = "hotpint_vedio_link";
    // Local videos keep their file inside a file URL or an inline frame.
    static const char* const kCodeKey = "hotpint_code";
    if (root->isArray()) {
        for (Json::Value& item : *root)
            rebaseHotspotLinks(&item, projectDir, copyDir);
        return;
    }
    if (!root->isObject())
        return;
    for (const std::string& key : root->getMemberNames()) {
        Json::Value& value = (*root)[key];
        if (key == kLinkKey && value.isString()) {
            const QString link = ZLVJson::toQString(value);
            const QString rebased = rebasedPath(link, projectDir, copyDir);
            if (rebased != link)
                value = ZLVJson::fromQString(rebased);
        } else if (key == kCodeKey && value.isString()) {
            const QString code = ZLVJson::toQString(value);
            const QString from = QDir::cleanPath(QDir::fromNativeSeparators(projectDir)) + QLatin1Char('/');
            const QString to = QDir::cleanPath(QDir::fromNativeSeparators(copyDir)) + QLatin1Char('/');
            QString rebased = code;
            rebased.replace(from, to);
            rebased.replace(QString(from).replace(QLatin1Char(' '), QStringLiteral("%20")),
                            QString(to).replace(QLatin1Char(' '), QStringLiteral("%20")));
            if (rebased != code)
                value = ZLVJson::fromQString(rebased);
        } else {
            rebaseHotspotLinks(&value, projectDir, copyDir);
        }
    }
}

Json::Value ProjectFileWriter::projectRecord(const ProjectRecord& project, const QString& projectName)
{
    Json::Value root(Json::objectValue);
    root["version"] = RunTimeInfo::instance()->getEdition();
    root["projectVersion"] = ZLVJson::fromQString(runningAppVersion());
    root["project_name"] = ZLVJson::fromQString(projectName);
    root["uuid"] = ZLVJson::fromQString(project.m_uuid);
    root["initNotRotate"] = project.m_initNotRotate;
    root["AutoGPSScope"] = project.getAutoGPSScope();
    root["sceneMap"] = MapFileFormat::write(project.m_earthMap);
    root["groups"] = Json::Value(Json::arrayValue);

    const GuideSetting& s = project.m_guideSetting;
    root["guideSetting"] = GuideFileFormat::writeSettings(s.InitialDisplayMode, s.hideUI, s.loop, s.closeAudio);
    if (!project.m_guidePoints.isEmpty()) {
        Json::Value& guide = root["guide"];
        guide = Json::Value(Json::arrayValue);
        for (const GuidePoint* point : project.m_guidePoints)
            guide.append(GuideFileFormat::writePoint(point));
    }
    return root;
}

std::string ProjectFileWriter::toText(const Json::Value& root)
{
    // A project's next save is about as long as its last one; a little room
    // to grow keeps it to one allocation.
    static std::atomic<size_t> lastSize{0};
    std::string text =
        ZLVJson::toStyledString(root, ZLVJson::Indent::ThreeSpaces, lastSize.load(std::memory_order_relaxed) * 9 / 8);
    lastSize.store(text.size(), std::memory_order_relaxed);
    return text;
}

quint64 ProjectFileWriter::nextTicket()
{
    static QAtomicInteger<quint64> counter(0);
    return ++counter;
}

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool ProjectFileWriter::writeFile(const QString& path, const std::string& text, quint64 ticket, QString* error)
{
    return writeOwnFile(path, text, ticket, ProjectFileStamp(), nullptr, error) == Outcome::Written;
}

ProjectFileWriter::Outcome ProjectFileWriter::writeOwnFile(const QString& path, const std::string& text, quint64 ticket,
                                                           const ProjectFileStamp& expected, ProjectFileStamp* found,
                                                           QString* error)
{
    if (path.isEmpty()) {
        setError(error, QCoreApplication::translate("ProjectFileWriter", "no file name"));
        return Outcome::Failed;
    }
    QMutexLocker locker(&writeMutex());

    const QString key = QFileInfo(path).absoluteFilePath();
    if (writtenTickets().value(key, 0) > ticket) {
        qDebug() << "save: a newer snapshot of" << path << "is already written";
        if (found)
            *found = writtenStamps().value(key, ProjectFileStamp::unknown(path));
        return Outcome::Written;
    }
    // Without an expected stamp (writeFile) the caller has made sure the file is its own.
    const bool checked = !expected.path().isEmpty();
    // A file another program removed is written anew: nothing is written over.
    const QFileInfo onDisk(path);
    const bool nothingThere = !onDisk.exists() && !onDisk.isSymLink();
    if (checked && !nothingThere && !expected.stillOnDisk()) {
        const auto last = writtenStamps().constFind(key);
        if (last == writtenStamps().constEnd() || !last->stillOnDisk()) {
            qWarning() << "save: another program changed" << path << "since this program read or wrote it";
            if (found)
                *found = ProjectFileStamp::ofFile(path);
            setError(error, QCoreApplication::translate("ProjectFileWriter", "changed by another program"));
            return Outcome::ChangedOnDisk;
        }
    }
    QString cause;
    if (!CheckedFileWriter::write(path, text.data(), qint64(text.size()), &cause)) {
        qWarning() << "save: cannot write" << path << cause;
        setError(error, cause);
        return Outcome::Failed;
    }
    // A temporary file a killed save left beside the file stays: its name
    // cannot tell it from a copy the user made.
    writtenTickets().insert(key, ticket);
    const ProjectFileStamp stamp = ProjectFileStamp::ofWritten(path, text.data(), qint64(text.size()));
    writtenStamps().insert(key, stamp);
    if (found)
        *found = stamp;
    return Outcome::Written;
}
