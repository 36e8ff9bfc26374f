// label: web
// timeout: 600
#include "webtestsupport.h"

#include "cefwebview.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QUrl>

#include <cstdlib>
#include <memory>

using webtest::PageCall;

namespace {

// Colours of the generated test panorama (player/tools/testpanorama.js): the
// front band lies in the picture's middle, its neighbours left and right.
const QColor frontColour(220, 40, 40);
const QColor leftOfFront(200, 200, 40);
const QColor rightOfFront(200, 40, 200);

// Budget for software GL on a loaded machine; success returns as soon as it is seen.
const int settleTimeoutMs = 90000;

bool isNear(const QColor& a, const QColor& b, int tolerance = 16)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString fixturePagePath()
{
    return QDir(zlvtest::appDir()).filePath(QStringLiteral("player/test/pano.html"));
}

// The page's outcome: "loading", "shown" or "error", and the error text.
struct PageState
{
    QString state;
    QString error;
};

PageState readPageState(CefWebView* view)
{
    const PageCall call = webtest::runAndWaitForCall(
        view,
        QStringLiteral("QCefClient.invokeMethod('pageState', document.body.getAttribute('data-state') || '',"
                       " document.body.getAttribute('data-error') || '')"),
        QStringLiteral("pageState"), 5000);
    if (call.arguments.size() != 2)
        return {};
    return {call.arguments.at(0).toString(), call.arguments.at(1).toString()};
}

PageState waitForOutcome(CefWebView* view)
{
    QElapsedTimer clock;
    clock.start();
    PageState page;
    while (clock.elapsed() < settleTimeoutMs) {
        page = readPageState(view);
        if (page.state == QLatin1String("shown") || page.state == QLatin1String("error"))
            return page;
        QTest::qWait(200);
    }
    return page;
}

// The first neighbour-band colour along the row from x in steps of step
// (pixels blended on a band border are stepped over).
QColor firstOtherBand(const QImage& image, int x, int y, int step)
{
    for (; x >= 0 && x < image.width(); x += step) {
        const QColor c = image.pixelColor(x, y);
        if (isNear(c, leftOfFront) || isNear(c, rightOfFront))
            return c;
    }
    return QColor();
}

// What is wrong with the view's picture, or empty when it faces the front
// band with its neighbours the right way round (a mirrored sphere would swap
// them).
QString frontProblem(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("the view could not be grabbed");
    const int x = image.width() / 2;
    const int y = image.height() / 2;
    const QColor centre = image.pixelColor(x, y);
    if (!isNear(centre, frontColour))
        return QStringLiteral("centre colour %1").arg(describe(centre));
    const QColor left = firstOtherBand(image, x, y, -1);
    if (!left.isValid() || !isNear(left, leftOfFront))
        return QStringLiteral("left of the front %1").arg(describe(left));
    const QColor right = firstOtherBand(image, x, y, 1);
    if (!right.isValid() || !isNear(right, rightOfFront))
        return QStringLiteral("right of the front %1").arg(describe(right));
    return QString();
}

// The viewer draws after it reports "shown", and tiles arrive one by one:
// the view is grabbed again until its picture is right or the budget runs
// out. Returns what was last wrong.
QString waitForFront(CefWebView* view)
{
    QElapsedTimer clock;
    clock.start();
    QString problem;
    while (clock.elapsed() < settleTimeoutMs) {
        problem = frontProblem(view->grab().toImage().convertToFormat(QImage::Format_RGB32));
        if (problem.isEmpty())
            break;
        QTest::qWait(200);
    }
    return problem;
}

} // namespace

// The player's fixture page in the program's own browser widget: the
// panorama must show on the engine's software WebGL, facing the middle of
// the picture, from the picture and from its tiles.
class TestWebPanorama : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void panoramaFacesThePictureMiddle_data();
    void panoramaFacesThePictureMiddle();
    void missingPictureIsReportedByThePage();

private:
    std::unique_ptr<CefWebView> openPage(const QString& query);
};

void TestWebPanorama::initTestCase()
{
    if (!QFileInfo::exists(fixturePagePath()))
        QSKIP("the web player is not built (node and npm are needed)");
}

std::unique_ptr<CefWebView> TestWebPanorama::openPage(const QString& query)
{
    auto view = std::make_unique<CefWebView>();
    view->setPageMethods(webtest::anyValuesOf({QStringLiteral("pageState")}));
    view->resize(640, 480);
    view->show();
    // Page calls reach only a visible view.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    if (!webtest::loadAndWait(view.get(), QUrl::fromLocalFile(fixturePagePath()).toString() + query, 60000))
        return nullptr;
    return view;
}

void TestWebPanorama::panoramaFacesThePictureMiddle_data()
{
    QTest::addColumn<QString>("query");

    QTest::newRow("picture") << QString();
    QTest::newRow("tiles") << QStringLiteral("?mode=tiles");
}

void TestWebPanorama::panoramaFacesThePictureMiddle()
{
    QFETCH(QString, query);

    const std::unique_ptr<CefWebView> view = openPage(query);
    QVERIFY2(view, "the fixture page did not load");

    const PageState page = waitForOutcome(view.get());
    QVERIFY2(page.state == QLatin1String("shown"),
             qPrintable(QStringLiteral("page state '%1', error '%2'").arg(page.state, page.error)));

    const QString problem = waitForFront(view.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestWebPanorama::missingPictureIsReportedByThePage()
{
    const std::unique_ptr<CefWebView> view = openPage(QStringLiteral("?picture=missing.png"));
    QVERIFY2(view, "the fixture page did not load");

    const PageState page = waitForOutcome(view.get());
    QCOMPARE(page.state, QStringLiteral("error"));
    QVERIFY2(!page.error.isEmpty(), "the error is described");
}

ZLV_WEB_TEST_MAIN(TestWebPanorama)

#include "tst_webpanorama.moc"
