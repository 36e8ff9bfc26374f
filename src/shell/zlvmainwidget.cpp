/*
 * Builds the main window and joins its parts, leaving most of the work to helpers: m_session for
 * opening, saving and closing projects, m_publishRunner for publishing, m_frame for the caption,
 * m_programMenu for the menus. Four pages share one stacked widget, and the current page is the
 * one whose button is disabled. Preview, the map and publishing first write the tour configuration
 * from the project and the settings, and stop if that fails. A finished load returns to the scenes
 * page and rereads the tour settings. The helpers call back into this window for messages,
 * questions and file dialogs.
 */
#include "zlvmainwidget.h"
#include "ui_zlvmainwidget.h"

#include "commonalitymessagedlg.h"
#include "configdata.h"
#include "loadingdialog.h"
#include "issuesuccessdlg.h"
#include "languageswitch.h"
#include "maindlgconfig.h"
#include "maskwidget.h"
#include "previewdialog.h"
#include "problemlistdialog.h"
#include "programmenu.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "publishrunner.h"
#include "runtimeinfo.h"
#include "savednotice.h"
#include "sceneeditoropener.h"
#include "scenemanage.h"
#include "serviceendpoints.h"
#include "storetourconfigsources.h"
#include "tourconfigbuild.h"
#include "tourconfigwriter.h"
#include "tourpublisher.h"
#include "updatadialog.h"
#include "windowframe.h"
#include "zelvanodialog.h"
#include "zlvfileutils.h"
#include "zlvlogicconfirmwidget.h"
#include "zlvscenemanage.h"
#include "zlvsetissuewidget.h"
#include "zlvmakexconfig.h"
#include "zlvskin.h"
#include "zlvstartdialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QEventLoop>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

bool isHomeEdition()
{
    return RunTimeInfo::instance()->getEdition() == 1;
}

// A plain page; the widget it holds is made when it is first needed.
QWidget* emptyPage(const QString& objectName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    return page;
}

} // namespace

