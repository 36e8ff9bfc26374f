/*
 * Checks how a group handles its scenes: drawing ids, counting, deleting, moving, merging, linking
 * sisters and assigning music, along with the defaults of the map data. Scenes are tied together
 * by switches, sister links and the project's list of guide points. Deleting a scene has to undo
 * those ties, whereas moving it to another group must leave them as they are. The tests build
 * small projects with the fixture and create their signal spies after the setup, so that a spy
 * counts just the operation under test.
 */
#include "filereadcontext.h"
#include "groupfileformat.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectmanger.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvtestmain.h"

#include <QSignalSpy>

using namespace scenefixture;

// A sister family is one head scene with its sisters. The head lists the sister objects, each
// sister holds the head's id, and every one of them is also an ordinary entry in the group's scene
// list.
class TestGroupManger : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { releaseAll(); }

    void idsFollowTheCounterAndSkipGroupsOfTheProject();
    void loadingTakesOneIdPerGroupBeforeTheStoredOne();
    void sceneCountsTellSistersApart();
    void addScenesKeepsTheRecordsGroupIds();
    void sortedScenesAndHotspotCount();

    void deleteSceneRunsTheRemovalCascade();
    void deleteSceneOfAForeignSceneChangesNothing();
    void deleteHeadSceneQueuesTheWholeFamily();
    void deleteSisterAloneLeavesItsHeadsList();
    void deleteFilesWithoutProjectFolderQueuesNothing();

    void moveToGroupKeepsIncomingSwitchesAndGuidePoints();
    void moveToGroupMovesTheSisterFamilyWhole();
    void moveSceneRules();
    void mergeGroupMovesFamiliesListedInAnyOrder();

    void relinkSistersTreatsAnUnknownHeadAsMainScene();

    void music_data();
    void music();

    void mapDataDefaultsAndReset();
};

// The numbers are exact, so this test needs the id counter to stand at 102 when it starts. A new
// group outside the root gets 101, the root's id, as its parent.
void TestGroupManger::idsFollowTheCounterAndSkipGroupsOfTheProject()
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    QVERIFY(root);
    QCOMPARE(root->getGroupId(), 101);
    QCOMPARE(root->getData()->parentId, 0);
    QVERIFY(root->isRoot());

    auto* first = new GroupManger;
    keep(first);
    QCOMPARE(first->getGroupId(), 102);
    QCOMPARE(first->getData()->parentId, 101);
    QCOMPARE(first->getData()->group_name, QStringLiteral("group102"));

    // The next two counter values are taken by groups of the project.
    auto* b = new GroupManger;
    auto* c = new GroupManger;
    keep(b);
    keep(c);
    // Overwriting an id leaves the counter alone: after b and c it would hand out 105 next.
    b->editData()->id = 104;
    c->editData()->id = 105;
    project->addGroup(b);
    project->addGroup(c);
    // 103 and 104 were drawn by b and c; 104 and 105 are in use.
    auto* fresh = new GroupManger;
    keep(fresh);
    // The counter's 105 is held by c, which is in the project, so the new group moves on to 106.
    QCOMPARE(fresh->getGroupId(), 106);
    QVERIFY(!fresh->isRoot());
}

// Reading a group first constructs it, which draws an id, and then puts the stored id over it.
// Stored ids therefore neither stop nor advance the counter.
void TestGroupManger::loadingTakesOneIdPerGroupBeforeTheStoredOne()
{
    auto* probe = new GroupManger;
    keep(probe);
    // Later ids are checked relative to this one, so the test does not depend on how many groups
    // were made before it.
    const int p = probe->getGroupId();

    FileReadContext context;
    Json::Value rootElement(Json::objectValue);
    rootElement["group_id"] = 101;
    Json::Value a(Json::objectValue);
    a["group_id"] = p + 10;
    Json::Value b(Json::objectValue);
    b["group_id"] = p + 11;

    // An element with id 101 gives back the existing root group and draws no id.
    QCOMPARE(GroupFileFormat::read(rootElement, &context), ProjectManger::instance()->getRootGroup());
    GroupManger* ga = GroupFileFormat::read(a, &context);
    GroupManger* gb = GroupFileFormat::read(b, &context);
    keep(ga);
    keep(gb);
    QCOMPARE(ga->getGroupId(), p + 10);
    QCOMPARE(gb->getGroupId(), p + 11);

    auto* next = new GroupManger;
    keep(next);
    // The reads of a and b drew p + 1 and p + 2 before taking p + 10 and p + 11, so the next group
    // gets p + 3. Had the root drawn one too, it would be p + 4.
    QCOMPARE(next->getGroupId(), p + 3);
}

