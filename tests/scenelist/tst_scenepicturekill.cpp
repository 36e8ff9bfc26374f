#include "scenelistfixture.h"

#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "scenepicturereplacer.h"
#include "stopatrename.h"

#include "zlvtestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QScopedPointer>

using namespace scenelistfixture;

namespace {

// Every file below folder by its relative path, with its bytes; folders as
// empty entries ending in "/".
QMap<QString, QByteArray> contentOf(const QString& folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        content.insert(it.fileInfo().isDir() ? relative + "/" : relative,
                       it.fileInfo().isDir() ? QByteArray() : projecttest::readAll(path));
    }
    return content;
}

} // namespace

// A kill at any moment of a picture replacement, and the next open: the
// scene has its old files or its new ones, whole, never neither.
class TestScenePictureKill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void killAtEachStepThenOpen_data();
    void killAtEachStepThenOpen();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_picture;
};

void TestScenePictureKill::init()
{
    m_dir.reset(new QTemporaryDir);
    m_picture = m_dir->path() + "/garden.jpg";
    QVERIFY(writePicture(m_picture, 1000, 500, Qt::red));
}

void TestScenePictureKill::cleanup()
{
    closeProject();
}

void TestScenePictureKill::killAtEachStepThenOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kill at a rename") << int(zlvtest::FileStep::Rename);
    QTest::newRow("kill at a removal") << int(zlvtest::FileStep::Removal);
}

void TestScenePictureKill::killAtEachStepThenOpen()
{
    QFETCH(int, kind);
    int killed = 0;
    for (int stopAt = 1; stopAt < 100; ++stopAt) {
        const QString project = m_dir->path() + QStringLiteral("/p%1").arg(stopAt);
        openProject(project);
        SceneManage* scene = addScene("hall", 1);
        const int sceneId = scene->getSceneId();
        const QString folder = scene->sceneFolder();
        QVERIFY(QDir().mkpath(folder + "/1/l1")); // tiles of an earlier publish
        QVERIFY(projecttest::writeAll(folder + "/1/l1/0_0.jpg", "tile"));
        const QString projectFile = ProjectManger::instance()->m_projectFilePath;
        QVERIFY(!saveAndRead().isNull());
        const QMap<QString, QByteArray> before = contentOf(folder);

        const bool stopped = zlvtest::runStoppingAt(zlvtest::FileStep(kind), stopAt, [scene, this]() {
            ScenePictureReplacer(scene).replaceWith(m_picture);
        });

        closeProject();
        QVERIFY(projecttest::loadAndWait(projectFile));
        const QMap<QString, QByteArray> after = contentOf(folder);
        const QString where = QStringLiteral("stopped at step %1").arg(stopAt);
        if (stopped) {
            ++killed;
            const bool old = after == before;
            const bool whole = after.keys() == QStringList({"garden.jpg", "preview.jpg", "thumbnail.jpg"})
                && after.value("garden.jpg") == projecttest::readAll(m_picture);
            QVERIFY2(old || whole, qPrintable(where + ": " + QStringList(after.keys()).join(", ")));
            QVERIFY(ProjectManger::instance()->findScene(sceneId));
            if (zlvtest::FileStep(kind) == zlvtest::FileStep::Rename)
                QVERIFY2(old, qPrintable(where)); // the open file still names the old picture
            continue;
        }
        // The replacement ran to its end.
        QCOMPARE(after.keys(), QStringList({"garden.jpg", "preview.jpg", "thumbnail.jpg"}));
        break;
    }
    QVERIFY2(killed > 1, qPrintable(QString::number(killed)));
}

ZLV_TEST_MAIN(TestScenePictureKill)
#include "tst_scenepicturekill.moc"