ZLVMainWidget::ZLVMainWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZLVMainWidget)
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("MainWidget.qss")));

    // The frame works on widgets of the form, so setupUi has to come first, and the destructor
    // deletes the frame before the form's holder.
    m_frame = new WindowFrame(this, ui->captionFrame, ui->pbMaximized, ui->pbYulan);

    m_savedNotice = std::make_unique<SavedNotice>(this);

    ProjectManger* project = ProjectManger::instance();
    // The pages change the tour settings store as the user edits: nothing to copy.
    m_session = new ProjectSession(this, this);
    connect(m_session, &ProjectSession::saved, this, [this]() { m_savedNotice->show(); });
    connect(m_session, &ProjectSession::projectFileSwitched, m_frame, &WindowFrame::updateCaption);

    m_config = ConfigData::instance();
    m_updateCheck = new UpdateCheck(this, m_config, this);

    // Pages.
    auto* scenesPage = new ZLVSceneManage(0, this);
    connect(scenesPage, &ZLVSceneManage::sigOpenProjectFile, this, &ZLVMainWidget::openProject);
    SceneEditorOpener::serve(scenesPage->sceneList());
    m_sceneManage = scenesPage;
    // The map's browser starts when the map is first shown with a project.
    m_logicPage = emptyPage(QStringLiteral("pageLogic"), this);
    // A layout made with a widget as its parent installs itself there, which is what makes
    // layout() on the next line non-null. reloadLogicPage adds the map to it later.
    new QVBoxLayout(m_logicPage);
    m_logicPage->layout()->setContentsMargins(0, 0, 0, 0);
    // Made without a parent: the scroll area takes ownership in setWidget further down, and the
    // stacked widget in turn takes the scroll area.
    m_skinPage = new ZLVMakeXconfig;
    m_setIssuePage = new ZLVSetIssueWidget(this);
    m_publishRunner.reset(new PublishRunner(this, m_setIssuePage));
    connect(m_setIssuePage, &ZLVSetIssueWidget::sigPreviewClicked, this, &ZLVMainWidget::slotPreviewProject);
    connect(m_setIssuePage, &ZLVSetIssueWidget::sigPublishClicked, this, &ZLVMainWidget::slotIssueProject);

    ui->pbYulan->setToolTip(tr("Preview"));
    ui->pbFabu->setToolTip(tr("Publish"));
    // Top-bar commands act on a click only: kept focus would let a later
    // Space or Return meant for another window start them again.
    ui->pbYulan->setFocusPolicy(Qt::NoFocus);
    ui->pbFabu->setFocusPolicy(Qt::NoFocus);

    m_programMenu = std::make_unique<ProgramMenu>(this);
    m_language = std::make_unique<LanguageSwitch>();

    // Must match the page made current in the stack below, since the disabled button is the mark
    // of the current page.
    selectPageButton(ui->pbManageScene);
    setAcceptDrops(true);

    m_skinScrollArea = new QScrollArea;
    m_skinScrollArea->setWidgetResizable(true);
    // The selector in the style sheet below matches this object name; change both together, or the
    // frame gets its border back.
    m_skinScrollArea->setObjectName(QStringLiteral("skinScrollArea"));
    // Only the frame itself: the page inside keeps the look of its own sheet.
    m_skinScrollArea->setStyleSheet(QStringLiteral("#skinScrollArea { border: none; background: transparent; }"));
    m_skinScrollArea->setWidget(m_skinPage);
    // Pages are chosen by pointer, not by index, so their order in the stack carries no meaning.
    // addWidget also makes the stack their parent.
    ui->stackedWidget->addWidget(m_sceneManage);
    ui->stackedWidget->addWidget(m_logicPage);
    ui->stackedWidget->addWidget(m_skinScrollArea);
    ui->stackedWidget->addWidget(m_setIssuePage);
    ui->stackedWidget->setCurrentWidget(m_sceneManage);
    setScenesMode(0);

    ui->progressLoadScene->setTextVisible(false);
    // onProgressStep turns its counts into percent to fit this range.
    ui->progressLoadScene->setRange(0, 100);
    ui->progressLoadScene->hide();

    connect(project, &ProjectManger::sigLoadFinish, this, &ZLVMainWidget::onLoadFinished);
    // A saveFinshed signal takes the same path as a finished load, so it too leads back to the
    // scenes page. The names in SIGNAL and SLOT are matched as text at run time: a different
    // spelling compiles but does not connect.
    connect(project, SIGNAL(saveFinshed()), this, SLOT(onLoadFinished()));
    // A direct connection moves the bar during the emitting call, without waiting for the event
    // loop. It also runs the slot in the emitter's thread, so the signal has to be emitted from
    // the GUI thread, the only one that may touch widgets.
    connect(project, &ProjectManger::sigProgressStepOnly, this, &ZLVMainWidget::onProgressStep,
            Qt::DirectConnection);

    // Has no parent, so the destructor deletes it.
    m_mask = new MaskWidget;
    m_mask->setMainWidget(this);
    m_mask->setDialogNames(QStringList{QStringLiteral("CommonalityMessageDlg"), QStringLiteral("CompanyDialog"),
                                       QStringLiteral("ZelvanoDialog"), QStringLiteral("ProgressDialog"),
                                       QStringLiteral("UpdataDialog"), QStringLiteral("LoadingDialog"),
                                       QStringLiteral("IssueSuccessDlg")});

    setWindowIcon(QIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/Zelvano.ico"))));
    setWindowTitle(RunTimeInfo::instance()->getProductName());

    // Needs both m_session, which supplies the list, and m_programMenu, which shows it.
    loadRecentProjects();

    m_mainDlgConfig = MainDlgConfig::instance();

    ui->pbHotPints->hide();
    ui->pbTest->hide();
    setSkinIcons();

    m_frame->fitMinimumSizeToScreen();
}

ZLVMainWidget::~ZLVMainWidget()
{
    // The pointers are cleared as they are deleted because changeEvent tests m_frame and ui before
    // using them; an event that comes during the teardown then passes them by.
    delete m_frame;
    m_frame = nullptr;
    delete m_mask;
    m_mask = nullptr;
    delete ui;
    ui = nullptr;
    // A run waiting for the folder answer must not hold the end of the program.
    m_publishRunner->stopAndWait();
    // The singleton ends with this window, so the member that points to it is cleared at once.
    MainDlgConfig::destroyInstance();
    m_mainDlgConfig = nullptr;
    // closeEvent stops the autosave as well; this covers a window that is destroyed without having
    // been closed.
    m_session->stopAutosave();
}

