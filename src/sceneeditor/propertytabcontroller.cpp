/*
 * Drives the property page from two widgets made on first show: the panorama page and the side
 * panel. Panel changes to the pan and tilt range go to the page, view changes on the page go back
 * to the panel, and both are given the same scene. While the page is hidden a scene change is
 * ignored, because show loads the current scene anyway.
 */
#include "propertytabcontroller.h"

#include "explaintextwidget.h"
#include "initanglewidget.h"
#include "pagescript.h"
#include "scenemanage.h"

bool PropertyTabController::isShown() const
{
    return TabController::isShown(m_page);
}

void PropertyTabController::show()
{
    if (!m_page) {
        m_page = new InitAngleWidget(InitAngleWidget::InitialView, window());
        m_page->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("angle.html")));
        addPage(m_page);
    }
    // The page must exist by now, since createPanel connects to it.
    if (!m_panel)
        createPanel();
    m_page->setScene(scene(), true);
    showPage(m_page);
    m_panel->setScene(scene());
    m_panel->updateFromScene();
    layoutPanels();
    m_panel->show();
    m_panel->raise();
}

void PropertyTabController::createPanel()
{
    m_panel = new ExplainTextWidget(window());
    connect(m_page, &InitAngleWidget::sigViewArgChanged, m_panel, &ExplainTextWidget::initViewArgs);
    connect(m_panel, &ExplainTextWidget::sigShrink, this, &PropertyTabController::layoutPanels);
    // The scene is looked up at each toggle, so the flag goes to the scene edited then, not the
    // one present when the panel was made.
    connect(m_panel, &ExplainTextWidget::sigLittlePlanetToggled, this, [this](bool checked) {
        if (scene())
            scene()->setLittlePlanetEffect(checked);
    });
    connect(m_panel, &ExplainTextWidget::sigPanRangeChanged, m_page, &InitAngleWidget::doChangePanRange);
    connect(m_panel, &ExplainTextWidget::sigTiltRangeChanged, m_page, &InitAngleWidget::doChangeTiltRange);
}

void PropertyTabController::hidePanels()
{
    if (m_panel)
        m_panel->hide();
}

void PropertyTabController::layoutPanels()
{
    if (m_panel)
        m_panel->setGeometry(sidePanelRect(m_panel->isFolded()));
}

void PropertyTabController::sceneChosen()
{
    if (!isShown())
        return;
    m_page->setScene(scene(), true);
    if (m_panel) {
        m_panel->setScene(scene());
        m_panel->updateFromScene();
    }
}
