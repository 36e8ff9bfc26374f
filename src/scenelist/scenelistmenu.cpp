/*
 * Builds the context menu of a scene list and fits its entries to the selection each time it
 * opens. The constructor makes the actions and wires them; the menu's aboutToShow then runs
 * updateActions, which lets the layout sort the selected tiles into scenes, heads and groups and
 * shows the entries that fit. The grouping and sisterhood entries hand those same lists to the
 * list's commands, so they act on the selection as updateActions last read it.
 */
#include "scenelistmenu.h"

#include "flowlayout.h"
#include "listitemscene.h"
#include "scenelistcommands.h"
#include "scenelistrole.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"

#include <QCoreApplication>
#include <QMenu>

SceneListMenu::SceneListMenu(SceneListWidget& list)
    : QObject(&list)
    , m_list(list)
{
    m_menu = new QMenu(&list);
    m_dissolveGroup = m_menu->addAction(QString());
    m_top = m_menu->addAction(QString());
    m_replace = m_menu->addAction(QString());
    m_rename = m_menu->addAction(QString());
    m_delete = m_menu->addAction(QString());
    m_addGroup = m_menu->addAction(QString());
    m_establishSister = m_menu->addAction(QString());
    m_dissolveSister = m_menu->addAction(QString());
    // The actions were made with empty texts; this fills them in, and the connection below does it
    // again after a language change.
    retranslate();
    connect(&list, &SceneListWidget::sigChangeLanguage, this, &SceneListMenu::retranslate);
    connect(m_menu, &QMenu::aboutToShow, this, &SceneListMenu::updateActions);

    // The lambda captures this, so m_groups is read when the entry is chosen and not when the
    // connection is made.
    connect(m_dissolveGroup, &QAction::triggered, &list, [this]() { m_list.commands().dissolveGroup(m_groups); });
    connect(m_top, &QAction::triggered, &list, [this]() { m_list.commands().onTopItems(); });
    connect(m_replace, &QAction::triggered, this, [this]() {
        ListItemAbs* pressed = m_list.selection().pressedItem();
        // The entry shows by the count of selected tiles, but acts on the pressed one. With a
        // scene and a group selected and the group pressed, this check keeps the cast from a wrong
        // type.
        if (pressed && pressed->isSceneTile())
            static_cast<ListItemScene*>(pressed)->replaceImg();
    });
    connect(m_rename, &QAction::triggered, this, [this]() {
        if (ListItemAbs* pressed = m_list.selection().pressedItem())
            pressed->startRename();
    });
    connect(m_delete, &QAction::triggered, &list, [this]() { m_list.commands().onDeleteItems(); });
    connect(m_addGroup, &QAction::triggered, &list, [this]() { m_list.commands().establishGroup(m_scenes, m_heads); });
    connect(m_establishSister, &QAction::triggered, &list, [this]() { m_list.commands().establishSister(m_scenes); });
    connect(m_dissolveSister, &QAction::triggered, &list, [this]() { m_list.commands().dissolveSister(m_heads); });
}

QList<QAction*> SceneListMenu::actions() const
{
    return {m_dissolveGroup, m_top, m_replace, m_rename, m_delete, m_addGroup, m_establishSister, m_dissolveSister};
}

void SceneListMenu::retranslate()
{
    // The entries keep the list's translation context, where their
    // translations live.
    m_dissolveGroup->setText(QCoreApplication::translate("SceneListWidget", "Dissolve Group"));
    m_top->setText(QCoreApplication::translate("SceneListWidget", "Top"));
    m_replace->setText(QCoreApplication::translate("SceneListWidget", "Replace"));
    m_rename->setText(QCoreApplication::translate("SceneListWidget", "Rename"));
    m_delete->setText(QCoreApplication::translate("SceneListWidget", "Delete"));
    m_addGroup->setText(QCoreApplication::translate("SceneListWidget", "Add New Group"));
    m_establishSister->setText(QCoreApplication::translate("SceneListWidget", "Establish Sisterhood"));
    m_dissolveSister->setText(QCoreApplication::translate("SceneListWidget", "Dissolve Sisterhood"));
}

void SceneListMenu::updateActions()
{
    FlowLayout* layout = m_list.flowLayout();
    if (!layout)
        return;
    // This has to come before the selection is read: a menu opened on an unselected tile then
    // counts that tile and not the earlier selection.
    m_list.selection().takePressedTile();
    const int t = layout->getSelectItems(m_scenes, m_heads, m_groups);
    const int s = m_scenes.size();
    const int h = m_heads.size();
    const int g = m_groups.size();
    // Hides what the last opening showed; Top and Delete stay visible whatever is selected.
    for (QAction* action : actions())
        action->setVisible(action == m_top || action == m_delete);
    m_rename->setVisible(t == 1);
    m_dissolveGroup->setVisible(g > 0);
    m_replace->setVisible(s == 1 && h == 0);
    m_addGroup->setVisible(s + h > 0 && m_list.role().offersNewGroup());
    // Three scenes and no head offer to establish a sisterhood; two scenes and one head offer to
    // dissolve instead; a single scene offers neither.
    if (s >= 2 && h == 0)
        m_establishSister->setVisible(true);
    else if (h > 0)
        m_dissolveSister->setVisible(true);
}
