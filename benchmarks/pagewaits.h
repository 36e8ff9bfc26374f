#ifndef PAGEWAITS_H
#define PAGEWAITS_H

// Waits of the benchmarks that time the program's own pages in a web view:
// each page says on its body how far it got (data-state "shown" or "error",
// the editor's panorama page also data-scene), and the benchmark's clock
// stops when it says so. The page is asked through the scene-editor tests'
// evaluate(), so these come with the tests. The editor, a dialog, is closed
// through here too.

#include "benchmarkhelpers.h"
#include "sceneeditorfixture.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWebEngineView>

namespace pagewaits {

// The page's data-state; empty while it has no body.
inline QString state(QWebEngineView* view)
{
    return sceneeditorfixture::evaluate(view, QStringLiteral("document.body && document.body.getAttribute('data-state')"))
        .toString();
}

// Milliseconds on the clock once the page says it is shown; -1 for an error
// or nothing shown within timeoutMs.
inline double waitForShown(QWebEngineView* view, const QElapsedTimer& clock, int timeoutMs)
{
    while (clock.elapsed() < timeoutMs) {
        const QString now = state(view);
        if (now == QLatin1String("shown"))
            return clock.nsecsElapsed() / 1e6;
        if (now == QLatin1String("error"))
            return -1;
        QTest::qWait(5);
    }
    return -1;
}

// Milliseconds on the clock once the page has painted the frame after it
// was shown: the task after the next animation frame runs only when that
// frame's layout and paint are done.
inline double waitForPaint(QWebEngineView* view, const QElapsedTimer& clock, int timeoutMs)
{
    sceneeditorfixture::evaluate(view, QStringLiteral("window.zlvBenchPainted = false;"
                                                      "requestAnimationFrame(() => setTimeout(() => {"
                                                      " window.zlvBenchPainted = true; }));"
                                                      "true"));
    while (!sceneeditorfixture::evaluate(view, QStringLiteral("window.zlvBenchPainted")).toBool()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QTest::qWait(5);
    }
    return clock.nsecsElapsed() / 1e6;
}

// "<data-state>:<data-scene>:<markers on the page>" of the editor's
// panorama page; empty while it has no body.
inline QString sceneState(QWebEngineView* view)
{
    return sceneeditorfixture::evaluate(
               view, QStringLiteral("document.body && (document.body.getAttribute('data-state') + ':'"
                                    " + document.body.getAttribute('data-scene') + ':'"
                                    " + document.querySelectorAll('[data-drag=\"hot\"]').length)"))
        .toString();
}

// Waits until the editor's panorama page shows the scene with as many
// markers as given; false on the page's error or after timeoutMs.
inline bool waitForScene(QWebEngineView* view, int sceneId, int markers, int timeoutMs)
{
    const QString shown = QStringLiteral("shown:%1:%2").arg(sceneId).arg(markers);
    QString now;
    benchmark::waitUntil(
        [&]() {
            now = sceneState(view);
            return now == shown || now.startsWith(QLatin1String("error:"));
        },
        timeoutMs);
    return now == shown;
}

// Rejects the dialog, one that deletes itself on closing, and waits until
// it is gone; false when it is still there after timeoutMs.
inline bool closeDialog(QDialog* dialog, int timeoutMs)
{
    QPointer<QDialog> closing(dialog);
    dialog->reject();
    return benchmark::waitUntil(
        [&]() {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return closing.isNull();
        },
        timeoutMs);
}

} // namespace pagewaits

#endif // PAGEWAITS_H
