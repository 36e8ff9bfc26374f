#include "editedscene.h"

#include "projectmanger.h"
#include "scenemanage.h"

SceneManage* EditedScene::head() const
{
    if (!m_scene || m_scene->isMainScene())
        return m_scene;
    return ProjectManger::instance()->findScene(m_scene->getSisterMainId());
}

void EditedScene::choose(SceneManage* scene)
{
    m_scene = scene;
    emit chosen(scene);
}
