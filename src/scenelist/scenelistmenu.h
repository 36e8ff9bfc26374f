#ifndef SCENELISTMENU_H
#define SCENELISTMENU_H

#include <QList>
#include <QObject>

class ListItemAbs;
class QAction;
class QMenu;
class SceneListWidget;

// The context menu of a scene list: its entries, the ones that apply to
// the selection each time it shows, and their texts in the current language.
// An entry calls the list's command.
class SceneListMenu : public QObject
{
    Q_OBJECT

public:
    explicit SceneListMenu(SceneListWidget& list);

    QMenu* menu() const { return m_menu; }
    QList<QAction*> actions() const;
    // Refills the selected scenes, heads and groups and shows the entries
    // that apply to them.
    void updateActions();
    void retranslate();

private:
    SceneListWidget& m_list;
    QMenu* m_menu = nullptr;
    QList<ListItemAbs*> m_scenes;
    QList<ListItemAbs*> m_heads;
    QList<ListItemAbs*> m_groups;

    QAction* m_dissolveGroup = nullptr;
    QAction* m_top = nullptr;
    QAction* m_replace = nullptr;
    QAction* m_rename = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_addGroup = nullptr;
    QAction* m_establishSister = nullptr;
    QAction* m_dissolveSister = nullptr;
};

#endif // SCENELISTMENU_H
