// label: gui
// timeout: 240
#include "maindlgconfig.h"
#include "problemlistdialog.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "progressdialog.h"
#include "storetourconfigsources.h"
#include "tourconfigbuild.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourmenuentry.h"
#include "zlvmainwidget.h"
#include "zlvtestmain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <optional>

namespace {

// The main window with its message boxes answered by the test.
class AnsweredMainWidget : public ZLVMainWidget
{
public:
    // Texts of the message boxes in the order they came. Tests that act twice clear it in between,
    // so that a size of 1 speaks for the last action alone.
    QStringList texts;
    QList<QStringList> lists; // the problem lists shown
    QList<int> answers; // taken in order; 1 (the centre button) when none is left
    bool desktopOpens = true;
    // Holds a URL even when desktopOpens is false: what counts is that the window tried, not that
    // the desktop managed it.
    QList<QUrl> opened;
    // When set, a publish copies these files in place of what its configuration lists.
    std::optional<PublishFiles> listedFiles;
    using ZLVMainWidget::showPublishedFolder;
    // Public way to the protected step, so a test can build the configuration without starting a
    // publish. With listedFiles unset it runs the window's real code.
    bool writeConfigForPublish(PublishFiles& files) { return writeTourConfigForPublish(files); }

protected:
    // With listedFiles set, no configuration is written here, yet the step reports success, so the
    // publish goes on with exactly the given files.
    bool writeTourConfigForPublish(PublishFiles& files) override
    {
        if (!listedFiles)
            return ZLVMainWidget::writeTourConfigForPublish(files);
        files = *listedFiles;
        return true;
    }
    bool openWithDesktop(const QUrl& url) override
    {
        opened << url;
        return desktopOpens;
    }
    // The return value is the button pressed: 0 for "No", 1 for "Yes". An answer is used up by the
    // box that takes it, so with answers = {0} the first box gets "No" and later ones get 1.
    int showMessage(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        return answers.isEmpty() ? 1 : answers.takeFirst();
    }
    // Appends the whole list as one element, so thirty problems in one call give lists.size() 1
    // and lists.first().size() 30.
    void showProblemList(const QString&, const QStringList& problems) override { lists << problems; }
};

// Succeeds only if all three bytes were written. The folder must exist already, since QFile makes
// none; callers run mkpath first.
bool writeMarker(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
}

} // namespace

// Drives a real main window over a temporary project. Each test gets a new project, scene and
// window from init() and loses them in cleanup(), while the settings store is a singleton that
// init() fills again. Most tests call slotIssueProject() and then look at the files on disk and at
// the texts the window recorded.
class TestPublishFromWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void publishWritesTheOutputFolder();
    void folderQuestionAnswers();
    void unwritableConfigurationStopsPublishAndPreview();
    void unsafeOutputNameIsRefused_data();
    void unsafeOutputNameIsRefused();
    void unwritableTourSettingsAreShown();
    void publishedFolderIsOpenedOrNamed_data();
    void publishedFolderIsOpenedOrNamed();
    void manyProblemsComeInOneList();
    void problemListShowsCountAndCopies();
    void menuOfThePublishedTour_data();
    void menuOfThePublishedTour();
    void configurationProgressShowsWhileItIsBuilt();

private:
    // Where a publish of the project lands with the file name "walk" that init() puts in the
    // store.
    QString outputFolder() const { return m_projectDir + QStringLiteral("/Output/walk"); }

    // Owned by the test: made in init() and deleted in cleanup(), not by a QObject parent.
    QTemporaryDir* m_dir = nullptr;
    QString m_projectDir;
    AnsweredMainWidget* m_window = nullptr;
    SceneManage* m_scene = nullptr;
};

