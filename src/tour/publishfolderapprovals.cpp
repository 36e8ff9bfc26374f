/*
 * Keeps a JSON list of approved publish folders, each entry tying a folder to a project file and a
 * host name. Every call reads the file afresh, so there is no cached state to keep in step. Paths
 * are normalised both when stored and when looked up, which lets different spellings of one folder
 * match.
 */
#include "publishfolderapprovals.h"

#include "checkedfilewriter.h"
#include "publishpathrules.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QFile>
#include <QSysInfo>

namespace {

// The oldest entries make room beyond this many.
const Json::ArrayIndex kMaxEntries = 500;

// A file that is absent, unreadable, malformed or without the "approved" array counts as an empty
// list, so the user is simply asked again.
Json::Value readList()
{
    QFile file(PublishFolderApprovals::filePath());
    Json::Value root;
    if (!file.open(QIODevice::ReadOnly) || !ZLVJson::parse(file.readAll(), &root) || !root.isObject()
        || !root["approved"].isArray())
        return Json::Value(Json::arrayValue);
    return root["approved"];
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

// All three must agree. An entry made under another host name does not count here, even if the
// same settings file is read. project and folder must come in normalised.
bool isEntry(const Json::Value& entry, const QString& project, const QString& folder)
{
    return entry.isObject() && ZLVJson::toQString(entry["host"]) == hostName()
        && ZLVJson::toQString(entry["project"]) == project && ZLVJson::toQString(entry["folder"]) == folder;
}

} // namespace

QString PublishFolderApprovals::filePath()
{
    return ZLVFileUtils::getConfigPath() + QStringLiteral("publish_folders.json");
}

bool PublishFolderApprovals::isApproved(const QString& projectFile, const QString& folder)
{
    if (projectFile.isEmpty() || folder.isEmpty())
        return false;
    const QString project = PublishPathRules::normalised(projectFile);
    const QString target = PublishPathRules::normalised(folder);
    for (const Json::Value& entry : readList()) {
        if (isEntry(entry, project, target))
            return true;
    }
    return false;
}

bool PublishFolderApprovals::approve(const QString& projectFile, const QString& folder, QString* error)
{
    // Empty input stores nothing and still counts as success; a known pair is not added twice.
    if (projectFile.isEmpty() || folder.isEmpty() || isApproved(projectFile, folder))
        return true;
    const Json::Value old = readList();
    Json::Value list(Json::arrayValue);
    // Leaves room for the new entry: with 500 old ones, first is 1, so 499 are copied and the list
    // ends at 500 again.
    const Json::ArrayIndex first = old.size() >= kMaxEntries ? old.size() - kMaxEntries + 1 : 0;
    for (Json::ArrayIndex i = first; i < old.size(); ++i)
        list.append(old[i]);
    Json::Value entry(Json::objectValue);
    entry["host"] = ZLVJson::fromQString(hostName());
    entry["project"] = ZLVJson::fromQString(PublishPathRules::normalised(projectFile));
    entry["folder"] = ZLVJson::fromQString(PublishPathRules::normalised(folder));
    list.append(entry);
    Json::Value root(Json::objectValue);
    root["approved"] = list;
    return CheckedFileWriter::write(filePath(), ZLVJson::toStyledBytes(root), error);
}
