// label: gui
// timeout: 300
// The sample project of zlv_sampleproject is published by the main window
// without a problem.
#include "maindlgconfig.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "samplefiles.h"
#include "zlvmainwidget.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The main window with its messages recorded and answered with the centre button.
class AnsweredMainWidget : public ZLVMainWidget
{
public:
    QStringList texts;
    QStringList listed; // the problem lists' entries

protected:
    bool openWithDesktop(const QUrl&) override { return false; }
    int showMessage(const QString&, const QString& text, const QString&, const QString&) override
    {
        texts << text;
        return 1;
    }
    void showProblemList(const QString&, const QStringList& problems) override { listed << problems; }
};

} // namespace

class TestSampleProject : public QObject
{
    Q_OBJECT
private slots:
    void publishesWithoutProblems();
};

void TestSampleProject::publishesWithoutProblems()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/Harbour walk");
    RunTimeInfo::instance()->setEdition(1);
    projectfixture::Shape shape;
    shape.groups = 3;
    shape.scenesPerGroup = 2;
    shape.hotspotsPerScene = 6;
    QVERIFY(!projectfixture::writeProject(folder, shape).isEmpty());
    QCOMPARE(samplefiles::writeTourFiles(ProjectManger::instance()), QStringList());

    AnsweredMainWidget window;
    MainDlgConfig* store = MainDlgConfig::instance();
    store->m_fileName = QStringLiteral("walk");
    store->m_roamingTitle = QStringLiteral("Harbour walk");
    store->m_openOutput = false;
    emit store->sigLoadEnd();
    window.slotIssueProject();

    // Nothing is reported; the run ends by saying where the tour is.
    QVERIFY2(window.listed.isEmpty(), qPrintable(window.listed.join('\n')));
    const QString output = folder + QStringLiteral("/Output/walk");
    QCOMPARE(window.texts.size(), 1);
    QVERIFY2(window.texts.first().contains(QDir::toNativeSeparators(output)), qPrintable(window.texts.first()));
    QVERIFY(QFile::exists(output + QStringLiteral("/Config/config.txt")));
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    QCOMPARE(scenes.size(), 6);
}

ZLV_TEST_MAIN(TestSampleProject)
#include "tst_sampleproject.moc"
