/*
 * Starts the browser engine for the web tests and turns a view's signals into values they can
 * check. Once a page is loaded, runAndWaitForCall runs a script in it and reads the recorded
 * signals through callAt until the wanted method name turns up. Both waiting functions run the
 * event loop, so signals can arrive meanwhile.
 */
#include "webtestsupport.h"

#include "cefmanager.h"
#include "cefwebview.h"
#include "pagemethods.h"

#include <QUrl>

namespace webtest {

void prepareEngine(int argc, char** argv)
{
    // Static, so the manager outlives this call and the QApplication that main creates afterwards.
    static CefManager manager;
    manager.m_chineseLocale = true;
    manager.setApplicationDir(zlvtest::appDir());
    manager.initCef(argc, argv);
}

QString fixtureUrl(const QString& fileName)
{
    return QUrl::fromLocalFile(QStringLiteral(ZLV_TEST_DATA_DIR "/") + fileName).toString();
}

bool loadAndWait(CefWebView* view, const QString& url, int timeoutMs)
{
    QSignalSpy loaded(view, &CefWebView::sigLoadEnd);
    view->loadUrl(url);
    return loaded.wait(timeoutMs);
}

PageCall callAt(const QSignalSpy& spy, int index)
{
    const QList<QVariant> args = spy.at(index);
    PageCall call;
    call.browserId = args.at(0).toInt();
    call.frameId = args.at(1).toInt();
    call.method = args.at(2).toString();
    call.arguments = args.at(3).toList();
    return call;
}

PageCall runAndWaitForCall(CefWebView* view, const QString& script, const QString& method, int timeoutMs)
{
    // Spying starts before the script runs, so calls received earlier are left out.
    QSignalSpy calls(view, &CefWebView::sigInvokeMethodNotify);
    view->executeJsScript(script);
    QElapsedTimer clock;
    clock.start();
    // Kept across waits, so no call is checked twice.
    int seen = 0;
    while (clock.elapsed() < timeoutMs) {
        for (; seen < calls.count(); ++seen) {
            const PageCall call = callAt(calls, seen);
            if (call.method == method)
                return call;
        }
        calls.wait(50);
    }
    return PageCall();
}

PageMethods anyValuesOf(const QStringList& methods)
{
    PageMethods table;
    for (const QString& method : methods)
        table.take(method, QStringLiteral("v*"));
    return table;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    return a.userType() == b.userType() && a == b;
}

QString describe(const QVariantList& values)
{
    QStringList parts;
    // An int 3 and a string a give "int(3), QString(a)".
    for (const QVariant& v : values)
        parts << QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString());
    return parts.join(QStringLiteral(", "));
}

} // namespace webtest
