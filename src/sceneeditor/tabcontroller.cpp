/*
 * Gives the tabs common access to the editor window's parts: their pages share one stacked widget,
 * and the scene is asked from EditedScene each time and not kept here.
 */
#include "tabcontroller.h"

#include "editedscene.h"
#include "scenemanage.h"

#include <QStackedWidget>

using namespace editorlayout;

TabController::TabController(const EditorParts& parts)
    : QObject(parts.window)
    , m_parts(parts)
{
    // The lambda calls the virtual method when the signal comes, so the override of the derived
    // tab runs.
    connect(parts.edited, &EditedScene::chosen, this, [this]() { sceneChosen(); });
}

SceneManage* TabController::scene() const
{
    return m_parts.edited->scene();
}

void TabController::addPage(QWidget* page)
{
    m_parts.pages->addWidget(page);
}

void TabController::showPage(QWidget* page, bool besideStrip)
{
    m_parts.pages->setContentsMargins(besideStrip ? kStripWidth : 0, 0, 0, 0);
    m_parts.pages->setCurrentWidget(page);
}

bool TabController::isShown(const QWidget* page) const
{
    return page && m_parts.pages->currentWidget() == page;
}

QSize TabController::pagesSize() const
{
    return m_parts.pages->size();
}

QRect TabController::sidePanelRect(bool folded) const
{
    const QWidget* w = m_parts.window;
    // In a 1200 x 800 window the open panel is at (850, 60), 340 wide and 730 high, which leaves
    // 10 free at the right and at the bottom.
    return QRect(w->width() - kSidePanelRight, kCaptionHeight + 10, kSidePanelWidth, folded ? 40 : w->height() - 70);
}
