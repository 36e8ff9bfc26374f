/*
 * Drives the publish settings page through its child widgets and checks that three places agree:
 * what the page shows, what the shared configuration store holds, and the JSON that the tour's
 * configuration sources build from that store. Before a test, init opens a project in a fresh
 * temporary folder, resets the store, creates the page and loads the configuration; cleanup
 * deletes the page first, then the store, then closes the project. Tests type into fields found by
 * object name and read the outcome from the page, from MainDlgConfig or through programSources.
 * Dialogs are replaced by overrides in a page subclass, so nothing waits for a person.
 */
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "storetourconfigsources.h"
#include "tourfixture.h"
#include "zlvjson.h"
#include "zlvapplook.h"
#include "zlvsetissuewidget.h"
#include "zlvtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// The page with its user side scripted: messages are recorded, choosers
// answer what the test put in, the login dialog is only counted.
class ScriptedIssuePage : public ZLVSetIssueWidget
{
public:
    // Kept in the order shown, so a test can check both the text and that a refusal gave one
    // message instead of a chain.
    QStringList hints;
    // Answers the music chooser and the logo chooser alike; a test that sets it for one has set it
    // for the other.
    QString chosenFile;
    QString chosenFolder;
    // Opening the dialog logs nobody in: a test delivers the account itself through onLoginData.
    int loginsOpened = 0;

protected:
    // The signatures must match the base class; override makes the compiler reject a mismatch that
    // would otherwise let the real dialog open and block the run.
    void showHint(const QString& text) override { hints << text; }
    QString chooseMusicFile(const QString&) override { return chosenFile; }
    QString chooseFolder(const QString&) override { return chosenFolder; }
    QString chooseLogoFile(const QString&) override { return chosenFile; }
    void openAccountLogin() override { ++loginsOpened; }
};

// The configuration's sources as the program takes them: the store the page changed.
StoreTourConfigSources programSources()
{
    // Called anew for each check, so that no result from before an edit is looked at by mistake.
    return StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
}

// Comparing the whole object as text also proves that no extra key is present. The expected
// strings rely on jsoncpp keeping object keys sorted by name, so changeFov stands before
// changeScene.
QString jsonText(const Json::Value& value)
{
    return QString::fromUtf8(ZLVJson::toCompactString(value).c_str());
}

} // namespace

// Qt Test wraps init and cleanup around each test function and around each row of a data-driven
// one, so rows see neither the edits nor the files of the rows before them.
class TestPublishSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newProjectShowsDefaults();
    void storedSettingsComeBack();
    void validation_data();
    void validation();
    void missingFolderIsCreated();
    void emptyOutputNameReadsAsIssue();
    void companyLink_data();
    void companyLink();
    void rightClickTexts();
    void backgroundMusic();
    void musicFileIsCopiedIntoProject();
    void autoRotation();
    void nextSceneTimeIsAtLeastFive_data();
    void nextSceneTimeIsAtLeastFive();
    void placeholderLinkIsMarked();
    void uploadNeedsLogin();
    void languageChangeKeepsTypedTexts();
    void displayModeGoesToProject();
    void buttonsAskMainWindow();
    void everyFieldShowsWholeOnASmallScreen();
    void editsReachTheStoreAtOnceAndTheStoreShows();

private:
    // Finds a widget at any depth by object name and type, which makes the names in the page's
    // form part of what these tests depend on. A renamed or retyped widget ends the program with
    // its name; QVERIFY can't be used here, because on failure it returns without a value.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_page->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Derived from m_dir, so it is usable once init has created the temporary folder, but not in
    // the _data functions.
    QString projectDir() const { return m_dir->path() + QStringLiteral("/project"); }
    void setFields(const QString& title, const QString& name, const QString& folder);

    // The reset in init deletes the previous test's folder with everything in it; the last one
    // goes with the test object.
    QScopedPointer<QTemporaryDir> m_dir;
    // Has no parent widget, so cleanup has to delete it.
    ScriptedIssuePage* m_page = nullptr;
    // Borrowed from the singleton: it is stale after destroyInstance in cleanup, until init
    // fetches it again.
    MainDlgConfig* m_config = nullptr;
};