// The order matters: the project must be open before a scene is added, and the window must exist
// before sigLoadEnd is emitted, or its settings page would not hear of the values set here.
void TestPublishFromWindow::init()
{
    m_dir = new QTemporaryDir;
    m_projectDir = m_dir->path() + QStringLiteral("/tour");
    tourfixture::openProject(m_projectDir);
    m_scene = tourfixture::addScene(QSize(2000, 1000));
    // Beside the panorama, its preview and thumbnail, as an import writes them.
    const QString sceneFolder = m_projectDir + "/Scene/" + QString::number(m_scene->getSceneId());
    QVERIFY(tourfixture::writePanorama(sceneFolder + "/preview.jpg", QSize(200, 100)));
    QVERIFY(tourfixture::writePanorama(sceneFolder + "/thumbnail.jpg", QSize(100, 50)));
    // A new project gets the default menu's logo when it is created.
    QVERIFY(QDir().mkpath(m_projectDir + "/Logo"));
    // menuOfThePublishedTour() and publishWritesTheOutputFolder() look for this file again in the
    // published Logo folder.
    QVERIFY(writeMarker(m_projectDir + "/Logo/zlv_logo.png"));
    m_window = new AnsweredMainWidget;
    MainDlgConfig* store = MainDlgConfig::instance();
    store->m_fileName = QStringLiteral("walk");
    // The angle brackets show whether the title reaches the configuration as typed;
    // publishWritesTheOutputFolder() looks for it unescaped.
    store->m_roamingTitle = QStringLiteral("A <walk>");
    // Keeps a publish from asking the desktop to open its folder. publishedFolderIsOpenedOrNamed()
    // passes that choice as an argument instead.
    store->m_openOutput = false;
    // The publish settings page shows what the store holds.
    emit store->sigLoadEnd();
}

// A large project's configuration is built in steps behind its progress,
// which shows at once: the event loop turns, and the dialog is up, before
// the configuration is done. The result is the one-go build's.
void TestPublishFromWindow::configurationProgressShowsWhileItIsBuilt()
{
    // Together with the scene of init() this is one scene more than three full steps, so the build
    // has to pass through values between start and end.
    for (int i = 0; i < 3 * TourConfigBuild::ScenesPerStep; ++i)
        tourfixture::addScene(QSize());
    const QString config = TourConfigWriter::configFilePath();
    // The timer below takes the file's existence as the sign that the build is done. A file left
    // from before would keep it from noting anything.
    QFile::remove(config);
    QList<int> shownBeforeDone; // the dialog's value each time it was seen up before the file was there
    QTimer watch;
    // Runs only when the event loop turns, which during the build happens only if the window lets
    // it. The cast gives null when another modal widget, or none, is up.
    QObject::connect(&watch, &QTimer::timeout, [&shownBeforeDone, &config]() {
        auto* dialog = qobject_cast<ProgressDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !QFileInfo::exists(config))
            shownBeforeDone << dialog->progressValue();
    });
    // An interval of 0 fires whenever the event loop has nothing else waiting, so even a short
    // step is likely to be seen.
    watch.start(0);
    PublishFiles files;
    QVERIFY(m_window->writeConfigForPublish(files));
    watch.stop();
    QVERIFY(QFileInfo::exists(config));
    QVERIFY2(!shownBeforeDone.isEmpty(), "no progress was shown before the configuration was done");
    // A build in one go could show 0 or 100 but nothing between; one value such as 25 proves that
    // the loop turned in the middle of the work.
    QVERIFY2(std::any_of(shownBeforeDone.begin(), shownBeforeDone.end(), [](int value) { return value > 0 && value < 100; }),
             "the configuration was not built in steps");
    // The dialog must be gone by the time the call returns, or it would go on blocking the window.
    QVERIFY(!QApplication::activeModalWidget());

    // The same project is written again without the window and its steps. The comparison covers
    // the files to copy, sources and targets in the same order, so a step that skipped or
    // reordered a scene's files would show.
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    QVERIFY(writer.write(sources, true, !ProjectManger::instance()->m_guideSetting.InitialDisplayMode));
    QCOMPARE(files.sources(), writer.publishFiles().sources());
    QCOMPARE(files.targets(), writer.publishFiles().targets());
}

