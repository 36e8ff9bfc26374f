#include "runtimeinfo.h"
#include "scriptedmainwidget.h"
#include "zlvtestmain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The desktop's opener for local files, replaced for the test.
class FileUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must stay a slot
    // called openUrl that takes a QUrl.
    void openUrl(const QUrl& url) { opened.append(url); }
};

// A window whose desktop opener fails, as where no browser is installed.
class NoBrowserMainWidget : public ScriptedMainWidget
{
protected:
    bool openWithDesktop(const QUrl& url) override
    {
        // Recording the address before failing lets the test tell an opener that was tried from
        // one that was never reached.
        openedUrls.append(url);
        return false;
    }
};

const QStringList kGuideLanguages{"cn", "en", "jp"};

// For "en" this gives document/zlv_help_en/index.html under appDir.
QString guideIndex(const QString& appDir, const QString& language)
{
    return appDir + QStringLiteral("/document/zlv_help_%1/index.html").arg(language);
}

// Finds the Help menu by its object name, which does not change with the language shown, and takes
// its first entry. Returns null when there is no such menu or it is empty, so callers check before
// use.
QAction* helpTopicsAction(ZLVMainWidget* window)
{
    const QList<QAction*> entries = window->programMenu()->actions();
    for (QAction* entry : entries) {
        if (entry->menu() && entry->menu()->objectName() == QLatin1String("menuHelp"))
            return entry->menu()->actions().value(0);
    }
    return nullptr;
}

// Every address a page names in href or src.
QStringList addressesIn(const QString& html)
{
    // Sees values in double quotes only; an address in single quotes would go unchecked.
    static const QRegularExpression attribute(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    QStringList addresses;
    auto it = attribute.globalMatch(html);
    while (it.hasNext())
        addresses << it.next().captured(1);
    return addresses;
}

QSet<QString> idsIn(const QString& html)
{
    static const QRegularExpression id(QStringLiteral("\\bid\\s*=\\s*\"([^\"]*)\""));
    QSet<QString> ids;
    auto it = id.globalMatch(html);
    while (it.hasNext())
        ids.insert(it.next().captured(1));
    return ids;
}

// An unreadable file gives empty text, and so no addresses and no ids.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestHelpGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void helpOpensTheGuideOfTheProgramsLanguage_data();
    void helpOpensTheGuideOfTheProgramsLanguage();
    void missingGuideIsReported();
    void browserThatDoesNotOpenIsReported();

    void builtGuidesHaveTheSamePages();
    void everyLinkAndPictureOfTheBuiltGuidesResolves();

private:
    void installGuides(const QStringList& languages);
    QString m_appDir;
    int m_edition = 1;
    FileUrlRecorder m_recorder;
};

void TestHelpGuide::initTestCase()
{
    m_edition = RunTimeInfo::instance()->getEdition();
    // This program runs from a folder of its own: the guides it lays out
    // beside itself are seen by no other test.
    m_appDir = QCoreApplication::applicationDirPath();
    // cleanup deletes the document folder beside the program with all its contents. Run from the
    // application folder, that would remove the built guides, so the test stops here unless it is
    // in its own folder.
    QVERIFY(m_appDir.endsWith(QLatin1String("tests-helpguide")));
    // From here on, opening a file address through QDesktopServices lands in m_recorder and starts
    // no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "openUrl");
}

// Runs after each test, failed ones included, so a test that needs guides has to install them
// itself.
void TestHelpGuide::cleanup()
{
    RunTimeInfo::instance()->setEdition(m_edition);
    QDir(m_appDir + QStringLiteral("/document")).removeRecursively();
    m_recorder.opened.clear();
}

void TestHelpGuide::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestHelpGuide::installGuides(const QStringList& languages)
{
    for (const QString& language : languages) {
        const QString index = guideIndex(m_appDir, language);
        QVERIFY(QDir().mkpath(QFileInfo(index).path()));
        QFile file(index);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><title>guide</title>");
    }
}

// Edition 1 leads to the Chinese guide even with language 2 stored, which means English in edition
// 0. In edition 0 the stored language decides, and 4, which has no guide, gives "en".
void TestHelpGuide::helpOpensTheGuideOfTheProgramsLanguage_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("guide");
    QTest::newRow("home edition speaks Chinese whatever is stored") << 1 << 2 << true << "cn";
    QTest::newRow("foreign edition in English, F1") << 0 << 2 << true << "en";
    QTest::newRow("foreign edition in Japanese, Help Topics") << 0 << 3 << false << "jp";
    QTest::newRow("foreign edition in Chinese") << 0 << 1 << false << "cn";
    QTest::newRow("a language without a guide falls back to English") << 0 << 4 << true << "en";
}

