// label: web
// timeout: 600
// The scene editor's panorama page shows a new hotspot of each of the eleven
// kinds, made as the editor makes them (the kinds' default styles), each
// with a marker whose picture loads, and no two kinds with the same picture.
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "hotspotcreator.h"
#include "scenemanage.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

class TestEditorKindMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyKindShowsAMarkerOfItsOwn();

private:
    QTemporaryDir m_dir;
    QPointer<ZLVSceneEditDlg> m_dlg;
};

void TestEditorKindMarkers::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// The editor goes before the project, because it works on a scene of that project. Deleting does
// nothing when the pointer has already turned null.
void TestEditorKindMarkers::cleanup()
{
    delete m_dlg.data();
    closeProject();
}

void TestEditorKindMarkers::everyKindShowsAMarkerOfItsOwn()
{
    openProject(m_dir.path() + QStringLiteral("/tour"));
    SceneManage* hall = addScene(QStringLiteral("Hall"), 1);
    const SCENE_DATA* view = hall->getData();
    QList<AbstractHotspot*> kinds;
    for (int type = HotspotTurnScene; type <= HotspotPicMap; ++type) {
        AbstractHotspot* hotspot = HotspotCreator::create(type, hall->getSceneId());
        QVERIFY2(hotspot, qPrintable(AbstractHotspot::kindName(type)));
        AbstractHotspotData* d = hotspot->editHotspotData();
        // Type 5 stands at the initial pan and its neighbours 9 degrees apart, so type 1 is at
        // minus 36 degrees from it and type 9 at plus 36; this keeps the markers near the initial
        // view.
        d->pan = view->initPan + (type - 5) * 9.0;
        d->tilt = view->initTilt;
        hall->addHotPoint(hotspot);
        kinds << hotspot;
    }
    m_dlg = openSceneEditor(hall, ZLVSceneEditDlg::HotspotsPage);
    ZLVWebViewScene* page = m_dlg->panoramaPage();
    QVERIFY(page);

    // Each marker's picture as the page shows it: its address once loaded.
    const QString pictureOf = QStringLiteral(
        "(() => { const p = document.querySelector('.zlv-hot[data-hot=\"%1\"] .zlv-hot-icon');"
        " return p && p.complete && p.naturalWidth > 0 ? p.src : ''; })()");
    QTRY_VERIFY_WITH_TIMEOUT(showsScene(page, hall->getSceneId()), zlvtest::kEventWaitMs);
    QList<QImage> pictures;
    QStringList files;
    for (const AbstractHotspot* hotspot : kinds) {
        const QString script = pictureOf.arg(hotspot->getId());
        // A picture that failed to load is complete too but has no natural width, so the script
        // gives an empty string until the marker exists with a picture that really loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(page, script).toString().isEmpty(), zlvtest::kEventWaitMs);
        const QString file = QUrl(evaluate(page, script).toString()).toLocalFile();
        files << file;
        // QImage counts images of different formats as different, so one common format makes the
        // later comparison one of pixels. An unreadable file gives a null image, which the next
        // check catches.
        pictures << QImage(file).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!pictures.last().isNull(), qPrintable(file));
    }
    for (int i = 0; i < kinds.size(); ++i) {
        // Starting at i + 1 takes each pair once, 55 pairs for eleven kinds, and never a picture
        // against itself.
        for (int j = i + 1; j < kinds.size(); ++j) {
            const QString pair = QStringLiteral("%1 (%2) and %3 (%4)")
                                     .arg(AbstractHotspot::kindName(kinds.at(i)->getType()), files.at(i),
                                          AbstractHotspot::kindName(kinds.at(j)->getType()), files.at(j));
            QVERIFY2(files.at(i) != files.at(j), qPrintable(pair + QStringLiteral(" show the same picture")));
            // Two files with different names may hold the same pixels, so comparing the addresses
            // alone would not do.
            QVERIFY2(pictures.at(i) != pictures.at(j), qPrintable(pair + QStringLiteral(" look alike")));
        }
    }

    // A picture of the editor for a person to look at, when asked for.
    const QString shot = qEnvironmentVariable("ZLV_KIND_MARKERS_SHOT");
    if (!shot.isEmpty()) {
        const QStringList size =
            qEnvironmentVariable("ZLV_KIND_MARKERS_SHOT_SIZE", QStringLiteral("1280x720")).split(QLatin1Char('x'));
        // 1280x720 splits into 1280 and 720; a missing part reads as 0 rather than running past
        // the list.
        const QSize shotSize(size.value(0).toInt(), size.value(1).toInt());
        m_dlg->showNormal();
        m_dlg->resize(shotSize);
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->size(), shotSize, zlvtest::kEventWaitMs);
        // The last marker must have its loaded picture after the resize too before the window is
        // grabbed.
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(page, pictureOf.arg(kinds.last()->getId())).toString().isEmpty(),
                                 zlvtest::kEventWaitMs);
        QVERIFY(m_dlg->grab().save(shot));
    }
}

ZLV_WEB_TEST_MAIN(TestEditorKindMarkers)
#include "tst_editorkindmarkers.moc"