void TestGroupManger::sceneCountsTellSistersApart()
{
    GroupManger* group = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* s1 = makeScene("s1");
    SceneManage* s2 = makeScene("s2");
    SceneManage* plain = makeScene("plain");
    for (SceneManage* s : {head, s1, s2, plain})
        group->addScene(s);
    head->addSister(s1, false);
    head->addSister(s2, false);

    // Without sisters the group counts head and plain; with them it counts all four.
    QCOMPARE(group->getSceneCount(false), 2);
    QCOMPARE(group->getSceneCount(true), 4);
    // Becoming a sister changes neither the owner nor the group id of the scene.
    QCOMPARE(s1->getData()->groupId, group->getGroupId());
    QCOMPARE(s1->getOwner(), group);
}

// addScenes() takes over the owner of the scenes but leaves the group id in their data as it was,
// and it reports no change of count. addScene() writes the group id as well.
void TestGroupManger::addScenesKeepsTheRecordsGroupIds()
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    GroupManger* dissolved = makeGroup();
    SceneManage* a = makeScene("a");
    SceneManage* b = makeScene("b");
    dissolved->addScene(a);
    dissolved->addScene(b);
    // Called once the setup is done, so that isModified() below answers for addScenes() alone.
    project->takeTextAsRead();

    QSignalSpy count(root, &GroupManger::sigCountChange);
    // The list names a twice, and the second mention is ignored.
    root->addScenes({a, b, a});
    QCOMPARE(root->getScenes(), (QList<SceneManage*>{a, b}));
    QCOMPARE(a->getOwner(), root);
    QCOMPARE(a->getData()->groupId, dissolved->getGroupId());
    QVERIFY(project->isModified());
    QCOMPARE(count.count(), 0);

    // addScene of a scene already listed changes nothing and says nothing.
    root->addScene(a);
    QCOMPARE(root->getSceneCount(true), 2);
    QCOMPARE(count.count(), 0);
}

// The order comes from scene_insert_local: b has 0, c has 1 and a has 2.
void TestGroupManger::sortedScenesAndHotspotCount()
{
    GroupManger* group = makeGroup();
    SceneManage* a = makeScene("a");
    SceneManage* b = makeScene("b");
    SceneManage* c = makeScene("c");
    a->editData()->scene_insert_local = 2;
    b->editData()->scene_insert_local = 0;
    c->editData()->scene_insert_local = 1;
    for (SceneManage* s : {a, b, c})
        group->addScene(s);
    addSwitch(a, b);
    addSwitch(c, b);
    addSwitch(c, a);

    QCOMPARE(group->getSortedScenes(), (QList<SceneManage*>{b, c, a}));
    // After the sorted call the group's own list has the same order, so code that holds an index
    // into getScenes() must not expect it to stay valid across getSortedScenes().
    QCOMPARE(group->getScenes(), (QList<SceneManage*>{b, c, a}));
    // Counts the hotspots placed in the group's scenes, one in a and two in c, wherever they lead.
    QCOMPARE(group->getHotspotCount(), 3);
    QCOMPARE(group->findScene(c->getSceneId()), c);
    QCOMPARE(group->findScene(999), nullptr);
    QVERIFY(!group->hasScene(123456));
}

