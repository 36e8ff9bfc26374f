#include "scenepicturereplacer.h"

#include "checkedfilecopy.h"
#include "checkedfilewriter.h"
#include "panoramaimporter.h"
#include "panoramareader.h"
#include "picturecheck.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "stagedreplacement.h"
#include "unfinishedreplacements.h"
#include "zlvfileutils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace {

QString previewName()
{
    return PanoramaImporter::previewName(ProjectManger::instance()->m_imageNaming == ProjectManger::ImageNamingOld);
}

QString thumbnailName()
{
    return PanoramaImporter::thumbnailName(ProjectManger::instance()->m_imageNaming == ProjectManger::ImageNamingOld);
}

bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The names of the files and folders a scene makes itself: preview and
// thumbnail in either naming, and the tile levels a publish cuts. Made from
// the new picture, they are the new content's wherever they appear.
QStringList sceneOwnNames()
{
    return {PanoramaImporter::previewName(false), PanoramaImporter::previewName(true),
            PanoramaImporter::thumbnailName(false), PanoramaImporter::thumbnailName(true),
            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

// The name the new panorama takes in folder: never one there, nor the one
// the saved project names, so that the saved file tells which one it names.
QString freePanoramaName(const QString& folder, const QString& wanted, const QString& savedName)
{
    const auto taken = [&folder, &savedName](const QString& name) {
        return name == savedName || isThere(folder + QLatin1Char('/') + name);
    };
    if (!taken(wanted))
        return wanted;
    const QFileInfo info(wanted);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? wanted : info.completeBaseName();
    for (int n = 1;; ++n) {
        QString name = QStringLiteral("%1_%2").arg(base, QString::number(n));
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        if (!taken(name))
            return name;
    }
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
        return fail(tr("The scene has no record."));
    const QString folder = m_pScene->sceneFolder();
    if (folder.isEmpty())
        return fail(tr("No project is open."));
    const QFileInfo source(file);
    const QString fileName = source.fileName();
    if (!ZLVFileUtils::isBareFileName(fileName))
        return fail(tr("%1 is not a file.").arg(QDir::toNativeSeparators(file)));
    const QString unreachable = PictureCheck::unreachable(file);
    if (!unreachable.isEmpty())
        return fail(tr("%1 cannot be used: %2.").arg(fileName, unreachable));

    // A picture that already lies in the scene folder stays where it is.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const bool pictureStaysInPlace = !canonicalFolder.isEmpty()
        && QFileInfo(source.canonicalPath()).canonicalFilePath() == canonicalFolder;
    // The scene's preview and thumbnail never take the panorama's name.
    const QString newName = PanoramaImporter::panoramaFileName(fileName);
    if (pictureStaysInPlace && newName != fileName)
        return fail(tr("%1 is one of the scene's own files and cannot be its panorama.").arg(fileName));

    // What the scene folder loses is checked against what the other scenes
    // and hotspots use; behind a link lie the user's own files.
    ProjectManger* project = ProjectManger::instance();
    QStringList usedElsewhere = project->usedContentPaths();
    usedElsewhere.erase(std::remove_if(usedElsewhere.begin(), usedElsewhere.end(),
                                       [&folder](const QString& used) {
                                           return used == folder || used.startsWith(folder + QLatin1Char('/'));
                                       }),
                        usedElsewhere.end());
    m_door.reset(new ProjectContentDoor(project->m_projectDir, usedElsewhere));
    const ProjectContentDoor::Verdict verdict = m_door->check(folder);
    if (verdict != ProjectContentDoor::Open && verdict != ProjectContentDoor::StillUsed)
        return fail(tr("The scene's folder %1 is a link to a folder outside the project, or lies outside it; the "
                       "files there may be yours, so nothing in it is replaced.")
                        .arg(QDir::toNativeSeparators(folder)));
    if (!QDir().mkpath(folder))
        return fail(tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));

    PanoramaReader reader(file);
    const PanoramaReader::Result result = reader.read();
    if (result != PanoramaReader::Read) {
        qCritical() << "ScenePictureReplacer: cannot read" << file << reader.errorString();
        return fail(tr("%1 cannot be used: %2.").arg(fileName, reader.errorString()));
    }

    const QString work = UnfinishedReplacements::sceneWorkFolder(project->m_projectDir, m_pScene->getSceneId());
    switch (UnfinishedReplacements::waitingAt(work)) {
    case UnfinishedReplacements::Waiting::Nothing:
    case UnfinishedReplacements::Waiting::ForSave:
        break;
    case UnfinishedReplacements::Waiting::SaveRunning:
        return fail(tr("The picture of the scene is not replaced while the project is being saved; try again "
                       "when the save has finished."));
    case UnfinishedReplacements::Waiting::Unclaimed:
        return fail(tr("The picture of the scene is not replaced: %1 holds an earlier replacement that the "
                       "saved project does not settle.")
                        .arg(QDir::toNativeSeparators(work)));
    }
    StagedReplacement replacement(folder, work, *m_door);
    QString error;
    if (!replacement.begin(&error))
        return fail(tr("The picture of the scene is not replaced: %1.").arg(error));
    const SCENE_DATA* d = m_pScene->getData();
    // What the saved project file names stays in place until a save no longer names it.
    const QString savedPanorama =
        replacement.isWaiting() ? replacement.waitingRecord().savedContent : d->imageName;
    // A picture stored on its side gets an upright copy, even beside itself.
    const bool turn = reader.transformation() != QImageIOHandler::TransformationNone;
    const bool usedInPlace = pictureStaysInPlace && !turn;
    const QString storedName = usedInPlace ? fileName : freePanoramaName(folder, newName, savedPanorama);
    const QImage picture = reader.picture();
    QSize size = reader.uprightSize();
    const QString stagedPanorama = replacement.stagedPath(storedName);
    const bool staged =
        (usedInPlace
         || (turn ? PanoramaImporter::writeUpright(file, reader, stagedPanorama, &size, &error)
                  : CheckedFileCopy::copy(file, stagedPanorama, &error)))
        && CheckedFileWriter::writeImage(replacement.stagedPath(previewName()), picture, "JPG", -1, &error)
        && CheckedFileWriter::writeImage(replacement.stagedPath(thumbnailName()), PanoramaReader::thumbnailOf(picture),
                                         "JPG", -1, &error);
    if (!staged) {
        replacement.abandon();
        return fail(tr("The new files of %1 cannot be written: %2").arg(fileName, error));
    }

    StagedReplacement::SwapRecord record;
    record.subject = UnfinishedReplacements::sceneSubject(m_pScene->getSceneId());
    record.savedContent = savedPanorama;
    record.newContent = storedName;
    record.owned = sceneOwnNames();
    QStringList leaving;
    // A panorama stored under a name of the scene's own pictures (older
    // imports) is replaced with them and kept aside.
    const bool savedPanoramaStays = !replacement.isWaiting() && ZLVFileUtils::isBareFileName(savedPanorama)
        && savedPanorama != storedName && PanoramaImporter::panoramaFileName(savedPanorama) == savedPanorama
        && isThere(folder + QLatin1Char('/') + savedPanorama);
    if (savedPanoramaStays)
        record.leaving << savedPanorama;
    const QStringList staysInPlace = replacement.isWaiting() ? replacement.waitingRecord().leaving : record.leaving;
    for (const QString& name : staysInPlace)
        leaving << folder + QLatin1Char('/') + name;

    // The new files are complete: the old ones make way, except a file
    // another scene or hotspot still reaches and what the saved file names.
    const QString keptFile = pictureStaysInPlace ? source.canonicalFilePath() : QString();
    if (!replacement.commit(record, oldEntries(folder, keptFile, staysInPlace), &error))
        return fail(tr("The picture of the scene is not replaced: %1.").arg(error));
    if (replacement.isWaiting())
        UnfinishedReplacements::leaveWithNextSave(work, leaving);

    m_pScene->takeReplacedPicture(storedName, size.width(), size.height());
    return true;
}

QStringList ScenePictureReplacer::oldEntries(const QString& folder, const QString& keptFile,
                                             const QStringList& staysInPlace) const
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // Left by an earlier version's replacement: settled at open, never dropped here.
        if (name == QLatin1String(StagedReplacement::StageName) || name == QLatin1String(StagedReplacement::AsideName))
            continue;
        if (!keptFile.isEmpty() && entry.canonicalFilePath() == keptFile)
            continue;
        if (staysInPlace.contains(name))
            continue;
        if (m_door->check(entry.absoluteFilePath()) == ProjectContentDoor::StillUsed)
            continue;
        names << name;
    }
    return names;
}
