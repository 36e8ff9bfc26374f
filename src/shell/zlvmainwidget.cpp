#include "zlvmainwidget.h"
#include "ui_zlvmainwidget.h"

#include "commonalitymessagedlg.h"
#include "comresizer.h"
#include "configdata.h"
#include "loadingdialog.h"
#include "issuesuccessdlg.h"
#include "maindlgconfig.h"
#include "maskwidget.h"
#include "previewdialog.h"
#include "problemlistdialog.h"
#include "plaintexttip.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "publishpathrules.h"
#include "qttranslations.h"
#include "runtimeinfo.h"
#include "sceneeditoropener.h"
#include "scenemanage.h"
#include "serviceendpoints.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourpublisher.h"
#include "updatadialog.h"
#include "zelvanodialog.h"
#include "zlvapplook.h"
#include "zlvfileutils.h"
#include "zlvlogicconfirmwidget.h"
#include "zlvscenemanage.h"
#include "zlvsetissuewidget.h"
#include "zlvmakexconfig.h"
#include "zlvskin.h"
#include "zlvstartdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const char* const kSavedNoticeStyle = "background: rgba(0,255,127, 10%);padding: 2px;";
const int kSavedNoticeMsec = 3000;
const char* const kCompanyName = "Orlavi";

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

    m_resizer = new COMResizer(this);
    m_resizer->setResizable(true, true);

    m_captionLabel = new QLabel(ui->captionFrame);
    m_captionLabel->setObjectName(QStringLiteral("lbCaption"));
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setWordWrap(true);
    // The label lies over the caption's spacer; clicks go to the caption.
    m_captionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_savedNotice = new QLabel(this);
    m_savedNotice->setObjectName(QStringLiteral("lbSavedNotice"));
    m_savedNotice->setStyleSheet(QLatin1String(kSavedNoticeStyle));
    m_savedNotice->setText(tr("The current content is saved"));
    m_savedNotice->hide();

    ProjectManger* project = ProjectManger::instance();
    m_session = new ProjectSession(this, [this]() { copyPagesToTourSettings(); }, this);
    connect(m_session, &ProjectSession::saved, this, &ZLVMainWidget::showSavedNotice);
    connect(m_session, &ProjectSession::projectFileSwitched, this, &ZLVMainWidget::updateCaption);

    connect(m_resizer, &COMResizer::sigNormalWidget, this, &ZLVMainWidget::onNormalStateChanged,
            Qt::DirectConnection);

    m_config = ConfigData::instance();
    m_updateCheck = new UpdateCheck(this, m_config, this);

    // Pages.
    auto* scenesPage = new ZLVSceneManage(0, this);
    connect(scenesPage, &ZLVSceneManage::sigOpenProjectFile, this, &ZLVMainWidget::openProject);
    SceneEditorOpener::serve(scenesPage->sceneList());
    m_sceneManage = scenesPage;
    // The map's browser starts when the map is first shown with a project.
    m_logicPage = emptyPage(QStringLiteral("pageLogic"), this);
    new QVBoxLayout(m_logicPage);
    m_logicPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_skinPage = new ZLVMakeXconfig;
    m_setIssuePage = new ZLVSetIssueWidget(this);
    m_publisher = new TourPublisher(this);
    connect(m_setIssuePage, &ZLVSetIssueWidget::sigPreviewClicked, this, &ZLVMainWidget::slotPreviewProject);
    connect(m_setIssuePage, &ZLVSetIssueWidget::sigPublishClicked, this, &ZLVMainWidget::slotIssueProject);

    ui->pbMaximized->setCheckable(true);
    ui->pbYulan->setToolTip(tr("Preview"));
    ui->pbFabu->setToolTip(tr("Publish"));
    // Top-bar commands act on a click only: kept focus would let a later
    // Space or Return meant for another window start them again.
    ui->pbYulan->setFocusPolicy(Qt::NoFocus);
    ui->pbFabu->setFocusPolicy(Qt::NoFocus);

    createActions();
    createMenus();

    selectPageButton(ui->pbManageScene);
    setAcceptDrops(true);

    m_skinScrollArea = new QScrollArea;
    m_skinScrollArea->setWidgetResizable(true);
    m_skinScrollArea->setObjectName(QStringLiteral("skinScrollArea"));
    // Only the frame itself: the page inside keeps the look of its own sheet.
    m_skinScrollArea->setStyleSheet(QStringLiteral("#skinScrollArea { border: none; background: transparent; }"));
    m_skinScrollArea->setWidget(m_skinPage);
    ui->stackedWidget->addWidget(m_sceneManage);
    ui->stackedWidget->addWidget(m_logicPage);
    ui->stackedWidget->addWidget(m_skinScrollArea);
    ui->stackedWidget->addWidget(m_setIssuePage);
    ui->stackedWidget->setCurrentWidget(m_sceneManage);
    // The store follows the skin and publish pages whenever the user leaves
    // one: the scene editor writes the tour configuration from the store.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &ZLVMainWidget::copyPagesToTourSettings);
    setScenesMode(0);

    ui->progressLoadScene->setTextVisible(false);
    ui->progressLoadScene->setRange(0, 100);
    ui->progressLoadScene->hide();

    connect(project, &ProjectManger::sigLoadFinish, this, &ZLVMainWidget::onLoadFinished);
    connect(project, SIGNAL(saveFinshed()), this, SLOT(onLoadFinished()));
    connect(project, &ProjectManger::sigProgressStepOnly, this, &ZLVMainWidget::onProgressStep,
            Qt::DirectConnection);

    ui->captionFrame->installEventFilter(this);

    m_mask = new MaskWidget;
    m_mask->setMainWidget(this);
    m_mask->setDialogNames(QStringList{QStringLiteral("CommonalityMessageDlg"), QStringLiteral("CompanyDialog"),
                                       QStringLiteral("ZelvanoDialog"), QStringLiteral("ProgressDialog"),
                                       QStringLiteral("UpdataDialog"), QStringLiteral("LoadingDialog"),
                                       QStringLiteral("IssueSuccessDlg")});

    setWindowIcon(QIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/Zelvano.ico"))));
    setWindowTitle(RunTimeInfo::instance()->getProductName());

    loadRecentProjects();

    m_mainDlgConfig = MainDlgConfig::instance();

    ui->pbHotPints->hide();
    ui->pbTest->hide();
    setSkinIcons();

    fitMinimumSizeToScreen();
}

