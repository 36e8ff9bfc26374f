#include "scenearrangement.h"

#include "groupmanger.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <algorithm>

namespace SceneArrangement {

void numberInOrder(const QList<OrderPlace>& places)
{
    int n = 1;
    for (const OrderPlace& place : places) {
        if (place.group) {
            if (place.group->getData())
                place.group->getData()->group_insert_local = n;
            const QList<SceneManage*> scenes = place.group->getSortedScenes();
            for (SceneManage* scene : scenes)
                scene->getData()->scene_insert_local = n++;
        } else if (place.scene) {
            if (place.scene->getData())
                place.scene->getData()->scene_insert_local = n;
            ++n;
            for (int i = 0; i < place.scene->getSisterCount(); ++i) {
                if (SceneManage* sister = place.scene->getSisterScene(i))
                    sister->getData()->scene_insert_local = n++;
            }
        }
    }
}

void keepOrderIndexes(const QList<SceneManage*>& scenesInNewOrder)
{
    QList<int> indexes;
    for (const SceneManage* scene : scenesInNewOrder)
        indexes.append(scene->getData() ? scene->getData()->scene_insert_local : 0);
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < scenesInNewOrder.size(); ++i) {
        if (SCENE_DATA* data = scenesInNewOrder.at(i)->getData())
            data->scene_insert_local = indexes.at(i);
    }
}

SceneManage* addImportedScene(SCENE_DATA* data)
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    if (!root)
        return nullptr;
    auto* scene = new SceneManage;
    scene->setData(data);
    root->addScene(scene);
    data->scene_insert_local = project->getSceneCount();
    return scene;
}

GroupManger* createGroup()
{
    auto* group = new GroupManger;
    ProjectManger::instance()->addGroup(group);
    return group;
}

bool deleteGroupWithScenes(GroupManger* group)
{
    if (!group)
        return false;
    bool whole = true;
    // Every scene goes through the scene delete, so the switches aimed at
    // it and its guide points go with it; a head takes its sisters along.
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (scene->isMainScene() && group->containsScene(scene))
            whole = group->deleteScene(scene, true, true) && whole;
    }
    while (!group->getScenes().isEmpty()) {
        if (!group->deleteScene(group->getScenes().first(), true, true)) {
            whole = false;
            break;
        }
    }
    return ProjectManger::instance()->deleteGroup(group, true) && whole;
}

bool dissolveGroup(GroupManger* group)
{
    if (!group)
        return false;
    const QList<SceneManage*> scenes = group->getScenes();
    if (!ProjectManger::instance()->dissolveGroup(group))
        return false;
    for (SceneManage* scene : scenes)
        scene->getData()->groupId = GROUP_DATA::RootGroupId;
    return true;
}

void makeSisters(SceneManage* head, const QList<SceneManage*>& others)
{
    head->clearHotspots();
    for (SceneManage* sister : others) {
        sister->clearHotspots();
        head->addSister(sister, false);
    }
}

} // namespace SceneArrangement