void TestPublishSettings::init()
{
    m_dir.reset(new QTemporaryDir);
    // A failed check in init makes Qt Test skip the test function, so no test runs against a
    // missing folder.
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(projectDir());
    // Sets the mode that belongs to the combo's first entry, so the start does not depend on what
    // a previous test left in the project object.
    ProjectManger::instance()->m_guideSetting.InitialDisplayMode = true;
    m_config = MainDlgConfig::instance();
    m_config->resetDefaults();
    m_page = new ScriptedIssuePage;
    // Comes last, when the page already exists: the tests expect the fields to be filled right
    // after this call.
    m_config->loadConfig();
}

void TestPublishSettings::cleanup()
{
    // The page goes before the store it shows and writes to; the other order would leave it
    // working on a destroyed object. Qt Test calls cleanup after a failed test too.
    delete m_page;
    m_page = nullptr;
    MainDlgConfig::destroyInstance();
    tourfixture::closeProject();
}

void TestPublishSettings::setFields(const QString& title, const QString& name, const QString& folder)
{
    // setText emits textChanged but not textEdited, so a page that listened to textEdited alone
    // would miss these edits.
    child<QLineEdit>("leRoamTitle")->setText(title);
    child<QLineEdit>("leFileName")->setText(name);
    child<QLineEdit>("leIssueAdress")->setText(folder);
}

void TestPublishSettings::newProjectShowsDefaults()
{
    // False means that no saved settings were read, so the values below are defaults and not
    // something restored.
    QVERIFY(!m_config->m_loaded);
    QCOMPARE(m_page->tourTitle(), QStringLiteral("tour"));
    QCOMPARE(m_page->fileName(), QStringLiteral("tour"));
    QCOMPARE(m_page->publishDir(), projectDir() + QStringLiteral("/Output"));
    // The default folder and name have to be in the store as well as on the page, since the store
    // is what gets saved.
    QCOMPARE(m_config->m_issueAddress, projectDir() + QStringLiteral("/Output"));
    QCOMPARE(m_config->m_fileName, QStringLiteral("tour"));
    QVERIFY(m_page->isOpenOutputChecked());
    QVERIFY(!m_page->isUploadChecked());
    QVERIFY(child<QCheckBox>("chbAutoRotate")->isChecked());
    QCOMPARE(child<QSpinBox>("sbAutoRotate")->value(), 3);
    QCOMPARE(child<QSpinBox>("sbNextScene")->value(), 40);
    // Asks whether the frame would show if the page did. The page is not shown in this test, so
    // isVisible would be false for both frames and prove nothing.
    QVERIFY(child<QFrame>("frame_5")->isVisibleTo(m_page));
    QVERIFY(!child<QFrame>("frame_account")->isVisibleTo(m_page));
    QCOMPARE(child<QComboBox>("comboPubMode")->currentText(), QStringLiteral("Default Mode"));
    QCOMPARE(child<QSpinBox>("sbAutoRotate")->maximum(), 99);
}

