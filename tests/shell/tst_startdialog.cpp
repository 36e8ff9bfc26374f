/*
 * Drives the start dialog through its slots and fields, then checks the texts it shows, the
 * project it opens and what it leaves on disk. The tests build a ScriptedStartDialog, whose
 * overrides stand in for the message box and file choosers, so nothing modal waits for a user.
 * Where unsaved changes matter, a ProjectSession answered by a ScriptedSessionUser is handed in as
 * well. ProjectManger and ConfigData are singletons shared by the tests, so init() resets them
 * before a dialog is built from them. Loading ends only after the slot has returned, so tests wait
 * for it before they look at the loaded project.
 */
#include "configdata.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "projectsessionuser.h"
#include "shelltesthelpers.h"
#include "testsandbox.h"
#include "zlvstartdialog.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// One recorded call of showMessage(). Its other two arguments are dropped, so no test can check
// them.
struct ShownMessage
{
    QString title;
    QString text;
};

// The dialog with its message box and file choosers answered by the test.
class ScriptedStartDialog : public ZLVStartDialog
{
public:
    QList<ShownMessage> messages;
    QList<int> answers;     // taken in order; 1 when none is left
    // Stays set after a call, so clicking Open twice picks the same file twice. Empty plays a
    // cancelled chooser.
    QString fileToOpen;
    QString folderToChoose;
    // Both choosers append to this one list, so it also shows the order in which they were opened.
    QStringList startFolders; // where each file dialog was asked to open

    // The widgets are found by object name. A renamed widget makes findChild() return null, and
    // the tests use the pointer without checking it.
    QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("leName")); }
    QLineEdit* locationField() const { return findChild<QLineEdit*>(QStringLiteral("leLocal")); }
    QListWidget* recentList() const { return findChild<QListWidget*>(QStringLiteral("listWidget")); }
    // Lets a test compare number, order and wording of the messages in a single QCOMPARE.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ShownMessage& m : messages)
            texts << m.text;
        return texts;
    }

protected:
    // Records the message first and then uses up one answer, so a test queues its answers in the
    // order in which the questions come.
    int showMessage(const QString& title, const QString& text, const QString&, const QString&) override
    {
        messages.append({title, text});
        return answers.isEmpty() ? 1 : answers.takeFirst();
    }
    QString chooseProjectFile(const QString& startFolder) override
    {
        startFolders << startFolder;
        return fileToOpen;
    }
    QString chooseFolder(const QString& startFolder) override
    {
        startFolders << startFolder;
        return folderToChoose;
    }
};

// The project session the main window hands the dialog, its questions
// answered by the test.
class ScriptedSessionUser : public ProjectSessionUser
{
public:
    QStringList texts;
    QList<int> answers; // taken in order; 1 when none is left

    // Only the text is recorded, title and buttons are ignored. A test that queues nothing thus
    // answers each question with the centre button, which failedSaveKeepsModifiedProject relies on
    // to choose saving.
    int ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        return answers.isEmpty() ? CenterButton : answers.takeFirst();
    }
    // Does nothing, so a session that calls it goes straight on.
    void waitForCopy() override {}
};

// Compared as a whole string with the field's style sheet. A different spacing in the dialog's own
// text is enough to fail the tests, even if the border looks the same.
const char kErrorStyle[] = "border-width: 1px;border-style: solid; border-color: red";

} // namespace

class TestStartDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and also around every data row,
    // so a row does not meet the folders made by the row before it.
    void init();
    void cleanup();

    void proposesFirstFreeName();
    void checkInputMarksFields_data();
    void checkInputMarksFields();
    void errorTextIsNeverTakenAsInput();
    void editingClearsErrorMark();
    void choosingFolderClearsLocationError();
    void confirmCreatesProject_data();
    void confirmCreatesProject();
    void confirmRefusesExistingFolder();
    void confirmReportsUnmakeableSubFolders();
    void modifiedProjectQuestion_data();
    void modifiedProjectQuestion();
    void failedSaveKeepsModifiedProject();
    void openRefusesOpenProjectAndOtherEdition();
    void openLoadsAndRecords();
    void openThroughALinkTakesTheRealFile();
    void recentMissingProjectIsRemoved();
    void recentOpenProjectIsRefused();
    void recentProjectsShowNameFirst();
    void recentOtherEditionIsRefused();
    void escapeKeepsDialogCloseButtonEnds();
    void openRefusesFilesThatAreNoProject_data();
    void openRefusesFilesThatAreNoProject();
    void missingDocumentsFolderIsMade();
    void fileDialogsOpenInTheUsersFolders();