// ---------------------------------------------------------------- frame

QString ZLVMainWidget::captionText()
{
    return WindowFrame::captionText();
}

// Runs on every show and resize, so the caption and the saved notice follow the window's width.
void ZLVMainWidget::layoutCaption()
{
    m_frame->layoutCaption();
    m_savedNotice->place(ui->btnFram->width());
}

void ZLVMainWidget::setSkinIcons()
{
    // The current page's button is the disabled one: it shows the accent picture.
    const struct { QPushButton* button; const char* normal; const char* current; } pages[] = {
        {ui->pbManageScene, "skin/image/main/page_scenes.png", "skin/image/main/page_scenes_current.png"},
        {ui->pbHotPints, "skin/image/main/page_hotspots.png", "skin/image/main/page_hotspots_current.png"},
        {ui->pbLogic, "skin/image/main/page_logic.png", "skin/image/main/page_logic_current.png"},
        {ui->pbSelectUI, "skin/image/main/page_skin.png", "skin/image/main/page_skin_current.png"},
        {ui->pbSetIssue, "skin/image/main/page_publish.png", "skin/image/main/page_publish_current.png"},
    };
    for (const auto& page : pages) {
        QIcon icon = ZLVSkin::icon(QLatin1String(page.normal));
        // Without a picture for the disabled mode Qt would show a greyed copy of the normal one.
        // The empty size leaves it to the file to give its own.
        icon.addFile(ZLVSkin::picturePath(QLatin1String(page.current)), QSize(), QIcon::Disabled);
        page.button->setIcon(icon);
        page.button->setIconSize(QSize(20, 20));
    }
    ui->pbYulan->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/main/preview.png")));
    ui->pbFabu->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/main/publish.png")));
}

// Enables every button of the group except the given one. Disabling it also keeps a click on the
// current page from running its slot again. Buttons outside ui->buttonGroup are not touched, and a
// null button would enable the whole group.
void ZLVMainWidget::selectPageButton(QWidget* button)
{
    const QList<QAbstractButton*> buttons = ui->buttonGroup->buttons();
    for (QAbstractButton* each : buttons)
        each->setEnabled(each != button);
}

void ZLVMainWidget::showPage(QWidget* page)
{
    ui->stackedWidget->setCurrentWidget(page);
}

QWidget* ZLVMainWidget::setIssuePage() const
{
    return m_setIssuePage;
}

QWidget* ZLVMainWidget::currentPage() const
{
    return ui->stackedWidget->currentWidget();
}

QMenu* ZLVMainWidget::programMenu() const
{
    return m_programMenu->menu();
}

QMenu* ZLVMainWidget::recentProjectsMenu() const
{
    return m_programMenu->recentMenu();
}

void ZLVMainWidget::setScenesMode(int mode)
{
    // The cast is unchecked; it holds because the constructor stores nothing but a ZLVSceneManage
    // in m_sceneManage. Mode 0 belongs to pbManageScene and mode 1 to pbHotPints, both shown on
    // this one page.
    static_cast<ZLVSceneManage*>(m_sceneManage)->setMode(mode);
}

int ZLVMainWidget::firstSceneId() const
{
    // The first scene of the scenes page's tile order.
    return static_cast<ZLVSceneManage*>(m_sceneManage)->firstSceneId();
}

// Slots named on_<object>_<signal> are connected by name in setupUi. Renaming the widget in the
// form or the slot here breaks the link without a compile error.
void ZLVMainWidget::on_pbManageScene_clicked()
{
    showPage(m_sceneManage);
    setScenesMode(0);
    selectPageButton(ui->pbManageScene);
}

void ZLVMainWidget::on_pbHotPints_clicked()
{
    showPage(m_sceneManage);
    setScenesMode(1);
    selectPageButton(ui->pbHotPints);
}

