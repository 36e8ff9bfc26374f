/*
 * Checks how SceneArrangement turns an order shown in a list into the numbers that scenes and
 * groups carry. init() makes five root scenes, s1 to s5, numbered 1 to 5; a test hands their
 * places to an operation and then reads the order back through modelOrder(), which looks at
 * nothing but the numbers. The list passed in as shown must hold the places as they stand before
 * the operation, so tests that group, join or hide scenes build a new list. Further tests spy on
 * sigModelChanged and expect one announcement for each accepted change.
 */
#include "groupmanger.h"
#include "modelchange.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenearrangement.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "zlvtestmain.h"

#include <QSignalSpy>

#include <algorithm>

using namespace scenefixture;
using SceneArrangement::OrderPlace;
using SceneArrangement::OrderScope;

namespace {

// The number is written straight into the scene's data, so a test starts from an order of its own
// choosing and not from one the model made.
SceneManage* rootScene(const QString& name, int orderIndex)
{
    SceneManage* scene = makeScene(name);
    scene->editData()->scene_insert_local = orderIndex;
    ProjectManger::instance()->getRootGroup()->addScene(scene);
    return scene;
}

GroupManger* namedGroup(const QString& name)
{
    GroupManger* group = makeGroup();
    group->editData()->group_name = name;
    return group;
}

// Leaves place.group unset. numberOf() and nameOf() tell a scene from a group by that null
// pointer.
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

// Groups and scenes keep their number in different fields; read through here, they compare in one
// common order.
int numberOf(const OrderPlace& place)
{
    return place.group ? place.group->getData()->group_insert_local : place.scene->getInsertLocal();
}

// The [g] prefix keeps a group apart from a scene of the same name in the expected lists. It is
// added here alone and takes no part in the model's sorting.
QString nameOf(const OrderPlace& place)
{
    return place.group ? QStringLiteral("[g]") + place.group->getData()->group_name : place.scene->getSceneName();
}

// The places as the model now orders them; a list sorts its tiles the same way.
QStringList modelOrder(QList<OrderPlace> places)
{
    // Equal numbers keep the order of the list passed in. That list is a copy, so the caller's
    // stays as it was. With the numbers 4, 1 and 2 for s1, s2 and s3 the result is s2, s3, s1.
    std::stable_sort(places.begin(), places.end(),
                     [](const OrderPlace& a, const OrderPlace& b) { return numberOf(a) < numberOf(b); });
    QStringList names;
    for (const OrderPlace& place : qAsConst(places))
        names << nameOf(place);
    return names;
}

// Follows the order of the list, not of the numbers: entry i is the number of scenes[i].
QList<int> numbersOf(const QList<SceneManage*>& scenes)
{
    QList<int> numbers;
    for (const SceneManage* scene : scenes)
        numbers << scene->getInsertLocal();
    return numbers;
}

} // namespace

// The arranging of scenes and groups the scene lists hand the model: the
// model decides the order, numbers it and announces it once.
class TestSceneArrangement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { releaseAll(); }

    void movesNumberTheProjectOrder_data();
    void movesNumberTheProjectOrder();
    void aGroupsScenesTradeOnlyTheirOwnNumbers();
    void everyOperationAnnouncesTheOrderOnce();
    void aNewGroupStandsInItsAnchorsPlace_data();
    void aNewGroupStandsInItsAnchorsPlace();
    void joinedAndDissolvedGroupsKeepTheOrder();
    void sisterhoodsLeaveAndRejoinThePlaces();
    void deletedPlacesCloseUp();
    void emptyGroupsKeepNumbersOfTheirOwn();
    void sortingReadsTheWholeNames();
    void namesSortAsPeopleReadThem_data();
    void namesSortAsPeopleReadThem();
    void renamesAndPicturesAnnounceTheirField();

