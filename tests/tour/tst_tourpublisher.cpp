/*
 * Publishes a small project from a temporary folder through TourPublisher and checks the outcome
 * it reports. init() opens the project, writes its configuration and puts the writer's file list
 * into tourfixture::publishFiles(), which a test may extend before handing it to the publisher.
 * runToEnd() covers the plain path from start to end. The stop test drives the publisher itself,
 * as it has to act between start() and the finished signal.
 */
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourpublisher.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// The publisher without any window: what a run reports reaches its outcome,
// the folder question goes out and its answer back to the run, and a run
// the user stopped has no problems to tell.
class TestTourPublisher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void publishedFolderAndProblemsMakeTheOutcome();
    void folderQuestionIsAnsweredToTheRun_data();
    void folderQuestionIsAnsweredToTheRun();
    void stoppedRunHasNoProblemsToTell();

private:
    // The last part is the file name given in settings(), so the two must change together.
    QString outputFolder() const { return m_projectDir + QStringLiteral("/Output/walk"); }
    static PublishSettings settings();
    // Runs the publisher to its end; false when it did not finish in time.
    [[nodiscard]] static bool runToEnd(TourPublisher& publisher);

    // Made in init() and deleted in cleanup(), so no test sees another's output.
    QTemporaryDir* m_dir = nullptr;
    QString m_projectDir;
};

PublishSettings TestTourPublisher::settings()
{
    PublishSettings settings;
    settings.title = QStringLiteral("Walk");
    settings.fileName = QStringLiteral("walk");
    settings.openOutput = false;
    return settings;
}

bool TestTourPublisher::runToEnd(TourPublisher& publisher)
{
    // wait() counts only signals that arrive while it waits, so finished has to come through the
    // event loop and not from inside start().
    QSignalSpy finished(&publisher, &TourPublisher::finished);
    publisher.setFiles(tourfixture::publishFiles());
    publisher.start(settings());
    if (!finished.wait(120000))
        return false;
    // The signal alone does not prove the run is over, so its end is awaited before isRunning() is
    // asked.
    publisher.waitForEnd();
    return !publisher.isRunning();
}

void TestTourPublisher::init()
{
    m_dir = new QTemporaryDir;
    m_projectDir = m_dir->path() + QStringLiteral("/tour");
    tourfixture::openProject(m_projectDir);
    tourfixture::addScene(QSize(2000, 1000));
    // The default menu names the default logo.
    QVERIFY(tourfixture::writeFile(m_projectDir + QStringLiteral("/Logo/zlv_logo.png"), "logo"));
    // Nothing in cleanup() resets the shared settings, so this clears what an earlier test left,
    // before the sources read them.
    MainDlgConfig::instance()->resetDefaults();
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    QVERIFY2(writer.write(sources, true, true), qPrintable(writer.errorString()));
    // Replaces the shared list, which also drops a missing.png added by an earlier test.
    tourfixture::publishFiles() = writer.publishFiles();
}

void TestTourPublisher::cleanup()
{
    // The project is closed before deleting m_dir removes its files.
    tourfixture::closeProject();
    delete m_dir;
    m_dir = nullptr;
}

void TestTourPublisher::publishedFolderAndProblemsMakeTheOutcome()
{
    // This file is never created, so the run must report it and still publish the rest.
    tourfixture::publishFiles().add(m_projectDir, QStringLiteral("/HotPoint/missing.png"));
    TourPublisher publisher;
    QVERIFY(runToEnd(publisher));

    const PublishOutcome outcome = publisher.outcome();
    // publishFolder() is the parent folder, while publishedFolder is the tour's own folder inside
    // it.
    QCOMPARE(publisher.publishFolder(), m_projectDir + QStringLiteral("/Output"));
    QCOMPARE(outcome.publishedFolder, outputFolder());
    QVERIFY(!outcome.publishedComplete);
    QVERIFY2(outcome.problems.join(QLatin1Char('\n')).contains(QStringLiteral("missing.png")),
             qPrintable(outcome.problems.join(QLatin1Char('\n'))));
    QVERIFY(!outcome.uploaded && !outcome.uploadMayBeRetried && !outcome.stopped);
    QVERIFY(QFile::exists(outputFolder() + QStringLiteral("/Config/config.txt")));
}

void TestTourPublisher::folderQuestionIsAnsweredToTheRun_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

void TestTourPublisher::folderQuestionIsAnsweredToTheRun()
{
    QFETCH(bool, replace);
    // The marker makes the output folder exist before the run, which is what raises the question.
    QVERIFY(tourfixture::writeFile(outputFolder() + QStringLiteral("/marker.txt"), "mine"));
    TourPublisher publisher;
    QStringList questions;
    // The answer is given while the signal is still being delivered, so the publisher must accept
    // it at that point.
    connect(&publisher, &TourPublisher::folderQuestion, &publisher,
            [&](const QString&, const QString& question) {
                questions << question;
                publisher.answerFolderQuestion(replace);
            });
    QVERIFY(runToEnd(publisher));

    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QDir::toNativeSeparators(outputFolder())), qPrintable(questions.first()));
    // The marker survives both answers: replacing writes into the folder without emptying it.
    QVERIFY(QFile::exists(outputFolder() + QStringLiteral("/marker.txt")));
    QCOMPARE(QFile::exists(outputFolder() + QStringLiteral("/Config/config.txt")), replace);
    QCOMPARE(publisher.outcome().publishedFolder.isEmpty(), !replace);
}

void TestTourPublisher::stoppedRunHasNoProblemsToTell()
{
    // Gives the run a problem it could report, so that an empty list after the stop means
    // something.
    tourfixture::publishFiles().add(m_projectDir, QStringLiteral("/HotPoint/missing.png"));
    TourPublisher publisher;
    QSignalSpy finished(&publisher, &TourPublisher::finished);
    publisher.setFiles(tourfixture::publishFiles());
    publisher.start(settings());
    // Called before the event loop runs again; a stopped run must still send finished.
    publisher.stop();
    QVERIFY(finished.wait(120000));
    publisher.waitForEnd();

    QVERIFY(!publisher.isRunning());
    const PublishOutcome outcome = publisher.outcome();
    QVERIFY(outcome.stopped);
    QVERIFY2(outcome.problems.isEmpty(), qPrintable(outcome.problems.join(QLatin1Char('\n'))));
    QVERIFY(!outcome.uploadMayBeRetried);
}

ZLV_TEST_MAIN(TestTourPublisher)
#include "tst_tourpublisher.moc"
