/*
 * Tests a two-handled slider by driving it as a user or caller would and comparing its values,
 * positions and signals. A probe slider asks the current style where a handle is drawn for a
 * value, and the mouse helpers turn those points into press, move and release events sent straight
 * to the widget. Table-driven tests take their inputs and expected results from the slot of the
 * same name ending in _data. The two signal tests also swap in a message handler that collects
 * debug output, which is shared through file-level variables and so has to be cleared and
 * uninstalled within the test.
 */
#include "qxtspanslider.h"
#include "zlvtestmain.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStyleOptionSlider>

namespace {

// Knows where the style puts a handle for a value.
class ProbeSlider : public QxtSpanSlider
{
public:
    ProbeSlider()
        : QxtSpanSlider(Qt::Horizontal)
    {
        // The expected values in most tests rest on this range; rangeChangeClampsBothValues
        // replaces it before setting a span with a negative end.
        setRange(0, 100);
        // The width leaves several pixels per value, about four before the handle's own width is
        // taken off, so that neighbouring values get distinct points.
        setGeometry(0, 0, 420, 30);
    }

    // Works on a copy of the style option and leaves the slider untouched, so a test can ask for
    // the point of a value that neither handle has. Minimum, maximum and size still come from the
    // slider, so range and geometry must be set first.
    QPoint handleCentre(int value) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        // Both fields are replaced so that the style sees one consistent value, whichever of the
        // two it uses to place the handle.
        opt.sliderPosition = value;
        opt.sliderValue = value;
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center();
    }
};

// 'button' is the one that caused the event and 'buttons' those held once it has happened. A move
// therefore passes NoButton with LeftButton held, and a release passes LeftButton with none held.
void mouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Delivery is synchronous and sendEvent takes no ownership, so the event can live on the stack
    // and the slider can be checked as soon as this returns.
    QCoreApplication::sendEvent(w, &event);
}

// Drags the handle at value 'from' through the given values, then releases.
void drag(ProbeSlider* s, int from, const QList<int>& through)
{
    const QPoint start = s->handleCentre(from);
    mouse(s, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QPoint last = start;
    for (int value : through) {
        // Only x follows the value; y stays at the height of the press, keeping the drag purely
        // horizontal.
        last = QPoint(s->handleCentre(value).x(), start.y());
        mouse(s, QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton);
    }
    // The release happens at the last point reached, so it adds no movement. With an empty list
    // that is the press point, which makes a plain click.
    mouse(s, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
}

QtMessageHandler s_previousHandler = nullptr;
QStringList s_debugLines;

// Debug messages are stored and not passed on; warnings and worse still reach the handler that was
// active before, if there was one.
void captureDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg)
        s_debugLines << message;
    else if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

class TestSpanSlider : public QObject
{
    Q_OBJECT

private slots:
    void setSpanOrdersAndClamps_data();
    void setSpanOrdersAndClamps();
    void unchangedSpanEmitsAndLogsNothing();
    void changedSpanEmitsAndLogs();
    void rangeChangeClampsBothValues();
    void keysRespectTheMovementMode_data();
    void keysRespectTheMovementMode();
    void homeAndEndMoveTheirOwnHandle();
    void dragRespectsTheMovementMode_data();
    void dragRespectsTheMovementMode();
    void freeDragPastTheOtherHandleExchangesRoles();
    void equalHandlesFollowTheFirstDrag_data();
    void equalHandlesFollowTheFirstDrag();
    void withoutTrackingTheReleaseCommits();
};

void TestSpanSlider::setSpanOrdersAndClamps_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("ordered") << 10 << 50 << 10 << 50;
    QTest::newRow("reversed") << 50 << 10 << 10 << 50;
    QTest::newRow("below and above the range") << -90 << 400 << 0 << 100;
    // Clamping may leave both ends equal: 150 and 120 each become 100.
    QTest::newRow("both above") << 150 << 120 << 100 << 100;
}

void TestSpanSlider::setSpanOrdersAndClamps()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, lower);
    QFETCH(int, upper);
    ProbeSlider s;
    s.setSpan(a, b);
    QCOMPARE(s.lowerValue(), lower);
    QCOMPARE(s.upperValue(), upper);
    QCOMPARE(s.lowerPosition(), lower);
    QCOMPARE(s.upperPosition(), upper);
}

void TestSpanSlider::unchangedSpanEmitsAndLogsNothing()
{
    ProbeSlider s;
    s.setSpan(20, 60);
    // The spies are attached after the first setSpan, so the change from the initial span is not
    // counted.
    QSignalSpy span(&s, &QxtSpanSlider::spanChanged);
    QSignalSpy lower(&s, &QxtSpanSlider::lowerValueChanged);
    QSignalSpy upper(&s, &QxtSpanSlider::upperValueChanged);

    s_debugLines.clear();
    s_previousHandler = qInstallMessageHandler(captureDebug);
    // Reversed arguments describe the span already set, 20 to 60, so this must count as no change.
    s.setSpan(60, 20);
    s.setLowerValue(20);
    s.setUpperValue(60);
    // The handler goes back before the checks, because a failing QCOMPARE returns from the
    // function and would otherwise leave it installed for later tests.
    qInstallMessageHandler(s_previousHandler);

    QCOMPARE(span.count(), 0);
    QCOMPARE(lower.count(), 0);
    QCOMPARE(upper.count(), 0);
    QVERIFY2(s_debugLines.isEmpty(), qPrintable(s_debugLines.join(QLatin1Char('\n'))));
}