// Deleting a scene also takes away the switches that lead to it and the guide points that stand on
// it. Otherwise both would refer to a scene the group no longer has.
void TestGroupManger::deleteSceneRunsTheRemovalCascade()
{
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    SceneManage* target = makeScene("target");
    SceneManage* holder = makeScene("holder");
    root->addScene(target);
    root->addScene(holder);
    TrunsSceneHotspot* incoming = addSwitch(holder, target);
    GuidePoint* onTarget = addGuidePointOn(target);
    GuidePoint* other = addGuidePointOn(holder);

    // The scene that loses a switch has to announce it, so the spy is on the holder and not on the
    // deleted scene.
    QSignalSpy marks(holder, &SceneManage::sigUpdateAllHpMarks);
    QSignalSpy count(root, &GroupManger::sigCountChange);
    QVERIFY(root->deleteScene(target, false, true));

    QVERIFY(!root->containsScene(target));
    QCOMPARE(holder->getHotspotCount(), 0);
    QCOMPARE(marks.count(), 1);
    QCOMPARE(count.count(), 1);
    // Only the guide point on the deleted scene goes; the one on the holder stays in the list.
    QCOMPARE(ProjectManger::instance()->m_guidePoints, QList<GuidePoint*>{other});
    QVERIFY(ProjectManger::instance()->hotspotsToScene(target->getSceneId()).isEmpty());
    // The switch is taken out of the model, not destroyed by it (a page may
    // still show it); the guide's point is destroyed with its scene.
    delete incoming;
    Q_UNUSED(onTarget)
}

// A group must find the scene in its own list before it touches anything else, because the removal
// reaches into other scenes and the whole project.
void TestGroupManger::deleteSceneOfAForeignSceneChangesNothing()
{
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    GroupManger* other = makeGroup();
    SceneManage* target = makeScene("target");
    SceneManage* holder = makeScene("holder");
    root->addScene(target);
    root->addScene(holder);
    addSwitch(holder, target);
    GuidePoint* point = addGuidePointOn(target);

    QSignalSpy count(other, &GroupManger::sigCountChange);
    // File deletion is asked for as well, so that a refusal that comes too late would leave paths
    // in the queue.
    QVERIFY(!other->deleteScene(target, true, true));
    QVERIFY(!other->deleteScene(nullptr, true, true));

    QCOMPARE(holder->getHotspotCount(), 1);
    QCOMPARE(ProjectManger::instance()->hotspotsToScene(target->getSceneId()).size(), 1);
    QCOMPARE(ProjectManger::instance()->m_guidePoints, QList<GuidePoint*>{point});
    QVERIFY(root->containsScene(target));
    QVERIFY(ProjectManger::instance()->pendingDeletePaths().isEmpty());
    QCOMPARE(count.count(), 0);
}

void TestGroupManger::deleteHeadSceneQueuesTheWholeFamily()
{
    // The folder does not have to exist: deleting only queues paths here, and the test compares
    // them as text.
    resetProject(QStringLiteral("/projects/tour"));
    GroupManger* group = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* s1 = makeScene("s1");
    SceneManage* s2 = makeScene("s2");
    SceneManage* plain = makeScene("plain");
    for (SceneManage* s : {head, s1, s2, plain})
        group->addScene(s);
    head->addSister(s1, false);
    head->addSister(s2, false);

    QSignalSpy count(group, &GroupManger::sigCountChange);
    // Deleting the head takes its sisters along, since they would otherwise point to a head that
    // is gone.
    QVERIFY(group->deleteScene(head, true, true));

    QCOMPARE(group->getScenes(), QList<SceneManage*>{plain});
    // Three scenes leave the group, but the change is announced once.
    QCOMPARE(count.count(), 1);
    // Each scene has a folder named after its id under Scene. The head comes first, then the
    // sisters in the order they were added.
    const QStringList expected{
        QStringLiteral("/projects/tour/Scene/%1").arg(head->getSceneId()),
        QStringLiteral("/projects/tour/Scene/%1").arg(s1->getSceneId()),
        QStringLiteral("/projects/tour/Scene/%1").arg(s2->getSceneId())};
    QCOMPARE(ProjectManger::instance()->pendingDeletePaths(), expected);
}

