/*
 * Keeps the user's settings in memory as one shared object and stores them as JSON. The first
 * instance() call creates the object and runs load(); edits then change only memory until save()
 * or the destructor writes the whole file again. A second, smaller file in a folder named after
 * the application version holds a single flag and goes through loadConf() and saveConf() alone.
 * Custom icon records are handed out as raw pointers, so their lifetime is tied to the list kept
 * here.
 */
#include "configdata.h"

#include "checkedfilewriter.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <utility>

// Keyed by record address, so clearIcons() must empty it together with the list, or its keys would
// point at deleted records.
QMap<IconCustomData*, int> customIconStates;

ConfigData* ConfigData::s_instance = nullptr;

namespace {

// Gives one project one map key: "C:\a\b" and "C:/a/b" both become "C:/a/b", so adding the second
// replaces the first.
QString withForwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool readJsonFile(const QString& path, Json::Value* root)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Valid JSON whose root is not an object, such as [], counts as a failure, because the member
    // helpers look keys up by name.
    return ZLVJson::parse(file.readAll(), root) && root->isObject();
}

[[nodiscard]] bool writeJsonFile(const QString& path, const Json::Value& root)
{
    QString cause;
    if (!CheckedFileWriter::write(path, ZLVJson::toStyledBytes(root, ZLVJson::Indent::Tab), &cause)) {
        qWarning().noquote() << QStringLiteral("%1 could not be written: %2").arg(path, cause);
        return false;
    }
    return true;
}

QString textMember(const Json::Value& object, const char* key)
{
    return ZLVJson::toQString(object.get(key, Json::Value()));
}

bool boolMember(const Json::Value& object, const char* key)
{
    const Json::Value value = object.get(key, Json::Value());
    return value.isConvertibleTo(Json::booleanValue) && value.asBool();
}

// The check comes first because asInt() fails on unsuitable values. 3.7 gives 3, while a missing
// key, the text "5" or 3000000000 gives 0.
int intMember(const Json::Value& object, const char* key)
{
    const Json::Value value = object.get(key, Json::Value());
    return value.isConvertibleTo(Json::intValue) ? value.asInt() : 0;
}

const Json::Value& arrayMember(const Json::Value& object, const char* key)
{
    // The result is a reference, so the fallback must outlive the call. Callers can loop over a
    // missing or mistyped key without a check of their own.
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& value = object[key];
    return value.isArray() ? value : empty;
}

} // namespace

ConfigData* ConfigData::instance()
{
    if (!s_instance) {
        s_instance = new ConfigData;
        s_instance->load();
    }
    return s_instance;
}

// Saving comes before clearIcons() because save() walks the icon records.
ConfigData::~ConfigData()
{
    // The run is ending: there is no one left to tell but the log.
    if (!save())
        qWarning() << "user settings: this run's changes are lost; the file keeps the last ones written";
    if (s_instance == this)
        s_instance = nullptr;
    clearIcons();
}

// Deletes the records themselves, so a hotspot's customIcon pointer taken earlier must not be used
// after this.
void ConfigData::clearIcons()
{
    qDeleteAll(m_iconCustoms);
    m_iconCustoms.clear();
    customIconStates.clear();
}

QString ConfigData::getConfigFilePath()
{
    return ZLVFileUtils::getConfigPath() + QStringLiteral("zlv_config.conf");
}

// Also creates the folder, so saveConf() can write on a version's first run. If that fails, the
// path is still returned and opening the file fails later.
QString ConfigData::getConfPath()
{
    const QString folder = ZLVFileUtils::getConfigPath() + RunTimeInfo::instance()->getAppVersion();
    if (!QDir().mkpath(folder))
        qWarning() << "mkpath failed:" << folder;
    return folder + QStringLiteral("/config.conf");
}

// With no readable file every member keeps its current value.
void ConfigData::load()
{
    Json::Value root;
    if (!readJsonFile(getConfigFilePath(), &root))
        return;

    for (const Json::Value& entry : arrayMember(root, "recently_project")) {
        if (!entry.isObject())
            continue;
        const QString path = textMember(entry, "project_name");
        // Projects whose file no longer exists are left out here and again in save(), so they
        // vanish from the list on disk.
        if (ZLVFileUtils::isFile(path))
            m_recentProjects[withForwardSlashes(path)] = textMember(entry, "create_time");
    }

    m_lastProjectPath = textMember(root, "last_project_path");
    m_imagePath = textMember(root, "image_path");
    m_musicPath = textMember(root, "music_path");
    m_videoPath = textMember(root, "video_Path");
    m_projectPath = textMember(root, "project_path");

    m_initSysLanguage = boolMember(root, "initsyslanguage");
    // The stored language counts only once the flag is set. save() always sets it, so a file
    // without it gives 0, and after the next save the chosen number is kept.
    m_language = m_initSysLanguage ? intMember(root, "language") : 0;
    m_ignoreUpdateDlg = boolMember(root, "Ignore_Update_dlg");

    clearIcons();
    for (const Json::Value& entry : arrayMember(root, "icon_custom")) {
        if (!entry.isObject())
            continue;
        const QString pic = textMember(entry, "pic");
        const QString active = textMember(entry, "active");
        // Both names become paths inside the HotPoint folders.
        if (!ZLVFileUtils::isBareFileName(pic) || !ZLVFileUtils::isBareFileName(active)) {
            qWarning() << "custom icon dropped, its picture names are not plain file names:"
                       << pic << active;
            continue;
        }
        auto* icon = new IconCustomData(intMember(entry, "type"), pic, active,
                                        boolMember(entry, "dynamic"));
        m_iconCustoms.append(icon);
        customIconStates.insert(icon, 0);
    }

    m_skinCustoms.clear();
    for (const Json::Value& entry : arrayMember(root, "skin_custom")) {
        if (entry.isConvertibleTo(Json::intValue))
            m_skinCustoms.append(entry.asInt());
    }
}