private:
    // In the order of creation: m_s[0] stays s1 however the model renumbers it.
    QList<SceneManage*> m_s;
    // The same five scenes as places, in their first order. Operations do not reorder this list,
    // so an index into it keeps its meaning throughout a test.
    QList<OrderPlace> m_shown;
};

void TestSceneArrangement::init()
{
    resetProject();
    m_s.clear();
    m_shown.clear();
    for (int i = 0; i < 5; ++i) {
        m_s << rootScene(QStringLiteral("s%1").arg(i + 1), i + 1);
        m_shown << at(m_s.last());
    }
}

// The position is a gap in the list as it stands before the move: 0 lies in front of s1, 5 behind
// s5. For {2, 3} and 1, s3 and s4 are taken out and put in front of s2, which gives s1, s3, s4,
// s2, s5.
void TestSceneArrangement::movesNumberTheProjectOrder_data()
{
    QTest::addColumn<QList<int>>("moved"); // places 0..4
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    // How many moves moveTo() returns; 0 where the order stays as it was.
    QTest::addColumn<int>("moves");
    QTest::newRow("to the end") << QList<int>{0, 2} << 5 << QStringList{"s2", "s4", "s5", "s1", "s3"} << 2;
    QTest::newRow("to the front") << QList<int>{3, 4} << 0 << QStringList{"s4", "s5", "s1", "s2", "s3"} << 2;
    // Gap 2 lies between s2 and s3, the very scenes being moved, so nothing changes place.
    QTest::newRow("between its own") << QList<int>{1, 2} << 2 << QStringList{"s1", "s2", "s3", "s4", "s5"} << 0;
    // Moved one by one from the last, the pair passes through other orders.
    QTest::newRow("right in front") << QList<int>{2, 3} << 1 << QStringList{"s1", "s3", "s4", "s2", "s5"} << 2;
    QTest::newRow("first stays first") << QList<int>{0} << 0 << QStringList{"s1", "s2", "s3", "s4", "s5"} << 0;
    QTest::newRow("past the end is the end") << QList<int>{0} << 99 << QStringList{"s2", "s3", "s4", "s5", "s1"} << 1;
}

void TestSceneArrangement::movesNumberTheProjectOrder()
{
    QFETCH(QList<int>, moved);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    QFETCH(int, moves);
    QList<OrderPlace> places;
    for (int i : moved)
        places << m_shown.at(i);
    const QList<SceneArrangement::PlaceMove> made =
        SceneArrangement::moveTo(m_shown, places, position, OrderScope::Project);
    QCOMPARE(made.size(), moves);
    QCOMPARE(modelOrder(m_shown), expected);
    // Sorted, the numbers must be 1 to 5 again, without a duplicate or a gap. modelOrder() alone
    // would not notice a gap.
    QList<int> numbers = numbersOf(m_s);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5}));
}

void TestSceneArrangement::aGroupsScenesTradeOnlyTheirOwnNumbers()
{
    GroupManger* group = namedGroup("hall");
    QList<SceneManage*> scenes;
    QList<OrderPlace> shown;
    // The uneven steps are needed: with consecutive numbers, a move that numbered the group afresh
    // from 11 would look the same as one that hands the old numbers round.
    const QList<int> held{11, 12, 14, 17, 20};
    for (int i = 0; i < held.size(); ++i) {
        scenes << makeScene(QStringLiteral("g%1").arg(i + 1));
        scenes.last()->editData()->scene_insert_local = held.at(i);
        group->addScene(scenes.last());
        shown << at(scenes.last());
    }
    const QList<SceneArrangement::PlaceMove> made =
        SceneArrangement::moveTo(shown, {shown.at(4)}, 0, OrderScope::OneGroup);
    // One move, from place 4 to place 0.
    QCOMPARE(made, (QList<SceneArrangement::PlaceMove>{{4, 0}}));
    // The new order g5, g1, g2, g3, g4 takes 11, 12, 14, 17, 20 in turn. Listed by scene from g1
    // to g5, that is 12, 14, 17, 20, 11.
    QCOMPARE(numbersOf(scenes), (QList<int>{12, 14, 17, 20, 11}));
    QCOMPARE(modelOrder(shown), (QStringList{"g5", "g1", "g2", "g3", "g4"}));
    // The root group's scenes keep theirs.
    QCOMPARE(numbersOf(m_s), (QList<int>{1, 2, 3, 4, 5}));
}

