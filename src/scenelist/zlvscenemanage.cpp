/*
 * Shows the project's scenes and groups as tiles below a title row, and turns dropped files into
 * an import or a request to open a project. When ProjectManger reports a finished load,
 * onDataLoaded() rebuilds the list and sends progress back through sigUpdateProgress. The title
 * text is written in onSceneCount() alone; imports, loads, model changes, list signals and a
 * language change all end there. It depends on m_nMode and m_addedByImport, so both must be set
 * before it is called.
 */
#include "zlvscenemanage.h"

#include "commonalitymessagedlg.h"
#include "filenamesuffix.h"
#include "groupmanger.h"
#include "listitemabs.h"
#include "modelchange.h"
#include "projectmanger.h"
#include "scenelistcommands.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlvfileutils.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

ZLVSceneManage::ZLVSceneManage(QWidget* parent)
    : ZLVSceneManage(0, parent)
{
}

ZLVSceneManage::ZLVSceneManage(int mode, QWidget* parent)
    : QWidget(parent)
    , m_nMode(mode)
{
    // Creates the frame, title and buttons that the rest of the constructor fills and connects, so
    // it has to come first.
    buildForm();
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("sceneManger.qss")));

    m_pList = new SceneListWidget();
    m_pList->initFlowLayout(20, 25, 25);
    m_pList->setListType(LT_Manage);
    m_pList->initList();
    m_pListLayout = new QVBoxLayout(m_thumbFrame);
    m_pListLayout->setContentsMargins(0, 0, 0, 0);
    m_pListLayout->addWidget(m_pList);

    // The list supplies the menu, so the button and the list share one source of commands.
    m_pbOperate->setMenu(m_pList->createContextMenu());
    buildSortMenu();
    onSceneCount();

    ProjectManger* project = ProjectManger::instance();
    connect(project, &ProjectManger::sigLoadFinish, this, &ZLVSceneManage::onDataLoaded);
    connect(project, &ProjectManger::sigImportEnded, this, &ZLVSceneManage::onImportEnded);
    connect(m_pList, &SceneListWidget::sigSceneCountChanged, this, &ZLVSceneManage::onSceneCount);
    if (GroupManger* root = project->getRootGroup())
        connect(root, &GroupManger::sigCountChange, this, &ZLVSceneManage::onSceneCount);
    connect(this, &ZLVSceneManage::sigUpdateProgress, project, &ProjectManger::sigProgressStepOnly);
    setAcceptDrops(true);
    // The button only shows the selection: asking for the selected tiles
    // would select the tile pressed last again.
    connect(m_pList, &SceneListWidget::sigSelectionChanged, this,
            [this]() { m_pbOperate->setVisible(m_pList->hasSelection()); });
    // The title counts the project's scenes, whichever list changed them.
    connect(project, &ProjectManger::sigModelChanged, this, [this](const ModelChange& change) {
        // Order changes refresh the title, and so do scene changes that name no field. A change to
        // one named field of a scene leaves the number of scenes alone and is skipped.
        if (change.subject == ModelChange::Subject::Order
            || (change.field.isEmpty() && change.subject == ModelChange::Subject::Scene))
            onSceneCount();
    });
    // Nothing is selected yet; from here on sigSelectionChanged decides whether the button shows.
    m_pbOperate->hide();
}

ZLVSceneManage::~ZLVSceneManage() = default;

