/*
 * Stores the chosen scene before emitting, so listeners that read scene() get it.
 */
#include "editedscene.h"

#include "scenemanage.h"

void EditedScene::choose(SceneManage* scene)
{
    m_scene = scene;
    emit chosen(scene);
}
