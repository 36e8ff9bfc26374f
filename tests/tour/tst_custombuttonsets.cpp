// label: gui
#include "configdata.h"
#include "custombuttonsetimporter.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "skinpagefixture.h"
#include "storetourconfigsources.h"
#include "testwaits.h"
#include "tourfixture.h"
#include "zlvfileutils.h"
#include "menucontentlist.h"
#include "menulogofile.h"
#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using skinfixture::ZipEntry;

namespace {

const QString kNotSufficient = QStringLiteral("Button pictures are not sufficient");

QString pictureError(const QString& name)
{
    return QStringLiteral("File:%1, error in picture format, failure to load.").arg(name);
}

QList<ZipEntry> withoutEntry(QList<ZipEntry> entries, const QString& name)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).first == name)
            entries.removeAt(i--);
    }
    return entries;
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

// The configuration's button pictures as the program takes them: from the
// store the page changed, the chosen set from the page's folders.
Json::Value iconsJson(const ZLVMakeXconfig& page, PublishFiles* files)
{
    return StoreTourConfigSources::forOpenProject(MainDlgConfig::instance(), page.chosenButtonSetHome())
        .iconsJson(files);
}

enum class ReadOnlyRun { Passed, Failed, NotPossible };

// Runs body while folder is read-only. The superuser writes through any
// file mode, so for it the folder is bound read-only over itself in a child
// with a mount namespace of its own, where body runs.
ReadOnlyRun whileReadOnly(const QString& folder, const std::function<bool()>& body)
{
    const QByteArray path = QFile::encodeName(folder);
    if (geteuid() != 0) {
        QStringList folders{folder};
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << it.next();
        const auto setMode = [&folders](mode_t mode) {
            bool all = true;
            for (const QString& each : qAsConst(folders))
                all = chmod(QFile::encodeName(each).constData(), mode) == 0 && all;
            return all;
        };
        if (!setMode(0555))
            return ReadOnlyRun::NotPossible;
        const bool passed = body();
        return setMode(0755) && passed ? ReadOnlyRun::Passed : ReadOnlyRun::Failed;
    }
    const pid_t child = fork();
    if (child < 0)
        return ReadOnlyRun::NotPossible;
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
            || ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0
            || QDir().mkdir(folder + QStringLiteral("/probe")))
            _exit(77);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ReadOnlyRun::Failed;
    if (WEXITSTATUS(status) == 77)
        return ReadOnlyRun::NotPossible;
    return WEXITSTATUS(status) == 0 ? ReadOnlyRun::Passed : ReadOnlyRun::Failed;
}

} // namespace

class TestCustomButtonSets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void zipBecomesAStyle();
    void secondImportTakesTheNextNumberAndSkipsLeftFolders();
    void refusedZips_data();
    void refusedZips();
    void hostileNamesNeverWriteOutsideTheSet();
    void unwritableFolderStopsWithAMessage();
    void importIntoTheUsersFolderBesideAReadOnlyProgramFolder();
    void deletingTheCheckedSetChecksStyleZeroAndKeepsOtherIds();
    void customSetFolderInTheConfiguration();
    void publishedTourHoldsTheChosenSet();
    void configurationWithoutThePageNamesTheImportedSet();

private:
    QString zip(const QList<ZipEntry>& entries, const char* password = nullptr);

    QTemporaryDir* m_dir = nullptr;
    QString m_work;
    QString m_program;
    AnsweredSkinPage* m_page = nullptr;
    int m_zips = 0;
};

void TestCustomButtonSets::init()
{
    m_dir = new QTemporaryDir;
    // m_work is the user's data folder, where imports go.
    m_work = m_dir->path() + QStringLiteral("/app");
    m_program = m_dir->path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir().mkpath(m_program));
    tourfixture::openProject(m_dir->path() + QStringLiteral("/tour"));
    ConfigData::instance()->m_skinCustoms.clear();
    m_page = new AnsweredSkinPage;
    m_page->setWorkingFolder(m_program);
    m_page->setUserDataFolder(m_work);
}

void TestCustomButtonSets::cleanup()
{
    delete m_page;
    m_page = nullptr;
    tourfixture::closeProject();
    delete m_dir;
}

QString TestCustomButtonSets::zip(const QList<ZipEntry>& entries, const char* password)
{
    const QString path = m_dir->path() + QStringLiteral("/set%1.zip").arg(++m_zips);
    if (!skinfixture::writeZip(path, entries, password))
        qWarning() << "cannot write" << path;
    return path;
}

