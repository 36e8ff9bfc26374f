/*
 * Leads the user to a loaded project by one of three ways: a new one from a name and a folder, a
 * chosen file, or a double-clicked recent entry. Each way checks its input, settles a modified
 * open project, has the session create or load, and ends in handOver; a failure on the way leaves
 * the dialog open. The session is either lent through useProjectSession or made on first use.
 * Closing without a project goes through reject, which emits sigClose, while handOver emits
 * sigShowMainDlg and accepts.
 */
#include "zlvstartdialog.h"
#include "ui_zlvstartdialog.h"

#include "commonalitymessagedlg.h"
#include "comresizer.h"
#include "configdata.h"
#include "plaintexttip.h"
#include "projectfilereader.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QLabel>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const char kErrorStyle[] = "border-width: 1px;border-style: solid; border-color: red";
const char kEditedStyle[] = "border-width: 0px;";

} // namespace

ZLVStartDialog::ZLVStartDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ZLVStartDialog)
    , m_config(ConfigData::instance())
{
    // setupUi also connects slots such as on_pbNew_clicked by their names, so renaming a widget or
    // such a slot cuts the connection without a compile error.
    ui->setupUi(this);
    setWindowIcon(QIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/Zelvano.ico"))));
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("starDialog.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    m_resizer = new COMResizer(this);
    m_resizer->setResizable(true, true);

    fillRecentProjects();

    ui->leName->setContextMenuPolicy(Qt::NoContextMenu);
    ui->leLocal->setContextMenuPolicy(Qt::NoContextMenu);
    // The frameless window has no system title bar, so eventFilter watches this frame for the
    // double click that maximizes or restores.
    ui->captionFrame->installEventFilter(this);

    // Fills both fields while the panel is still to be hidden, so that New shows a ready proposal.
    initDefaultProject();
    showNewProjectPanel(false);

    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &ZLVStartDialog::onDoubleClickedItem);
    // Has to come after showNewProjectPanel, which gives the focus to the name field even when it
    // hides the panel.
    ui->listWidget->setFocus();
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidget->setTextElideMode(Qt::ElideMiddle);

    setWindowTitle(tr("Start"));
}

ZLVStartDialog::~ZLVStartDialog()
{
    delete ui;
}

void ZLVStartDialog::fillRecentProjects()
{
    // The settings give the oldest first; the newest stands first here.
    const QStringList recent = m_config->getRecentProjects();
    const QIcon fileIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/start/recent_item.png")));
    // With the settings giving A, B, C, the loop runs from index 2 down to 0 and lists C, B, A.
    for (int i = recent.size() - 1; i >= 0; --i) {
        // The name tells projects apart; the folder below it is cut in the
        // middle, where paths share the least, and is whole in the tooltip.
        const QString path = recent.at(i);
        // For "/home/u/tour.v2.zlv" the first line is "tour.v2", since completeBaseName cuts only
        // the last suffix.
        const QString text = QFileInfo(path).completeBaseName() + QLatin1Char('\n') + QDir::toNativeSeparators(path);
        auto* item = new QListWidgetItem(fileIcon, text, ui->listWidget);
        // The shown text has two lines and native separators, so the path to open is kept apart in
        // the item's data.
        item->setData(Qt::UserRole, path);
        item->setToolTip(PlainTextTip::of(QDir::toNativeSeparators(path)));
    }
    showRecentEmptyState(recent.isEmpty());
}

void ZLVStartDialog::showRecentEmptyState(bool empty)
{
    // A first run has no recent projects: the column then says where to begin.
    if (empty && !m_noRecentLabel) {
        // Made only when the list is first found empty, then kept and merely shown or hidden. The
        // parent frame owns it.
        m_noRecentLabel = new QLabel(ui->frame_right);
        m_noRecentLabel->setObjectName(QStringLiteral("lbNoRecent"));
        m_noRecentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_noRecentLabel->setWordWrap(true);
        m_noRecentLabel->setTextFormat(Qt::RichText);
        // Inserted at the list's own index, so the label stands where the list would be.
        ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->listWidget), m_noRecentLabel);
        retranslateEmptyState();
    }
    if (m_noRecentLabel)
        m_noRecentLabel->setVisible(empty);
    // Of the label and the list, just one is visible at a time.
    ui->listWidget->setVisible(!empty);
}

// Called when the label is made and again on a language change, when the label may never have been
// needed.
void ZLVStartDialog::retranslateEmptyState()
{
    if (!m_noRecentLabel)
        return;
    // Both values go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside the picture path would not be taken for a marker. They are escaped because the label
    // reads its text as rich text.
    m_noRecentLabel->setText(QStringLiteral("<img src=\"%1\"><p>%2</p>")
                                 .arg(ZLVSkin::picturePath(QStringLiteral("skin/image/start/empty_recent.png")).toHtmlEscaped(),
                                      tr("No recent projects yet. Create a new project, or open a project file, and it "
                                         "will be listed here.").toHtmlEscaped()));
}

