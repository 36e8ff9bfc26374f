#include "workerjob.h"

#include "bigfilecopier.h"
#include "checkedfilewriter.h"
#include "panoramaimporter.h"
#include "picturecheck.h"
#include "projectfilereader.h"
#include "projectfilewriter.h"
#include "projectforjobs.h"
#include "projectrecord.h"
#include "projecttextbuilder.h"
#include "scenefileformat.h"
#include "sceneidcensus.h"
#include "savedtextdigest.h"
#include "scenemanage.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSharedPointer>
#include <QThread>

namespace {

// Target folder of a save-as, "/" separated, without trailing separators.
QString cleanTargetFolder(const QString& path)
{
    QString clean = QDir::fromNativeSeparators(path.trimmed());
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean.isEmpty() ? clean : QDir::cleanPath(clean);
}

// The folder itself or anything below it.
bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString a = QFileInfo(path).absoluteFilePath();
    const QString b = QFileInfo(folder).absoluteFilePath();
    if (a == b || a.startsWith(b + QLatin1Char('/')))
        return true;
    // Links may give the project folder a second spelling.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    // The target may not exist yet: resolve its longest existing parent.
    QString existing = a;
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return false;
        rest.prepend(existing.mid(cut));
        existing = existing.left(cut);
    }
    const QString canonicalTarget = QFileInfo(existing).canonicalFilePath() + rest;
    return canonicalTarget == canonicalFolder || canonicalTarget.startsWith(canonicalFolder + QLatin1Char('/'));
}

// The folder the copy lands in: a link to an empty folder stands for that folder.
QString copyFolderOf(const QString& target)
{
    const QFileInfo info(target);
    return info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// The copied tour settings files that hold the publish location
// (the current one and that of older projects).
const char* const kCopiedSettingsFiles[] = {"/Config/MainDlg_config.json", "/Config/issue_config.json"};

// Points the copy's publish location at the copy when it lay inside the
// original: publishing the copy must not replace the original's tour.
// False when the file could not be rewritten; *error names the cause.
bool rebasePublishLocation(const QString& file, const QString& projectDir, const QString& copyDir, QString* error)
{
    QFile in(file);
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    Json::Value root;
    // The tour reads a settings file that is no JSON object as none; its
    // publish location then defaults to the copy's own.
    if (!ZLVJson::parse(in.readAll(), &root) || !root.isObject())
        return true;
    in.close();
    const QString address = ZLVJson::toQString(root.get("issue_adress", Json::Value()));
    const QString rebased = ProjectFileWriter::rebasedPath(address, projectDir, copyDir);
    if (rebased == address)
        return true;
    root["issue_adress"] = ZLVJson::fromQString(rebased);
    return CheckedFileWriter::write(file, ZLVJson::toStyledBytes(root, ZLVJson::Indent::ThreeSpaces), error);
}

} // namespace

WorkerJob::WorkerJob(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<SCENE_DATA*>("SCENE_DATA*");
    qRegisterMetaType<QImage*>("QImage*");
}

WorkerJob::~WorkerJob() = default;

void WorkerJob::setImagePaths(const QStringList& paths)
{
    if (!paths.isEmpty())
        m_imagePaths = paths;
}

void WorkerJob::runOnModelThread(const std::function<void()>& fn)
{
    QObject* model = ProjectForJobs::current()->modelThreadObject();
    if (QThread::currentThread() == model->thread())
        fn();
    else
        QMetaObject::invokeMethod(model, fn, Qt::BlockingQueuedConnection);
}

void WorkerJob::prepareSave()
{
    const ProjectRecord* project = ProjectRecord::current();
    // The text straight away: about half the time of the whole document
    // built first and laid out afterwards.
    ProjectTextBuilder builder(*project, project->m_projectName);
    builder.build();
    prepareSave(builder.takeText());
}

void WorkerJob::prepareSave(std::vector<std::string> textParts)
{
    m_textParts = std::move(textParts);
    takeOverSaveState();
}