void ZLVMainWidget::fitMinimumSizeToScreen()
{
    // The designed minimum, but never more than the screen can show: a
    // window larger than a small laptop screen hides its own buttons.
    const QSize designed(1376, 860);
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) {
        setMinimumSize(designed);
        return;
    }
    setMinimumSize(designed.boundedTo(where->availableGeometry().size()));
}

ZLVMainWidget::~ZLVMainWidget()
{
    delete m_resizer;
    m_resizer = nullptr;
    delete m_mask;
    m_mask = nullptr;
    ui->captionFrame->removeEventFilter(this);
    delete ui;
    ui = nullptr;
    // A run waiting for the folder answer must not hold the end of the program.
    m_publisher->stopAndWait();
    MainDlgConfig::destroyInstance();
    m_mainDlgConfig = nullptr;
    m_session->stopAutosave();
}

// ---------------------------------------------------------------- frame

QString ZLVMainWidget::captionText()
{
    const ProjectManger* project = ProjectManger::instance();
    if (project->m_projectName.isEmpty())
        return QString();
    const RunTimeInfo* info = RunTimeInfo::instance();
    return info->getProductName() + QLatin1Char('-') + info->getAppVersion() + QLatin1Char('-')
        + project->m_projectName;
}

void ZLVMainWidget::updateCaption()
{
    m_captionLabel->setText(captionText());
    m_captionLabel->setToolTip(PlainTextTip::of(ProjectManger::instance()->m_projectFilePath));
}

void ZLVMainWidget::layoutCaption()
{
    const int frameWidth = ui->captionFrame->width();
    int side = frameWidth - ui->pbYulan->mapTo(ui->captionFrame, QPoint(0, 0)).x();
    if (side < 60)
        side = 60;
    m_captionLabel->setGeometry(side, 0, frameWidth - 2 * side, ui->captionFrame->height());

    const int buttonsWidth = ui->btnFram->width();
    m_savedNotice->setGeometry(buttonsWidth, height() - m_savedNotice->height(), width() - buttonsWidth,
                               m_savedNotice->height());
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
        icon.addFile(ZLVSkin::picturePath(QLatin1String(page.current)), QSize(), QIcon::Disabled);
        page.button->setIcon(icon);
        page.button->setIconSize(QSize(20, 20));
    }
    ui->pbYulan->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/main/preview.png")));
    ui->pbFabu->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/main/publish.png")));
}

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