// The page is shown before the reload is tried, so it stays current even when the configuration
// cannot be written. A map loaded earlier is then still on it.
void ZLVMainWidget::on_pbLogic_clicked()
{
    showPage(m_logicPage);
    selectPageButton(ui->pbLogic);
    reloadLogicPage();
}

void ZLVMainWidget::on_pbSelectUI_clicked()
{
    showPage(m_skinScrollArea);
    selectPageButton(ui->pbSelectUI);
}

void ZLVMainWidget::on_pbSetIssue_clicked()
{
    showPage(m_setIssuePage);
    selectPageButton(ui->pbSetIssue);
}

void ZLVMainWidget::on_pbTest_clicked()
{
}

// Reached from the page button, from a language switch while the map is showing, and from the map
// itself after its scene editor closes.
void ZLVMainWidget::reloadLogicPage()
{
    // The map page reads the configuration written just before it loads.
    // Without a project there is no configuration for the map to read.
    if (!ProjectManger::instance()->isProjectOpen() || !writeTourConfig(false, false))
        return;
    // The browser widget is made once, after the first successful write, and used again for later
    // reloads. Its connection is made in the same place, so one sigReload gives one reload.
    if (!m_logicMap) {
        m_logicMap = new ZLVLogicConfirmWidget(m_logicPage);
        m_logicPage->layout()->addWidget(m_logicMap);
        connect(m_logicMap, &ZLVLogicConfirmWidget::sigReload, this, &ZLVMainWidget::reloadLogicPage,
                Qt::DirectConnection);
    }
    m_logicMap->loadLogicPage();
}

void ZLVMainWidget::on_pbMinimal_clicked()
{
    showMinimized();
}

void ZLVMainWidget::on_pbMaximized_clicked(bool checked)
{
    m_frame->onMaximizeClicked(checked);
}

void ZLVMainWidget::on_pbClose_clicked()
{
    close();
}

void ZLVMainWidget::slotExit()
{
    close();
}

void ZLVMainWidget::showEvent(QShowEvent* event)
{
    m_frame->onShown();
    setAttribute(Qt::WA_Mapped);
    layoutCaption();
    QWidget::showEvent(event);
}

void ZLVMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutCaption();
}

// Shows the bar on the first step and hides it on the last. Step 3 of 8 gives 37, as the fraction
// of 37.5 is dropped. With both counts at 0 the division is skipped, and the bar is hidden again
// because the counts are equal.
void ZLVMainWidget::onProgressStep(int count, int numCount)
{
    // isHidden asks about the bar itself; isVisible would also be false while the window around it
    // is not shown.
    if (ui->progressLoadScene->isHidden())
        ui->progressLoadScene->show();
    if (numCount != 0)
        ui->progressLoadScene->setValue(int(double(count) / double(numCount) * 100.0));
    if (count == numCount)
        ui->progressLoadScene->hide();
}

// ---------------------------------------------------------------- drops

void ZLVMainWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts any list of URIs at this point; what kind of file it is gets checked in dropEvent.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void ZLVMainWidget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The first entry decides: further files in the same drop are ignored, and one that is not a
    // local file ends the drop without a message.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    // The last four characters are compared without regard to case, so "Tour.ZLV" passes and
    // "Tour.zip" does not.
    if (!path.right(4).endsWith(QLatin1String(".zlv"), Qt::CaseInsensitive))
        return;
    // A dropped project takes the same road as Open and the recent entries.
    openProject(path);
}

// ---------------------------------------------------------------- preview and publish

void ZLVMainWidget::slotPreviewProject()
{
    // The flag is turned round: the tour starts playing by itself when InitialDisplayMode is
    // false. writeTourConfigForPublish passes the same value, so preview and published tour agree.
    if (!writeTourConfig(false, !ProjectManger::instance()->m_guideSetting.InitialDisplayMode))
        return;
    // No pointer is kept; the dialog belongs to this window as its parent.
    new PreviewDialog(this);
}

void ZLVMainWidget::on_pbYulan_clicked()
{
    slotPreviewProject();
}

void ZLVMainWidget::slotIssueProject()
{
    m_publishRunner->request();
}

