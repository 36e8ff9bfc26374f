#ifndef EDITEDSCENE_H
#define EDITEDSCENE_H

#include <QObject>

class SceneManage;

// The scene one editor window edits, shared by its tabs: a head scene, or
// one of its sisters when the user went to a sister's hotspot.
class EditedScene : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    SceneManage* scene() const { return m_scene; }

    // The scene the window opens on; the tabs take it when they are shown.
    void open(SceneManage* scene) { m_scene = scene; }
    // The user chose a scene (the same one again, too): the shown tab shows it anew.
    void choose(SceneManage* scene);

signals:
    void chosen(SceneManage* scene);

private:
    SceneManage* m_scene = nullptr;
};

#endif // EDITEDSCENE_H