void ZLVMainWidget::setScenesMode(int mode)
{
    static_cast<ZLVSceneManage*>(m_sceneManage)->setMode(mode);
}

int ZLVMainWidget::firstSceneId() const
{
    // The first scene of the scenes page's tile order.
    return static_cast<ZLVSceneManage*>(m_sceneManage)->firstSceneId();
}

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

void ZLVMainWidget::reloadLogicPage()
{
    // The map page reads the configuration written just before it loads.
    // Without a project there is no configuration for the map to read.
    if (!ProjectManger::instance()->isProjectOpen() || !writeTourConfig(false, false))
        return;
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
    if (checked)
        showNormal();
    else
        showMaximized();
}

void ZLVMainWidget::on_pbClose_clicked()
{
    close();
}

void ZLVMainWidget::slotExit()
{
    close();
}

void ZLVMainWidget::onNormalStateChanged(bool bNormal)
{
    ui->pbMaximized->setChecked(bNormal);
}

bool ZLVMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (ui && watched == ui->captionFrame && event->type() == QEvent::MouseButtonDblClick) {
        if (ui->pbMaximized->isChecked()) {
            ui->pbMaximized->setChecked(false);
            showMaximized();
        } else {
            ui->pbMaximized->setChecked(true);
            showNormal();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ZLVMainWidget::showEvent(QShowEvent* event)
{
    if (windowHandle() && !m_followsScreen) {
        m_followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &ZLVMainWidget::fitMinimumSizeToScreen);
    }
    fitMinimumSizeToScreen();
    setAttribute(Qt::WA_Mapped);
    layoutCaption();
    QWidget::showEvent(event);
}

void ZLVMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutCaption();
}

void ZLVMainWidget::showSavedNotice()
{
    m_savedNotice->show();
    m_savedNotice->raise();
    QTimer::singleShot(kSavedNoticeMsec, m_savedNotice, &QWidget::hide);
}

void ZLVMainWidget::onProgressStep(int count, int numCount)
{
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
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void ZLVMainWidget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    if (!path.right(4).endsWith(QLatin1String(".zlv"), Qt::CaseInsensitive))
        return;
    // A dropped project takes the same road as Open and the recent entries.
    openProject(path);
}

// ---------------------------------------------------------------- preview and publish

void ZLVMainWidget::slotPreviewProject()
{
    if (!writeTourConfig(false, !ProjectManger::instance()->m_guideSetting.InitialDisplayMode))
        return;
    new PreviewDialog(this);
}

void ZLVMainWidget::on_pbYulan_clicked()
{
    slotPreviewProject();
}

void ZLVMainWidget::slotIssueProject()
{
    // The progress and message boxes run event loops of their own, in which
    // a queued click or key would otherwise start the run again.
    if (m_publishRequested)
        return;
    const QScopedValueRollback<bool> requested(m_publishRequested, true);
    if (!checkPublishSettings())
        return;
    if (!writeTourConfig(true, !ProjectManger::instance()->m_guideSetting.InitialDisplayMode))
        return;
    if (!writeCoverPicture(firstSceneId()))
        qInfo() << "publish: the tour goes without a cover picture";
    startPublishThread();
}

void ZLVMainWidget::on_pbFabu_clicked()
{
    slotIssueProject();
}

bool ZLVMainWidget::checkPublishSettings()
{
    if (!ProjectManger::instance()->isProjectOpen())
        return false;
    // The page's own check, with its message shown through this window.
    const QString refusal = m_setIssuePage->publishSettingsProblem();
    if (!refusal.isEmpty()) {
        showMessage(tr("hint"), refusal, tr("confirm"));
        return false;
    }
    return true;
}