void WorkerJob::takeOverSaveState()
{
    ProjectForJobs* project = ProjectForJobs::current();
    Q_ASSERT(QThread::currentThread() == project->modelThreadObject()->thread());
    m_ticket = ProjectFileWriter::nextTicket();
    ProjectForJobs::SaveStart start = project->beginSave(m_ticket, m_savePath, m_overwriteChanged);
    m_deletions = std::move(start.deletions);
    m_usedPaths = std::move(start.usedPaths);
    m_snapshotProject = start.projectFile;
    m_snapshotDir = start.projectDir;
    m_expectedStamp = start.expectedStamp;
    m_savedDigest = start.savedDigest;
    m_readOnly = start.readOnly;
    m_named = std::move(start.named);
    m_prepared = true;
}

void WorkerJob::prepareSaveAs()
{
    const ProjectRecord* project = ProjectRecord::current();
    Q_ASSERT(QThread::currentThread() == ProjectForJobs::current()->modelThreadObject()->thread());
    m_saveAsTarget = cleanTargetFolder(m_savePath);
    const QString name = m_saveAsTarget.section(QLatin1Char('/'), -1);
    m_document = ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::SaveAsCopy,
                                                name + QStringLiteral(".zlv"));
    ProjectFileWriter::rebaseHotspotLinks(&m_document, project->m_projectDir, copyFolderOf(m_saveAsTarget));
    m_ticket = ProjectFileWriter::nextTicket();
    m_snapshotProject = project->m_projectFilePath;
    m_snapshotDir = project->m_projectDir;
    m_prepared = true;
}

void WorkerJob::onLoadProject()
{
    ProjectForJobs* project = ProjectForJobs::current();
    QObject* model = project->modelThreadObject();
    QSharedPointer<Json::Value> root(new Json::Value);
    bool ok;
    ProjectFileStamp stamp;
    {
        QMutexLocker locker(&m_mutex);
        stamp = ProjectFileStamp::ofFile(m_projectFile);
        ok = ProjectFileReader::readDocument(m_projectFile, root.data());
        // Changed while it was read: what was read is not known to be what is there.
        if (!stamp.sizeAndTimeStillOnDisk())
            stamp = ProjectFileStamp::unknown(m_projectFile);
    }
    if (ok) {
        const int undefinedKinds = ProjectFileReader::countUndefinedHotspotKinds(*root);
        for (int i = 0; i < undefinedKinds; ++i)
            emit error(tr("hotspot type error"));
        const SceneIdCensus census(*root); // before the GUI thread reads the document too
        const int overlongNames = SceneFileFormat::countOverlongNames(*root);
        // The model is built on its own thread. Posted before sigLoadOver, so
        // receivers of that signal on the GUI thread find it installed.
        const QString path = m_projectFile;
        const ProjectFileReader::FolderWork folderWork =
            m_readOnly ? ProjectFileReader::FolderWork::LeaveAlone : ProjectFileReader::FolderWork::Settle;
        auto install = [project, root, path, stamp, folderWork]() {
            ProjectFileReader::install(&project->installTarget(), *root, path, folderWork);
            project->recordFileAsRead(stamp);
        };
        if (QThread::currentThread() == model->thread())
            install();
        else
            QMetaObject::invokeMethod(model, install, Qt::QueuedConnection);
        if (!census.isSound()) {
            emit sigFileDamaged(tr("The project file \"%1\" is damaged: %2. No scene folder was removed; "
                                   "scenes it does not describe correctly may show no picture.")
                                    .arg(QFileInfo(path).fileName(), census.problem()));
        }
        if (overlongNames > 0) {
            emit sigFileDamaged(tr("The project file \"%1\" holds %2 names longer than %3 characters. "
                                   "They are shortened to their first %3 characters; saving keeps the shortened names.")
                                    .arg(QFileInfo(path).fileName(), QString::number(overlongNames),
                                         QString::number(SceneFileFormat::NameLengthLimit)));
        }
    }
    emit sigLoadOver();
    emit finished();
}

