/*
 * Runs one web page in two modes, recording and playing, with the key point list beside it. Page
 * and list are made on first need and then kept. Switching mode sets the flag and loads the
 * matching address; the load end then leads to onPageLoaded, which reads the flag and hands the
 * page its data. Points recorded on the page go through addRecordedPoint into the list, and
 * changes in the list go back to a page in edit mode.
 */
#include "guidetabcontroller.h"

#include "commonalitymessagedlg.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourkeypointslist.h"
#include "toursettingsdlg.h"
#include "tourwebview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

using namespace editorlayout;

namespace {

// The window's texts, translated as the window's own.
QString windowText(const char* text)
{
    return QCoreApplication::translate("ZLVSceneEditDlg", text);
}

} // namespace

void GuideTabController::show()
{
    // A new page gets no scene here, as onPageLoaded sends it after the load. A page that is
    // playing is left alone, so returning to the tab does not change its scene.
    if (!m_page) {
        createPage();
        m_page->loadUrl(TourWebView::editPageUrl());
    } else if (m_page->isEditMode()) {
        m_page->changeScene(scene());
    }
    showPage(m_page);
    if (!m_list)
        createList();
    layoutPanels();
    m_list->setScene(scene());
    m_list->show();
    m_list->raise();
}

void GuideTabController::createPage()
{
    m_page = new TourWebView;
    addPage(m_page);
    connect(m_page, &CefWebView::sigLoadEnd, this, &GuideTabController::onPageLoaded);
    connect(m_page, &TourWebView::sigAddNewGuide, this, &GuideTabController::addRecordedPoint);
    // The list is looked up when the signal arrives, because show makes the page first and the
    // list after it.
    connect(m_page, &TourWebView::sigFocusGuide, this, [this](int number) {
        if (m_list)
            m_list->checkKeyPoint(number);
    });
}

void GuideTabController::createList()
{
    m_list = new TourKeyPointsList(window());
    connect(m_list, &TourKeyPointsList::sigShrink, this, &GuideTabController::layoutPanels);
    connect(m_list, &TourKeyPointsList::sigShowSettingDlg, this, &GuideTabController::showSettings);
    connect(m_list, &TourKeyPointsList::sigPlay, this, &GuideTabController::play);
    connect(m_list, &TourKeyPointsList::sigEdit, this, &GuideTabController::edit);
    connect(m_list, &TourKeyPointsList::sigGuideArrChanged, this, [this]() {
        if (m_page && m_page->isEditMode())
            m_page->changeGuideArr();
    });
    connect(m_list, &TourKeyPointsList::sigChangeFocus, this, [this](int id) {
        if (m_page && m_page->isEditMode())
            m_page->changeFocus(id);
    });
}

void GuideTabController::hidePanels()
{
    if (m_list)
        m_list->hide();
}

void GuideTabController::layoutPanels()
{
    if (m_list)
        m_list->setGeometry(sidePanelRect(m_list->isShrunk()));
    if (m_playOverlay)
        m_playOverlay->setGeometry(0, kCaptionHeight, window()->width(), window()->height() - kCaptionHeight);
}

void GuideTabController::sceneChosen()
{
    // Set ahead of the visibility test, so a choice made while this page is not shown still counts
    // for the next recorded point.
    m_sceneChosenSincePoint = true;
    if (!isShown(m_page))
        return;
    if (m_page->isEditMode())
        m_page->changeScene(scene());
    if (m_list)
        m_list->setScene(scene());
}

void GuideTabController::addRecordedPoint(GuidePoint* point)
{
    // Only the first point after a scene choice is marked: with a scene chosen and points A and B
    // then recorded, A is marked and B is not. The mark is set before the list receives the point.
    if (m_sceneChosenSincePoint) {
        ProjectManger::instance()->markGuideArrival(point);
        m_sceneChosenSincePoint = false;
    }
    if (m_list)
        m_list->addKeyPoint(point);
}

void GuideTabController::play()
{
    if (!m_page)
        createPage();
    // The mode must be set before the load, since onPageLoaded picks its branch by it.
    m_page->setEditMode(false);
    m_page->loadUrl(TourWebView::playPageUrl());
    if (!m_playOverlay) {
        m_playOverlay = new QLabel(window());
        m_playOverlay->setObjectName(QStringLiteral("lbPlayOverlay"));
        m_playOverlay->setGeometry(0, kCaptionHeight, window()->width(), window()->height() - kCaptionHeight);
        m_pauseButton = new QPushButton(window());
        m_pauseButton->setObjectName(QStringLiteral("pbPauseGuide"));
        m_pauseButton->setToolTip(windowText(QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "Pause the preview")));
        connect(m_pauseButton, &QPushButton::clicked, this, [this]() {
            m_playOverlay->hide();
            m_pauseButton->hide();
            if (m_list)
                m_list->setPlayChecked(false);
        });
    }
    // The pause button covers the play button exactly, whatever the sheet's
    // padding would make of it, and leaves the settings gear beside it free.
    if (m_list)
        m_pauseButton->setGeometry(QRect(m_list->pos() + m_list->playButtonPos(), m_list->playButtonSize()));
    m_playOverlay->show();
    m_playOverlay->raise();
    m_pauseButton->show();
    // Raised after the overlay, which covers the window below the caption and would otherwise lie
    // over the button.
    m_pauseButton->raise();
}

void GuideTabController::edit()
{
    if (!m_page)
        createPage();
    m_page->setEditMode(true);
    m_page->loadUrl(TourWebView::editPageUrl());
}

void GuideTabController::onPageLoaded()
{
    if (m_page->isEditMode()) {
        // A load starts the page's script afresh, so the callbacks, scene, points and language are
        // all sent again after each load in edit mode.
        m_page->injectMovePositionCallback();
        m_page->injectAddNewGuideCallback();
        m_page->injectChangeFocusCallback();
        m_page->changeScene(scene());
        m_page->changeGuideArr();
        m_page->setLanguage(RunTimeInfo::instance()->getLanguageCode());
        if (m_list)
            m_list->loadGuidePoints();
        return;
    }
    // The tour plays from the configuration as the project holds it now.
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    // On failure the page is not told to load the configuration, and the writer's own error text
    // is shown in a modal box.
    if (!writer.write(sources, false, true)) {
        qWarning() << "scene editor: the tour configuration could not be written; the guide does not play";
        auto* box = new CommonalityMessageDlg(windowText(QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "waring")),
                                              writer.errorString(),
                                              windowText(QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "sure")), window());
        box->exec();
        return;
    }
    m_page->loadTourConfig();
}

void GuideTabController::showSettings()
{
    TourSettingsDlg dialog(window());
    dialog.exec();
}
