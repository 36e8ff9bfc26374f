/*
 * Keeps the scenes of one group together with its plan map, music and introduction. The ordered
 * list, the member set and the id index describe the same scenes and must change together, which
 * addScene, addScenes, dropFromList and resetGroup see to. The group does not own its scenes: its
 * destructor frees only the map and the record. A main scene and its sisters form a family that is
 * deleted or moved as a whole. Edits of music, introduction and name change the records first and
 * then announce the group through ProjectRecord.
 */
#include "groupmanger.h"

#include "contentfilenames.h"
#include "fileaddress.h"
#include "floorplanstore.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "zlvjson.h"

#include <QDebug>

#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>

// The counter is raised before it is read, so the first record made takes id 101.
int GROUP_DATA::s_counter = 100;

GROUP_DATA::GROUP_DATA()
{
    id = GROUP_DATA::nextId();
    // Groups other than the root hang directly below it; the root's own parent is 0.
    parentId = (id == RootGroupId) ? 0 : RootGroupId;
    group_name = GroupManger::tr("group%1").arg(id);
}

int GROUP_DATA::nextId()
{
    return ++s_counter;
}

GroupManger::GroupManger()
{
    // The counter does not know which ids the open project already uses. A record with a used id
    // is thrown away and the next one draws the following number: if 105 is taken, 106 is tried.
    for (;;) {
        m_pData = new GROUP_DATA;
        // The root group is made inside ProjectManger's constructor, which
        // must not be asked while it is being built.
        if (m_pData->id == GROUP_DATA::RootGroupId
            || !ProjectRecord::current()->groupIdExists(m_pData->id))
            break;
        delete m_pData;
    }
    m_pPlanMap = new MapHolder(MapData::PlaneMap);
}

GroupManger::~GroupManger()
{
    delete m_pPlanMap;
    delete m_pData;
}

int GroupManger::getGroupId() const
{
    return m_pData->id;
}

void GroupManger::addScene(SceneManage* scene)
{
    // Null and scenes already in the group are ignored, without a signal.
    if (!scene || m_members.contains(scene))
        return;
    m_lstScenes.append(scene);
    m_members.insert(scene);
    indexById(scene);
    if (scene->getData())
        scene->editData()->groupId = m_pData->id;
    scene->setOwner(this);
    // Sent last, so a listener finds the list, the scene's group id and its owner in agreement.
    emit sigCountChange();
}

void GroupManger::addScenes(const QList<SceneManage*>& scenes)
{
    // Unlike addScene, this leaves the group id in the scenes' records alone and sends no signal.
    // The owner is set even for scenes that were already members.
    for (SceneManage* scene : scenes) {
        if (!scene)
            continue;
        if (!m_members.contains(scene)) {
            m_lstScenes.append(scene);
            m_members.insert(scene);
            indexById(scene);
        }
        scene->setOwner(this);
    }
}

void GroupManger::resetGroup()
{
    // The scenes are only forgotten here, not deleted.
    m_lstScenes.clear();
    m_members.clear();
    m_byId.clear();
    m_idShared = false;
    m_pPlanMap->reset();
    // The group stays in its place with its id and name; nothing that was
    // set on it passes on to the next project.
    m_pData->isGlobalIntroduction = false;
    m_pData->introduction.clear();
    m_pData->back_music.clear();
    m_pData->is_group_music = false;
    m_pData->initNotRotate = false;
}

bool GroupManger::deleteScene(SceneManage* scene, bool deleteFiles, bool emitSignal)
{
    if (!scene || !m_members.contains(scene)) {
        qWarning() << "GroupManger::deleteScene: the scene is not in group" << m_pData->id;
        return false;
    }
    // Takes the sisters along. The signal follows once for the whole family, and the scene objects
    // themselves are not freed.
    takeOut(scene, deleteFiles, 0);
    if (emitSignal)
        emit sigCountChange();
    return true;
}

