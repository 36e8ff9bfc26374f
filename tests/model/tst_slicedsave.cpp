/*
 * Checks that the project text made in steps is byte for byte the one ProjectFileWriter makes in
 * one go. Some tests drive ProjectTextBuilder directly and count its passes; the others go through
 * ProjectManger::save, whose building continues while the test waits and events run. The expected
 * text comes from writerText, which reads the model at the moment of the call, so whether it is
 * taken before or after a change decides what a test proves. Tests that save also wait for the
 * jobs to end before cleanup resets the shared project.
 */
#include "groupmanger.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "projecttextbuilder.h"
#include "scenemanage.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace projecttest;

// The save's text is built a scene at a time between the window's events;
// these tests change the real model between those steps.
class TestSlicedSave : public QObject
{
    Q_OBJECT

public:
    enum Change {
        NoChange,
        DeleteWrittenScene,
        DeleteSceneOfTheGroupBeingWritten,
        DeleteSceneOfALaterGroup,
        DeleteGroup,
        MoveSceneToAWrittenGroup,
        RemoveHotspotsOfAWrittenScene,
        RenameAWrittenScene,
        CloseTheProject
    };
    // Q_ENUM makes Change known to the metatype system, which addColumn and QFETCH need to carry
    // it in the data tables.
    Q_ENUM(Change)

private slots:
    void init();
    void cleanup();
    void textIsTheWriterTextWhateverTheShape_data();
    void textIsTheWriterTextWhateverTheShape();
    void shapeChangesBetweenStepsRestartTheText_data();
    void shapeChangesBetweenStepsRestartTheText();
    void changesWhileTheSaveIsBuiltReachTheFile_data();
    void changesWhileTheSaveIsBuiltReachTheFile();
    void aUserWhoKeepsChangingTheProjectStillGetsTheSave();
    void aFailedWriteAfterASlicedBuildKeepsEverythingForTheNextSave();

private:
    void populateLarge();
    void populate(const projectfixture::Shape& shape);
    void apply(Change change);
    std::string writerText() const;

    ProjectManger* m_project = ProjectManger::instance();
    QTemporaryDir m_dir;
};

namespace {

// The builder hands out its text in pieces; they are joined without a separator, so a missing
// comma or line break between two pieces shows up in the comparison.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

// Builds with a deadline that has always passed: one scene a call.
int buildSteps(ProjectTextBuilder* builder, int steps)
{
    int done = 0;
    // The limit is tested first, so no further build call is made once it is reached. The call
    // that completes the text is not counted: a result equal to steps means that each call left
    // work to do.
    while (done < steps && !builder->build(QDeadlineTimer(0)))
        ++done;
    return done;
}

} // namespace

void TestSlicedSave::init()
{
    resetProject();
    QVERIFY(m_dir.isValid());
}

void TestSlicedSave::cleanup()
{
    resetProject();
}

void TestSlicedSave::populate(const projectfixture::Shape& shape)
{
    QDir().mkpath(m_dir.path() + "/Sound");
    projectfixture::populate(m_project, m_dir.path(), shape);
}

void TestSlicedSave::populateLarge()
{
    // Large enough that the save needs more than one slice.
    projectfixture::Shape shape;
    // This gives 4 x 150 = 600 scenes and 2400 hotspots. The isSaveBeingBuilt checks right after
    // save tell when that is no longer enough.
    shape.groups = 4;
    shape.scenesPerGroup = 150;
    shape.hotspotsPerScene = 4;
    populate(shape);
}

std::string TestSlicedSave::writerText() const
{
    return ProjectFileWriter::toText(ProjectFileWriter::projectJson(
        *m_project, ProjectFileWriter::Variant::NormalSave, m_project->m_projectName));
}

// Makes one change to the project as it is at the call. The project must have been filled, since
// first() and last() need lists that are not empty. A failing QVERIFY in here leaves only this
// helper; the calling test goes on, with the failure recorded.
void TestSlicedSave::apply(Change change)
{
    GroupManger* root = m_project->getRootGroup();
    GroupManger* last = m_project->m_groups.last();
    switch (change) {
    case NoChange:
        break;
    case DeleteWrittenScene:
        QVERIFY(root->deleteScene(root->getScenes().first(), false, true));
        break;
    case DeleteSceneOfTheGroupBeingWritten:
        QVERIFY(root->deleteScene(root->getScenes().last(), false, true));
        break;
    case DeleteSceneOfALaterGroup:
        QVERIFY(last->deleteScene(last->getScenes().last(), false, true));
        break;
    case DeleteGroup:
        QVERIFY(m_project->deleteGroup(last, false));
        break;
    case MoveSceneToAWrittenGroup:
        // The scene comes from the last group and goes to the root group, where building began. A
        // builder that went on from its old place could leave it out of the text.
        QVERIFY(last->moveScene(last->getScenes().first()->getSceneId(), root->getGroupId()));
        break;
    case RemoveHotspotsOfAWrittenScene:
        root->getScenes().first()->clearHotspots();
        break;
    case RenameAWrittenScene:
        QVERIFY(root->getScenes().first()->setSceneName(QStringLiteral("renamed – 新しい")));
        break;
    case CloseTheProject:
        m_project->clearProject();
        break;
    }
}

