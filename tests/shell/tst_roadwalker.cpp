// timeout: 600
#include "roadwalker.h"

#include "serialisedtestlog.h"
#include "testsandbox.h"
#include "zlvtestmain.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Walks one seed in a folder of its own; prints the steps when a rule broke.
bool walkSeed(quint32 seed, int steps, QString* report, bool keepGoing = false, int* taken = nullptr,
              QMap<QString, int>* drawn = nullptr)
{
    QTemporaryDir dir;
    if (qEnvironmentVariableIsSet("ZLV_WALK_KEEP")) {
        dir.setAutoRemove(false);
        std::fprintf(stderr, "walk folder: %s\n", qPrintable(dir.path()));
    }
    roadwalk::RoadWalker walker(seed, QFileInfo(dir.path()).canonicalFilePath());
    const bool held = walker.walk(steps, keepGoing);
    *report = walker.report();
    if (taken)
        *taken = walker.stepsTaken();
    if (drawn) {
        const QMap<QString, int> counts = walker.operationsDrawn();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            (*drawn)[it.key()] += it.value();
    }
    return held;
}

} // namespace

// Seeded random walks through the program's roads, the rules of the
// project's files checked after every step. CI walks a few fixed seeds; a
// longer walk is run by hand (see docs/roadwalker.md).
class TestRoadWalker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zlvtest::SerialisedTestLog::install(); }

    void walkFixedSeeds_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        // A few seconds each on an idle machine.
        for (const quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 120;
        // Short walks that once broke a rule: a backup of the saved file and a reopen.
        QTest::newRow("seed 524004947") << 524004947u << 32;
    }

    void walkFixedSeeds()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        // Each seed in a program of its own, as a replay runs it: the ids
        // the model hands out start afresh, and a crash ends only that walk.
        QProcess walk;
        // The program's own log goes by; the walk's report is read.
        walk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        walk.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--steps"), QString::number(steps)});
        QVERIFY(walk.waitForStarted(zlvtest::kEventWaitMs));
        QVERIFY2(walk.waitForFinished(10 * zlvtest::kEventWaitMs), "the walk did not end");
        const QByteArray report = walk.readAllStandardOutput();
        if (walk.exitStatus() != QProcess::NormalExit || walk.exitCode() != 0) {
            // Whole: a test message is cut short.
            std::fprintf(stdout, "%s\n", report.constData());
            std::fflush(stdout);
            QFAIL(qPrintable(QStringLiteral("seed %1 broke a rule, or its walk ended early: its steps are above").arg(seed)));
        }
    }
};

namespace {

// tst_roadwalker --seed <n> [--steps <n>], or ZLV_WALK_SEED, ZLV_WALK_STEPS
// and ZLV_WALK_MINUTES: random seeds one after another until the time is up.
int walkByHand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("seed"), QStringLiteral("The seed to walk."), QStringLiteral("n")});
    parser.addOption({QStringLiteral("steps"), QStringLiteral("Steps per walk."), QStringLiteral("n")});
    parser.addOption({QStringLiteral("minutes"), QStringLiteral("Walk random seeds this long."), QStringLiteral("n")});
    parser.addOption({QStringLiteral("keep-going"), QStringLiteral("Walk on after a broken rule, noting each kind once.")});
    parser.parse(arguments);
    const QString seedText = parser.isSet(QStringLiteral("seed")) ? parser.value(QStringLiteral("seed"))
                                                                   : qEnvironmentVariable("ZLV_WALK_SEED");
    const QString stepsText = parser.isSet(QStringLiteral("steps")) ? parser.value(QStringLiteral("steps"))
                                                                     : qEnvironmentVariable("ZLV_WALK_STEPS");
    const QString minutesText = parser.isSet(QStringLiteral("minutes")) ? parser.value(QStringLiteral("minutes"))
                                                                         : qEnvironmentVariable("ZLV_WALK_MINUTES");
    const int steps = stepsText.isEmpty() ? 200 : stepsText.toInt();
    const bool keepGoing = parser.isSet(QStringLiteral("keep-going")) || qEnvironmentVariableIsSet("ZLV_WALK_KEEP_GOING");
    zlvtest::SerialisedTestLog::install();
    if (minutesText.isEmpty()) {
        QString report;
        const bool held = walkSeed(seedText.toUInt(), steps, &report, keepGoing);
        std::printf("%s%s\n", qPrintable(report), held ? "all rules held" : "a rule broke");
        return held ? 0 : 1;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 limitMs = qint64(minutesText.toDouble() * 60000);
    quint32 seed = seedText.isEmpty() ? quint32(QDateTime::currentMSecsSinceEpoch()) : seedText.toUInt();
    int walks = 0;
    int totalSteps = 0;
    int broken = 0;
    QMap<QString, int> drawn;
    while (clock.elapsed() < limitMs) {
        QString report;
        std::printf("walking seed %u\n", seed);
        std::fflush(stdout);
        int taken = 0;
        const bool held = walkSeed(seed, steps, &report, keepGoing, &taken, &drawn);
        ++walks;
        totalSteps += taken;
        if (!held) {
            ++broken;
            std::printf("%s\n", qPrintable(report));
        }
        std::fflush(stdout);
        seed = seed * 1103515245u + 12345u;
    }
    std::printf("%d walks, %d steps, %d broke a rule\noperations drawn:\n", walks, totalSteps, broken);
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        std::printf("  %6d  %s\n", it.value(), qPrintable(it.key()));
    return broken == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    zlvtest::UserFolderSandbox sandbox;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = app.arguments();
    const bool byHand = arguments.contains(QStringLiteral("--seed")) || arguments.contains(QStringLiteral("--minutes"))
        || qEnvironmentVariableIsSet("ZLV_WALK_SEED") || qEnvironmentVariableIsSet("ZLV_WALK_MINUTES");
    if (byHand)
        return walkByHand(arguments);
    TestRoadWalker test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roadwalker.moc"