void TestCustomButtonSets::zipBecomesAStyle()
{
    QList<ZipEntry> entries = skinfixture::fullButtonSet();
    // Extra files are ignored; an upper-case suffix counts; a second "auto" is drawn and kept too.
    entries << ZipEntry(QStringLiteral("readme.txt"), "hello")
            << ZipEntry(QStringLiteral("other.png"), skinfixture::picture(Qt::white))
            << ZipEntry(QStringLiteral("auto.JPG"), skinfixture::picture(Qt::gray, QSize(32, 32), "JPG"));
    QVERIFY(m_page->importCustomSkin(zip(entries)));
    QVERIFY2(m_page->texts.isEmpty(), qPrintable(m_page->texts.join('\n')));

    const QString folder = m_work + QStringLiteral("/Custom/btn/btn09");
    QCOMPARE(m_page->customSetFolder(8), folder);
    QStringList expected;
    for (const QString& name : CustomButtonSetImporter::pictureNames())
        expected << name + QStringLiteral(".png");
    expected << QStringLiteral("auto.JPG");
    expected.sort();
    QCOMPARE(filesUnder(folder), expected);
    QCOMPARE(ConfigData::instance()->m_skinCustoms, QList<int>{8});
    QAbstractButton* radio = m_page->buttonStyleGroup()->button(8);
    QVERIFY(radio);
    QCOMPARE(m_page->buttonStyleGroup()->buttons().size(), 9);

    // The preview: the tenth picture ("thum") is in column 4 of the second row.
    const QImage preview(m_work + QStringLiteral("/Custom/btn/btnStyle09.png"));
    QVERIFY(!preview.isNull());
    QCOMPARE(QColor(preview.pixel(231 + 22, 73 + 22)), QColor::fromHsv(9 * 24, 255, 255).toRgb());
    QCOMPARE(QColor(preview.pixel(15 + 22, 15 + 22)), QColor::fromHsv(0, 255, 255).toRgb());

    // Choosing it keeps it in the tour settings.
    radio->click();
    QCOMPARE(MainDlgConfig::instance()->m_iconStyle, 8);
}

void TestCustomButtonSets::secondImportTakesTheNextNumberAndSkipsLeftFolders()
{
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    // A folder left on disk by an earlier set is never reused.
    QVERIFY(QDir().mkpath(m_work + QStringLiteral("/Custom/btn/btn010")));
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    QVERIFY(QFile::exists(m_work + QStringLiteral("/Custom/btn/btn011/auto.png")));
    QCOMPARE(ConfigData::instance()->m_skinCustoms, (QList<int>{8, 10}));
    QVERIFY(m_page->buttonStyleGroup()->button(10));

    // A page built later shows the stored sets with their own ids.
    AnsweredSkinPage later;
    later.setWorkingFolder(m_program);
    later.setUserDataFolder(m_work);
    QVERIFY(later.buttonStyleGroup()->button(8));
    QVERIFY(later.buttonStyleGroup()->button(10));
    QVERIFY(!later.buttonStyleGroup()->button(9));
}