void TestSlicedSave::textIsTheWriterTextWhateverTheShape_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("scenesPerGroup");
    QTest::addColumn<int>("hotspotsPerScene");
    QTest::addColumn<int>("guidePoints");
    QTest::addColumn<bool>("invalidScene");
    QTest::newRow("every kind of hotspot, sisters, guide") << 3 << 4 << 11 << 3 << false;
    QTest::newRow("scenes without hotspots, no guide") << 2 << 3 << 0 << 0 << false;
    QTest::newRow("groups without scenes") << 3 << 0 << 0 << 1 << false;
    QTest::newRow("a scene that is not written") << 2 << 2 << 2 << 0 << true;
    QTest::newRow("one group of one scene") << 1 << 1 << 1 << 0 << false;
}

void TestSlicedSave::textIsTheWriterTextWhateverTheShape()
{
    QFETCH(int, groups);
    QFETCH(int, scenesPerGroup);
    QFETCH(int, hotspotsPerScene);
    QFETCH(int, guidePoints);
    QFETCH(bool, invalidScene);
    projectfixture::Shape shape;
    shape.groups = groups;
    shape.scenesPerGroup = scenesPerGroup;
    shape.hotspotsPerScene = hotspotsPerScene;
    shape.guidePoints = guidePoints;
    populate(shape);
    // Marked before the expected text is taken: writer and builder both have to leave the scene
    // out.
    if (invalidScene)
        m_project->getAllScenes(false).first()->editData()->valid = false;

    const std::string expected = writerText();
    // At once, and a scene a step.
    ProjectTextBuilder whole(*m_project, m_project->m_projectName);
    QVERIFY(whole.build());
    QCOMPARE(QByteArray::fromStdString(joined(whole.takeText())), QByteArray::fromStdString(expected));
    ProjectTextBuilder stepwise(*m_project, m_project->m_projectName);
    // 1 << 20 is just a bound far above the number of scenes; the loop ends when build returns
    // true. The call after it shows that a finished builder keeps saying so.
    buildSteps(&stepwise, 1 << 20);
    QVERIFY(stepwise.build(QDeadlineTimer(0)));
    QCOMPARE(stepwise.passes(), 1);
    QCOMPARE(QByteArray::fromStdString(joined(stepwise.takeText())), QByteArray::fromStdString(expected));
}

void TestSlicedSave::shapeChangesBetweenStepsRestartTheText_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("passes");
    // The second column counts the beginnings of the text: 1 when nothing disturbs it, 2 when one
    // change makes the builder start over.
    QTest::newRow("nothing") << NoChange << 1;
    QTest::newRow("written scene deleted") << DeleteWrittenScene << 2;
    QTest::newRow("scene of the group being written deleted") << DeleteSceneOfTheGroupBeingWritten << 2;
    QTest::newRow("scene of a later group deleted") << DeleteSceneOfALaterGroup << 2;
    QTest::newRow("group deleted") << DeleteGroup << 2;
    QTest::newRow("scenes moved to a written group") << MoveSceneToAWrittenGroup << 2;
    QTest::newRow("hotspots of a written scene removed") << RemoveHotspotsOfAWrittenScene << 2;
}

void TestSlicedSave::shapeChangesBetweenStepsRestartTheText()
{
    QFETCH(Change, change);
    QFETCH(int, passes);
    populate(projectfixture::Shape());
    ProjectTextBuilder builder(*m_project, m_project->m_projectName);
    QCOMPARE(buildSteps(&builder, 2), 2); // two scenes of the root group written
    apply(change);
    QVERIFY(builder.build());
    QCOMPARE(builder.passes(), passes);
    // The text shows the project as it is now, whole.
    const std::string text = joined(builder.takeText());
    QCOMPARE(QByteArray::fromStdString(text), QByteArray::fromStdString(writerText()));
}