void TestPublishSettings::storedSettingsComeBack()
{
    // The dash is outside ASCII, so the title also checks the text encoding on the way into the
    // file and back.
    setFields(QStringLiteral("Altstadt – Rundgang"), QStringLiteral("walk"), m_dir->path() + QStringLiteral("/out"));
    child<QLineEdit>("leUnitName")->setText(QStringLiteral("Studio"));
    child<QLineEdit>("leUnitLink")->setText(QStringLiteral("studio.example"));
    // A path outside the project on purpose: the file name is what survives the reload, so
    // /elsewhere/logo.png comes back as logo.png in the project's Logo folder.
    child<QLineEdit>("leUnit")->setText(QStringLiteral("/elsewhere/logo.png"));
    // The store keeps the logo position as a single text while the page spreads it over several
    // boxes; center goes off before right goes on, and the store must end with "right".
    child<QCheckBox>("chbCenter")->setChecked(false);
    child<QCheckBox>("chbRight")->setChecked(true);
    child<QCheckBox>("chbBackMusic")->setChecked(true);
    child<QCheckBox>("chbOpenOutput")->setChecked(false);
    child<QCheckBox>("chbAutoRotate")->setChecked(false);
    child<QSpinBox>("sbAutoRotate")->setValue(7);
    child<QSpinBox>("sbNextScene")->setValue(12);
    // A login ticks the upload box, which gives the reload below a ticked box that it must not
    // bring back.
    m_page->onLoginData(QStringLiteral("id"), QStringLiteral("key"), QStringLiteral("me"), QString());
    QVERIFY(m_page->isUploadChecked());
    QCOMPARE(m_config->m_logoPosition, QStringLiteral("right"));
    QVERIFY(m_config->saveConfig());

    // Wipes the values in memory, so what shows after loadConfig can only come from the saved
    // file.
    m_config->resetDefaults();
    m_config->loadConfig();
    QVERIFY(m_config->m_loaded);
    QCOMPARE(m_page->tourTitle(), QStringLiteral("Altstadt – Rundgang"));
    QCOMPARE(m_page->fileName(), QStringLiteral("walk"));
    QCOMPARE(m_page->publishDir(), m_dir->path() + QStringLiteral("/out"));
    QCOMPARE(child<QLineEdit>("leUnitName")->text(), QStringLiteral("Studio"));
    QCOMPARE(child<QLineEdit>("leUnitLink")->text(), QStringLiteral("studio.example"));
    // A stored logo is looked for in the project's own Logo folder.
    QCOMPARE(child<QLineEdit>("leUnit")->text(), projectDir() + QStringLiteral("/Logo/logo.png"));
    QCOMPARE(m_config->m_logoSrc, projectDir() + QStringLiteral("/Logo/logo.png"));
    QVERIFY(child<QCheckBox>("chbRight")->isChecked());
    QVERIFY(!child<QCheckBox>("chbCenter")->isChecked());
    QVERIFY(child<QCheckBox>("chbBackMusic")->isChecked());
    QVERIFY(!m_page->isOpenOutputChecked());
    QVERIFY(!child<QCheckBox>("chbAutoRotate")->isChecked());
    QVERIFY(!child<QFrame>("frame_5")->isVisibleTo(m_page));
    // Both times come back although rotation is off and their frame is hidden, so switching it on
    // later finds the author's numbers again.
    QCOMPARE(child<QSpinBox>("sbAutoRotate")->value(), 7);
    QCOMPARE(child<QSpinBox>("sbNextScene")->value(), 12);
    // Uploading is never restored from the settings file.
    QVERIFY(!m_page->isUploadChecked());
}

// The rows fall into two groups: places that are accepted or refused because of where they lie,
// and fields that are refused because of what they contain. Inside the project, the Output folder
// is the place that passes.
void TestPublishSettings::validation_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // "<p>" is the project folder, "<t>" the temporary folder
    QTest::addColumn<QString>("message"); // empty: passes; otherwise a part of the message

    QTest::newRow("project's Output") << "T" << "tour" << "<p>/Output" << "";
    QTest::newRow("Output with double slashes") << "T" << "tour" << "<p>//Output" << "";
    QTest::newRow("folder outside the project") << "T" << "tour" << "<t>/published" << "";
    // Guards against a bare prefix comparison: /tmp/x/project2 starts with the text /tmp/x/project
    // but does not lie inside that folder.
    QTest::newRow("sibling named like the project") << "T" << "tour" << "<p>2" << "";
    QTest::newRow("below Output") << "T" << "tour" << "<p>/Output/sub" << "issue Address error!";
    QTest::newRow("other project folder") << "T" << "tour" << "<p>/other" << "issue Address error!";
    QTest::newRow("project folder itself") << "T" << "tour" << "<p>" << "issue Address error!";
    // <t>/x/../project/Scene resolves to <p>/Scene. The text does not begin with the project's
    // path, so the check has to compare resolved paths.
    QTest::newRow("dot dot back into the project") << "T" << "tour" << "<t>/x/../project/Scene"
                                                  << "issue Address error!";
    QTest::newRow("no title") << "" << "tour" << "<p>/Output" << "Roaming headlines cannot be empty!";
    QTest::newRow("no name") << "T" << "" << "<p>/Output" << "file name cannot be empty!";
    QTest::newRow("no folder") << "T" << "tour" << "" << "issue Address error!";
    // Joined to the folder, this name gives <t>/published/.., which is the temporary folder
    // itself.
    QTest::newRow("name climbs out") << "T" << ".." << "<t>/published" << "must be a plain folder name";
    QTest::newRow("name with separator") << "T" << "a/b" << "<t>/published" << "must be a plain folder name";
    // Folder and name are harmless when looked at singly; joined they give <t>/project, the
    // project's own folder.
    QTest::newRow("output folder is the project") << "T" << "project" << "<t>" << "holds the project";
    // A relative folder would lie in the folder the program runs in.
    QTest::newRow("relative folder") << "T" << "tour" << "tours" << "must be a full path";
    QTest::newRow("relative folder climbing up") << "T" << "tour" << "../tours" << "must be a full path";
    // A shell expands the tilde, Qt does not: taken literally, this is a folder named ~ below the
    // current one.
    QTest::newRow("home shorthand") << "T" << "tour" << "~/tours" << "must be a full path";
}

