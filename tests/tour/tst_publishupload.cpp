// timeout: 300
#include "httpmanger.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "recordinghttpserver.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "threadobject.h"
#include "tourfixture.h"
#include "tourplayercopier.h"
#include "zlvtestmain.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <quazip.h>

#include <utility>

namespace {

// A file that is missing or can't be opened gives an empty array, so comparing it with expected
// content fails without a separate check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs whole publishing runs against a server on this machine that records requests and gives
// scripted answers. setUp fills in the worker, exec lets the run go to its end, and the tests then
// compare three things: the events the run reported, the requests the server received and the
// archive that was sent. The last test needs no run and calls the copier of the player pages
// directly.
class TestPublishUpload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void uploadReply_data();
    void uploadReply();
    void uploadSendsTheArchive();
    void linksOutOfTheProjectAreLeftOutOfTheUpload();
    void userFileWithTheArchiveNameStays_data();
    void userFileWithTheArchiveNameStays();
    void uploadNeedsAnAccount();
    void silentServerEndsTheUpload();
    void stopEndsAnUploadThatWaitsForItsAnswer();
    void foreignEditionPlayerPages();

private:
    QString publishDir() const { return m_dir->path() + "/publish"; }
    void setUp(PublishRun& run);
    QScopedPointer<QTemporaryDir> m_dir;
    // Has the test object as its parent, but cleanup deletes it after each test, so that requests
    // are counted from zero in the next one.
    RecordingHttpServer* m_server = nullptr;
};

void TestPublishUpload::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(m_dir->path() + "/project");
    // A fixed value, because uploadSendsTheArchive expects exactly this text in the first part of
    // the form.
    ProjectManger::instance()->m_uuid = QStringLiteral("{prj-uuid}");
    tourfixture::writePlayerFolder(m_dir->path() + "/player");
    tourfixture::addScene(QSize(2000, 1000));
    m_server = new RecordingHttpServer(this);
    QVERIFY(m_server->start());
    // Follows start, when the server is listening, and points the upload at this machine instead
    // of the real service.
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

void TestPublishUpload::cleanup()
{
    delete m_server;
    m_server = nullptr;
    tourfixture::closeProject();
    // The edition belongs to an object shared by the whole process, so it is put back for the next
    // test.
    RunTimeInfo::instance()->setEdition(1);
}

// Gives the worker a complete set of upload settings; a test that wants something missing clears
// it afterwards.
void TestPublishUpload::setUp(PublishRun& run)
{
    run.worker()->setOutputDir(publishDir());
    run.worker()->setFileName(QStringLiteral("tour"));
    run.worker()->setPlayerDir(m_dir->path() + "/player");
    run.worker()->setUpload(true);
    // Id and key hold characters with a meaning in a web address. Left as they are, the slash
    // would add a path segment, the question mark would begin a query and the number sign would
    // cut off the rest; encoded they become id%2F1%20x and k%3Fy%23.
    run.worker()->setAccountId(QStringLiteral("id/1 x"));
    run.worker()->setAccountKey(QStringLiteral("k?y#"));
}

