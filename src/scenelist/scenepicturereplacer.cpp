#include "scenepicturereplacer.h"

#include "panoramareader.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "zlvfileutils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

const char* const StageName = ".replacing";

QString previewName()
{
    return ProjectManger::instance()->m_imageNaming == ProjectManger::ImageNamingOld
        ? QStringLiteral("priview.jpg") : QStringLiteral("preview.jpg");
}

QString thumbnailName()
{
    return ProjectManger::instance()->m_imageNaming == ProjectManger::ImageNamingOld
        ? QStringLiteral("thumbail.jpg") : QStringLiteral("thumbnail.jpg");
}

} // namespace

ScenePictureReplacer::ScenePictureReplacer(SceneManage* scene)
    : m_pScene(scene)
{
}

ScenePictureReplacer::~ScenePictureReplacer() = default;

bool ScenePictureReplacer::fail(const QString& message)
{
    m_error = message;
    qWarning() << "ScenePictureReplacer:" << message;
    return false;
}

bool ScenePictureReplacer::replaceWith(const QString& file)
{
    if (!m_pScene || !m_pScene->getData())
        return fail(QStringLiteral("no scene"));
    const QString folder = m_pScene->sceneFolder();
    if (folder.isEmpty())
        return fail(QStringLiteral("no project is open"));
    const QFileInfo source(file);
    const QString fileName = source.fileName();
    if (!source.isFile() || !ZLVFileUtils::isBareFileName(fileName))
        return fail(QStringLiteral("not a file: %1").arg(file));
    if (fileName == previewName() || fileName == thumbnailName())
        return fail(QStringLiteral("the picture's name is taken by the scene's own files: %1").arg(fileName));

    // A picture that already lies in the scene folder stays where it is.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const bool pictureStaysInPlace = !canonicalFolder.isEmpty()
        && QFileInfo(source.canonicalPath()).canonicalFilePath() == canonicalFolder;

    // Behind a link lie the user's own files, never the scene's.
    ProjectManger* project = ProjectManger::instance();
    m_door.reset(new ProjectContentDoor(project->m_projectDir, project->usedContentPaths()));
    const ProjectContentDoor::Verdict verdict = m_door->check(folder);
    if (verdict != ProjectContentDoor::Open && verdict != ProjectContentDoor::StillUsed) // used: by this scene
        return fail(QStringLiteral("the scene folder is a link or lies outside the project: %1").arg(folder));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create %1").arg(folder));
    const QString stage = folder + QLatin1Char('/') + QLatin1String(StageName);
    if (!m_door->remove(stage) || !QDir().mkpath(stage))
        return fail(QStringLiteral("cannot prepare %1").arg(stage));

    PanoramaReader reader(file);
    const PanoramaReader::Result result = reader.read();
    if (result != PanoramaReader::Read) {
        qCritical() << "ScenePictureReplacer: cannot read" << file << reader.errorString();
        m_door->remove(stage);
        return fail(reader.errorString());
    }
    const QImage picture = reader.picture();
    const bool staged = stageFiles(stage, file, pictureStaysInPlace)
        && picture.save(stage + QLatin1Char('/') + previewName())
        && PanoramaReader::thumbnailOf(picture).save(stage + QLatin1Char('/') + thumbnailName());
    if (!staged) {
        m_door->remove(stage);
        return fail(QStringLiteral("cannot write the new files of %1").arg(file));
    }

    // The new files are complete: only now does the old content go.
    const QString keptFile = pictureStaysInPlace ? source.canonicalFilePath() : QString();
    if (!removeOldContent(folder, QLatin1String(StageName), keptFile) || !moveStagedFiles(stage, folder)) {
        m_door->remove(stage);
        return fail(QStringLiteral("cannot replace the content of %1").arg(folder));
    }
    m_door->remove(stage);

    SCENE_DATA* d = m_pScene->getData();
    d->imageName = fileName;
    d->width = reader.storedSize().width();
    d->height = reader.storedSize().height();
    d->sliced = false;
    ProjectManger::instance()->m_modified = true;
    return true;
}

bool ScenePictureReplacer::stageFiles(const QString& stage, const QString& file, bool pictureStaysInPlace)
{
    if (pictureStaysInPlace)
        return true;
    return ZLVFileUtils::copyFile(file, stage + QLatin1Char('/') + QFileInfo(file).fileName(), true);
}

bool ScenePictureReplacer::removeOldContent(const QString& folder, const QString& keptEntry, const QString& keptFile)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == keptEntry)
            continue;
        if (!keptFile.isEmpty() && entry.canonicalFilePath() == keptFile)
            continue;
        ok = m_door->remove(entry.absoluteFilePath()) && ok;
    }
    return ok;
}

bool ScenePictureReplacer::moveStagedFiles(const QString& stage, const QString& folder)
{
    const QFileInfoList staged = QDir(stage).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : staged) {
        const QString target = folder + QLatin1Char('/') + entry.fileName();
        if (!m_door->remove(target) || !QFile::rename(entry.absoluteFilePath(), target))
            return false;
    }
    return true;
}
