// The relationship map of tours of 500 and 5,000 scenes with four scene
// switches each (to scenes picked at random, thumbnails on disk): the time
// from asking for the map page to the map on screen (the first time in a new
// view, then again in the same view, as the program does on coming back to
// the map), and the page's script heap and DOM size once it is drawn. The configuration is the scenes' own player
// JSON, encoded as the program writes it.
// Run under a display from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/bench_logicmap [rounds]

#include "benchmarkhelpers.h"
#include "pagewaits.h"
#include "cefmanager.h"
#include "projectmanger.h"
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "scenemanage.h"
#include "testsandbox.h"
#include "tourconfigcodec.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "zlvlogicconfirmwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

using pagewaits::state;
using sceneeditorfixture::evaluate;

namespace {

constexpr int kSwitchesPerScene = 4;
constexpr int kTimeoutMs = 180000;

bool writeConfig(const QList<SceneManage*>& scenes)
{
    Json::Value root(Json::objectValue);
    Json::Value& list = root["params"]["scenesArr"];
    list = Json::Value(Json::arrayValue);
    for (SceneManage* scene : scenes)
        list.append(scene->playerJson(0));
    QByteArray text = ZLVJson::toStyledBytes(root);
    const QByteArray encoded = encodeTourConfig(text);
    QFile file(ProjectManger::instance()->m_projectDir + QStringLiteral("/Config/config.txt"));
    return file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size();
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
    QDir::setCurrent(appDir);
    QTextStream out(stdout);
    // A short run draws a tour of 20 scenes, then draws it again.
    const bool small = benchmark::shortRun();
    const int rounds = small ? 2 : argc > 1 ? qMax(1, atoi(argv[1])) : 3;

    struct Tour {
        int scenes;
        int goalMs;
    };
    const std::vector<Tour> tours = small ? std::vector<Tour>{{20, 2000}} : std::vector<Tour>{{500, 2000}, {5000, 5000}};
    for (const Tour tour : tours) {
        scenelistfixture::openProject(home.home() + QStringLiteral("/tour%1").arg(tour.scenes));
        QList<SceneManage*> scenes;
        for (int i = 0; i < tour.scenes; ++i)
            scenes << scenelistfixture::addScene(QStringLiteral("Scene %1").arg(i + 1), i + 1);
        QRandomGenerator random(2026);
        for (SceneManage* scene : scenes) {
            for (int k = 0; k < kSwitchesPerScene; ++k) {
                TrunsSceneHotspot* hp = scenelistfixture::addSwitch(scene, scenes.at(random.bounded(tour.scenes)));
                hp->editHotspotData()->title = QStringLiteral("Switch %1").arg(k + 1);
            }
        }
        if (!writeConfig(scenes)) {
            out << "bench_logicmap: the configuration could not be written\n";
            return 1;
        }
        out << "tour: " << tour.scenes << " scenes, " << tour.scenes * kSwitchesPerScene << " switches\n";
        out.flush();

        ZLVLogicConfirmWidget map;
        map.resize(1280, 900);
        map.show();
        std::vector<double> later;
        double first = 0;
        for (int round = 0; round < rounds; ++round) {
            // Whether the program loads the page anew or draws again in the
            // page it shows, the old map must not count as the new one.
            if (round > 0)
                evaluate(&map, QStringLiteral("document.body.setAttribute('data-state', 'stale'); true"));
            QElapsedTimer clock;
            clock.start();
            map.loadLogicPage();
            const double shownMs = pagewaits::waitForShown(&map, clock, kTimeoutMs);
            if (shownMs < 0) {
                out << "round " << round + 1 << ": the map was not drawn (" << state(&map) << ")\n";
                return 1;
            }
            const double paintedMs = pagewaits::waitForPaint(&map, clock, kTimeoutMs);
            if (paintedMs < 0) {
                out << "round " << round + 1 << ": the map was never painted\n";
                return 1;
            }
            out << "round " << round + 1 << ": shown after " << qRound(shownMs) << " ms, on screen after "
                << qRound(paintedMs) << " ms\n";
            out.flush();
            if (round == 0)
                first = paintedMs;
            else
                later.push_back(paintedMs);
        }
        out << "first draw (new view): " << qRound(first) << " ms (goal: under " << tour.goalMs << " ms)\n";
        if (!later.empty()) {
            std::sort(later.begin(), later.end());
            out << "drawn again in the same view: median " << qRound(later[later.size() / 2]) << " ms, slowest "
                << qRound(later.back()) << " ms (goal: under " << tour.goalMs << " ms)\n";
        }
        const double heap =
            evaluate(&map, QStringLiteral("performance.memory ? performance.memory.usedJSHeapSize : -1")).toDouble();
        const int elements = evaluate(&map, QStringLiteral("document.getElementsByTagName('*').length")).toInt();
        const int links = evaluate(&map, QStringLiteral("document.querySelectorAll('.zlv-edge').length")).toInt();
        out << "page after drawing: script heap " << QString::number(heap / 1048576.0, 'f', 1) << " MiB, " << elements
            << " elements, " << links << " arrows\n";
        out.flush();
        if (links == 0) {
            out << "the map shows no arrows\n";
            return 1;
        }
    }
    return 0;
}