private:
    // Makes a project in the temporary folder and leaves it open in ProjectManger. Returns the
    // path of its project file; callers take an empty string as failure.
    QString openNewProject(const QString& name);

    // Held by pointer because QTemporaryDir cannot be pointed at another folder: each reset()
    // deletes the old folder with its contents, and init() puts a new one in its place.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Must run before a dialog is constructed, since the constructor already takes the location, the
// proposed name and the recent list from the state set here. A failed check in init() makes Qt
// Test skip the test function.
void TestStartDialog::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    ProjectManger::instance()->clearProject();
    // Not reset by clearProject; the save test marks its changes with it.
    ProjectManger::instance()->m_initNotRotate = false;
    ConfigData* config = ConfigData::instance();
    for (const QString& path : config->getRecentProjects())
        config->removeRecentProject(path);
    // The dialog proposes this folder as location, so tests that set only a name still create
    // their project inside the temporary folder.
    config->m_projectPath = m_dir->path();
    // With no last path the file choosers start in the Documents folder, which
    // fileDialogsOpenInTheUsersFolders expects.
    config->m_lastProjectPath.clear();
}

void TestStartDialog::cleanup()
{
    // The project is closed before its folder is deleted, so the singleton does not go on holding
    // a project whose files have just vanished.
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

QString TestStartDialog::openNewProject(const QString& name)
{
    return shelltest::createProject(m_dir->path(), name);
}

void TestStartDialog::proposesFirstFreeName()
{
    // Numbers 1 and 2 are taken by folders, so the search for a free name has to pass both and end
    // at 3.
    QDir(m_dir->path()).mkdir(QStringLiteral("new project1"));
    QDir(m_dir->path()).mkdir(QStringLiteral("new project2"));
    // A file of the next name is no folder and does not block it.
    QFile file(m_dir->path() + QStringLiteral("/new project4"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The name is the same in every language, its number filled in.
    for (const char* language : {"", "Chinese.qm", "Japanese.qm"}) {
        // Declared inside the loop, so each pass has its own translator and none carries over to
        // the next language.
        QTranslator translator;
        if (*language) {
            QVERIFY(translator.load(zlvtest::appDir() + QStringLiteral("/language/") + QLatin1String(language)));
            QCoreApplication::installTranslator(&translator);
        }
        ScriptedStartDialog dialog;
        // The constructor has filled the fields by now, so the translator is taken out before the
        // checks, which leave the function when they fail. For the pass that installed none, this
        // call has no effect.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.locationField()->text(), m_dir->path());
        QCOMPARE(dialog.nameField()->text(), QStringLiteral("new project3"));
    }
}

// Qt Test calls this before init(), when there is no temporary folder yet. The rows therefore
// carry the placeholder, which the test replaces once the folder exists.
void TestStartDialog::checkInputMarksFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location"); // "<tmp>" stands for the temporary folder
    QTest::addColumn<QString>("nameMessage");     // empty: the name passes
    QTest::addColumn<QString>("locationMessage"); // empty: the location passes

    QTest::newRow("both empty") << "" << ""
        << "The project name cannot be empty, please re-enter" << "project path cannot be empty";
    QTest::newRow("forbidden name") << "tour#1" << "<tmp>"
        << "The project name contains special characters, please re-enter" << "";
    QTest::newRow("every forbidden character") << "a*b?c$d`e~" << "<tmp>"
        << "The project name contains special characters, please re-enter" << "";
    // The test creates this folder, so it passes the existence check and is refused for its
    // character alone.
    QTest::newRow("existing location with #") << "tour" << "<tmp>/lot#7"
        << "" << "The project path contains special characters, please re-enter";
    QTest::newRow("missing location") << "tour" << "<tmp>/nowhere"
        << "" << "project path is not exist";
    // Has both faults, no folder and a forbidden character. The expected message shows that
    // existence is checked before the characters.
    QTest::newRow("missing location with #") << "tour" << "<tmp>/no#where"
        << "" << "project path is not exist";
    // The name is the project's folder and file name.
    QTest::newRow("name with a slash") << "Tours/Paris" << "<tmp>"
        << "The project name cannot contain \"/\" or \"\\\", please re-enter" << "";
    QTest::newRow("name with a backslash") << "Tours\\Paris" << "<tmp>"
        << "The project name cannot contain \"/\" or \"\\\", please re-enter" << "";
    QTest::newRow("valid") << "my tour" << "<tmp>" << "" << "";
}

void TestStartDialog::checkInputMarksFields()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, nameMessage);
    QFETCH(QString, locationMessage);
    location.replace(QStringLiteral("<tmp>"), m_dir->path());
    // Made for each row, though only the "lot#7" row uses it; the "nowhere" and "no#where" folders
    // must stay missing.
    QDir().mkpath(m_dir->path() + QStringLiteral("/lot#7"));

    ScriptedStartDialog dialog;
    dialog.nameField()->setText(name);
    dialog.locationField()->setText(location);
    // The result is true only if both fields pass. One bad field must not hide the other: with
    // both empty, the checks below expect two marked fields.
    QCOMPARE(dialog.checkInput(), nameMessage.isEmpty() && locationMessage.isEmpty());

    // Pairs each field with its expected message and the text typed into it, so one loop can judge
    // both.
    const struct { QLineEdit* field; QString message; QString input; } fields[] = {
        {dialog.nameField(), nameMessage, name},
        {dialog.locationField(), locationMessage, location},
    };
    for (const auto& f : fields) {
        // Tells the two ways of reporting apart: a refused name is overwritten by its message, a
        // refused location keeps what was typed.
        const bool inField = f.field == dialog.nameField();
        if (f.message.isEmpty()) {
            QCOMPARE(f.field->text(), f.input);
            QVERIFY(f.field->styleSheet() != QLatin1String(kErrorStyle));
        } else {
            // A name error fits its field; a location error keeps the path
            // there and is shown whole, with the path, in the message box.
            QCOMPARE(f.field->text(), inField ? f.message : f.input);
            QCOMPARE(f.field->styleSheet(), QString::fromLatin1(kErrorStyle));
        }
    }
    // Name errors never open a message box. With both fields empty there is still only one box,
    // the one for the location.
    if (locationMessage.isEmpty()) {
        QVERIFY(dialog.messages.isEmpty());
    } else {
        QCOMPARE(dialog.messages.size(), 1);
        QVERIFY(dialog.messages.first().text.startsWith(locationMessage));
        // Start and end are checked separately, which leaves the wording between message and path
        // free. For the empty location the end is an empty string, so this line holds by itself
        // there.
        QVERIFY(dialog.messages.first().text.endsWith(QDir::toNativeSeparators(location)));
    }
}

