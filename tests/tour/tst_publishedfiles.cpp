#include "maindlgconfig.h"
#include "pdfhotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "threadobject.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourfolderswap.h"
#include "tourmanifest.h"
#include "tourscenelist.h"
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// A published tour holds the files its configuration names and the player,
// nothing else: publishes a project through the real configuration writer
// and publish worker, with scene and photo folders that hold more than the
// tour names, and compares the output folder with the list.
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder (hidden ones too), relative to it.
QSet<QString> filesBelow(const QString& folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next().mid(folder.size() + 1));
    return files;
}

} // namespace

class TestPublishedFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tourHoldsOnlyTheNamedFiles();
    void pdfThatIsNoPdfIsLeftOut_data();
    void pdfThatIsNoPdfIsLeftOut();
    void listedFolderOfTheProjectIsNotCopied();
    void tourHoldsEveryLevelOfALargePanorama();

private:
    QString projectDir() const { return m_dir->path() + QStringLiteral("/project"); }
    QString playerDir() const { return m_dir->path() + QStringLiteral("/player"); }
    QString outputDir() const { return m_dir->path() + QStringLiteral("/publish/tour"); }
    QString sceneFolder() const { return projectDir() + QStringLiteral("/Scene/%1").arg(m_scene->getSceneId()); }
    // Writes the publish build of the configuration; its list is what the
    // next run copies.
    PublishFiles writeConfiguration();
    void publish(PublishRun& run);

    QScopedPointer<QTemporaryDir> m_dir;
    SceneManage* m_scene = nullptr;
};

void TestPublishedFiles::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(projectDir());
    tourfixture::writePlayerFolder(playerDir());
    m_scene = tourfixture::addScene(QSize(2048, 1024));
    QVERIFY(tourfixture::writePanorama(sceneFolder() + "/preview.jpg", QSize(256, 128)));
    QVERIFY(tourfixture::writePanorama(sceneFolder() + "/thumbnail.jpg", QSize(128, 64)));
    // The default menu shows the default logo of a new project.
    QVERIFY(QDir().mkpath(projectDir() + "/Logo"));
    QVERIFY(tourfixture::writePanorama(projectDir() + "/Logo/zlv_logo.png", QSize(120, 40)));
    MainDlgConfig::instance()->m_fileName = QStringLiteral("tour");
}

void TestPublishedFiles::cleanup()
{
    tourfixture::closeProject();
    m_dir.reset();
}

PublishFiles TestPublishedFiles::writeConfiguration()
{
    StoreTourConfigSources sources(MainDlgConfig::instance(), [](PublishFiles* publish) {
        return TourSceneList::json(*ProjectManger::instance(), publish);
    });
    TourConfigWriter writer;
    if (!writer.write(sources, true, false))
        qWarning() << writer.errorString();
    // The program's radar pictures and hotspot icons lie beside the program,
    // not beside this test: only the project's files and the configuration
    // are copied.
    PublishFiles listed;
    for (int i = 0; i < writer.publishFiles().sources().size(); ++i) {
        const QString& source = writer.publishFiles().sources().at(i);
        if (source.startsWith(projectDir() + "/"))
            listed.addFile(source, writer.publishFiles().targets().at(i));
    }
    tourfixture::publishFiles() = listed;
    return listed;
}

void TestPublishedFiles::publish(PublishRun& run)
{
    run.worker()->setTitle(QStringLiteral("Tour"));
    run.worker()->setOutputDir(m_dir->path() + QStringLiteral("/publish"));
    run.worker()->setFileName(QStringLiteral("tour"));
    run.worker()->setPlayerDir(playerDir());
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
}