void TestSpanSlider::changedSpanEmitsAndLogs()
{
    ProbeSlider s;
    s.setSpan(20, 60);
    QSignalSpy span(&s, &QxtSpanSlider::spanChanged);
    QSignalSpy lower(&s, &QxtSpanSlider::lowerValueChanged);
    QSignalSpy upper(&s, &QxtSpanSlider::upperValueChanged);

    // Slider moves are traced only when the trace is switched on.
    QLoggingCategory::setFilterRules(QStringLiteral("zelvano.trace.debug=true"));
    s_debugLines.clear();
    s_previousHandler = qInstallMessageHandler(captureDebug);
    s.setUpperValue(70);
    qInstallMessageHandler(s_previousHandler);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(lower.count(), 0);
    QCOMPARE(upper.count(), 1);
    QCOMPARE(upper.first().first().toInt(), 70);
    QCOMPARE(span.count(), 1);
    QCOMPARE(span.first().at(0).toInt(), 20);
    QCOMPARE(span.first().at(1).toInt(), 70);
    // The inner quotes belong to the expected text, since QDebug puts them around a streamed
    // QString. Comparing the whole list also proves that exactly one line was logged.
    QCOMPARE(s_debugLines, QStringList{QStringLiteral("\"spanChanged(20, 70)\"")});
}

void TestSpanSlider::rangeChangeClampsBothValues()
{
    ProbeSlider s;
    s.setRange(-90, 90);
    s.setSpan(-80, 80);
    QSignalSpy span(&s, &QxtSpanSlider::spanChanged);
    QSignalSpy lower(&s, &QxtSpanSlider::lowerValueChanged);
    QSignalSpy upper(&s, &QxtSpanSlider::upperValueChanged);

    s.setRange(-45, 45);
    QCOMPARE(s.lowerValue(), -45);
    QCOMPARE(s.upperValue(), 45);
    QCOMPARE(lower.count(), 1);
    QCOMPARE(upper.count(), 1);
    // The number of span signals is left open, as the two ends may be reported separately; what
    // counts is that the last one carries both clamped values.
    QVERIFY(span.count() >= 1);
    QCOMPARE(span.last().at(0).toInt(), -45);
    QCOMPARE(span.last().at(1).toInt(), 45);

    // A wider range changes nothing.
    span.clear();
    s.setRange(-90, 90);
    QCOMPARE(span.count(), 0);
}

void TestSpanSlider::keysRespectTheMovementMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // Fifteen single steps from 40 would reach 55. With the other handle at 50, the lower one ends
    // at 49 or 50, or passes it, after which the resting 50 is the lower value and 55 the upper.
    QTest::newRow("no overlapping stops one short") << int(QxtSpanSlider::NoOverlapping) << 49 << 50;
    QTest::newRow("no crossing stops on it") << int(QxtSpanSlider::NoCrossing) << 50 << 50;
    QTest::newRow("free movement passes it") << int(QxtSpanSlider::FreeMovement) << 50 << 55;
}

void TestSpanSlider::keysRespectTheMovementMode()
{
    QFETCH(int, mode);
    QFETCH(int, lower);
    QFETCH(int, upper);
    ProbeSlider s;
    s.setHandleMovementMode(QxtSpanSlider::HandleMovementMode(mode));
    s.setSpan(40, 50);
    // Right moves the main handle, the lower one, along a horizontal slider.
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(&s, Qt::Key_Right);
    QCOMPARE(s.lowerValue(), lower);
    QCOMPARE(s.upperValue(), upper);
    QVERIFY(s.lowerValue() <= s.upperValue());
}

void TestSpanSlider::homeAndEndMoveTheirOwnHandle()
{
    ProbeSlider s;
    s.setHandleMovementMode(QxtSpanSlider::NoOverlapping);
    s.setSpan(30, 60);
    QTest::keyClick(&s, Qt::Key_Home);
    QCOMPARE(s.lowerValue(), 0);
    QCOMPARE(s.upperValue(), 60);
    QTest::keyClick(&s, Qt::Key_End);
    QCOMPARE(s.lowerValue(), 0);
    QCOMPARE(s.upperValue(), 100);
    // Up and Down move the other handle of a horizontal slider.
    QTest::keyClick(&s, Qt::Key_Down);
    QCOMPARE(s.upperValue(), 99);
    QCOMPARE(s.lowerValue(), 0);
}

