// The relationship map of tours of 500 and 5,000 scenes with four scene
// switches each (to scenes picked at random, thumbnails on disk): the time
// from loading the map page to the map drawn, and the page's script heap and
// DOM size once it is drawn. The configuration is the scenes' own player
// JSON, encoded as the program writes it.
// Run under a display from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/bench_logicmap [rounds]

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
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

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

QString state(CefWebView* view)
{
    return evaluate(view, QStringLiteral("document.body.getAttribute('data-state')")).toString();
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
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 3;

    struct Tour {
        int scenes;
        int goalMs;
    };
    for (const Tour tour : {Tour{500, 2000}, Tour{5000, 5000}}) {
        scenelistfixture::openProject(home.home() + QStringLiteral("/tour%1").arg(tour.scenes));
        QList<SceneManage*> scenes;
        for (int i = 0; i < tour.scenes; ++i)
            scenes << scenelistfixture::addScene(QStringLiteral("Scene %1").arg(i + 1), i + 1);
        QRandomGenerator random(2026);
        for (SceneManage* scene : scenes) {
            for (int k = 0; k < kSwitchesPerScene; ++k) {
                TrunsSceneHotspot* hp = scenelistfixture::addSwitch(scene, scenes.at(random.bounded(tour.scenes)));
                hp->getHotspotData()->title = QStringLiteral("Switch %1").arg(k + 1);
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
        std::vector<double> drawn;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            QSignalSpy loaded(&map, &CefWebView::sigLoadEnd);
            map.loadLogicPage();
            // The page of the round before still says "shown" until the new one has loaded.
            loaded.wait(kTimeoutMs);
            QString now;
            while (clock.elapsed() < kTimeoutMs) {
                now = state(&map);
                if (now == QLatin1String("shown") || now == QLatin1String("error"))
                    break;
                QTest::qWait(10);
            }
            const double ms = clock.nsecsElapsed() / 1e6;
            if (now != QLatin1String("shown")) {
                out << "round " << round + 1 << ": the map was not drawn (" << now << ")\n";
                return 1;
            }
            drawn.push_back(ms);
            out << "round " << round + 1 << ": drawn after " << qRound(ms) << " ms\n";
            out.flush();
        }
        std::sort(drawn.begin(), drawn.end());
        out << "median from load to map drawn: " << qRound(drawn[drawn.size() / 2]) << " ms (goal: under "
            << tour.goalMs << " ms)\n";
        const double heap =
            evaluate(&map, QStringLiteral("performance.memory ? performance.memory.usedJSHeapSize : -1")).toDouble();
        const int elements = evaluate(&map, QStringLiteral("document.getElementsByTagName('*').length")).toInt();
        const int links = evaluate(&map, QStringLiteral("document.querySelectorAll('.zlv-edge').length")).toInt();
        out << "page after drawing: script heap " << QString::number(heap / 1048576.0, 'f', 1) << " MiB, " << elements
            << " elements, " << links << " arrows\n";
        out.flush();
    }
    return 0;
}