// A refused name is replaced in its field by the error text. Without the mark read by
// hasInputError(), the next confirm would see a non-empty text and create a project of that name.
void TestStartDialog::errorTextIsNeverTakenAsInput()
{
    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.nameField()->setText(QString());
    dialog.locationField()->setText(m_dir->path());

    dialog.on_pbConfirm_clicked();
    const QString nameError = dialog.nameField()->text();
    QCOMPARE(nameError, QStringLiteral("The project name cannot be empty, please re-enter"));

    // Confirm again without editing: the error text is no project name.
    dialog.on_pbConfirm_clicked();
    // Return in the name field is a second way to confirm and has to respect the mark too.
    dialog.on_leName_returnPressed();
    QCOMPARE(shown.count(), 0);
    QVERIFY(!QFileInfo::exists(m_dir->path() + QLatin1Char('/') + nameError));
    QCOMPARE(dialog.nameField()->text(), nameError);
    // The mark survives repeated confirms; it is lifted by an edit, not by another check.
    QVERIFY(dialog.hasInputError(dialog.nameField()));
    QVERIFY(dialog.messages.isEmpty());

    // The same for a location error that names no folder.
    dialog.nameField()->setText(QStringLiteral("tour"));
    // setText() does not emit textEdited, so the slot is called by hand to lift the mark as typing
    // would.
    dialog.on_leName_textEdited(QStringLiteral("tour"));
    dialog.locationField()->setText(m_dir->path() + QStringLiteral("/nowhere"));
    // Checked twice on purpose: the path stays in the field after the first refusal, so the second
    // call must judge the same path again and refuse it again.
    QVERIFY(!dialog.checkInput());
    QVERIFY(!dialog.checkInput());
    QCOMPARE(dialog.locationField()->text(), m_dir->path() + QStringLiteral("/nowhere"));
    QVERIFY(!dialog.hasInputError(dialog.nameField()));
}