// A stored menu is a flat list with two strings per entry, a value and then its kind: the eight
// strings of the second row make four entries.
void TestPublishFromWindow::menuOfThePublishedTour_data()
{
    QTest::addColumn<QStringList>("stored"); // empty: a new project's defaults
    QTest::addColumn<QStringList>("publishedTitles");
    QTest::addColumn<bool>("noticed");
    QTest::newRow("a new project") << QStringList() << QStringList{"./Logo/zlv_logo.png", "Contact Us", "About Us",
                                                                   "About ZLV"}
                                   << false;
    QTest::newRow("every entry left out")
        << QStringList{"", "text", "http://example.org/", "url", "./Photo/x.png", "pic", "http://example.org/", "url"}
        << QStringList() << true;
}

void TestPublishFromWindow::menuOfThePublishedTour()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, publishedTitles);
    QFETCH(bool, noticed);
    MainDlgConfig* store = MainDlgConfig::instance();
    // An empty list leaves the store untouched, so the first row tests the defaults and not a menu
    // that was stored empty.
    if (!stored.isEmpty()) {
        store->m_loaded = true;
        store->m_menuList = stored;
        emit store->sigLoadEnd();
    }

    m_window->slotIssueProject();

    // The tour is published either way; the notice only tells.
    QCOMPARE(m_window->texts.contains(TourMenuEntry::noneShownNotice()), noticed);
    QFile config(outputFolder() + QStringLiteral("/Config/config.txt"));
    QVERIFY2(config.open(QIODevice::ReadOnly), qPrintable(m_window->texts.join(QLatin1Char('\n'))));
    // The published file is encoded and has to be decoded before it parses. QJson gives an empty
    // object or array for a missing key, so the chain below needs no checks between its levels.
    const QJsonObject root = QJsonDocument::fromJson(tourfixture::decodeTourConfig(config.readAll())).object();
    const QJsonArray list = root.value("params").toObject().value("menu").toObject().value("list").toArray();
    QStringList titles;
    for (const QJsonValue& entry : list)
        titles << entry.toObject().value("title").toString();
    QCOMPARE(titles, publishedTitles);
    for (const QString& title : qAsConst(titles)) {
        // A title may be a picture's path instead of words. mid(1) drops the leading dot:
        // "./Logo/zlv_logo.png" becomes "/Logo/zlv_logo.png" below the output folder, where the
        // page will look for it.
        if (title.startsWith(QLatin1String("./Logo/")))
            QVERIFY2(QFile::exists(outputFolder() + title.mid(1)), qPrintable(title));
    }
}

// Takes down in reverse: the window goes while the project is still open, and the temporary folder
// goes last, because deleting it removes the project's files.
void TestPublishFromWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    tourfixture::closeProject();
    delete m_dir;
}

// slotIssueProject() returns only after the run, so the results can be checked straight away with
// no waiting.
void TestPublishFromWindow::publishWritesTheOutputFolder()
{
    m_window->slotIssueProject();

    // The run is over when the progress dialog has closed.
    const QString tiles = m_projectDir + "/Scene/" + QString::number(m_scene->getSceneId()) + "/1/1_1.jpg";
    QVERIFY(QFile::exists(tiles));
    // Slicing replaces the panorama: once its tiles are in the scene folder, pano.jpg is gone from
    // the project. Other tests use a pano.jpg that is still there as proof that no run started.
    QVERIFY(!QFile::exists(m_projectDir + "/Scene/" + QString::number(m_scene->getSceneId()) + "/pano.jpg"));
    QVERIFY(QFile::exists(TourConfigWriter::configFilePath()));
    const QString copied = outputFolder() + "/Config/config.txt";
    QVERIFY(QFile::exists(copied));
    QFile config(copied);
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(tourfixture::decodeTourConfig(config.readAll()).contains("\"title\" : \"A <walk>\""));
    QVERIFY(QFile::exists(outputFolder() + "/Logo/zlv_logo.png"));
    // Beside the program's own folder nothing is missing: the run only says
    // where its output is, and the page it names is there.
    QVERIFY2(m_window->texts.size() == 1 && m_window->lists.isEmpty(), qPrintable(m_window->texts.join('|')));
    QVERIFY2(m_window->texts.last().startsWith("The tour is published in " + QDir::toNativeSeparators(outputFolder())),
             qPrintable(m_window->texts.last()));
    // The page is named after its folder: "walk" gives walk.html.
    QVERIFY(QFile::exists(outputFolder() + "/" + QFileInfo(outputFolder()).fileName() + ".html"));
}

