// libFuzzer entry point for opening a project file: whatever the bytes, the
// checks the windows make, the read and the install into the model must
// end without throwing, aborting or touching memory they do not own, and
// nothing outside the project's folder may be removed.
#include "projectfilereader.h"
#include "projectmanger.h"
#include "groupmanger.h"
#include "scenemanage.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir* s_dir = nullptr;

QString projectDir() { return s_dir->path() + QStringLiteral("/tour"); }
QString outsideFile() { return s_dir->path() + QStringLiteral("/outside/keep.txt"); }

// Takes the installed project out of the model and destroys it.
void discard(ProjectManger* project)
{
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    QList<GroupManger*> groups = project->m_groups;
    groups.removeOne(project->getRootGroup());
    project->clearProject();
    qDeleteAll(scenes);
    qDeleteAll(groups);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(&dropMessages);
    static QCoreApplication app(*argc, *argv);
    s_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zlv-fuzz-XXXXXX"));
    QDir().mkpath(projectDir() + QStringLiteral("/Scene"));
    QDir().mkpath(QFileInfo(outsideFile()).path());
    QFile keep(outsideFile());
    keep.open(QIODevice::WriteOnly);
    // A link out of the project that a clean-up must never follow.
    QFile::link(QFileInfo(outsideFile()).path(), projectDir() + QStringLiteral("/Scene/1999"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = projectDir() + QStringLiteral("/fuzz.zlv");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ProjectManger* project = ProjectManger::instance();
    ProjectFileReader::documentProblem(file);
    project->isSameEdition(file);
    Json::Value root;
    if (ProjectFileReader::readDocument(file, &root)) {
        ProjectFileReader::countUndefinedHotspotKinds(root);
        ProjectFileReader::install(project, root, file);
        discard(project);
    }
    if (!QFileInfo::exists(outsideFile()))
        __builtin_trap();
    return 0;
}