// Both fields start out marked, so the test can show that an edit lifts the mark of the edited
// field and leaves the other alone.
void TestStartDialog::editingClearsErrorMark()
{
    ScriptedStartDialog dialog;
    dialog.nameField()->clear();
    dialog.locationField()->clear();
    QVERIFY(!dialog.checkInput());
    QVERIFY(dialog.hasInputError(dialog.nameField()));
    QCOMPARE(dialog.locationField()->styleSheet(), QString::fromLatin1(kErrorStyle));

    // A simulated key press emits textEdited as a real one does, which setText() would not.
    QTest::keyClick(dialog.nameField(), Qt::Key_X);
    QCOMPARE(dialog.nameField()->styleSheet(), QStringLiteral("border-width: 0px;"));
    QVERIFY(!dialog.hasInputError(dialog.nameField()));
    QCOMPARE(dialog.locationField()->styleSheet(), QString::fromLatin1(kErrorStyle));

    // Selecting first makes the typed path replace whatever the field holds instead of being added
    // to it.
    dialog.locationField()->selectAll();
    QTest::keyClicks(dialog.locationField(), m_dir->path());
    QCOMPARE(dialog.locationField()->styleSheet(), QStringLiteral("border-width: 0px;"));
    // The key press above left an arbitrary text in the name field. With a plain name there, the
    // result depends on the typed location.
    dialog.nameField()->setText(QStringLiteral("tour"));
    QVERIFY(dialog.checkInput());
}

// The folder chooser writes the location from code, not by typing, so it has to lift the error
// mark itself.
void TestStartDialog::choosingFolderClearsLocationError()
{
    ScriptedStartDialog dialog;
    dialog.locationField()->setText(m_dir->path() + QStringLiteral("/nowhere"));
    QVERIFY(!dialog.checkInput());

    dialog.folderToChoose = m_dir->path();
    dialog.on_pbPreview_clicked();
    QCOMPARE(dialog.locationField()->text(), m_dir->path());
    // The chosen folder is remembered at once, before any project is created; the next chooser
    // starts there.
    QCOMPARE(ConfigData::instance()->m_lastProjectPath, m_dir->path());
    // The name was never touched, so the proposed name and the chosen folder together must be
    // valid input.
    QVERIFY(dialog.checkInput());

    // Nothing chosen changes nothing.
    dialog.folderToChoose.clear();
    dialog.on_pbPreview_clicked();
    QCOMPARE(dialog.locationField()->text(), m_dir->path());
}

void TestStartDialog::confirmCreatesProject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << "harbour tour" << "harbour tour.zlv";
    // The ending is not doubled: the folder and the file in it are both called "harbour.zlv", not
    // "harbour.zlv.zlv". For "harbour tour" the ending is added to the file only.
    QTest::newRow("name ending in .zlv") << "harbour.zlv" << "harbour.zlv";
    QTest::newRow("non-ASCII name") << "港口 tour" << "港口 tour.zlv";
}

// Leaves the location as the dialog proposes it, so the new project lands in the folder set by
// init().
void TestStartDialog::confirmCreatesProject()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    // Connected before the click, so a signal sent during the slot would be recorded as well.
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    dialog.nameField()->setText(name);
    dialog.on_pbConfirm_clicked();

    // Checked first and with the texts, so a refusal shows its reason instead of only a wrong
    // signal count below.
    QVERIFY2(dialog.messages.isEmpty(), qPrintable(dialog.messageTexts().join(QLatin1Char(';'))));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString folder = m_dir->path() + QLatin1Char('/') + name;
    const QString file = folder + QLatin1Char('/') + fileName;
    // wait() succeeds only for a signal that arrives while it runs, so this also requires that
    // loading ends after the slot has returned.
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QVERIFY(QFileInfo(file).isFile());
    // Folder and entry are joined without a separator, so the entries of m_subDirs must begin with
    // a slash.
    for (const QString& sub : ProjectManger::instance()->m_subDirs)
        QVERIFY2(QFileInfo(folder + sub).isDir(), qPrintable(sub));
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, file);

    ConfigData* config = ConfigData::instance();
    QCOMPARE(config->getRecentProjects(), QStringList{file});
    // The parent folder is stored, not the project's own folder, so the next new project is
    // proposed beside this one and not inside it.
    QCOMPARE(config->m_projectPath, m_dir->path());
    QCOMPARE(config->m_lastProjectPath, m_dir->path());
}

void TestStartDialog::confirmRefusesExistingFolder()
{
    // An empty folder is enough for the refusal; it need not hold a project.
    QDir(m_dir->path()).mkdir(QStringLiteral("taken"));
    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.nameField()->setText(QStringLiteral("taken"));
    dialog.on_pbConfirm_clicked();
    QCOMPARE(dialog.messageTexts(), QStringList{QStringLiteral("project path is already exist!")});
    QCOMPARE(shown.count(), 0);
    // Unlike a name refused by checkInput(), this one stays in the field, so the user can change
    // it instead of typing it anew.
    QCOMPARE(dialog.nameField()->text(), QStringLiteral("taken"));
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/taken/taken.zlv")));
}

