// The scene editor on the player's panorama page, against a bare page of the
// player showing the same picture in the same kind of web view:
//  - open: from the double-click on a scene tile to the page showing the
//    scene's panorama with all its markers;
//  - switch: from a click on another scene in the editor's strip to that
//    scene shown with its markers;
//  - bare: from loadUrl of the player's fixture page with the same preview
//    picture to the picture shown;
//  - the longest pause of the GUI thread during each (a 5 ms timer's gaps).
// The scenes' previews are 4096 x 2048, what the import writes for a
// 16384 x 8192 panorama, with photo-like noise; 50 hotspots each.
// Run under a display from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/bench_sceneeditor [rounds]

#include "benchmarkhelpers.h"
#include "pagewaits.h"
#include "sceneeditoropener.h"
#include "cefmanager.h"
#include "cefwebview.h"
#include "hotspotcreator.h"
#include "abstracthotspot.h"
#include "listitemscene.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "testsandbox.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int kHotspots = 50;
constexpr int kTimeoutMs = 180000;

// The longest gap between ticks of a 5 ms timer on the GUI thread.
class PauseWatch
{
public:
    PauseWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            m_longest = std::max(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start(5);
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// A short run makes 1024 x 512 previews and takes one round.
void writeNoisePreview(const QString& path, quint32 seed)
{
    QImage picture = benchmark::shortRun() ? QImage(1024, 512, QImage::Format_RGB32)
                                           : QImage(4096, 2048, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int base = 60 + (x * 120 / picture.width()) + (y * 60 / picture.height());
            const int n = int(random.bounded(40));
            line[x] = qRgb(base + n, base / 2 + n, 200 - base / 2 + n);
        }
    }
    if (!picture.save(path, "JPG", 90))
        benchmark::couldNotMeasure(QStringLiteral("the preview %1 was not written").arg(path));
}

SceneManage* makeScene(const QString& name, int order, quint32 seed)
{
    SceneManage* scene = scenelistfixture::addScene(name, order);
    scene->editData()->width = 16384;
    scene->editData()->height = 8192;
    writeNoisePreview(scene->sceneFolder() + QStringLiteral("/preview.jpg"), seed);
    for (int i = 0; i < kHotspots; ++i) {
        AbstractHotspot* hp = HotspotCreator::create(i % 9, scene->getSceneId());
        hp->editHotspotData()->pan = 7.2 * i;
        hp->editHotspotData()->tilt = -40 + (i % 9) * 10;
        hp->editHotspotData()->title = QStringLiteral("Spot %1").arg(i);
        scene->addHotPoint(hp);
    }
    return scene;
}

} // namespace

int main(int argc, char** argv)
{
    zlvtest::UserFolderSandbox home;

    CefManager manager;
    const QString appDir = zlvtest::appDir();
    manager.setApplicationDir(appDir);
    manager.initCef(argc, argv);
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchmark::shortRun() ? 1 : argc > 1 ? qMax(1, atoi(argv[1])) : 3;

    scenelistfixture::openProject(home.home() + QStringLiteral("/tour"));
    SceneManage* first = makeScene(QStringLiteral("First"), 1, 1);
    SceneManage* second = makeScene(QStringLiteral("Second"), 2, 2);
    out << "scenes: 2 with " << kHotspots << " hotspots, previews "
        << (benchmark::shortRun() ? "1024 x 512" : "4096 x 2048") << " (16384 x 8192 panoramas)\n";
    out.flush();

    SceneListWidget* list = scenelistfixture::makeList(LT_Manage);
    // As the main window has it: a double-click on a tile opens the editor.
    SceneEditorOpener::serve(list);
    ListItemScene* tile = list->addSceneItem(first, -1);
    list->addSceneItem(second, -1);
    list->show();
    PauseWatch pauses;
    std::vector<double> opens, switches, bares;
    qint64 openPause = 0, switchPause = 0, barePause = 0;

    for (int round = 0; round < rounds; ++round) {
        ZLVSceneEditDlg::setLastPage(ZLVSceneEditDlg::HotspotsPage);
        QElapsedTimer clock;
        pauses.start();
        clock.start();
        QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        auto* editor = list->findChild<ZLVSceneEditDlg*>();
        qint64 loadEnd = -1;
        if (editor && editor->panoramaPage())
            QObject::connect(editor->panoramaPage(), &CefWebView::sigLoadEnd, [&]() { loadEnd = clock.elapsed(); });
        const qint64 made = clock.elapsed();
        if (!editor || !pagewaits::waitForScene(editor->panoramaPage(), first->getSceneId(), kHotspots, kTimeoutMs)) {
            out << "the editor did not show the scene\n";
            return 1;
        }
        opens.push_back(clock.elapsed());
        const qint64 pause = pauses.stop();
        openPause = std::max(openPause, pause);
        out << "  window made " << made << " ms, page loaded " << loadEnd << " ms, longest pause " << pause << " ms\n";

        ListItemScene* secondTile = editor->sceneStrip()->findSceneItem(second);
        if (!secondTile) {
            out << "the editor's strip has no second scene\n";
            return 1;
        }
        pauses.start();
        clock.restart();
        QTest::mouseClick(secondTile, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        if (!pagewaits::waitForScene(editor->panoramaPage(), second->getSceneId(), kHotspots, kTimeoutMs)) {
            out << "the editor did not switch\n";
            return 1;
        }
        switches.push_back(clock.elapsed());
        switchPause = std::max(switchPause, pauses.stop());
        const QSize pageSize = editor->panoramaPage()->size();
        pagewaits::closeDialog(editor, kTimeoutMs);

        CefWebView bare;
        bare.resize(pageSize);
        bare.show();
        const QString url = PageScript::playerPageUrl(QStringLiteral("test/pano.html"))
            + QStringLiteral("?picture=") + QUrl::toPercentEncoding(PageScript::fileUrl(first->sceneFolder() + QStringLiteral("/preview.jpg")));
        pauses.start();
        clock.restart();
        bare.loadUrl(url);
        if (pagewaits::waitForShown(&bare, clock, kTimeoutMs) < 0) {
            out << "the bare page did not show the picture\n";
            return 1;
        }
        bares.push_back(clock.elapsed());
        barePause = std::max(barePause, pauses.stop());
        out << "round " << round + 1 << ": open " << opens.back() << " ms, switch " << switches.back()
            << " ms, bare page " << bares.back() << " ms\n";
        out.flush();
    }

    const double open = benchmark::median(opens);
    const double bare = benchmark::median(bares);
    out << "median open " << open << " ms, switch " << benchmark::median(switches) << " ms, bare page " << bare
        << " ms; open / bare = " << QString::number(open / bare, 'f', 2) << "\n";
    out << "longest GUI-thread pause: open " << openPause << " ms, switch " << switchPause << " ms, bare page "
        << barePause << " ms\n";
    delete list;
    return benchmark::exitCode();
}
