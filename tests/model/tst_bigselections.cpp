/*
 * Runs the SceneArrangement commands and scene deletions on tours of up to 3000 scenes and
 * compares the results with expectations worked out by simpler means in the test. A case resets
 * the project, builds numbered root scenes, arranges sisters, groups or switches, runs one command
 * and then checks the model through its public lookups, lists and pending deletes. Expected sets
 * and ids are gathered before the command, because the command changes or empties what they are
 * read from. Cleanup destroys the pooled scenes and groups after a case.
 */
#include "groupmanger.h"
#include "projectmanger.h"
#include "scenearrangement.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "tourscenelist.h"
#include "trunsscenehotspot.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace scenefixture;
using SceneArrangement::OrderPlace;
using SceneArrangement::OrderScope;
using SceneArrangement::PlaceMove;

namespace {

OrderPlace at(SceneManage* scene)
{
    OrderPlace place;
    place.scene = scene;
    return place;
}

OrderPlace at(GroupManger* group)
{
    OrderPlace place;
    place.group = group;
    return place;
}

int numberOf(const OrderPlace& place)
{
    // Scenes and groups under one parent share a single numbering, so their numbers can be
    // compared directly. The group wins when a place has one.
    return place.group ? place.group->getData()->group_insert_local : place.scene->getInsertLocal();
}

QList<OrderPlace> inModelOrder(QList<OrderPlace> places)
{
    // The sort is stable, so places with equal numbers keep the order they were passed in, and a
    // duplicate number shows up as a repeatable result.
    std::stable_sort(places.begin(), places.end(),
                     [](const OrderPlace& a, const OrderPlace& b) { return numberOf(a) < numberOf(b); });
    return places;
}

// count root scenes in order, their folders made in the project folder.
QList<SceneManage*> rootScenes(int count, const QString& projectDir)
{
    QList<SceneManage*> scenes;
    for (int i = 0; i < count; ++i) {
        SceneManage* scene = makeScene(QStringLiteral("scene %1").arg(i));
        // Numbers start at 1 and follow the list, so the index in the returned list is also the
        // starting model order: scene 0 has number 1, scene 1 has number 2.
        scene->editData()->scene_insert_local = i + 1;
        ProjectManger::instance()->getRootGroup()->addScene(scene);
        // An empty projectDir skips the folders, which keeps cases that don't look at the disk
        // quick.
        if (!projectDir.isEmpty())
            QDir().mkpath(scene->sceneFolder());
        scenes.append(scene);
    }
    return scenes;
}

QList<OrderPlace> placesOf(const QList<SceneManage*>& scenes)
{
    QList<OrderPlace> places;
    for (SceneManage* scene : scenes) {
        // A sister has no place of its own; it goes where its main scene goes. Listing it too
        // would make the commands handle a family twice.
        if (scene->isMainScene())
            places.append(at(scene));
    }
    return places;
}

// A selection of about a third of the places, in the list's order.
QList<OrderPlace> someOf(const QList<OrderPlace>& places, quint32 seed)
{
    // A fixed seed makes the same selection on each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QList<OrderPlace> picked;
    for (const OrderPlace& place : places) {
        if (random.bounded(3) == 0)
            picked.append(place);
    }
    return picked;
}

// The moves one at a time, as a list does them: the reference the model's
// move must give, whatever way it finds them.
QList<PlaceMove> movedOneByOne(QList<OrderPlace>* order, const QList<OrderPlace>& moved, int position)
{
    QList<PlaceMove> moves;
    // A position past the end is clamped: 5000 in a list of 3000 becomes 3000, which means after
    // the last place.
    int to = qBound(0, position, order->size());
    // Going from the last moved place to the first sets each one right before the one handled
    // earlier, which keeps their own order. For A B C D with A and C moved to 4: C goes from 2 to
    // 3, giving A B D C, then A goes from 0 to 2, giving B D A C.
    for (int k = moved.size() - 1; k >= 0; --k) {
        const int from = order->indexOf(moved.at(k));
        if (from < 0)
            continue;
        // Taking a place out from before the target shifts the target one to the left. A place
        // from behind it leaves the target where it is, and the next one is then inserted in
        // front.
        if (from < to)
            --to;
        // A place that already stands right gives no move, yet the target has been stepped, so the
        // next one still lands in front of it.
        if (from != to) {
            order->move(from, to);
            moves.append({from, to});
        }
    }
    return moves;
}

} // namespace

