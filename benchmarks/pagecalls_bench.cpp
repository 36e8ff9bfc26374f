// Page-to-program calls through the page object QCefClient:
//  - how many invokeMethod calls a second reach onInvokeMethodNotify, for a
//    burst made by one script and for calls made one per script task;
//  - the delay of one call (page clock to program clock, and the round trip
//    program -> page -> program);
//  - the time from loadUrl to sigLoadEnd for a small page.
// Run under a display (xvfb-run -a) from the build folder.

#include "benchmarkhelpers.h"
#include "cefmanager.h"
#include "cefwebview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double wallClockMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

class CountingView : public CefWebView
{
public:
    // The view takes only the calls it lists.
    CountingView() { setPageMethods({{"tick", "dds"}, {"tick", "d"}, {"stamp", "d"}}); }

    int calls = 0;
    double lastArrivalMs = 0;
    QVariantList lastArguments;
    QString lastMethod;

    void onInvokeMethodNotify(int, int, const QString& method, const QVariantList& arguments) override
    {
        ++calls;
        lastArrivalMs = wallClockMs();
        lastMethod = method;
        lastArguments = arguments;
    }
};

bool loadAndWait(CefWebView* view, const QString& url)
{
    bool loaded = false;
    auto connection = QObject::connect(view, &CefWebView::sigLoadEnd, [&loaded] { loaded = true; });
    view->loadUrl(url);
    const bool ok = benchmark::waitUntil([&loaded] { return loaded; }, 20000);
    QObject::disconnect(connection);
    return ok;
}

void writePage(const QString& path, const QString& title)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                              "<body><p>%1</p></body></html>")
                   .arg(title)
                   .toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());

    CefManager manager;
    const QString appDir = qEnvironmentVariable("ZLV_APP_DIR");
    if (!appDir.isEmpty())
        manager.setApplicationDir(appDir);
    manager.initCef(argc, argv);
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QString pageA = home.path() + QStringLiteral("/a.html");
    const QString pageB = home.path() + QStringLiteral("/b.html");
    writePage(pageA, QStringLiteral("a"));
    writePage(pageB, QStringLiteral("b"));

    CountingView view;
    view.resize(400, 300);
    view.show();

    // A short run takes a few of each.
    const bool small = benchmark::shortRun();
    // Load time, alternating two small pages.
    std::vector<double> loads;
    for (int i = 0; i < (small ? 3 : 21); ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!loadAndWait(&view, QUrl::fromLocalFile(i % 2 ? pageB : pageA).toString())) {
            out << "load timed out\n";
            return 1;
        }
        if (i > 0) // the first load also starts the render process
            loads.push_back(clock.nsecsElapsed() / 1e6);
    }

    // A burst of calls made by one script.
    const int burst = small ? 1000 : 100000;
    view.calls = 0;
    QElapsedTimer burstClock;
    burstClock.start();
    view.executeJsScript(QStringLiteral("for (var i = 0; i < %1; ++i) QCefClient.invokeMethod('tick', i, 0.5, 's');")
                             .arg(burst));
    if (!benchmark::waitUntil([&view, burst] { return view.calls >= burst; }, 60000)) {
        out << "burst timed out after " << view.calls << " calls\n";
        return 1;
    }
    const double burstSeconds = burstClock.nsecsElapsed() / 1e9;

    // Calls made one per script task (each its own channel message).
    const int separate = small ? 200 : 5000;
    view.calls = 0;
    QElapsedTimer separateClock;
    separateClock.start();
    view.executeJsScript(QStringLiteral("(function () { var n = 0; var c = new MessageChannel();"
                                        "  c.port1.onmessage = function () { QCefClient.invokeMethod('tick', n);"
                                        "    if (++n < %1) c.port2.postMessage(0); };"
                                        "  c.port2.postMessage(0); })()")
                             .arg(separate));
    if (!benchmark::waitUntil([&view, separate] { return view.calls >= separate; }, 60000)) {
        out << "separate calls timed out after " << view.calls << " calls\n";
        return 1;
    }
    const double separateSeconds = separateClock.nsecsElapsed() / 1e9;

    // Delay of one call: the page stamps its wall clock, the program compares.
    std::vector<double> oneWay;
    std::vector<double> roundTrip;
    for (int i = 0; i < (small ? 20 : 300); ++i) {
        view.calls = 0;
        const double sent = wallClockMs();
        view.executeJsScript(QStringLiteral(
            "QCefClient.invokeMethod('stamp', performance.timeOrigin + performance.now())"));
        if (!benchmark::waitUntil([&view] { return view.calls >= 1; }, 10000)) {
            out << "single call timed out\n";
            return 1;
        }
        if (view.lastMethod != QLatin1String("stamp") || view.lastArguments.size() != 1) {
            out << "the call arrived as " << view.lastMethod << " with " << view.lastArguments.size()
                << " arguments\n";
            return 1;
        }
        roundTrip.push_back(view.lastArrivalMs - sent);
        oneWay.push_back(view.lastArrivalMs - view.lastArguments.value(0).toDouble());
    }

    out << "loadUrl to sigLoadEnd, small page: median " << benchmark::median(loads) << " ms over " << loads.size()
        << " loads\n";
    out << "burst of " << burst << " calls from one script: " << burst / burstSeconds << " calls/s\n";
    out << separate << " calls, one per script task: " << separate / separateSeconds << " calls/s\n";
    out << "one call, page to onInvokeMethodNotify: median " << benchmark::median(oneWay) << " ms\n";
    out << "one call, executeJsScript to onInvokeMethodNotify (round trip): median " << benchmark::median(roundTrip)
        << " ms\n";
    return 0;
}
