// label: e2e
// timeout: 900
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "robottour.h"
#include "storetourconfigsources.h"
#include "threadobject.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourscenelist.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The visitor robot: a tour with every feature, published through the real
// model, configuration writer and publish worker, then played by
// player/e2e/robotwalk.test.js as a visitor in each browser engine, first
// with no input and then with input (player/e2e/robotwalk.js says what it
// checks). Each engine is a row; a row whose browser is not installed is
// skipped with the reason. The expectations file handed to the walk names
// what the author set.
namespace {

// The name the robot's tour settings give the published page.
const QString kOutputName = QStringLiteral("robot");

} // namespace

class TestVisitorRobot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void visitorPlaysEveryFeature_data();
    void visitorPlaysEveryFeature();

private:
    // Builds and publishes the tour; returns the expectations.
    QJsonObject publishTour();

    QString m_node;
    QTemporaryDir m_dir;
    QString m_expectFile;
    QString m_outDir;
};

void TestVisitorRobot::initTestCase()
{
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        QSKIP("node is not installed");
    if (!QFileInfo::exists(QStringLiteral(ZLV_APP_DIR "/player/index.html")))
        QSKIP("the player is not built");
    QVERIFY(m_dir.isValid());
    const QJsonObject expected = publishTour();
    QVERIFY(!expected.isEmpty());
    m_expectFile = m_dir.path() + QStringLiteral("/expect.json");
    QFile file(m_expectFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QJsonDocument(expected).toJson()) > 0);
}

void TestVisitorRobot::cleanupTestCase()
{
    tourfixture::closeProject();
}

QJsonObject TestVisitorRobot::publishTour()
{
    QJsonObject expected = robottour::build(m_dir.path() + QStringLiteral("/project"));
    if (expected.isEmpty())
        return {};
    StoreTourConfigSources sources(MainDlgConfig::instance(), [](PublishFiles* publish) {
        return TourSceneList::json(*ProjectManger::instance(), publish);
    });
    TourConfigWriter writer;
    if (!writer.write(sources, true, false)) {
        qWarning() << writer.errorString();
        return {};
    }
    if (!tourfixture::useAppIcons(writer.publishFiles(), QStringLiteral(ZLV_APP_DIR)))
        return {};

    const QString publishDir = m_dir.path() + QStringLiteral("/publish");
    PublishRun run;
    run.worker()->setTitle(expected.value(QStringLiteral("title")).toString());
    run.worker()->setOutputDir(publishDir);
    run.worker()->setFileName(kOutputName);
    run.worker()->setPlayerDir(QStringLiteral(ZLV_APP_DIR "/player"));
    if (!run.exec(300000) || !run.errors().isEmpty() || run.finishedCount() != 1) {
        qWarning() << "the publish failed:" << run.errors();
        return {};
    }
    m_outDir = publishDir + QLatin1Char('/') + kOutputName;
    expected.insert(QStringLiteral("page"), kOutputName + QStringLiteral(".html"));
    expected.insert(QStringLiteral("playerRoot"), QStringLiteral(ZLV_APP_DIR "/player"));
    return expected;
}

void TestVisitorRobot::visitorPlaysEveryFeature_data()
{
    QTest::addColumn<QString>("engine");
    // ctest runs one engine per entry (ZLV_ROBOT_ENGINE); by hand, all.
    const QString only = qEnvironmentVariable("ZLV_ROBOT_ENGINE");
    for (const char* engine : {"chromium", "firefox", "webkit"}) {
        if (only.isEmpty() || only == QLatin1String(engine))
            QTest::newRow(engine) << QString::fromLatin1(engine);
    }
}

void TestVisitorRobot::visitorPlaysEveryFeature()
{
    QFETCH(QString, engine);
    QProcess walk;
    walk.setWorkingDirectory(QStringLiteral(ZLV_SOURCE_DIR "/player"));
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(m_node, {QStringLiteral("e2e/robotwalk.test.js"), QStringLiteral("--root"), m_outDir,
                        QStringLiteral("--expect"), m_expectFile, QStringLiteral("--engine"), engine});
    QVERIFY(walk.waitForStarted());
    // Under ctest's 900 s for the entry, with room to tell what the walk printed.
    if (!walk.waitForFinished(840000)) {
        walk.kill();
        walk.waitForFinished(10000);
        QFAIL(qPrintable(QStringLiteral("the walk did not end:\n") + QString::fromUtf8(walk.readAll())));
    }
    const QByteArray output = walk.readAll();
    if (walk.exitCode() == 77)
        QSKIP(output.trimmed().constData());
    // The walk's own report, todo items included, goes to the test's log.
    qInfo().noquote() << output;
    QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0, output.constData());
}

ZLV_TEST_MAIN(TestVisitorRobot)
#include "tst_visitorrobot.moc"
