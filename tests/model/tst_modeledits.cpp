// The model's edit methods: each applies the model's rules, changes only
// what differs and announces exactly one change.
#include "floorplanstore.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "hotspotcreator.h"
#include "localvideocode.h"
#include "mapdata.h"
#include "mapholder.h"
#include "modelchange.h"
#include "projectmanger.h"
#include "projecttextbuilder.h"
#include "scenearrangement.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "zlvtestmain.h"

#include <QSignalSpy>

#include <functional>
#include <limits>

using namespace scenefixture;

namespace {

using Scope = SceneManage::RotationScope;

// The changes announced while edit runs, and what it returned.
QList<ModelChange> announcedBy(const std::function<bool()>& edit, bool* result = nullptr)
{
    // The spy exists just for the duration of the edit, so changes made while a test sets up its
    // scenes are not counted. It listens to the whole project, which also catches an announcement
    // about some other record.
    QSignalSpy spy(ProjectManger::instance(), &ProjectManger::sigModelChanged);
    const bool changed = edit();
    if (result)
        *result = changed;
    QList<ModelChange> changes;
    // qAsConst keeps the loop from detaching the spy's list. The change is the signal's first
    // argument.
    for (const QList<QVariant>& arguments : qAsConst(spy))
        changes << arguments.at(0).value<ModelChange>();
    return changes;
}

// Writes changes as text for failure messages, one bracket each: subject number, group, scene and
// hotspot ids, then the field.
QString describe(const QList<ModelChange>& changes)
{
    QStringList parts;
    for (const ModelChange& c : changes)
        parts << QStringLiteral("(%1 g%2 s%3 h%4 %5)")
                     .arg(int(c.subject))
                     .arg(c.groupId)
                     .arg(c.sceneId)
                     .arg(c.hotspotId)
                     .arg(c.field);
    return parts.join(QLatin1Char(' '));
}

// A scene of a group of its own, as the scene editor edits it.
SceneManage* sceneInNewGroup(GroupManger** group = nullptr)
{
    // The scene is added to its group before it is returned, because several edits reach the group
    // through the scene. A caller that needs the group passes a pointer to receive it.
    GroupManger* g = makeGroup();
    SceneManage* scene = makeScene(QStringLiteral("Hall"));
    g->addScene(scene);
    if (group)
        *group = g;
    return scene;
}

// Makes a hotspot through the same factory as the model and adds it to the scene. The cast is
// unchecked, so type must be the one that creates a Kind.
template <class Kind>
Kind* hotspotOn(SceneManage* scene, int type)
{
    auto* hotspot = static_cast<Kind*>(HotspotCreator::create(type, scene->getSceneId()));
    scene->addHotPoint(hotspot);
    return hotspot;
}

// The text a save would write now.
std::string projectText()
{
    // Joins the parts the builder hands out; a build that fails gives an empty text. Comparing two
    // such texts shows whether any saved value changed, including those a test does not look at
    // itself.
    ProjectTextBuilder builder(*ProjectManger::instance(), QStringLiteral("edits.zlv"));
    std::string text;
    if (builder.build()) {
        for (const std::string& part : builder.takeText())
            text += part;
    }
    return text;
}

// A scene's place on the earth map is announced under the EarthMap subject, not as a scene change,
// so the scene's id is filled in by hand.
ModelChange earthMapChange(int sceneId, const QString& field)
{
    ModelChange change = ModelChange::of(ModelChange::Subject::EarthMap, field);
    change.sceneId = sceneId;
    return change;
}

} // namespace