void WorkerJob::onSaveProject()
{
    if (!m_prepared)
        runOnModelThread([this]() { prepareSave(); });

    QString cause;
    ProjectFileStamp found;
    const std::string text = takeText();
    const QByteArray digest = SavedTextDigest::of(text);
    // The text as last read or written, still on disk: there is nothing to write.
    const bool unchanged =
        !m_overwriteChanged && !m_savedDigest.isEmpty() && digest == m_savedDigest && m_expectedStamp.stillOnDisk();
    // Another program holds the project: its file is theirs to write.
    const bool refused = m_readOnly && !unchanged;
    if (refused)
        cause = tr("the project is open read-only, because another program has it open. Save As keeps your "
                   "changes in a copy.");
    const ProjectFileWriter::Outcome outcome = unchanged ? ProjectFileWriter::Outcome::Written
        : refused ? ProjectFileWriter::Outcome::Failed
                  : ProjectFileWriter::writeOwnFile(m_savePath, text, m_ticket, m_expectedStamp, &found, &cause);
    ProjectForJobs* project = ProjectForJobs::current();
    QObject* model = project->modelThreadObject();
    const Qt::ConnectionType toModel =
        QThread::currentThread() == model->thread() ? Qt::DirectConnection : Qt::QueuedConnection;
    const quint64 ticket = m_ticket;
    if (outcome == ProjectFileWriter::Outcome::Written) {
        if (!m_readOnly)
            project->removeAfterSave(m_deletions, m_snapshotDir, m_usedPaths, m_named);
        QMetaObject::invokeMethod(model, [project, ticket, found]() {
            project->recordSaveWritten(ticket, found);
        }, toModel);
    } else if (outcome == ProjectFileWriter::Outcome::ChangedOnDisk) {
        const QString projectFile = m_snapshotProject;
        const QStringList kept = m_deletions;
        QMetaObject::invokeMethod(model, [project, ticket, projectFile, kept, found]() {
            project->recordSaveRefused(ticket, projectFile, kept, found);
        }, toModel);
    } else {
        const QString projectFile = m_snapshotProject;
        const QString path = m_savePath;
        const QStringList kept = m_deletions;
        QMetaObject::invokeMethod(model, [project, ticket, projectFile, path, kept, cause]() {
            project->recordSaveFailed(ticket, projectFile, path, kept, cause);
        }, toModel);
    }
    m_deletions.clear();
    emit finished();
}