void TestPublishSettings::validation()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    // The rows carry marks instead of paths because Qt Test calls the data function before init
    // has made the temporary folder of the row.
    folder.replace(QLatin1String("<p>"), projectDir()).replace(QLatin1String("<t>"), m_dir->path());
    // With Output already there, its rows test the rule about places and not the creation of
    // folders; missingFolderIsCreated covers that.
    QDir().mkpath(projectDir() + QStringLiteral("/Output"));
    setFields(title, name, folder);

    const bool passed = m_page->checkPublishSettings();
    QCOMPARE(passed, message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(m_page->hints.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
    } else {
        // One message even if several rules are broken: the author is told about one problem at a
        // time.
        QCOMPARE(m_page->hints.size(), 1);
        QVERIFY2(m_page->hints.first().contains(message), qPrintable(m_page->hints.first()));
    }
    // A refused place is not created.
    if (folder.endsWith(QLatin1String("/other")) || folder.endsWith(QLatin1String("/sub")))
        QVERIFY(!QFileInfo::exists(folder));
    // Qt counts an empty path as relative too. Without the second condition the "no folder" row
    // would ask whether the current folder exists, which it does, and fail.
    if (QDir::isRelativePath(folder) && !folder.isEmpty())
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(folder)));
}

void TestPublishSettings::missingFolderIsCreated()
{
    // None of the three levels exists yet, so creating just the last one would not be enough.
    const QString folder = m_dir->path() + QStringLiteral("/a/b/c");
    setFields(QStringLiteral("T"), QStringLiteral("tour"), folder);
    QVERIFY(m_page->checkPublishSettings());
    QVERIFY(QFileInfo(folder).isDir());

    // Below a plain file no folder can be made.
    QFile blocker(m_dir->path() + QStringLiteral("/file"));
    // A plain file in the place of a parent folder makes the creation fail for any user, while a
    // folder without write permission would not stop an administrator.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    child<QLineEdit>("leIssueAdress")->setText(blocker.fileName() + QStringLiteral("/out"));
    QVERIFY(!m_page->checkPublishSettings());
    // Comparing the whole list also proves that the successful check above left no message behind.
    QCOMPARE(m_page->hints, QStringList{QStringLiteral("Failed to create directory!")});
}

// The fallback concerns reading the name, not checking it: an empty field reads as "issue", yet
// the "no name" row of validation is still refused. The folder has no such fallback and reads as
// empty.
void TestPublishSettings::emptyOutputNameReadsAsIssue()
{
    child<QLineEdit>("leFileName")->clear();
    QCOMPARE(m_page->fileName(), QStringLiteral("issue"));
    child<QLineEdit>("leIssueAdress")->clear();
    QCOMPARE(m_page->publishDir(), QString());
}

void TestPublishSettings::companyLink_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no scheme") << "www.studio.example" << "http://www.studio.example";
    QTest::newRow("https") << "https://studio.example" << "https://studio.example";
    QTest::newRow("http") << "http://studio.example" << "http://studio.example";
    QTest::newRow("capital scheme") << "HTTP://studio.example" << "http://HTTP://studio.example";
    QTest::newRow("empty") << "" << "http://";
}

