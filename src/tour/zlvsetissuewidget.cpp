/*
 * Form for a tour's publish settings, with the settings store (MainDlgConfig) as the single source
 * of truth. Edits in the fields go to the store through the connections made in connectEdits, and
 * showStore fills the fields back from it when a project loads or the model changes. m_showing is
 * raised during such filling, so that the fields' own signals aren't taken for edits. Before
 * publishing, the stored values are checked, and a folder that the author did not choose here can
 * be offered for confirmation. Chosen music and logo files are copied into the project, and
 * uploading is tied to an account login.
 */
#include "zlvsetissuewidget.h"
#include "ui_zlvsetissuewidget.h"

#include "accountloginwidget.h"
#include "cefmanager.h"
#include "commonalitymessagedlg.h"
#include "maindlgconfig.h"
#include "placeholderaddress.h"
#include "projectmanger.h"
#include "publishfolderapprovals.h"
#include "publishpathrules.h"
#include "zlvfileutils.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QtDebug>

namespace {

const char* const kAccountPicture = "default-60_60.jpg";

} // namespace

// The guard named building lasts until the constructor returns. The showStore call at the end
// restores m_showing to true, not false, so the fields count as being filled throughout.
ZLVSetIssueWidget::ZLVSetIssueWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZLVSetIssueWidget)
    , m_config(MainDlgConfig::instance())
{
    ui->setupUi(this);
    // Filling the form is no edit.
    const QScopedValueRollback<bool> building(m_showing, true);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("issue.qss")));
    // The tour leaves out a right-click entry that leads nowhere: say so.
    connect(ui->leUnitLink, &QLineEdit::textChanged, this, [this](const QString& link) {
        ui->lbUnitLinkNotPublished->setVisible(PlaceholderAddress::leadsNowhere(link));
    });
    // The note keeps its room while hidden: it comes and goes as the author
    // types an address, and the fields below must not move under the mouse.
    QSizePolicy notePolicy = ui->lbUnitLinkNotPublished->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    ui->lbUnitLinkNotPublished->setSizePolicy(notePolicy);
    // Hidden before showStore runs: an empty stored link leaves the field unchanged, so
    // textChanged does not fire and nothing else would hide the note.
    ui->lbUnitLinkNotPublished->hide();
    // The ranges must be in place before showStore, because a spin box clamps setValue to its
    // current range, which is 0 to 99 by default. They also precede connectEdits, as setRange
    // itself can move the value and emit valueChanged.
    ui->sbAutoRotate->setRange(MainDlgConfig::kMinIdleSeconds, MainDlgConfig::kMaxSeconds);
    ui->sbNextScene->setRange(MainDlgConfig::kMinSceneSeconds, MainDlgConfig::kMaxSeconds);
    fillModeItems();
    ui->frame_account->hide();
    connect(m_config, &MainDlgConfig::sigLoadEnd, this, &ZLVSetIssueWidget::onLoadData);
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &ZLVSetIssueWidget::onModelChanged);
    connectEdits();

    // The logo settings pass through the settings store but are not offered.
    const QList<QWidget*> logoControls{ui->lbUnit,    ui->leUnit,   ui->pbDirLogo, ui->lbShowLocal, ui->chbLeft,
                                       ui->chbCenter, ui->chbRight, ui->lbLink,   ui->leLink};
    // Although hidden, these controls are still connected and filled, so showStore and
    // logoPositionShown can rely on them.
    for (QWidget* logoControl : logoControls)
        logoControl->hide();
    showStore();
}

ZLVSetIssueWidget::~ZLVSetIssueWidget()
{
    // Frees only the struct of pointers; the widgets are children of this form and go with it.
    delete ui;
}

// ---------------------------------------------------------------- settings for others

QString ZLVSetIssueWidget::tourTitle() const
{
    return m_config->m_roamingTitle;
}

// An unset name gives "issue" here, but publishSettingsCheck reads the store directly and still
// refuses an empty name.
QString ZLVSetIssueWidget::fileName() const
{
    const QString name = m_config->m_fileName;
    return name.isEmpty() ? QStringLiteral("issue") : name;
}

QString ZLVSetIssueWidget::publishDir() const
{
    return m_config->m_issueAddress;
}

bool ZLVSetIssueWidget::isUploadChecked() const
{
    return m_config->m_issueToVR;
}

