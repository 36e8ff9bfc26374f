// Measures what a removal through the project's content door costs when
// another project file shares the folder: a version of 2,000 scenes in 20
// groups, 10 hotspots per scene, kept beside the open project. Reading that
// file is timed on its own (the program reads it ahead when a project is
// opened); checks, each through a door of its own as the delete-on-save list
// and the editor's queueing make them, then find it read.
// A save's deletions (100 scene folders) then go through one door.

#include "benchmarkhelpers.h"
#include "projectcontentdoor.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "siblingprojectfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double bestOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    QCoreApplication app(argc, argv);
    benchmark::OwnUserFolders ownFolders;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path() + "/tour";
    ProjectManger* project = ProjectManger::instance();
    projectfixture::Shape shape;
    shape.groups = benchmark::shortRun() ? 2 : 20;
    shape.scenesPerGroup = benchmark::shortRun() ? 20 : 100;
    shape.hotspotsPerScene = 10;
    projectfixture::populate(project, folder, shape);
    QDir().mkpath(folder + "/Sound");
    const Json::Value root =
        ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, "version 1.zlv");
    if (!ProjectFileWriter::writeFile(folder + "/version 1.zlv", ProjectFileWriter::toText(root),
                                      ProjectFileWriter::nextTicket())) {
        std::fprintf(stderr, "the sibling project file could not be written\n");
        return 1;
    }
    const QString own = folder + "/tour.zlv";
    const QString listed = folder + "/Scene/" + QString::number(project->getAllScenes(false).first()->getSceneId());
    const QString unlisted = folder + "/Scene/99999999";

    // The reading a check would wait for, were the file not read ahead when the project is opened.
    QElapsedTimer first;
    first.start();
    const int listedCount = SiblingProjectFiles::listedPaths(folder, own).paths.size();
    const double firstMs = first.nsecsElapsed() / 1e6;
    SiblingProjectFiles::setOpenProjectFile(own);
    const bool kept = ProjectContentDoor(folder).check(listed) == ProjectContentDoor::StillUsed;
    const int checks = benchmark::shortRun() ? 10 : 1000;
    const double warmMs = bestOf(3, [&]() {
        for (int i = 0; i < checks; ++i)
            ProjectContentDoor(folder).check(i % 2 ? listed : unlisted);
    }) / checks;
    QStringList deletions;
    for (int i = 0; i < 100; ++i)
        deletions << folder + "/Scene/" + QString::number(90000000 + i);
    const double saveListMs = bestOf(3, [&]() {
        const ProjectContentDoor door(folder);
        for (const QString& path : qAsConst(deletions))
            door.check(path);
    });
    std::printf("sibling of %d scenes: %lld bytes, listed %s\n", shape.groups * shape.scenesPerGroup,
                QFile(folder + "/version 1.zlv").size(), kept ? "kept" : "NOT KEPT");
    std::printf("reading the sibling (%d paths):     %8.2f ms\n", listedCount, firstMs);
    std::printf("later check, a door of its own:        %8.3f ms\n", warmMs);
    std::printf("a save's 100 deletions through a door: %8.3f ms\n", saveListMs);
    return kept ? 0 : 1;
}