bool ZLVMainWidget::writeTourConfig(bool publish, bool initPlay)
{
    // The configuration takes the publish settings and the skin as the pages show them.
    copyPagesToTourSettings();
    StoreTourConfigSources sources =
        StoreTourConfigSources::forOpenProject(MainDlgConfig::instance(), m_skinPage->workingFolder());
    TourConfigWriter writer;
    if (writer.write(sources, publish, initPlay))
        return true;
    showMessage(tr("waring"), writer.errorString(), tr("sure"));
    return false;
}

PublishSettings ZLVMainWidget::publishSettings() const
{
    PublishSettings settings;
    settings.title = m_setIssuePage->tourTitle();
    settings.folder = m_setIssuePage->publishDir();
    settings.fileName = m_setIssuePage->fileName();
    settings.upload = m_setIssuePage->isUploadChecked();
    settings.openOutput = m_setIssuePage->isOpenOutputChecked();
    settings.accountId = m_setIssuePage->accountId();
    settings.accountKey = m_setIssuePage->accountKey();
    return settings;
}

bool ZLVMainWidget::isPublishRunning() const
{
    return m_publisher->isRunning();
}

void ZLVMainWidget::startPublishThread()
{
    // No earlier run is going: each ends before this function returns.
    const PublishSettings settings = publishSettings();
    QPointer<ProgressDialog> dialog = new ProgressDialog;
    dialog->setLabelText(tr("The publish path is being configured."));
    QObject run; // the connections of this run
    connect(m_publisher, &TourPublisher::progress, dialog, &ProgressDialog::onProgressValue);
    connect(m_publisher, &TourPublisher::bytesSent, dialog, &ProgressDialog::onProgress);
    connect(m_publisher, &TourPublisher::message, dialog, &ProgressDialog::setLabelText);
    connect(m_publisher, &TourPublisher::finished, dialog, &ProgressDialog::onFinished);
    connect(m_publisher, &TourPublisher::folderQuestion, &run,
            [this](const QString& folder, const QString& question) { onIssuePathOverride(folder, question); });
    connect(m_publisher, &TourPublisher::uploaded, &run, [this](const QString& url) { showPublishSuccess(url); });
    // The dialog stays until the run has ended: a stopped run still reads
    // the project and writes its folders until its next step.
    connect(dialog, &ProgressDialog::sigStop, m_publisher, &TourPublisher::stop);

    m_publisher->start(settings);
    runPublishProgress(dialog);
    // The dialog closes on the run's last word; what the thread still has
    // to do after it is short. The project is the user's again only then.
    m_publisher->waitForEnd();
    m_publisher->disconnect(&run);
    if (dialog) {
        m_publisher->disconnect(dialog);
        dialog->disconnect(m_publisher);
    }

    // What the run comes to is shown once its dialog has closed: its
    // problems in one list, then where the tour is.
    const PublishOutcome outcome = m_publisher->outcome();
    const QString folder = m_publisher->publishFolder();
    if (outcome.uploadMayBeRetried) {
        // The archive is made anew by a new run.
        if (showMessage(tr("waring"), outcome.problems.join(QLatin1Char('\n')), tr("Try again"), tr("Close")) == 1)
            startPublishThread();
        return;
    }
    if (!outcome.problems.isEmpty())
        showPublishProblems(outcome.problems);
    if (!outcome.publishedFolder.isEmpty())
        showPublishedFolder(outcome.publishedFolder, outcome.publishedComplete, settings.openOutput);
    if (outcome.uploaded && settings.openOutput && !openWithDesktop(QUrl::fromLocalFile(folder)))
        showMessage(tr("hint"), folderNotOpenedText(folder), tr("sure"));
}

void ZLVMainWidget::showPublishProblems(const QStringList& problems)
{
    if (problems.size() == 1)
        showMessage(tr("waring"), problems.first(), tr("sure"));
    else
        showProblemList(tr("waring"), problems);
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
    // The run is said to be done whether or not the folder opens.
    const bool openFailed = complete && openFolder && !openWithDesktop(QUrl::fromLocalFile(folder));
    const QString where = QDir::toNativeSeparators(folder);
    QString text = complete
        ? tr("The tour is published in %1. Open %2 there in a web browser to see it.")
              .arg(where, QFileInfo(folder).fileName() + QStringLiteral(".html"))
        : tr("The tour is written to %1, but with the problems reported before.").arg(where);
    if (openFailed)
        text += QLatin1Char('\n') + folderNotOpenedText(folder);
    showMessage(tr("hint"), text, tr("sure"));
}