bool ZLVSetIssueWidget::isOpenOutputChecked() const
{
    return m_config->m_openOutput;
}

// ---------------------------------------------------------------- the store

void ZLVSetIssueWidget::connectText(QLineEdit* edit, void (MainDlgConfig::*set)(const QString&))
{
    // The guard is read when the signal arrives, not when the connection is made. If a store
    // change brings showStore back while the author types, showText finds the same text and leaves
    // the cursor alone.
    connect(edit, &QLineEdit::textChanged, this, [this, set](const QString& text) {
        if (!m_showing)
            (m_config->*set)(text);
    });
}

void ZLVSetIssueWidget::connectEdits()
{
    connectText(ui->leRoamTitle, &MainDlgConfig::setTourTitle);
    connectText(ui->leFileName, &MainDlgConfig::setOutputName);
    // A folder entered by hand counts as the author's own choice, so publishFolderToConfirm does
    // not ask about it. The guard keeps folders that merely came from the store out of that set.
    connect(ui->leIssueAdress, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_showing)
            return;
        m_config->setPublishFolder(text);
        m_foldersChosenHere.insert(PublishPathRules::normalised(text));
    });
    connectText(ui->leBackgroundMusic, &MainDlgConfig::setMusicFile);
    connectText(ui->leUnitName, &MainDlgConfig::setUnitName);
    connectText(ui->leUnitLink, &MainDlgConfig::setUnitLink);
    connectText(ui->leUnit, &MainDlgConfig::setLogoSource);
    connectText(ui->leLink, &MainDlgConfig::setLogoLink);
    // The inner lambda copies the setter's pointer, since it runs long after connectBox and its
    // parameters are gone.
    const auto connectBox = [this](QAbstractButton* box, void (MainDlgConfig::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, set](bool on) {
            if (!m_showing)
                (m_config->*set)(on);
        });
    };
    connectBox(ui->chbBackMusic, &MainDlgConfig::setMusicLoops);
    connectBox(ui->chbIssueVR, &MainDlgConfig::setUploadChosen);
    connectBox(ui->chbOpenOutput, &MainDlgConfig::setOpenOutput);
    connectBox(ui->chbAutoRotate, &MainDlgConfig::switchIdleRotation);
    connectBox(ui->chbBackHor, &MainDlgConfig::setRestoreTilt);
    connectBox(ui->chbDefaultFOV, &MainDlgConfig::setRestoreFov);
    connectBox(ui->chbNextScene, &MainDlgConfig::setChangeScene);
    // One toggle says nothing about the other two boxes, so the position is worked out anew from
    // all three.
    for (QAbstractButton* box : {ui->chbLeft, ui->chbCenter, ui->chbRight}) {
        connect(box, &QAbstractButton::toggled, this, [this] {
            if (!m_showing)
                m_config->setLogoPosition(logoPositionShown());
        });
    }
    // In Qt 5 valueChanged also exists with a QString argument; the int version has to be picked
    // by type.
    const auto valueChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(ui->sbAutoRotate, valueChanged, this, [this](int seconds) {
        if (!m_showing)
            m_config->setIdleSeconds(seconds);
    });
    connect(ui->sbNextScene, valueChanged, this, [this](int seconds) {
        if (!m_showing)
            m_config->setSceneSeconds(seconds);
    });
}

// Settles any mix of ticks to one position: left wins over the rest, and right counts only while
// centre is off. Left and right together give "left", centre and right give "center", and so does
// no tick at all.
QString ZLVSetIssueWidget::logoPositionShown() const
{
    if (ui->chbLeft->isChecked())
        return QStringLiteral("left");
    if (!ui->chbCenter->isChecked() && ui->chbRight->isChecked())
        return QStringLiteral("right");
    return QStringLiteral("center");
}

// Folders chosen for the project before must not count for the one just read. The store is settled
// before showStore, so the fields show the settled values.
void ZLVSetIssueWidget::onLoadData()
{
    m_foldersChosenHere.clear();
    m_config->settlePublishSettings();
    showStore();
}

// Project changes matter as well as tour settings, because the mode box shows the guide setting,
// which the project holds.
void ZLVSetIssueWidget::onModelChanged(const ModelChange& change)
{
    if (change.subject == ModelChange::Subject::TourSettings || change.subject == ModelChange::Subject::Project)
        showStore();
}