void GroupManger::takeOut(SceneManage* scene, bool deleteFiles, int goneHeadId)
{
    // goneHeadId is 0 for the scene the user deletes and the head's id for the sisters taken out
    // with it. Deleting head 1001 with sister 1002 passes 1001 on, which equals the sister's main
    // id, so the sister does not look for a head that has already left.
    const int sceneId = scene->getSceneId();
    qDebug() << "GroupManger::deleteScene" << sceneId << scene->getSceneName()
             << "hasSisters:" << scene->hasSisters() << "isMainScene:" << scene->isMainScene();

    // A copy, taken before any link changes, because the sisters are walked at the end.
    const QList<SceneManage*> sisters = scene->getSisters();
    ProjectRecord* project = ProjectRecord::current();
    // Switches and guide points name the scene by its id and would otherwise lead to a scene that
    // is gone.
    project->switchTargets().removeSwitchesTo(sceneId);
    project->removeGuidePointsOfScene(sceneId);

    // A sister deleted on its own leaves its head's switch list, so the
    // player is not offered a scene that is gone.
    if (!scene->isMainScene() && scene->getSisterMainId() != goneHeadId) {
        if (SceneManage* head = headOf(scene))
            head->removeSister(scene);
    }

    dropFromList(scene);
    if (deleteFiles) {
        const QString folder = scene->sceneFolder();
        if (!folder.isEmpty() && !project->addUnusedDeletePath(folder))
            qInfo() << "delete scene: its folder stays, the project still uses it:" << folder;
    }
    for (SceneManage* sister : sisters) {
        if (m_members.contains(sister))
            takeOut(sister, deleteFiles, sceneId);
        else
            qWarning() << "GroupManger::deleteScene: the scene is not in group" << m_pData->id;
    }
}

void GroupManger::dropFromList(SceneManage* scene)
{
    // Does nothing for a scene that is not a member, so the list and the index stay in step with
    // the set.
    if (!m_members.remove(scene))
        return;
    m_lstScenes.removeOne(scene);
    forgetId(scene, scene->getSceneId());
}

void GroupManger::indexById(SceneManage* scene)
{
    const int id = scene->getSceneId();
    // The first scene with an id keeps the entry; a second one only raises m_idShared. That flag
    // stays up until resetGroup, even when the double has left.
    if (m_byId.contains(id))
        m_idShared = true;
    else
        m_byId.insert(id, scene);
}

// With two scenes of one id (a damaged file), the first in the list is the
// one found, as it always was.
void GroupManger::forgetId(const SceneManage* scene, int id)
{
    const auto byId = m_byId.find(id);
    // A scene that shared its id but was not the indexed one has no entry to lose.
    if (byId == m_byId.end() || byId.value() != scene)
        return;
    m_byId.erase(byId);
    if (!m_idShared)
        return;
    // Hands the id to the next scene bearing it. If A and B both have 1005 and A leaves, B is
    // found under 1005 from then on. Without shared ids this walk through the list is skipped.
    for (SceneManage* other : qAsConst(m_lstScenes)) {
        if (other != scene && other->getSceneId() == id) {
            m_byId.insert(id, other);
            return;
        }
    }
}

void GroupManger::sceneRecordReplaced(SceneManage* scene, int oldId)
{
    if (!m_members.contains(scene))
        return;
    // The scene already carries its new id here, so the old one has to be passed in to find the
    // entry it was filed under.
    forgetId(scene, oldId);
    indexById(scene);
}

SceneManage* GroupManger::findScene(int id) const
{
    // Scene ids start at 1000. Smaller numbers, such as the 0 of a scene without a head, find
    // nothing.
    if (id < 1000)
        return nullptr;
    SceneManage* scene = m_byId.value(id);
    // The id is compared again, so a scene whose id changed without sceneRecordReplaced is not
    // returned under its old number.
    return scene && scene->getSceneId() == id ? scene : nullptr;
}

bool GroupManger::hasScene(int id) const
{
    return findScene(id) != nullptr;
}

bool GroupManger::containsScene(const SceneManage* scene) const
{
    return scene && m_members.contains(scene);
}

bool GroupManger::isRoot() const
{
    return m_pData->id == GROUP_DATA::RootGroupId;
}

QList<SceneManage*> GroupManger::getSortedScenes()
{
    // Each scene's place is read once, not on every comparison: thousands of
    // records do not stay in the cache. The list is most often in order.
    std::vector<std::pair<int, SceneManage*>> keyed;
    keyed.reserve(size_t(m_lstScenes.size()));
    for (SceneManage* scene : qAsConst(m_lstScenes))
        keyed.emplace_back(scene->getInsertLocal(), scene);
    const auto byPlace = [](const std::pair<int, SceneManage*>& a, const std::pair<int, SceneManage*>& b) {
        return a.first < b.first;
    };
    // An ordered list is left untouched, which spares both the sort and the writing back.
    if (!std::is_sorted(keyed.cbegin(), keyed.cend(), byPlace)) {
        // Scenes with the same place keep their order: A, B, C at places 2, 1, 2 become B, A, C.
        // The group's own list is reordered, not just the returned one.
        std::stable_sort(keyed.begin(), keyed.end(), byPlace);
        for (int i = 0; i < m_lstScenes.size(); ++i)
            m_lstScenes[i] = keyed[size_t(i)].second;
    }
    return m_lstScenes;
}

int GroupManger::getSceneCount(bool all) const
{
    // Without all, a family counts once: a main scene with two sisters gives 1 instead of 3.
    if (all)
        return m_lstScenes.size();
    int count = 0;
    for (const SceneManage* scene : m_lstScenes) {
        if (scene->isMainScene())
            ++count;
    }
    return count;
}

