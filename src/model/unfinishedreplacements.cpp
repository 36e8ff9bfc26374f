#include "unfinishedreplacements.h"

#include "projectcontentdoor.h"
#include "stagedreplacement.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

int UnfinishedReplacements::settle(const QString& projectDir)
{
    if (projectDir.isEmpty())
        return 0;
    const ProjectContentDoor door(projectDir);
    int settled = 0;
    const QString sceneRoot = projectDir + QStringLiteral("/Scene");
    const QFileInfoList scenes = QDir(sceneRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& scene : scenes) {
        if (StagedReplacement::recover(scene.filePath(), door))
            ++settled;
    }
    return settled + settlePlans(projectDir + QStringLiteral("/Map"));
}

int UnfinishedReplacements::settlePlans(const QString& mapFolder)
{
    // Earlier versions removed a plan picture before its complete copy
    // "<name>.part" took its name: the copy finishes the replacement.
    if (QFileInfo(mapFolder).isSymLink())
        return 0;
    int settled = 0;
    const QFileInfoList parts = QDir(mapFolder).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& part : parts) {
        const QString plan = part.filePath().chopped(5);
        const QFileInfo planInfo(plan);
        if (part.isSymLink() || planInfo.exists() || planInfo.isSymLink())
            continue;
        if (QDir().rename(part.filePath(), plan)) {
            qWarning() << "load: the interrupted replacement of a floor plan is completed:" << plan;
            ++settled;
        }
    }
    return settled;
}
