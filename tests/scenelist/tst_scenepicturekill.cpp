#include "scenelistfixture.h"

#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "scenepicturereplacer.h"
#include "stopatrename.h"

#include "zlvtestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QScopedPointer>

using namespace scenelistfixture;

// A kill at any moment of a picture replacement and of the save after it,
// and the next open: the scene has the files its saved project file names,
// whole, never neither.
class TestScenePictureKill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void killAtEachStepThenOpen_data();
    void killAtEachStepThenOpen();
    void killDuringTheOpenThatRollsItBack();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_picture;
    QString m_second;
};

void TestScenePictureKill::init()
{
    m_dir.reset(new QTemporaryDir);
    m_picture = m_dir->path() + "/garden.jpg";
    QVERIFY(writePicture(m_picture, 1000, 500, Qt::red));
    m_second = m_dir->path() + "/terrace.jpg";
    QVERIFY(writePicture(m_second, 800, 400, Qt::green));
}

void TestScenePictureKill::cleanup()
{
    closeProject();
}

void TestScenePictureKill::killAtEachStepThenOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("saving"); // the replacement is followed by a save
    QTest::newRow("kill at a rename") << int(zlvtest::FileStep::Rename) << false;
    QTest::newRow("kill at a removal") << int(zlvtest::FileStep::Removal) << false;
    QTest::newRow("kill at a rename, saving") << int(zlvtest::FileStep::Rename) << true;
    QTest::newRow("kill at a removal, saving") << int(zlvtest::FileStep::Removal) << true;
}

void TestScenePictureKill::killAtEachStepThenOpen()
{
    QFETCH(int, kind);
    QFETCH(bool, saving);
    int killed = 0;
    for (int stopAt = 1; stopAt < 300; ++stopAt) {
        const QString project = m_dir->path() + QStringLiteral("/p%1").arg(stopAt);
        openProject(project);
        SceneManage* scene = addScene("hall", 1);
        const int sceneId = scene->getSceneId();
        const QString folder = scene->sceneFolder();
        QVERIFY(QDir().mkpath(folder + "/1/l1")); // tiles of an earlier publish
        QVERIFY(projecttest::writeAll(folder + "/1/l1/0_0.jpg", "tile"));
        const QString projectFile = ProjectManger::instance()->m_projectFilePath;
        // The save's thread has ended: a child forked meanwhile would wait for it forever.
        QVERIFY(projecttest::saveAndWait(projectFile));
        const QMap<QString, QByteArray> before = projecttest::contentOf(folder);

        // Two replacements before the save: the second drops what the first brought.
        const bool stopped = zlvtest::runStoppingAt(zlvtest::FileStep(kind), stopAt, [scene, saving, &projectFile, this]() {
            if (ScenePictureReplacer(scene).replaceWith(m_picture) && ScenePictureReplacer(scene).replaceWith(m_second)
                && saving)
                (void)projecttest::saveAndWait(projectFile); // the child ends here either way
        });

        closeProject();
        QVERIFY(projecttest::loadAndWait(projectFile));
        const QMap<QString, QByteArray> after = projecttest::contentOf(folder);
        const QString where = QStringLiteral("stopped at step %1: ").arg(stopAt) + QStringList(after.keys()).join(", ");
        const SceneManage* reopened = ProjectManger::instance()->findScene(sceneId);
        QVERIFY2(reopened, qPrintable(where));
        // The scene has what the file that was read names, whole, and nothing of the swap is left.
        const QString named = reopened->getData()->imageName;
        if (named == QLatin1String("hall.jpg")) {
            QVERIFY2(after == before, qPrintable(where));
        } else {
            QCOMPARE(named, QStringLiteral("terrace.jpg"));
            QVERIFY2(after.keys() == QStringList({"preview.jpg", "terrace.jpg", "thumbnail.jpg"}), qPrintable(where));
            QVERIFY2(after.value("terrace.jpg") == projecttest::readAll(m_second), qPrintable(where));
        }
        QVERIFY2(!QFileInfo::exists(QFileInfo(folder).path() + QStringLiteral("/.%1.replacing").arg(sceneId)),
                 qPrintable(where));
        // Without a save the file still names the old picture.
        if (!saving)
            QVERIFY2(named == QLatin1String("hall.jpg"), qPrintable(where));
        if (stopped) {
            ++killed;
            continue;
        }
        // Ran to its end: a save names the new picture.
        QCOMPARE(named, QLatin1String(saving ? "terrace.jpg" : "hall.jpg"));
        break;
    }
    QVERIFY2(killed > 1, qPrintable(QString::number(killed)));
}

// Two replacements wait for a save that never comes; the open that takes
// the scene back to its saved picture is killed at any of its renames. The
// next open ends the rollback: the saved picture, preview and thumbnail are
// all there, none taken out again as if the swap had brought them.
void TestScenePictureKill::killDuringTheOpenThatRollsItBack()
{
    int killed = 0;
    for (int stopAt = 1; stopAt < 300; ++stopAt) {
        const QString project = m_dir->path() + QStringLiteral("/r%1").arg(stopAt);
        openProject(project);
        SceneManage* scene = addScene("hall", 1);
        const int sceneId = scene->getSceneId();
        const QString folder = scene->sceneFolder();
        const QString projectFile = ProjectManger::instance()->m_projectFilePath;
        QVERIFY(projecttest::saveAndWait(projectFile));
        const QMap<QString, QByteArray> before = projecttest::contentOf(folder);
        QVERIFY(ScenePictureReplacer(scene).replaceWith(m_picture));
        QVERIFY(ScenePictureReplacer(scene).replaceWith(m_second));

        const bool stopped = zlvtest::runStoppingAt(zlvtest::FileStep::Rename, stopAt, [&projectFile]() {
            closeProject();
            (void)projecttest::loadAndWait(projectFile);
        });

        closeProject();
        QVERIFY(projecttest::loadAndWait(projectFile));
        const QMap<QString, QByteArray> after = projecttest::contentOf(folder);
        const QString where = QStringLiteral("stopped at step %1: ").arg(stopAt) + QStringList(after.keys()).join(", ");
        QVERIFY2(after == before, qPrintable(where));
        QVERIFY2(!QFileInfo::exists(QFileInfo(folder).path() + QStringLiteral("/.%1.replacing").arg(sceneId)),
                 qPrintable(where));
        if (!stopped)
            break;
        ++killed;
    }
    QVERIFY2(killed > 1, qPrintable(QString::number(killed)));
}

ZLV_TEST_MAIN(TestScenePictureKill)
#include "tst_scenepicturekill.moc"