void TestPublishedFiles::tourHoldsOnlyTheNamedFiles()
{
    const QString scene = QStringLiteral("Scene/%1").arg(m_scene->getSceneId());
    const QByteArray panorama = readAll(sceneFolder() + "/pano.jpg");
    QVERIFY(!panorama.isEmpty());
    // What else the scene folder holds: the picture a replacement not yet
    // saved put aside, work folders of this and of earlier versions, a note.
    QVERIFY(tourfixture::writePanorama(sceneFolder() + "/hall.jpg", QSize(512, 256)));
    QVERIFY(tourfixture::writeFile(sceneFolder() + QStringLiteral("/.%1.replacing/journal").arg(m_scene->getSceneId()), "swap"));
    QVERIFY(tourfixture::writeFile(sceneFolder() + "/.replacing/ready", "pano.jpg"));
    QVERIFY(tourfixture::writeFile(sceneFolder() + "/notes.txt", "the author's notes"));
    QVERIFY(tourfixture::writeFile(sceneFolder() + "/2/0_0.jpg", "a tile of a level the tour does not show"));

    auto* album = new AlbumPhotoHotspot;
    m_scene->addHotPoint(album);
    const QString photos = projectDir() + QStringLiteral("/Photo/%1").arg(album->getHotspotData()->id);
    QVERIFY(QDir().mkpath(photos));
    QVERIFY(tourfixture::writePanorama(photos + "/a.jpg", QSize(64, 32)));
    album->addPhoto(QStringLiteral("a.jpg"));
    QVERIFY(tourfixture::writePanorama(photos + "/old.jpg", QSize(64, 32)));
    QVERIFY(tourfixture::writeFile(photos + "/.replacing/b.jpg", "a photo on its way in"));
    // A "photo" that is a page: a frame of another site could go to it.
    QVERIFY(tourfixture::writeFile(photos + "/page.HTML", "<script>top.__pwned = 1</script>"));
    album->addPhoto(QStringLiteral("page.HTML"));

    const PublishFiles listed = writeConfiguration();
    QVERIFY(!listed.isEmpty());
    PublishRun run;
    publish(run);
    const QString photoFolder = QStringLiteral("Photo/%1").arg(album->getHotspotData()->id);
    QCOMPARE(run.errors(), QStringList{photoFolder + "/page.HTML is a web page; no file of the project is published "
                                                     "as one, so it is left out."});

    const QSet<QString> content{scene + "/preview.jpg", scene + "/thumbnail.jpg", scene + "/1/0_0.jpg",
                                scene + "/1/0_1.jpg",   scene + "/1/1_0.jpg",     scene + "/1/1_1.jpg",
                                scene + "/1/tiles.js",  photoFolder + "/a.jpg"};
    const QSet<QString> written = filesBelow(outputDir());
    QSet<QString> ofContent;
    for (const QString& file : written) {
        if (file.startsWith("Scene/") || file.startsWith("Photo/"))
            ofContent.insert(file);
    }
    QVERIFY2(ofContent == content, qPrintable(QStringList(ofContent.values()).join(',')));

    // The rest is the listed files, the player and what the run writes itself.
    QSet<QString> allowed{QStringLiteral("tour.html"), QStringLiteral("Config/config.js"), TourManifest::kFileName,
                          TourFolderSwap::kMarkerName};
    for (const QString& target : listed.targets())
        allowed.insert(target.mid(1));
    for (const QString& file : filesBelow(playerDir()))
        allowed.insert(file);
    for (const QString& file : written)
        QVERIFY2(allowed.contains(file) || content.contains(file), qPrintable(file));
    for (const QString& file : written)
        QVERIFY2(readAll(outputDir() + "/" + file) != panorama, qPrintable(file + " is the source panorama"));
}

void TestPublishedFiles::pdfThatIsNoPdfIsLeftOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    const QByteArray page("<html><body><script>window.top.__pwned = 1;</script></body></html>");
    QTest::newRow("a web page") << "evil.html" << page << "its name does not end in .pdf";
    QTest::newRow("a web page called .pdf") << "evil.pdf" << page << "does not begin as a PDF does";
    QTest::newRow("a PDF called .html") << "evil.html" << QByteArray("%PDF-1.4\n<script>x()</script>")
                                        << "its name does not end in .pdf";
    QTest::newRow("empty") << "empty.pdf" << QByteArray() << "does not begin as a PDF does";
}