void ZLVMainWidget::on_pbFabu_clicked()
{
    slotIssueProject();
}

// Writes the configuration in one blocking call and shows the error itself, so callers just return
// on false. The list of files goes to listed only after success, and callers that do not need it
// leave the pointer null.
bool ZLVMainWidget::writeTourConfig(bool publish, bool initPlay, PublishFiles* listed)
{
    StoreTourConfigSources sources =
        StoreTourConfigSources::forOpenProject(MainDlgConfig::instance(), m_skinPage->chosenButtonSetHome());
    TourConfigWriter writer;
    if (writer.write(sources, publish, initPlay)) {
        if (listed)
            *listed = writer.publishFiles();
        return true;
    }
    showMessage(tr("waring"), writer.errorString(), tr("sure"));
    return false;
}

// Runs the build behind a modal progress dialog and waits for its end whichever of the two closes
// first. False means either an error, already shown here, or a stop by the user, which is silent.
// files is changed only on success.
bool ZLVMainWidget::writeTourConfigForPublish(PublishFiles& files)
{
    // A large project's configuration takes a while: its progress shows at
    // once, and the window is drawn and answers while it is built.
    TourConfigBuild build(MainDlgConfig::instance(), m_skinPage->chosenButtonSetHome(),
                          !ProjectManger::instance()->m_guideSetting.InitialDisplayMode);
    // A QPointer, since the dialog can be destroyed while exec() runs, for instance along with its
    // parent window; it then reads as null instead of dangling.
    QPointer<ProgressDialog> dialog = new ProgressDialog(this);
    dialog->setObjectName(QStringLiteral("tourConfigProgress"));
    dialog->setLabelText(tr("The tour configuration is being written."));
    // Naming the dialog as context ends this connection when the dialog is destroyed, so later
    // progress does not reach it.
    connect(&build, &TourConfigBuild::progress, dialog, [dialog](int done, int total) {
        // The product is taken in 64 bits: 30,000,000 steps times 100 is 3,000,000,000, beyond a
        // 32-bit int. A total of 0 counts as complete.
        dialog->onProgressValue(total > 0 ? int(qint64(done) * 100 / total) : 100);
    });
    connect(&build, &TourConfigBuild::finished, dialog, &ProgressDialog::onFinished);
    connect(dialog, &ProgressDialog::sigStop, &build, &TourConfigBuild::stop);
    // Started after the connections are made, so that an early signal is not lost.
    build.start();
    dialog->exec();
    // The dialog may close before the build (the window closed under it).
    if (build.isRunning()) {
        // build is a local object that is still working, so the function must not return before
        // finished arrives. The nested loop keeps delivering signals and repaints while holding
        // back clicks and keys that could start another command.
        build.stop();
        QEventLoop wait;
        connect(&build, &TourConfigBuild::finished, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (dialog)
        delete dialog;
    // The error is looked at before the file list: a list that is empty without an error is how a
    // stopped build is recognised.
    if (!build.errorString().isEmpty()) {
        showMessage(tr("waring"), build.errorString(), tr("sure"));
        return false;
    }
    if (build.publishFiles().isEmpty())
        return false; // stopped
    files = build.publishFiles();
    return true;
}

bool ZLVMainWidget::isPublishRunning() const
{
    return m_publishRunner->isRunning();
}

void ZLVMainWidget::showProblemList(const QString& title, const QStringList& problems)
{
    ProblemListDialog box(title, problems, this);
    box.exec();
}

void ZLVMainWidget::runPublishProgress(ProgressDialog* dialog)
{
    dialog->exec();
}

void ZLVMainWidget::showPublishSuccess(QString url)
{
    IssueSuccessDlg success;
    success.setUrl(url);
    success.exec();
}

void ZLVMainWidget::showPublishedFolder(const QString& folder, bool complete, bool openFolder)
{
    m_publishRunner->showPublishedFolder(folder, complete, openFolder);
}

QString ZLVMainWidget::folderNotOpenedText(const QString& folder) const
{
    return m_publishRunner->folderNotOpenedText(folder);
}

// The first argument is ignored; the question text alone is passed on.
void ZLVMainWidget::onIssuePathOverride(QString, QString question)
{
    m_publishRunner->askAboutFolder(question);
}

bool ZLVMainWidget::writeCoverPicture(int sceneId, PublishFiles& files)
{
    return TourPublisher::writeCoverPicture(sceneId, files);
}

// ---------------------------------------------------------------- user side

int ZLVMainWidget::showMessage(const QString& title, const QString& text, const QString& centerText,
                               const QString& rightText)
{
    // An empty rightText selects the box with a single button. Callers that need an answer go
    // through ask() and read the same exec() result.
    CommonalityMessageDlg* box = rightText.isEmpty()
        ? new CommonalityMessageDlg(title, text, centerText, this)
        : new CommonalityMessageDlg(title, text, centerText, rightText, this);
    return box->exec();
}

int ZLVMainWidget::ask(const QString& title, const QString& text, const QString& centerText,
                       const QString& rightText)
{
    return showMessage(title, text, centerText, rightText);
}

// Gives an empty string when the user cancels, which slotOpenAct takes as nothing to do.
// chooseSaveAsPath and slotSaveAsProject work the same way.
QString ZLVMainWidget::chooseProjectFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("open project"), startFolder, QStringLiteral("*.zlv"));
}

