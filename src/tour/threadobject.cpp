#include "threadobject.h"

#include "panoramaimporter.h"

#include "httpmanger.h"
#include "issuepathcopier.h"
#include "localtourscripts.h"
#include "panoramaimporter.h"
#include "panoramatiler.h"
#include "pdffilecheck.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "publishpathrules.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "secretmask.h"
#include "slicingqueue.h"
#include "serviceendpoints.h"
#include "tourarchiver.h"
#include "tourfolderswap.h"
#include "tourplayercopier.h"
#include "uploadreply.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtDebug>


ThreadObject::ThreadObject()
    : QObject(nullptr)
    , m_projectDir(ProjectManger::instance()->m_projectDir)
    , m_projectId(ProjectManger::instance()->m_uuid)
    , m_usedContentPaths(ProjectManger::instance()->usedContentPaths())
{
    // Two scenes may show one picture through a link; the run must know
    // that before it deletes one of them. Kept as paths below the project
    // folder as it is written, which is how the door compares them.
    const QString realProject = QFileInfo(m_projectDir).canonicalFilePath();
    if (realProject.isEmpty())
        return;
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    for (SceneManage* scene : scenes) {
        const SCENE_DATA* data = scene->getData();
        if (!data || !ZLVFileUtils::isBareFileName(data->imageName))
            continue;
        const QString real =
            QFileInfo(sceneFolderOf(scene, m_projectDir) + QLatin1Char('/') + data->imageName).canonicalFilePath();
        if (real.startsWith(realProject + QLatin1Char('/')))
            m_resolvedPanoramas.insert(scene->getSceneId(), m_projectDir + real.mid(realProject.size()));
    }
}

ThreadObject::~ThreadObject() = default;

void ThreadObject::setAccountKey(const QString& key)
{
    m_accountKey = key;
    SecretMask::remember(key);
}

QString ThreadObject::publishFolder() const
{
    return PublishPathRules::publishFolder(m_publishFolder, m_projectDir);
}

QString ThreadObject::outputFolder() const
{
    return publishFolder() + QLatin1Char('/') + m_fileName;
}

QString ThreadObject::archivePath() const
{
    return m_archiveFolder ? m_archiveFolder->filePath(m_fileName + QStringLiteral(".zip")) : QString();
}

QUrl ThreadObject::uploadUrl() const
{
    const QString path = QStringLiteral("/zlv/upload/") + QString::fromLatin1(QUrl::toPercentEncoding(m_accountId))
        + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(m_accountKey)) + QLatin1Char('/');
    return QUrl(ServiceEndpoints::baseUrl() + path, QUrl::StrictMode);
}

void ThreadObject::requestStop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_stopAsked = true;
    // A worker waiting for the folder answer must not wait for ever.
    m_answered.wakeAll();
    QMetaObject::invokeMethod(this, &ThreadObject::endStoppedUpload, Qt::QueuedConnection);
}

void ThreadObject::endStoppedUpload()
{
    if (m_finished || !m_http)
        return;
    // Its last words (the aborted request) are not a problem of the run.
    m_http->disconnect(this);
    delete m_http;
    m_http = nullptr;
    finishRun();
}

void ThreadObject::answerFolderQuestion(bool replace)
{
    QMutexLocker lock(&m_mutex);
    m_answer = replace ? FolderAnswer::Replace : FolderAnswer::Keep;
    if (!replace)
        m_stop = true;
    m_answered.wakeAll();
}

