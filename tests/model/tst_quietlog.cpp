/*
 * Runs an action once and then sixty times, counts the messages that reach the Qt message handler
 * in each run and expects the same count. linesLoggedFor() swaps in a counting handler, acts on
 * fresh objects and puts the old handler back. The counts are compared with each other, not with
 * zero, so the set-up may log as long as the amount does not depend on the repeats. A last test
 * turns the trace category on and checks that its lines are then counted.
 */
#include "groupmanger.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "qxtspanslider.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "zlvtestmain.h"

#include <QLoggingCategory>

using namespace scenefixture;

namespace {

// Every message that reaches the program's log goes through the installed
// message handler; counting them counts the log's lines.
int s_messages = 0;
QStringList s_texts;

// Counts messages of all types and does not pass them on to the handler it replaced.
void countMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    ++s_messages;
    s_texts << message;
}

enum Action { AddHotspots, AddSceneSwitches, BuildMapJson, MoveSpanSlider };

// Does the action n times over on fresh objects; the lines logged then are
// counted.
int linesLoggedFor(Action action, int n)
{
    s_messages = 0;
    s_texts.clear();
    QtMessageHandler previous = qInstallMessageHandler(countMessage);
    switch (action) {
    case AddHotspots: {
        SceneManage* scene = makeScene(QStringLiteral("hall"));
        for (int i = 0; i < n; ++i)
            scene->addHotPoint(new TextExplainHotspot);
        break;
    }
    case AddSceneSwitches: {
        SceneManage* holder = makeScene(QStringLiteral("holder"));
        SceneManage* target = makeScene(QStringLiteral("target"));
        for (int i = 0; i < n; ++i)
            ProjectManger::instance()->addHptoTgtScene(addSwitch(holder, target));
        break;
    }
    case BuildMapJson: {
        SceneManage* scene = makeScene(QStringLiteral("mapped"));
        ProjectManger::instance()->getRootGroup()->addScene(scene);
        for (int i = 0; i < n; ++i) {
            ProjectManger::instance()->webMapJson(nullptr);
            scene->planeMapJson(800, 600, false);
        }
        break;
    }
    case MoveSpanSlider: {
        QxtSpanSlider slider(Qt::Horizontal);
        slider.setRange(0, 1000);
        // The upper end grows with each round, 1, 2, 3 and so on, so no call repeats the span of
        // the one before.
        for (int i = 0; i < n; ++i)
            slider.setSpan(0, i + 1);
        break;
    }
    }
    qInstallMessageHandler(previous);
    // Comes after the old handler is back, so messages from the clean-up are not counted.
    releaseAll();
    return s_messages;
}

} // namespace

class TestQuietLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { releaseAll(); }

    void repeatedActionDoesNotGrowTheLog_data();
    void repeatedActionDoesNotGrowTheLog();
    void traceCanBeSwitchedOn();
};

void TestQuietLog::repeatedActionDoesNotGrowTheLog_data()
{
    QTest::addColumn<int>("action");
    // The column is an int, which spares the enum a metatype declaration.
    QTest::newRow("hotspots added to a scene") << int(AddHotspots);
    QTest::newRow("scene switches indexed by target") << int(AddSceneSwitches);
    QTest::newRow("earth and floor map JSON built") << int(BuildMapJson);
    QTest::newRow("span slider moved") << int(MoveSpanSlider);
}

// The log is capped in size: lines written per item would push the warnings
// of earlier in the run out of it.
void TestQuietLog::repeatedActionDoesNotGrowTheLog()
{
    QFETCH(int, action);
    const int once = linesLoggedFor(Action(action), 1);
    const int many = linesLoggedFor(Action(action), 60);
    // s_texts was cleared at the start of the second run, so the quoted lines come from the sixty.
    QVERIFY2(many == once, qPrintable(QStringLiteral("%1 lines for one, %2 for sixty:\n%3")
                                          .arg(once)
                                          .arg(many)
                                          .arg(s_texts.mid(0, 10).join(QLatin1Char('\n')))));
}

void TestQuietLog::traceCanBeSwitchedOn()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zelvano.trace.debug=true"));
    const int traced = linesLoggedFor(MoveSpanSlider, 5);
    // Reset before the comparison, because a failing QCOMPARE returns at once and would leave the
    // trace on.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(traced, 5);
}

ZLV_TEST_MAIN(TestQuietLog)
#include "tst_quietlog.moc"
