/*
 * Drives a round slider with two handles through synthetic mouse events and checks the values,
 * signals, hover state and labels that result. The tests that use the mouse run on a 200 x 200
 * dial and get ring positions from the slider's own pointForValue(), so a press lands at a chosen
 * value and radius. The press decides which handle later moves and setValue() act on, and the
 * release clears that choice. Slots ending in _data supply the rows for the test of the same name.
 */
#include "circleslider.h"
#include "zlvtestmain.h"

#include <QSignalSpy>

namespace {

// Delivery is synchronous: the slider's handlers have run when this returns, so checks can follow
// at once. For a move, pass NoButton as button and the held ones in buttons. The local position
// keeps its fraction; the global one is rounded to whole pixels.
void mouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A 200 x 200 dial: one dial unit is one pixel, the centre is (100, 100).
class Dial : public CircleSlider
{
public:
    Dial() { resize(200, 200); }
};

} // namespace

class TestCircleSlider : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void valueRunsClockwiseFromTheBottom_data();
    void valueRunsClockwiseFromTheBottom();
    void handlePick_data();
    void handlePick();
    void dragMovesThePressedHandleAndMayPassTheOther();
    void pressAwayFromTheRingsDragsNothing();
    void resetSelectsTheWholeCircleWhateverTheRange();
    void settersStoreWithoutSignals();
    void setValueFollowsThePressedHandle();
    void scaleSkipsZeroButPrintsTheEnd();
    void paintsWithoutTrouble();
};

void TestCircleSlider::defaults()
{
    CircleSlider s;
    QCOMPARE(s.getMinValue(), 0.0);
    QCOMPARE(s.getMaxValue(), 360.0);
    QCOMPARE(s.getLowerValue(), 110.0);
    QCOMPARE(s.getUpperValue(), 190.0);
    QCOMPARE(s.getScaleMajor(), 12);
    QCOMPARE(s.getScaleMinor(), 5);
    QCOMPARE(s.minimumSizeHint(), QSize(140, 140));
    QCOMPARE(s.focusPolicy(), Qt::StrongFocus);
    QVERIFY(s.hasMouseTracking());
    QCOMPARE(s.getUsedColor(), QColor::fromRgbF(0.2, 0.6, 1.0, 0.5));
}

void TestCircleSlider::valueRunsClockwiseFromTheBottom_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<double>("value");
    // The exact bottom is the seam where 0 and 360 meet. A tenth of a pixel to the left at radius
    // 80 gives about 0.07 degrees, inside the tolerance of 0.2.
    QTest::newRow("just left of the bottom") << QPointF(99.9, 180) << 0.0;
    QTest::newRow("left") << QPointF(20, 100) << 90.0;
    QTest::newRow("top") << QPointF(100, 20) << 180.0;
    QTest::newRow("right") << QPointF(180, 100) << 270.0;
    // Equal offsets of 50 to the left and 50 down lie halfway between the bottom (0) and the left
    // (90).
    QTest::newRow("bottom-left") << QPointF(50, 150) << 45.0;
}

void TestCircleSlider::valueRunsClockwiseFromTheBottom()
{
    QFETCH(QPointF, pos);
    QFETCH(double, value);
    Dial s;
    QVERIFY2(qAbs(s.valueAt(pos) - value) < 0.2, qPrintable(QString::number(s.valueAt(pos))));
}

void TestCircleSlider::handlePick_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("handle");
    // Defaults: lower 110, upper 190, full circle 0..360.
    QTest::newRow("inner ring at the lower value") << 115.0 << 45.0 << int(CircleSlider::PressedLower);
    // The value fits the upper handle exactly, but radius 45 is on the ring of the lower one, so
    // neither is picked.
    QTest::newRow("inner ring at the upper value") << 190.0 << 45.0 << int(CircleSlider::PressedNone);
    QTest::newRow("outer ring at the upper value") << 185.0 << 75.0 << int(CircleSlider::PressedUpper);
    QTest::newRow("outer ring at the lower value") << 110.0 << 75.0 << int(CircleSlider::PressedNone);
    // Near the seam a pick is expected far from the handle's own value: 352 is 118 degrees round
    // from the lower 110, and 6 in the next row is 176 from the upper 190.
    QTest::newRow("inner ring near 360") << 352.0 << 45.0 << int(CircleSlider::PressedLower);
    QTest::newRow("outer ring near 0") << 6.0 << 75.0 << int(CircleSlider::PressedUpper);
    // Here and in the next row the value matches a handle, so only the radius can reject the
    // press.
    QTest::newRow("too near the centre") << 110.0 << 25.0 << int(CircleSlider::PressedNone);
    QTest::newRow("too far out") << 190.0 << 95.0 << int(CircleSlider::PressedNone);
}