// Deleting a sister, unlike deleting the head, removes just that scene. The head and the other
// sister remain a family.
void TestGroupManger::deleteSisterAloneLeavesItsHeadsList()
{
    GroupManger* group = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* s1 = makeScene("s1");
    SceneManage* s2 = makeScene("s2");
    for (SceneManage* s : {head, s1, s2})
        group->addScene(s);
    head->addSister(s1, false);
    head->addSister(s2, false);

    QVERIFY(group->deleteScene(s1, false, true));
    QCOMPARE(head->getSisters(), QList<SceneManage*>{s2});
    // The player data is checked too, because a deleted sister left in this list would still be
    // offered to the viewer.
    const Json::Value json = head->playerJson(SceneManage::PreviewMode);
    QCOMPARE(json["sisters"]["list"].size(), 1u);
}

void TestGroupManger::deleteFilesWithoutProjectFolderQueuesNothing()
{
    // With no project folder there is nothing to put before the scene path. The deletion itself
    // still succeeds, even though files were to be removed as well.
    resetProject(QString());
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    SceneManage* scene = makeScene("lonely");
    root->addScene(scene);
    QVERIFY(root->deleteScene(scene, true, true));
    // "/Scene/<id>" would name a folder outside any project.
    QVERIFY(ProjectManger::instance()->pendingDeletePaths().isEmpty());
}

// The counterpart to deletion: the scene leaves one group for another, but its id stays the same,
// so whatever refers to it remains valid.
void TestGroupManger::moveToGroupKeepsIncomingSwitchesAndGuidePoints()
{
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    GroupManger* target = makeGroup();
    SceneManage* moved = makeScene("moved");
    SceneManage* holder = makeScene("holder");
    root->addScene(moved);
    root->addScene(holder);
    TrunsSceneHotspot* incoming = addSwitch(holder, moved);
    GuidePoint* point = addGuidePointOn(moved);

    QSignalSpy oldCount(root, &GroupManger::sigCountChange);
    QSignalSpy newCount(target, &GroupManger::sigCountChange);
    QVERIFY(moved->moveToGroup(target));

    QVERIFY(!root->containsScene(moved));
    QVERIFY(target->containsScene(moved));
    QCOMPARE(moved->getOwner(), target);
    // Here the group id in the scene's data follows the new owner, which addScenes() does not do.
    QCOMPARE(moved->getData()->groupId, target->getGroupId());
    // The very same switch object must still be there, not an equal one made anew.
    QCOMPARE(holder->getHotspots(), QList<AbstractHotspot*>{incoming});
    QCOMPARE(ProjectManger::instance()->hotspotsToScene(moved->getSceneId()),
             QList<TrunsSceneHotspot*>{incoming});
    QCOMPARE(ProjectManger::instance()->m_guidePoints, QList<GuidePoint*>{point});
    // Both groups have changed in number, so each announces it once.
    QCOMPARE(oldCount.count(), 1);
    QCOMPARE(newCount.count(), 1);
}

void TestGroupManger::moveToGroupMovesTheSisterFamilyWhole()
{
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    GroupManger* target = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* s1 = makeScene("s1");
    SceneManage* s2 = makeScene("s2");
    SceneManage* stay = makeScene("stay");
    // The unrelated scene stands between the sisters, so the move cannot rely on a family being
    // adjacent in the list.
    for (SceneManage* s : {head, s1, stay, s2})
        root->addScene(s);
    head->addSister(s1, false);
    head->addSister(s2, false);

    // Moving a sister takes its family along, head first.
    QVERIFY(s2->moveToGroup(target));
    QCOMPARE(root->getScenes(), QList<SceneManage*>{stay});
    // The family arrives as head, s1, s2, although the move was started from s2, the last of them.
    QCOMPARE(target->getScenes(), (QList<SceneManage*>{head, s1, s2}));
    QCOMPARE(head->getSisters(), (QList<SceneManage*>{s1, s2}));
    QCOMPARE(s1->getSisterMainId(), head->getSceneId());
    for (SceneManage* s : {head, s1, s2})
        QCOMPARE(s->getOwner(), target);
}

