/*
 * Builds the JSON of the tour's groups and scenes in the order of the scenes page. The Steps
 * constructor flattens the project into a list of items, next turns a limited number of scenes
 * into JSON per call, and takeResult hands over what was gathered. Work can thus be spread over
 * several calls, with the project open to change in between, so next checks an item again before
 * using it. A publish list, when given, switches the addresses to those inside the tour and
 * collects the music files named.
 */
#include "tourscenelist.h"

#include "fileaddress.h"
#include "groupmanger.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QtDebug>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// One tile of the scenes page: a group, or a main scene of the root group.
struct ListEntry
{
    int insertLocal;
    GroupManger* group;
    SceneManage* scene;
};

// The page lists the groups and root scenes in the project's order and then
// sorts them, stably, by insert local; it keeps insert locals in its order.
std::vector<ListEntry> listOrder(const ProjectRecord& project)
{
    std::vector<ListEntry> entries;
    for (GroupManger* group : project.m_groups) {
        if (!group->isRoot()) {
            // A group without a record sorts as 0, as does a root scene without one below.
            entries.push_back({group->getData() ? group->getData()->group_insert_local : 0, group, nullptr});
            continue;
        }
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            // Sister scenes of the root group get no entry of their own here.
            if (scene->isMainScene())
                entries.push_back({scene->getData() ? scene->getData()->scene_insert_local : 0, nullptr, scene});
        }
    }
    // With a group at 2, a root scene at 1 and a second group at 2, the scene comes first and the
    // two groups keep their project order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry& a, const ListEntry& b) { return a.insertLocal < b.insertLocal; });
    return entries;
}

Json::Value sceneEntry(ProjectRecord& project, SceneManage* scene, bool globalMusic, const QString& music, PublishFiles* publish)
{
    Json::Value entry = scene->playerJson(publish ? SceneManage::PublishMode : SceneManage::PreviewMode, publish);
    // Setting a named key needs an object, so any other kind of value is replaced before bgMusic
    // is added.
    if (!entry.isObject())
        entry = Json::Value(Json::objectValue);
    QString path;
    if (!music.isEmpty()) {
        // The name is joined to a folder path, so one that is not a bare file name is refused. The
        // scene is still listed, with an empty audio path, just like a scene without music.
        if (!ZLVFileUtils::isBareFileName(music)) {
            qWarning() << "tour configuration: music name refused" << music;
        } else if (publish) {
            path = FileAddress::inTour(QStringLiteral("Sound/") + music);
            // The address written above points into the tour, so the file has to be added to the
            // publish list to be there.
            publish->add(project.m_projectDir, QStringLiteral("/Sound/") + music);
        } else {
            path = FileAddress::ofLocalFile(project.m_projectDir + QStringLiteral("/Sound/") + music);
        }
    }
    Json::Value bgMusic(Json::objectValue);
    bgMusic["audioFilePath"] = ZLVJson::fromQString(path);
    bgMusic["global"] = globalMusic;
    entry["bgMusic"] = std::move(bgMusic);
    return entry;
}

} // namespace

Json::Value TourSceneList::json(ProjectRecord& project, PublishFiles* publish)
{
    Steps steps(project, publish);
    // With this limit a single call normally walks the whole list; the loop body is empty because
    // next does the work.
    while (steps.next(std::numeric_limits<int>::max()))
        ;
    return steps.takeResult();
}

TourSceneList::Steps::Steps(ProjectRecord& project, PublishFiles* publish)
    : m_project(project)
    , m_publish(publish)
{
    for (const ListEntry& entry : listOrder(project)) {
        if (SceneManage* scene = entry.scene) {
            if (!scene->getData())
                continue;
            // The two flags record whether the item belongs to a group and whether it is a scene.
            // They tell next which pointers ought to be set, which a null pointer alone could not.
            m_items.push_back({nullptr, scene, false, true});
            ++m_total;
            continue;
        }
        GroupManger* group = entry.group;
        if (!group->getData())
            continue;
        // The group's item goes ahead of its scenes, and only scenes count towards the total: a
        // root scene A and a group G with scenes G1 and G2 give four items and a total of 3.
        m_items.push_back({group, nullptr, true, false});
        const QList<SceneManage*> scenes = group->getSortedScenes();
        for (SceneManage* scene : scenes) {
            m_items.push_back({group, scene, true, true});
            ++m_total;
        }
    }
}

// Handles up to count scenes and returns true while items remain. Groups are not counted: for A,
// G, G1, G2 and a count of 2, the first call writes A, G and G1 and returns true, the second
// writes G2 and returns false. The count must be positive, since zero makes no progress yet still
// returns true.
bool TourSceneList::Steps::next(int count)
{
    // The list holds null until its first entry.
    auto ensureObject = [this]() {
        if (!m_fragment.isObject()) {
            m_fragment = Json::Value(Json::objectValue);
            m_fragment["scenesArr"] = Json::Value(Json::arrayValue);
            m_fragment["groups"] = Json::Value(Json::arrayValue);
        }
    };
    int added = 0;
    while (m_next < m_items.size() && added < count) {
        const Item& item = m_items[m_next++];
        const bool gone = (item.inGroup && (!item.group || !item.group->getData()))
            || (item.isScene && (!item.scene || !item.scene->getData()));
        // A group or scene that has vanished, or lost its record, since the list was made ends the
        // run. False then does not mean complete; m_changed tells the two cases apart, and the
        // fragment holds only what was written before.
        if (gone) {
            m_changed = true;
            return false;
        }
        if (!item.isScene) {
            const GROUP_DATA* g = item.group->getData();
            ensureObject();
            Json::Value groupJson(Json::objectValue);
            groupJson["groupId"] = g->id;
            groupJson["groupName"] = ZLVJson::fromQString(g->group_name);
            groupJson["isGlobalIntroduction"] = g->isGlobalIntroduction;
            groupJson["introduction"] = ZLVJson::fromQString(g->introduction);
            m_fragment["groups"].append(groupJson);
            continue;
        }
        ensureObject();
        SceneManage* scene = item.scene;
        if (item.inGroup) {
            const GROUP_DATA* g = item.group->getData();
            // Group music wins over the scene's own even when the group's name is empty, in which
            // case the scene plays none.
            const QString music = g->is_group_music ? g->back_music : scene->getData()->back_music;
            m_fragment["scenesArr"].append(sceneEntry(m_project, scene, g->is_group_music, music, m_publish));
        } else {
            // A scene of the root group uses its own music, so the global flag is false.
            m_fragment["scenesArr"].append(sceneEntry(m_project, scene, false, scene->getData()->back_music, m_publish));
        }
        ++m_done;
        ++added;
    }
    return m_next < m_items.size();
}
