// label: web
// timeout: 600
// The scene editor's panorama page left alone draws nothing: with a hotspot
// of every kind in view, their icons dynamic as the kinds' default styles
// are, the page runs no endless animation and, once the scene is shown, asks
// for no animation frames.
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "scenemanage.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QPointer>
#include <QTemporaryDir>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// Counts the frames that go by without the page asking for one, in
// window.zlvQuietFrames, up to 30.
const char* const kFrameWatch = R"(
(function () {
    const ask = window.requestAnimationFrame.bind(window);
    let asked = 0;
    window.requestAnimationFrame = (callback) => { asked += 1; return ask(callback); };
    let seen = 0;
    window.zlvQuietFrames = 0;
    const frame = () => {
        window.zlvQuietFrames = asked === seen ? window.zlvQuietFrames + 1 : 0;
        seen = asked;
        if (window.zlvQuietFrames < 30)
            ask(frame);
    };
    ask(frame);
    return true;
})())";

} // namespace

class TestEditorIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pageWithHotspotsComesToRest();

private:
    QTemporaryDir m_dir;
    QPointer<ZLVSceneEditDlg> m_dlg;
};

void TestEditorIdle::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestEditorIdle::cleanup()
{
    delete m_dlg.data();
    closeProject();
}

void TestEditorIdle::pageWithHotspotsComesToRest()
{
    openProject(m_dir.path() + QStringLiteral("/tour"));
    SceneManage* hall = addScene(QStringLiteral("Hall"), 1);
    const QList<AbstractHotspot*> kinds = addOneOfEachKind(hall);
    const SCENE_DATA* view = hall->getData();
    for (int i = 0; i < kinds.size(); ++i) {
        AbstractHotspotData* d = kinds.at(i)->editHotspotData();
        d->dynamic = true;
        d->pan = view->initPan + (i - 5) * 9.0;
        d->tilt = view->initTilt;
    }
    m_dlg = openSceneEditor(hall, ZLVSceneEditDlg::HotspotsPage);
    ZLVWebViewScene* page = m_dlg->panoramaPage();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(showsScene(page, hall->getSceneId())
                                 && evaluate(page, QStringLiteral("document.querySelectorAll('[data-drag=\"hot\"]')"
                                                                  ".length")).toInt() >= 9,
                             zlvtest::kEventWaitMs);
    QVERIFY(evaluate(page, QStringLiteral("document.querySelectorAll('.zlv-dynamic .zlv-hot-icon').length")).toInt()
            > 0);

    // A dynamic icon may breathe when it is shown, but every animation ends.
    QCOMPARE(evaluate(page, QStringLiteral("document.getAnimations()"
                                           ".filter((a) => !isFinite(a.effect.getComputedTiming().endTime)).length"))
                 .toInt(),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, QStringLiteral("document.getAnimations().length")).toInt(), 0,
                              zlvtest::kEventWaitMs);
    QVERIFY(evaluate(page, QString::fromLatin1(kFrameWatch)).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.zlvQuietFrames >= 30")).toBool(),
                             zlvtest::kEventWaitMs);
}

ZLV_WEB_TEST_MAIN(TestEditorIdle)
#include "tst_editoridle.moc"