bool ThreadObject::isStopped()
{
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

void ThreadObject::finishRun()
{
    if (m_finished)
        return;
    m_finished = true;
    // One list for the whole run: a box per problem would bury the user.
    if (!m_problems.isEmpty())
        emit sigProblems(m_problems);
    emit finished();
}

void ThreadObject::report(const QString& problem)
{
    // A service may quote the request, and with it the account key.
    m_problems << SecretMask::mask(problem);
}

void ThreadObject::fail(const QString& problem)
{
    report(problem);
    finishRun();
}

bool ThreadObject::checkProjectFoldersStayInside(const QString& projectDir)
{
    ProjectManger* project = ProjectManger::instance();
    QStringList folders;
    for (const QString& sub : qAsConst(project->m_subDirs))
        folders << projectDir + sub;
    folders << projectDir + QStringLiteral("/Config");
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    for (SceneManage* scene : scenes) {
        const QString sceneFolder = projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
        folders << sceneFolder;
        for (int level = 1; level <= 3; ++level)
            folders << sceneFolder + QLatin1Char('/') + QString::number(level);
        if (const SCENE_DATA* data = scene->getData()) {
            if (ZLVFileUtils::isBareFileName(data->imageName))
                folders << sceneFolder + QLatin1Char('/') + data->imageName;
        }
    }
    // Copied folders of the program's own lie outside by right; a folder of
    // the project must not lead out of it. A listed file that does is left
    // out of the tour and named by the copy.
    const QString projectPrefix = QDir::cleanPath(projectDir) + QLatin1Char('/');
    for (const QString& source : m_files.sources()) {
        if (QDir::cleanPath(source).startsWith(projectPrefix) && QFileInfo(source).isDir())
            folders << source;
    }
    for (const QString& folder : qAsConst(folders)) {
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!PublishPathRules::isSameOrInside(folder, projectDir)) {
            fail(tr("%1 leads outside the project folder through a link; nothing is published. Put the files "
                    "themselves into the project.")
                     .arg(QDir::toNativeSeparators(folder)));
            return false;
        }
    }
    return true;
}

void ThreadObject::onIssueFile()
{
    {
        QMutexLocker lock(&m_mutex);
        // A stop asked for before the run began holds for it.
        m_stop = m_stopAsked;
        m_answer = FolderAnswer::None;
    }
    m_finished = false;
    m_archived = false;
    m_archiveFolder.reset();
    m_problems.clear();
    m_slicedScenes.clear();

    // Refused before any work, so that a refused run leaves the scenes as they were.
    if (!checkOutputFolderIsSafe(m_projectDir))
        return;
    if (!checkProjectFoldersStayInside(m_projectDir))
        return;
    if (!sliceScenes(m_projectDir))
        return;
    if (!writeOutputFolder())
        return;
    removeSlicedSources();

    if (m_upload) {
        if (m_archived && !isStopped())
            upLoadFileToHttp();
        else
            finishRun();
        return;
    }
    if (isStopped()) {
        finishRun();
        return;
    }
    // The window opens the folder, or says where it is when it cannot.
    if (m_problems.isEmpty())
        emit message(tr("Release success!!!"));
    emit sigPublished(outputFolder(), m_problems.isEmpty());
    finishRun();
}

bool ThreadObject::sliceScenes(const QString& projectDir)
{
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    m_sceneTotal = scenes.size();
    m_scenesDone = 0;
    m_lastPercent = 0;

    // Several scenes are cut at once; their outcomes come back here, on this
    // thread, in the order they finish.
    bool ended = false; // stopped, or tiles could not be written
    QList<SceneManage*> unsliceable; // old tiles in the way, which the run may not take
    SlicingQueue queue([this, &scenes, &ended](const SlicingQueue::Outcome& outcome) {
        const bool goOn = recordSlicing(scenes.at(outcome.ticket), outcome.result, outcome.error);
        countSceneDone();
        ended = ended || !goOn;
        return goOn;
    });
    for (int i = 0; i < scenes.size() && !ended; ++i) {
        if (isStopped()) {
            ended = true;
            break;
        }
        emit message(tr("The panorama section is being sliced."));
        const QString source = sourceToSlice(scenes.at(i), projectDir);
        if (source.isEmpty()) {
            countSceneDone();
            continue;
        }
        if (!clearOldTiles(scenes.at(i), projectDir)) {
            unsliceable << scenes.at(i);
            countSceneDone();
            continue;
        }
        if (!queue.start(i, source, sceneFolderOf(scenes.at(i), projectDir), [this]() { return isStopped(); }))
            break;
    }
    queue.finish();
    if (ended) {
        finishRun();
        return false;
    }

    // A panorama that could not be cut has been reported and stays for the
    // next run. A tour whose scene shows nothing is not a published tour:
    // its page could only guess why the scene stays empty.
    bool unpublishable = false;
    for (SceneManage* scene : scenes) {
        const QString sceneFolder = sceneFolderOf(scene, projectDir);
        if (unsliceable.contains(scene)) {
            unpublishable = true; // its tiles there are another picture's
            continue;
        }
        if (PanoramaTiler::hasLevelOneTiles(sceneFolder))
            continue;
        unpublishable = true;
        if (hasSourcePanorama(scene, sceneFolder))
            report(tr("Scene %1 has no tiles, because its panorama could not be sliced; the tour is not published.")
                       .arg(sceneLabel(scene)));
        else
            report(tr("Scene %1 has neither a panorama nor tiles; the tour is not published.").arg(sceneLabel(scene)));
    }
    if (unpublishable) {
        finishRun();
        return false;
    }
    return true;
}

