/*
 * Gives the shell tests projects to work on and a view of what is on disk. Creating and loading go
 * through the shared ProjectManger instance, whose sigLoadFinish marks the end of a load. The
 * other helpers read or write the project file's JSON themselves, past the model, so its state in
 * memory is neither used nor changed.
 */
#include "shelltesthelpers.h"

#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvjson.h"
#include "testwaits.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace shelltest {

bool waitForLoad(int timeoutMs)
{
    // A signal counts when it arrives during the wait, so call this while the load is still
    // pending.
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    return loaded.wait(timeoutMs);
}

QString createProject(const QString& location, const QString& name)
{
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    if (!project->newProject(name, location))
        return QString();
    if (!loaded.wait(zlvtest::kEventWaitMs))
        return QString();
    return project->m_projectFilePath;
}

bool fileSaysLoop(const QString& projectFile)
{
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    Json::Value root;
    if (!ZLVJson::parse(file.readAll(), &root))
        return true;
    // A missing key reads as false, since operator[] yields a null value.
    return root["guideSetting"]["loop"].asBool();
}

QString writeOtherEditionProject(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    Json::Value root(Json::objectValue);
    // Edition 1 gets 0 in the file; another edition gets 1.
    root["version"] = RunTimeInfo::instance()->getEdition() == 1 ? 0 : 1;
    root["project_name"] = name.toStdString();
    root["group"] = Json::Value(Json::arrayValue);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".zlv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(ZLVJson::toStyledBytes(root, ZLVJson::Indent::ThreeSpaces));
    return path;
}

} // namespace shelltest
