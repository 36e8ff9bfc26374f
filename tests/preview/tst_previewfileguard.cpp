// label: web
// timeout: 300
#include "testwaits.h"
#include "webtestsupport.h"

#include "previewwebview.h"
#include "projectmanger.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// True only when the file opens and takes every byte. WriteOnly replaces a file of the same name,
// and the QFile closes on return, so the text is on disk before a page asks for it.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Reads the file its address names (?src=<path>) as a picture (&as=img) or
// as text (&as=text) and says on its title whether it could.
const char* const kReaderPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>reading</title></head><body><script>
var query = new URLSearchParams(location.search);
var src = query.get('src');
var tell = function (what) { document.title = what; };
if (query.get('as') === 'img') {
    var picture = new Image();
    picture.onload = function () { tell(picture.naturalWidth > 0 ? 'read' : 'refused'); };
    picture.onerror = function () { tell('refused'); };
    picture.src = src;
} else {
    var request = new XMLHttpRequest();
    request.open('GET', src);
    request.onload = function () { tell(request.responseText === 'secret' || request.responseText === 'inside' ? 'read' : 'refused'); };
    request.onerror = function () { tell('refused'); };
    request.send();
}
</script></body></html>)";

// Asks for a window on the address it names (?src=<path>) when its button,
// over the whole page, is clicked.
const char* const kOpenerPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ready</title></head><body style="margin: 0">
<button style="position: fixed; left: 0; top: 0; width: 100%; height: 100%"
        onclick="window.open(new URLSearchParams(location.search).get('src'), '_blank', 'noopener'); document.title = 'asked'">
open</button></body></html>)";

// Receives what the desktop would open.
class DesktopUrlSink : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they came. The rows of a test share one sink, so each row empties the
    // list before it starts.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, given as a string to setUrlHandler. It has to stay
    // a slot taking one QUrl, or the lookup fails at run time and not at compile time.
    void openUrl(const QUrl& url) { urls << url; }
};

} // namespace

// The preview reads the project's files as a publish copies them: a file of
// the project folder reached through a link that leads out of it is
// refused, whatever its address says.
class TestPreviewFileGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filesThroughLinksOutOfTheProjectAreRefused_data();
    void filesThroughLinksOutOfTheProjectAreRefused();
    void projectPdfsOpenInTheSystemViewer_data();
    void projectPdfsOpenInTheSystemViewer();
    void pdfsShowAsTheTourShowsThem();

private:
    // The space in the folder's name puts an escape into the address of every file in it, so
    // addresses are built with QUrl::fromLocalFile and not by joining strings.
    QString project() const { return m_dir.path() + QStringLiteral("/my tour"); }

    // Holds the project and, beside it, the folder that counts as outside. Both are removed with
    // the test object.
    QTemporaryDir m_dir;
    DesktopUrlSink m_desktop;
};

void TestPreviewFileGuard::initTestCase()
{
    const QString outside = m_dir.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(project() + QStringLiteral("/Scene/7")));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(outside + QStringLiteral("/secret.png")));
    QVERIFY(picture.save(project() + QStringLiteral("/Scene/7/inside.png")));
    QVERIFY(writeText(outside + QStringLiteral("/secret.txt"), "secret"));
    QVERIFY(writeText(project() + QStringLiteral("/Scene/7/inside.txt"), "inside"));
    QVERIFY(writeText(project() + QStringLiteral("/reader.html"), kReaderPage));
    QVERIFY(writeText(project() + QStringLiteral("/opener.html"), kOpenerPage));
    // The signature is all that these two have of a PDF, as nothing here has to draw them.
    // page.pdf below is the opposite case: the name of a PDF on the content of a page.
    QVERIFY(writeText(project() + QStringLiteral("/Scene/7/menu.pdf"), "%PDF-1.4\n"));
    QVERIFY(writeText(project() + QStringLiteral("/Scene/7/SCAN 01.PDF"), "%PDF-1.4\n"));
    QVERIFY(writeText(project() + QStringLiteral("/Scene/7/page.pdf"), "<script>alert(1)</script>"));
    QVERIFY(writeText(outside + QStringLiteral("/secret.pdf"), "%PDF-1.4\n"));
    // From here on QDesktopServices::openUrl hands addresses with these schemes to m_desktop and
    // starts no program on the machine that runs the test.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "openUrl");
    // A link to the root of the disk, one to a folder outside and one
    // that stays inside the project.
    QVERIFY(QFile::link(QStringLiteral("/"), project() + QStringLiteral("/Video")));
    // QFile::link takes the target first and the link's name second: PDF/secret.png in the project
    // is elsewhere/secret.png on the disk, although its address stays below the project folder.
    QVERIFY(QFile::link(outside, project() + QStringLiteral("/PDF")));
    QVERIFY(QFile::link(project() + QStringLiteral("/Scene/7"), project() + QStringLiteral("/Sound")));
    // No project is loaded; the shared manager is just told which folder is the project's.
    // cleanupTestCase clears it again.
    ProjectManger::instance()->m_projectDir = project();
}