void WorkerJob::onSaveAsProject()
{
    if (m_savePath.isEmpty()) {
        qCritical() << "save as path is empty";
        emit finished();
        return;
    }
    if (!m_prepared)
        runOnModelThread([this]() { prepareSaveAs(); });

    QString target = m_saveAsTarget;
    const QString name = target.section(QLatin1Char('/'), -1);
    if (m_snapshotDir.isEmpty() || name.isEmpty()) {
        qCritical() << "save as: no open project or no target name:" << m_savePath;
        emit error(tr("save as failed"));
        emit finished();
        return;
    }
    const QFileInfo chosen(target);
    const bool isEmptyFolder = [](const QString& folder) {
        return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }(target);
    if (chosen.isSymLink()) {
        // A link to an empty folder is taken for that folder: the copy lives
        // there, where nothing of the user's can be in its way.
        const QString real = chosen.canonicalFilePath();
        if (real.isEmpty() || !QFileInfo(real).isDir()) {
            qCritical() << "save as: the target is a link that leads to no folder:" << target;
            emit error(tr("\"%1\" is a link that leads to no folder; choose a new or empty folder")
                           .arg(QDir::toNativeSeparators(target)));
            emit finished();
            return;
        }
        if (!isEmptyFolder) {
            qCritical() << "save as: the target is a link to a folder that is not empty:" << target << real;
            emit error(tr("\"%1\" is a link to the folder \"%2\", which already holds files; "
                          "choose a new or empty folder")
                           .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(real)));
            emit finished();
            return;
        }
        target = real;
    }
    // A target inside the project would be copied into itself without end.
    if (isSameOrInside(target, m_snapshotDir)) {
        qCritical() << "save as: target lies inside the project folder:" << target;
        emit error(tr("save as target lies inside the project folder"));
        emit finished();
        return;
    }
    // Files already there would be kept in place of the project's own
    // (pictures of the same name, an older copy): only a new or empty folder
    // gets the copy.
    const QFileInfo targetInfo(target);
    const bool emptyFolder = targetInfo.isDir() && !targetInfo.isSymLink() && isEmptyFolder;
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !emptyFolder) {
        qCritical() << "save as: the target folder is not empty:" << target;
        emit error(tr("the folder already holds files; choose a new or empty folder"));
        emit finished();
        return;
    }
    const bool targetIsNew = !targetInfo.exists();
    const ZLVFileUtils::CopyProblems notCopied = copyProjectDir(m_snapshotDir, target);
    if (!notCopied.isEmpty()) {
        // Half a project would open with blank scenes, and on a full disk it
        // would keep the room the original's next save needs.
        const QString left = removeUnfinishedCopy(target, targetIsNew);
        const QString what = describe(notCopied, m_snapshotDir);
        qCritical() << "save as: not copied:" << what;
        if (left.isEmpty())
            emit error(tr("the copy could not be made whole and was removed again; the project is as it was. "
                          "Not copied: %1").arg(what));
        else
            emit error(tr("the copy could not be made whole; the project is as it was. What was copied could not "
                          "be removed entirely and is left in %1. Not copied: %2")
                           .arg(QDir::toNativeSeparators(left), what));
        emit finished();
        return;
    }
    if (!m_tourSettingsText.isEmpty()) {
        // The copy holds the settings as they are now; the original's file
        // stays as its last save wrote it.
        const QString settingsFile = target + QLatin1String(kCopiedSettingsFiles[0]);
        QString why;
        if (!QDir().mkpath(QFileInfo(settingsFile).path())
            || !CheckedFileWriter::write(settingsFile, m_tourSettingsText, &why)) {
            qCritical() << "save as: the copy's tour settings could not be written:" << settingsFile << why;
            emit error(tr("the copy's tour settings could not be written (%1: %2)")
                           .arg(QDir::toNativeSeparators(settingsFile), why));
        }
    }
    for (const char* settings : kCopiedSettingsFiles) {
        const QString settingsFile = target + QLatin1String(settings);
        QString why;
        if (!rebasePublishLocation(settingsFile, m_snapshotDir, QFileInfo(target).absoluteFilePath(), &why)) {
            qCritical() << "save as: the copy's publish location could not be set:" << settingsFile << why;
            emit error(tr("the copy's publish location could not be pointed at the copy; publishing the copy "
                          "would replace the original's tour (%1: %2)")
                           .arg(QDir::toNativeSeparators(settingsFile), why));
        }
    }
    const QString file = target + QLatin1Char('/') + name + QStringLiteral(".zlv");
    QString cause;
    if (!ProjectFileWriter::writeFile(file, takeText(), m_ticket, &cause)) {
        qCritical() << "save as: the project file could not be written:" << file << cause;
        emit error(tr("the project file %1 could not be written (%2)").arg(name + QStringLiteral(".zlv"), cause));
    }
    emit finished();
}

std::string WorkerJob::takeText()
{
    if (!m_textParts.empty()) {
        size_t size = 0;
        for (const std::string& part : m_textParts)
            size += part.size();
        std::string text;
        text.reserve(size);
        for (const std::string& part : m_textParts)
            text += part;
        m_textParts.clear();
        return text;
    }
    std::string text = ProjectFileWriter::toText(m_document);
    m_document = Json::Value(); // the text is all that is needed from here on
    return text;
}

ZLVFileUtils::CopyProblems WorkerJob::copyProjectDir(const QString& sourceDir, const QString& targetDir)
{
    if (!QDir().mkpath(targetDir)) {
        qWarning() << "save as: cannot create" << targetDir;
        return {{ZLVFileUtils::CopyProblem::Kind::NotCopied, sourceDir,
                 tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(targetDir))}};
    }
    const QFileInfoList entries = QDir(sourceDir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    ZLVFileUtils::CopyProblems failed;
    for (const QFileInfo& entry : entries) {
        // The project's folders are copied; loose files beside them are not the project's.
        if (!entry.isDir())
            continue;
        failed += ZLVFileUtils::copyDirectory(entry.absoluteFilePath(), targetDir + QLatin1Char('/') + entry.fileName(),
                                              true, sourceDir);
    }
    return failed;
}

