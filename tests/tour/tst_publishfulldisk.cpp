/*
 * Publishes a small tour while files can't grow past a set size, and checks that the failure is
 * reported and leaves nothing half done. The panorama is first sliced into a scratch folder to
 * learn how large its tile gets; the limit is then set just below that. The publish runs in a
 * child process, so its events reach the test through a report file, which the parent reads and
 * compares with the state of the project and output folders.
 */
#include "filesizelimit.h"
#include "panoramatiler.h"
#include "projectmanger.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "threadobject.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

// A publish whose tiles meet a full disk, in a child process under a file
// size limit.
class TestPublishFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void narrowPanoramaOnAFullDiskFailsThePublish();

private:
    QString projectDir() const { return m_dir->path() + "/project"; }
    QString publishDir() const { return m_dir->path() + "/publish"; }
    // Lives until the next init() or the end of the test object; cleanup() only closes the
    // project.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestPublishFullDisk::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(projectDir());
    tourfixture::writePlayerFolder(m_dir->path() + "/player");
}

void TestPublishFullDisk::cleanup()
{
    tourfixture::closeProject();
}

void TestPublishFullDisk::narrowPanoramaOnAFullDiskFailsThePublish()
{
    // A panorama under 2048 pixels is stored whole as one tile; the disk
    // fills up just before that tile's last bytes.
    SceneManage* scene = tourfixture::addScene(QSize(1024, 512));
    const QString folder = ProjectManger::instance()->m_projectDir + "/Scene/" + QString::number(scene->getSceneId());
    const QString scratch = m_dir->path() + "/scratch";
    QVERIFY(QDir().mkpath(scratch));
    QString error;
    // Slices outside the scene folder, so that the scene itself still counts as not sliced when
    // the publish starts.
    QCOMPARE(PanoramaTiler().sliceFile(folder + "/pano.jpg", scratch, PanoramaTiler::StopCheck(), &error),
             PanoramaTiler::FileResult::Done);
    const qint64 tileSize = QFileInfo(scratch + "/1/1_1.jpg").size();
    // Keeps the limit, 100 bytes less than the tile, above 900 bytes, so it cuts off the tile's
    // end and not its start.
    QVERIFY(tileSize > 1000);
    const QByteArray panorama = [&folder]() {
        QFile file(folder + "/pano.jpg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!panorama.isEmpty());

    const QString reportPath = m_dir->path() + "/report.txt";
    // What this function changes in memory stays in the child. The scene's sliced flag is
    // therefore added to the events as text, and the report must itself fit under the limit.
    const int exitCode = zlvtest::runWithFileSizeLimit(tileSize - 100, [&]() {
        PublishRun run;
        run.worker()->setTitle(QStringLiteral("Tour"));
        run.worker()->setOutputDir(publishDir());
        run.worker()->setFileName(QStringLiteral("tour"));
        run.worker()->setPlayerDir(m_dir->path() + "/player");
        if (!run.exec())
            return false;
        run.events << (scene->getData()->sliced ? QStringLiteral("sliced:true") : QStringLiteral("sliced:false"));
        QFile report(reportPath);
        const QByteArray text = run.events.join('\n').toUtf8();
        return report.open(QIODevice::WriteOnly) && report.write(text) == text.size();
    });
    QCOMPARE(exitCode, 0);
    QFile report(reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QStringList events = QString::fromUtf8(report.readAll()).split('\n');

    // The run fails on the tile and says so; nothing is published.
    const QString all = events.join('|');
    QCOMPARE(events.count("finished"), 1);
    const QStringList errors = events.filter(QRegularExpression("^error:"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).startsWith("error:The tiles of scene " + QString::number(scene->getSceneId()))
                 && errors.at(0).contains("could not be written"),
             qPrintable(all));
    QVERIFY2(!all.contains("Release success") && !all.contains("published:"), qPrintable(all));
    // Not even an empty tour folder may appear, since the tiles fail before anything is copied
    // out.
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour"));
    // No truncated tile is left to count as one, and the panorama stays whole.
    QVERIFY(!PanoramaTiler::hasLevelOneTiles(folder));
    QVERIFY(events.contains("sliced:false"));
    QFile kept(folder + "/pano.jpg");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll() == panorama);
}

ZLV_TEST_GUILESS_MAIN(TestPublishFullDisk)
#include "tst_publishfulldisk.moc"