// Commands on thousands of selected places give what the same commands give
// one place at a time.
class TestBigSelections : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each case and data row, also after a failed one, so scenes of a
    // broken case don't reach the next.
    void cleanup() { releaseAll(); }

    void moveGivesTheMovesAndOrderOfOneAtATime_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("to the front") << 0 << 1u;
        QTest::newRow("into the middle") << 1000 << 2u;
        QTest::newRow("onto a moved place") << -1 << 3u; // the first selected place's own position
        QTest::newRow("to the end") << 3000 << 4u;
        QTest::newRow("past the end") << 5000 << 5u;
    }

    void moveGivesTheMovesAndOrderOfOneAtATime()
    {
        QFETCH(int, position);
        QFETCH(quint32, seed);
        resetProject();
        const QList<OrderPlace> shown = placesOf(rootScenes(3000, QString()));
        const QList<OrderPlace> moved = someOf(shown, seed);
        // The row's -1 is a marker. It is replaced by the index of the first selected place, which
        // depends on the seed and can't be written in the table.
        if (position < 0)
            position = shown.indexOf(moved.first());
        // The reference works on a copy of the list and leaves the scenes' numbers untouched, so
        // moveTo below still starts from the original order.
        QList<OrderPlace> expected = shown;
        const QList<PlaceMove> expectedMoves = movedOneByOne(&expected, moved, position);

        const QList<PlaceMove> moves = SceneArrangement::moveTo(shown, moved, position, OrderScope::Project);

        QCOMPARE(moves, expectedMoves);
        // The list shown keeps its old order; sorting it by the numbers the scenes now carry
        // reveals whether the model was renumbered to match the reported moves.
        QCOMPARE(inModelOrder(shown), expected);
    }

    // Half the scenes deleted at once: each deleted family's folders wait for
    // the save, no kept scene's does, and no switch is left aimed at a
    // deleted scene or indexed as one.
    void deletingHalfTheScenesQueuesExactlyTheirFolders()
    {
        QTemporaryDir folder;
        resetProject(folder.path());
        const QList<SceneManage*> scenes = rootScenes(1600, folder.path());
        // Every eighth scene takes the one after it as a sister: 0 with 1, 8 with 9, and so on.
        // Families of two and single scenes are thus mixed in the selection.
        for (int i = 0; i + 1 < scenes.size(); i += 8)
            scenes.at(i)->addSister(scenes.at(i + 1), false);
        // 37 shares no factor with 1600, so the targets form a permutation: each scene has one
        // switch and is the target of one. Scene 0 aims at 11, scene 1 at 48, and none aims at
        // itself.
        for (int i = 0; i < scenes.size(); ++i)
            addSwitch(scenes.at(i), scenes.at((i * 37 + 11) % scenes.size()));

        const QList<OrderPlace> shown = placesOf(scenes);
        QList<OrderPlace> doomed;
        for (int i = 0; i < shown.size(); i += 2)
            doomed.append(shown.at(i));
        // Deleting a main scene takes its sisters along, so the scenes gone are more than the
        // places picked. This is read before the delete, while the sisterhoods are still in place.
        QSet<SceneManage*> gone;
        for (const OrderPlace& place : doomed) {
            gone.insert(place.scene);
            for (SceneManage* sister : place.scene->getSisters())
                gone.insert(sister);
        }

        // The ids are saved now because the deleted scenes are destroyed below. After that their
        // pointers serve as lookup keys and are not followed.
        QHash<SceneManage*, int> idOf;
        for (SceneManage* scene : scenes)
            idOf.insert(scene, scene->getSceneId());

        QVERIFY(SceneArrangement::removePlaces(shown, doomed, OrderScope::Project));
        // The lists let the deleted scenes go once their tiles are gone.
        qDeleteAll(gone);

        ProjectManger* project = ProjectManger::instance();
        QCOMPARE(project->getSceneCount(), scenes.size() - gone.size());
        const QStringList pending = project->pendingDeletePaths();
        const QSet<QString> queued(pending.cbegin(), pending.cend());
        QStringList wrong;
        for (SceneManage* scene : scenes) {
            const QString sceneFolder = folder.path() + QStringLiteral("/Scene/%1").arg(idOf.value(scene));
            // The inequality catches both faults: a deleted scene whose folder isn't queued, and a
            // kept scene whose folder is.
            if (gone.contains(scene) != queued.contains(sceneFolder))
                wrong << sceneFolder;
            // Past this point the scene is read through its pointer, which would be invalid for a
            // destroyed one.
            if (gone.contains(scene))
                continue;
            for (TrunsSceneHotspot* aimed : project->hotspotsToScene(scene->getSceneId())) {
                if (!project->findScene(aimed->getOwnerScene() ? aimed->getOwnerScene()->getSceneId() : 0))
                    wrong << QStringLiteral("a deleted scene's switch is indexed at %1").arg(scene->getSceneId());
            }
            for (AbstractHotspot* hotspot : scene->getHotspots()) {
                const auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hotspot);
                if (sceneSwitch && project->findScene(sceneSwitch->getData()->targetId) == nullptr)
                    wrong << QStringLiteral("scene %1 keeps a switch to a deleted scene").arg(scene->getSceneId());
            }
        }
        // Faults are collected and the first ten shown, so one run over 1600 scenes tells more
        // than its first mismatch.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // Many groups dissolved and many sisterhoods parted in one command: each
    // group's scenes take its place, each head's sisters stand after it.
    void groupsAndSisterhoodsComeApartInPlace()
    {
        resetProject();
        const QList<SceneManage*> scenes = rootScenes(2400, QString());
        QList<OrderPlace> members;
        // Every third scene joins, 800 of 2400, so the members are spread among places that stay.
        for (int i = 0; i < scenes.size(); i += 3)
            members.append(at(scenes.at(i)));
        GroupManger* group = SceneArrangement::groupPlaces(placesOf(scenes), members, members.first());
        QVERIFY(group);
        QCOMPARE(group->getScenes().size(), members.size());
        // The members have left the root group's list, so this holds the 1600 remaining scenes and
        // the new group. The group is expected where its first member stood, at the front.
        QList<OrderPlace> grouped = inModelOrder(placesOf(ProjectManger::instance()->getRootGroup()->getScenes())
                                                 << at(group));
        QCOMPARE(grouped.first(), at(group));
        QVERIFY(SceneArrangement::dissolveGroups(grouped, {group}));
        // The group stood first, so its scenes 0, 3, 6 and so on come out at the front in their
        // order, followed by 1, 2, 4, 5 and the rest.
        QList<OrderPlace> expected = members;
        for (int i = 0; i < scenes.size(); ++i) {
            if (i % 3 != 0)
                expected.append(at(scenes.at(i)));
        }
        QCOMPARE(inModelOrder(placesOf(scenes)), expected);

        QList<SceneManage*> heads;
        // In each run of four, the first scene gets the next two as sisters and the fourth stays
        // single: 0 heads 1 and 2, while 3 stands alone.
        for (int i = 0; i + 2 < scenes.size(); i += 4) {
            SceneArrangement::makeSisters(scenes.at(i), {scenes.at(i + 1), scenes.at(i + 2)});
            heads.append(scenes.at(i));
        }
        const QList<OrderPlace> withSisters = inModelOrder(placesOf(scenes));
        SceneArrangement::dissolveSisterhoods(withSisters, heads, OrderScope::Project);
        expected.clear();
        for (const OrderPlace& place : withSisters) {
            expected.append(place);
            if (heads.contains(place.scene)) {
                // This is the creation index, by which the sisters were chosen, not the present
                // place. Head 4 must be followed by 5 and 6 wherever it stands now.
                const int i = scenes.indexOf(place.scene);
                expected << at(scenes.at(i + 1)) << at(scenes.at(i + 2));
            }
        }
        QCOMPARE(inModelOrder(placesOf(scenes)), expected);
    }

    // Thousands of places joined into a group at once, a whole group among
    // them, then the group deleted with its scenes: every family moves and
    // goes whole, each scene is listed once, by the group that owns it.
    void joiningAndDeletingThousandsKeepsFamiliesWhole()
    {
        QTemporaryDir folder;
        resetProject(folder.path());
        ProjectManger* project = ProjectManger::instance();
        GroupManger* root = project->getRootGroup();
        const QList<SceneManage*> scenes = rootScenes(3000, folder.path());
        for (int i = 0; i + 2 < scenes.size(); i += 6)
            scenes.at(i)->addSister(scenes.at(i + 1), false);
        GroupManger* target = makeGroup();
        GroupManger* other = makeGroup();
        // Indexes 3, 9, 15 and so on go to target, 50 scenes; 4, 10, 16 and so on go to other, 100
        // scenes. Neither set touches the sister pairs, which sit at 0 and 1 of each six.
        for (int i = 3; i < 300; i += 6)
            QVERIFY(scenes.at(i)->moveToGroup(target));
        for (int i = 4; i < 600; i += 6)
            QVERIFY(scenes.at(i)->moveToGroup(other));

        QList<OrderPlace> shown = placesOf(root->getScenes());
        shown << at(target) << at(other);
        QList<OrderPlace> members = someOf(placesOf(root->getScenes()), 7);
        // The whole group is put in the middle of the selection, so the command has to handle it
        // between single scenes and not just at an end.
        members.insert(members.size() / 2, at(other));
        // The expected content is built before the command: what target already holds, what other
        // holds, then the picked scenes with their sisters. Afterwards other has left the project
        // and could no longer be asked.
        QSet<SceneManage*> joined(target->getScenes().cbegin(), target->getScenes().cend());
        for (SceneManage* scene : other->getScenes())
            joined.insert(scene);
        for (const OrderPlace& member : qAsConst(members)) {
            if (!member.scene)
                continue;
            joined.insert(member.scene);
            for (SceneManage* sister : member.scene->getSisters())
                joined.insert(sister);
        }

        SceneArrangement::joinGroup(shown, target, members);

        QVERIFY(!project->m_groups.contains(other));
        QCOMPARE(project->getSceneCount(), scenes.size());
        const QList<SceneManage*> inTarget = target->getScenes();
        QCOMPARE(QSet<SceneManage*>(inTarget.cbegin(), inTarget.cend()), joined);
        // Comparing sets hides a scene listed twice; equal sizes rule that out.
        QCOMPARE(inTarget.size(), joined.size());
        QCOMPARE(root->getScenes().size() + inTarget.size(), scenes.size());
        QStringList wrong;
        for (SceneManage* scene : scenes) {
            GroupManger* owner = joined.contains(scene) ? target : root;
            // Owner pointer and group lists are checked separately, since a scene could name the
            // right owner and still be listed in the group it left.
            if (scene->getOwner() != owner || !owner->containsScene(scene)
                || (owner == target ? root : target)->containsScene(scene))
                wrong << QStringLiteral("scene %1 is not in its group alone").arg(scene->getSceneId());
            for (SceneManage* sister : scene->getSisters()) {
                if (sister->getOwner() != owner)
                    wrong << QStringLiteral("scene %1 left its sister behind").arg(scene->getSceneId());
            }
            if (owner->findScene(scene->getSceneId()) != scene || project->findScene(scene->getSceneId()) != scene
                || (owner == target ? root : target)->findScene(scene->getSceneId()))
                wrong << QStringLiteral("scene %1 is not found by its id in its group alone").arg(scene->getSceneId());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));

        QHash<SceneManage*, int> idOf;
        for (SceneManage* scene : scenes)
            idOf.insert(scene, scene->getSceneId());
        QVERIFY(SceneArrangement::deleteGroupWithScenes(target));
        QVERIFY(target->getScenes().isEmpty());
        QCOMPARE(project->getSceneCount(), scenes.size() - joined.size());
        const QStringList pending = project->pendingDeletePaths();
        const QSet<QString> queued(pending.cbegin(), pending.cend());
        for (SceneManage* scene : scenes) {
            const QString sceneFolder = folder.path() + QStringLiteral("/Scene/%1").arg(idOf.value(scene));
            if (joined.contains(scene) != queued.contains(sceneFolder))
                wrong << sceneFolder;
            // A scene must be either deleted with the group or still in the root group. Equal
            // values mean both or neither, and either is a fault.
            if (joined.contains(scene) == root->containsScene(scene))
                wrong << QStringLiteral("scene %1 is in the wrong place after the delete").arg(idOf.value(scene));
            if (joined.contains(scene) == (project->findScene(idOf.value(scene)) != nullptr))
                wrong << QStringLiteral("scene %1 is found by its id wrongly after the delete").arg(idOf.value(scene));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // Each switch of a big tour's scene list names its target wherever the
    // target is, and none once the target is gone.
    void aBigTourNamesEverySwitchTarget()
    {
        QTemporaryDir folder;
        resetProject(folder.path());
        ProjectManger* project = ProjectManger::instance();
        const QList<SceneManage*> scenes = rootScenes(3000, QString());
        GroupManger* group = makeGroup();
        for (int i = 0; i < scenes.size(); i += 3)
            QVERIFY(scenes.at(i)->moveToGroup(group));
        QHash<int, int> targetOf;
        for (int i = 0; i < scenes.size(); ++i) {
            // 7 shares no factor with 3000, so each scene is aimed at once. Scene 0 aims at scene
            // 1, the one deleted below, so one switch is sure to lose its target. Many others
            // cross between the group and the root.
            const TrunsSceneHotspot* hp = addSwitch(scenes.at(i), scenes.at((i * 7 + 1) % scenes.size()));
            targetOf.insert(hp->getId(), hp->getData()->targetId);
        }
        const int gone = scenes.at(1)->getSceneId();
        QVERIFY(project->getRootGroup()->deleteScene(scenes.at(1), false, false));

        const Json::Value list = TourSceneList::json(*project, nullptr);
        QStringList wrong;
        int switches = 0;
        for (const Json::Value& scene : list["scenesArr"]) {
            for (const Json::Value& hot : scene["hots"]) {
                ++switches;
                // An id that no switch was made with gives -1, which matches no target and is
                // reported.
                const int expected = targetOf.value(hot["id"].asInt(), -1);
                const bool named = hot.isMember("target");
                // A switch to the deleted scene must carry no target entry. Any other must carry
                // one, and with the right scene id.
                if (expected == gone ? named : !named || hot["target"]["sceneId"].asInt() != expected)
                    wrong << QStringLiteral("switch %1 of scene %2").arg(hot["id"].asInt()).arg(scene["sceneId"].asInt());
            }
        }
        QCOMPARE(list["scenesArr"].size(), Json::ArrayIndex(scenes.size() - 1));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
        // Without this, a list holding no switches would pass, since the loop would have had
        // nothing to check.
        QVERIFY(switches > 0);
    }

    // A hub that every scene switches to: half its scenes are deleted, one
    // switch is aimed elsewhere, and the hub's own delete takes exactly the
    // switches still aimed at it.
    void aHubKeepsExactlyTheSwitchesStillAimedAtIt()
    {
        QTemporaryDir folder;
        resetProject(folder.path());
        ProjectManger* project = ProjectManger::instance();
        GroupManger* root = project->getRootGroup();
        const QList<SceneManage*> scenes = rootScenes(3000, QString());
        SceneManage* hub = scenes.at(0);
        SceneManage* elsewhere = scenes.at(2);
        const int hubId = hub->getSceneId();
        QList<TrunsSceneHotspot*> switches;
        for (int i = 1; i < scenes.size(); ++i)
            switches << addSwitch(scenes.at(i), hub);
        // switches.at(k) sits in scenes.at(k + 1), because the hub has no switch of its own. This
        // one is in scene 4, which has an even index and so survives the deletes below.
        TrunsSceneHotspot* aimedElsewhere = switches.at(3);
        QVERIFY(project->retargetSceneSwitch(aimedElsewhere, elsewhere->getSceneId()));

        QSet<int> stillToHub;
        for (int i = 1; i < scenes.size(); ++i) {
            // Odd scenes go. Of the 1499 even ones after the hub, the retargeted switch's scene is
            // left out, so 1498 switches must still aim at the hub.
            if (i % 2 == 1 && scenes.at(i) != elsewhere)
                QVERIFY(root->deleteScene(scenes.at(i), false, false));
            else if (switches.at(i - 1) != aimedElsewhere)
                stillToHub.insert(switches.at(i - 1)->getId());
        }
        // A deleted scene is only out of the project: its switches may stay
        // listed, and the hub's delete takes them along harmlessly.
        QSet<int> listed;
        for (const TrunsSceneHotspot* hp : project->hotspotsToScene(hubId))
            listed.insert(hp->getId());
        // A subset test, not equality, since switches of deleted scenes may also be listed.
        QVERIFY(listed.contains(stillToHub));
        QVERIFY(!listed.contains(aimedElsewhere->getId()));
        QCOMPARE(project->hotspotsToScene(elsewhere->getSceneId()), QList<TrunsSceneHotspot*>{aimedElsewhere});

        QVERIFY(root->deleteScene(hub, false, false));
        QVERIFY(project->hotspotsToScene(hubId).isEmpty());
        int left = 0;
        for (SceneManage* scene : root->getScenes()) {
            for (AbstractHotspot* hp : scene->getHotspots()) {
                ++left;
                // The cast needs no check at run time because the case puts nothing but scene
                // switches into its scenes.
                QCOMPARE(static_cast<TrunsSceneHotspot*>(hp)->getData()->targetId, elsewhere->getSceneId());
            }
        }
        QCOMPARE(left, 1);
    }

    // A scene is found by the id of the record it holds now; of two scenes
    // of one id (a damaged file), the first in the group is the one found.
    void aSceneIsFoundByTheIdItHoldsNow()
    {
        QTemporaryDir folder;
        resetProject(folder.path());
        ProjectManger* project = ProjectManger::instance();
        GroupManger* root = project->getRootGroup();
        const QList<SceneManage*> scenes = rootScenes(3, QString());
        const int oldId = scenes.at(0)->getSceneId();
        auto* record = new SCENE_DATA;
        record->sceneName = QStringLiteral("replaced");
        // The record is swapped while the scene is already in the group, so an index built when it
        // was added would still hold the old id. Both lookups below need it to follow.
        scenes.at(0)->setData(record);
        QCOMPARE(project->findScene(record->id), scenes.at(0));
        QVERIFY(!project->findScene(oldId));

        SceneManage* twin = makeScene(QStringLiteral("twin"));
        // The shared id is set before the scene is added, so the group meets the duplicate on
        // insertion, as it would when loading.
        twin->editData()->id = scenes.at(1)->getSceneId();
        root->addScene(twin);
        QCOMPARE(root->findScene(twin->getSceneId()), scenes.at(1));
        QVERIFY(root->deleteScene(scenes.at(1), false, false));
        // Removing the first of the pair must uncover the second and not drop the id altogether.
        // Once the twin goes too, nothing may be found under it.
        QCOMPARE(root->findScene(twin->getSceneId()), twin);
        QVERIFY(root->deleteScene(twin, false, false));
        QVERIFY(!root->findScene(twin->getSceneId()));
        QCOMPARE(root->findScene(scenes.at(2)->getSceneId()), scenes.at(2));
    }
};

ZLV_TEST_MAIN(TestBigSelections)
#include "tst_bigselections.moc"
