/*
 * Answers lookups by walking the project's own group list, held by reference, so each call sees
 * the current groups and no result is cached. nextSceneId and findHotspot build on allScenes,
 * which gathers the scene pointers into a new list on each call. The searches by id stop at the
 * first match and return null when there is none.
 */
#include "recordlookup.h"

#include "abstracthotspot.h"
#include "groupmanger.h"
#include "scenemanage.h"

#include <QDebug>

#include <algorithm>

GroupManger* RecordLookup::findGroup(int id) const
{
    for (GroupManger* group : m_groups) {
        if (group->getGroupId() == id)
            return group;
    }
    qDebug() << "ProjectManger::findGroup" << "group is nullptr";
    return nullptr;
}

GroupManger* RecordLookup::rootGroup() const
{
    return findGroup(GROUP_DATA::RootGroupId);
}

GroupManger* RecordLookup::findGroupOfScene(int sceneId) const
{
    // Scene ids start at 1000: 999 returns null without a search, 1000 is looked up.
    if (sceneId < 1000)
        return nullptr;
    for (GroupManger* group : m_groups) {
        if (group->hasScene(sceneId))
            return group;
    }
    return nullptr;
}

SceneManage* RecordLookup::findScene(int id) const
{
    for (GroupManger* group : m_groups) {
        if (SceneManage* scene = group->findScene(id))
            return scene;
    }
    return nullptr;
}

QList<SceneManage*> RecordLookup::allScenes(bool sorted) const
{
    QList<SceneManage*> all;
    for (GroupManger* group : m_groups)
        all.append(group->getScenes());
    if (sorted) {
        // std::sort is not stable, so scenes with equal insertion numbers may come out in any
        // order.
        std::sort(all.begin(), all.end(), [](SceneManage* a, SceneManage* b) {
            return a->getInsertLocal() < b->getInsertLocal();
        });
    }
    return all;
}

int RecordLookup::sceneCount() const
{
    int count = 0;
    for (GroupManger* group : m_groups)
        count += group->getSceneCount(true);
    return count;
}

int RecordLookup::nextSceneId(int sceneId) const
{
    const QList<SceneManage*> scenes = allScenes(true);
    if (scenes.isEmpty())
        return -1;
    for (int i = 0; i < scenes.size(); ++i) {
        // With scenes 1001, 1005, 1003 in insertion order, 1001 gives 1005; the last one, 1003,
        // fails the second test and falls through to the first, 1001.
        if (scenes.at(i)->getSceneId() == sceneId && i + 1 < scenes.size())
            return scenes.at(i + 1)->getSceneId();
    }
    return scenes.first()->getSceneId();
}

AbstractHotspot* RecordLookup::findHotspot(int id, SceneManage** owner) const
{
    for (SceneManage* scene : allScenes(false)) {
        if (AbstractHotspot* hp = scene->findHotspot(id)) {
            // Written only on a hit; after a miss the caller's pointer keeps its old value.
            if (owner)
                *owner = scene;
            return hp;
        }
    }
    return nullptr;
}

bool RecordLookup::imageNameExists(const QString& imageName) const
{
    for (GroupManger* group : m_groups) {
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            // A scene without data is passed over, but its sisters are still compared.
            if (scene->getData() && scene->getData()->imageName == imageName)
                return true;
            for (SceneManage* sister : scene->getSisters()) {
                if (sister->getData() && sister->getData()->imageName == imageName)
                    return true;
            }
        }
    }
    return false;
}
