// The walk's steps around the program itself: a second program on the
// project, another project opened while work runs, the system ending the
// program, the project folder moved or copied.
#include "roadwalker.h"

#include "filecallcounter.h"
#include "hotspotfixture.h"
#include "otherprogram.h"
#include "testwaits.h"
#include "walkfiles.h"

#include "groupmanger.h"
#include "localvideocode.h"
#include "maindlgconfig.h"
#include "projectfilereader.h"
#include "projectfileuses.h"
#include "projecthold.h"
#include "projectjobs.h"
#include "projectlock.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "publishfiles.h"
#include "publishpathrules.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourpublisher.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"
#include "zlvjson.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>

namespace roadwalk {

namespace {

// The scene ids a project text names.
QList<int> sceneIdsIn(const QByteArray& text)
{
    QList<int> ids;
    Json::Value root;
    // Text that does not parse, holds no project or has no array of groups gives an empty list,
    // the same as a project without scenes.
    if (!ZLVJson::parse(text, &root) || !ProjectFileReader::holdsProject(root) || !root["groups"].isArray())
        return ids;
    for (const Json::Value& group : root["groups"]) {
        if (!group.isObject() || !group["scenesArr"].isArray())
            continue;
        for (const Json::Value& scene : group["scenesArr"]) {
            // An entry without an integral id is left out instead of ending the search, so the ids
            // after it are still found.
            if (scene.isObject() && scene["sceneId"].isIntegral())
                ids << int(scene["sceneId"].asInt64());
        }
    }
    // Sorted because the caller compares this list with openSceneIds() by ==, and the order in the
    // file need not be that of the model.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids of the model in the same form as sceneIdsIn() gives those of a file: sorted, with
// duplicates kept, so that ids 3, 1, 3 become 1, 3, 3 on both sides.
QList<int> openSceneIds()
{
    QList<int> ids;
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(false))
        ids << scene->getSceneId();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The entries a job makes: scene folders and video copies, visible ones.
QStringList jobEntriesOf(const QString& project)
{
    // The entries are relative, such as "Scene/12", so a list taken before some work can be held
    // against one taken after it. A folder that does not exist adds nothing.
    QStringList entries;
    for (const char* folder : {"Scene", "Video"}) {
        for (const QString& name : QDir(project + QLatin1Char('/') + QLatin1String(folder))
                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            entries << QLatin1String(folder) + QLatin1Char('/') + name;
    }
    return entries;
}

// True when at least one message has the part in it, with upper and lower case told apart. The
// steps recognise what the program said by pieces of its English texts, so a changed wording there
// has to be followed here.
bool toldContains(const QStringList& told, const QString& part)
{
    return std::any_of(told.cbegin(), told.cend(), [&part](const QString& text) { return text.contains(part); });
}

// The publish page's run: the configuration written, the files listed, the
// publisher started into folder (empty: the project's Output).
bool startPublish(TourPublisher* publisher, const QString& folder, const QString& name, QString* why)
{
    // Only a configuration that cannot be written gives false, and only then is *why set. After
    // true the run may still be going on, so the publisher has to stay alive until the caller has
    // waited for its end.
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    if (!writer.write(sources, true, true)) {
        *why = writer.errorString();
        return false;
    }
    PublishFiles files = writer.publishFiles();
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(true);
    if (!scenes.isEmpty())
        (void)TourPublisher::writeCoverPicture(scenes.first()->getSceneId(), files);
    PublishSettings settings;
    settings.title = QStringLiteral("Walk");
    settings.fileName = name;
    settings.folder = folder;
    settings.openOutput = false;
    // Nobody is there to click, so a question about the folder is answered with yes. The
    // connection is made before start(), so a question asked during that call is answered too.
    QObject::connect(publisher, &TourPublisher::folderQuestion, publisher,
                     [publisher](const QString&, const QString&) { publisher->answerFolderQuestion(true); });
    publisher->setFiles(files);
    publisher->start(settings);
    return true;
}

} // namespace

// ---------------------------------------------------------------- helpers

SceneManage* RoadWalker::someScene()
{
    // The list is read again after an import because the first one was empty. The import may bring
    // no scene either, so the result can be null and callers have to check it.
    QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    if (scenes.isEmpty()) {
        note(QStringLiteral("no scene: import"));
        importPanoramas();
        scenes = ProjectManger::instance()->getAllScenes(false);
    }
    return scenes.isEmpty() ? nullptr : scenes.at(pick(scenes.size()));
}

// Writes a file that only has the name of a video; its content is filler, enough for a copy to be
// made and compared. The path comes back even when the writing failed, which is reported here.
QString RoadWalker::newVideo(const QString& folder, const QString& name, int bytes)
{
    const UncountedFileCalls notTheProgram;
    const QString path = m_sources + QLatin1Char('/') + folder + QLatin1Char('/') + name;
    QByteArray content(bytes, char('a' + pick(26)));
    // The seed and a running number make the content differ from file to file, so a digest tells
    // one source from another. They take the place of up to 16 bytes and so change the length:
    // seed 42 and number 7 put "427" there, and 65536 bytes become 65523. That is why the write
    // below is checked against content.size() and not against bytes.
    content.replace(0, qMin(bytes, 16), QByteArray::number(m_seed) + QByteArray::number(++m_pictureCount));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail(QStringLiteral("walk"), QStringLiteral("%1 could not be written").arg(path));
    return path;
}

// Adds a video hotspot to some scene and has its item choose a new local file, which starts the
// copy. It returns without waiting for the copy. The caller deletes *item; without a scene the
// result is null and neither *item nor *source is set.
AbstractHotspot* RoadWalker::startVideoCopy(int bytes, QObject** item, QString* source)
{
    SceneManage* scene = someScene();
    if (!scene)
        return nullptr;
    auto* video = new VedioLinkHotspot;
    video->editHotspotData()->sceneId = scene->getSceneId();
    video->editData()->localVideo = true;
    scene->addHotPoint(video);
    *source = newVideo(m_names.folder(), m_names.name(NameCorpus::Video), bytes);
    auto* videoItem = qobject_cast<VideoPhItem*>(hotspotfixture::unfoldedItem(video));
    // The scripted answer has to be in place before selectLocalVideo(), which asks for a file at
    // once and would otherwise have none.
    hotspotfixture::ScriptedChooser chooser;
    chooser.answers << QStringList(*source);
    videoItem->selectLocalVideo();
    *item = videoItem;
    note(QStringLiteral("video %1 of hotspot %2 copying").arg(QFileInfo(*source).fileName()).arg(video->getId()));
    return video;
}

// Closes the project the way the end of the program does, with the question about unsaved changes
// answered beforehand. On false the project stays open and held, and the caller has to give up its
// step. On true nothing is open and the hold is released.
bool RoadWalker::closeAsProgramEnds(bool saveFirst)
{
    ProjectManger* project = ProjectManger::instance();
    // The text a save would write is taken before the question, while the model is still as the
    // user left it. It is remembered whichever answer follows.
    const QByteArray before = expectedText(project->m_projectName);
    remember(before, namesOf(before, m_project));
    const QString unitBefore = m_pageUnitName;
    const bool modified = m_session->hasUnsavedChanges();
    // The center button saves the changes, the right one drops them.
    m_user->answers = {saveFirst ? ProjectSessionUser::CenterButton : ProjectSessionUser::RightButton};
    const bool closed = m_session->settleBeforeClose();
    m_user->answers.clear();
    waitForRest();
    if (!closed) {
        note(QStringLiteral("stays open: ") + m_user->told.join(QStringLiteral("; ")));
        return false;
    }
    // The file has the page's unit name only if there was something to save, the answer was to
    // save, and the program did not report a change from outside. Otherwise the older expectation
    // stays.
    if (modified && saveFirst
        && !toldContains(m_user->told, QStringLiteral("Another program changed the project file"))) {
        m_savedUnitName = unitBefore;
        m_childUnitNames.clear();
    }
    // From here on another program can take the folder, which the steps that follow a close depend
    // on.
    ProjectHold::release();
    project->clearProject();
    return true;
}

// A child process cannot report through fail() to this one, so it leaves its findings in a file,
// one a line. Appending keeps several findings of one child. A text with a line break in it would
// be read back as two.
void RoadWalker::writeChildFinding(const QString& text) const
{
    const UncountedFileCalls notTheProgram;
    QFile findings(m_childFindings);
    if (findings.open(QIODevice::Append))
        (void)findings.write(text.toUtf8() + '\n');
}

QStringList RoadWalker::takeChildFindings()
{
    const QStringList findings = QString::fromUtf8(readAll(m_childFindings)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Removed once read, so the findings of this child are not reported again after the next one.
    QFile::remove(m_childFindings);
    return findings;
}

// ---------------------------------------------------------------- a second program

void RoadWalker::secondProgramOpens()
{
    ProjectManger* project = ProjectManger::instance();
    const QString file = openFile();
    // The step needs a project this program holds and can write, with its file on disk. Without
    // the hold there would be no lock for the second program to run into.
    if (project->isReadOnly() || ProjectHold::heldFolder() != m_project || !QFileInfo(file).isFile()) {
        note(QStringLiteral("not held"));
        return;
    }
    // Work of this program has to be over before the content is noted, or its own late writes
    // would look like changes made by the second program.
    waitForRest();
    const QMap<QString, QByteArray> before = contentOf(m_project);
    QFile::remove(m_childFindings);
    const ChildEnd end = runKilledAtFileCall(
        0,
        [&]() {
            // Another program, which holds nothing and has nothing open yet;
            // the lock stays this one's.
            ProjectHold::release();
            // This happens in the child's memory only. The model and the hold of the parent stay
            // as they are, so the checks after the child need no reload.
            project->clearProject();
            m_user->told.clear();
            m_user->answers = {ProjectSessionUser::CenterButton}; // open read-only
            // The spy is there before the load because the signal may come during the call. The
            // wait below is only for a signal that has not come yet; waiting after it had come
            // would run into the time limit.
            QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
            if (!m_session->loadProject(file)) {
                // The failure travels as a finding, not as the return value, so the parent can
                // tell a refused open from a child that crashed.
                writeChildFinding(QStringLiteral("it did not open the project: ") + m_user->told.join(QStringLiteral("; ")));
                return true;
            }
            if (loaded.isEmpty() && !loaded.wait(zlvtest::kEventWaitMs))
                writeChildFinding(QStringLiteral("its open did not end"));
            waitForRest();
            if (!toldContains(m_user->told, QStringLiteral("open in another program")))
                writeChildFinding(QStringLiteral("it was not told that a program holds the project: ")
                                  + m_user->told.join(QStringLiteral("; ")));
            if (!project->isReadOnly())
                writeChildFinding(QStringLiteral("it opened the project writable while this program holds it"));
            // An edit, then a save that must be refused, and said so.
            const QList<SceneManage*> scenes = project->getAllScenes(false);
            // The save needs an unsaved change. A project without scenes gets it in the name of
            // its first group, so there has to be at least one group.
            if (!scenes.isEmpty())
                scenes.first()->setSceneName(QStringLiteral("Theirs #2"));
            else
                project->m_groups.first()->editData()->group_name = QStringLiteral("Theirs #2");
            // The messages of the opening go away here, because one of them could contain
            // "read-only" and pass the check of the save below.
            m_user->told.clear();
            QSignalSpy written(project, &ProjectManger::sigSaveSuccess);
            QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
            m_session->save();
            waitForRest();
            (void)QTest::qWaitFor([&]() { return !written.isEmpty() || !failed.isEmpty(); }, zlvtest::kEventWaitMs);
            waitForRest();
            if (!written.isEmpty())
                writeChildFinding(QStringLiteral("its save of the read-only project said written"));
            // A refusal may reach the user as a message or come with sigSaveFailed, whose second
            // argument is its text. Both are gathered, and one of them has to say read-only.
            QStringList said = m_user->told;
            for (const QList<QVariant>& failure : qAsConst(failed))
                said << failure.value(1).toString();
            if (!toldContains(said, QStringLiteral("read-only")))
                writeChildFinding(QStringLiteral("its refused save did not say read-only: ") + said.join(QStringLiteral("; ")));
            return true;
        },
        120);
    // Taken before the end of the child is looked at, so what a child wrote down before it crashed
    // is reported as well.
    const QStringList findings = takeChildFindings();
    note(end == ChildEnd::Finished ? QStringLiteral("opened read-only, its save refused") : QStringLiteral("child failed"));
    if (end != ChildEnd::Finished)
        fail(QStringLiteral("walk"), QStringLiteral("the second program crashed or did not end"));
    for (const QString& finding : findings)
        fail(QStringLiteral("hold"), QStringLiteral("the second program: ") + finding);
    const QMap<QString, QByteArray> after = contentOf(m_project);
    if (after != before) {
        const QStringList changed = changedEntries(before, after);
        fail(QStringLiteral("hold"), QStringLiteral("a read-only open by a second program changed %1")
                                         .arg(changed.join(QStringLiteral(", "))));
    }
    // The second program had the folder open and ended, but the lock belongs to this one and must
    // have outlived it.
    if (!QFileInfo::exists(ProjectLock::lockFileOf(m_project)))
        fail(QStringLiteral("hold"), QStringLiteral("after the second program, the project's lock is gone"));
}

// Closes the project, lets another program hold it and end by a crash or in order, then opens it
// again. Either way the opening must ask nothing about another program and must end with the
// project writable and held here.
void RoadWalker::takeOverFromGoneProgram()
{
    // Asked for before the close, since clearing the project takes away what is open.
    const QString file = openFile();
    const bool saveFirst = chance(50);
    note(saveFirst ? QStringLiteral("closed, changes saved") : QStringLiteral("closed, changes not saved"));
    if (!closeAsProgramEnds(saveFirst))
        return;
    bool crashed = false;
    {
        // Pool threads have to be finished before another program takes the folder. The block ends
        // that program's object before the project is opened again.
        QThreadPool::globalInstance()->waitForDone();
        zlvtest::OtherProgramHolding other(m_project);
        if (!other.holds())
            fail(QStringLiteral("hold"), QStringLiteral("another program could not take the project this one let go"));
        // A crash leaves the lock behind, the harder case for the opening, so it gets about 70 of
        // 100 runs.
        crashed = chance(70);
        if (crashed ? !other.crash() : !other.letGo())
            fail(QStringLiteral("walk"), QStringLiteral("the other program did not end"));
    }
    note(crashed ? QStringLiteral("the other program crashed, its lock stays") : QStringLiteral("the other program closed it"));
    if (chance(50))
        anotherProgramEditsAndSaves(file);
    // Only what this opening says may count in the check for "open in another program" below.
    m_user->told.clear();
    if (!loadProject(file)) {
        fail(QStringLiteral("hold"), QStringLiteral("%1 does not open once the other program is gone: %2")
                                         .arg(file, m_user->told.join(QStringLiteral("; "))));
        return;
    }
    if (toldContains(m_user->told, QStringLiteral("open in another program")))
        fail(QStringLiteral("hold"), QStringLiteral("the lock of a program that is gone was not taken over: ")
                                         + m_user->told.join(QStringLiteral("; ")));
    // Being asked nothing is not enough: the project could still have opened read-only or without
    // a hold.
    if (ProjectManger::instance()->isReadOnly() || ProjectHold::heldFolder() != m_project)
        fail(QStringLiteral("hold"), QStringLiteral("the project of a program that is gone was not taken over"));
    checkTourSettings();
}

// Runs one edit and a save in a child process while this program has the project closed. What the
// child expects its file to hold comes back through the notes, its complaints through the
// findings.
void RoadWalker::anotherProgramEditsAndSaves(const QString& file)
{
    QString name;
    // Chosen here and not in the child, so that the parent can name the edit in its log before the
    // child starts.
    const Operation operation = childOperation(&name);
    note(QStringLiteral("a program opens it, %1, save").arg(name));
    ProjectManger* project = ProjectManger::instance();
    QFile::remove(m_childNotes);
    QFile::remove(m_childFindings);
    const ChildEnd end = runKilledAtFileCall(
        0,
        [&]() {
            m_user->told.clear();
            if (!loadProject(file)) {
                writeChildFinding(QStringLiteral("it did not open the project: ") + m_user->told.join(QStringLiteral("; ")));
                return true;
            }
            if (toldContains(m_user->told, QStringLiteral("open in another program")))
                writeChildFinding(QStringLiteral("it was asked about a program that is gone: ")
                                  + m_user->told.join(QStringLiteral("; ")));
            if (project->isReadOnly() || ProjectHold::heldFolder() != m_project)
                writeChildFinding(QStringLiteral("it did not take the project over"));
            operation();
            // Taken after the edit and before the save, so it is the text the save should write.
            // The notes are written before the save too; if the child dies while saving, the
            // parent still knows what the file may contain.
            const QByteArray text = expectedText(project->m_projectName);
            remember(text, namesOf(text, m_project));
            m_childUnitNames << m_pageUnitName;
            writeChildNotes();
            m_session->save();
            waitForRest();
            // It ends without letting the project go: its lock stays, of a program that is gone.
            return true;
        },
        300);
    readChildNotes();
    for (const QString& finding : takeChildFindings())
        fail(QStringLiteral("hold"), QStringLiteral("the program that took the project over: ") + finding);
    if (end != ChildEnd::Finished)
        fail(QStringLiteral("walk"), QStringLiteral("the program that took the project over crashed or did not end"));
}

// ---------------------------------------------------------------- work running at an open

void RoadWalker::openOtherWhileJobRuns()
{
    ProjectManger* project = ProjectManger::instance();
    // Finds the first file in one of the walk's other folders that parses and holds a project, and
    // passes over damaged ones. An empty string means there is none.
    const auto otherFile = [this]() {
        for (const QString& folder : qAsConst(m_projectFolders)) {
            if (folder == m_project)
                continue;
            for (const QString& file : projectFiles(folder)) {
                Json::Value root;
                if (ZLVJson::parse(readAll(file), &root) && ProjectFileReader::holdsProject(root))
                    return file;
            }
        }
        return QString();
    };
    if (otherFile().isEmpty()) {
        note(QStringLiteral("no other project: save as"));
        saveAs();
    }
    // Looked up again, and the open file only now, because saving under another name may have
    // changed which folder is the open one.
    const QString other = otherFile();
    const QString ownFile = openFile();
    if (other.isEmpty() || QFileInfo(ownFile).path() != m_project) {
        note(QStringLiteral("no other project"));
        return;
    }
    const QString otherFolder = QFileInfo(other).path();
    waitForRest();
    // Both folders are listed before the work starts. Later checks look only at entries that are
    // not in these lists, so what earlier steps left behind is not blamed on this work.
    const QStringList ownBefore = jobEntriesOf(m_project);
    const QStringList otherBefore = jobEntriesOf(otherFolder);

    // The work: an import, or the copy of a local video.
    QObject* videoItem = nullptr;
    const bool import = chance(50);
    if (import) {
        QStringList files;
        for (int i = 0, count = 1 + pick(3); i < count; ++i)
            files << newFile(NameCorpus::Panorama, m_names.content(10));
        // Two draws can give the same path; without this the number in the log would be higher
        // than that of the files imported.
        files.removeDuplicates();
        note(QStringLiteral("import of %1 running").arg(files.size()));
        project->importScenes(files);
    } else {
        QString source;
        // The size asked for lies between 65536 and 4259839 bytes, so some copies end at once and
        // others are still running when the other project is opened.
        if (!startVideoCopy(65536 + pick(4 * 1048576), &videoItem, &source))
            return;
    }
    // Short work may already be over. Then no question about it is expected, and an answer
    // prepared for it would be used up by the question about changes.
    const bool running = ProjectJobs::instance()->hasRunning();
    // This list and the names below go by the same index: 0 waits, 1 stops, 2 closes the question
    // without an answer.
    static const QList<int> jobAnswers{ProjectSessionUser::CenterButton, ProjectSessionUser::RightButton,
                                       ProjectSessionUser::Closed};
    static const QStringList jobAnswerNames{"wait", "stop", "question closed"};
    const int jobAnswer = pick(jobAnswers.size());
    const bool saveFirst = chance(50);
    note(QStringLiteral("open %1: %2, changes %3")
             .arg(QDir(m_root).relativeFilePath(other), running ? jobAnswerNames.at(jobAnswer) : QStringLiteral("nothing runs"),
                  saveFirst ? QStringLiteral("saved") : QStringLiteral("not saved")));
    const QString unitBefore = m_pageUnitName;
    const bool modifiedBefore = m_session->hasUnsavedChanges();
    m_user->answers.clear();
    if (running)
        m_user->answers << jobAnswers.at(jobAnswer);
    // Answers are used in the order of the questions: first the running work, then the changes.
    // Work running, answer 1 and saving give RightButton, then CenterButton.
    m_user->answers << (saveFirst ? ProjectSessionUser::CenterButton : ProjectSessionUser::RightButton);
    // A save at the question writes the model as it is then, the work's results included.
    m_user->beforeAnswer = [this, project]() {
        // Once the model belongs to another folder, its text must not be remembered as one of the
        // first project.
        if (project->m_projectDir != m_project)
            return;
        const QByteArray text = expectedText(project->m_projectName);
        remember(text, namesOf(text, m_project));
    };
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(other);
    // A load signal that has come settles it. Without one, a project that is still open means the
    // change was refused, and waiting would only cost time; no open project means the load is
    // under way and is waited for.
    const bool opened = (!loaded.isEmpty() || !project->isProjectOpen()) && (!loaded.isEmpty() || loaded.wait(zlvtest::kEventWaitMs));
    m_user->beforeAnswer = nullptr;
    m_user->answers.clear();
    waitForRest();
    // Deleted only after the work has come to rest. After an import the pointer is null and this
    // does nothing.
    delete videoItem;
    if (!opened) {
        note(QStringLiteral("stays open: ") + m_user->told.join(QStringLiteral("; ")));
        // Closing the question may well leave the first project open. Waiting or stopping must
        // lead to the other one, so only those two answers count as a failure here.
        if (running && jobAnswer != 2)
            fail(QStringLiteral("4"), QStringLiteral("the other project did not open after the answer \"%1\"")
                                          .arg(jobAnswerNames.at(jobAnswer)));
        return;
    }
    m_swapping.clear();
    if (modifiedBefore && saveFirst && !toldContains(m_user->told, QStringLiteral("Another program changed the project file"))) {
        m_savedUnitName = unitBefore;
        m_childUnitNames.clear();
    }
    // Nothing of the work reached the other project: not its model, not its folder.
    if (openSceneIds() != sceneIdsIn(readAll(other)))
        fail(QStringLiteral("jobs"), QStringLiteral("the other project shows scenes its file does not name"));
    for (const QString& entry : jobEntriesOf(otherFolder)) {
        if (!otherBefore.contains(entry))
            fail(QStringLiteral("jobs"), QStringLiteral("the work of the first project left %1 in the other one").arg(entry));
    }
    // Back to the first project: what the work left there its file names.
    m_user->answers = {ProjectSessionUser::RightButton};
    // The first project is opened again without saving the other one, with the spy set up before
    // the call as above.
    QSignalSpy back(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(ownFile);
    const bool returned = !back.isEmpty() || back.wait(zlvtest::kEventWaitMs);
    m_user->answers.clear();
    waitForRest();
    if (!returned) {
        fail(QStringLiteral("4"), QStringLiteral("%1 does not open again: %2").arg(ownFile, m_user->told.join(QStringLiteral("; "))));
        return;
    }
    m_swapping.clear();
    // Read from the file and not from the model, since the question is whether the saved project
    // knows what lies in its folder.
    const SavedNames names = namesOf(readAll(ownFile), m_project);
    for (const QString& entry : jobEntriesOf(m_project)) {
        if (ownBefore.contains(entry))
            continue;
        // An entry counts as named if the file names it or something below it. The slash keeps
        // "Scene/1" from being matched by a path such as "Scene/12/a.jpg".
        const bool named = std::any_of(names.files.keyBegin(), names.files.keyEnd(), [&entry](const QString& key) {
            return key == entry || key.startsWith(entry + QLatin1Char('/'));
        });
        if (!named)
            fail(QStringLiteral("jobs"), QStringLiteral("the work left %1 in the project, which its file does not name").arg(entry));
    }
    checkTourSettings();
}

// ---------------------------------------------------------------- the system ends the program

// The program starts again and opens the file it had open.
void RoadWalker::startAgainAfterTermination(const QString& file, bool saved)
{
    // After a save the file has the page's unit name, and names saved by children no longer count.
    // Without one both expectations stay, because the file did not change.
    if (saved) {
        m_savedUnitName = m_pageUnitName;
        m_childUnitNames.clear();
    }
    if (!loadProject(file))
        fail(QStringLiteral("4"), QStringLiteral("%1 does not open after the end").arg(file));
    checkTourSettings();
}

// Ends the program while a video copy may be running. The hotspot may name a whole copy or none,
// and the saved file may name no video that is missing.
void RoadWalker::terminateDuringCopy()
{
    const QString file = openFile();
    QObject* item = nullptr;
    QString source;
    // startVideoCopy() makes no other type of hotspot, so the cast holds, and a null result stays
    // null.
    auto* video = static_cast<VedioLinkHotspot*>(startVideoCopy(65536 + pick(4 * 1048576), &item, &source));
    if (!video)
        return;
    // These states are noted before saveBeforeTermination(), which can end the work and clear the
    // mark for changes.
    const bool running = ProjectJobs::instance()->hasRunning();
    const bool modified = ProjectManger::instance()->isModified();
    const bool readOnly = ProjectManger::instance()->isReadOnly();
    const bool saved = m_session->saveBeforeTermination();
    waitForRest();
    // Read once things are at rest and before the project is loaded again, since the hotspot
    // belongs to the model that the load replaces.
    const QString target = LocalVideoCode::pathIn(video->getData()->code);
    delete item;
    note(QStringLiteral("%1%2, %3").arg(running ? QStringLiteral("while it ran") : QStringLiteral("after it ended"),
                                        target.isEmpty() ? QString() : QStringLiteral(", copied"),
                                        saved ? QStringLiteral("saved") : QStringLiteral("not saved")));
    // An empty target is a correct end for a copy that was cut off. A target that is named has to
    // match its source in full.
    if (!target.isEmpty() && digestOfEntry(target) != digestOfEntry(source))
        fail(QStringLiteral("4"), QStringLiteral("the hotspot names %1, a copy that did not finish").arg(target));
    const QByteArray onDisk = readAll(file);
    Json::Value root;
    if (ZLVJson::parse(onDisk, &root) && ProjectFileReader::holdsProject(root)) {
        // Only paths below the project's Video folder are checked here, because the interrupted
        // copy writes there.
        for (const QString& path : ProjectFileUses::pathsOf(root, m_project)) {
            if (path.startsWith(m_project + QStringLiteral("/Video/")) && !QFileInfo(path).isFile())
                fail(QStringLiteral("1"), QStringLiteral("the file saved at the end names %1, which is not there").arg(path));
        }
    }
    // The file is compared with the expected text only if the program reported a save, there were
    // changes, and the project could be written.
    if (saved && modified && !readOnly)
        checkReportedSave(QByteArray(), SavedNames());
    startAgainAfterTermination(file, saved);
}

// Ends the program while a tour is being published. The tour may come out complete, cut short or
// not at all; only a complete one is checked and becomes the last tour.
void RoadWalker::terminateDuringPublish()
{
    const QString file = openFile();
    const bool modified = ProjectManger::instance()->isModified();
    const bool readOnly = ProjectManger::instance()->isReadOnly();
    // Noted before the run, so that takeSlicedPanoramas() can compare with the state from before
    // the publisher started.
    const QHash<QString, QByteArray> panoramas = panoramasNow();
    TourPublisher publisher;
    QString why;
    const QString name = chance(50) ? QStringLiteral("walk") : QStringLiteral("tour");
    if (!startPublish(&publisher, chance(50) ? m_tours : QString(), name, &why)) {
        note(QStringLiteral("configuration not written: ") + why);
        return;
    }
    // Called straight after the start, with no wait between, so the save meets the publisher at
    // work.
    const bool saved = m_session->saveBeforeTermination();
    // The publisher lives on this stack, so its run has to be over before the function returns,
    // and before its outcome is read.
    publisher.waitForEnd();
    waitForRest();
    takeSlicedPanoramas(panoramas);
    const PublishOutcome outcome = publisher.outcome();
    note(QStringLiteral("%1, %2").arg(outcome.publishedFolder.isEmpty() ? QStringLiteral("no tour")
                                          : outcome.publishedComplete   ? QStringLiteral("tour complete")
                                                                        : QStringLiteral("tour cut short"),
                                      saved ? QStringLiteral("saved") : QStringLiteral("not saved")));
    if (outcome.publishedComplete) {
        m_lastTour = outcome.publishedFolder;
        m_lastTourComplete = true;
        checkTour(true);
    }
    if (saved && modified && !readOnly)
        checkReportedSave(QByteArray(), SavedNames());
    startAgainAfterTermination(file, saved);
}

// ---------------------------------------------------------------- the folder moved or copied

void RoadWalker::moveProjectFolder(bool copy)
{
    const QString file = openFile();
    // There has to be a saved file inside the project folder, since the step opens the file of
    // that name at the new place.
    if (QFileInfo(file).path() != m_project || !QFileInfo(file).isFile()) {
        note(QStringLiteral("no file"));
        return;
    }
    const QString fileName = QFileInfo(file).fileName();
    // The new folder is named after a photo: "Photo #2.jpg" gives "Photo #2 project". The longest
    // name gives 198 + 8 = 206 bytes, still within the usual limit of 255.
    const QString place = m_root + QLatin1Char('/') + QFileInfo(m_names.name(NameCorpus::Photo)).completeBaseName()
        + QStringLiteral(" project");
    const bool saveFirst = chance(50);
    note(QStringLiteral("to \"%1\", changes %2").arg(QFileInfo(place).fileName(), saveFirst ? QStringLiteral("saved") : QStringLiteral("not saved")));
    if (!closeAsProgramEnds(saveFirst))
        return;
    // Noted after the close, so a save made there is already included and only later writes make a
    // difference.
    const QMap<QString, QByteArray> before = contentOf(m_project);
    bool done = false;
    if (copy) {
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), m_project, place});
        // The copy counts only if it ended in time, did not crash and returned 0; a partial copy
        // would make the later checks meaningless.
        done = cp.waitForFinished(zlvtest::kEventWaitMs) && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
    } else {
        done = QDir().rename(m_project, place);
    }
    if (!done) {
        fail(QStringLiteral("walk"), QStringLiteral("the project folder could not be moved or copied"));
        // Takes away what a failed copy left behind. The project in its old place is then opened
        // again, so the walk goes on from an open project.
        QDir(place).removeRecursively();
        (void)loadProject(file);
        return;
    }
    // Used on both ways out once the folder is in its new place. Changes are dropped, the hold is
    // released and the model cleared before the folder is touched, because nothing may still use
    // it there. A copy is deleted, a moved folder renamed back, and the first file opened again.
    const auto putBack = [&]() {
        m_user->answers = {ProjectSessionUser::RightButton};
        (void)m_session->settleBeforeClose();
        m_user->answers.clear();
        waitForRest();
        ProjectHold::release();
        ProjectManger::instance()->clearProject();
        const bool back = copy ? QDir(place).removeRecursively() : QDir().rename(place, m_project);
        if (!back)
            fail(QStringLiteral("walk"), QStringLiteral("the project folder could not be put back"));
        if (!loadProject(file))
            fail(QStringLiteral("4"), QStringLiteral("%1 does not open in its place again").arg(file));
        checkTourSettings();
    };
    if (!loadProject(place + QLatin1Char('/') + fileName)) {
        fail(QStringLiteral("4"), QStringLiteral("the project does not open from its new place: ")
                                      + m_user->told.join(QStringLiteral("; ")));
        putBack();
        return;
    }
    // The publish location the project keeps follows it.
    const QString folder = PublishPathRules::publishFolder(MainDlgConfig::instance()->m_issueAddress, place);
    // The folder has to lie inside the new place; one that lies in neither place fails as well.
    if (PublishPathRules::isSameOrInside(folder, m_project) || !PublishPathRules::isSameOrInside(folder, place))
        fail(QStringLiteral("2"), QStringLiteral("the project opened from %1 publishes into %2")
                                      .arg(QFileInfo(place).fileName(), folder));
    const QHash<QString, QByteArray> panoramas = panoramasNow(place);
    TourPublisher publisher;
    QString why;
    // Set up before the start, or a run that ends quickly would be missed and the wait would last
    // its full time.
    QSignalSpy finished(&publisher, &TourPublisher::finished);
    if (startPublish(&publisher, MainDlgConfig::instance()->m_issueAddress, QStringLiteral("walk"), &why)) {
        // A run that takes too long is stopped. The outcome is read only after waitForEnd(),
        // whether the run finished or was stopped.
        if (!finished.wait(zlvtest::kEventWaitMs * 2))
            publisher.stopAndWait();
        publisher.waitForEnd();
        const PublishOutcome outcome = publisher.outcome();
        note(outcome.publishedFolder.isEmpty() ? QStringLiteral("no tour: ") + outcome.problems.join(QStringLiteral("; "))
                                               : QStringLiteral("published into ") + QDir(m_root).relativeFilePath(outcome.publishedFolder));
        if (!outcome.publishedFolder.isEmpty() && !PublishPathRules::isSameOrInside(outcome.publishedFolder, place))
            fail(QStringLiteral("2"), QStringLiteral("the project opened from %1 published into %2")
                                          .arg(QFileInfo(place).fileName(), outcome.publishedFolder));
        // A copy is deleted by putBack() together with its tour and slices, so nothing of it is
        // kept. A moved folder comes back with them.
        if (!copy) {
            takeSlicedPanoramas(panoramas, place);
            if (outcome.publishedComplete && PublishPathRules::isSameOrInside(outcome.publishedFolder, place)) {
                // The tour moves back with the folder, so its path is rebuilt: with the place
                // "/w/b project", 12 characters long, "/w/b project/Output/walk" keeps
                // "/Output/walk" and gets the old folder in front.
                m_lastTour = m_project + outcome.publishedFolder.mid(place.size());
                m_lastTourComplete = true;
            }
        }
    } else {
        note(QStringLiteral("configuration not written: ") + why);
    }
    // Checked before putBack() changes the old place. After a copy the first folder must have the
    // content it had; after a move nothing may have made it again.
    if (copy ? contentOf(m_project) != before : QFileInfo::exists(m_project))
        fail(QStringLiteral("2"), QStringLiteral("the project opened from %1 wrote into its old place").arg(QFileInfo(place).fileName()));
    putBack();
}

} // namespace roadwalk