QString ZLVMainWidget::chooseSaveAsPath(const QString& startFolder)
{
    return QFileDialog::getSaveFileName(this, tr("save as"), startFolder);
}

bool ZLVMainWidget::openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- project commands

void ZLVMainWidget::loadUIConfig()
{
    m_session->loadTourSettings();
}

void ZLVMainWidget::saveUIConfig()
{
    // A failure has been shown to the user; the settings stay in memory and
    // the next save writes them again.
    (void)m_session->saveTourSettings();
}

void ZLVMainWidget::slotSaveProject()
{
    m_session->save();
}

void ZLVMainWidget::setAutosaveInterval(int msec)
{
    m_session->setAutosaveInterval(msec);
}

int ZLVMainWidget::autosaveInterval() const
{
    return m_session->autosaveInterval();
}

bool ZLVMainWidget::isSaving() const
{
    return m_session->isSaving();
}

void ZLVMainWidget::slotNewProject()
{
    // False means the present project has to stay, so the start dialog is not shown at all.
    if (!m_session->settleBeforeReplace())
        return;
    auto* dialog = new ZLVStartDialog(this);
    // The save question has been answered; the dialog is modal, so nothing
    // changes before it replaces the project.
    dialog->useProjectSession(m_session, true);
    // Modality has to be set before the dialog is shown. showMaximized returns at once, unlike
    // exec(), so the slot ends while the dialog is still open.
    dialog->setModal(true);
    dialog->showMaximized();
    // The new names of the scene pictures apply once the dialog has made a
    // new project (onProjectCreated); a project that stays open keeps its own.
}

void ZLVMainWidget::slotOpenAct()
{
    const QString path = chooseProjectFile(ZLVFileUtils::dialogStartFolder(m_config->m_lastProjectPath));
    if (path.isEmpty())
        return;
    openProject(path);
}

void ZLVMainWidget::slotOpenProject(QAction* action)
{
    if (!action)
        return;
    // The path is read from the action's data when there is any, which lets an entry show a text
    // that differs from its path. Otherwise the text itself is taken as the path.
    const QString path = action->data().isValid() ? action->data().toString() : action->text();
    openProject(path);
}

// The meeting point of the Open command, the recent entries, dropped files and the scenes page; a
// rule for all of them belongs behind this call.
void ZLVMainWidget::openProject(const QString& path)
{
    m_session->openProject(path);
}

void ZLVMainWidget::loadProject(const QString& path)
{
    m_session->loadProject(path);
}

void ZLVMainWidget::slotSaveAsProject()
{
    const QString path = chooseSaveAsPath(ZLVFileUtils::dialogStartFolder(m_config->m_lastProjectPath));
    if (path.isEmpty())
        return;
    saveProjectAs(path);
}

void ZLVMainWidget::saveProjectAs(const QString& path)
{
    m_session->saveProjectAs(path);
}