// Each setter below may emit a change signal; with m_showing raised, the handlers ignore it. The
// rollback restores the former value instead of plain false, which keeps an outer guard intact.
void ZLVSetIssueWidget::showStore()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    const MainDlgConfig& store = *m_config;
    // A field that shows the value already keeps its cursor and selection.
    const auto showText = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    showText(ui->leRoamTitle, store.m_roamingTitle);
    showText(ui->leFileName, store.m_fileName);
    showText(ui->leIssueAdress, store.m_issueAddress);
    showText(ui->leBackgroundMusic, store.m_bgMusicSrc);
    showText(ui->leUnitName, store.m_unitName);
    showText(ui->leUnitLink, store.m_unitLink);
    showText(ui->leUnit, store.m_logoSrc);
    showText(ui->leLink, store.m_logoHref);
    ui->chbLeft->setChecked(store.m_logoPosition == QLatin1String("left"));
    ui->chbRight->setChecked(store.m_logoPosition == QLatin1String("right"));
    // Centre is derived from the other two, so an empty or unfamiliar stored position shows as
    // centre, matching the fallback in logoPositionShown.
    ui->chbCenter->setChecked(!ui->chbLeft->isChecked() && !ui->chbRight->isChecked());
    ui->chbBackMusic->setChecked(store.m_bgMusicLoop);
    ui->chbIssueVR->setChecked(store.m_issueToVR);
    ui->chbOpenOutput->setChecked(store.m_openOutput);
    ui->chbAutoRotate->setChecked(store.m_lazyType);
    // A stored time outside the range is shown clamped, but the guard keeps the clamped number
    // from being written to the store.
    ui->sbAutoRotate->setValue(store.m_lazyTime);
    ui->chbBackHor->setChecked(store.m_changeTilt);
    ui->chbDefaultFOV->setChecked(store.m_changeFov);
    ui->chbNextScene->setChecked(store.m_changeScene);
    ui->sbNextScene->setValue(store.m_changeSceneTime);
    // Follows the stored switch, not the box's signal, so the frame changes when showStore runs.
    ui->frame_5->setVisible(store.m_lazyType);
    // Index 0 is the first entry of fillModeItems and stands for InitialDisplayMode being true;
    // on_comboPubMode_currentIndexChanged maps it back the same way, so the order of entries must
    // hold.
    ui->comboPubMode->setCurrentIndex(ProjectManger::instance()->m_guideSetting.InitialDisplayMode ? 0 : 1);
}

// ---------------------------------------------------------------- validation

bool ZLVSetIssueWidget::checkPublishSettings()
{
    const QString problem = publishSettingsProblem();
    if (problem.isEmpty())
        return true;
    showHint(problem);
    return false;
}

// Returns the message to show, or an empty string when publishing may go ahead. Unlike
// publishSettingsCheck it touches the disk: a missing publish folder is created, parents included.
QString ZLVSetIssueWidget::publishSettingsProblem()
{
    QString problem = publishSettingsCheck();
    const QString folder = m_config->m_issueAddress;
    // The folder is made only once it is known to be a good place.
    if (problem.isEmpty() && !QFileInfo::exists(folder) && !QDir().mkpath(folder))
        problem = tr("Failed to create directory!");
    if (!problem.isEmpty())
        qWarning() << "publish settings:" << problem;
    return problem;
}

// Reports only the first problem found. The empty name and folder are ruled out first, so
// publishFolderProblem gets a value for both.
QString ZLVSetIssueWidget::publishSettingsCheck() const
{
    QString problem;
    const QString folder = m_config->m_issueAddress;
    if (m_config->m_roamingTitle.isEmpty())
        problem = tr("Roaming headlines cannot be empty!");
    else if (m_config->m_fileName.isEmpty())
        problem = tr("file name cannot be empty!");
    else if (folder.isEmpty())
        problem = tr("issue Address error!");
    else
        problem = publishFolderProblem(folder);
    return problem;
}

// Returns the folder the author should be asked about, or an empty string when there is nothing to
// ask. For a project in D:/p, D:/p/Output needs no question, while D:/web is returned unless it
// was chosen in this form or approved for this project file. Empty and relative folders are left
// to the publish checks, which refuse them.
QString ZLVSetIssueWidget::publishFolderToConfirm() const
{
    const QString folder = m_config->m_issueAddress;
    const ProjectManger* project = ProjectManger::instance();
    if (folder.isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(folder))
        || PublishPathRules::isSameOrInside(folder, project->m_projectDir)
        || m_foldersChosenHere.contains(PublishPathRules::normalised(folder))
        || PublishFolderApprovals::isApproved(project->m_projectFilePath, folder))
        return QString();
    return folder;
}

