#ifndef HEAVYPROJECTS_H
#define HEAVYPROJECTS_H

// The heavy project files: one of 20,000 empty groups and one whose scene has
// a name of 50 MB, each written by the model as a small project and then
// swollen in its document.

#include "groupmanger.h"
#include "projectfilereader.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "zlvjson.h"

#include <json/json.h>

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include <functional>
#include <string>

namespace heavyprojects {

struct ChildRun
{
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs work in a forked child (this process must have no threads running)
// and gives its time, its own peak memory and whether it returned true.
inline ChildRun inChild(const std::function<bool()>& work)
{
    std::fflush(stdout);
    std::fflush(stderr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work() ? 0 : 1);
    ChildRun run;
    int status = 0;
    rusage usage {};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.ms = timer.nsecsElapsed() / 1e6;
        run.peakKb = usage.ru_maxrss;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return run;
}

// The reference: the file read and parsed by bare JsonCpp.
inline bool bareParse(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(data.constData(), data.constData() + data.size(), &root, nullptr);
}

// The model's open: the windows' check, the read and the install.
inline bool modelOpen(const QString& file)
{
    if (!ProjectFileReader::documentProblem(file).isEmpty())
        return false;
    Json::Value root;
    if (!ProjectFileReader::readDocument(file, &root))
        return false;
    ProjectFileReader::install(ProjectManger::instance(), root, file);
    return true;
}

// A small project written by the model, changed by edit and written back as
// the file to open. The model is left empty.
inline QString heavyFile(const QString& folder, const std::function<void(Json::Value*)>& edit)
{
    projectfixture::Shape shape;
    shape.groups = 1;
    shape.scenesPerGroup = 1;
    shape.hotspotsPerScene = 0;
    shape.guidePoints = 0;
    const QString file = projectfixture::writeProject(folder, shape);
    ProjectManger* project = ProjectManger::instance();
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    QList<GroupManger*> groups = project->m_groups;
    groups.removeOne(project->getRootGroup());
    project->clearProject();
    qDeleteAll(scenes);
    qDeleteAll(groups);
    Json::Value root;
    if (file.isEmpty() || !ProjectFileReader::readDocument(file, &root))
        return QString();
    edit(&root);
    const std::string text = ZLVJson::toStyledString(root);
    return ProjectFileWriter::writeFile(file, text, ProjectFileWriter::nextTicket()) ? file : QString();
}

struct Files
{
    QString manyGroups;
    QString longName;
};

// A project of count empty groups besides the one with a scene.
inline QString manyGroupsFile(const QString& folder, int count)
{
    return heavyFile(folder, [count](Json::Value* root) {
        Json::Value& groups = (*root)["groups"];
        const Json::Value first = groups[0];
        for (int i = 0; i < count; ++i) {
            Json::Value group = first;
            group["group_id"] = 102 + i;
            group["group_name"] = "group" + std::to_string(102 + i);
            group["scenesArr"] = Json::Value(Json::arrayValue);
            groups.append(std::move(group));
        }
    });
}

// A short run (shortRun) writes them a tenth as heavy.
inline Files write(const QString& folder, bool small = false)
{
    Files files;
    files.manyGroups = manyGroupsFile(folder + "/groups", small ? 2000 : 20000);
    const size_t nameBytes = size_t(small ? 5 : 50) << 20;
    files.longName = heavyFile(folder + "/name", [nameBytes](Json::Value* root) {
        (*root)["groups"][0]["scenesArr"][0]["sceneName"] = std::string(nameBytes, 'n');
    });
    return files;
}

} // namespace heavyprojects

#endif // HEAVYPROJECTS_H