void TestPreviewFileGuard::cleanupTestCase()
{
    // The handlers are registered for the whole process and point to m_desktop, so they have to go
    // before the test object does.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ProjectManger::instance()->m_projectDir.clear();
}

void TestPreviewFileGuard::filesThroughLinksOutOfTheProjectAreRefused_data()
{
    QTest::addColumn<QString>("path"); // in the project folder
    QTest::addColumn<QString>("as");
    QTest::addColumn<QString>("result");
    // The outside folder as seen from the root, without its leading slash. With a temporary folder
    // /tmp/x this is tmp/x/elsewhere, and Video/tmp/x/elsewhere/secret.png leads through the link
    // to / back to /tmp/x/elsewhere/secret.png.
    const QString outside = m_dir.path().mid(1) + QStringLiteral("/elsewhere");
    QTest::newRow("a picture of the project") << "Scene/7/inside.png"
                                              << "img"
                                              << "read";
    QTest::newRow("a text of the project") << "Scene/7/inside.txt"
                                           << "text"
                                           << "read";
    // Sound links to Scene/7, so this row keeps links as such allowed: what counts is where the
    // link ends.
    QTest::newRow("through a link inside the project") << "Sound/inside.png"
                                                       << "img"
                                                       << "read";
    QTest::newRow("a picture through a link to the root") << "Video/" + outside + "/secret.png"
                                                          << "img"
                                                          << "refused";
    QTest::newRow("a text through a link to the root") << "Video/" + outside + "/secret.txt"
                                                       << "text"
                                                       << "refused";
    QTest::newRow("a picture through a link out") << "PDF/secret.png"
                                                  << "img"
                                                  << "refused";
}

void TestPreviewFileGuard::filesThroughLinksOutOfTheProjectAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, as);
    QFETCH(QString, result);
    PreviewWebView view;
    view.resize(320, 240);
    view.show();
    QUrl page = QUrl::fromLocalFile(project() + QStringLiteral("/reader.html"));
    // The path is encoded whole, slashes too: Scene/7/inside.png becomes Scene%2F7%2Finside.png.
    // Both values go in with a single arg() call, so a %2F from the path is not taken for a place
    // marker. The page decodes the path and resolves it against its own address, in the project
    // folder.
    page.setQuery(QStringLiteral("as=%1&src=%2").arg(as, QString::fromLatin1(QUrl::toPercentEncoding(path))));
    view.loadUrl(page.toString());
    // Waits for either answer, so a wrong one fails at the comparison below straight away, and
    // running out of time means that the page never answered.
    QTRY_VERIFY_WITH_TIMEOUT(view.title() == QLatin1String("read") || view.title() == QLatin1String("refused"),
                             zlvtest::kEventWaitMs);
    QCOMPARE(view.title(), result);
}