QString ZLVMainWidget::folderNotOpenedText(const QString& folder) const
{
    return tr("The folder %1 could not be opened: no program to show folders answered.")
        .arg(QDir::toNativeSeparators(folder));
}

void ZLVMainWidget::onIssuePathOverride(QString, QString question)
{
    const int answer = showMessage(tr("hint"), question, tr("Yes"), tr("No"));
    m_publisher->answerFolderQuestion(answer == CommonalityMessageDlg::ResultCenter);
}

bool ZLVMainWidget::writeCoverPicture(int sceneId)
{
    return TourPublisher::writeCoverPicture(sceneId);
}

// ---------------------------------------------------------------- user side

int ZLVMainWidget::showMessage(const QString& title, const QString& text, const QString& centerText,
                               const QString& rightText)
{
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

void ZLVMainWidget::copyPagesToTourSettings()
{
    m_skinPage->saveToConfig();
    m_setIssuePage->saveToConfig();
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
    m_session->offerSaveBeforeNewProject();
    auto* dialog = new ZLVStartDialog(this);
    dialog->setModal(true);
    dialog->showMaximized();
    // The new names of the scene pictures apply once the dialog has made a
    // new project (onProjectCreated); a project that stays open keeps its own.
}

void ZLVMainWidget::slotOpenAct()
{
    saveUIConfig();
    const QString path = chooseProjectFile(ZLVFileUtils::dialogStartFolder(m_config->m_lastProjectPath));
    if (path.isEmpty())
        return;
    openProject(path);
}

void ZLVMainWidget::slotOpenProject(QAction* action)
{
    if (!action)
        return;
    const QString path = action->data().isValid() ? action->data().toString() : action->text();
    openProject(path);
}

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
    saveUIConfig();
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
    connect(m_session, &ProjectSession::copyFinished, loading, &LoadingDialog::onStop);
    loading->exec();
}

void ZLVMainWidget::loadRecentProjects()
{
    m_session->applyUserSettings();
    const QStringList recent = m_session->recentProjects();
    for (int i = recent.size() - 1; i >= 0; --i) {
        QAction* entry = m_recentMenu->addAction(recent.at(i));
        entry->setData(recent.at(i));
    }
    connect(m_recentMenu, &QMenu::triggered, this, &ZLVMainWidget::slotOpenProject, Qt::UniqueConnection);
}

void ZLVMainWidget::rememberProject()
{
    m_session->rememberProject();
}