void TestCustomButtonSets::refusedZips_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("password");

    const QList<ZipEntry> full = skinfixture::fullButtonSet();
    QTest::newRow("one picture missing") << withoutEntry(full, "zoomout.png") << kNotSufficient << QByteArray();
    QList<ZipEntry> nested;
    for (const ZipEntry& entry : full)
        nested << ZipEntry(QStringLiteral("set/") + entry.first, entry.second);
    QTest::newRow("pictures in a sub-folder") << nested << kNotSufficient << QByteArray();
    QTest::newRow("name differs in case") << (withoutEntry(full, "auto.png")
                                              << ZipEntry("Auto.png", skinfixture::picture(Qt::red)))
                                          << kNotSufficient << QByteArray();
    QTest::newRow("not a picture") << (withoutEntry(full, "map.png") << ZipEntry("map.png", "no picture here"))
                                   << pictureError("map.png") << QByteArray();
    // Pictures over the limits say which limit and by how much.
    QTest::newRow("too wide") << (withoutEntry(full, "up.png")
                                  << ZipEntry("up.png", skinfixture::picture(Qt::red, QSize(5000, 4))))
                              << QStringLiteral("File:up.png is 5000 x 4 pixels; a button picture may be at most "
                                                "2048 x 2048 pixels.")
                              << QByteArray();
    QTest::newRow("too high") << (withoutEntry(full, "up.png")
                                  << ZipEntry("up.png", skinfixture::picture(Qt::red, QSize(4, 2049))))
                              << QStringLiteral("File:up.png is 4 x 2049 pixels; a button picture may be at most "
                                                "2048 x 2048 pixels.")
                              << QByteArray();
    // Nine megabytes of zeros behind a PNG header pack into a few kilobytes.
    QByteArray bomb = skinfixture::picture(Qt::red);
    bomb.append(QByteArray(9 * 1024 * 1024, '\0'));
    QTest::newRow("oversized entry") << (withoutEntry(full, "tuo.png") << ZipEntry("tuo.png", bomb))
                                     << QStringLiteral("File:tuo.png is 9 MB; a button picture may be at most 8 MB.")
                                     << QByteArray();
    // Many allowed pictures (extra suffixes of one name) together expand too far.
    QByteArray large = skinfixture::picture(Qt::red);
    large.append(QByteArray(7 * 1024 * 1024, '\0'));
    QList<ZipEntry> expanding = full;
    for (const char* suffix : {"jpg", "jpeg", "bmp", "JPG", "JPEG", "BMP", "Png", "pNg"})
        expanding << ZipEntry(QStringLiteral("left.") + suffix, large);
    QTest::newRow("archive expands too far")
        << expanding
        << QStringLiteral("The button pictures of the ZIP file come to more than 48 MB together; a button set may "
                          "hold at most 48 MB.")
        << QByteArray();
    QTest::newRow("not a zip") << QList<ZipEntry>() << kNotSufficient << QByteArray();
    QTest::newRow("password") << full << pictureError("auto.png") << QByteArray("secret");
}

void TestCustomButtonSets::refusedZips()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(QString, message);
    QFETCH(QByteArray, password);
    QString path = zip(entries, password.isEmpty() ? nullptr : password.constData());
    if (entries.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK not really");
    }
    QVERIFY(!m_page->importCustomSkin(path));
    QCOMPARE(m_page->texts, QStringList{message});
    // Nothing is left of the refused set; the gallery and the stored list are as before.
    QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/Custom/btn/btn09")));
    QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/Custom/btn/btnStyle09.png")));
    QCOMPARE(m_page->buttonStyleGroup()->buttons().size(), 8);
    QVERIFY(ConfigData::instance()->m_skinCustoms.isEmpty());
}

void TestCustomButtonSets::hostileNamesNeverWriteOutsideTheSet()
{
    QList<ZipEntry> entries = skinfixture::fullButtonSet();
    const QByteArray red = skinfixture::picture(Qt::red);
    entries << ZipEntry("../auto.png", red) << ZipEntry("../../escaped.png", red)
            << ZipEntry("/tmp/auto.png", red) << ZipEntry("..\\down.png", red) << ZipEntry("sub/../up.png", red);
    QVERIFY(m_page->importCustomSkin(zip(entries)));
    QStringList written = filesUnder(m_dir->path());
    written = written.filter(QRegularExpression("\\.png$"));
    QStringList expected;
    for (const QString& name : CustomButtonSetImporter::pictureNames())
        expected << QStringLiteral("app/Custom/btn/btn09/") + name + QStringLiteral(".png");
    expected << QStringLiteral("app/Custom/btn/btnStyle09.png");
    expected.sort();
    QCOMPARE(written, expected);
}