// "opened" tells whether the desktop is asked, not whether it succeeds: without a file manager it
// is still true, and the message then says so. With problems reported the folder is not opened
// even though openFolder is true.
void TestPublishFromWindow::publishedFolderIsOpenedOrNamed_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("openFolder");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("told");
    QTest::newRow("file manager opens the folder") << true << true << true << true << ". Open walk.html there";
    QTest::newRow("no file manager") << true << true << false << true << "could not be opened";
    QTest::newRow("not to be opened") << true << false << true << false << ". Open walk.html there";
    QTest::newRow("problems reported") << false << true << true << false << "but with the problems reported";
}

void TestPublishFromWindow::publishedFolderIsOpenedOrNamed()
{
    QFETCH(bool, complete);
    QFETCH(bool, openFolder);
    QFETCH(bool, desktopOpens);
    QFETCH(bool, opened);
    QFETCH(QString, told);
    m_window->desktopOpens = desktopOpens;
    // Called directly, without a publish, so the folder need not exist; just the decision to open
    // and the wording are tested.
    m_window->showPublishedFolder(outputFolder(), complete, openFolder);
    QCOMPARE(m_window->opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_window->opened.first(), QUrl::fromLocalFile(outputFolder()));
    if (told.isEmpty()) {
        QVERIFY(m_window->texts.isEmpty());
    } else {
        QCOMPARE(m_window->texts.size(), 1);
        QVERIFY2(m_window->texts.first().contains(QDir::toNativeSeparators(outputFolder())), qPrintable(m_window->texts.first()));
        QVERIFY2(m_window->texts.first().contains(told), qPrintable(m_window->texts.first()));
    }
}

// Publishes twice into a folder that already holds a file of the user's, first refusing and then
// agreeing.
void TestPublishFromWindow::folderQuestionAnswers()
{
    QVERIFY(QDir().mkpath(outputFolder()));
    QVERIFY(writeMarker(outputFolder() + "/marker.txt"));

    m_window->answers = {0}; // "No"
    m_window->slotIssueProject();
    const QString question = QStringLiteral("The folder \"%1\" exists. Publishing replaces the tour in it; other "
                                            "files in it stay. Continue?")
                                 .arg(QDir::toNativeSeparators(outputFolder()));
    QVERIFY2(m_window->texts.contains(question), qPrintable(m_window->texts.join('|')));
    QVERIFY(QFile::exists(outputFolder() + "/marker.txt"));
    // After "No" the run must stop before it copies anything.
    QVERIFY(!QFile::exists(outputFolder() + "/Config/config.txt"));

    // The first answer was used up, and the old texts would otherwise mix with those of the second
    // run.
    m_window->texts.clear();
    m_window->answers = {1}; // "Yes"
    m_window->slotIssueProject();
    // The tour is written; the user's own file stays.
    QVERIFY(QFile::exists(outputFolder() + "/marker.txt"));
    QVERIFY(QFile::exists(outputFolder() + "/Config/config.txt"));
}

void TestPublishFromWindow::unwritableConfigurationStopsPublishAndPreview()
{
    // A folder in the place of the configuration file cannot be opened for writing, whatever
    // rights the test runs with.
    QVERIFY(QDir().mkpath(TourConfigWriter::configFilePath()));
    m_window->slotIssueProject();
    QCOMPARE(m_window->texts.size(), 1);
    QVERIFY(m_window->texts.first().contains(TourConfigWriter::configFilePath()));
    // No run started: the panorama is still there and nothing was output.
    QVERIFY(QFile::exists(m_projectDir + "/Scene/" + QString::number(m_scene->getSceneId()) + "/pano.jpg"));
    QVERIFY(!QFileInfo::exists(outputFolder()));

    m_window->texts.clear();
    // The preview needs the same configuration, so it must stop with the same single message
    // naming the path.
    m_window->slotPreviewProject();
    QCOMPARE(m_window->texts.size(), 1);
    QVERIFY(m_window->texts.first().contains(TourConfigWriter::configFilePath()));
}