int GroupManger::getHotspotCount() const
{
    int count = 0;
    for (const SceneManage* scene : m_lstScenes)
        count += scene->getHotspotCount();
    return count;
}

SceneManage* GroupManger::headOf(const SceneManage* sister) const
{
    SceneManage* head = findScene(sister->getSisterMainId());
    // Both sides must agree: the sister names the head, and the head lists the sister.
    if (head && head != sister && head->getSisters().contains(const_cast<SceneManage*>(sister)))
        return head;
    return nullptr;
}

QList<SceneManage*> GroupManger::familyOf(SceneManage* scene) const
{
    SceneManage* head = scene->isMainScene() ? scene : headOf(scene);
    // A sister without a valid head is treated as a family of one and can still be moved.
    if (!head)
        return {scene};
    QList<SceneManage*> family{head};
    for (SceneManage* sister : head->getSisters()) {
        // Sisters outside this group are left out, and one listed twice is taken once.
        if (m_members.contains(sister) && !family.contains(sister))
            family.append(sister);
    }
    return family;
}

bool GroupManger::moveFamilyTo(SceneManage* scene, GroupManger* target, bool emitSignal)
{
    if (!target || !containsScene(scene))
        return false;
    // Moving within the same group counts as success, though nothing changes.
    if (target == this)
        return true;
    // Collected before the first move, since the head is looked up in this group's index, which
    // the moves empty.
    const QList<SceneManage*> family = familyOf(scene);
    for (SceneManage* member : family) {
        // Must come before addScene, which overwrites the group id that the radar's announcement
        // uses to name the old plan.
        FloorPlanStore::leavePlan(member);
        target->addScene(member);
        // Touches only this group's lists, so the owner and group id just set by the target
        // remain.
        dropFromList(member);
    }
    // Speaks for this group alone; the target has already signalled for each scene it took in.
    if (emitSignal)
        emit sigCountChange();
    return true;
}

bool GroupManger::mergeGroup(GroupManger* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Families move whole and keep their links, whatever order the other
    // group lists its members in.
    const QList<SceneManage*> scenes = other->getScenes();
    // Walks a copy, because the moves shorten the other group's list. If sister 1002 comes before
    // head 1001, the first round moves both, and the membership test then skips 1001.
    for (SceneManage* scene : scenes) {
        if (other->containsScene(scene))
            other->moveFamilyTo(scene, this, true);
    }
    ProjectRecord::current()->deleteGroup(other, false);
    return true;
}

bool GroupManger::moveScene(int sceneId, int targetGroupId)
{
    GroupManger* target = ProjectRecord::current()->lookup().findGroup(targetGroupId);
    SceneManage* scene = findScene(sceneId);
    if (!target || !scene)
        return false;
    // The group the scene leaves sends no count signal on this way; the target still does.
    return moveFamilyTo(scene, target, false);
}

void GroupManger::relinkSisters()
{
    // The records store only the head's id. This rebuilds the heads' sister lists from those ids,
    // so the group's scenes must be in place first.
    const QList<SceneManage*> scenes = m_lstScenes;
    for (SceneManage* sister : scenes) {
        const int mainId = sister->getSisterMainId();
        if (mainId == 0)
            continue;
        SceneManage* head = findScene(mainId);
        // A head must be another scene of this group and a main scene itself. If 1003 names 1002
        // and that is a sister too, the main id of 1003 becomes 0.
        if (!head || head == sister || !head->isMainScene()) {
            qWarning() << "GroupManger::relinkSisters: scene" << sister->getSceneId()
                       << "names" << mainId << "as its head, which is no main scene of group"
                       << m_pData->id << "; it stays a scene of its own";
            sister->setSisterMainId(0);
            continue;
        }
        // The test lets the method run again without listing a sister twice.
        if (!head->getSisters().contains(sister))
            head->addSister(sister, true);
    }
}

QString GroupManger::musicFileName(const QString& path)
{
    return ContentFileNames::music(path);
}

void GroupManger::setGroupMusic(const QString& path)
{
    const QString name = musicFileName(path);
    // The name goes into the group and into its scenes' records, replacing what single scenes had.
    m_pData->is_group_music = true;
    m_pData->back_music = name;
    for (SceneManage* scene : m_lstScenes) {
        if (scene->getData())
            scene->editData()->back_music = name;
    }    announceMusic();
}

void GroupManger::setSceneMusic(const QString& path, int sceneId)
{
    const QString name = musicFileName(path);
    m_pData->is_group_music = false;
    m_pData->back_music.clear();
    for (SceneManage* scene : m_lstScenes) {
        // The other scenes lose their music. With an id that is not in the group, the whole group
        // falls silent.
        if (scene->getData())
            scene->editData()->back_music = (scene->getSceneId() == sceneId) ? name : QString();
    }    announceMusic();
}

