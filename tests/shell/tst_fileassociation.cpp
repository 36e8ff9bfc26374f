/*
 * Checks how the program ties its project files to the desktop. Registration writes a desktop
 * entry and a MIME package, then records success in ConfigData and in its file, so that later
 * starts skip the work while a failed write leaves the flag false and is tried again. Other tests
 * call FileAssociation directly for the entry's quoting, the icons and the file pattern. The tests
 * share files on disk and the ConfigData singleton, so init clears the application's entry,
 * package and configuration before each one.
 */
#include "configdata.h"
#include "fileassociation.h"
#include "fileassociationregistrar.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestFileAssociation : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstStartWritesAndRecords();
    void laterStartsLeaveDesktopAlone();
    void failedWriteIsTriedAgain();
    void desktopEntryQuotesProgramPath_data();
    void desktopEntryQuotesProgramPath();
    void iconsGoIntoTheIconThemeInEverySize();
    void mimeTypeMatchesExtensionInAnyCase();

private:
    // Returns an empty array when the file cannot be opened, so a check that some text is absent
    // also passes for a file that does not exist.
    static QByteArray readAll(const QString& path);
    QString m_app;
};

void TestFileAssociation::init()
{
    m_app = QCoreApplication::applicationName();
    QFile::remove(FileAssociation::mimePackagePath(m_app));
    QFile::remove(FileAssociation::desktopEntryPath(m_app));
    QFile::remove(ConfigData::getConfPath());
    // The singleton outlives a single test, so removing the configuration file alone would leave a
    // flag set by the test before.
    ConfigData::instance()->m_isRelevanceFile = false;
}

QByteArray TestFileAssociation::readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFileAssociation::firstStartWritesAndRecords()
{
    // A stale entry of an earlier installation is replaced.
    QDir().mkpath(QFileInfo(FileAssociation::desktopEntryPath(m_app)).absolutePath());
    QFile stale(FileAssociation::desktopEntryPath(m_app));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("[Desktop Entry]\nExec=/old/place/Zelvano %f\n");
    // Closing flushes the text to disk, so the registrar meets the complete stale entry.
    stale.close();

    FileAssociationRegistrar::registerFileAssociation();

    const QByteArray entry = readAll(FileAssociation::desktopEntryPath(m_app));
    QVERIFY(!entry.contains("/old/place"));
    QVERIFY(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %f\n"));
    QVERIFY(entry.contains("MimeType=application/x-zelvano-project;\n"));
    QVERIFY(readAll(FileAssociation::mimePackagePath(m_app)).contains("ZLV project file"));
    QVERIFY(ConfigData::instance()->m_isRelevanceFile);
    QVERIFY(readAll(ConfigData::getConfPath()).contains("\"isRelevanceFile\" : true"));
}

void TestFileAssociation::laterStartsLeaveDesktopAlone()
{
    FileAssociationRegistrar::registerFileAssociation();
    // With the entry deleted, its absence after the second call proves that nothing was written
    // again.
    QVERIFY(QFile::remove(FileAssociation::desktopEntryPath(m_app)));
    // A new run reads the flag from config.conf, not from memory.
    ConfigData::instance()->m_isRelevanceFile = false;

    FileAssociationRegistrar::registerFileAssociation();
    QVERIFY(!QFile::exists(FileAssociation::desktopEntryPath(m_app)));
}

void TestFileAssociation::failedWriteIsTriedAgain()
{
    // A file where the applications folder belongs makes the entry unwritable.
    const QString folder = QFileInfo(FileAssociation::desktopEntryPath(m_app)).absolutePath();
    QDir(folder).removeRecursively();
    // Removing the applications folder frees its name for the blocking file, whose parent folder
    // must exist before the file can be created.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    FileAssociationRegistrar::registerFileAssociation();
    QVERIFY(!ConfigData::instance()->m_isRelevanceFile);
    // Holds both when the flag is stored as false and when no configuration file was written at
    // all.
    QVERIFY(!readAll(ConfigData::getConfPath()).contains("true"));

    // With the blocker gone, nothing stands at the folder's path, so the second attempt has to
    // create the folder as well as the entry.
    QVERIFY(QFile::remove(folder));
    FileAssociationRegistrar::registerFileAssociation();
    QVERIFY(ConfigData::instance()->m_isRelevanceFile);
    QVERIFY(QFile::exists(FileAssociation::desktopEntryPath(m_app)));
}

void TestFileAssociation::desktopEntryQuotesProgramPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("blank") << "/opt/my tours/Zelvano" << QByteArray("Exec=\"/opt/my tours/Zelvano\" %f\n");
    // The expected text has two backslashes before the quote and before the dollar sign. A desktop
    // entry's value is unescaped once as a string, which leaves one backslash for the quoting
    // rules of Exec.
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/Zelvano" << QByteArray("Exec=\"/opt/a\\\\\"b\\\\$c/Zelvano\" %f\n");
    // A single % would start a field code such as the %f at the end, so a literal one is doubled.
    QTest::newRow("percent") << "/opt/100%/Zelvano" << QByteArray("Exec=\"/opt/100%%/Zelvano\" %f\n");
}

void TestFileAssociation::desktopEntryQuotesProgramPath()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    const QByteArray entry = FileAssociation::desktopEntryText(QStringLiteral("Zelvano"), program);
    QVERIFY2(entry.contains(exec), entry.constData());
    QCOMPARE(entry.count('\n'), 9); // nothing in the path adds a line
}

void TestFileAssociation::iconsGoIntoTheIconThemeInEverySize()
{
    QTemporaryDir appFolder;
    QVERIFY(appFolder.isValid());
    QVERIFY(QDir().mkpath(appFolder.path() + QStringLiteral("/skin/image/appicon")));
    for (const int size : {16, 48, 256}) {
        QImage picture(size, size, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(appFolder.path() + QStringLiteral("/skin/image/appicon/%1.png").arg(size)));
    }
    const QString program = appFolder.path() + QStringLiteral("/Zelvano");
    QVERIFY(FileAssociation::write(QStringLiteral("Zelvano"), program));
    // A missing or unreadable picture loads as a null image of width 0, so this comparison checks
    // both that the icon exists and that it has its own size.
    for (const int size : {16, 48, 256})
        QCOMPARE(QImage(FileAssociation::iconPath(QStringLiteral("Zelvano"), size)).width(), size);
    // No 32 pixel picture was supplied, and none may be made up from the other sizes.
    QVERIFY(!QFileInfo::exists(FileAssociation::iconPath(QStringLiteral("Zelvano"), 32)));
    QVERIFY(readAll(FileAssociation::desktopEntryPath(QStringLiteral("Zelvano"))).contains("\nIcon=zelvano\n"));

    // Without pictures beside the program the entry names its own picture.
    QTemporaryDir bare;
    QVERIFY(FileAssociation::write(QStringLiteral("Bare"), bare.path() + QStringLiteral("/Zelvano")));
    QVERIFY(readAll(FileAssociation::desktopEntryPath(QStringLiteral("Bare")))
                .contains("\nIcon=" + bare.path().toUtf8() + "/skin/image/Zelvano.png\n"));
}

void TestFileAssociation::mimeTypeMatchesExtensionInAnyCase()
{
    const QByteArray package = FileAssociation::mimePackageText();
    QVERIFY(package.contains("<mime-type type=\"application/x-zelvano-project\">"));
    QVERIFY(package.contains("<glob pattern=\"*.zlv\" case-sensitive=\"false\"/>"));
}

ZLV_TEST_MAIN(TestFileAssociation)
#include "tst_fileassociation.moc"