QString WorkerJob::removeUnfinishedCopy(const QString& targetDir, bool madeHere)
{
    // Only what this copy made: the folder was new, or empty before it.
    if (madeHere)
        return ZLVFileUtils::removeInside(targetDir, QFileInfo(targetDir).absolutePath()) ? QString() : targetDir;
    bool removed = true;
    const QFileInfoList entries =
        QDir(targetDir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!ZLVFileUtils::removeInside(entry.absoluteFilePath(), targetDir))
            removed = false;
    }
    return removed ? QString() : targetDir;
}

QString WorkerJob::describe(const ZLVFileUtils::CopyProblems& problems, const QString& projectDir)
{
    // The first few; a long list would bury the message.
    constexpr int kNamed = 10;
    const QDir project(projectDir);
    QStringList named;
    for (int i = 0; i < qMin(kNamed, problems.size()); ++i) {
        const ZLVFileUtils::CopyProblem& problem = problems.at(i);
        const QString relative = project.relativeFilePath(problem.path);
        const QString entry = QDir::toNativeSeparators(relative == QLatin1String(".") ? problem.path : relative);
        switch (problem.kind) {
        case ZLVFileUtils::CopyProblem::Kind::NotCopied:
            named << QStringLiteral("%1 (%2)").arg(entry, problem.reason);
            break;
        case ZLVFileUtils::CopyProblem::Kind::LinkOut:
            named << tr("%1 (a link that leads out of the project)").arg(entry);
            break;
        case ZLVFileUtils::CopyProblem::Kind::LinkLoop:
            named << tr("%1 (a link to a folder that holds it)").arg(entry);
            break;
        case ZLVFileUtils::CopyProblem::Kind::Mounted:
            named << tr("%1 (another disk or folder is mounted there)").arg(entry);
            break;
        }
    }
    QString list = named.join(QStringLiteral(", "));
    if (problems.size() > kNamed)
        list = tr("%1 and %n more", nullptr, problems.size() - kNamed).arg(list);
    return list;
}

void WorkerJob::loadScene()
{
    PanoramaImporter importer(m_projectJob);
    connect(&importer, &PanoramaImporter::error, this, &WorkerJob::error);
    // A warning reaches the user the same way; the import goes on.
    connect(&importer, &PanoramaImporter::warning, this, &WorkerJob::error);
    connect(&importer, &PanoramaImporter::sigFileExist, this, &WorkerJob::sigFileExist);
    connect(&importer, &PanoramaImporter::sigProgressStepOnly, this, &WorkerJob::sigProgressStepOnly);
    connect(&importer, &PanoramaImporter::sigLoadSceneEnd, this, &WorkerJob::sigLoadSceneEnd);
    importer.importAll(m_imagePaths);
    emit finished();
}

void WorkerJob::onReadImage()
{
    if (!m_imagePath.isEmpty()) {
        QString why;
        QImage* image = new QImage(PictureCheck::read(m_imagePath, &why));
        if (!image->isNull() && isSignalConnected(QMetaMethod::fromSignal(&WorkerJob::sigReadImageFinished))) {
            emit sigReadImageFinished(image); // the receiver owns it
        } else {
            delete image;
            qWarning() << "image read failed:" << QFileInfo(m_imagePath).fileName() << why;
        }
    }
    emit finished();
}

void WorkerJob::doCopyBigFile()
{
    {
        QMutexLocker locker(&m_mutex);
        BigFileCopier copier;
        const ProjectJobHandle owner = m_projectJob;
        if (owner)
            copier.setStopCheck([owner]() { return owner->isStopRequested(); });
        connect(&copier, &BigFileCopier::sigProgressCopy, this, &WorkerJob::sigProgressCopy);
        if (!copier.copy(m_copyFrom, m_copyTo)) {
            if (copier.wasStopped())
                emit sigCopyStopped();
            else
                emit sigCopyError(copier.errorString());
        }
    }
    emit finished();
}