void TestSpanSlider::dragRespectsTheMovementMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("no overlapping") << int(QxtSpanSlider::NoOverlapping) << 59 << 60;
    QTest::newRow("no crossing") << int(QxtSpanSlider::NoCrossing) << 60 << 60;
}

void TestSpanSlider::dragRespectsTheMovementMode()
{
    QFETCH(int, mode);
    QFETCH(int, lower);
    QFETCH(int, upper);
    ProbeSlider s;
    s.setHandleMovementMode(QxtSpanSlider::HandleMovementMode(mode));
    s.setSpan(20, 60);
    // The moves to 70 and 90 both lie beyond the upper handle at 60, so the lower one must be held
    // at 59 or 60 and must not push the upper one along.
    drag(&s, 20, {40, 70, 90});
    QCOMPARE(s.lowerValue(), lower);
    QCOMPARE(s.upperValue(), upper);
}

void TestSpanSlider::freeDragPastTheOtherHandleExchangesRoles()
{
    ProbeSlider s;
    s.setHandleMovementMode(QxtSpanSlider::FreeMovement);
    s.setSpan(10, 50);
    QSignalSpy pressed(&s, &QxtSpanSlider::sliderPressed);

    const QPoint start = s.handleCentre(10);
    mouse(&s, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().value<QxtSpanSlider::SpanHandle>(), QxtSpanSlider::LowerHandle);

    // One jump across the resting handle: that one stays where it is.
    mouse(&s, QEvent::MouseMove, QPoint(s.handleCentre(70).x(), start.y()), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(s.lowerValue(), 50);
    QCOMPARE(s.upperValue(), 70);
    // The dragged handle goes on as the upper one.
    mouse(&s, QEvent::MouseMove, QPoint(s.handleCentre(80).x(), start.y()), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(s.lowerValue(), 50);
    QCOMPARE(s.upperValue(), 80);
    mouse(&s, QEvent::MouseMove, QPoint(s.handleCentre(30).x(), start.y()), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(s.lowerValue(), 30);
    QCOMPARE(s.upperValue(), 50);
    mouse(&s, QEvent::MouseButtonRelease, QPoint(s.handleCentre(30).x(), start.y()), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(s.lowerValue(), 30);
    QCOMPARE(s.upperValue(), 50);
}

void TestSpanSlider::equalHandlesFollowTheFirstDrag_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("toward smaller values moves the lower") << 30 << 30 << 50;
    QTest::newRow("toward larger values moves the upper") << 70 << 50 << 70;
}

void TestSpanSlider::equalHandlesFollowTheFirstDrag()
{
    QFETCH(int, target);
    QFETCH(int, lower);
    QFETCH(int, upper);
    ProbeSlider s;
    s.setHandleMovementMode(QxtSpanSlider::NoCrossing);
    s.setSpan(50, 50);
    QSignalSpy pressed(&s, &QxtSpanSlider::sliderPressed);
    drag(&s, 50, {target});
    QCOMPARE(pressed.count(), 1);
    // The press reports the upper handle in both rows, even where the drag then moves the lower
    // one; the direction is not known until the first move.
    QCOMPARE(pressed.first().first().value<QxtSpanSlider::SpanHandle>(), QxtSpanSlider::UpperHandle);
    // For target 30 the lower value shows that the roles were switched: under NoCrossing, an upper
    // handle dragged down would have stayed at 50.
    QCOMPARE(s.lowerValue(), lower);
    QCOMPARE(s.upperValue(), upper);
}

void TestSpanSlider::withoutTrackingTheReleaseCommits()
{
    ProbeSlider s;
    s.setTracking(false);
    s.setHandleMovementMode(QxtSpanSlider::FreeMovement);
    s.setSpan(10, 50);
    QSignalSpy position(&s, &QxtSpanSlider::lowerPositionChanged);

    const QPoint start = s.handleCentre(10);
    mouse(&s, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    mouse(&s, QEvent::MouseMove, QPoint(s.handleCentre(30).x(), start.y()), Qt::NoButton, Qt::LeftButton);
    // While the button is held only the position follows the mouse, with its own signal; the value
    // stays at 10.
    QCOMPARE(s.lowerValue(), 10);
    QCOMPARE(s.lowerPosition(), 30);
    QCOMPARE(position.count(), 1);
    mouse(&s, QEvent::MouseMove, QPoint(s.handleCentre(70).x(), start.y()), Qt::NoButton, Qt::LeftButton);
    mouse(&s, QEvent::MouseButtonRelease, QPoint(s.handleCentre(70).x(), start.y()), Qt::LeftButton, Qt::NoButton);
    // The second move crossed the handle at 50, so the release commits a swapped span: the resting
    // handle gives the lower value and the dragged one the upper.
    QCOMPARE(s.lowerValue(), 50);
    QCOMPARE(s.upperValue(), 70);
}

// The test class is declared with Q_OBJECT in a source file, so its moc output has to be included
// after the class definition.
ZLV_TEST_MAIN(TestSpanSlider)
#include "tst_spanslider.moc"