// ---------------------------------------------------------------- new project

QString ZLVStartDialog::freeProjectName(const QString& location)
{
    // Counts up from 1 to the first name without a folder: with "new project1" and "new project2"
    // present it gives "new project3". A plain file of that name does not count as taken.
    for (int n = 1;; ++n) {
        // The proposed name is the same in every language.
        const QString name = QStringLiteral("new project%1").arg(n);
        if (!QFileInfo(location + QLatin1Char('/') + name).isDir())
            return name;
    }
}

bool ZLVStartDialog::containsForbiddenCharacter(const QString& text)
{
    // Inside the brackets these characters stand for themselves, and one of them is enough:
    // "tour#1" is refused. The expression is static, so it is built once.
    static const QRegularExpression forbidden(QStringLiteral("[*?$#`~]"));
    return text.contains(forbidden);
}

// Both separators count on every platform. A name like "a/b" would otherwise point to a folder b
// inside a.
bool ZLVStartDialog::containsPathSeparator(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

void ZLVStartDialog::initDefaultProject()
{
    // The stored folder is used only while it still exists.
    QString location = m_config->m_projectPath;
    if (location.isEmpty() || !QFileInfo(location).isDir()) {
        // A fresh account may have no Documents folder yet: make it, or
        // fall back to the home folder.
        location = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // mkpath also returns true when the folder is already there, so the home folder is taken
        // only when Documents has no path or cannot be made.
        if (location.isEmpty() || !QDir().mkpath(location))
            location = QDir::homePath();
    }
    ui->leLocal->setText(location);
    // The name is free in this location only. Choosing another folder later does not renew it, so
    // on_pbConfirm_clicked tests for an existing folder again.
    ui->leName->setText(freeProjectName(location));
}

void ZLVStartDialog::showNewProjectPanel(bool show)
{
    const QList<QWidget*> panel{ui->leName, ui->leLocal, ui->lbLocal, ui->lbName,
                                ui->pbPreview, ui->pbCancel, ui->pbConfirm};
    for (QWidget* widget : panel)
        widget->setVisible(show);
    ui->leName->setFocus();
}

void ZLVStartDialog::on_pbNew_clicked(bool checked)
{
    showNewProjectPanel(!checked);
}

void ZLVStartDialog::on_pbCancel_clicked()
{
    showNewProjectPanel(false);
}

void ZLVStartDialog::on_pbPreview_clicked()
{
    const QString folder = chooseFolder(ZLVFileUtils::dialogStartFolder(m_config->m_lastProjectPath));
    // A cancelled chooser leaves the field, its error mark and the remembered folder as they were.
    if (folder.isEmpty())
        return;
    ui->leLocal->setText(folder);
    // setText does not emit textEdited, so the error mark has to be cleared here by hand.
    clearInputError(ui->leLocal);
    m_config->rememberLastFolder(folder);
}

// The message takes the place of the user's text, so the field is noted in m_fieldsWithError until
// it is edited. Writing the message does not clear the mark, because setText emits no textEdited.
void ZLVStartDialog::markInputError(QLineEdit* field, const QString& message)
{
    field->setStyleSheet(QString::fromLatin1(kErrorStyle));
    field->setText(message);
    m_fieldsWithError.insert(field);
}

// Unlike markInputError, this keeps the text and does not add the field to m_fieldsWithError, so
// what the field holds is still the user's input.
void ZLVStartDialog::markLocationError(const QString& message)
{
    // The path stays in its narrow field for the user to mend; the message
    // goes where it can be read whole.
    ui->leLocal->setStyleSheet(QString::fromLatin1(kErrorStyle));
    const QString location = ui->leLocal->text();
    showMessage(tr("hint"), location.isEmpty() ? message : message + QStringLiteral(":\n") + QDir::toNativeSeparators(location),
                tr("confirm"), QString());
}

void ZLVStartDialog::clearInputError(QLineEdit* field)
{
    field->setStyleSheet(QString::fromLatin1(kEditedStyle));
    m_fieldsWithError.remove(field);
}

void ZLVStartDialog::on_leName_textEdited(const QString& text)
{
    Q_UNUSED(text)
    clearInputError(ui->leName);
}

void ZLVStartDialog::on_leLocal_textEdited(const QString& text)
{
    Q_UNUSED(text)
    clearInputError(ui->leLocal);
}

// Tests both fields even when the first one fails, so one attempt shows a name error and a
// location error together.
bool ZLVStartDialog::checkInput()
{
    bool ok = true;
    // A field still showing its error holds no input of the user's.
    if (hasInputError(ui->leName)) {
        ok = false;
    } else {
        const QString name = ui->leName->text();
        // The first matching rule gives the message: "a#/b" is reported for its special character,
        // not for the separator.
        if (name.isEmpty()) {
            markInputError(ui->leName, tr("The project name cannot be empty, please re-enter"));
            ok = false;
        } else if (containsForbiddenCharacter(name)) {
            markInputError(ui->leName, tr("The project name contains special characters, please re-enter"));
            ok = false;
        } else if (containsPathSeparator(name)) {
            // The name is the project's folder and file name.
            markInputError(ui->leName, tr("The project name cannot contain \"/\" or \"\\\", please re-enter"));
            ok = false;
        }
    }

    if (hasInputError(ui->leLocal)) {
        ok = false;
    } else {
        const QString location = ui->leLocal->text();
        // An empty location is no folder either, so the empty case is tested first to get its own
        // message. Forbidden characters are looked for only in a folder that exists; a missing
        // "/data/a#b" is reported as missing.
        const bool isFolder = QFileInfo(location).isDir();
        if (location.isEmpty()) {
            markLocationError(tr("project path cannot be empty"));
            ok = false;
        } else if (isFolder && containsForbiddenCharacter(location)) {
            markLocationError(tr("The project path contains special characters, please re-enter"));
            ok = false;
        } else if (!isFolder) {
            markLocationError(tr("project path is not exist"));
            ok = false;
        }
    }
    return ok;
}

void ZLVStartDialog::on_pbConfirm_clicked()
{
    if (!checkInput())
        return;

    const QString name = ui->leName->text();
    const QString location = ui->leLocal->text();
    // The name "tour" in "/home/u" gives "/home/u/tour"; an existing folder there is refused, not
    // reused.
    const QString folder = location + QLatin1Char('/') + name;
    const QFileInfo folderInfo(folder);
    if (folderInfo.isDir()) {
        showMessage(tr("hint"), tr("project path is already exist!"), tr("confirm"), QString());
        return;
    }
    if (folderInfo.isFile() && !ProjectManger::instance()->isSameEdition(folder)) {
        showMessage(tr("Hint"), tr("Version Exceptions!"), tr("Confirm"), QString());
        return;
    }
    // Comes after the checks above, so the user is not asked about saving the open project for a
    // request that is refused anyway.
    if (!settleModifiedProject())
        return;
    if (!session().createProject(name, location)) {
        showMessage(tr("hint"), tr("No write permission for project path!"), tr("confirm"), QString());
        return;
    }
    handOver();
}

void ZLVStartDialog::on_leName_returnPressed()
{
    on_pbConfirm_clicked();
}

void ZLVStartDialog::on_leLocal_returnPressed()
{
    on_pbConfirm_clicked();
}

// ---------------------------------------------------------------- the project session

void ZLVStartDialog::useProjectSession(ProjectSession* session, bool replaceSettled)
{
    // The session stays the caller's and must live as long as this dialog uses it. replaceSettled
    // says that the question about a modified project is already dealt with, so
    // settleModifiedProject does not put it again.
    m_session = session;
    m_replaceSettled = replaceSettled;
}

// A lent session takes precedence. Otherwise the dialog makes its own on the first call and keeps
// it until handOver, so settling and loading go through the same object.
ProjectSession& ZLVStartDialog::session()
{
    if (m_session)
        return *m_session;
    if (!m_ownSession)
    {
        ProjectSessionUser* user = this;
        m_ownSession = std::make_unique<ProjectSession>(user);
    }
    return *m_ownSession;
}

// Questions from the session arrive here and use the same message box as the dialog's own notices.
int ZLVStartDialog::ask(const QString& title, const QString& text, const QString& centerText,
                        const QString& rightText)
{
    return showMessage(title, text, centerText, rightText);
}

bool ZLVStartDialog::settleModifiedProject()
{
    // False means that the open project must stay, and the callers then stop without changing
    // anything.
    return m_replaceSettled || session().settleBeforeReplace();
}

void ZLVStartDialog::handOver()
{
    // The main window is asked for before this dialog closes, so that the program is not left
    // without a visible window, which Qt by default takes as the end of the application. accept
    // does not pass through reject, so no sigClose follows.
    emit sigShowMainDlg();
    accept();
    // The main window's session takes over: one session saves the project.
    m_ownSession.reset();
}

// ---------------------------------------------------------------- open and recent

bool ZLVStartDialog::refuseUnopenable(const QString& path)
{
    // Speaks up only for a file that is no project. Other results, such as a missing file, return
    // false without a message.
    QString refusal;
    if (ProjectSession::checkOpen(path, &refusal) != ProjectSession::OpenCheck::NotAProject)
        return false;
    showMessage(tr("Hint"), refusal, tr("Confirm"), QString());
    return true;
}

// Returns true once the user has been told why the file cannot be opened. checkOpen's refusal text
// is shown only for NotAProject; the other cases have fixed texts, and AlreadyOpen words its text
// by the road taken.
bool ZLVStartDialog::refuseOpening(const QString& path, OpenRoad road)
{
    QString refusal;
    switch (ProjectSession::checkOpen(path, &refusal)) {
    case ProjectSession::OpenCheck::Openable:
        return false;
    case ProjectSession::OpenCheck::AlreadyOpen:
        if (road == OpenRoad::RecentList)
            showMessage(tr("tishi"), tr("the project already open!"), tr("confime"), QString());
        else
            showMessage(tr("Hint"), tr("project already open"), tr("Confirm"), QString());
        return true;
    case ProjectSession::OpenCheck::Missing:
        showMessage(tr("tishi"), tr("the project is not exist!"), tr("confime"), QString());
        return true;
    case ProjectSession::OpenCheck::NotAProject:
        showMessage(tr("Hint"), refusal, tr("Confirm"), QString());
        return true;
    case ProjectSession::OpenCheck::OtherEdition:
        showMessage(tr("Hint"), tr("Version Exceptions!"), tr("Confirm"), QString());
        return true;
    }
    // Reached only by a value outside the cases above, which is refused without a message.
    return true;
}

void ZLVStartDialog::openProjectFile(const QString& path)
{
    // A project another program holds, not opened read-only, leaves the user here.
    if (!session().loadProject(path))
        return;
    handOver();
}

void ZLVStartDialog::on_pbOpen_clicked()
{
    const QString path =
        ProjectFileReader::realPath(chooseProjectFile(ZLVFileUtils::dialogStartFolder(m_config->m_lastProjectPath)));
    // The order matters: the file is checked before the user is asked about a modified project, so
    // an unusable choice costs no save question.
    if (path.isEmpty() || refuseOpening(path, OpenRoad::OpenButton) || !settleModifiedProject())
        return;
    openProjectFile(path);
}

void ZLVStartDialog::onDoubleClickedItem(QListWidgetItem* item)
{
    if (!item)
        return;
    QString path = item->data(Qt::UserRole).toString();
    // fillRecentProjects gives each entry its path as data; the text serves only for an entry
    // without it.
    if (path.isEmpty())
        path = item->text();
    // Tested before realPath changes the path, so that removeRecentProject gets the same spelling
    // the settings gave.
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("tishi"), tr("the project is not exist!"), tr("confime"), QString());
        m_config->removeRecentProject(path);
        // Deleting the item also takes it out of the list, so count() below is already the new
        // number. When the last entry goes, the empty state appears.
        delete item;
        showRecentEmptyState(ui->listWidget->count() == 0);
        return;
    }
    path = ProjectFileReader::realPath(path);
    if (refuseOpening(path, OpenRoad::RecentList) || !settleModifiedProject())
        return;
    openProjectFile(path);
}

