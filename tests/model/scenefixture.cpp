/*
 * Builds small projects on the one ProjectManger instance for tests of groups and scenes. Scenes
 * and groups go into a hidden parent object, so one call can destroy them together, while switches
 * and guide points are handed to the scene or project that receives them and are not pooled.
 */
#include "scenefixture.h"

#include "groupmanger.h"
#include "guidepoint.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

#include <QObject>

namespace scenefixture {

namespace {
QObject& pool()
{
    static QObject objects;
    return objects;
}
} // namespace

void keep(QObject* object)
{
    object->setParent(&pool());
}

void releaseAll()
{
    // The project is emptied while the pooled objects are still alive; deleting them first would
    // leave it holding dead pointers.
    resetProject();
    // Taken as a copy, because a deleted child removes itself from the pool's own list during the
    // loop.
    const QList<QObject*> objects = pool().children();
    for (QObject* object : objects)
        delete object;
}

void resetProject(const QString& projectDir)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    project->m_initNotRotate = false;
    project->m_imageNaming = ProjectManger::ImageNamingNew;
    project->m_projectDir = projectDir;
}

SceneManage* makeScene(const QString& name)
{
    auto* scene = new SceneManage;
    auto* data = new SCENE_DATA;
    data->sceneName = name;
    data->imageName = name + QStringLiteral(".jpg");
    scene->setData(data);
    keep(scene);
    return scene;
}

GroupManger* makeGroup()
{
    auto* group = new GroupManger;
    keep(group);
    ProjectManger::instance()->addGroup(group);
    return group;
}

TrunsSceneHotspot* addSwitch(SceneManage* holder, const SceneManage* target)
{
    auto* hp = new TrunsSceneHotspot;
    hp->editData()->targetId = target->getSceneId();
    holder->addHotPoint(hp);
    return hp;
}

GuidePoint* addGuidePointOn(const SceneManage* scene)
{
    auto* point = new GuidePoint;
    point->sceneId = QString::number(scene->getSceneId());
    ProjectManger::instance()->addGuidePoint(point);
    return point;
}

} // namespace scenefixture