void TestPublishSettings::companyLink()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    child<QLineEdit>("leUnitLink")->setText(typed);
    // The scheme is added on the way into the JSON. The field and the saved settings keep what was
    // typed, as storedSettingsComeBack shows with studio.example.
    QCOMPARE(ZLVJson::toQString(programSources().rightClickJson()["data"]["companyName"]["url"]), written);
}

void TestPublishSettings::rightClickTexts()
{
    child<QLineEdit>("leUnitName")->setText(QStringLiteral("Atelier Zürich"));
    // Copied, not referenced: operator[] returns a reference into a value whose temporary owner is
    // gone at the end of this statement.
    const Json::Value data = programSources().rightClickJson()["data"];
    QCOMPARE(ZLVJson::toQString(data["companyName"]["name"]), QStringLiteral("Atelier Zürich"));
    QCOMPARE(ZLVJson::toQString(data["softWare"]["name"]), QStringLiteral("About Zelvano"));
    QCOMPARE(ZLVJson::toQString(data["softWare"]["url"]), MainDlgConfig::productPage());
    QCOMPARE(ZLVJson::toQString(data["normal"]["name"]), QStringLiteral("Normal Vision"));
    QCOMPARE(ZLVJson::toQString(data["littlePlanet"]["name"]), QStringLiteral("Little Planet"));
    // This entry carries two texts, one for each state of the window, where the others have a
    // single name.
    QCOMPARE(ZLVJson::toQString(data["fullScreen"]["fullName"]), QStringLiteral("Exit full screen"));
    QCOMPARE(ZLVJson::toQString(data["fullScreen"]["normalName"]), QStringLiteral("Full Screen"));
}

// The argument of bgMusicJson selects the kind of address. With null it writes a file URL into the
// project, fit for a preview; with a PublishFiles it writes an address relative to the tour and
// records the file to be copied there.
void TestPublishSettings::backgroundMusic()
{
    PublishFiles files;
    // Without music the object has no src key at all, and nothing is recorded for copying.
    QCOMPARE(jsonText(programSources().bgMusicJson(&files)), QStringLiteral("{\"loop\":false}"));
    QVERIFY(files.sources().isEmpty());

    // A bare file name stands for a file in the project's Sound folder. This test creates no such
    // file, and the JSON is built without it.
    child<QLineEdit>("leBackgroundMusic")->setText(QStringLiteral("wind.mp3"));
    child<QCheckBox>("chbBackMusic")->setChecked(true);
    const Json::Value preview = programSources().bgMusicJson(nullptr);
    QCOMPARE(ZLVJson::toQString(preview["src"]),
             QUrl::fromLocalFile(projectDir() + QStringLiteral("/Sound/wind.mp3")).toString());
    QVERIFY(preview["loop"].asBool());
    QVERIFY(files.sources().isEmpty());

    const Json::Value publish = programSources().bgMusicJson(&files);
    QCOMPARE(ZLVJson::toQString(publish["src"]), QStringLiteral("./Sound/wind.mp3"));
    // Sources and targets are parallel lists: entry 0 of one belongs to entry 0 of the other. The
    // target starts with a slash and counts from the tour's root, while the JSON says ./Sound for
    // the same place.
    QCOMPARE(files.sources(), QStringList{projectDir() + QStringLiteral("/Sound/wind.mp3")});
    QCOMPARE(files.targets(), QStringList{QStringLiteral("/Sound/wind.mp3")});
}