void GroupManger::keepSceneMusic(int sceneId)
{
    m_pData->is_group_music = false;
    m_pData->back_music.clear();
    for (SceneManage* scene : m_lstScenes) {
        // The named scene keeps the music it already has, while the group's and the other scenes'
        // music is cleared.
        if (scene->getData() && scene->getSceneId() != sceneId)
            scene->editData()->back_music.clear();
    }    announceMusic();
}

void GroupManger::clearMusic()
{
    m_pData->is_group_music = false;
    m_pData->back_music.clear();
    for (SceneManage* scene : m_lstScenes) {
        if (scene->getData())
            scene->editData()->back_music.clear();
    }    announceMusic();
}

Json::Value GroupManger::planeMapJson(PublishFiles* publish) const
{
    const MapData* plan = m_pPlanMap->getMapData();
    ProjectRecord* project = ProjectRecord::current();
    Json::Value out(Json::objectValue);
    out["type"] = ZLVJson::fromQString(plan->typeWord);

    QString name = plan->name;
    // Only the last suffix is cut: "hall.v2.png" is shown as "hall.v2", and a name without a dot
    // stays whole.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    out["name"] = ZLVJson::fromQString(name);

    const QString relative = QStringLiteral("/Map/") + plan->file;
    if (publish) {
        // The address in a tour is relative, so the leading slash goes: "/Map/hall.png" becomes
        // "Map/hall.png". The picture is also entered in the publish list, unless the plan has
        // none.
        out["src"] = ZLVJson::fromQString(FileAddress::inTour(relative.mid(1)));
        if (!plan->file.isEmpty())
            publish->add(project->m_projectDir, relative);
    } else {
        out["src"] = ZLVJson::fromQString(FileAddress::ofLocalFile(project->m_projectDir + relative));
    }
    out["sceneMapId"] = ZLVJson::fromQString(plan->sceneMapId);
    out["width"] = plan->width;
    out["height"] = plan->height;

    Json::Value markers(Json::arrayValue);
    for (const SceneManage* scene : m_lstScenes) {
        // Only scenes whose radar stands on the plan give a marker.
        if (scene->getData() && scene->getData()->exit_flag)
            markers.append(scene->planeMapJson(int(plan->width), int(plan->height), publish != nullptr));
    }
    // Without markers the "data" key is missing altogether rather than an empty array.
    if (!markers.empty())
        out["data"] = markers;
    return out;
}

QString GroupManger::gpsPointsText() const
{
    // Six decimals, as the earth-map page has always been given.
    auto sixDecimals = [](double value) { return std::round(value * 1e6) / 1e6; };
    Json::Value points(Json::arrayValue);
    for (const SceneManage* scene : m_lstScenes) {
        const SCENE_DATA* data = scene->getData();
        // Scenes without a place on the earth map are passed over.
        if (!data || !data->exist_map)
            continue;
        Json::Value point(Json::objectValue);
        point["id"] = data->id;
        point["lng"] = sixDecimals(data->lng);
        point["lat"] = sixDecimals(data->lat);
        point["angle"] = sixDecimals(data->RadarAngle);
        points.append(point);
    }
    // No points give an empty string, not the text of an empty array.
    if (points.empty())
        return QString();
    return QString::fromStdString(ZLVJson::toCompactString(points));
}

// ---------------------------------------------------------------- the scene editor's edits

void GroupManger::announceMusic() const
{
    // One announcement for the group stands for the changes in its scenes' records as well.
    ProjectRecord::current()->announce(ModelChange::ofGroup(m_pData->id, QStringLiteral("back_music")));
}

bool GroupManger::shareIntroduction(bool on, const QString& text)
{
    // The text matters only when sharing is on. Switching it off ignores the given text and keeps
    // the stored one.
    const bool textChanges = on && m_pData->introduction != text;
    if (m_pData->isGlobalIntroduction == on && !textChanges)
        return false;
    m_pData->isGlobalIntroduction = on;
    if (on)
        m_pData->introduction = text;
    ProjectRecord::current()->announce(ModelChange::ofGroup(m_pData->id, QStringLiteral("isGlobalIntroduction")));
    return true;
}

// ---------------------------------------------------------------- edits of the scene lists

bool GroupManger::renameGroup(const QString& name)
{
    // An empty or unchanged name is refused, and nothing is announced.
    if (!m_pData || name.isEmpty() || m_pData->group_name == name)
        return false;
    m_pData->group_name = name;
    ProjectRecord::current()->announce(ModelChange::ofGroup(getGroupId(), QStringLiteral("group_name")));
    return true;
}