void ZLVSetIssueWidget::rememberPublishFolder()
{
    const QString folder = m_config->m_issueAddress;
    if (folder.isEmpty() || PublishPathRules::isSameOrInside(folder, ProjectManger::instance()->m_projectDir))
        return;
    // Noted in memory before the approval is stored: if storing fails, the folder still counts as
    // chosen until the next project load, and only a warning is logged.
    m_foldersChosenHere.insert(PublishPathRules::normalised(folder));
    QString error;
    if (!PublishFolderApprovals::approve(ProjectManger::instance()->m_projectFilePath, folder, &error))
        qWarning() << "publish settings: the chosen publish folder could not be remembered:" << error;
}

QString ZLVSetIssueWidget::publishFolderProblem(const QString& folder) const
{
    // Before anything else: a relative folder is compared and made in the
    // folder the program runs in.
    const QString relative = PublishPathRules::relativeFolderProblem(folder);
    if (!relative.isEmpty())
        return relative;
    // An empty project folder skips the inside-the-project test, but checkOutputFolder still runs
    // with the folder and name together.
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    // Inside the project only its own Output folder may take the tour;
    // folders are compared by whole path components ("<project>2" is not inside).
    if (!projectDir.isEmpty() && PublishPathRules::isSameOrInside(folder, projectDir)
        && PublishPathRules::normalised(folder) != PublishPathRules::normalised(MainDlgConfig::projectOutputFolder()))
        return tr("issue Address error!");
    // The run deletes <folder>/<name> first: it must not be or hold the
    // project or the application.
    return PublishPathRules::checkOutputFolder(folder, m_config->m_fileName, projectDir, ZLVFileUtils::getAppPath());
}

// ---------------------------------------------------------------- controls

void ZLVSetIssueWidget::on_pbMusic_clicked()
{
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = chooseMusicFile(ZLVFileUtils::dialogStartFolder(project->m_musicPath));
    if (chosen.isEmpty())
        return;
    // Remembered before copying, so the next dialog starts from this choice even if the copy
    // fails.
    project->setMusicPath(chosen);
    const QString copy = copyIntoProject(chosen, QStringLiteral("/Sound"));
    // The name comes from the copy, which may be called something else than the chosen file. Only
    // the bare name is stored, whereas the logo keeps its full path.
    if (!copy.isEmpty())
        m_config->setMusicFile(QFileInfo(copy).fileName());
}

void ZLVSetIssueWidget::on_pbDir_clicked()
{
    const QString chosen = chooseFolder(ZLVFileUtils::dialogStartFolder(m_config->m_issueAddress));
    if (chosen.isEmpty())
        return;
    m_config->setPublishFolder(MainDlgConfig::withSingleSlashes(chosen));
    // Needed besides the field's handler: when showStore puts the new folder into the field,
    // m_showing is up and that handler records nothing.
    m_foldersChosenHere.insert(PublishPathRules::normalised(chosen));
}

void ZLVSetIssueWidget::on_chbIssueVR_clicked()
{
    if (m_loggedIn)
        return;
    // By the time clicked arrives, toggled has already written the new state to the store.
    // Unticking writes false again, so upload stays off unless onLoginData ticks the box.
    ui->chbIssueVR->setChecked(false);
    openAccountLogin();
}

void ZLVSetIssueWidget::onLoginData(QString id, QString format, QString userName, QString photo)
{
    Q_UNUSED(photo)
    m_userName = userName;
    ui->lbAccount->setText(userName);
    ui->lbIcon->setPixmap(QPixmap(ZLVFileUtils::getSkinImagePath() + QLatin1String(kAccountPicture)));
    ui->frame_account->show();
    m_loggedIn = true;
    // Set outside any m_showing guard on purpose of effect: toggled carries the choice to the
    // store. setChecked does not emit clicked, so the login is not opened again.
    ui->chbIssueVR->setChecked(true);
    m_accountId = id;
    m_accountKey = format;
}

