/*
 * Opens a new editor for each edit request; the list that asked is its parent, and the editor's
 * hotspot changes go back to refresh that list's marks.
 */
#include "sceneeditoropener.h"

#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlvsceneeditdlg.h"

namespace SceneEditorOpener {

void serve(SceneListWidget* list)
{
    QObject::connect(list, &SceneListWidget::editRequested, list, &SceneEditorOpener::open);
}

void open(SceneListWidget* list, SceneManage* scene)
{
    auto* editor = new ZLVSceneEditDlg(list);
    QObject::connect(editor, &ZLVSceneEditDlg::sigHpChanged, list, &SceneListWidget::refreshHotspotMarks);
    editor->setScene(scene);
    editor->show();
}

} // namespace SceneEditorOpener
