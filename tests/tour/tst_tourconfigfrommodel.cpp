#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "richtourproject.h"
#include "storetourconfigsources.h"
#include "testwaits.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "zlvfileutils.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// The tour configuration of a project opened without any window: scenes,
// groups, maps and guide from the model, skin and publish settings from the
// store. The expected files were written by the main window's
// writeTourConfig for the same project (data/richtour-*), so the window-free
// road must give what the program always gave: the publish configuration
// byte for byte, the preview's with the project folder in place of
// @PROJECT@, and the same list of files the publish run copies.
class TestTourConfigFromModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void configurationIsTheWindows_data();
    void configurationIsTheWindows();
    void publishListsTheWindowsFiles();
    void onlyAPublishBuildListsFiles();

private:
    static QByteArray expected(const QString& name);
    // files: where the write's publish list goes.
    [[nodiscard]] bool writeConfig(bool publish, PublishFiles* files = nullptr);

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_startFolder;
};

QByteArray TestTourConfigFromModel::expected(const QString& name)
{
    QFile file(QStringLiteral(ZLV_TEST_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestTourConfigFromModel::writeConfig(bool publish, PublishFiles* files)
{
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    if (writer.write(sources, publish, true)) {
        if (files)
            *files = writer.publishFiles();
        return true;
    }
    qWarning() << writer.errorString();
    return false;
}

void TestTourConfigFromModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program runs from its own folder: the hotspot pictures are taken from there.
    m_startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ZLVFileUtils::getAppPath()));
    m_folder = m_dir.path() + QStringLiteral("/rich");
    const QString file = richtourproject::write(m_folder);
    QVERIFY(!file.isEmpty());

    // Opened the way the program opens a project.
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    project->load(file);
    project->m_imageNaming = ProjectManger::ImageNamingUnknown;
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, zlvtest::kEventWaitMs);
    MainDlgConfig::instance()->loadConfig();
    QVERIFY(MainDlgConfig::instance()->m_loaded);
}

void TestTourConfigFromModel::cleanupTestCase()
{
    ProjectManger::instance()->clearProject();
    MainDlgConfig::instance()->resetDefaults();
    QVERIFY(QDir::setCurrent(m_startFolder));
}

void TestTourConfigFromModel::configurationIsTheWindows_data()
{
    QTest::addColumn<bool>("publish");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("publish") << true << QStringLiteral("richtour-publish-config.txt");
    QTest::newRow("preview") << false << QStringLiteral("richtour-preview-config.json");
}

void TestTourConfigFromModel::configurationIsTheWindows()
{
    QFETCH(bool, publish);
    QFETCH(QString, expectedFile);
    const QByteArray want = expected(expectedFile);
    QVERIFY(!want.isEmpty());

    QVERIFY(writeConfig(publish));
    QFile written(TourConfigWriter::configFilePath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QByteArray got = written.readAll();
    // The preview names the project's files where they lie; the publish only inside the tour.
    if (!publish)
        got = tourfixture::decodeTourConfig(got).replace(m_folder.toUtf8(), "@PROJECT@");
    if (got != want) {
        QFile kept(m_dir.path() + QLatin1Char('/') + expectedFile);
        if (kept.open(QIODevice::WriteOnly))
            (void)kept.write(got); // only a help for the reader of a failure
        QFAIL(qPrintable(QStringLiteral("differs from the window's; written to ") + kept.fileName()));
    }
}

void TestTourConfigFromModel::publishListsTheWindowsFiles()
{
    PublishFiles files;
    QVERIFY(writeConfig(true, &files));
    QByteArray got = files.sources().join(QLatin1Char('\n')).toUtf8() + "\n--\n"
        + files.targets().join(QLatin1Char('\n')).toUtf8();
    got.replace(m_folder.toUtf8(), "@PROJECT@");
    got.replace((ZLVFileUtils::getAppPath() + QLatin1Char('/')).toUtf8(), "@APP@/");
    QCOMPARE(got, expected(QStringLiteral("richtour-publish-files.txt")));
}

// The list belongs to one build: a preview lists nothing, and publishing
// again, after a preview or not, lists the same files once.
void TestTourConfigFromModel::onlyAPublishBuildListsFiles()
{
    PublishFiles first;
    QVERIFY(writeConfig(true, &first));
    QVERIFY(!first.isEmpty());
    PublishFiles preview;
    preview.add(QStringLiteral("/elsewhere"), QStringLiteral("/left/from/before"));
    QVERIFY(writeConfig(false, &preview));
    QVERIFY(preview.isEmpty());
    PublishFiles second;
    QVERIFY(writeConfig(true, &second));
    QCOMPARE(second.sources(), first.sources());
    QCOMPARE(second.targets(), first.targets());
}

ZLV_TEST_MAIN(TestTourConfigFromModel)
#include "tst_tourconfigfrommodel.moc"