// Drives the model directly, without pages or windows. Most tests run an edit inside announcedBy,
// compare the announced changes with the expected list, and then look at the stored data.
class TestModelEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record an argument of a custom type only if the type is registered, so
        // this must come before the first spy.
        qRegisterMetaType<ModelChange>();
        // The project's root group is the first group of the run.
        ProjectManger::instance();
    }
    // The project is a single instance shared by the tests, so what one test made is released
    // before the next begins.
    void cleanup() { releaseAll(); }

    // An edit announces the one change it made; the same edit again changes
    // and announces nothing.
    void anEditAnnouncesItsChangeOnce()
    {
        SceneManage* scene = sceneInNewGroup();
        const int s = scene->getSceneId();
        auto* text = hotspotOn<TextExplainHotspot>(scene, HotspotTextExplain);
        auto* video = hotspotOn<VedioLinkHotspot>(scene, HotspotVideoLink);
        auto* door = hotspotOn<SlidingDoorHotspot>(scene, HotspotSlidingDoor);
        // The removal case calls getId() on this hotspot again after it has left the scene, so the
        // object has to outlive its removal.
        auto* gone = hotspotOn<TextExplainHotspot>(scene, HotspotTextExplain);
        keep(gone);
        const int t = text->getId();
        // The edit is stored as a function because it runs twice: once to make the change, once to
        // show that repeating it does nothing.
        struct Case
        {
            const char* name;
            std::function<bool()> edit;
            ModelChange expected;
        };
        // An edit that sets several values announces one of them as its field: the initial view
        // goes out as initPan, a hotspot's place as pan, a door's corners as pos. The music path
        // and the picture list are altered before they are stored, so their second run is quiet
        // only if the model compares the altered value with the stored one.
        const QList<Case> cases{
            {"initial view", [=] { return scene->setInitialView(90, 10, 70); }, ModelChange::ofScene(s, "initPan")},
            {"tilt limits", [=] { return scene->setTiltLimits(-45, 45); }, ModelChange::ofScene(s, "miTilt")},
            {"pan limits", [=] { return scene->setPanLimits(20, 300); }, ModelChange::ofScene(s, "miPan")},
            {"music", [=] { return scene->setMusic("/home/u/a.mp3"); }, ModelChange::ofScene(s, "back_music")},
            {"effect", [=] { return scene->setEffect(1); }, ModelChange::ofScene(s, "effect")},
            {"placed on the earth map", [=] { return scene->placeOnEarthMap(10, 20, 30); }, earthMapChange(s, "exist_map")},
            {"moved on the earth map", [=] { return scene->moveOnEarthMap(11, 21, 31); }, earthMapChange(s, "lng")},
            {"earth map view", [=] { return ProjectManger::instance()->setEarthMapView(1, 2, 9); },
             ModelChange::of(ModelChange::Subject::EarthMap, "zoom")},
            {"hotspot title", [=] { return text->setTitle("Look"); }, ModelChange::ofHotspot(s, t, "title")},
            {"hotspot placed", [=] { return text->placeAt(12.5, -3); }, ModelChange::ofHotspot(s, t, "pan")},
            {"indicator", [=] { return text->placeIndicator({3, 4}, {5, 6}); }, ModelChange::ofHotspot(s, t, "indicatorPos")},
            {"area", [=] { return text->drawArea("1,2", "0", "3,4", "5,6"); }, ModelChange::ofHotspot(s, t, "area")},
            {"text", [=] { return text->setDescription("More"); }, ModelChange::ofHotspot(s, t, "hotpint_describe")},
            {"video link", [=] { return video->setLink("https://v"); },
             ModelChange::ofHotspot(s, video->getId(), "hotpint_vedio_link")},
            {"door corners", [=] { return door->setCorners({1, 2, 3, 4, 5, 6, 7, 8}); },
             ModelChange::ofHotspot(s, door->getId(), "pos")},
            {"door pictures", [=] { return door->setPhotoList({"1.png", "../x.png", "2.png"}); },
             ModelChange::ofHotspot(s, door->getId(), "hotpint_image")},
            {"hotspot removed", [=] { return scene->removeHotspotById(gone->getId()); },
             ModelChange::ofHotspot(s, gone->getId())},
        };
        // The cases share one scene and its hotspots and run in list order. The first run must
        // report true with exactly the expected change, the second false with none.
        for (const Case& c : cases) {
            bool changed = false;
            QList<ModelChange> changes = announcedBy(c.edit, &changed);
            QVERIFY2(changed, c.name);
            QVERIFY2(changes == QList<ModelChange>{c.expected}, qPrintable(QString(c.name) + ": " + describe(changes)));
            changes = announcedBy(c.edit, &changed);
            QVERIFY2(!changed && changes.isEmpty(), qPrintable(QString(c.name) + " again: " + describe(changes)));
        }
        // Music is stored as a bare file name, without the folder it was picked from.
        QCOMPARE(scene->getData()->back_music, QStringLiteral("a.mp3"));
        // The corner fields count from zero, so pos7 holds the eighth number.
        QCOMPARE(door->getData()->pos7, 8.0);
        // The entry that climbs out of the folder with ../ is dropped, and the others keep their
        // order.
        QCOMPARE(door->getPhotoList(), (QStringList{"1.png", "2.png"}));
        // Drawing an area and placing an indicator also switch on the flags that say the hotspot
        // has them.
        QVERIFY(text->getHotspotData()->area && text->getHotspotData()->indicator);
    }

    // A page may report not-a-number or an infinity; stored, it would make a
    // project file its reader refuses. The edit changes and announces nothing.
    void numbersAPageCannotMeanChangeNothing()
    {
        SceneManage* scene = sceneInNewGroup();
        SceneManage* other = sceneInNewGroup();
        auto* text = hotspotOn<TextExplainHotspot>(scene, HotspotTextExplain);
        auto* door = hotspotOn<SlidingDoorHotspot>(scene, HotspotSlidingDoor);
        TrunsSceneHotspot* hop = addSwitch(scene, other);
        // Not-a-number is unequal even to itself, so a setter that merely compares old and new
        // would see a change on every call. It has to refuse such values outright.
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        struct Case
        {
            const char* name;
            std::function<bool()> edit;
        };
        // The bad number stands at different positions, first, second or fourth, so that checking
        // the first argument alone is not enough. The last two setters have their result left out:
        // the lambda returns false itself, and the missing announcement and the unchanged text are
        // the evidence.
        const QList<Case> cases{
            {"initial view", [=] { return scene->setInitialView(nan, 10, 70); }},
            {"placed on the earth map", [=] { return scene->placeOnEarthMap(inf, 20, 30); }},
            {"moved on the earth map", [=] { return scene->moveOnEarthMap(11, -inf, 31); }},
            {"earth map view", [=] { return ProjectManger::instance()->setEarthMapView(nan, 2, 9); }},
            {"hotspot placed", [=] { return text->placeAt(inf, -3); }},
            {"switch target view", [=] { return hop->setTargetView(10, nan, 90); }},
            {"door corners", [=] { return door->setCorners({1, 2, 3, inf, 5, 6, 7, 8}); }},
            {"earth map radar view", [=] { scene->setEarthMapView(inf, 0, 90); return false; }},
            {"floor plan radar view", [=] { scene->setFloorPlanView(0, nan, 90); return false; }},
        };
        // Taken once before the loop and compared after it, so a stray write by one of the edits
        // shows up even where nothing was announced.
        const std::string before = projectText();
        for (const Case& c : cases) {
            bool changed = false;
            const QList<ModelChange> changes = announcedBy(c.edit, &changed);
            QVERIFY2(!changed && changes.isEmpty(), qPrintable(QString(c.name) + ": " + describe(changes)));
        }
        QVERIFY(projectText() == before);

        // A guide point the page made stays, at its scene's opening view.
        scene->setInitialView(45, 5, 80);
        // The page has already made this point, so the model keeps it instead of refusing. One bad
        // number replaces the whole view: the valid 90 is dropped along with the others, and the
        // point gets 45, 5, 80.
        GuidePoint* point =
            ProjectManger::instance()->addPageGuidePoint(7001, "p", scene->getSceneId(), nan, inf, 90, nullptr);
        QVERIFY(point);
        QCOMPARE(point->pos, (QList<double>{45, 5, 80}));
        // For a point that exists, a bad number refuses the edit as a whole. The valid 1 and 2 are
        // not stored either.
        QVERIFY(!ProjectManger::instance()->setGuidePointView(point->id, "p", 1, 2, -inf));
        QCOMPARE(point->pos, (QList<double>{45, 5, 80}));
    }

    // The model's older setters of music, radars and switch targets say
    // what they changed as well, once per call.
    void earlierSettersAnnounceToo()
    {
        // Two scenes in one group, so that an edit of the group can be told apart from one
        // announcement per scene.
        GroupManger* group = nullptr;
        SceneManage* scene = sceneInNewGroup(&group);
        SceneManage* other = makeScene(QStringLiteral("Garden"));
        group->addScene(other);
        const int g = group->getGroupId();
        const int s = scene->getSceneId();

        // These setters give no result to check, so the lambdas return true just to fit
        // announcedBy.
        QCOMPARE(announcedBy([=] { group->setGroupMusic("/music/sea.mp3"); return true; }),
                 QList<ModelChange>{ModelChange::ofGroup(g, "back_music")});
        // The music reaches the group's scenes, again as a bare file name, though the group alone
        // was announced.
        QCOMPARE(other->getData()->back_music, QStringLiteral("sea.mp3"));
        QCOMPARE(announcedBy([=] { group->clearMusic(); return true; }),
                 QList<ModelChange>{ModelChange::ofGroup(g, "back_music")});

        // Builds the expected list for a radar edit: the FloorPlan subject with the scene and its
        // group filled in. The group id is read when the lambda is called.
        auto radarChange = [&](const QString& field) {
            ModelChange change = ModelChange::of(ModelChange::Subject::FloorPlan, field);
            change.groupId = scene->getData()->groupId;
            change.sceneId = s;
            return QList<ModelChange>{change};
        };
        // The radar calls build on one another. Placing makes it stand, so the first standRadar
        // has nothing to do; after removeRadar the same call does change something and is
        // announced.
        QCOMPARE(announcedBy([=] { FloorPlanStore::placeRadar(scene, 0.5, 0.25, QSizeF(400, 200)); return true; }),
                 radarChange("scaleWidth"));
        // In the model's data exit_flag is true while the scene has a radar on the plan.
        QVERIFY(scene->getData()->exit_flag);
        QVERIFY(announcedBy([=] { FloorPlanStore::standRadar(scene); return true; }).isEmpty());
        QCOMPARE(announcedBy([=] { FloorPlanStore::turnRadar(scene, 45); return true; }), radarChange("angleInPlan"));
        QCOMPARE(announcedBy([=] { FloorPlanStore::removeRadar(scene); return true; }), radarChange("exit_flag"));
        QCOMPARE(announcedBy([=] { FloorPlanStore::standRadar(scene); return true; }), radarChange("exit_flag"));

        // The switch starts out aimed at the other scene, so pointing it at scene s is a real
        // change. It is announced under the scene that holds the switch.
        TrunsSceneHotspot* hop = addSwitch(scene, other);
        QCOMPARE(announcedBy([=] { return ProjectManger::instance()->retargetSceneSwitch(hop, s); }),
                 QList<ModelChange>{ModelChange::ofHotspot(hop->getHotspotData()->sceneId, hop->getId(), "hotpint_targetId")});
    }

    // Deleting a scene, as the scene list's delete does, takes the switches
    // aimed at it out of the other scenes: each removal announced once.
    void aDeletedScenesSwitchesAreAnnouncedRemoved()
    {
        GroupManger* group = nullptr;
        SceneManage* scene = sceneInNewGroup(&group);
        SceneManage* doomed = makeScene(QStringLiteral("Garden"));
        group->addScene(doomed);
        // Two switches to the same scene, so that a removal which stops at the first match is
        // noticed. Both are kept because their ids are read after they have left the scene.
        TrunsSceneHotspot* first = addSwitch(scene, doomed);
        TrunsSceneHotspot* second = addSwitch(scene, doomed);
        keep(first);
        keep(second);
        // The order as the list shows it; the places to delete are named separately in the call
        // below.
        const QList<SceneArrangement::OrderPlace> shown{{nullptr, scene}, {nullptr, doomed}};

        const QList<ModelChange> changes = announcedBy([&] {
            return SceneArrangement::removePlaces(shown, {{nullptr, doomed}}, SceneArrangement::OrderScope::Project);
        });
        const int s = scene->getSceneId();
        QCOMPARE(changes.count(ModelChange::ofHotspot(s, first->getId())), 1);
        QCOMPARE(changes.count(ModelChange::ofHotspot(s, second->getId())), 1);
        QCOMPARE(changes.count(ModelChange::of(ModelChange::Subject::Order)), 1);
        // Two removals and one change of order make three. The total rules out further
        // announcements, which the single counts would miss.
        QCOMPARE(changes.size(), 3);
        QCOMPARE(scene->getHotspotCount(), 0);
    }

    // Scenes made sisters lose their hotspots: each removal announced once.
    void sistersMadeAnnounceTheirHotspotsRemoved()
    {
        GroupManger* group = nullptr;
        SceneManage* head = sceneInNewGroup(&group);
        SceneManage* sister = makeScene(QStringLiteral("Garden"));
        group->addScene(sister);
        // One hotspot on each scene, because both the head and its new sister have to give theirs
        // up. They are kept so that their ids can be read afterwards.
        auto* onHead = hotspotOn<TextExplainHotspot>(head, HotspotTextExplain);
        auto* onSister = hotspotOn<TextExplainHotspot>(sister, HotspotTextExplain);
        keep(onHead);
        keep(onSister);

        const QList<ModelChange> changes = announcedBy([&] {
            SceneArrangement::makeSisters(head, {sister});
            return true;
        });
        // Just the removals are counted. Other changes that making sisters announces are left open
        // here, as there is no check of the total.
        QCOMPARE(changes.count(ModelChange::ofHotspot(head->getSceneId(), onHead->getId())), 1);
        QCOMPARE(changes.count(ModelChange::ofHotspot(sister->getSceneId(), onSister->getId())), 1);
        QCOMPARE(head->getHotspotCount() + sister->getHotspotCount(), 0);
    }

    // The opening view's "does not rotate" flag is set at one scope at a
    // time; clearing it clears it at all three, announced as one change of
    // the widest record that had it.
    void initialRotationAtThreeScopes()
    {
        GroupManger* group = nullptr;
        SceneManage* scene = sceneInNewGroup(&group);
        ProjectManger* project = ProjectManger::instance();
        // The project, the group and the scene use the same field name for the flag, so the
        // subject of the change tells the scopes apart.
        const QString field = QStringLiteral("initNotRotate");

        QCOMPARE(announcedBy([=] { return scene->keepInitialViewStill(Scope::Group); }),
                 QList<ModelChange>{ModelChange::ofGroup(group->getGroupId(), field)});
        // Setting the flag for the group leaves the scene's and the project's own flags untouched;
        // nothing is copied up or down.
        QVERIFY(group->getData()->initNotRotate);
        QVERIFY(!scene->getData()->initNotRotate && !project->m_initNotRotate);

        QCOMPARE(announcedBy([=] { return scene->keepInitialViewStill(Scope::Scene); }),
                 QList<ModelChange>{ModelChange::ofScene(scene->getSceneId(), field)});
        QCOMPARE(announcedBy([=] { return scene->keepInitialViewStill(Scope::Project); }),
                 QList<ModelChange>{ModelChange::ofProject(field)});
        // The scopes add up: setting one does not clear another.
        QVERIFY(scene->getData()->initNotRotate && group->getData()->initNotRotate && project->m_initNotRotate);

        // All three flags were set, so the project, as the widest, is the one announced, although
        // the group's and the scene's flags are cleared too.
        QCOMPARE(announcedBy([=] { return scene->letInitialViewRotate(); }), QList<ModelChange>{ModelChange::ofProject(field)});
        QVERIFY(!scene->getData()->initNotRotate && !group->getData()->initNotRotate && !project->m_initNotRotate);

        // With the group's flag alone set, the change names the group. The announced scope depends
        // on which flags were set before the call.
        scene->keepInitialViewStill(Scope::Group);
        QCOMPARE(announcedBy([=] { return scene->letInitialViewRotate(); }),
                 QList<ModelChange>{ModelChange::ofGroup(group->getGroupId(), field)});
        // Starts as true so that the later check proves the call really returned false.
        bool changed = true;
        QVERIFY(announcedBy([=] { return scene->letInitialViewRotate(); }, &changed).isEmpty());
        QVERIFY(!changed);
    }

    // A group that shares its introduction takes every keystroke typed into
    // one of its scenes; a group that does not leaves it to the scene.
    void sharedIntroductionFollowsTheTyping()
    {
        GroupManger* group = nullptr;
        SceneManage* scene = sceneInNewGroup(&group);
        const int g = group->getGroupId();

        // The group does not share yet, so the typing stays in the scene and the group's
        // introduction remains empty.
        QCOMPARE(announcedBy([=] { return scene->setIntroduction("own"); }),
                 QList<ModelChange>{ModelChange::ofScene(scene->getSceneId(), "text")});
        QCOMPARE(group->getData()->introduction, QString());

        // Switching sharing on hands the group its first text in the same step, announced once
        // under the flag's name.
        QCOMPARE(announcedBy([=] { return group->shareIntroduction(true, "own"); }),
                 QList<ModelChange>{ModelChange::ofGroup(g, "isGlobalIntroduction")});
        QCOMPARE(group->getData()->introduction, QStringLiteral("own"));
        // Both the group's introduction and the scene's text take the new words, but the group's
        // change alone is announced.
        QCOMPARE(announcedBy([=] { return scene->setIntroduction("own words"); }),
                 QList<ModelChange>{ModelChange::ofGroup(g, "introduction")});
        QCOMPARE(group->getData()->introduction, QStringLiteral("own words"));
        QCOMPARE(scene->getData()->text, QStringLiteral("own words"));

        // When sharing is switched off, the text passed along is not taken. The group keeps its
        // last shared words, and what is typed afterwards stays in the scene.
        group->shareIntroduction(false, "ignored");
        scene->setIntroduction("mine alone");
        QCOMPARE(group->getData()->introduction, QStringLiteral("own words"));
        QVERIFY(!group->getData()->isGlobalIntroduction);
    }

    // Rules of the hotspot kinds that the rows used to apply themselves.
    void hotspotKindsKeepTheirRules()
    {
        SceneManage* scene = sceneInNewGroup();
        // This scene goes into the root group, so the switch made further down leads from one
        // group into another.
        SceneManage* other = makeScene(QStringLiteral("Garden"));
        ProjectManger::instance()->getRootGroup()->addScene(other);

        // The little planet only on a switch that leads somewhere.
        auto* nowhere = static_cast<TrunsSceneHotspot*>(HotspotCreator::create(HotspotTurnScene, scene->getSceneId()));
        scene->addHotPoint(nowhere);
        // Refused and not stored, because this switch was created without being given a target.
        QVERIFY(!nowhere->setLittlePlanet(true));
        QVERIFY(!nowhere->getData()->littlePlanet);
        TrunsSceneHotspot* aimed = addSwitch(scene, other);
        QVERIFY(aimed->setLittlePlanet(true));
        QVERIFY(aimed->getData()->littlePlanet);

        // Only the code built for a local file follows the panorama flag.
        auto* video = hotspotOn<VedioLinkHotspot>(scene, HotspotVideoLink);
        // The code counts as typed until the hotspot is marked as a local video. Setting the
        // panorama flag before that must leave the text as it is.
        video->setCode("<iframe typed>");
        video->setPanoVideo(true, QString());
        QCOMPARE(video->getData()->code, QStringLiteral("<iframe typed>"));
        video->setLocalVideo(true);
        const QString file = QStringLiteral("/project/Video/v.mp4");
        // Now that the video is local, the typed text gives way to code built from the file. The
        // comparison uses the same builder, so the test does not depend on the wording of that
        // code.
        QVERIFY(video->setPanoVideo(false, file));
        QCOMPARE(video->getData()->code, LocalVideoCode::build(file, false));
        // Turning the flag the other way rebuilds the code again, so flag and code keep matching.
        QVERIFY(video->setPanoVideo(true, file));
        QCOMPARE(video->getData()->code, LocalVideoCode::build(file, true));
        QVERIFY(video->getData()->isPanoVideo);

        // A marker put on or taken off by hand is no longer the GPS's.
        scene->editData()->isAutoMapLoc = true;
        // Moving stores new coordinates but puts no marker on the map, and it leaves the GPS flag
        // as it was.
        QVERIFY(scene->moveOnEarthMap(1, 2, 3));
        QVERIFY(scene->getData()->isAutoMapLoc && !scene->getData()->exist_map);
        // Setting the marker is the deliberate act: it turns exist_map on and isAutoMapLoc off in
        // one step.
        QVERIFY(scene->setEarthMapMark(true));
        QVERIFY(scene->getData()->exist_map && !scene->getData()->isAutoMapLoc);
    }

    // A hotspot made with a type button stands where the editor put it
    // until the page reports its place; a scene switch leads on to the next
    // scene, unless there is none.
    void newHotspotsOfTheScene()
    {
        SceneManage* alone = sceneInNewGroup();
        // With no scene to lead on to, the switch is still made, and its target is -1.
        auto* nowhere = static_cast<TrunsSceneHotspot*>(alone->addNewHotspot(HotspotTurnScene, QPointF(400, 300)));
        QVERIFY(nowhere);
        QCOMPARE(nowhere->getData()->targetId, -1);

        SceneManage* next = makeScene(QStringLiteral("Garden"));
        // Added to the same group after the first scene, which makes it the next one for the
        // switch below.
        alone->getOwner()->addScene(next);
        QList<ModelChange> changes;
        AbstractHotspot* made = nullptr;
        // The new hotspot is handed out through the captured pointer, since its id is needed to
        // build the expected change. A creation is announced without a field name, as is a
        // removal.
        changes = announcedBy([&] {
            made = alone->addNewHotspot(HotspotTurnScene, QPointF(400, 300));
            return made != nullptr;
        });
        QVERIFY(made);
        QCOMPARE(changes, QList<ModelChange>{ModelChange::ofHotspot(alone->getSceneId(), made->getId())});
        QVERIFY(alone->hasHotspot(made->getId()));
        // The editor's position goes into pan and tilt as it is, with no conversion to angles: 400
        // and 300 are stored unchanged.
        QCOMPARE(made->getHotspotData()->pan, 400.0);
        QCOMPARE(made->getHotspotData()->tilt, 300.0);
        QCOMPARE(static_cast<TrunsSceneHotspot*>(made)->getData()->targetId, next->getSceneId());
        // The project's lookup by target must know the new switch as well, since it lists the
        // switches that lead to a given scene.
        QVERIFY(ProjectManger::instance()->hotspotsToScene(next->getSceneId()).contains(static_cast<TrunsSceneHotspot*>(made)));

        // Unlike the type button, this call names the target scene itself.
        AbstractHotspot* dropped = alone->addSceneSwitchAt(next->getSceneId(), QPointF(30, -5));
        QVERIFY(dropped && alone->hasHotspot(dropped->getId()));
        QCOMPARE(dropped->getHotspotData()->pan, 30.0);
        // A switch that would lead to the scene it stands on is refused with a null pointer.
        QVERIFY(!alone->addSceneSwitchAt(alone->getSceneId(), QPointF(0, 0)));
    }

    // Takes the guide through inserting, a point made by the page, editing by id, deleting by
    // position and the deletion of a scene, checking the order of the points after the steps that
    // alter it.
    void guidePointsThroughTheModel()
    {
        SceneManage* scene = sceneInNewGroup();
        ProjectManger* project = ProjectManger::instance();
        GuidePoint* first = addGuidePointOn(scene);
        GuidePoint* last = addGuidePointOn(scene);

        GuidePoint* inserted = nullptr;
        // Inserting counts from zero, so position 1 puts the new point between the two existing
        // ones. The scene's id is passed as text here.
        QCOMPARE(announcedBy([&] {
                     inserted = project->insertNewGuidePoint(1, "Key", QString::number(scene->getSceneId()));
                     return true;
                 }),
                 QList<ModelChange>{ModelChange::of(ModelChange::Subject::Guide)});
        QCOMPARE(project->m_guidePoints, (QList<GuidePoint*>{first, inserted, last}));
        QCOMPARE(inserted->title, QStringLiteral("Key"));

        // A page's point whose id the guide already has takes a new one.
        bool renumbered = false;
        // The id is taken on purpose. The point still goes in, at the end of the guide, and the
        // flag tells the caller that its id differs from the one the page sent.
        GuidePoint* fromPage = project->addPageGuidePoint(first->id, "Door", scene->getSceneId(), 1, 2, 3, &renumbered);
        QVERIFY(renumbered);
        QVERIFY(fromPage->id != first->id);
        QCOMPARE(fromPage->pos, (QList<double>{1, 2, 3}));
        QCOMPARE(project->m_guidePoints.last(), fromPage);

        // The edits find the point by its id, so they have to use the new one and not the id the
        // page sent.
        QVERIFY(project->renameGuidePoint(fromPage->id, "Gate"));
        QVERIFY(project->setGuidePointDuration(fromPage->id, 9));
        QVERIFY(project->setGuidePointView(fromPage->id, "Gate", 4, 5, 6));
        QCOMPARE(fromPage->title, QStringLiteral("Gate"));
        QCOMPARE(fromPage->duration, 9);
        QCOMPARE(fromPage->pos, (QList<double>{4, 5, 6}));
        // An id that no point has is refused.
        QVERIFY(!project->renameGuidePoint(-1, "None"));

        // A point deleted, and the points of a deleted scene, leave the guide
        // in one announcement each; a position the guide lacks changes nothing.
        const int position = project->m_guidePoints.indexOf(inserted) + 1;
        QCOMPARE(announcedBy([&] { return project->deleteGuidePoint(position); }),
                 QList<ModelChange>{ModelChange::of(ModelChange::Subject::Guide)});
        QCOMPARE(project->m_guidePoints, (QList<GuidePoint*>{first, last, fromPage}));
        // The guide holds three points at this stage, so position 9 is past its end.
        QCOMPARE(announcedBy([&] { return project->deleteGuidePoint(9); }), QList<ModelChange>{});
        SceneManage* other = sceneInNewGroup();
        // A point on another scene, to show that deleting the first scene takes away no more than
        // its own points.
        GuidePoint* elsewhere = addGuidePointOn(other);
        // Deleting a scene may announce other changes too, so the test asks just that the guide's
        // is among them. Nothing reads scene after this call.
        QVERIFY(announcedBy([&] { return scene->getOwner()->deleteScene(scene, false, false); })
                    .contains(ModelChange::of(ModelChange::Subject::Guide)));
        // The three points of the deleted scene are gone, including the one the page made, and the
        // other scene's point is left.
        QCOMPARE(project->m_guidePoints, QList<GuidePoint*>{elsewhere});
    }
};

ZLV_TEST_GUILESS_MAIN(TestModelEdits)
#include "tst_modeledits.moc"