// Unticking the box also switches upload off in the store, and with m_loggedIn false the next
// click on it opens the login.
void ZLVSetIssueWidget::on_pbLogout_clicked()
{
    ui->frame_account->hide();
    ui->chbIssueVR->setChecked(false);
    m_loggedIn = false;
    // The next login starts from the login form. Without a started browser
    // engine there are no cookies to forget.
    if (CefManager::current())
        CefManager::sharedProfile()->cookieStore()->deleteAllCookies();
}

void ZLVSetIssueWidget::on_pbPreview_clicked()
{
    emit sigPreviewClicked();
}

void ZLVSetIssueWidget::on_pbPublish_clicked()
{
    emit sigPublishClicked();
}

void ZLVSetIssueWidget::on_pbDirLogo_clicked()
{
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = chooseLogoFile(ZLVFileUtils::dialogStartFolder(project->m_imagePath));
    if (chosen.isEmpty())
        return;
    project->setImagePath(chosen);
    const QString copy = copyIntoProject(chosen, QStringLiteral("/Logo"));
    if (!copy.isEmpty())
        m_config->setLogoSource(copy);
}

// Returns the full path of the copy, or an empty string on failure, which callers take as leaving
// the store unchanged. subFolder brings its own leading slash: D:/t with "/Sound" and a.mp3 gives
// D:/t/Sound/a.mp3 if that name is free.
QString ZLVSetIssueWidget::copyIntoProject(const QString& file, const QString& subFolder)
{
    const QString folder = ProjectManger::instance()->m_projectDir + subFolder;
    // Another file of that name in the folder may be used elsewhere in the
    // project: the copy then takes a name of its own.
    const QString name = QDir().mkpath(folder) ? ZLVFileUtils::copyKeepingOthers(file, folder) : QString();
    if (!name.isEmpty())
        return folder + QLatin1Char('/') + name;
    qWarning() << "publish settings: could not copy" << file << "into" << folder;
    return QString();
}

void ZLVSetIssueWidget::on_comboPubMode_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current entry, which is no choice of mode.
    if (m_showing || index < 0)
        return;
    ProjectManger* project = ProjectManger::instance();
    // The whole setting is copied and one member changed, so its other members survive
    // setGuideSetting.
    GuideSetting setting = project->m_guideSetting;
    setting.InitialDisplayMode = index == 0;
    project->setGuideSetting(setting);
}

// ---------------------------------------------------------------- language

void ZLVSetIssueWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Setting the form's texts anew would put its initial texts into the
        // fields: they show the store's again.
        {
            const QScopedValueRollback<bool> showing(m_showing, true);
            ui->retranslateUi(this);
            // retranslateUi resets the label to its initial text, so the account name is put back
            // from m_userName.
            ui->lbAccount->setText(m_userName);
            fillModeItems();
        }
        showStore();
    }
    QWidget::changeEvent(event);
}

// Once the entries exist they are renamed in place, which keeps the current index. Clearing and
// refilling would drop the selection and land on the first entry.
void ZLVSetIssueWidget::fillModeItems()
{
    const QStringList items{tr("Default Mode"), tr("Guide Mode")};
    if (ui->comboPubMode->count() == items.size()) {
        for (int i = 0; i < items.size(); ++i)
            ui->comboPubMode->setItemText(i, items.at(i));
        return;
    }
    ui->comboPubMode->clear();
    ui->comboPubMode->addItems(items);
}

// ---------------------------------------------------------------- user side

void ZLVSetIssueWidget::showHint(const QString& text)
{
    auto* box = new CommonalityMessageDlg(tr("hint"), text, tr("confirm"));
    box->exec();
}

// This and the other two choosers return an empty string when the author cancels, and the callers
// then change nothing.
QString ZLVSetIssueWidget::chooseMusicFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("select a song"), startFolder, QStringLiteral("*.mp3"));
}

QString ZLVSetIssueWidget::chooseFolder(const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(this, QString(), startFolder, QFileDialog::ShowDirsOnly);
}

QString ZLVSetIssueWidget::chooseLogoFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("open Image"), startFolder,
                                        tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
}

void ZLVSetIssueWidget::openAccountLogin()
{
    // show returns at once, so the result comes later through onLoginData; if no login data
    // arrives, the upload box stays unticked.
    auto* login = new AccountLoginWidget(this);
    connect(login, &AccountLoginWidget::sigAccountLoginData, this, &ZLVSetIssueWidget::onLoginData);
    login->show();
}