void TestHelpGuide::helpOpensTheGuideOfTheProgramsLanguage()
{
    QFETCH(int, edition);
    QFETCH(int, language);
    QFETCH(bool, byKey);
    QFETCH(QString, guide);
    installGuides(kGuideLanguages);
    RunTimeInfo::instance()->setEdition(edition);
    // The real window with the desktop's own opener, which the test's
    // handler answers for local files.
    ZLVMainWidget window;
    // The language changes after the window is built, and the request that follows must go by the
    // new value.
    RunTimeInfo::instance()->setLanguage(language);
    if (byKey) {
        QTest::keyClick(&window, Qt::Key_F1);
    } else {
        QAction* help = helpTopicsAction(&window);
        QVERIFY(help);
        QCOMPARE(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
        help->trigger();
    }
    // Exactly one address: a request handled twice would open the guide twice.
    QCOMPARE(m_recorder.opened.size(), 1);
    QCOMPARE(m_recorder.opened.first(), QUrl::fromLocalFile(guideIndex(m_appDir, guide)));
}

void TestHelpGuide::missingGuideIsReported()
{
    // The English guide is left out while language 2 asks for it. The message must name the
    // English index file, and no other language's guide may be opened in its place.
    installGuides({"cn", "jp"});
    RunTimeInfo::instance()->setEdition(0);
    ScriptedMainWidget window;
    RunTimeInfo::instance()->setLanguage(2);
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(window.openedUrls.isEmpty());
    QCOMPARE(window.messages.size(), 1);
    QVERIFY2(window.messages.first().text.contains(QDir::toNativeSeparators(guideIndex(m_appDir, "en"))),
             qPrintable(window.messages.first().text));
    QVERIFY(window.messages.first().text.contains(QLatin1String("missing")));
}

void TestHelpGuide::browserThatDoesNotOpenIsReported()
{
    installGuides(kGuideLanguages);
    RunTimeInfo::instance()->setEdition(1);
    NoBrowserMainWidget window;
    QTest::keyClick(&window, Qt::Key_F1);
    // The guide exists here, so the window tries the opener once and reports the failure, naming
    // the file the user could open by hand.
    QCOMPARE(window.openedUrls.size(), 1);
    QCOMPARE(window.messages.size(), 1);
    QVERIFY(window.messages.first().text.contains(QDir::toNativeSeparators(guideIndex(m_appDir, "cn"))));
}

void TestHelpGuide::builtGuidesHaveTheSamePages()
{
    // The build lays the guides out in the application folder.
    const QString document = QStringLiteral(ZLV_APP_DIR) + QStringLiteral("/document");
    QStringList pages;
    for (const QString& language : kGuideLanguages) {
        QVERIFY2(QFileInfo(guideIndex(QStringLiteral(ZLV_APP_DIR), language)).isFile(), qPrintable(language));
        const QStringList names =
            QDir(document + QStringLiteral("/zlv_help_") + language).entryList({"*.html"}, QDir::Files, QDir::Name);
        // The first language's list becomes the standard for the rest. The check above ensures
        // that it holds at least index.html, so it is set in the first pass.
        if (pages.isEmpty())
            pages = names;
        QCOMPARE(names, pages);
    }
    QVERIFY(pages.size() > 1);
}

void TestHelpGuide::everyLinkAndPictureOfTheBuiltGuidesResolves()
{
    // The canonical path has links and ".." resolved, as do the targets below, so the two can be
    // compared as text. It is empty when the folder does not exist.
    const QString document = QDir(QStringLiteral(ZLV_APP_DIR) + QStringLiteral("/document")).canonicalPath();
    QVERIFY(!document.isEmpty());
    QStringList broken;
    int checked = 0;
    QDirIterator pages(document, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString html = readText(page);
        const QStringList addresses = addressesIn(html);
        for (const QString& address : addresses) {
            ++checked;
            const QUrl url(address);
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                continue;
            // Web addresses were passed over above without being fetched. Another scheme, such as
            // mailto or file, or an empty address counts as broken.
            if (!url.scheme().isEmpty() || address.isEmpty()) {
                broken << page + QStringLiteral(": ") + address;
                continue;
            }
            // Relative addresses only, inside the document folder.
            const QString pathPart = url.path();
            // An address such as "#top" has no path and points into the page itself.
            const QString target = pathPart.isEmpty()
                ? page
                : QFileInfo(QFileInfo(page).dir(), QUrl::fromPercentEncoding(pathPart.toUtf8())).canonicalFilePath();
            // The canonical path of a file that does not exist is empty. The added slash keeps a
            // neighbouring folder such as "document2" from passing as part of the document folder.
            if (target.isEmpty() || !target.startsWith(document + QLatin1Char('/'))) {
                broken << page + QStringLiteral(": ") + address;
                continue;
            }
            // The anchor is looked up in the page the link leads to, which need not be the one
            // that holds the link.
            if (url.hasFragment() && !idsIn(readText(target)).contains(url.fragment()))
                broken << page + QStringLiteral(": ") + address + QStringLiteral(" (no such anchor)");
        }
        // A picture without words says nothing to a reader who cannot see it.
        static const QRegularExpression imageWithoutAlt(QStringLiteral("<img(?![^>]*\\balt=\"[^\"]+\")[^>]*>"));
        // An empty alt counts as missing too. Only the first such picture of a page is reported,
        // so another may show up once that one has its words.
        const QRegularExpressionMatch bare = imageWithoutAlt.match(html);
        if (bare.hasMatch())
            broken << page + QStringLiteral(": ") + bare.captured(0) + QStringLiteral(" (no alt text)");
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    // Without this the test would pass if no page or no address had been found.
    QVERIFY(checked > 0);
}

ZLV_TEST_MAIN(TestHelpGuide)
#include "tst_helpguide.moc"