void TestCustomButtonSets::unwritableFolderStopsWithAMessage()
{
    // Custom/btn is a file: no set folder can ever be made there.
    QVERIFY(QDir().mkpath(m_work + QStringLiteral("/Custom")));
    QFile blocker(m_work + QStringLiteral("/Custom/btn"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    QCOMPARE(m_page->texts.size(), 1);
    QVERIFY(m_page->texts.first().contains(QStringLiteral("cannot be created")));
    QCOMPARE(m_page->buttonStyleGroup()->buttons().size(), 8);
}

void TestCustomButtonSets::importIntoTheUsersFolderBesideAReadOnlyProgramFolder()
{
    // The program's own set, in its folder as an earlier version left it.
    {
        AnsweredSkinPage earlier;
        earlier.setWorkingFolder(m_program);
        earlier.setUserDataFolder(m_program);
        QVERIFY(earlier.importCustomSkin(zip(skinfixture::fullButtonSet())));
    }
    QVERIFY(QFile::exists(m_program + QStringLiteral("/Custom/btn/btn09/auto.png")));
    delete m_page;
    m_page = new AnsweredSkinPage;
    m_page->setWorkingFolder(m_program);
    m_page->setUserDataFolder(m_work);
    const QString set = zip(skinfixture::fullButtonSet());

    const ReadOnlyRun run = whileReadOnly(m_program, [this, set] {
        QStringList failures;
        const auto check = [&failures](bool ok, const char* what) {
            if (!ok)
                failures << QLatin1String(what);
        };
        check(m_page->importCustomSkin(set), "the import succeeds");
        check(m_page->texts.isEmpty(), "no message");
        check(ConfigData::instance()->m_skinCustoms == QList<int>({8, 9}), "both sets stored");
        check(m_page->customSetFolder(8) == m_program + QStringLiteral("/Custom/btn/btn09"), "the program's set");
        check(m_page->customSetFolder(9) == m_work + QStringLiteral("/Custom/btn/btn010"), "the user's set");
        check(QFile::exists(m_work + QStringLiteral("/Custom/btn/btn010/auto.png")), "its pictures");
        check(QFile::exists(m_work + QStringLiteral("/Custom/btn/btnStyle010.png")), "its preview");
        check(m_page->buttonStyleGroup()->button(8) && m_page->buttonStyleGroup()->button(9), "both listed");
        // The configuration takes each set from its own folder.
        for (int id : {8, 9}) {
            PublishFiles files;
            if (QAbstractButton* radio = m_page->buttonStyleGroup()->button(id))
                radio->click();
            iconsJson(*m_page, &files);
            check(files.sources() == QStringList{m_page->customSetFolder(id) + QLatin1Char('/')}, "published from");
        }
        for (const QString& failure : qAsConst(failures))
            qWarning() << "failed:" << failure << m_page->texts;
        return failures.isEmpty();
    });
    if (run == ReadOnlyRun::NotPossible)
        QSKIP("no read-only folder can be made here");
    QCOMPARE(int(run), int(ReadOnlyRun::Passed));
}

void TestCustomButtonSets::deletingTheCheckedSetChecksStyleZeroAndKeepsOtherIds()
{
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    m_page->buttonStyleGroup()->button(8)->click();

    auto* del = m_page->findChild<QWidget*>(QStringLiteral("wgtCustomSkin_8"))
                    ->findChild<QPushButton*>(QStringLiteral("pbDelCustomSkin"));
    del->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->buttonStyleGroup()->button(8), zlvtest::kEventWaitMs);
    QCOMPARE(m_page->buttonStyleGroup()->checkedId(), 0);
    QCOMPARE(ConfigData::instance()->m_skinCustoms, QList<int>{9});
    // The set's files stay on disk.
    QVERIFY(QFile::exists(m_work + QStringLiteral("/Custom/btn/btn09/auto.png")));

    // A project saved with the second set still names that set after the deletion.
    MainDlgConfig* store = MainDlgConfig::instance();
    store->resetDefaults();
    store->m_loaded = true;
    store->m_iconStyle = 9;
    emit store->sigLoadEnd();
    QCOMPARE(m_page->buttonStyleGroup()->checkedId(), 9);
    // A saved style whose set is gone falls back to the first built-in style.
    store->m_iconStyle = 8;
    emit store->sigLoadEnd();
    QCOMPARE(m_page->buttonStyleGroup()->checkedId(), 0);
    store->resetDefaults();
}

void TestCustomButtonSets::customSetFolderInTheConfiguration()
{
    PublishFiles files;
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    QVERIFY(m_page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    m_page->buttonStyleGroup()->button(9)->click();

    const Json::Value published = iconsJson(*m_page, &files);
    // Published, the set lies in the tour beside its page.
    QCOMPARE(QString::fromStdString(published["auto"]["src"].asString()),
             QStringLiteral("./Custom/btn/btn010/auto.png"));
    QCOMPARE(files.sources(), QStringList{m_work + QStringLiteral("/Custom/btn/btn010/")});
    // It names only the pictures the set holds, so that the tour asks for no
    // file that is not there: an imported set has no hover pictures and no
    // menu pictures; the player takes those from a built-in set.
    const QString setFolder = m_work + QStringLiteral("/Custom/btn/btn010/");
    QStringList named;
    for (const std::string& key : published.getMemberNames()) {
        for (const char* field : {"src", "hover"}) {
            const QString path = QString::fromStdString(published[key][field].asString());
            if (path.startsWith(QLatin1String("./Custom/")))
                named << path;
        }
    }
    QCOMPARE(named.size(), CustomButtonSetImporter::pictureNames().size());
    for (const QString& path : qAsConst(named))
        QVERIFY2(QFileInfo::exists(setFolder + path.section('/', -1)), qPrintable(path));
    QVERIFY(!published["zoomout"].isMember("hover"));
    QCOMPARE(QString::fromStdString(published["menu"]["src"].asString()), QString());
    QCOMPARE(files.targets(), QStringList{QStringLiteral("/Custom/btn/btn010/")});

    const Json::Value previewed = iconsJson(*m_page, nullptr);
    QCOMPARE(QString::fromStdString(previewed["auto"]["src"].asString()),
             QUrl::fromLocalFile(m_work + QStringLiteral("/Custom/btn/btn010/")).toString()
                 + QStringLiteral("auto.png"));
}

void TestCustomButtonSets::publishedTourHoldsTheChosenSet()
{
    delete m_page;
    m_page = nullptr;
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    tourfixture::addScene(QSize(2000, 1000));
    QuietMainWidget window;
    ZLVMakeXconfig* page = window.skinPage();
    page->setUserDataFolder(m_work);
    MainDlgConfig* store = MainDlgConfig::instance();
    store->m_fileName = QStringLiteral("walk");
    store->m_openOutput = false;
    emit store->sigLoadEnd();

    QVERIFY(page->importCustomSkin(zip(skinfixture::fullButtonSet())));
    page->buttonStyleGroup()->button(8)->click();
    const QString picture = m_dir->path() + QStringLiteral("/our logo.png");
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(skinfixture::picture(Qt::red));
    file.close();
    MenuContentList* menu = page->menuContentList();
    menu->addContentItem(MenuLogoFile::copyIntoProject(picture), MenuContentList::PictureTitle, "example.org",
                         MenuContentList::UrlLink, 0);

    window.slotIssueProject();

    const QString output = projectDir + QStringLiteral("/Output/walk");
    for (const QString& name : CustomButtonSetImporter::pictureNames())
        QVERIFY2(QFile::exists(output + "/Custom/btn/btn09/" + name + ".png"), qPrintable(name));
    QVERIFY(QFile::exists(output + "/Logo/our logo.png"));
    QFile config(output + "/Config/config.txt");
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(tourfixture::decodeTourConfig(config.readAll())).object();
    QCOMPARE(root.value("icons").toObject().value("auto").toObject().value("src").toString(),
             QStringLiteral("./Custom/btn/btn09/auto.png"));
    const QJsonArray list = root.value("params").toObject().value("menu").toObject().value("list").toArray();
    QCOMPARE(list.first().toObject().value("title").toString(), QStringLiteral("./Logo/our%20logo.png"));
    for (const QString& text : qAsConst(window.texts))
        QVERIFY2(!text.contains("Custom") && !text.contains("our logo"), qPrintable(text));
}

void TestCustomButtonSets::configurationWithoutThePageNamesTheImportedSet()
{
    // The skin page in its own folders, as the program runs it: an import
    // goes into the user's data folder.
    AnsweredSkinPage page;
    QVERIFY(page.importCustomSkin(zip(skinfixture::fullButtonSet())));
    const int set = ConfigData::instance()->m_skinCustoms.last();
    page.buttonStyleGroup()->button(set)->click();
    QVERIFY(page.customSetFolder(set).startsWith(ZLVFileUtils::getConfigPath()));

    // The guide's play writes the configuration from the store alone; it
    // names the set where the main window's does.
    const Json::Value played = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance()).iconsJson(nullptr);
    const QString picture = QString::fromStdString(played["auto"]["src"].asString());
    QCOMPARE(picture, QString::fromStdString(iconsJson(page, nullptr)["auto"]["src"].asString()));
    QVERIFY2(QFile::exists(QUrl(picture).toLocalFile()), qPrintable(picture));
    PublishFiles files;
    StoreTourConfigSources::forOpenProject(MainDlgConfig::instance()).iconsJson(&files);
    QCOMPARE(files.sources(), QStringList{page.customSetFolder(set) + QLatin1Char('/')});
    MainDlgConfig::instance()->resetDefaults();
}

ZLV_TEST_MAIN(TestCustomButtonSets)
#include "tst_custombuttonsets.moc"