void TestSlicedSave::changesWhileTheSaveIsBuiltReachTheFile_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("nothing") << NoChange;
    QTest::newRow("written scene renamed") << RenameAWrittenScene;
    QTest::newRow("written scene deleted") << DeleteWrittenScene;
    QTest::newRow("group deleted") << DeleteGroup;
    QTest::newRow("hotspots of a written scene removed") << RemoveHotspotsOfAWrittenScene;
    QTest::newRow("project closed") << CloseTheProject;
}

void TestSlicedSave::changesWhileTheSaveIsBuiltReachTheFile()
{
    QFETCH(Change, change);
    populateLarge();
    const QString file = m_project->m_projectFilePath;
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failure(m_project, &ProjectManger::sigSaveFailed);

    // Done before the texts are taken, so even the row without a further change has something to
    // save, and isModified being false at the end means something.
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    const std::string before = writerText();
    m_project->save(file);
    // save returns while the text is still being built. If it were already complete, the change
    // below would come too late and the row would prove nothing.
    QVERIFY(m_project->isSaveBeingBuilt());
    apply(change);
    // Closing empties the model, so writerText would then describe an empty project; the file must
    // instead hold what was there when the project was closed.
    const std::string expected = change == CloseTheProject ? before : writerText();
    QTRY_VERIFY_WITH_TIMEOUT(!success.isEmpty(), zlvtest::kEventWaitMs); // the save may end before the wait starts
    QVERIFY(failure.isEmpty());
    QVERIFY(!m_project->isSaveBeingBuilt());
    QCOMPARE(readAll(file), QByteArray::fromStdString(expected));
    // Everything is in the file: nothing is left to save.
    QVERIFY(!m_project->isModified());
    QTRY_VERIFY_WITH_TIMEOUT(!m_project->hasJobsRunning(), zlvtest::kEventWaitMs); // the job and its thread end
}

void TestSlicedSave::aUserWhoKeepsChangingTheProjectStillGetsTheSave()
{
    populateLarge();
    SceneManage* scene = m_project->getRootGroup()->getScenes().first();
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    int edits = 0;
    QTimer typing;
    typing.setInterval(1);
    // The timer fires while the wait below runs events, renaming the scene about once a
    // millisecond. A save that started over at each edit might never end.
    connect(&typing, &QTimer::timeout, this, [&]() { scene->setSceneName(QString::number(++edits)); });
    typing.start();
    m_project->save(m_project->m_projectFilePath);
    QTRY_VERIFY_WITH_TIMEOUT(!success.isEmpty(), zlvtest::kEventWaitMs); // the save may end before the wait starts
    typing.stop();
    QVERIFY(edits > 1);
    // The last edits came after the text was complete.
    const std::string written = readAll(m_project->m_projectFilePath).toStdString();
    // With the timer stopped the model holds still: either the file has the last name, or the
    // project must still say that it is modified, so that the edit is not lost.
    QVERIFY(written == writerText() || m_project->isModified());
    QTRY_VERIFY_WITH_TIMEOUT(!m_project->hasJobsRunning(), zlvtest::kEventWaitMs); // the job and its thread end
}

void TestSlicedSave::aFailedWriteAfterASlicedBuildKeepsEverythingForTheNextSave()
{
    populateLarge();
    const QString doomed = m_project->m_projectDir + "/Scene/doomed";
    QVERIFY(QDir().mkpath(doomed));
    // A path queued for deletion may only go once the project file has been written; the failing
    // save must leave it both in the queue and on disk.
    m_project->addDeletePath(doomed);
    const QString blocked = m_project->m_projectDir + "/blocked.zlv";
    QVERIFY(QDir().mkpath(blocked)); // a folder where the file should be
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failure(m_project, &ProjectManger::sigSaveFailed);

    // Has to be registered before the message appears; Qt Test also fails the test if it never
    // comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("the project file could not be written"));
    m_project->save(blocked);
    QVERIFY(m_project->isSaveBeingBuilt());
    apply(RenameAWrittenScene);
    QTRY_VERIFY_WITH_TIMEOUT(!failure.isEmpty(), zlvtest::kEventWaitMs);
    QVERIFY(success.isEmpty());
    QCOMPARE(failure.first().at(0).toString(), blocked);
    QVERIFY(m_project->isModified());
    QCOMPARE(m_project->pendingDeletePaths(), QStringList{doomed});
    QVERIFY(QDir(doomed).exists());
    QTRY_VERIFY_WITH_TIMEOUT(!m_project->hasJobsRunning(), zlvtest::kEventWaitMs); // the job and its thread end
}

ZLV_TEST_GUILESS_MAIN(TestSlicedSave)
#include "tst_slicedsave.moc"