// ---------------------------------------------------------------- window

void ZLVStartDialog::on_pbClose_clicked()
{
    reject();
}

void ZLVStartDialog::reject()
{
    // The base call hides the dialog and ends a running exec first, so listeners of sigClose find
    // it already closed.
    QDialog::reject();
    emit sigClose();
}

int ZLVStartDialog::showMessage(const QString& title, const QString& text, const QString& centerText,
                                const QString& rightText)
{
    // An empty rightText makes a notice with one button, otherwise a question with two.
    CommonalityMessageDlg* box = rightText.isEmpty()
        ? new CommonalityMessageDlg(title, text, centerText, this)
        : new CommonalityMessageDlg(title, text, centerText, rightText, this);
    return box->exec();
}

QString ZLVStartDialog::chooseProjectFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("open project"), startFolder, QStringLiteral("*.zlv"));
}

QString ZLVStartDialog::chooseFolder(const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(this, QString(), startFolder);
}

bool ZLVStartDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true uses up the double click; other events go on to the base class.
    if (watched == ui->captionFrame && event->type() == QEvent::MouseButtonDblClick) {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ZLVStartDialog::keyPressEvent(QKeyEvent* event)
{
    // Neither Return nor Escape may close the dialog or press a button; Return
    // in the two fields confirms through their own signals.
    event->ignore();
}

// QDialog::closeEvent calls the virtual reject while the dialog is visible, so sigClose is emitted
// on this way too.
void ZLVStartDialog::closeEvent(QCloseEvent* event)
{
    // The window system's close (Alt+F4, the title bar) rejects the dialog
    // like its close button.
    QDialog::closeEvent(event);
}

// The empty-state label is made in code and not in the form, so retranslateUi does not reach it
// and it needs its own call.
void ZLVStartDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("Start"));
        retranslateEmptyState();
    }
}