// A PDF hotspot's file is shown as a PDF in the visitor's browser; a file
// that is not one is named in the run's problems and never copied, and the
// real PDF beside it is.
void TestPublishedFiles::pdfThatIsNoPdfIsLeftOut()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QVERIFY(tourfixture::writeFile(projectDir() + "/PDF/" + name, content));
    QVERIFY(tourfixture::writeFile(projectDir() + "/PDF/guide.pdf", "%PDF-1.4\n%%EOF\n"));
    for (const QString& file : {name, QStringLiteral("guide.pdf")}) {
        auto* pdf = new PdfHotspot;
        pdf->editData()->isUrl = true;
        pdf->editData()->link = projectDir() + "/PDF/" + file;
        m_scene->addHotPoint(pdf);
    }

    const PublishFiles listed = writeConfiguration();
    QVERIFY(!listed.isEmpty());
    PublishRun run;
    publish(run);
    QVERIFY(listed.targets().contains("/PDF/" + name));
    QVERIFY2(run.errors().size() == 1, qPrintable(run.events.join('\n')));
    const QString problem = run.errors().first();
    QVERIFY2(problem.contains("PDF/" + name) && problem.contains(why) && problem.contains("left out"),
             qPrintable(problem));
    QVERIFY(run.hasEvent("published:" + outputDir() + ":with problems"));
    QVERIFY(!QFileInfo::exists(outputDir() + "/PDF/" + name));
    QCOMPARE(readAll(outputDir() + "/PDF/guide.pdf"), QByteArray("%PDF-1.4\n%%EOF\n"));
}

// A list that names a whole folder of the project (as the model's builders
// do before the configuration writer takes the named files out of it) is
// no way into the tour for what else the folder holds.
void TestPublishedFiles::listedFolderOfTheProjectIsNotCopied()
{
    const QString scene = QStringLiteral("/Scene/%1").arg(m_scene->getSceneId());
    tourfixture::listSceneTiles(m_scene);
    tourfixture::publishFiles().add(projectDir(), scene);
    PublishRun run;
    publish(run);
    QCOMPARE(run.errors(), QStringList{QDir::toNativeSeparators(scene.mid(1))
                                       + " is a folder; only the files the tour names are copied, so it is left out."});
    QVERIFY(QFileInfo::exists(outputDir() + scene + "/1/1_1.jpg"));
    QVERIFY(!QFileInfo::exists(outputDir() + scene + "/pano.jpg"));
    QVERIFY(!QFileInfo::exists(outputDir() + scene + "/preview.jpg"));
}

ZLV_TEST_MAIN(TestPublishedFiles)
#include "tst_publishedfiles.moc"

void TestPublishedFiles::tourHoldsEveryLevelOfALargePanorama()
{
    // Wider than 16384: three levels, the top one the panorama's own size.
    SceneManage* large = tourfixture::addScene(QSize(16448, 1024));
    const QString folder = projectDir() + QStringLiteral("/Scene/%1").arg(large->getSceneId());
    QVERIFY(tourfixture::writePanorama(folder + "/preview.jpg", QSize(256, 128)));
    QVERIFY(tourfixture::writePanorama(folder + "/thumbnail.jpg", QSize(128, 64)));
    QVERIFY(!writeConfiguration().isEmpty());
    PublishRun run;
    publish(run);
    QCOMPARE(run.errors(), QStringList());

    const QString scene = QStringLiteral("Scene/%1/").arg(large->getSceneId());
    QMap<QString, int> tilesByLevel;
    QSet<QString> scripts;
    for (const QString& file : filesBelow(outputDir())) {
        if (!file.startsWith(scene))
            continue;
        const QString inside = file.mid(scene.size());
        if (inside.endsWith("/tiles.js"))
            scripts.insert(inside);
        else if (inside.contains('/'))
            ++tilesByLevel[inside.section('/', 0, 0)];
    }
    // 8192 x 4096 and 16384 x 8192 scaled, 16448 x 1024 as it is.
    const QMap<QString, int> expected{{"1", 8 * 8}, {"2", 16 * 16}, {"3", 17 * 2}};
    QCOMPARE(tilesByLevel, expected);
    // A tour opened from the disk reads each level from its script.
    QCOMPARE(scripts, (QSet<QString>{"1/tiles.js", "2/tiles.js", "3/tiles.js"}));
}