void TestStartDialog::confirmReportsUnmakeableSubFolders()
{
    // A location so deep that the project folder can still be made but some
    // of its sub-folders exceed the longest path the system takes.
    const int pathMax = 4096;
    QString location = m_dir->path();
    // Grows the path by 101 characters a turn and stops between 3890 and 3990. The name below then
    // gets 198 to 98 characters, and the project folder is always 4089 long. "/Scene" brings that
    // to 4095, which with the terminating null just fills 4096, so a sub-folder with a longer name
    // no longer fits.
    while (location.size() < pathMax - 6 - 200)
        location += QLatin1Char('/') + QString(100, QLatin1Char('d'));
    const int nameLength = pathMax - 6 - location.size() - 1 - 1;  // folder + "/Scene" reaches pathMax
    // Keeps the name under the usual limit of 255 for one path component; otherwise the project
    // folder itself could fail and the test would miss its case.
    QVERIFY(nameLength > 0 && nameLength < 255);
    QVERIFY(QDir().mkpath(location));
    const QString name = QString(nameLength, QLatin1Char('n'));

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.locationField()->setText(location);
    dialog.nameField()->setText(name);
    dialog.on_pbConfirm_clicked();

    QVERIFY(QFileInfo(location + QLatin1Char('/') + name).isDir()); // the folder itself was made
    QCOMPARE(dialog.messageTexts(), QStringList{QStringLiteral("No write permission for project path!")});
    QCOMPARE(shown.count(), 0);
    // A half-made project must be neither open nor recorded, though its folder stays on disk.
    QVERIFY(!ProjectManger::instance()->isProjectOpen());
    QVERIFY(ConfigData::instance()->getRecentProjects().isEmpty());
}

// The answers are the values ask() returns. Only -1 stops the new project; 0 goes on and drops the
// change, 1 writes the old file first.
void TestStartDialog::modifiedProjectQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << 1 << true << true;
    QTest::newRow("do not save") << 0 << true << false;
    QTest::newRow("close keeps the project") << -1 << false << false;
}

// The question has to come before anything is created or replaced, so one answer decides over the
// new folder, the open project and the old file together.
void TestStartDialog::modifiedProjectQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);

    const QString oldFile = openNewProject(QStringLiteral("old"));
    QVERIFY(!oldFile.isEmpty());
    ProjectManger* project = ProjectManger::instance();
    project->m_projectVersion.clear();
    // A change only the saved file can show.
    project->m_initNotRotate = true;

    ScriptedSessionUser user;
    user.answers = {answer};
    ProjectSession session(&user);
    ScriptedStartDialog dialog;
    // Has to be set before confirming, because the question about the open project goes through
    // this session.
    dialog.useProjectSession(&session);
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.nameField()->setText(QStringLiteral("fresh"));
    dialog.on_pbConfirm_clicked();

    QCOMPARE(user.texts, QStringList{QStringLiteral("project is updata, do you wana save?")});
    // The session asked the question, so the dialog's own message box must stay silent.
    QVERIFY(dialog.messageTexts().isEmpty());
    QCOMPARE(shown.count(), replaced ? 1 : 0);
    // Only an accepted project starts to load. In the "close" row a wait would run into its time
    // limit.
    if (replaced)
        QVERIFY(shelltest::waitForLoad());
    QCOMPARE(project->m_projectFilePath,
             replaced ? m_dir->path() + QStringLiteral("/fresh/fresh.zlv") : oldFile);
    // After "close" not even an empty "fresh" folder may be left behind.
    QCOMPARE(QFileInfo::exists(m_dir->path() + QStringLiteral("/fresh")), replaced);
    // Reads the file from disk, because the singleton holds the new project by now in two of the
    // three rows.
    QFile file(oldFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Matches the written text exactly, with the space before the colon. If the file were written
    // with other spacing, the "save" row would fail although the value was saved.
    QCOMPARE(file.readAll().contains("\"initNotRotate\" : true"), saved);
}