bool ConfigData::save()
{
    Json::Value root(Json::objectValue);
    root["last_project_path"] = ZLVJson::fromQString(m_lastProjectPath);
    root["image_path"] = ZLVJson::fromQString(m_imagePath);
    root["music_path"] = ZLVJson::fromQString(m_musicPath);
    root["video_Path"] = ZLVJson::fromQString(m_videoPath);
    root["project_path"] = ZLVJson::fromQString(m_projectPath);
    root["language"] = m_language;
    root["initsyslanguage"] = true;
    root["Ignore_Update_dlg"] = m_ignoreUpdateDlg;

    for (auto it = m_recentProjects.cbegin(); it != m_recentProjects.cend(); ++it) {
        if (!ZLVFileUtils::isFile(it.key()))
            continue;
        Json::Value entry(Json::objectValue);
        entry["project_name"] = ZLVJson::fromQString(it.key());
        entry["create_time"] = ZLVJson::fromQString(it.value());
        // The first append turns the missing member into an array. An empty list writes no key at
        // all, which arrayMember() reads back as empty.
        root["recently_project"].append(entry);
    }
    for (const IconCustomData* icon : qAsConst(m_iconCustoms)) {
        Json::Value entry(Json::objectValue);
        entry["type"] = icon->type;
        entry["pic"] = ZLVJson::fromQString(icon->pic);
        entry["active"] = ZLVJson::fromQString(icon->active);
        entry["dynamic"] = icon->dynamic;
        root["icon_custom"].append(entry);
    }
    for (int skin : qAsConst(m_skinCustoms))
        root["skin_custom"].append(skin);

    return writeJsonFile(getConfigFilePath(), root);
}

void ConfigData::loadConf()
{
    Json::Value root;
    // A file that can't be read leaves the flag alone; a readable one without the key sets it to
    // false.
    if (readJsonFile(getConfPath(), &root))
        m_isRelevanceFile = boolMember(root, "isRelevanceFile");
}

bool ConfigData::saveConf()
{
    Json::Value root(Json::objectValue);
    root["isRelevanceFile"] = m_isRelevanceFile;
    return writeJsonFile(getConfPath(), root);
}

QStringList ConfigData::getRecentProjects() const
{
    // Oldest first; projects used at the same moment keep their path order.
    QList<std::pair<QString, QString>> byTime;
    for (auto it = m_recentProjects.cbegin(); it != m_recentProjects.cend(); ++it)
        byTime.append({it.value(), it.key()});
    // Times are compared as text, so their format must sort chronologically. With a at "2", b at
    // "2" and c at "1", the result is c, a, b.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList paths;
    for (const auto& entry : qAsConst(byTime))
        paths.append(entry.second);
    return paths;
}

void ConfigData::addRecentProject(const QString& path, const QString& time)
{
    m_recentProjects.insert(withForwardSlashes(path), time);
}

void ConfigData::removeRecentProject(const QString& path)
{
    m_recentProjects.remove(withForwardSlashes(path));
}

// ---------------------------------------------------------------- the icon dialog's edits

void ConfigData::addIconCustom(IconCustomData* icon)
{
    // From here the list owns the record. A second entry for the same pointer would make
    // clearIcons() delete it twice.
    if (icon && !m_iconCustoms.contains(icon))
        m_iconCustoms.append(icon);
}

void ConfigData::removeIconCustom(IconCustomData* icon)
{
    // Takes the record off the list without deleting it; clearIcons() no longer reaches it and
    // save() no longer writes it.
    m_iconCustoms.removeAll(icon);
}

// Changes the shared record in place, so every holder of the pointer sees the new names. They must
// be bare file names, or the next load() drops the icon.
void ConfigData::setIconPictures(IconCustomData* icon, const QString& pic, const QString& active)
{
    if (!icon)
        return;
    icon->pic = pic;
    icon->active = active;
}

void ConfigData::setIconDynamic(IconCustomData* icon, bool dynamic)
{
    if (icon)
        icon->dynamic = dynamic;
}