void ThreadObject::countSceneDone()
{
    ++m_scenesDone;
    const int percent = m_sceneTotal > 0 ? int(qint64(m_scenesDone) * 100 / m_sceneTotal) : 100;
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        emit progress(percent);
    }
}

QString ThreadObject::sceneLabel(const SceneManage* scene)
{
    const QString id = QString::number(scene->getSceneId());
    const QString name = scene->getSceneName().trimmed();
    return name.isEmpty() ? id : QStringLiteral("%1 \"%2\"").arg(id, name);
}

QString ThreadObject::sceneFolderOf(SceneManage* scene, const QString& projectDir)
{
    return projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
}

bool ThreadObject::hasSourcePanorama(SceneManage* scene, const QString& sceneFolder)
{
    const SCENE_DATA* data = scene->getData();
    return data && ZLVFileUtils::isBareFileName(data->imageName)
        && QFileInfo(sceneFolder + QLatin1Char('/') + data->imageName).isFile();
}

bool ThreadObject::clearOldTiles(SceneManage* scene, const QString& projectDir)
{
    // The tiler cuts over the tiles an earlier picture left. Those another
    // project file of the folder names are never cut over; while a project
    // file of the folder cannot be read, nobody can tell, and they go to the
    // trash first.
    const ProjectContentDoor door(projectDir);
    const QString sceneFolder = sceneFolderOf(scene, projectDir);
    if (!QFileInfo(sceneFolder + QLatin1Char('/') + scene->getData()->imageName).isFile())
        return true; // nothing to cut: the tiles there stand
    for (int level = 1; level <= 3; ++level) {
        const QString levelFolder = sceneFolder + QLatin1Char('/') + QString::number(level);
        const QFileInfo info(levelFolder);
        if (!info.exists() && !info.isSymLink())
            continue;
        const bool named = door.isNamedByAnotherProjectFile(levelFolder);
        if (!named && !door.hasUnreadableProjectFile())
            continue;
        QString where;
        if (!named && door.moveToTrash(levelFolder, &where))
            continue;
        report(tr("Scene %1 is not sliced: its folder holds the tiles of an earlier picture in %2, which another "
                  "project file of the folder names or which cannot be moved to the trash; the tour is not "
                  "published.")
                   .arg(sceneLabel(scene), QDir::toNativeSeparators(levelFolder)));
        return false;
    }
    return true;
}

QString ThreadObject::sourceToSlice(SceneManage* scene, const QString& projectDir)
{
    const SCENE_DATA* data = scene->getData();
    if (!data)
        return QString();
    if (!ZLVFileUtils::isBareFileName(data->imageName)) {
        qWarning() << "scene" << scene->getSceneId() << "has no usable image name:" << data->imageName;
        return QString();
    }
    const QString source = sceneFolderOf(scene, projectDir) + QLatin1Char('/') + data->imageName;
    if (data->sliced) {
        m_slicedScenes << scene;
        return QString();
    }
    return source;
}

void ThreadObject::removeSlicedSources()
{
    // Only now: until the tour is written, the panorama is all the scene
    // has to show whole, and a run that ends earlier leaves the project as
    // it was.
    for (SceneManage* scene : qAsConst(m_slicedScenes)) {
        scene->markSliced();
        removeSlicedSource(scene, sceneFolderOf(scene, m_projectDir) + QLatin1Char('/') + scene->getData()->imageName);
    }
    m_slicedScenes.clear();
}