void TestSceneArrangement::everyOperationAnnouncesTheOrderOnce()
{
    QSignalSpy changes(ProjectManger::instance(), &ProjectManger::sigModelChanged);
    const ModelChange order = ModelChange::of(ModelChange::Subject::Order);
    // Takes the one signal out of the spy, so the next operation starts again from a count of
    // zero. The labels passed in name the failing step.
    const auto once = [&](const char* what) {
        QVERIFY2(changes.count() == 1, what);
        QVERIFY2(changes.takeFirst().at(0).value<ModelChange>() == order, what);
    };
    // The scenes already carry the numbers 1 to 5 in this order; the announcement is expected all
    // the same.
    SceneArrangement::keepShownOrder(m_shown, OrderScope::Project);
    once("numbering");
    SceneArrangement::moveTo(m_shown, {m_shown.at(1)}, 0, OrderScope::Project);
    once("move");
    SceneArrangement::sortByName(m_shown, true, OrderScope::Project);
    once("sort");
    GroupManger* group = SceneArrangement::groupPlaces(m_shown, {m_shown.at(0), m_shown.at(1)}, m_shown.at(0));
    once("group");
    // s1 and s2 are inside the group now, so the group stands in the list in their stead.
    const QList<OrderPlace> withGroup{at(group), m_shown.at(2), m_shown.at(3), m_shown.at(4)};
    SceneArrangement::joinGroup(withGroup, group, {m_shown.at(2)});
    once("join");
    // s3 joined the group in the step before and is therefore missing from this list too.
    QVERIFY(SceneArrangement::dissolveGroups({at(group), m_shown.at(3), m_shown.at(4)}, {group}));
    once("dissolve");
    SceneArrangement::makeSisterhood(m_shown, m_s[0], {m_s[1]}, OrderScope::Project);
    once("sisters");
    SceneArrangement::dissolveSisterhoods(m_shown, {m_s[0]}, OrderScope::Project);
    once("sisters dissolved");
    QVERIFY(SceneArrangement::removePlaces(m_shown, {m_shown.at(4)}, OrderScope::Project));
    once("delete");
    GroupManger* other = makeGroup();
    QVERIFY(m_s[0]->moveToGroup(other));
    // Drops whatever the move into the other group announced, so that only the way back is
    // counted.
    changes.clear();
    QVERIFY(SceneArrangement::moveSceneToRoot(m_s[0]));
    once("back to the root group");
}

void TestSceneArrangement::aNewGroupStandsInItsAnchorsPlace_data()
{
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QStringList>("expected");
    // A scene dropped on another: the group takes the target's place.
    QTest::newRow("later on earlier") << QList<int>{1, 3} << 1 << QStringList{"s1", "[g]new", "s3", "s5"};
    // The anchor is s3. s1 and s3 leave the list and the group stands where s3 stood, between s2
    // and s4.
    QTest::newRow("earlier on later") << QList<int>{0, 2} << 2 << QStringList{"s2", "[g]new", "s4", "s5"};
    QTest::newRow("the whole list") << QList<int>{0, 1, 2, 3, 4} << 4 << QStringList{"[g]new"};
}