void TestCircleSlider::handlePick()
{
    QFETCH(double, value);
    QFETCH(double, radius);
    QFETCH(int, handle);
    Dial s;
    const QPointF pos = s.pointForValue(value, radius);
    // handleAt() answers from the geometry alone; the press that follows must store the same
    // answer in pressedHandle().
    QCOMPARE(s.handleAt(pos), handle);
    mouse(&s, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(s.pressedHandle(), handle);
    mouse(&s, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(s.pressedHandle(), int(CircleSlider::PressedNone));
}

void TestCircleSlider::dragMovesThePressedHandleAndMayPassTheOther()
{
    Dial s;
    QSignalSpy lower(&s, &CircleSlider::lowerValueChanged);
    QSignalSpy upper(&s, &CircleSlider::upperValueChanged);
    QSignalSpy span(&s, &CircleSlider::spanChanged);

    mouse(&s, QEvent::MouseButtonPress, s.pointForValue(110, 45), Qt::LeftButton, Qt::LeftButton);
    // The move carries the lower handle past the upper one at 190. Signals cut the fraction off,
    // 250.6 to 250 rather than 251, while the stored value keeps it.
    mouse(&s, QEvent::MouseMove, s.pointForValue(250.6, 45), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(lower.count(), 1);
    QCOMPARE(lower.first().first().toInt(), 250);
    QCOMPARE(upper.count(), 0);
    QCOMPARE(span.count(), 1);
    QCOMPARE(span.first().at(0).toInt(), 250);
    QCOMPARE(span.first().at(1).toInt(), 190);
    QVERIFY(s.getLowerValue() > s.getUpperValue());

    // A move without the left button only hovers.
    mouse(&s, QEvent::MouseMove, s.pointForValue(300, 45), Qt::NoButton, Qt::RightButton);
    // The handle is still pressed, as no release has come, but only the right button is held, so
    // the count stays at one.
    QCOMPARE(lower.count(), 1);
    mouse(&s, QEvent::MouseButtonRelease, s.pointForValue(300, 45), Qt::LeftButton, Qt::NoButton);
    // The release at 300 must not move the handle either. The tolerance covers the way from value
    // to point and back.
    QVERIFY(qAbs(s.getLowerValue() - 250.6) < 0.2);
}

void TestCircleSlider::pressAwayFromTheRingsDragsNothing()
{
    Dial s;
    QSignalSpy span(&s, &CircleSlider::spanChanged);
    // Value 110 matches the lower handle, but radius 20 is inside both rings. The next move
    // crosses the inner ring with the button held and must still drag nothing, since a handle is
    // chosen on the press only.
    mouse(&s, QEvent::MouseButtonPress, s.pointForValue(110, 20), Qt::LeftButton, Qt::LeftButton);
    mouse(&s, QEvent::MouseMove, s.pointForValue(200, 45), Qt::NoButton, Qt::LeftButton);
    mouse(&s, QEvent::MouseButtonRelease, s.pointForValue(200, 45), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(span.count(), 0);
    QCOMPARE(s.getLowerValue(), 110.0);
    QCOMPARE(s.getUpperValue(), 190.0);
}

void TestCircleSlider::resetSelectsTheWholeCircleWhateverTheRange()
{
    Dial s;
    s.setRange(0, 180);
    s.setLowerValue(20);
    s.setUpperValue(40);
    QSignalSpy span(&s, &CircleSlider::spanChanged);

    const QRectF reset = s.resetRect();
    QVERIFY(!reset.isEmpty());
    // The button's lower-right corner is the dial's corner.
    QVERIFY(qAbs(reset.right() - 100) < 0.01);
    QVERIFY(qAbs(reset.bottom() - 100) < 0.01);

    // resetRect() is measured from the dial's centre, so adding (100, 100) turns it into widget
    // coordinates.
    const QPointF inside = QPointF(100, 100) + reset.center();
    mouse(&s, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    QVERIFY(s.isResetHovered());
    mouse(&s, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    // The press alone resets; no release has been sent yet. The upper end becomes 360 although the
    // range stops at 180.
    QCOMPARE(span.count(), 1);
    QCOMPARE(span.first().at(0).toInt(), 0);
    QCOMPARE(span.first().at(1).toInt(), 360);
    QCOMPARE(s.getLowerValue(), 0.0);
    QCOMPARE(s.getUpperValue(), 360.0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&s, &leave);
    QVERIFY(!s.isResetHovered());
}

void TestCircleSlider::settersStoreWithoutSignals()
{
    Dial s;
    QSignalSpy lower(&s, &CircleSlider::lowerValueChanged);
    QSignalSpy upper(&s, &CircleSlider::upperValueChanged);
    QSignalSpy span(&s, &CircleSlider::spanChanged);
    s.setLowerValue(12.5);
    s.setUpperValue(300);
    s.setRange(10, 350);
    QCOMPARE(s.getLowerValue(), 12.5);
    QCOMPARE(s.getUpperValue(), 300.0);
    QCOMPARE(s.getMinValue(), 10.0);
    QCOMPARE(lower.count() + upper.count() + span.count(), 0);
}

void TestCircleSlider::setValueFollowsThePressedHandle()
{
    Dial s;
    QSignalSpy lower(&s, &CircleSlider::lowerValueChanged);
    QSignalSpy upper(&s, &CircleSlider::upperValueChanged);
    QSignalSpy span(&s, &CircleSlider::spanChanged);

    // With no handle pressed, only spanChanged comes and both single-value signals stay silent.
    s.setValue(42.9);
    QCOMPARE(lower.count() + upper.count(), 0);
    QCOMPARE(span.count(), 1);
    QCOMPARE(s.getLowerValue(), 110.0);

    // There is no release after this press, so the upper handle is still the pressed one when
    // setValue() runs.
    mouse(&s, QEvent::MouseButtonPress, s.pointForValue(190, 75), Qt::LeftButton, Qt::LeftButton);
    s.setValue(222.7);
    QCOMPARE(upper.count(), 1);
    QCOMPARE(upper.first().first().toInt(), 222);
    QCOMPARE(s.getUpperValue(), 222.7);
    // span already holds an entry from the first setValue(), hence last().
    QCOMPARE(span.last().at(1).toInt(), 222);
}

void TestCircleSlider::scaleSkipsZeroButPrintsTheEnd()
{
    Dial s;
    const QStringList labels = s.scaleLabels();
    // 360 / 12 gives steps of 30 and 13 marks from 0 to 360; without the 0, 12 labels remain.
    QCOMPARE(labels.size(), 12);
    QVERIFY(!labels.contains(QStringLiteral("0")));
    QCOMPARE(labels.first(), QStringLiteral("30"));
    QCOMPARE(labels.last(), QStringLiteral("360"));

    // Six steps of 30 give seven marks. Here zero lies in the middle, so it is the value 0 that is
    // left out, not the first mark.
    s.setRange(-90.0, 90.0);
    s.setPrecision(1);
    s.setScaleMajor(6);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(s.scaleLabels(), (QStringList{"-90.0", "-60.0", "-30.0", "30.0", "60.0", "90.0"}));
}

void TestCircleSlider::paintsWithoutTrouble()
{
    Dial s;
    // Lower above upper makes the painted span cross the seam.
    s.setLowerValue(300);
    s.setUpperValue(20);
    // grab() renders the widget without showing it.
    const QImage image = s.grab().toImage();
    QCOMPARE(image.size(), QSize(200, 200));
    // The lower handle is red and points outward at 300 (right of the bottom-right).
    const QPoint tip = s.pointForValue(300, 54).toPoint();
    const QColor c = image.pixelColor(tip);
    QVERIFY2(c.red() > 200 && c.green() < 80, qPrintable(c.name()));
}

ZLV_TEST_MAIN(TestCircleSlider)
#include "tst_circleslider.moc"
