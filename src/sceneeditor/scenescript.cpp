/*
 * Builds the script text that hands a scene to a page.
 */
#include "scenescript.h"

#include "pagescript.h"
#include "scenemanage.h"

QString SceneScript::call(const QString& function, SceneManage* scene)
{
    if (!scene)
        return QString();
    SceneManage* shown = scene->currentSister();
    // Both values go in with one arg() call, so a "%1" inside the JSON stays as it is and is not
    // taken for a placeholder.
    return QStringLiteral("%1(%2);").arg(function, PageScript::json(shown->playerJson(SceneManage::EditMode)));
}
