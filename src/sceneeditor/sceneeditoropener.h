#ifndef SCENEEDITOROPENER_H
#define SCENEEDITOROPENER_H

class SceneListWidget;
class SceneManage;

// Answers a scene list's requests to edit a scene (a double-click on its
// tile). The editor is a child of the list that asked, so it opens on the
// list's screen above the list's own window (the group dialog, when asked
// there), and that list's tile shows the scene's hotspots as edited.
namespace SceneEditorOpener {

// Answers every request of list, and of the group dialogs it opens.
void serve(SceneListWidget* list);
void open(SceneListWidget* list, SceneManage* scene);

} // namespace SceneEditorOpener

#endif // SCENEEDITOROPENER_H