void ZLVMainWidget::waitForCopy()
{
    auto* loading = new LoadingDialog;
    loading->setGif(ZLVFileUtils::getSkinImagePath() + QStringLiteral("Saving.gif"));
    // Connected before exec(), whose nested event loop keeps the animation and the windows drawn
    // until copyFinished arrives.
    connect(m_session, &ProjectSession::copyFinished, loading, &LoadingDialog::onStop);
    loading->exec();
}

void ZLVMainWidget::loadRecentProjects()
{
    m_session->applyUserSettings();
    m_programMenu->addRecentProjects(m_session->recentProjects());
    // Runs at start and again from on_pbLogo_clicked. The unique connection keeps one choice from
    // opening the project twice.
    connect(recentProjectsMenu(), &QMenu::triggered, this, &ZLVMainWidget::slotOpenProject, Qt::UniqueConnection);
}

void ZLVMainWidget::rememberProject()
{
    m_session->rememberProject();
}

// Brings the window into its starting state for the project: new caption, scenes page in mode 0
// with its button marked, and last the tour settings read by the session.
void ZLVMainWidget::onLoadFinished()
{
    m_frame->updateCaption();
    selectPageButton(ui->pbManageScene);
    showPage(m_sceneManage);
    setScenesMode(0);
    loadUIConfig();
}

void ZLVMainWidget::onError(QString error)
{
    qDebug() << "ZLVMainWidget::onError" << error;
    showMessage(tr("waring"), error, tr("sure"));
}

void ZLVMainWidget::closeEvent(QCloseEvent* event)
{
    // The session can refuse the close. The event is then ignored and the base class not called,
    // so the window stays open with autosave still running.
    if (!m_session->settleBeforeClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // Autosave stops and sigClose goes out only once the close is certain, after the base class
    // has had its say.
    if (!event->isAccepted())
        return;
    m_session->stopAutosave();
    emit sigClose();
}

bool ZLVMainWidget::endOnTermination()
{
    // The autosave is stopped first so that it cannot start while the last save runs. Unlike
    // closeEvent, this does not go through settleBeforeClose.
    m_session->stopAutosave();
    return m_session->saveBeforeTermination();
}

void ZLVMainWidget::checkForUpdate(bool bAuto)
{
    m_updateCheck->check(bAuto);
}

void ZLVMainWidget::slotUpdate()
{
    checkForUpdate(false);
}

void ZLVMainWidget::onUpdateFeedback(QString str, bool bAuto)
{
    m_updateCheck->handleReply(str, bAuto);
}

void ZLVMainWidget::showLatestVersionNotice()
{
    showMessage(tr("tishi"), tr("It's the latest version"), tr("sure"));
}

void ZLVMainWidget::showUpdateDialog(const QString& version, const QString& notes)
{
    auto* dialog = new UpdataDialog;
    dialog->setVersion(version);
    dialog->setUpdateInfo(notes);
    dialog->exec();
}

bool ZLVMainWidget::offerUpdateCheckAgain(const QString& problem)
{
    // The dialog deletes itself when it closes, so it never lives on the stack.
    auto* dialog = new UpdataDialog;
    dialog->showCheckFailed(problem);
    // Captured by reference, which is valid because exec() blocks until the dialog is finished.
    // Closing it without sigRetry leaves the value false.
    bool again = false;
    connect(dialog, &UpdataDialog::sigRetry, this, [&again]() { again = true; });
    dialog->exec();
    return again;
}

// ---------------------------------------------------------------- program menu

void ZLVMainWidget::on_pbLogo_clicked()
{
    // Places the menu 30 pixels below the top edge of the logo button, in screen coordinates.
    const QPoint where = ui->pbLogo->mapToGlobal(QPoint(0, 0)) + QPoint(0, 30);
    // disconnect is true only if something was connected, that is, once the list has been loaded.
    // The old entries are cleared before loading, or each click would add them again, and
    // loadRecentProjects restores the connection removed here.
    if (disconnect(recentProjectsMenu(), nullptr, this, nullptr)) {
        recentProjectsMenu()->clear();
        loadRecentProjects();
    }
    programMenu()->popup(where);
}

void ZLVMainWidget::keyPressEvent(QKeyEvent* event)
{
    // Compares for equality, so Control has to be the only modifier: Ctrl+S saves, Ctrl+Shift+S
    // does nothing here. F1 below works with any modifiers.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_S:
            slotSaveProject();
            break;
        case Qt::Key_N:
            slotNewProject();
            break;
        case Qt::Key_O:
            slotOpenAct();
            break;
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_F1)
        slotHelp();
    // The base class gets the event even after a shortcut was handled.
    QWidget::keyPressEvent(event);
}

