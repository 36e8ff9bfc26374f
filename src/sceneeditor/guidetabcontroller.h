#ifndef GUIDETABCONTROLLER_H
#define GUIDETABCONTROLLER_H

#include "tabcontroller.h"

class GuidePoint;
class QLabel;
class QPushButton;
class TourKeyPointsList;
class TourWebView;

// The Guide tab: the page on which the guided tour's points are recorded
// and played, and the list of the points beside it.
class GuideTabController : public TabController
{
    Q_OBJECT
public:
    using TabController::TabController;

    TourWebView* page() const { return m_page; }
    TourKeyPointsList* pointList() const { return m_list; }
    QLabel* playOverlay() const { return m_playOverlay; }
    QPushButton* pauseButton() const { return m_pauseButton; }

    void show();
    void hidePanels() override;
    void layoutPanels() override;

protected:
    void sceneChosen() override;

private:
    void createPage();
    void createList();
    void onPageLoaded();
    void addRecordedPoint(GuidePoint* point);
    void play();
    void edit();
    void showSettings();

    TourWebView* m_page = nullptr;
    TourKeyPointsList* m_list = nullptr;
    QLabel* m_playOverlay = nullptr;
    QPushButton* m_pauseButton = nullptr;
    // Another scene was chosen since the last point was recorded.
    bool m_sceneChosenSincePoint = false;
};

#endif // GUIDETABCONTROLLER_H