void TestSceneArrangement::aNewGroupStandsInItsAnchorsPlace()
{
    QFETCH(QList<int>, members);
    QFETCH(int, anchor);
    QFETCH(QStringList, expected);
    QList<OrderPlace> places;
    for (int i : members)
        places << m_shown.at(i);
    GroupManger* group = SceneArrangement::groupPlaces(m_shown, places, m_shown.at(anchor));
    group->editData()->group_name = QStringLiteral("new");
    // The group goes in first whatever its place, so in the rows where it belongs further back
    // only its number can bring it there.
    QList<OrderPlace> after{at(group)};
    for (const OrderPlace& place : qAsConst(m_shown)) {
        if (!places.contains(place))
            after << place;
    }
    QCOMPARE(modelOrder(after), expected);
    QCOMPARE(group->getSceneCount(true), members.size());
    // The group's scenes keep their order among themselves and follow it.
    const QList<SceneManage*> inGroup = group->getSortedScenes();
    // A group with scenes carries the number of its first scene.
    QCOMPARE(inGroup.first()->getInsertLocal(), group->getData()->group_insert_local);
    QCOMPARE(inGroup.first(), m_s.at(members.first()));
}

void TestSceneArrangement::joinedAndDissolvedGroupsKeepTheOrder()
{
    GroupManger* group = namedGroup("hall");
    SceneManage* inside = makeScene("inside");
    // The same number that s3 has. The list below puts the group in front of s3, and that is the
    // order expected afterwards.
    inside->editData()->scene_insert_local = 3;
    group->addScene(inside);
    const QList<OrderPlace> shown{m_shown.at(0), m_shown.at(1), at(group), m_shown.at(2), m_shown.at(3)};

    SceneArrangement::joinGroup(shown, group, {m_shown.at(0), m_shown.at(3)});
    QCOMPARE(group->getSceneCount(true), 3);
    QCOMPARE(modelOrder({m_shown.at(1), at(group), m_shown.at(2)}), (QStringList{"s2", "[g]hall", "s3"}));
    // Inside the group the scenes fall in as they stood in the list: s1 was in front of the group
    // and s4 behind it, hence s1, inside, s4.
    QCOMPARE(modelOrder({at(m_s[0]), at(inside), at(m_s[3])}), (QStringList{"s1", "inside", "s4"}));

    // Dissolved, the scenes stand where the group stood, in its order.
    QVERIFY(SceneArrangement::dissolveGroups({m_shown.at(1), at(group), m_shown.at(2)}, {group}));
    QVERIFY(!ProjectManger::instance()->groupIdExists(group->getGroupId()));
    // Before this the places were s2, hall, s3. The three scenes of hall take its place between
    // the two, so s1 and s4 do not return to where they stood before joining.
    QCOMPARE(modelOrder({at(m_s[0]), at(m_s[1]), at(m_s[2]), at(m_s[3]), at(inside)}),
             (QStringList{"s2", "s1", "inside", "s4", "s3"}));
    QCOMPARE(inside->getOwner(), ProjectManger::instance()->getRootGroup());
    // Membership is recorded twice, as the owner and as the id in the data, and both must name the
    // root group.
    QCOMPARE(inside->getData()->groupId, GROUP_DATA::RootGroupId);
}

void TestSceneArrangement::sisterhoodsLeaveAndRejoinThePlaces()
{
    SceneArrangement::makeSisterhood(m_shown, m_s[3], {m_s[1], m_s[4]}, OrderScope::Project);
    QCOMPARE(m_s[1]->getSisterMainId(), m_s[3]->getSceneId());
    // The head numbers its sisters right after itself.
    QCOMPARE(numbersOf(m_s), (QList<int>{1, 4, 2, 3, 5}));
    // s2 and s5 are left out of the list, since sisters have no place of their own.
    SceneArrangement::dissolveSisterhoods({m_shown.at(0), m_shown.at(2), m_shown.at(3)}, {m_s[3]}, OrderScope::Project);
    QVERIFY(m_s[1]->isMainScene() && !m_s[3]->hasSisters());
    // The freed sisters stay behind their former head s4; s2 does not go back to its old second
    // place.
    QCOMPARE(modelOrder(m_shown), (QStringList{"s1", "s3", "s4", "s2", "s5"}));
}