// The language slots differ only in the number they pass, 1 to 6. The numbers are shared with
// other code: ZLVAppLook::applyFont picks the Japanese font first for 3.
void ZLVMainWidget::slotChinese()
{
    switchLanguage(1);
}

void ZLVMainWidget::slotEnglish()
{
    switchLanguage(2);
}

void ZLVMainWidget::slotJapanese()
{
    switchLanguage(3);
}

void ZLVMainWidget::slotGerman()
{
    switchLanguage(4);
}

void ZLVMainWidget::slotSpanish()
{
    switchLanguage(5);
}

void ZLVMainWidget::slotFrench()
{
    switchLanguage(6);
}

void ZLVMainWidget::switchLanguage(int language)
{
    // When the switch is refused nothing is stored and the map is left as it is.
    if (!m_language->switchTo(language))
        return;
    rememberProject();
    // The map gets its language code while it loads, so a new language needs a reload. The other
    // pages are widgets, which Qt tells of the change through LanguageChange events.
    if (currentPage() == m_logicPage)
        reloadLogicPage();
}

void ZLVMainWidget::changeEvent(QEvent* event)
{
    if (ui && event->type() == QEvent::LanguageChange) {
        // Comes first because it puts back the texts of the form; the title and tool tips set in
        // code would otherwise be overwritten.
        ui->retranslateUi(this);
        setWindowTitle(RunTimeInfo::instance()->getProductName());
        retranslateActions();
    }
    if (m_frame && event->type() == QEvent::WindowStateChange)
        m_frame->onWindowStateChanged();
    QWidget::changeEvent(event);
}

void ZLVMainWidget::retranslateActions()
{
    m_savedNotice->retranslate();
    // Edition 1 ends here, after the notice: its tool tips, caption and program menu are not
    // redone.
    if (isHomeEdition())
        return;
    ui->pbYulan->setToolTip(tr("Preview"));
    ui->pbFabu->setToolTip(tr("Publish"));
    m_frame->updateCaption();
    m_programMenu->retranslate();
}

void ZLVMainWidget::slotHelp()
{
    // The guide is a folder of HTML pages per language, opened in the user's
    // browser: a compiled help file has no viewer on most desktops.
    const QString language = isHomeEdition() ? QStringLiteral("cn") : RunTimeInfo::instance()->getLanguageCode();
    const QString path =
        ZLVFileUtils::getAppPath() + QStringLiteral("/document/zlv_help_%1/index.html").arg(language);
    // Tested separately from opening, so that a missing guide and a browser that does not start
    // give the user different messages.
    if (!QFileInfo(path).isFile()) {
        qDebug() << "help: no guide at" << path;
        showMessage(tr("hint"),
                    tr("The user's guide is not installed: %1 is missing.").arg(QDir::toNativeSeparators(path)),
                    tr("confrim"));
        return;
    }
    if (!openWithDesktop(QUrl::fromLocalFile(path))) {
        qDebug() << "help: cannot open" << path;
        showMessage(tr("hint"),
                    tr("The user's guide could not be opened in a web browser. Open %1 in your browser to read it.")
                        .arg(QDir::toNativeSeparators(path)),
                    tr("confrim"));
    }
}

void ZLVMainWidget::slotSoft()
{
    // Has to be on the heap: the dialog sets WA_DeleteOnClose, so it is deleted as exec() returns,
    // and about must not be used after that.
    auto* about = new ZelvanoDialog;
    about->exec();
}

void ZLVMainWidget::slotCompany()
{
    openWithDesktop(ServiceEndpoints::url(isHomeEdition() ? QStringLiteral("/cn/") : QStringLiteral("/en/")));
}