void TestPublishSettings::musicFileIsCopiedIntoProject()
{
    const QString song = m_dir->path() + QStringLiteral("/song.mp3");
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two files share a name but not their content, so an overwritten file and a fresh copy
    // can be told apart below.
    file.write("ID3 new");
    file.close();
    QDir().mkpath(projectDir() + QStringLiteral("/Sound"));
    QFile old(projectDir() + QStringLiteral("/Sound/song.mp3"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("ID3 old");
    old.close();

    // The Sound folder's song.mp3 may be a group's music: it stays, and
    // the copy takes a name of its own.
    m_page->chosenFile = song;
    QTest::mouseClick(child<QPushButton>("pbMusic"), Qt::LeftButton);
    const QString copied = child<QLineEdit>("leBackgroundMusic")->text();
    // The part between song_ and .mp3 is not fixed, so the test checks both ends and takes the
    // actual name from the field.
    QVERIFY2(copied.startsWith(QStringLiteral("song_")) && copied.endsWith(QStringLiteral(".mp3")), qPrintable(copied));
    QFile copy(projectDir() + QStringLiteral("/Sound/") + copied);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("ID3 new"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("ID3 old"));
    old.close();
    // The project remembers the file that was picked, not the copy made inside the project.
    QCOMPARE(ProjectManger::instance()->m_musicPath, song);

    // A file that cannot be copied leaves the field as it was.
    m_page->chosenFile = m_dir->path() + QStringLiteral("/missing.mp3");
    QTest::mouseClick(child<QPushButton>("pbMusic"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("leBackgroundMusic")->text(), copied);
}

void TestPublishSettings::autoRotation()
{
    QCheckBox* autoRotate = child<QCheckBox>("chbAutoRotate");
    // Two of the actions are put off first; otherwise switching rotation on would have nothing
    // visible to turn back on.
    child<QCheckBox>("chbBackHor")->setChecked(false);
    child<QCheckBox>("chbNextScene")->setChecked(false);
    // The box has no text of its own: click it as a whole.
    autoRotate->click();
    QVERIFY(!autoRotate->isChecked());
    QVERIFY(!child<QFrame>("frame_5")->isVisibleTo(m_page));
    autoRotate->click();
    QVERIFY(child<QFrame>("frame_5")->isVisibleTo(m_page));
    // Switching it on turns all three of its actions on.
    QVERIFY(child<QCheckBox>("chbBackHor")->isChecked());
    QVERIFY(child<QCheckBox>("chbNextScene")->isChecked());

    child<QSpinBox>("sbAutoRotate")->setValue(5);
    // An action can be put off again while rotation stays on. In the JSON, 5 arrives as lazyTime,
    // 20 as changeSceneTime and this box as changeFov, while the flags left on read true.
    child<QCheckBox>("chbDefaultFOV")->setChecked(false);
    child<QSpinBox>("sbNextScene")->setValue(20);
    QCOMPARE(jsonText(programSources().lazyAutoRotateJson()),
             QStringLiteral("{\"changeFov\":false,\"changeScene\":true,\"changeSceneTime\":20,\"changeTilt\":true,"
                            "\"lazyTime\":5,\"lazyType\":true}"));
}

// The rows sit on both sides of the limit: 4 is raised to 5, while 5 and 40 pass unchanged.
void TestPublishSettings::nextSceneTimeIsAtLeastFive_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 5;
    QTest::newRow("1") << 1 << 5;
    QTest::newRow("4") << 4 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("40") << 40 << 40;
}

void TestPublishSettings::nextSceneTimeIsAtLeastFive()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    // Written straight into the member, so no setter can raise the value before onLoadData brings
    // it to the page.
    m_config->m_changeSceneTime = stored;
    m_page->onLoadData();
    QCOMPARE(child<QSpinBox>("sbNextScene")->value(), shown);
    // The raised value has to reach the tour too: with 0 stored, the page and the JSON both say 5.
    QCOMPARE(programSources().lazyAutoRotateJson()["changeSceneTime"].asInt(), shown);
    // Typing is limited as well: the spin box itself turns 0 into its minimum of 5.
    child<QSpinBox>("sbNextScene")->setValue(0);
    QCOMPARE(child<QSpinBox>("sbNextScene")->value(), 5);
}

void TestPublishSettings::placeholderLinkIsMarked()
{
    QLabel* mark = child<QLabel>("lbUnitLinkNotPublished");
    QLineEdit* link = child<QLineEdit>("leUnitLink");
    // The names .invalid and .test are reserved top-level domains that lead to no real site, so a
    // tour carrying them would have a dead link; studio.org counts as a real one.
    link->setText(QStringLiteral("https://www.zelvano.invalid/"));
    QVERIFY(mark->isVisibleTo(m_page));
    QVERIFY(!mark->text().isEmpty());
    link->setText(QStringLiteral("studio.org"));
    QVERIFY(!mark->isVisibleTo(m_page));
    link->setText(QStringLiteral("www.studio.test"));
    QVERIFY(mark->isVisibleTo(m_page));
    // A new project starts with the placeholder, and says so.
    m_page->onLoadData();
    QVERIFY(mark->isVisibleTo(m_page));
}

void TestPublishSettings::uploadNeedsLogin()
{
    QCheckBox* upload = child<QCheckBox>("chbIssueVR");
    // A real click takes the path of the user: not logged in, it asks for the login and leaves the
    // box unticked.
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(m_page->loginsOpened, 1);
    QVERIFY(!upload->isChecked());

    m_page->onLoginData(QStringLiteral("u1"), QStringLiteral("k1"), QStringLiteral("Ada Ł."), QStringLiteral("p"));
    QVERIFY(m_page->isLoggedIn());
    QVERIFY(upload->isChecked());
    QVERIFY(child<QFrame>("frame_account")->isVisibleTo(m_page));
    QCOMPARE(child<QLabel>("lbAccount")->text(), QStringLiteral("Ada Ł."));
    QCOMPARE(m_page->accountId(), QStringLiteral("u1"));
    QCOMPARE(m_page->accountKey(), QStringLiteral("k1"));

    // Logged in, the box simply toggles.
    QTest::mouseClick(upload, Qt::LeftButton);
    QVERIFY(!upload->isChecked());
    QTest::mouseClick(upload, Qt::LeftButton);
    QVERIFY(upload->isChecked());
    QCOMPARE(m_page->loginsOpened, 1);

    QTest::mouseClick(child<QPushButton>("pbLogout"), Qt::LeftButton);
    QVERIFY(!m_page->isLoggedIn());
    QVERIFY(!upload->isChecked());
    QVERIFY(!child<QFrame>("frame_account")->isVisibleTo(m_page));
    // Logging out keeps the account id, so code that needs to know the state has to ask isLoggedIn
    // and must not test for an empty id.
    QCOMPARE(m_page->accountId(), QStringLiteral("u1"));
    // The count going from 1 to 2 proves that logging out brought back the need for a login.
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(m_page->loginsOpened, 2);
    QVERIFY(!upload->isChecked());
}

// Setting a form's translated texts again can overwrite what was put into its widgets later, so
// typed fields, account name and display mode are all set beforehand and compared afterwards.
void TestPublishSettings::languageChangeKeepsTypedTexts()
{
    child<QLineEdit>("leUnitName")->setText(QStringLiteral("typed name"));
    child<QLineEdit>("leUnitLink")->setText(QStringLiteral("typed.example"));
    child<QLineEdit>("leRoamTitle")->setText(QStringLiteral("typed title"));
    child<QComboBox>("comboPubMode")->setCurrentIndex(1);
    m_page->onLoginData(QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("Someone"), QString());
    ProjectManger::instance()->m_guideSetting.InitialDisplayMode = false;

    // sendEvent delivers before it returns, so the event may live on the stack and the results can
    // be read at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page, &change);

    QCOMPARE(child<QLineEdit>("leUnitName")->text(), QStringLiteral("typed name"));
    QCOMPARE(child<QLineEdit>("leUnitLink")->text(), QStringLiteral("typed.example"));
    QCOMPARE(m_page->tourTitle(), QStringLiteral("typed title"));
    QCOMPARE(child<QLabel>("lbAccount")->text(), QStringLiteral("Someone"));
    QCOMPARE(child<QLabel>("label_3")->text(), QStringLiteral("File Name:"));
    QComboBox* mode = child<QComboBox>("comboPubMode");
    // Two entries, not four: the translated texts have to replace the old ones. The selected index
    // must survive this, and the project must not be switched to the mode of an index passed
    // through on the way.
    QCOMPARE(mode->count(), 2);
    QCOMPARE(mode->currentIndex(), 1);
    QCOMPARE(mode->currentText(), QStringLiteral("Guide Mode"));
    QVERIFY(!ProjectManger::instance()->m_guideSetting.InitialDisplayMode);
}

// The index and the flag run in opposite senses: entry 0 sets InitialDisplayMode to true, entry 1
// to false.
void TestPublishSettings::displayModeGoesToProject()
{
    QComboBox* mode = child<QComboBox>("comboPubMode");
    mode->setCurrentIndex(1);
    QVERIFY(!ProjectManger::instance()->m_guideSetting.InitialDisplayMode);
    mode->setCurrentIndex(0);
    QVERIFY(ProjectManger::instance()->m_guideSetting.InitialDisplayMode);
}

void TestPublishSettings::buttonsAskMainWindow()
{
    // A spy records from its construction on, so both have to exist before the clicks. The page
    // announces the wish and leaves the work to its listener.
    QSignalSpy preview(m_page, &ZLVSetIssueWidget::sigPreviewClicked);
    QSignalSpy publish(m_page, &ZLVSetIssueWidget::sigPublishClicked);
    QTest::mouseClick(child<QPushButton>("pbPreview"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbPublish"), Qt::LeftButton);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(publish.count(), 1);

    // The doubled slashes are reduced when the chosen folder goes into the field. It need not
    // exist at this point.
    m_page->chosenFolder = QStringLiteral("/srv//tours//new");
    QTest::mouseClick(child<QPushButton>("pbDir"), Qt::LeftButton);
    QCOMPARE(m_page->publishDir(), QStringLiteral("/srv/tours/new"));
}

void TestPublishSettings::everyFieldShowsWholeOnASmallScreen()
{
    // The program's own look, beside the page column under the caption of a 1280 x 720 screen.
    ZLVAppLook::applyFont(1);
    ZLVAppLook::apply(qApp);
    // Leaves 1092 by 672 pixels for the page.
    m_page->resize(1280 - 188, 720 - 48);
    // Rotation has to be on, since otherwise frame_5 with the two spin boxes measured below is
    // hidden.
    child<QCheckBox>("chbAutoRotate")->setChecked(true);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // A layout does not shrink below its minimum, so a page that needs more than 672 pixels would
    // reach past the bottom of such a screen.
    QVERIFY2(m_page->minimumSizeHint().height() <= 720 - 48, qPrintable(QString::number(m_page->minimumSizeHint().height())));
    for (const char* name : {"sbAutoRotate", "sbNextScene"}) {
        auto* box = child<QSpinBox>(name);
        QVERIFY(box->isVisible());
        // Retried for a while, because the layout may still be settling through posted events
        // after the window appears.
        QTRY_VERIFY2(box->height() >= box->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(QLatin1String(name)).arg(box->height()).arg(box->minimumSizeHint().height())));
    }
}

void TestPublishSettings::editsReachTheStoreAtOnceAndTheStoreShows()
{
    // Typed, a field is in the store at once: nothing copies it before a save.
    QLineEdit* title = child<QLineEdit>("leRoamTitle");
    title->setText(QStringLiteral("Harbor"));
    // The cursor stands after "Har", so X and Y should give HarXYbor. If the store wrote the text
    // back into the field after X, the cursor would jump to the end and Y would land there:
    // HarXborY.
    title->setCursorPosition(3);
    QTest::keyClicks(title, QStringLiteral("XY"));
    // The field keeps the author's cursor while the store takes each key.
    QCOMPARE(title->text(), QStringLiteral("HarXYbor"));
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("HarXYbor"));
    QVERIFY(m_config->isModified());
    child<QSpinBox>("sbNextScene")->setValue(30);
    QCOMPARE(m_config->m_changeSceneTime, 30);

    // What the store and the project hold shows on the page.
    m_config->setUnitName(QStringLiteral("Studio"));
    QCOMPARE(child<QLineEdit>("leUnitName")->text(), QStringLiteral("Studio"));
    m_config->switchIdleRotation(false);
    QVERIFY(!child<QCheckBox>("chbAutoRotate")->isChecked());
    QVERIFY(!child<QFrame>("frame_5")->isVisibleTo(m_page));
    // A changed copy goes in through the setter, which can tell the page. Assigning to the member
    // directly, as init does before the page exists, gives the project no chance to do so.
    GuideSetting guide = ProjectManger::instance()->m_guideSetting;
    guide.InitialDisplayMode = false;
    QVERIFY(ProjectManger::instance()->setGuideSetting(guide));
    QCOMPARE(child<QComboBox>("comboPubMode")->currentIndex(), 1);
}

// Q_OBJECT is used in a source file here, so its generated code has to be included at the end,
// after the class is complete.
ZLV_TEST_MAIN(TestPublishSettings)
#include "tst_publishsettings.moc"
