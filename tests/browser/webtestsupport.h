#ifndef WEBTESTSUPPORT_H
#define WEBTESTSUPPORT_H

#include "testsandbox.h"
#include "testwaits.h"

#include <QApplication>
#include <QSignalSpy>
#include <QString>
#include <QVariantList>
#include <QtTest>

class CefWebView;
class PageMethods;

namespace webtest {

// Prepares the browser engine the way the program does (Chinese locale, our
// render-process program from the application folder) before the application
// object exists.
void prepareEngine(int argc, char** argv);

// Local file URL of a fixture page of this folder's data/.
QString fixtureUrl(const QString& fileName);

// Loads the URL and waits for the view's sigLoadEnd.
bool loadAndWait(CefWebView* view, const QString& url, int timeoutMs = zlvtest::kEventWaitMs);

// One page call as the view received it.
struct PageCall
{
    int browserId = 0;
    int frameId = 0;
    QString method;
    QVariantList arguments;
};
PageCall callAt(const QSignalSpy& spy, int index);

// Runs the script and waits for the first page call with this method name
// (calls with other names before it are skipped). Empty method name on timeout.
PageCall runAndWaitForCall(CefWebView* view, const QString& script, const QString& method,
                           int timeoutMs = zlvtest::kEventWaitMs);

// A table of page methods that takes calls of these names with any values,
// for tests of what the bridge carries.
PageMethods anyValuesOf(const QStringList& methods);

// Same type and same value (QVariant's == would take int 3 for double 3.0).
bool sameValue(const QVariant& a, const QVariant& b);
QString describe(const QVariantList& values);

} // namespace webtest

// Test main for web views: the engine is prepared before QApplication, and
// HOME and the XDG folders are sandboxed first.
#define ZLV_WEB_TEST_MAIN(TestObject)                               \
    int main(int argc, char** argv)                                 \
    {                                                               \
        zlvtest::UserFolderSandbox sandbox;                         \
        webtest::prepareEngine(argc, argv);                         \
        QApplication app(argc, argv);                               \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }

#endif // WEBTESTSUPPORT_H