void ZLVMainWidget::onLoadFinished()
{
    updateCaption();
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
    if (!m_session->settleBeforeClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_session->stopAutosave();
    emit sigClose();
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
    bool again = false;
    connect(dialog, &UpdataDialog::sigRetry, this, [&again]() { again = true; });
    dialog->exec();
    return again;
}

// ---------------------------------------------------------------- program menu

void ZLVMainWidget::createActions()
{
    m_newAct = new QAction(tr("New Project"), this);
    m_newAct->setShortcut(QKeySequence::New);
    connect(m_newAct, &QAction::triggered, this, &ZLVMainWidget::slotNewProject);

    m_openAct = new QAction(tr("Open Project"), this);
    m_openAct->setShortcut(QKeySequence::Open);
    connect(m_openAct, &QAction::triggered, this, &ZLVMainWidget::slotOpenAct);

    m_saveAct = new QAction(tr("Save Project"), this);
    m_saveAct->setShortcut(QKeySequence::Save);
    connect(m_saveAct, &QAction::triggered, this, &ZLVMainWidget::slotSaveProject);

    m_saveAsAct = new QAction(tr("Save Project as..."), this);
    m_saveAsAct->setShortcut(QKeySequence::SaveAs);
    connect(m_saveAsAct, &QAction::triggered, this, &ZLVMainWidget::slotSaveAsProject);

    m_previewAct = new QAction(tr("Preview"), this);
    connect(m_previewAct, &QAction::triggered, this, &ZLVMainWidget::slotPreviewProject);

    m_publishAct = new QAction(tr("Publish"), this);
    connect(m_publishAct, &QAction::triggered, this, &ZLVMainWidget::slotIssueProject);

    m_exitAct = new QAction(tr("Exit"), this);
    m_exitAct->setShortcut(QKeySequence::Quit);
    connect(m_exitAct, &QAction::triggered, this, &ZLVMainWidget::slotExit, Qt::QueuedConnection);

    // The window's key handler takes Ctrl+S, Ctrl+N and Ctrl+O; these two keys
    // work through their actions, also while the menu is closed.
    addAction(m_saveAsAct);
    addAction(m_exitAct);

    // Each language is named in its own language: the user looking for it
    // may not read the one shown now.
    m_chineseAct = new QAction(QString::fromUtf8("中文"), this);
    connect(m_chineseAct, &QAction::triggered, this, &ZLVMainWidget::slotChinese);
    m_englishAct = new QAction(QStringLiteral("English"), this);
    connect(m_englishAct, &QAction::triggered, this, &ZLVMainWidget::slotEnglish);
    m_japaneseAct = new QAction(QString::fromUtf8("日本語"), this);
    connect(m_japaneseAct, &QAction::triggered, this, &ZLVMainWidget::slotJapanese);
    m_germanAct = new QAction(QStringLiteral("Deutsch"), this);
    connect(m_germanAct, &QAction::triggered, this, &ZLVMainWidget::slotGerman);
    m_spanishAct = new QAction(QString::fromUtf8("Español"), this);
    connect(m_spanishAct, &QAction::triggered, this, &ZLVMainWidget::slotSpanish);
    m_frenchAct = new QAction(QString::fromUtf8("Français"), this);
    connect(m_frenchAct, &QAction::triggered, this, &ZLVMainWidget::slotFrench);

    m_aboutAct = new QAction(tr("About Orlavi Zelvano"), this);
    connect(m_aboutAct, &QAction::triggered, this, &ZLVMainWidget::slotSoft);

    m_companyAct = new QAction(tr("About ") + QLatin1String(kCompanyName), this);
    connect(m_companyAct, &QAction::triggered, this, &ZLVMainWidget::slotCompany);

    m_updateAct = new QAction(tr("Check for Update..."), this);
    connect(m_updateAct, &QAction::triggered, this, &ZLVMainWidget::slotUpdate);

    m_helpAct = new QAction(tr("Help Topics..."), this);
    m_helpAct->setShortcut(QKeySequence::HelpContents);
    connect(m_helpAct, &QAction::triggered, this, &ZLVMainWidget::slotHelp);

    m_saveShortcut = new QShortcut(QKeySequence::Save, this);
    m_saveShortcut->setAutoRepeat(false);
    connect(m_saveShortcut, &QShortcut::activated, this, &ZLVMainWidget::slotSaveProject);
}

void ZLVMainWidget::createMenus()
{
    const bool foreign = !isHomeEdition();
    m_fileMenu = new QMenu(tr("File"), this);
    m_fileMenu->addAction(m_newAct);
    m_fileMenu->addAction(m_openAct);
    m_fileMenu->addAction(m_saveAct);
    m_fileMenu->addAction(m_saveAsAct);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_previewAct);
    m_fileMenu->addAction(m_publishAct);
    m_fileMenu->addSeparator();
    m_recentMenu = m_fileMenu->addMenu(tr("Recent Projects"));
    m_recentMenu->setObjectName(QStringLiteral("menuRecentProjects"));
    m_fileMenu->addSeparator();
    if (foreign) {
        m_languageMenu = m_fileMenu->addMenu(tr("Language"));
        m_languageMenu->setObjectName(QStringLiteral("menuLanguage"));
        m_languageMenu->addAction(m_englishAct);
        m_languageMenu->addAction(m_japaneseAct);
    }
    m_helpMenu = m_fileMenu->addMenu(tr("help"));
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));
    m_helpMenu->addAction(m_helpAct);
    m_helpMenu->addSeparator();
    // The maker's site only where a real address is configured.
    if (ServiceEndpoints::isConfigured())
        m_helpMenu->addAction(m_companyAct);
    if (foreign)
        m_helpMenu->addAction(m_updateAct);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAct);
    m_fileMenu->addAction(m_exitAct);

    m_popupMenu = new QMenu(tr("File"), this);
    m_popupMenu->setObjectName(QStringLiteral("menuProgram"));
    m_popupMenu->addActions(m_fileMenu->actions());
}