void ThreadObject::removeSlicedSource(const SceneManage* scene, const QString& source) const
{
    // A panorama stored under a name of the scene's own pictures (an import
    // of older versions) is also its preview or thumbnail: it stays.
    const QString name = QFileInfo(source).fileName();
    if (PanoramaImporter::panoramaFileName(name) != name)
        return;
    QStringList used = m_usedContentPaths;
    for (auto it = m_resolvedPanoramas.cbegin(); it != m_resolvedPanoramas.cend(); ++it) {
        if (it.key() != scene->getSceneId())
            used << it.value();
    }
    // The tiles are there either way; a kept picture only takes room.
    if (!ProjectContentDoor(m_projectDir, used).remove(source))
        qWarning() << "publish: the sliced panorama of scene" << scene->getSceneId() << "is kept:" << source;
}

bool ThreadObject::recordSlicing(SceneManage* scene, PanoramaTiler::FileResult result, const QString& readError)
{
    const SCENE_DATA* data = scene->getData();
    const QString sceneFolder = sceneFolderOf(scene, m_projectDir);
    switch (result) {
    case PanoramaTiler::FileResult::Done:
        m_slicedScenes << scene;
        return true;
    case PanoramaTiler::FileResult::Missing:
        return true; // sliced by an earlier run; its tiles are used as they are
    case PanoramaTiler::FileResult::ReadFailed:
        report(tr("The panorama %1 of scene %2 is damaged and is not sliced: %3")
                   .arg(data->imageName, sceneLabel(scene), readError));
        return true;
    case PanoramaTiler::FileResult::TooWide:
        report(tr("The panorama %1 of scene %2 is wider than %3 pixels and is not sliced.")
                   .arg(data->imageName, sceneLabel(scene))
                   .arg(PanoramaTiler::kMaxWidth));
        return true;
    case PanoramaTiler::FileResult::Refused:
        report(tr("The panorama %1 of scene %2 is not sliced: %3.").arg(data->imageName, sceneLabel(scene), readError));
        return true;
    case PanoramaTiler::FileResult::Failed:
        // The source stays for the next run; a tour with missing tiles is no tour.
        report(tr("The tiles of scene %1 could not be written into %2; the tour is not published.")
                   .arg(sceneLabel(scene), QDir::toNativeSeparators(sceneFolder)));
        return false;
    case PanoramaTiler::FileResult::Stopped:
        return false;
    }
    return true;
}

bool ThreadObject::checkOutputFolderIsSafe(const QString& projectDir)
{
    QString refusal = PublishPathRules::checkOutputFolder(publishFolder(), m_fileName, projectDir,
                                                          QCoreApplication::applicationDirPath());
    if (refusal.isEmpty())
        refusal = TourFolderSwap::writeProblem(publishFolder(), m_fileName);
    if (refusal.isEmpty())
        return true;
    fail(refusal);
    return false;
}

bool ThreadObject::writeOutputFolder()
{
    const QString folder = publishFolder();
    if (!QDir().mkpath(folder) || !ZLVFileUtils::isDirExists(folder)) {
        fail(tr("%1 document create failed!").arg(folder));
        return false;
    }

    const QString out = outputFolder();
    // The old tour stays in place until the new one is whole; the side
    // folder goes with the swap when the run ends before.
    TourFolderSwap swap(folder, m_fileName);
    QString problem;
    if (!swap.begin(&problem)) {
        fail(problem);
        return false;
    }
    emit message(tr("The published files are being output."));
    emit progress(0);
    const bool written = writeTour(swap.sideFolder());
    // A stopped run leaves no tour: the side folder goes with the swap.
    if (isStopped()) {
        finishRun();
        return false;
    }
    if (!written) {
        fail(tr("The tour could not be written whole; %1 is left as it was.").arg(QDir::toNativeSeparators(out)));
        return false;
    }
    // Asked once the new tour is whole, when what it replaces is known.
    if (QFileInfo::exists(out)) {
        const QString refused = swap.refusal();
        if (!refused.isEmpty()) {
            fail(refused);
            return false;
        }
        if (!askToReplace(swap.toTrash()))
            return false;
    }
    // Zipped before the swap: the output folder may hold files of the user's own.
    m_archived = m_upload && compressTour(swap.sideFolder());
    QString leftOver;
    QString listProblem;
    if (!swap.swapIn(&problem, &leftOver, &listProblem)) {
        fail(problem);
        return false;
    }
    if (!listProblem.isEmpty())
        report(tr("The list of the tour's files could not be written into %1 (%2); the next publish moves this tour "
                  "to the trash instead of replacing it.")
                   .arg(QDir::toNativeSeparators(out), listProblem));
    if (!leftOver.isEmpty())
        report(tr("The old tour could not be removed entirely; what is left of it is in %1.")
                   .arg(QDir::toNativeSeparators(leftOver)));
    emit progress(100);
    return true;
}