void TestSceneArrangement::deletedPlacesCloseUp()
{
    GroupManger* group = namedGroup("doomed");
    SceneManage* inside = makeScene("inside");
    group->addScene(inside);
    // s3 becomes a sister of s2 and so has no place in the list below.
    SceneArrangement::makeSisters(m_s[1], {m_s[2]});
    const QList<OrderPlace> shown{m_shown.at(0), m_shown.at(1), at(group), m_shown.at(3), m_shown.at(4)};
    QVERIFY(SceneArrangement::removePlaces(shown, {m_shown.at(1), at(group)}, OrderScope::Project));
    ProjectManger* project = ProjectManger::instance();
    QVERIFY(!project->findScene(m_s[1]->getSceneId()));
    QVERIFY(!project->findScene(m_s[2]->getSceneId())); // the head took its sister along
    QVERIFY(!project->groupIdExists(group->getGroupId()));
    // s1, s4 and s5 are left and are numbered 1, 2, 3, with no gap where the others stood.
    QCOMPARE(numbersOf({m_s[0], m_s[3], m_s[4]}), (QList<int>{1, 2, 3}));
}

// An empty group has no first scene whose number it could share, so it must use up a number in the
// common order itself. Otherwise two empty groups side by side could not be told apart by number.
void TestSceneArrangement::emptyGroupsKeepNumbersOfTheirOwn()
{
    GroupManger* first = namedGroup("first");
    GroupManger* second = namedGroup("second");
    const QList<OrderPlace> shown{at(first), at(second), m_shown.at(0)};
    SceneArrangement::moveTo(shown, {at(second)}, 0, OrderScope::Project);
    QCOMPARE(modelOrder(shown), (QStringList{"[g]second", "[g]first", "s1"}));
    QCOMPARE(second->getData()->group_insert_local, 1);
    QCOMPARE(first->getData()->group_insert_local, 2);
    QCOMPARE(m_s[0]->getInsertLocal(), 3);
}

void TestSceneArrangement::sortingReadsTheWholeNames()
{
    // Both names are 61 letters long and differ in the last one only, so a sort that compared
    // shortened names would find them equal.
    GroupManger* group = namedGroup(QString(60, QLatin1Char('x')) + QStringLiteral("b"));
    GroupManger* twin = namedGroup(QString(60, QLatin1Char('x')) + QStringLiteral("a"));
    m_s[0]->setSceneName(QStringLiteral("B"));
    m_s[1]->setSceneName(QStringLiteral("a"));
    const QList<OrderPlace> shown{at(group), at(twin), m_shown.at(0), m_shown.at(1)};
    SceneArrangement::sortByName(shown, true, OrderScope::Project);
    const QString x(60, QLatin1Char('x'));
    // Scenes and groups are sorted together by name, and a comes before B because letter case does
    // not lead. The groups come last for their x, not for being groups.
    QCOMPARE(modelOrder(shown), (QStringList{"a", "B", "[g]" + x + "a", "[g]" + x + "b"}));
    SceneArrangement::sortByName(shown, false, OrderScope::Project);
    QCOMPARE(modelOrder(shown), (QStringList{"[g]" + x + "b", "[g]" + x + "a", "B", "a"}));
}