// moveScene() looks the scene up in its own group and the target in the project. If either is
// missing it returns false and changes nothing, while a move to the same group counts as success.
void TestGroupManger::moveSceneRules()
{
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    GroupManger* target = makeGroup();
    SceneManage* scene = makeScene("scene");
    SceneManage* holder = makeScene("holder");
    root->addScene(scene);
    root->addScene(holder);
    addSwitch(holder, scene);

    QVERIFY(root->moveScene(scene->getSceneId(), 101));          // same group
    QCOMPARE(root->getScenes(), (QList<SceneManage*>{scene, holder}));
    QVERIFY(!root->moveScene(scene->getSceneId(), 99999));      // no such group
    QVERIFY(!target->moveScene(scene->getSceneId(), 101));      // not in that group
    QCOMPARE(root->getScenes(), (QList<SceneManage*>{scene, holder}));

    QSignalSpy rootCount(root, &GroupManger::sigCountChange);
    QVERIFY(root->moveScene(scene->getSceneId(), target->getGroupId()));
    QCOMPARE(target->getScenes(), QList<SceneManage*>{scene});
    // Unlike moveToGroup(), this call leaves the source group silent, so a caller that shows the
    // count has to refresh it itself.
    QCOMPARE(rootCount.count(), 0);
    QCOMPARE(holder->getHotspotCount(), 1);
}

// Merging moves every scene of the other group and then takes the emptied group out of the
// project. Families, incoming switches and guide points have to come through unchanged.
void TestGroupManger::mergeGroupMovesFamiliesListedInAnyOrder()
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* into = makeGroup();
    GroupManger* other = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* s1 = makeScene("s1");
    SceneManage* plain = makeScene("plain");
    SceneManage* holder = makeScene("holder");
    // A sister listed before its head, as a drag can leave it.
    for (SceneManage* s : {s1, plain, head})
        other->addScene(s);
    head->addSister(s1, false);
    into->addScene(holder);
    TrunsSceneHotspot* incoming = addSwitch(holder, head);
    GuidePoint* point = addGuidePointOn(s1);

    QVERIFY(into->mergeGroup(other));
    // Merging a group with itself reports success and must not lose scenes or remove the group;
    // the count below would show it.
    QVERIFY(into->mergeGroup(into));

    // The holder was there before, and head, s1 and plain join it.
    QCOMPARE(into->getSceneCount(true), 4);
    for (SceneManage* s : {head, s1, plain})
        QVERIFY(into->containsScene(s));
    QCOMPARE(other->getSceneCount(true), 0);
    QVERIFY(!project->findGroup(other->getGroupId()));
    QCOMPARE(head->getSisters(), QList<SceneManage*>{s1});
    QCOMPARE(holder->getHotspots(), QList<AbstractHotspot*>{incoming});
    QCOMPARE(project->m_guidePoints, QList<GuidePoint*>{point});
}

void TestGroupManger::relinkSistersTreatsAnUnknownHeadAsMainScene()
{
    GroupManger* group = makeGroup();
    SceneManage* head = makeScene("head");
    SceneManage* sister = makeScene("sister");
    SceneManage* orphan = makeScene("orphan");
    group->addScene(sister);   // listed before its head
    group->addScene(head);
    group->addScene(orphan);
    // Sets only the id kept by the sister. The head's own list is still empty and is what
    // relinkSisters() has to fill.
    sister->setSisterMainId(head->getSceneId());
    orphan->setSisterMainId(987654);

    group->relinkSisters();
    group->relinkSisters();   // a second pass adds nothing twice

    QCOMPARE(head->getSisters(), QList<SceneManage*>{sister});
    QCOMPARE(sister->getSisterMainId(), head->getSceneId());
    // No scene in the group has the id 987654, so the orphan becomes a main scene instead of
    // staying tied to a missing head.
    QVERIFY(orphan->isMainScene());
    // Head and orphan count as main scenes; the linked sister does not.
    QCOMPARE(group->getSceneCount(false), 2);
}