bool ThreadObject::writeTour(const QString& folder)
{
    bool whole = copyIssuePaths(folder);
    if (isStopped())
        return false;

    TourPlayerCopier copier;
    copier.m_outputName = m_fileName;
    copier.m_title = m_title;
    copier.m_edition = RunTimeInfo::instance()->getEdition();
    copier.m_languageCode = RunTimeInfo::instance()->getLanguageCode();
    const QString playerDir =
        m_playerDir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/player") : m_playerDir;
    const QStringList errors = copier.copy(playerDir, folder);
    for (const QString& error : errors)
        report(error);
    // So that the tour also opens when its page is opened from the disk.
    const QStringList scriptProblems = LocalTourScripts::write(folder);
    for (const QString& scriptProblem : scriptProblems)
        report(scriptProblem);
    return whole && errors.isEmpty() && scriptProblems.isEmpty();
}

PublishFiles ThreadObject::filesToCopy()
{
    const QString projectPrefix = QDir::cleanPath(m_projectDir) + QLatin1Char('/');
    PublishFiles files;
    for (int i = 0; i < m_files.sources().size(); ++i) {
        const QString& source = m_files.sources().at(i);
        const QString& target = m_files.targets().at(i);
        const QString shown = QDir::toNativeSeparators(target.mid(1));
        const QFileInfo info(source);
        // A folder of the project holds more than the tour names: the
        // panorama before it is cut, pictures not yet saved, work folders.
        if (info.isDir() && QDir::cleanPath(source).startsWith(projectPrefix)) {
            qWarning() << "publish: a whole folder of the project was listed:" << source;
            report(tr("%1 is a folder; only the files the tour names are copied, so it is left out.").arg(shown));
            continue;
        }
        // The tour shows these in the visitor's browser as PDF documents.
        if (target.startsWith(QLatin1String("/PDF/")) && (info.exists() || info.isSymLink())) {
            const QString notPdf = PdfFileCheck::problem(source);
            if (!notPdf.isEmpty()) {
                report(tr("%1 It is left out of the tour.").arg(notPdf));
                continue;
            }
        }
        // No kind of the project's content is a web page; one named so would
        // run as a page of the tour's site wherever a frame goes to it.
        static const QRegularExpression webPage(QStringLiteral("\\.(html?|xht(ml)?|shtml)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (QDir::cleanPath(source).startsWith(projectPrefix) && webPage.match(target).hasMatch()) {
            report(tr("%1 is a web page; no file of the project is published as one, so it is left out.").arg(shown));
            continue;
        }
        files.addFile(source, target);
    }
    return files;
}

bool ThreadObject::copyIssuePaths(const QString& outDir)
{
    const PublishFiles files = filesToCopy();
    const auto problems = IssuePathCopier::copy(files.sources(), files.targets(), outDir, m_projectDir,
                                                [this](int done, int total) { emit progress(100 * done / (total + 1)); },
                                                [this]() { return isStopped(); });
    bool whole = true;
    for (const IssuePathCopier::Problem& problem : problems) {
        switch (problem.kind) {
        case IssuePathCopier::Problem::Kind::Outside:
            qWarning() << "publish: destination outside the output folder skipped:" << problem.relative;
            report(tr("%1 lies outside the output folder and is not copied.").arg(problem.relative));
            break;
        case IssuePathCopier::Problem::Kind::NotCopied:
            whole = false; // the output could not be written: no tour of its own
            Q_FALLTHROUGH();
        case IssuePathCopier::Problem::Kind::Missing:
            report(tr("%1 could not be copied into the tour.").arg(QDir::toNativeSeparators(problem.relative.mid(1))));
            break;
        case IssuePathCopier::Problem::Kind::LinkOut:
            report(tr("%1 is a link that leads out of the project; it is left out of the tour.")
                       .arg(QDir::toNativeSeparators(problem.relative.mid(1))));
            break;
        case IssuePathCopier::Problem::Kind::LinkLoop:
            report(tr("%1 is a link to a folder that holds it; it is left out of the tour.")
                       .arg(QDir::toNativeSeparators(problem.relative.mid(1))));
            break;
        }
    }
    return whole;
}

bool ThreadObject::askToReplace(const QStringList& toTrash)
{
    {
        QMutexLocker lock(&m_mutex);
        m_answer = FolderAnswer::None;
    }
    emit sigOverride(outputFolder(), replaceQuestion(toTrash));
    {
        QMutexLocker lock(&m_mutex);
        while (m_answer == FolderAnswer::None && !m_stop)
            m_answered.wait(&m_mutex);
    }
    if (!isStopped())
        return true;
    finishRun();
    return false;
}

QString ThreadObject::replaceQuestion(const QStringList& toTrash) const
{
    const QString folder = QDir::toNativeSeparators(outputFolder());
    if (toTrash.isEmpty())
        return tr("The folder \"%1\" exists. Publishing replaces the tour in it; other files in it stay. Continue?")
            .arg(folder);
    // The first few; a long list would hide the question.
    constexpr int kNamed = 10;
    QStringList named;
    for (int i = 0; i < qMin(kNamed, toTrash.size()); ++i)
        named << QDir::toNativeSeparators(toTrash.at(i));
    QString list = named.join(QStringLiteral(", "));
    if (toTrash.size() > kNamed)
        list = tr("%1 and %n more", nullptr, toTrash.size() - kNamed).arg(list);
    return tr("The folder \"%1\" exists. Publishing puts the new tour in it. This program cannot prove it wrote "
              "%2, so they go to the trash, not away. Other files in it stay. Continue?")
        .arg(folder, list);
}

bool ThreadObject::compressTour(const QString& folder)
{
    // A folder of the run's own, so that no file of the user's is written
    // over or removed with it.
    m_archiveFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelvano-upload-XXXXXX"));
    QString problem;
    QStringList links;
    if (!m_archiveFolder->isValid()) {
        problem = m_archiveFolder->errorString();
        m_archiveFolder.reset();
    } else if (TourArchiver::write(folder, archivePath(), &problem, &links)) {
        for (const QString& link : qAsConst(links))
            report(tr("%1 is a link; it is left out of the upload.").arg(QDir::toNativeSeparators(link)));
        return true;
    }
    qWarning() << "publish: archive not written:" << problem;
    report(tr("%1 compressed faild!").arg(outputFolder()) + QLatin1Char(' ') + problem);
    return false;
}

void ThreadObject::upLoadFileToHttp()
{
    const QString archive = archivePath();
    if (m_accountId.isEmpty() || m_accountKey.isEmpty()) {
        fail(tr("please login VR"));
        return;
    }
    if (!ZLVFileUtils::isFile(archive)) {
        qDebug() << "filePath is not exist!" << archive;
        fail(tr("filePath is not exist!"));
        return;
    }

    m_http = new HTTPManger(this, false);
    connect(m_http, &HTTPManger::sigHTTPError, this, &ThreadObject::onHttpError);
    connect(m_http, &HTTPManger::sigProgress, this, &ThreadObject::sigProgress);
    connect(m_http, &HTTPManger::readFinished, this, &ThreadObject::onReadFinished);
    m_http->uploadFile(archive, uploadUrl(), m_projectId);
}

void ThreadObject::onHttpError(QString error)
{
    const HTTPManger::Failure failure = m_http ? m_http->failure() : HTTPManger::RequestFailed;
    if (failure == HTTPManger::TimedOut || failure == HTTPManger::RequestFailed)
        emit sigUploadMayBeRetried();
    fail(error);
}

void ThreadObject::onReadFinished(QString readStr)
{
    const UploadReply reply = UploadReply::parse(readStr.toUtf8());
    if (reply.success)
        emit sigIssueUrl(reply.url);
    else
        report(reply.error);
    finishRun();
}