void TestPublishUpload::uploadReply_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error"); // a part of the error text

    QTest::newRow("success") << 200 << QByteArray(R"({"resultCode":3584,"resultMessage":"ok","url":"https://t.example/a"})")
                             << "https://t.example/a" << "";
    // The same answer in another legal spelling, with blanks, a line break and escaped slashes.
    // Searching the text for a fixed pattern would miss it; parsing the JSON does not.
    QTest::newRow("spaces and escaped slashes")
        << 200 << QByteArray("{ \"resultCode\" : 3584, \"resultMessage\" : \"ok\",\n \"url\" : \"https:\\/\\/t.example\\/b?x=1\" }")
        << "https://t.example/b?x=1" << "";
    // Both looser forms count as success: the code given as text, and the address inside a nested
    // object.
    QTest::newRow("code as text, url nested")
        << 200 << QByteArray(R"({"resultCode":"3584","data":{"url":"https://t.example/c"}})") << "https://t.example/c" << "";
    QTest::newRow("code 1") << 200 << QByteArray(R"({"resultCode":1,"resultMessage":"bad","url":"https://x"})") << ""
                            << "1";
    // Begins with the digits of the success code, so a comparison of text beginnings would wrongly
    // take it for success.
    QTest::newRow("35840 is not 3584") << 200 << QByteArray(R"({"resultCode":35840,"url":"https://x"})") << ""
                                       << "35840";
    QTest::newRow("success without address") << 200 << QByteArray(R"({"resultCode":3584,"resultMessage":"ok"})") << ""
                                             << "no tour address";
    // The success code appears in the body, but without JSON around it that means nothing.
    QTest::newRow("not JSON") << 200 << QByteArray("<html>3584</html>") << "" << "unreadable";
    QTest::newRow("server error") << 500 << QByteArray("oops") << "" << "Internal Server Error";
    // A service that quotes the request, or the key alone, in its answer.
    QTest::newRow("code quotes the path")
        << 200 << QByteArray(R"({"resultCode":"refused: /zlv/upload/id%2F1%20x/k%3Fy%23/","url":"https://x"})") << ""
        << "refused: /zlv/upload/id%2F1%20x/***/";
    // Percent escapes mean the same in either case, so %3f has to be hidden like %3F. The expected
    // part is just "refused"; the search for the key in uploadReply, which ignores case, does the
    // real check.
    QTest::newRow("code quotes the path, escapes in lower case")
        << 200 << QByteArray(R"({"resultCode":"refused: /zlv/upload/id%2f1%20x/k%3fy%23/"})") << "" << "refused";
    QTest::newRow("code quotes the key") << 200 << QByteArray(R"({"resultCode":"wrong key k?y#"})") << ""
                                         << "wrong key ***";

    // 10000 brackets in all. A parser that calls itself for each level could run out of stack
    // here; the answer has to end as an ordinary error.
    const QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    QTest::newRow("5000 deep") << 200 << deep << "" << "unreadable";
    // Code and address are readable before the deep part begins, yet an answer that can't be
    // parsed to its end counts as unreadable and yields no address.
    QTest::newRow("success, 5000 deep inside")
        << 200 << QByteArray(R"({"resultCode":3584,"url":"https://t.example/a","more":)" + deep + "}") << ""
        << "unreadable";
    // 3 times 10 to the 22nd is far beyond a 64-bit integer, so the code must not be forced into
    // one; it shows up in the error as a floating-point number.
    QTest::newRow("code beyond any integer")
        << 200 << QByteArray(R"({"resultCode":30000000000000000000000,"url":"https://x"})") << "" << "3e+22";
    // A success code is not enough: the address has to be one for the web before it is reported.
    QTest::newRow("file address") << 200
                                   << QByteArray(R"({"resultCode":3584,"url":"file:///home/ada/Desktop/run.desktop"})")
                                   << "" << "not a secure web address";
    QTest::newRow("plain http off this machine")
        << 200 << QByteArray(R"({"resultCode":3584,"url":"http://t.example/a"})") << "" << "not a secure web address";
    // The raw string needs the delimiter x, because the body itself contains a closing parenthesis
    // followed by a quote, which would end a plain one too early.
    QTest::newRow("script address") << 200 << QByteArray(R"x({"resultCode":3584,"url":"javascript:alert(1)"})x") << ""
                                    << "not a secure web address";
    // Plain http passes here because the address stays on this machine, unlike t.example two rows
    // above.
    QTest::newRow("http on this machine")
        << 200 << QByteArray(R"({"resultCode":3584,"url":"http://127.0.0.1:9/t"})") << "http://127.0.0.1:9/t" << "";
}

void TestPublishUpload::uploadReply()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, url);
    QFETCH(QString, error);
    m_server->setReply(status, body);

    PublishRun run;
    setUp(run);
    // exec tells whether the run came to its end, not whether it succeeded: it is true for the
    // refused rows as well, and their failure is read from errors().
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    // One request even when the answer is an error: the run does not try again by itself.
    QCOMPARE(m_server->requests().size(), 1);
    if (url.isEmpty()) {
        QCOMPARE(run.errors().size(), 1);
        QVERIFY2(run.errors().at(0).contains(error), qPrintable(run.errors().at(0)));
        // The account key is part of the upload address; no error text shows it.
        QVERIFY2(!run.errors().at(0).contains("k%3Fy%23", Qt::CaseInsensitive) && !run.errors().at(0).contains("k?y#"),
                 qPrintable(run.errors().at(0)));
        // A failed run must not report an address, even where the answer contained one.
        for (const QString& event : qAsConst(run.events))
            QVERIFY(!event.startsWith("url:"));
    } else {
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
        QVERIFY(run.hasEvent("url:" + url));
        // Whoever waits for finished can rely on having the address by then.
        QVERIFY(run.events.indexOf("url:" + url) < run.events.indexOf("finished"));
    }
    // This message must be absent from an uploading run, whether the upload succeeded or failed.
    QVERIFY(!run.hasEvent("message:Release success!!!"));
}

void TestPublishUpload::uploadSendsTheArchive()
{
    m_server->setReply(200, R"({"resultCode":3584,"resultMessage":"ok","url":"https://t.example/a"})");
    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));

    // value(0) gives an empty request if none arrived, so the comparisons below fail cleanly where
    // an index into an empty list would abort.
    const RecordingHttpServer::Request request = m_server->requests().value(0);
    QCOMPARE(request.method, QByteArray("POST"));
    // Account id and key cannot change the path's shape.
    QCOMPARE(request.path, QByteArray("/zlv/upload/id%2F1%20x/k%3Fy%23/"));
    const QList<RecordingHttpServer::Part> parts =
        RecordingHttpServer::parseMultipart(request.header("content-type"), request.body);
    QCOMPARE(parts.size(), 3);
    QVERIFY(parts.at(0).headers.value("content-disposition").contains("name=\"ZLVPrjUniqueID\""));
    QCOMPARE(parts.at(0).body, QByteArray("{prj-uuid}"));
    QVERIFY(parts.at(2).headers.value("content-disposition").contains("filename=\"tour.zip\""));

    // Read while the run still exists, because its archive is deleted together with it.
    QFile archive(run.worker()->archivePath());
    QVERIFY(archive.open(QIODevice::ReadOnly));
    const QByteArray zipBytes = archive.readAll();
    QCOMPARE(parts.at(2).body, zipBytes);
    // Lets the zip reader work on bytes in memory. The buffer is declared before the reader that
    // uses it, so it is destroyed after it.
    QBuffer buffer;
    buffer.setData(zipBytes);
    QuaZip zip(&buffer);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    const QStringList names = zip.getFileNameList();
    // The main page lies at the archive's root, with no folder of the tour's name around it.
    QVERIFY2(names.contains("tour.html"), qPrintable(names.join(',')));
    QVERIFY(names.contains("assets/js/player.js"));
}

// A scene's file and a photo folder's sub-folder that are links to files
// elsewhere: what is sent holds neither, and the run names both.
void TestPublishUpload::linksOutOfTheProjectAreLeftOutOfTheUpload()
{
    m_server->setReply(200, R"({"resultCode":3584,"resultMessage":"ok","url":"https://t.example/a"})");
    ProjectManger* project = ProjectManger::instance();
    const QString projectDir = project->m_projectDir;
    const QString scene = "Scene/" + QString::number(project->getAllScenes(false).first()->getSceneId());
    const QString elsewhere = m_dir->path() + "/elsewhere";
    QVERIFY(tourfixture::writeFile(elsewhere + "/secret.jpg", "secret of elsewhere"));
    QVERIFY(tourfixture::writeFile(elsewhere + "/photos/more.jpg", "secret of elsewhere"));
    QVERIFY(tourfixture::writeFile(projectDir + "/Photo/7/photo.jpg", "photo"));
    // Two kinds of link: here the file itself is one. In the folder linked next, more.jpg is an
    // ordinary file, so a check that looked at the file alone and not at the folders above it
    // would let it through.
    QVERIFY(QFile::link(elsewhere + "/secret.jpg", projectDir + "/" + scene + "/extra.jpg"));
    QVERIFY(QFile::link(elsewhere + "/photos", projectDir + "/Photo/7/more"));
    tourfixture::listSceneTiles(project->getAllScenes(false).first());
    // The files are put on the publishing list explicitly; otherwise their absence from the
    // archive would say nothing about links.
    tourfixture::publishFiles().add(projectDir, "/" + scene + "/extra.jpg");
    tourfixture::publishFiles().add(projectDir, "/Photo/7/photo.jpg");
    tourfixture::publishFiles().add(projectDir, "/Photo/7/more/more.jpg");

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QStringList errors = run.errors();
    // Sorted, so the comparison does not depend on the order in which the run met the files;
    // "Photo" comes before "Scene".
    errors.sort();
    QCOMPARE(errors, (QStringList{"Photo/7/more/more.jpg is a link that leads out of the project; it is left out of the tour.",
                                  scene + "/extra.jpg is a link that leads out of the project; it is left out of the tour."}));
    // Files left out are reported as errors, but the run goes on and the tour is still uploaded.
    QVERIFY(run.hasEvent("url:https://t.example/a"));

    const QByteArray body = m_server->requests().value(0).body;
    // Compressed content would not show this text, which is why the names in the archive are
    // checked as well.
    QVERIFY(!body.contains("secret of elsewhere"));
    QFile archive(run.worker()->archivePath());
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QBuffer buffer;
    buffer.setData(archive.readAll());
    QuaZip zip(&buffer);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    const QStringList names = zip.getFileNameList();
    QVERIFY2(names.contains("Photo/7/photo.jpg"), qPrintable(names.join(',')));
    QVERIFY(!names.contains(scene + "/extra.jpg"));
    // At most the empty folder of the file left out.
    QVERIFY2(names.filter("Photo/7/more").filter(QRegularExpression("[^/]$")).isEmpty(), qPrintable(names.join(',')));
}

// The run ends at a different point in each row, and neither ending may touch the user's file or
// leave the run's archive behind.
void TestPublishUpload::userFileWithTheArchiveNameStays_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::newRow("uploaded") << "uploaded";
    QTest::newRow("refused by the service") << "refused";
    QTest::newRow("no account") << "no account";
}

void TestPublishUpload::userFileWithTheArchiveNameStays()
{
    QFETCH(QString, outcome);
    const QByteArray mine = "the user's own archive, not the tour's";
    // Lies in the output folder under the name that the uploaded archive carries, the output name
    // tour plus .zip.
    QVERIFY(tourfixture::writeFile(publishDir() + "/tour.zip", mine));
    if (outcome == "refused")
        m_server->setReply(500, "oops");
    else
        m_server->setReply(200, R"({"resultCode":3584,"resultMessage":"ok","url":"https://t.example/a"})");

    // Declared outside the block, so the path can still be checked after the run has been
    // destroyed at the block's end.
    QString archive;
    {
        PublishRun run;
        setUp(run);
        if (outcome == "no account")
            run.worker()->setAccountKey(QString());
        QVERIFY(run.exec());
        QCOMPARE(run.errors().isEmpty(), outcome == "uploaded");
        archive = run.worker()->archivePath();
        // The run's own archive, elsewhere: what was sent is the tour.
        QVERIFY(QFileInfo(archive).isFile());
        // The slash at the end makes this a test for the folder's contents and not for names that
        // merely begin alike.
        QVERIFY2(!archive.startsWith(m_dir->path() + "/"), qPrintable(archive));
        if (outcome != "no account") {
            QCOMPARE(m_server->requests().size(), 1);
            // A zip keeps entry names uncompressed, so the page's name can be found in the raw
            // request.
            QVERIFY(m_server->requests().first().body.contains("tour.html"));
            QVERIFY(!m_server->requests().first().body.contains(mine));
        }
    }
    QCOMPARE(readAll(publishDir() + "/tour.zip"), mine);
    // The run's archive goes with the run.
    QVERIFY(!QFileInfo::exists(archive));
    // The folder that held the archive has to go too, or each run would leave an empty one behind.
    QVERIFY(!QFileInfo::exists(QFileInfo(archive).path()));
}

void TestPublishUpload::uploadNeedsAnAccount()
{
    PublishRun run;
    setUp(run);
    run.worker()->setAccountKey(QString());
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors(), QStringList{"please login VR"});
    // A missing key is noticed before anything is sent, so the server sees no request at all.
    QVERIFY(m_server->requests().isEmpty());
}

void TestPublishUpload::silentServerEndsTheUpload()
{
    m_server->setSilent(true);
    // 300 milliseconds keep the wait short. The limit is shared by the whole process, so it has to
    // be put back.
    HTTPManger::setDefaultTimeoutMs(300);
    PublishRun run;
    setUp(run);
    const bool ran = run.exec();
    // Put back before the checks: a failing QVERIFY leaves the function at once, and the short
    // limit would then stay on for later tests.
    HTTPManger::setDefaultTimeoutMs(0);
    QVERIFY(ran);
    QCOMPARE(run.finishedCount(), 1);
    // A busy machine may stall the upload before the server has read it whole.
    QVERIFY(m_server->requests().size() <= 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().at(0).contains("did not answer"), qPrintable(run.errors().at(0)));
    for (const QString& event : qAsConst(run.events))
        QVERIFY(!event.startsWith("url:"));
}

void TestPublishUpload::stopEndsAnUploadThatWaitsForItsAnswer()
{
    // Only the stop can end it: the time limit lies far beyond the test's.
    m_server->setSilent(true);
    HTTPManger::setDefaultTimeoutMs(10 * 60 * 1000);
    PublishRun run;
    setUp(run);
    ThreadObject* worker = run.worker();
    bool stopped = false;
    // The direct connection runs the lambda in the thread that emits the progress, so the stop is
    // requested while the upload is under way and not when some event loop gets to it.
    connect(worker, &ThreadObject::sigProgress, worker, [worker, &stopped]() {
        // exchange returns the old value: the first progress report finds false and requests the
        // stop, later ones find true and do nothing.
        if (!std::exchange(stopped, true))
            worker->requestStop();
    }, Qt::DirectConnection);
    // A minute at most, against ten minutes for the request: a worker that ignored the stop would
    // make this false instead of passing by timing out.
    const bool ended = run.exec(60000);
    HTTPManger::setDefaultTimeoutMs(0);
    QVERIFY(stopped);
    QVERIFY(ended);
    QCOMPARE(run.finishedCount(), 1);
    // Stopped by the user: nothing to report, nothing to try again.
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    for (const QString& event : qAsConst(run.events))
        QVERIFY(!event.startsWith("url:"));
}

void TestPublishUpload::foreignEditionPlayerPages()
{
    const QString out = m_dir->path() + "/out";
    QVERIFY(QDir().mkpath(out));
    TourPlayerCopier copier;
    copier.m_outputName = QStringLiteral("tour");
    copier.m_title = QStringLiteral("A & B");
    copier.m_edition = 0;
    copier.m_languageCode = QStringLiteral("en");
    // The copier returns its error texts, so an empty list means that nothing went wrong.
    QCOMPARE(copier.copy(m_dir->path() + "/player", out), QStringList());
    // Edition 0 gets the one readme that matches the language code; the home readme and those of
    // other languages stay behind.
    QVERIFY(QFile::exists(out + "/readme_en.html"));
    QVERIFY(!QFile::exists(out + "/readme.html"));
    QVERIFY(!QFile::exists(out + "/readme_jp.html"));
    QFile page(out + "/tour.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    // The link in the main page has to follow, or it would lead to a file that was not copied.
    QVERIFY(html.contains("href=\"./readme_en.html\">readme_en</a>"));
    // The title is text from the user and goes into HTML, so its ampersand has to be escaped.
    QVERIFY(html.contains("<title>A &amp; B</title>"));

    // The home edition keeps the link and copies its own readme.
    copier.m_edition = 1;
    QCOMPARE(copier.rewriteMainPageLine("<a href=\"./README.html\">readme</a>"),
             QStringLiteral("<a href=\"./README.html\">readme</a>"));
    copier.m_edition = 0;
    QCOMPARE(copier.rewriteMainPageLine("<a href=\"./README.html\">readme</a>"),
             QStringLiteral("<a href=\"./README.html\">readme_en</a>"));

    // A missing main page, or no output name, is reported and the rest still goes out.
    copier.m_outputName.clear();
    const QString out2 = m_dir->path() + "/out2";
    QVERIFY(QDir().mkpath(out2));
    const QStringList errors = copier.copy(m_dir->path() + "/player", out2);
    QCOMPARE(errors, QStringList{"issue File name:  is empty!"});
    QVERIFY(QFile::exists(out2 + "/video.html"));

    // Without the player beside the program the tour has no page: never a tour written.
    copier.m_outputName = QStringLiteral("tour");
    const QString out3 = m_dir->path() + "/out3";
    QVERIFY(QDir().mkpath(out3));
    const QStringList missing = copier.copy(m_dir->path() + "/no player", out3);
    // One message for the whole missing folder, not one for each file that could not be copied.
    QCOMPARE(missing.size(), 1);
    QVERIFY2(missing.first().contains("player's pages are missing"), qPrintable(missing.first()));
}

// These tests create no widgets, so they can do without a graphical application and its display.
ZLV_TEST_GUILESS_MAIN(TestPublishUpload)
#include "tst_publishupload.moc"