// No answer is queued, so the question is answered with saving, and the save then fails. Going on
// regardless would lose the user's edit, so the old project must stay open and modified.
void TestStartDialog::failedSaveKeepsModifiedProject()
{
    const QString oldFile = openNewProject(QStringLiteral("old"));
    QVERIFY(!oldFile.isEmpty());
    // The project file's folder is gone: the file cannot be written.
    const QString unwritable = m_dir->path() + QStringLiteral("/no such folder/old.zlv");
    ProjectManger::instance()->m_projectFilePath = unwritable;
    // Flipped rather than set, so it differs from the saved value whatever the default is.
    ProjectManger::instance()->m_guideSetting.loop = !ProjectManger::instance()->m_guideSetting.loop; // an edit

    ScriptedSessionUser user;
    ProjectSession session(&user);
    ScriptedStartDialog dialog;
    dialog.useProjectSession(&session);
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.nameField()->setText(QStringLiteral("fresh"));
    dialog.on_pbConfirm_clicked();

    QCOMPARE(shown.count(), 0);
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, unwritable);
    QVERIFY(ProjectManger::instance()->isModified());
    // The user hears that the project was not saved, and why.
    QCOMPARE(user.texts.size(), 2);
    // Only the beginning is compared, since the reason after the colon depends on the system.
    QVERIFY2(user.texts.last().startsWith(QStringLiteral("The project old.zlv could not be saved: ")),
             qPrintable(user.texts.last()));
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/fresh")));
}

// One dialog handles three clicks in a row, yet only two messages are expected: the cancelled
// chooser must pass without a word.
void TestStartDialog::openRefusesOpenProjectAndOtherEdition()
{
    const QString open = openNewProject(QStringLiteral("open"));
    QVERIFY(!open.isEmpty());
    // Written to disk only; the project opened above stays the current one, as the last check
    // confirms.
    const QString other = shelltest::writeOtherEditionProject(m_dir->path() + QStringLiteral("/other"),
                                                             QStringLiteral("other"));

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.fileToOpen = open;
    dialog.on_pbOpen_clicked();
    dialog.fileToOpen = other;
    dialog.on_pbOpen_clicked();
    dialog.fileToOpen.clear(); // cancelled file dialog
    dialog.on_pbOpen_clicked();

    QCOMPARE(dialog.messageTexts(),
             (QStringList{QStringLiteral("project already open"), QStringLiteral("Version Exceptions!")}));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, open);
}

// The second project is made last and is therefore the open one. Opening the first is then a real
// change and not refused as already open.
void TestStartDialog::openLoadsAndRecords()
{
    const QString first = openNewProject(QStringLiteral("first"));
    const QString second = openNewProject(QStringLiteral("second"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    ConfigData* config = ConfigData::instance();
    // Emptied once more, so the list can afterwards hold only what the dialog itself records.
    for (const QString& path : config->getRecentProjects())
        config->removeRecentProject(path);

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.fileToOpen = first;
    dialog.on_pbOpen_clicked();
    QVERIFY(shelltest::waitForLoad());
    QVERIFY(dialog.messages.isEmpty());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, first);
    QCOMPARE(config->getRecentProjects(), QStringList{first});
    // Open stores the file's path here, whereas creating a project stores the parent folder in the
    // same field.
    QCOMPARE(config->m_lastProjectPath, first);
}

// A link and its target are two paths to one project. If they were compared as plain strings, the
// open project could be loaded a second time and recorded under both paths.
void TestStartDialog::openThroughALinkTakesTheRealFile()
{
    const QString real = openNewProject(QStringLiteral("alpha"));
    QVERIFY(!real.isEmpty());
    const QString desktop = m_dir->path() + QStringLiteral("/desktop");
    QVERIFY(QDir().mkpath(desktop));
    const QString link = desktop + QStringLiteral("/alpha.zlv");
    QVERIFY(QFile::link(real, link));
    ConfigData* config = ConfigData::instance();
    for (const QString& path : config->getRecentProjects())
        config->removeRecentProject(path);

    // The link names the project already open, by Open and by a recent entry.
    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.fileToOpen = link;
    dialog.on_pbOpen_clicked();
    // This row has only a text and no path under Qt::UserRole, so the dialog has to take the path
    // from the text.
    dialog.recentList()->addItem(link);
    dialog.onDoubleClickedItem(dialog.recentList()->item(0));
    QCOMPARE(dialog.messageTexts(), (QStringList{QStringLiteral("project already open"),
                                                 QStringLiteral("the project already open!")}));
    QCOMPARE(shown.count(), 0);

    // With the project closed the same link, still set in fileToOpen, must be accepted.
    ProjectManger::instance()->clearProject();
    dialog.on_pbOpen_clicked();
    QVERIFY(shelltest::waitForLoad());
    QCOMPARE(shown.count(), 1);
    // The project's folder is that of the real file; taken from the link, it would be the
    // "desktop" folder.
    QCOMPARE(ProjectManger::instance()->m_projectDir, QFileInfo(real).absolutePath());
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, real);
    QCOMPARE(config->getRecentProjects(), QStringList{real});
    // Hidden and system entries are included, so any file written beside the link would show up.
    QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("alpha.zlv")});
}

