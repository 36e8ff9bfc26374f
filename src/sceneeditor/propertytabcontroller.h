#ifndef PROPERTYTABCONTROLLER_H
#define PROPERTYTABCONTROLLER_H

#include "tabcontroller.h"

class ExplainTextWidget;
class InitAngleWidget;

// The Property tab's first page: the scene's initial view and limits on the
// panorama, beside the panel of the scene's name, text, music and flags.
class PropertyTabController : public TabController
{
    Q_OBJECT
public:
    using TabController::TabController;

    InitAngleWidget* page() const { return m_page; }
    ExplainTextWidget* panel() const { return m_panel; }
    bool isShown() const;

    // Shows the edited scene on the page and in the panel.
    void show();
    void hidePanels() override;
    void layoutPanels() override;

protected:
    void sceneChosen() override;

private:
    void createPanel();

    InitAngleWidget* m_page = nullptr;
    ExplainTextWidget* m_panel = nullptr;
};

#endif // PROPERTYTABCONTROLLER_H