void ZLVSceneManage::buildForm()
{
    setObjectName(QStringLiteral("ZLVSceneManage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(563, 415);
    auto* vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);

    m_titleFrame = new QFrame(this);
    m_titleFrame->setObjectName(QStringLiteral("titleFrame"));
    m_titleFrame->setFrameShape(QFrame::StyledPanel);
    m_titleFrame->setFrameShadow(QFrame::Raised);
    m_titleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* titleBox = new QVBoxLayout(m_titleFrame);
    titleBox->setObjectName(QStringLiteral("verticalLayout_2"));
    titleBox->setSpacing(0);
    titleBox->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(5);
    // Keeps the row's own top and bottom margins while clearing the sides; qMax() turns a negative
    // margin into 0.
    int top = -1, bottom = -1;
    row->getContentsMargins(nullptr, &top, nullptr, &bottom);
    row->setContentsMargins(0, qMax(top, 0), 0, qMax(bottom, 0));
    m_titleLabel = new QLabel(m_titleFrame);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setWordWrap(true);
    m_pbOperate = new QPushButton(m_titleFrame);
    m_pbOperate->setObjectName(QStringLiteral("pbOperate"));
    m_pbSort = new QPushButton(m_titleFrame);
    m_pbSort->setObjectName(QStringLiteral("pbSort"));
    row->addWidget(m_titleLabel);
    row->addWidget(m_pbOperate);
    row->addWidget(m_pbSort);
    titleBox->addLayout(row);
    vbox->addWidget(m_titleFrame);

    m_thumbFrame = new QFrame(this);
    m_thumbFrame->setObjectName(QStringLiteral("thumbailFram"));
    m_thumbFrame->setFrameShape(QFrame::StyledPanel);
    m_thumbFrame->setFrameShadow(QFrame::Raised);
    vbox->addWidget(m_thumbFrame);
    // The button texts are set there and not at creation, so that a language change can repeat the
    // step.
    retranslate();
}

void ZLVSceneManage::retranslate()
{
    m_pbOperate->setText(tr("Operate"));
    m_pbSort->setText(tr("Sort"));
}

void ZLVSceneManage::buildSortMenu()
{
    m_pSortMenu = new QMenu(this);
    // Created without text: retranslateSortMenu() names both actions now and again after each
    // sigChangeLanguage, so the actions and their connections last through a change of language.
    m_pAscending = m_pSortMenu->addAction(QString());
    m_pDescending = m_pSortMenu->addAction(QString());
    retranslateSortMenu();
    m_pbSort->setMenu(m_pSortMenu);
    connect(m_pAscending, &QAction::triggered, this, [this]() { m_pList->commands().sortByName(true); });
    connect(m_pDescending, &QAction::triggered, this, [this]() { m_pList->commands().sortByName(false); });
    connect(this, &ZLVSceneManage::sigChangeLanguage, this, &ZLVSceneManage::retranslateSortMenu);
}

void ZLVSceneManage::retranslateSortMenu()
{
    m_pAscending->setText(tr("Ascending Order"));
    m_pDescending->setText(tr("Descending Order"));
}

// Changes the mode before refreshing the title, since onSceneCount() reads it: mode 1 keeps the
// text as it stands, and a return to mode 0 writes it anew. The list gets the focus even when the
// mode stays the same.
void ZLVSceneManage::setMode(int mode)
{
    if (mode != m_nMode) {
        m_nMode = mode;
        onSceneCount();
        m_pList->setListType(LT_Manage);
    }
    m_pList->setFocus();
}

int ZLVSceneManage::firstSceneId() const
{
    return m_pList ? m_pList->firstSceneId() : -1;
}

QString ZLVSceneManage::titleText() const
{
    return m_titleLabel->text();
}

// Asks isHidden() because isVisible() is also false whenever the page itself is not on screen;
// this tells only whether the button was hidden.
bool ZLVSceneManage::isOperateVisible() const
{
    return !m_pbOperate->isHidden();
}

void ZLVSceneManage::onSceneCount()
{
    if (m_nMode != 0)
        return;
    // Says what the last import added; else what the project holds.
    ProjectManger* project = ProjectManger::instance();
    // The order of the cases matters: without an open project neither count is shown, and the
    // result of an import takes precedence over the project's total.
    if (!project->isProjectOpen())
        m_titleLabel->setText(tr("No project is open. Create a new project or open one to add scenes."));
    else if (m_addedByImport > 0)
        m_titleLabel->setText(
            tr("%1 scenes are added successfully, click the images to edit the Initial View and Locations ect.")
                .arg(m_addedByImport));
    else
        m_titleLabel->setText(tr("The project has %n scene(s). Click a picture to edit its initial view, locations "
                                 "and more.",
                                 nullptr, project->getSceneCount()));
}

void ZLVSceneManage::onImportEnded(int added)
{
    // Replaces the earlier number instead of adding to it: imports of 3 and then 5 scenes show 5,
    // and one that added 0 brings back the project's total.
    m_addedByImport = added;
    onSceneCount();
}

// Rebuilds the list from the project: one tile for each group other than the root, and one for
// each main scene in the root.
void ZLVSceneManage::onDataLoaded()
{
    m_pList->clearItems(false);
    ProjectManger* project = ProjectManger::instance();
    const int total = project->getSceneCount();
    int loaded = 0;
    // Starts at -1 so that the first step is reported even at 0 percent.
    int shownPercent = -1;
    // A step is told only when the bar would move: every step redraws the
    // window, and a project has far more tiles than the bar has steps.
    const auto step = [&]() {
        // Multiplied as qint64 so that large counts cannot overflow an int. With 400 scenes, the
        // first three steps of one scene give 0 and are told once; the fourth gives 1 and is told
        // again. An empty project counts as 100, which also avoids dividing by zero.
        const int percent = total > 0 ? int(qint64(loaded) * 100 / total) : 100;
        if (percent == shownPercent)
            return;
        shownPercent = percent;
        emit sigUpdateProgress(loaded, total);
    };
    // A local copy: step() emits a signal in the middle of the loop, and a receiver that altered
    // the project's list would otherwise disturb the iteration.
    const QList<GroupManger*> groups = project->m_groups;
    m_pList->beginAddingTiles();
    for (GroupManger* group : groups) {
        if (!group->isRoot()) {
            m_pList->addGroupItem(group, -1);
            // Progress counts scenes, not tiles: a group with 30 scenes moves it by 30 at once,
            // though only one tile was added.
            loaded += group->getSceneCount(true);
            step();
            continue;
        }
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            if (scene->isMainScene())
                m_pList->addSceneItem(scene, -1);
            // Counted outside the condition, so a root scene that gets no tile still moves the
            // progress.
            ++loaded;
            step();
        }
    }
    // Tiles were added group by group; the sort settles their common order before the batch is
    // closed.
    m_pList->sortByInsertLocal();
    m_pList->endAddingTiles();
    // Cleared before the title is written, or the page would announce an import made before this
    // load.
    m_addedByImport = 0;
    onSceneCount();
}