void TestStartDialog::recentMissingProjectIsRemoved()
{
    // Neither file is ever created. Both rows still appear, because a missing project is removed
    // only when it is double-clicked, not when the list is filled.
    const QString kept = m_dir->path() + QStringLiteral("/kept/kept.zlv");
    const QString gone = m_dir->path() + QStringLiteral("/gone/gone.zlv");
    ConfigData* config = ConfigData::instance();
    config->addRecentProject(kept, QStringLiteral("2020-01-01 10:00:00.000"));
    config->addRecentProject(gone, QStringLiteral("2021-01-01 10:00:00.000"));

    ScriptedStartDialog dialog;
    QListWidget* list = dialog.recentList();
    QCOMPARE(list->count(), 2);
    // The path is kept under Qt::UserRole, since the row's text shows the project name before the
    // path.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), gone); // the newest first
    dialog.onDoubleClickedItem(list->item(0));

    QCOMPARE(dialog.messageTexts(), QStringList{QStringLiteral("the project is not exist!")});
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), kept);
    QCOMPARE(config->getRecentProjects(), QStringList{kept});
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lbNoRecent")));

    // The last one gone too, the column says how to begin, as on a first run.
    QVERIFY(QFile::remove(kept) || !QFileInfo::exists(kept));
    dialog.onDoubleClickedItem(list->item(0));
    QCOMPARE(config->getRecentProjects(), QStringList());
    auto* empty = dialog.findChild<QLabel*>(QStringLiteral("lbNoRecent"));
    // The dialog is never shown, so isVisible() would be false for all its widgets. isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(empty && !empty->isHidden());
    QVERIFY(empty->text().contains(QStringLiteral("No recent projects yet.")));
    QVERIFY(list->isHidden());
}

void TestStartDialog::recentProjectsShowNameFirst()
{
    const QString deep = m_dir->path() + QStringLiteral("/Documents/Customers/2026/Harbour district/tours");
    const QString path = deep + QStringLiteral("/harbour front.zlv");
    QVERIFY(QDir().mkpath(deep));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ConfigData::instance()->addRecentProject(path, QStringLiteral("2021-01-01 10:00:00.000"));

    ScriptedStartDialog dialog;
    // A fixed size and a shown window give the list a real layout; without them the row height
    // measured below would mean nothing.
    dialog.resize(900, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.recentList();
    QCOMPARE(list->count(), 1);
    QListWidgetItem* item = list->item(0);
    const QStringList lines = item->text().split(QLatin1Char('\n'));
    // value() gives an empty string for a missing line, so a row of one line fails the comparison
    // instead of going past the end of the list.
    QCOMPARE(lines.value(0), QStringLiteral("harbour front"));
    QCOMPARE(lines.value(1), QDir::toNativeSeparators(path));
    QCOMPARE(item->toolTip(), QDir::toNativeSeparators(path));
    // Cutting in the middle keeps both the start of a long path and its file name readable; the
    // tool tip has the whole path.
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    // Both lines have room in the row.
    const QRect row = list->visualItemRect(item);
    QVERIFY2(row.height() >= 2 * list->fontMetrics().lineSpacing(), qPrintable(QString::number(row.height())));
}

void TestStartDialog::recentOpenProjectIsRefused()
{
    const QString open = openNewProject(QStringLiteral("open"));
    QVERIFY(!open.isEmpty());
    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    QCOMPARE(dialog.recentList()->count(), 0); // the model made it, the dialog did not record it
    // Added by hand, so that the row leads to the project that is open.
    dialog.recentList()->addItem(open);
    dialog.onDoubleClickedItem(dialog.recentList()->item(0));
    QCOMPARE(dialog.messageTexts(), QStringList{QStringLiteral("the project already open!")});
    QCOMPARE(shown.count(), 0);
}

void TestStartDialog::recentOtherEditionIsRefused()
{
    const QString open = openNewProject(QStringLiteral("open"));
    const QString other = shelltest::writeOtherEditionProject(m_dir->path() + QStringLiteral("/other"),
                                                             QStringLiteral("other"));
    ConfigData::instance()->addRecentProject(other, QStringLiteral("2021-01-01 10:00:00.000"));

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    dialog.onDoubleClickedItem(dialog.recentList()->item(0));
    QCOMPARE(dialog.messageTexts(), QStringList{QStringLiteral("Version Exceptions!")});
    QCOMPARE(shown.count(), 0);
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, open);
    // The row stays, because the file still exists; only missing projects are taken off the list.
    QCOMPARE(dialog.recentList()->count(), 1);
}