void ZLVMainWidget::on_pbLogo_clicked()
{
    const QPoint where = ui->pbLogo->mapToGlobal(QPoint(0, 0)) + QPoint(0, 30);
    if (disconnect(m_recentMenu, nullptr, this, nullptr)) {
        m_recentMenu->clear();
        loadRecentProjects();
    }
    m_popupMenu->popup(where);
}

void ZLVMainWidget::keyPressEvent(QKeyEvent* event)
{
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
    QWidget::keyPressEvent(event);
}

void ZLVMainWidget::slotChinese()
{
    RunTimeInfo::instance()->setLanguage(1);
    changeLanguage();
}

void ZLVMainWidget::slotEnglish()
{
    RunTimeInfo::instance()->setLanguage(2);
    changeLanguage();
}

void ZLVMainWidget::slotJapanese()
{
    RunTimeInfo::instance()->setLanguage(3);
    changeLanguage();
}

void ZLVMainWidget::slotGerman()
{
    RunTimeInfo::instance()->setLanguage(4);
    changeLanguage();
}

void ZLVMainWidget::slotSpanish()
{
    RunTimeInfo::instance()->setLanguage(5);
    changeLanguage();
}

void ZLVMainWidget::slotFrench()
{
    RunTimeInfo::instance()->setLanguage(6);
    changeLanguage();
}

void ZLVMainWidget::changeLanguage()
{
    if (isHomeEdition())
        return;
    if (!m_translator)
        m_translator = new QTranslator(this);
    const QString file = RunTimeInfo::instance()->getQmFileName();
    if (m_translator->load(file))
        QCoreApplication::installTranslator(m_translator);
    else
        qDebug() << "language: cannot load" << file;
    QtTranslations::install(RunTimeInfo::instance()->getLanguageCode());
    ZLVAppLook::applyFont(RunTimeInfo::instance()->getLanguage());
    rememberProject();
    if (currentPage() == m_logicPage)
        reloadLogicPage();
}

void ZLVMainWidget::changeEvent(QEvent* event)
{
    if (ui && event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(RunTimeInfo::instance()->getProductName());
        retranslateActions();
    }
    if (ui && event->type() == QEvent::WindowStateChange)
        ui->pbMaximized->setChecked(!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
    QWidget::changeEvent(event);
}

void ZLVMainWidget::retranslateActions()
{
    m_savedNotice->setText(tr("The current content is saved"));
    if (isHomeEdition())
        return;
    ui->pbYulan->setToolTip(tr("Preview"));
    ui->pbFabu->setToolTip(tr("Publish"));
    updateCaption();
    m_newAct->setText(tr("New Project"));
    m_openAct->setText(tr("Open Project"));
    m_saveAct->setText(tr("Save Project"));
    m_saveAsAct->setText(tr("Save Project as..."));
    m_previewAct->setText(tr("Preview"));
    m_publishAct->setText(tr("Publish"));
    m_recentMenu->setTitle(tr("Recent Projects"));
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
    m_helpMenu->setTitle(tr("help"));
    m_aboutAct->setText(tr("About Zelvano"));
    m_companyAct->setText(tr("About ") + QLatin1String(kCompanyName));
    m_updateAct->setText(tr("Check for Update"));
    m_helpAct->setText(tr("Help Center"));
    m_exitAct->setText(tr("Exit"));
}

void ZLVMainWidget::slotHelp()
{
    // The guide is a folder of HTML pages per language, opened in the user's
    // browser: a compiled help file has no viewer on most desktops.
    const QString language = isHomeEdition() ? QStringLiteral("cn") : RunTimeInfo::instance()->getLanguageCode();
    const QString path =
        ZLVFileUtils::getAppPath() + QStringLiteral("/document/zlv_help_%1/index.html").arg(language);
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
    auto* about = new ZelvanoDialog;
    about->exec();
}

void ZLVMainWidget::slotCompany()
{
    openWithDesktop(ServiceEndpoints::url(isHomeEdition() ? QStringLiteral("/cn/") : QStringLiteral("/en/")));
}