void ZLVSceneManage::changeEvent(QEvent* event)
{
    // The sort menu is not touched here directly: sigChangeLanguage reaches retranslateSortMenu()
    // through the connection made in buildSortMenu().
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        onSceneCount();
        emit sigChangeLanguage();
    }
    QWidget::changeEvent(event);
}

// Accepts every drag without looking at it; what the files are is decided after the drop.
void ZLVSceneManage::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ZLVSceneManage::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    handleDroppedFiles(paths);
    event->acceptProposedAction();
}

void ZLVSceneManage::handleDroppedFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    ProjectManger* project = ProjectManger::instance();
    // Only a project file dropped on its own is treated as one. Dropped together with others, it
    // goes through the picture filter below like any other file.
    if (paths.size() == 1 && ZLVFileUtils::isProjectFile(paths.first())) {
        if (paths.first() == project->m_projectFilePath) {
            auto* box = new CommonalityMessageDlg(tr("hint"), tr("The project has been opened."), tr("confirm"), this);
            box->exec();
            return;
        }
        emit sigOpenProjectFile(paths.first());
        return;
    }
    // Sorted out by file name alone, without opening the files. The list may end up empty and is
    // still handed to importImages().
    QStringList pictures;
    for (const QString& path : paths) {
        if (FileNameSuffix::isPicture(QFileInfo(path).fileName()))
            pictures.append(path);
    }
    // Importing needs an open project; the list refuses otherwise.
    m_pList->importImages(pictures);
}