// By default QDialog closes on Escape, and Return presses its default button. Here both must do
// nothing, so only the close button ends the dialog.
void TestStartDialog::escapeKeepsDialogCloseButtonEnds()
{
    ScriptedStartDialog dialog;
    QSignalSpy closed(&dialog, &ZLVStartDialog::sigClose);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbClose")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closed.count(), 1);
    // Closing must not look like an accepted project, for which the result is Accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Three kinds of content for two ways of opening give six rows. The truncated one begins like a
// real project and breaks off inside an array, so looking at the first characters is not enough.
void TestStartDialog::openRefusesFilesThatAreNoProject_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QByteArray>("content");
    for (const char* road : {"open", "recent"}) {
        QTest::addRow("%s: text file", road) << road << QByteArray("my notes\n");
        QTest::addRow("%s: truncated project", road) << road << QByteArray("{\"project_name\": \"walk.zlv\", \"groups\": [");
        QTest::addRow("%s: empty file", road) << road << QByteArray();
    }
}

// The file has the project ending, so it can only be refused for its content, before the main
// window is asked for.
void TestStartDialog::openRefusesFilesThatAreNoProject()
{
    QFETCH(QString, road);
    QFETCH(QByteArray, content);
    const QString bad = m_dir->path() + QStringLiteral("/walk.zlv");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    ScriptedStartDialog dialog;
    QSignalSpy shown(&dialog, &ZLVStartDialog::sigShowMainDlg);
    if (road == QLatin1String("open")) {
        dialog.fileToOpen = bad;
        dialog.on_pbOpen_clicked();
    } else {
        dialog.recentList()->addItem(bad);
        dialog.onDoubleClickedItem(dialog.recentList()->item(0));
    }
    // One refusal, one message: the dialog must not add a second one for the same file.
    QCOMPARE(dialog.messages.size(), 1);
    QVERIFY2(dialog.messages.first().text.startsWith(QStringLiteral("\"walk.zlv\" cannot be opened")),
             qPrintable(dialog.messages.first().text));
    // The user stays at the start dialog; no empty main window comes up.
    QCOMPARE(shown.count(), 0);
    QVERIFY(!ProjectManger::instance()->isProjectOpen());
}

void TestStartDialog::missingDocumentsFolderIsMade()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Stops the test before the recursive delete below if Documents lies outside the home folder
    // or is the home folder itself. The deletion is real, so this check has to stay in front of
    // it.
    QVERIFY(documents.startsWith(QDir::homePath()) && documents != QDir::homePath());
    // Passes if the folder was missing already or could be removed; either way it is gone when the
    // dialog is built.
    QVERIFY(!QFileInfo::exists(documents) || QDir(documents).removeRecursively());
    // With no stored project path the dialog falls back to Documents as location.
    ConfigData::instance()->m_projectPath.clear();

    ScriptedStartDialog dialog;
    QCOMPARE(dialog.locationField()->text(), documents);
    // The constructor has created the folder, so a user who only types a name is not told that the
    // path does not exist.
    QVERIFY(QFileInfo(documents).isDir());
    dialog.nameField()->setText(QStringLiteral("first tour"));
    QVERIFY(dialog.checkInput());
    QVERIFY(dialog.messages.isEmpty());
}

// init() has set m_projectPath to the temporary folder, yet the choosers start in Documents: they
// follow m_lastProjectPath, which is still empty.
void TestStartDialog::fileDialogsOpenInTheUsersFolders()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    ScriptedStartDialog dialog;
    // Nothing used yet: Documents, for the folder of a new project and for Open.
    dialog.on_pbPreview_clicked();
    dialog.on_pbOpen_clicked();
    QCOMPARE(dialog.startFolders, (QStringList{documents, documents}));

    // Then the folder used last.
    const QString chosen = m_dir->path() + QStringLiteral("/tours");
    QVERIFY(QDir().mkpath(chosen));
    dialog.folderToChoose = chosen;
    dialog.startFolders.clear();
    dialog.on_pbPreview_clicked();
    dialog.on_pbPreview_clicked();
    dialog.on_pbOpen_clicked();
    // The first chooser still opens in Documents and returns the "tours" folder, which is
    // remembered. The second one and Open therefore start in "tours".
    QCOMPARE(dialog.startFolders, (QStringList{documents, chosen, chosen}));
}

ZLV_TEST_MAIN(TestStartDialog)
#include "tst_startdialog.moc"