// "@parent" stands for the temporary folder, whose path is known only at run time. With the file
// name "tour" the output would be <temporary folder>/tour, which is the project folder itself.
void TestPublishFromWindow::unsafeOutputNameIsRefused_data()
{
    QTest::addColumn<QString>("publishFolder");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("separator") << QString() << "a/b";
    QTest::newRow("dot dot") << QString() << "..";
    QTest::newRow("output holds the project") << "@parent" << "tour";
}

void TestPublishFromWindow::unsafeOutputNameIsRefused()
{
    QFETCH(QString, publishFolder);
    QFETCH(QString, fileName);
    MainDlgConfig* store = MainDlgConfig::instance();
    store->m_issueAddress = publishFolder == QLatin1String("@parent") ? m_dir->path() : publishFolder;
    store->m_fileName = fileName;
    // Brings the changed values into the settings page, as init() does; the window was made before
    // they were set.
    emit store->sigLoadEnd();
    m_window->slotIssueProject();
    QCOMPARE(m_window->texts.size(), 1);
    // The refusal must come before any work: the panorama is not yet sliced and no configuration
    // is written.
    QVERIFY(QFile::exists(m_projectDir + "/Scene/" + QString::number(m_scene->getSceneId()) + "/pano.jpg"));
    QVERIFY(!QFile::exists(TourConfigWriter::configFilePath()));
}

void TestPublishFromWindow::unwritableTourSettingsAreShown()
{
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    // What the window does at the end of every load: only settings read
    // for the open project are written into it.
    m_window->loadUIConfig();
    // Done after the load, so that the settings are read normally and only the save meets a folder
    // where its file should be.
    QVERIFY(QDir().mkpath(settings));
    m_window->saveUIConfig();
    QCOMPARE(m_window->texts.size(), 1);
    QVERIFY(m_window->texts.first().contains(settings));
}

void TestPublishFromWindow::manyProblemsComeInOneList()
{
    tourfixture::listSceneTiles(m_scene);
    // None of these thirty pictures exists, so each copy fails and adds one problem, while the
    // scene's tiles are there to be copied.
    for (int i = 0; i < 30; ++i)
        tourfixture::publishFiles().add(m_projectDir, QStringLiteral("/HotPoint/missing%1.png").arg(i));

    // The window would otherwise put the list from its own configuration in place of this one, and
    // the missing pictures would not be tried.
    m_window->listedFiles = tourfixture::publishFiles();
    m_window->slotIssueProject();

    // One list of thirty, then where the tour is: no box per picture.
    QCOMPARE(m_window->lists.size(), 1);
    QCOMPARE(m_window->lists.first().size(), 30);
    QVERIFY(m_window->lists.first().first().contains("missing0.png"));
    QCOMPARE(m_window->texts.size(), 1);
    QVERIFY2(m_window->texts.first().contains("but with the problems reported"), qPrintable(m_window->texts.first()));
}

// Tests the dialog by itself, without showing it: click() works on a hidden button too.
void TestPublishFromWindow::problemListShowsCountAndCopies()
{
    const QStringList problems = {"first.png could not be copied", "second.png could not be copied",
                                  "third.png could not be copied"};
    ProblemListDialog box("waring", problems);
    QCOMPARE(box.listText(), problems.join('\n'));
    const QList<QLabel*> labels = box.findChildren<QLabel*>("lbMessage");
    QCOMPARE(labels.size(), 1);
    // The message must give the number of problems, here three.
    QVERIFY2(labels.first()->text().contains("3"), qPrintable(labels.first()->text()));
    auto* copy = box.findChild<QPushButton*>("btnRight");
    QVERIFY(copy);
    // Emptied first, so that the text found afterwards can only come from the click.
    QApplication::clipboard()->clear();
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(), problems.join('\n'));
}

ZLV_TEST_MAIN(TestPublishFromWindow)
#include "tst_publishfromwindow.moc"
