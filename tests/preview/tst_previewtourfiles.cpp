// label: web
// timeout: 900
#include "scenelistfixture.h"
#include "sceneeditorfixture.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "webtestsupport.h"

#include "devicepreviewwidget.h"
#include "groupmanger.h"
#include "pcwidget.h"
#include "phonewidget.h"
#include "planewidget.h"
#include "previewdialog.h"
#include "previewwebview.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace scenelistfixture;
using sceneeditorfixture::evaluate;

namespace {

// Two minutes for one view to paint one picture. A wait that runs out fails the test function, so
// the waits do not add up past the first failure.
const int kPageTimeoutMs = 120000;

// Plain colours that survive JPEG: the middle of a view tells which
// picture it shows.
const QColor kDayColour(220, 40, 40);
// Any two of the four colours differ by at least 140 in some channel, far more than the tolerance
// of isNear, so no picture can pass for another.
const QColor kNightColour(40, 40, 200);
const QColor kCourtColour(40, 180, 60);
const QColor kDuskColour(230, 230, 40);

// Each channel may be off by up to 39, which leaves room for JPEG and scaling: (215, 48, 33) still
// counts as kDayColour. The invalid colour of an empty grab reads as black and is near none of the
// four.
bool isNear(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// The scene's picture as an import leaves it: the panorama, its preview
// and thumbnail, all of one colour.
bool paintScene(SceneManage* scene, const QColor& colour)
{
    QImage picture(1024, 512, QImage::Format_RGB32);
    picture.fill(colour);
    // The size in the scene's data has to agree with the file written below.
    SCENE_DATA* data = scene->editData();
    data->width = picture.width();
    data->height = picture.height();
    const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1/").arg(data->id);
    // QImage::save creates no folders, so the scene's folder must exist already. The first save
    // that fails ends the chain and makes the result false. The thumbnail keeps the panorama's
    // shape of two to one.
    return picture.save(folder + data->imageName, "JPG", 95) && picture.save(folder + QStringLiteral("preview.jpg"), "JPG")
        && picture.scaled(232, 116).save(folder + QStringLiteral("thumbnail.jpg"), "JPG");
}

QColor centreColour(QWidget* view)
{
    const QImage shot = view->grab().toImage();
    // The middle is measured on the picture and not on the widget: on a display scaled by 2 the
    // grab has twice the widget's width, and the widget's own coordinates would land in its upper
    // left quarter.
    return shot.isNull() ? QColor() : shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// A publish ends with a list of problems only when something went wrong.
class PublishingMainWidget : public ScriptedMainWidget
{
public:
    QStringList problems;

protected:
    // Keeps the list and shows nothing, so the test can put the problems into its own message.
    void showProblemList(const QString&, const QStringList& list) override { problems << list; }
};

// Filled by position in initTestCase, so the order of the members matters.
struct SisterPair
{
    // Ids and not pointers: the scenes they come from belong to a project that is closed and
    // loaded again before the pairs are used.
    int head = 0;
    int sister = 0;
    QColor colour; // the sister's
    const char* where;
};

} // namespace

// The preview window on a project whose scenes have sister pictures, one
// pair in the root group and one in a group: every form of the preview
// switches to a sister and shows its picture, before and after a publish.
class TestPreviewTourFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in the order of their declaration, and this one has to come first:
    // the publish in the next leaves tiles in the shared project folder.
    void sistersShowBeforeAPublish();
    void sistersShowAfterAPublish();

private:
    // The name holds a space and characters outside ASCII, so the views have to cope with both in
    // the paths of the pictures.
    QString projectDir() const { return m_dir.path() + QStringLiteral("/展厅 tour"); }
    void openPreview();
    void closePreview();
    // Switches every view of every form to each pair's sister in turn.
    void checkSistersInEveryForm(const QString& shotName);
    void checkSisters(PreviewWebView* view, const QString& device);

    QTemporaryDir m_dir;
    QScopedPointer<PublishingMainWidget> m_window;
    // Turns null when the dialog is deleted, which is what closePreview waits for.
    QPointer<PreviewDialog> m_dialog;
    QList<SisterPair> m_pairs;
    // The scene a newly opened preview is expected to show, Day.
    int m_first = 0;
};

void TestPreviewTourFiles::initTestCase()
{
    // The player is looked up by a relative path, so the working folder has to be the program's
    // own, wherever the test was started.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QVERIFY(QFile::exists(QStringLiteral("player/preview.html")));
    openProject(projectDir());
    SceneManage* day = addScene(QStringLiteral("Day"), 1);
    SceneManage* night = addScene(QStringLiteral("Night"), 2);
    GroupManger* wing = addGroup(QStringLiteral("Wing"), 3);
    SceneManage* court = addScene(QStringLiteral("Court"), 1, wing);
    SceneManage* dusk = addScene(QStringLiteral("Dusk"), 2, wing);
    makeSisters(day, {night});
    makeSisters(court, {dusk});
    QVERIFY(paintScene(day, kDayColour));
    QVERIFY(paintScene(night, kNightColour));
    QVERIFY(paintScene(court, kCourtColour));
    QVERIFY(paintScene(dusk, kDuskColour));
    m_first = day->getSceneId();
    m_pairs = {{day->getSceneId(), night->getSceneId(), kNightColour, "root group"},
               {court->getSceneId(), dusk->getSceneId(), kDuskColour, "group"}};
    // The default menu shows the project's logo, which a new project gets.
    QVERIFY(QDir().mkpath(projectDir() + QStringLiteral("/Logo")));
    QVERIFY(QImage(QSize(120, 40), QImage::Format_RGB32).save(projectDir() + QStringLiteral("/Logo/zlv_logo.png")));
    QVERIFY(saveAndRead().isObject());
    // Read before the project is closed, as the load below needs it.
    const QString file = ProjectManger::instance()->m_projectFilePath;
    closeProject();

    m_window.reset(new PublishingMainWidget);
    m_window->resize(1280, 900);
    m_window->show();
    ProjectManger::instance()->load(file);
    QVERIFY(shelltest::waitForLoad());
}

void TestPreviewTourFiles::cleanupTestCase()
{
    // Does nothing when no preview is open. After a check that failed halfway the dialog is still
    // there and is closed here, before its window goes.
    closePreview();
    m_window.reset();
    closeProject();
}

void TestPreviewTourFiles::openPreview()
{
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbYulan")), Qt::LeftButton);
    // The click has been handled when mouseClick returns, so the dialog is expected at once,
    // without a wait.
    m_dialog = m_window->findChild<PreviewDialog*>();
    QVERIFY(m_dialog);
    QVERIFY(m_dialog->pcPage());
    // The size of the screenshots.
    m_dialog->resize(1280, 720);
}

void TestPreviewTourFiles::closePreview()
{
    if (m_dialog)
        QTest::mouseClick(m_dialog->findChild<QPushButton*>(QStringLiteral("pbFinish")), Qt::LeftButton);
    // Waits until the dialog is deleted and not merely hidden, so that the next openPreview cannot
    // find the old one.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), zlvtest::kEventWaitMs);
}

void TestPreviewTourFiles::checkSisters(PreviewWebView* view, const QString& device)
{
    QVERIFY2(sceneeditorfixture::showsScene(view, m_first), qPrintable(device));
    for (const SisterPair& pair : qAsConst(m_pairs)) {
        const QString where = device + QStringLiteral(", ") + QLatin1String(pair.where);
        // Goes back to the pair's head through the scene strip. For the second pair the view comes
        // from Night, the sister of the first, and moves to Court before it tries Dusk.
        evaluate(view, QStringLiteral("document.querySelector('.zlv-strip-item[data-scene=\"%1\"]').click(); true")
                           .arg(pair.head));
        QVERIFY2(sceneeditorfixture::showsScene(view, pair.head), qPrintable(where));
        // Without such an element the script throws before it reaches its closing true, and the
        // check fails with the name of the form and the group.
        QVERIFY2(evaluate(view, QStringLiteral("document.querySelector('.zlv-sister[data-scene=\"%1\"]').click(); true")
                                    .arg(pair.sister))
                     .toBool(),
                 qPrintable(where + QStringLiteral(": no switch to the sister")));
        // Kept and not checked at once, so that the page's own error text can go into the message.
        const bool shown = sceneeditorfixture::showsScene(view, pair.sister);
        const QString said = evaluate(view, QStringLiteral("document.querySelector('.zlv-error').hidden ? ''"
                                                           " : document.querySelector('.zlv-error').textContent"))
                                 .toString();
        QVERIFY2(shown && said.isEmpty(), qPrintable(where + QStringLiteral(": ") + said));
        QVERIFY(!evaluate(view, QStringLiteral("document.body.hasAttribute('data-local-files')")).toBool());
        // The page can name the new scene before its picture is painted, so the colour is waited
        // for. Head and sister differ clearly, red falling from 220 to 40 between Day and Night,
        // so the old picture cannot end the wait.
        QTRY_VERIFY2_WITH_TIMEOUT(isNear(centreColour(view), pair.colour),
                                  qPrintable(where + QStringLiteral(": ") + centreColour(view).name()),
                                  kPageTimeoutMs);
    }
}

void TestPreviewTourFiles::checkSistersInEveryForm(const QString& shotName)
{
    openPreview();
    checkSisters(m_dialog->pcPage()->view(), QStringLiteral("computer"));
    // A failed QVERIFY leaves just the function it stands in, so the caller has to ask before it
    // goes on.
    if (QTest::currentTestFailed())
        return;
    // A screenshot is saved when this variable names a folder; otherwise the step is skipped.
    const QString shots = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!shots.isEmpty())
        m_dialog->grab().save(QDir(shots).filePath(shotName));
    const QList<QPair<const char*, QString>> forms{{"pbPad", QStringLiteral("tablet")},
                                                   {"pbPhone", QStringLiteral("phone")}};
    for (const auto& [buttonName, device] : forms) {
        QTest::mouseClick(m_dialog->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
        // The cast gives both branches of the condition one type, the base class that has the two
        // views.
        DevicePreviewWidget* form = device == QLatin1String("phone")
                                        ? static_cast<DevicePreviewWidget*>(m_dialog->phonePage())
                                        : m_dialog->tabletPage();
        QVERIFY(form);
        // With the computer's single view this makes five views, and ten switches to a sister in
        // each run.
        for (PreviewWebView* view : {form->landscapeView(), form->portraitView()}) {
            checkSisters(view, device + (view == form->landscapeView() ? QStringLiteral(" on its side")
                                                                       : QStringLiteral(" upright")));
            if (QTest::currentTestFailed())
                return;
        }
    }
    closePreview();
}

void TestPreviewTourFiles::sistersShowBeforeAPublish()
{
    checkSistersInEveryForm(QStringLiteral("preview-sister-before-publish.png"));
}

void TestPreviewTourFiles::sistersShowAfterAPublish()
{
    QWidget* page = m_window->setIssuePage();
    page->findChild<QLineEdit*>(QStringLiteral("leRoamTitle"))->setText(QStringLiteral("Sisters"));
    page->findChild<QLineEdit*>(QStringLiteral("leFileName"))->setText(QStringLiteral("sisters"));
    const QString published = m_dir.path() + QStringLiteral("/published");
    page->findChild<QLineEdit*>(QStringLiteral("leIssueAdress"))->setText(published);
    // The results are checked straight after this call, so the publish has to be finished when it
    // returns.
    m_window->slotIssueProject();
    QVERIFY2(m_window->problems.isEmpty(), qPrintable(m_window->problems.join(QLatin1Char('\n'))));
    QVERIFY(QFile::exists(published + QStringLiteral("/sisters/Config/config.txt")));
    // The publish cut the sisters' tiles too.
    for (const SisterPair& pair : qAsConst(m_pairs))
        QVERIFY(QFile::exists(projectDir() + QStringLiteral("/Scene/%1/1/1_1.jpg").arg(pair.sister)));

    // The same round again, now on a project folder that holds the sisters' tiles.
    checkSistersInEveryForm(QStringLiteral("preview-sister-after-publish.png"));
}

ZLV_WEB_TEST_MAIN(TestPreviewTourFiles)
#include "tst_previewtourfiles.moc"