// Each row names an operation and the state expected afterwards, with the scene music in the order
// a, b, c. The operations aimed at one scene use the middle one, so that neighbours on both sides
// show whether they were cleared.
void TestGroupManger::music_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("groupMusic");
    QTest::addColumn<bool>("groupFlag");
    QTest::addColumn<QStringList>("sceneMusic");

    QTest::newRow("group") << "group" << "song.mp3" << true
                           << QStringList{"song.mp3", "song.mp3", "song.mp3"};
    // Music for one scene replaces all other music: the group's own is cleared, its flag is
    // dropped and the other scenes fall silent.
    QTest::newRow("scene") << "scene" << "" << false << QStringList{"", "song.mp3", ""};
    // Nothing new is assigned here: b keeps the music it had, and the rest is cleared as in the
    // row above.
    QTest::newRow("keep") << "keep" << "" << false << QStringList{"", "b.mp3", ""};
    QTest::newRow("clear") << "clear" << "" << false << QStringList{"", "", ""};
}

void TestGroupManger::music()
{
    QFETCH(QString, operation);
    QFETCH(QString, groupMusic);
    QFETCH(bool, groupFlag);
    QFETCH(QStringList, sceneMusic);

    GroupManger* group = makeGroup();
    QList<SceneManage*> scenes{makeScene("a"), makeScene("b"), makeScene("c")};
    const QStringList before{"a.mp3", "b.mp3", "c.mp3"};
    for (int i = 0; i < scenes.size(); ++i) {
        group->addScene(scenes[i]);
        scenes[i]->editData()->back_music = before[i];
    }
    // The group starts with music and with the flag set, so that an operation which forgets to
    // clear either of them fails the test.
    group->editData()->back_music = QStringLiteral("old.mp3");
    group->editData()->is_group_music = true;

    // Music is kept by file name, whatever path the caller hands over.
    const QString path = QStringLiteral("/home/user/Music/song.mp3");
    if (operation == "group")
        group->setGroupMusic(path);
    else if (operation == "scene")
        group->setSceneMusic(path, scenes[1]->getSceneId());
    else if (operation == "keep")
        group->keepSceneMusic(scenes[1]->getSceneId());
    else
        group->clearMusic();

    QCOMPARE(group->getData()->back_music, groupMusic);
    QCOMPARE(group->getData()->is_group_music, groupFlag);
    for (int i = 0; i < scenes.size(); ++i)
        QCOMPARE(scenes[i]->getData()->back_music, sceneMusic[i]);
}

// What reset() restores depends on the type of map: a plane map loses its image data but keeps its
// view, whereas a Google map returns to its default view and keeps its name.
void TestGroupManger::mapDataDefaultsAndReset()
{
    MapData plan(MapData::PlaneMap);
    QCOMPARE(plan.typeWord, QStringLiteral("plane"));
    QCOMPARE(plan.name, QStringLiteral("planeMap"));
    QCOMPARE(plan.sceneMapId, QStringLiteral("planeMap%1").arg(plan.id));
    QCOMPARE(plan.lng, 37.48);
    QCOMPARE(plan.lat, 122.26);
    QCOMPARE(plan.zoom, 8);
    plan.name = "hall.png";
    plan.file = "hall.png";
    plan.width = 100;
    plan.zoom = 3;
    plan.reset();
    QVERIFY(plan.name.isEmpty());
    QVERIFY(plan.file.isEmpty());
    QCOMPARE(plan.width, 0.0);
    // The zoom stays at the 3 set above and does not return to the default of 8.
    QCOMPARE(plan.zoom, 3);
    QCOMPARE(plan.lat, 122.26);

    MapData earth(MapData::GoogleMap);
    QCOMPARE(earth.typeWord, QStringLiteral("google"));
    // Both types draw their ids from the same counter, so a map made directly after another gets
    // the next number.
    QCOMPARE(earth.id, plan.id + 1);
    earth.zoom = 12;
    earth.lng = 1.0;
    earth.name = "kept";
    earth.reset();
    QCOMPARE(earth.zoom, 8);
    QCOMPARE(earth.lng, 121.48);
    QCOMPARE(earth.lat, 31.22);
    QCOMPARE(earth.name, QStringLiteral("kept"));
}

ZLV_TEST_MAIN(TestGroupManger)
#include "tst_groupmanger.moc"