void TestSceneArrangement::namesSortAsPeopleReadThem_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ascending");
    const QString decomposed = QStringLiteral("Cafe\u0301");
    // blue and Blue differ in case alone. The small letter goes first, although Blue comes earlier
    // in the list, so the tie is not settled by the old order.
    QTest::newRow("letter case aside") << 2 << QStringList{"Kitchen", "Blue", "Attic", "apple", "blue"}
                                       << QStringList{"apple", "Attic", "blue", "Blue", "Kitchen"};
    // Compared character by character, Room 10 and Room 100 would come before Room 2.
    QTest::newRow("numbers by their value") << 2 << QStringList{"Room 10", "Room 2", "Room 1", "Room 100", "Room 9"}
                                            << QStringList{"Room 1", "Room 2", "Room 9", "Room 10", "Room 100"};
    // The accent is a character of its own, U+0301 after the e. The name must still land right
    // behind Cafe and in front of Cafz.
    QTest::newRow("accents written apart") << 2 << QStringList{"Cafz", decomposed, "Cafa", "cafb", "Cafe"}
                                           << QStringList{"Cafa", "cafb", "Cafe", decomposed, "Cafz"};
    // 上 comes first by its code, last by its reading (shang).
    QTest::newRow("Chinese by its reading") << 1 << QStringList{"上海", "北京", "广州", "天津", "成都"}
                                            << QStringList{"北京", "成都", "广州", "上海", "天津"};
    // Katakana between the hiragana of its sounds.
    QTest::newRow("Japanese kana") << 3 << QStringList{"さくら", "カメラ", "あお", "たな", "いえ"}
                                   << QStringList{"あお", "いえ", "カメラ", "さくら", "たな"};
}

void TestSceneArrangement::namesSortAsPeopleReadThem()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ascending);
    RunTimeInfo* info = RunTimeInfo::instance();
    const int before = info->getLanguage();
    info->setLanguage(language);
    // Each row needs exactly five names: more would run past the scenes init() made, and with
    // fewer, scenes with their old names would turn up in the result.
    for (int i = 0; i < names.size(); ++i)
        m_s[i]->setSceneName(names.at(i));
    SceneArrangement::sortByName(m_shown, true, OrderScope::Project);
    const QStringList up = modelOrder(m_shown);
    SceneArrangement::sortByName(m_shown, false, OrderScope::Project);
    const QStringList down = modelOrder(m_shown);
    // Set back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the other language on for later tests.
    info->setLanguage(before);
    QCOMPARE(up, ascending);
    QStringList descending = ascending;
    // Descending must be the exact mirror of ascending, even for pairs as close as blue and Blue.
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(down, descending);
}

void TestSceneArrangement::renamesAndPicturesAnnounceTheirField()
{
    GroupManger* group = namedGroup("hall");
    QSignalSpy changes(ProjectManger::instance(), &ProjectManger::sigModelChanged);
    QVERIFY(group->renameGroup(QStringLiteral("Hall")));
    // The name the group already has and an empty name are both refused, and neither may be
    // announced.
    QVERIFY(!group->renameGroup(QStringLiteral("Hall")));
    QVERIFY(!group->renameGroup(QString()));
    QCOMPARE(group->getData()->group_name, QStringLiteral("Hall"));
    QVERIFY(m_s[0]->setSceneName(QStringLiteral("Tower")));
    // A name of nothing but spaces counts as empty and leaves Tower in place.
    QVERIFY(!m_s[0]->setSceneName(QStringLiteral("  ")));
    QCOMPARE(m_s[0]->getSceneName(), QStringLiteral("Tower"));
    // Set to true first, so that the false checked below proves that taking the picture cleared
    // it.
    m_s[1]->editData()->sliced = true;
    m_s[1]->takeReplacedPicture(QStringLiteral("new.jpg"), 4000, 2000);
    const SCENE_DATA* d = m_s[1]->getData();
    QVERIFY(d->imageName == QStringLiteral("new.jpg") && d->width == 4000 && d->height == 2000 && !d->sliced);

    // Three accepted changes, and nothing from the three refused names. The new picture counts
    // once, under imageName, although the width, the height and sliced change with it.
    QCOMPARE(changes.count(), 3);
    QVERIFY(changes.at(0).at(0).value<ModelChange>() == ModelChange::ofGroup(group->getGroupId(), "group_name"));
    QVERIFY(changes.at(1).at(0).value<ModelChange>() == ModelChange::ofScene(m_s[0]->getSceneId(), "sceneName"));
    QVERIFY(changes.at(2).at(0).value<ModelChange>() == ModelChange::ofScene(m_s[1]->getSceneId(), "imageName"));
}

ZLV_TEST_MAIN(TestSceneArrangement)
#include "tst_scenearrangement.moc"