void TestPreviewFileGuard::projectPdfsOpenInTheSystemViewer_data()
{
    QTest::addColumn<QString>("path"); // in the project folder
    QTest::addColumn<bool>("opened");
    QTest::newRow("a PDF of the project") << "Scene/7/menu.pdf" << true;
    // The suffix in capitals and the space in the name must neither keep the file from being
    // opened nor change the address that arrives.
    QTest::newRow("named as a camera or scanner names it") << "Scene/7/SCAN 01.PDF" << true;
    QTest::newRow("a PDF through a link out") << "PDF/secret.pdf" << false;
    // The suffix alone is not enough: this file starts with markup and has to stay away from the
    // desktop.
    QTest::newRow("a page named .pdf") << "Scene/7/page.pdf" << false;
    QTest::newRow("a picture") << "Scene/7/inside.png" << false;
}

void TestPreviewFileGuard::projectPdfsOpenInTheSystemViewer()
{
    QFETCH(QString, path);
    QFETCH(bool, opened);
    // The sink still holds what the previous row opened, which would spoil both the count and the
    // empty comparison.
    m_desktop.urls.clear();
    PreviewWebView view;
    view.resize(320, 240);
    view.show();
    QUrl page = QUrl::fromLocalFile(project() + QStringLiteral("/opener.html"));
    page.setQuery(QStringLiteral("src=%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(path))));
    view.loadUrl(page.toString());
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("ready"), zlvtest::kEventWaitMs);
    // Web content gets its input through the view's focus proxy, not the view itself. The click
    // has to be a real one, since browsers tie window.open to a user's gesture. The button fills
    // the page, so any point inside the 320 by 240 view hits it.
    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The button sets this title after its call to window.open, so the request has been made by
    // the time the wait ends.
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("asked"), zlvtest::kEventWaitMs);
    if (opened) {
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.urls.size(), 1, zlvtest::kEventWaitMs);
        // The address must name the file inside the project folder, with the space of SCAN 01.PDF
        // escaped as fromLocalFile does it.
        QCOMPARE(m_desktop.urls.first(), QUrl::fromLocalFile(project() + QLatin1Char('/') + path));
    } else {
        // Nothing is to reach the desktop: time for the window to be handed on.
        QTest::qWait(1000);
        QCOMPARE(m_desktop.urls, QList<QUrl>{});
    }
}

void TestPreviewFileGuard::pdfsShowAsTheTourShowsThem()
{
    // As the tour shows a PDF hotspot's document: its bytes in a frame,
    // typed as a PDF.
    const QByteArray pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                           "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                           "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
                           "trailer<</Root 1 0 R>>\n%%EOF\n";
    QVERIFY(writeText(project() + QStringLiteral("/Scene/7/guide.pdf"), pdf));
    // The page fetches the bytes itself and gives the frame a blob address, so the type comes from
    // the Blob and not from the file's name.
    QVERIFY(writeText(project() + QStringLiteral("/document.html"),
                      "<html><body style='margin: 0'><script>"
                      "var r = new XMLHttpRequest(); r.open('GET', 'Scene/7/guide.pdf'); r.responseType = 'arraybuffer';"
                      "r.onload = function () { var f = document.createElement('iframe');"
                      " f.style = 'width: 600px; height: 400px; border: 0';"
                      " f.src = URL.createObjectURL(new Blob([r.response], { type: 'application/pdf' }));"
                      " document.body.appendChild(f); document.title = 'shown'; };"
                      "r.send();</script></body></html>"));
    PreviewWebView view;
    view.resize(640, 440);
    view.show();
    view.loadUrl(QUrl::fromLocalFile(project() + QStringLiteral("/document.html")).toString());
    // This title is set as soon as the frame is added, before the viewer has drawn anything, hence
    // the second wait on the colour below.
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("shown"), zlvtest::kEventWaitMs);
    // The viewer's dark ground, where a browser without one shows a light
    // placeholder with a button that opens nothing.
    const auto ground = [&view] { return view.grab().toImage().pixelColor(300, 300); };
    // Lightness runs from 0 to 255. An empty white page gives 255 and keeps the wait going; a
    // value in the darker half ends it.
    QTRY_VERIFY2_WITH_TIMEOUT(ground().lightness() < 128, qPrintable(ground().name()), zlvtest::kEventWaitMs);
}

ZLV_WEB_TEST_MAIN(TestPreviewFileGuard)
#include "tst_previewfileguard.moc"
