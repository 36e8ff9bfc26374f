#include "sceneeditorfixture.h"

#include "cefwebview.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "webtestsupport.h"
#include "zlvjson.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrl>

namespace sceneeditorfixture {

Json::Value readProjectFile()
{
    QFile file(ProjectManger::instance()->m_projectFilePath);
    Json::Value root;
    if (!file.open(QIODevice::ReadOnly) || !ZLVJson::parse(file.readAll(), &root))
        return Json::Value();
    return root;
}

QString recorderPageUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(ZLV_TEST_DATA_DIR "/recorder.html")).toString();
}

QVariantList recordedCalls(CefWebView* view)
{
    const webtest::PageCall call = webtest::runAndWaitForCall(
        view, QStringLiteral("QCefClient.invokeMethod('recorded', JSON.stringify(window.calls))"),
        QStringLiteral("recorded"));
    if (call.arguments.isEmpty())
        return QVariantList();
    return QJsonDocument::fromJson(call.arguments.first().toString().toUtf8()).array().toVariantList();
}

void pageCalls(CefWebView* view, const QString& script)
{
    view->executeJsScript(script);
}

QVariant evaluate(QWebEngineView* view, const QString& script, int timeoutMs)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    return result;
}

bool dropTiles(QWidget* target, const QList<ListItemAbs*>& tiles, const QPoint& at)
{
    MimeData4SceneLstDrag payload;
    payload.m_lstItems = tiles;
    QDragEnterEvent enter(at, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

} // namespace sceneeditorfixture
