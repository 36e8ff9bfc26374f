/*
 * Draws a round dial with two handles and turns mouse positions into the lower and upper value.
 * Drawing uses dial units: the origin is the centre and the widget's shorter side is 200 units, so
 * the picture scales with the widget. Values run clockwise from the bottom, spread over the arc
 * left between the start and end angles. A press picks a handle, moves change its value and emit
 * signals, and the release lets it go; painting reads the same fields. The radii in the hit test
 * and in the drawing methods have to agree.
 */
#include "circleslider.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// Far below one step of any label, so the comparisons with it accept practically only exact
// equality.
const double kEpsilon = std::numeric_limits<double>::epsilon();

// Shared by the disc and the selected sector. The radius of 60 matches both shapes, and darker()
// and lighter() keep the alpha, so a translucent colour stays translucent.
QRadialGradient discGradient(const QColor& color)
{
    QRadialGradient gradient(QPointF(0, 0), 60);
    gradient.setColorAt(0, color.darker(130));
    gradient.setColorAt(0.4, color.lighter(108));
    gradient.setColorAt(1, color.darker(120));
    return gradient;
}

} // namespace

CircleSlider::CircleSlider(QWidget* parent)
    : QWidget(parent)
    , m_usedColor(QColor::fromRgbF(0.2, 0.6, 1.0, 0.5))
{
    setFocusPolicy(Qt::StrongFocus);
    QFont f(QStringLiteral("microsoft yahei"));
    // In dial units, since the painter is scaled: 7 pixels on a 200 pixel widget, 14 on a 400
    // pixel one.
    f.setPixelSize(7);
    setFont(f);
    // Without tracking, moves arrive only while a button is down, and the reset button could not
    // light up on hover.
    setMouseTracking(true);
    // Has to follow setFont, because the rectangle is measured with the widget's font. Doing it
    // here makes the button clickable before the first paint.
    updateResetRect();
}

QSize CircleSlider::minimumSizeHint() const
{
    return QSize(140, 140);
}

// Degrees of the circle that carry the scale: 30 at each end leave 300.
double CircleSlider::scaleSpan() const
{
    return 360.0 - m_startAngle - m_endAngle;
}

double CircleSlider::dialScale() const
{
    return std::min(width(), height()) / 200.0;
}

QPointF CircleSlider::toDial(const QPointF& pos) const
{
    const double s = dialScale();
    // A widget without width or height has scale 0, which must not be divided by.
    if (s <= 0)
        return QPointF();
    return (pos - QPointF(width() / 2.0, height() / 2.0)) / s;
}

double CircleSlider::valueAt(const QPointF& pos) const
{
    const double x = pos.x() - width() / 2.0;
    const double y = pos.y() - height() / 2.0;
    // Degrees from the top of the dial, positive clockwise. With the default range a point
    // straight left of the centre gives -90, and (-90 + 180) * 360 / 360 makes that value 90; the
    // top gives 180.
    const double d = -qRadiansToDegrees(std::atan2(-x, -y));
    const double span = scaleSpan();
    double v = (d + span / 2.0) * (m_maxValue - m_minValue) / span + m_minValue;
    // Positions beyond either end of the scale stick to that end, so a drag cannot leave the
    // range.
    if (v <= m_minValue)
        v = m_minValue;
    else
        v = std::min(v, m_maxValue);
    return v;
}

int CircleSlider::handleAt(const QPointF& pos) const
{
    const double s = dialScale();
    if (s <= 0)
        return PressedNone;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double dist = std::hypot(pos.x() - centre.x(), pos.y() - centre.y()) / s;
    // Only the ring from 30 to 90 units reacts. The disc's edge at 60 divides it: inside belongs
    // to the lower handle, outside to the upper, so both stay reachable when they show the same
    // value.
    if (dist < 30 || dist > 90)
        return PressedNone;

    const double v = valueAt(pos);
    const bool fullCircle = std::fabs(m_maxValue - m_minValue - 360.0) < kEpsilon;
    if (dist < 60) {
        // The tolerance of 10 is in units of the value. On a range of 360 the two ends meet at the
        // bottom, so with the lower value at 0 a press that reads 355 still takes its handle.
        if (std::fabs(v - m_lowerValue) <= 10 || (fullCircle && std::fabs(v - m_maxValue) <= 10))
            return PressedLower;
    } else {
        if (std::fabs(v - m_upperValue) <= 10 || (fullCircle && std::fabs(v - m_minValue) <= 10))
            return PressedUpper;
    }
    return PressedNone;
}

QPointF CircleSlider::pointForValue(double value, double radius) const
{
    // Degrees clockwise from the bottom of the dial.
    const double k = scaleSpan() / (m_maxValue - m_minValue);
    // With the default range on a 200 by 200 widget, value 90 at radius 80 gives an angle of 90
    // degrees, the dial point (-80, 0) and the pixel (20, 100). The minimum and maximum must
    // differ, as the scale factor divides by their distance.
    const double angle = qDegreesToRadians(m_startAngle + (value - m_minValue) * k);
    const double s = dialScale();
    // Clockwise from the bottom on screen: the bottom is (0, r), the left (-r, 0).
    const QPointF dial(-std::sin(angle) * radius, std::cos(angle) * radius);
    return QPointF(width() / 2.0, height() / 2.0) + dial * s;
}

QStringList CircleSlider::scaleLabels() const
{
    QStringList labels;
    // Has to stay in step with the loop in drawScaleNumbers, which computes the same numbers. The
    // defaults give twelve labels, 30 to 360; the thirteenth, 0, is dropped.
    for (int i = 0; i <= m_scaleMajor; ++i) {
        const double n = m_minValue + (m_maxValue - m_minValue) / m_scaleMajor * i;
        if (std::fabs(n) < kEpsilon)
            continue;
        labels << QString::number(n, 'f', m_precision);
    }
    return labels;
}

bool CircleSlider::isInResetButton(const QPointF& pos) const
{
    // The rectangle is kept in dial units, so the mouse position is converted before the test.
    return m_resetRect.contains(toDial(pos));
}

void CircleSlider::setRange(double minValue, double maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void CircleSlider::setRange(int minValue, int maxValue)
{
    setRange(static_cast<double>(minValue), static_cast<double>(maxValue));
}

// These setters only store: they do not clamp, emit or repaint. A new value becomes visible with
// the next paint.
void CircleSlider::setMinValue(double minValue) { m_minValue = minValue; }
void CircleSlider::setMaxValue(double maxValue) { m_maxValue = maxValue; }
void CircleSlider::setLowerValue(double lowerValue) { m_lowerValue = lowerValue; }
void CircleSlider::setLowerValue(int lowerValue) { m_lowerValue = lowerValue; }
void CircleSlider::setUpperValue(double upperValue) { m_upperValue = upperValue; }
void CircleSlider::setUpperValue(int upperValue) { m_upperValue = upperValue; }
void CircleSlider::setPrecision(int precision) { m_precision = precision; }
void CircleSlider::setScaleMajor(int scaleMajor) { m_scaleMajor = scaleMajor; }
void CircleSlider::setScaleMinor(int scaleMinor) { m_scaleMinor = scaleMinor; }
void CircleSlider::setStartAngle(int startAngle) { m_startAngle = startAngle; }
void CircleSlider::setEndAngle(int endAngle) { m_endAngle = endAngle; }
void CircleSlider::setBgColor(const QColor& bgColor) { m_bgColor = bgColor; }
void CircleSlider::setUsedColor(const QColor& usedColor) { m_usedColor = usedColor; }
void CircleSlider::setTextColor(const QColor& textColor) { m_textColor = textColor; }

void CircleSlider::setValue(double value)
{
    // Applies to the handle held at the moment. Without one both values stay as they are, and only
    // spanChanged is sent.
    if (m_pressedHandle == PressedLower) {
        m_lowerValue = value;
        emit lowerValueChanged(static_cast<int>(m_lowerValue));
    } else if (m_pressedHandle == PressedUpper) {
        m_upperValue = value;
        emit upperValueChanged(static_cast<int>(m_upperValue));
    }
    emit spanChanged(static_cast<int>(m_lowerValue), static_cast<int>(m_upperValue));
}

void CircleSlider::mousePressEvent(QMouseEvent* event)
{
    // Tested before the handles and left without taking one, so a drag that begins on the button
    // moves nothing.
    if (isInResetButton(event->localPos())) {
        // The whole circle, whatever the range.
        m_lowerValue = 0;
        m_upperValue = 360;
        emit spanChanged(0, 360);
        update();
        return;
    }
    m_pressedHandle = handleAt(event->localPos());
}

void CircleSlider::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_pressedHandle != PressedNone) {
        // Only the direction from the centre counts once a handle is held, so the drag goes on
        // when the pointer leaves the ring.
        const double v = valueAt(event->localPos());
        if (m_pressedHandle == PressedLower) {
            m_lowerValue = v;
            // The field keeps the fraction while the signals drop it: 119.9 is stored but sent as
            // 119.
            emit lowerValueChanged(static_cast<int>(v));
        } else {
            m_upperValue = v;
            emit upperValueChanged(static_cast<int>(v));
        }
        emit spanChanged(static_cast<int>(m_lowerValue), static_cast<int>(m_upperValue));
        update();
        return;
    }
    const bool hovered = isInResetButton(event->localPos());
    // Moves arrive constantly with tracking on; repainting only on a change keeps them cheap.
    if (hovered != m_resetHovered) {
        m_resetHovered = hovered;
        update();
    }
}

void CircleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_pressedHandle = PressedNone;
}

void CircleSlider::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    m_resetHovered = false;
    update();
}

void CircleSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Sets up dial units for all the drawing methods below. Each restores the painter after
    // changing it, so none disturbs the next. Later ones paint over earlier ones: the sector must
    // follow the disc.
    painter.translate(width() / 2.0, height() / 2.0);
    const double s = dialScale();
    painter.scale(s, s);

    drawScale(&painter);
    drawScaleNumbers(&painter);
    drawDisc(&painter);
    drawSector(&painter);
    drawLowerHandle(&painter);
    drawUpperHandle(&painter);
    drawResetButton(&painter);
}

void CircleSlider::drawScale(QPainter* painter)
{
    const int steps = m_scaleMajor * m_scaleMinor;
    // Also guards the remainder by m_scaleMinor and the division by steps against zero.
    if (steps <= 0)
        return;
    painter->save();
    // Rotating by 0 points along +y, the bottom of the dial; positive angles
    // turn clockwise on screen.
    painter->rotate(m_startAngle);
    // By default 60 steps of 6 degrees, with every fifth tick long.
    const double step = scaleSpan() / steps;
    QPen pen(m_textColor);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i <= steps; ++i) {
        if (i % m_scaleMinor == 0) {
            pen.setWidthF(1.5);
            painter->setPen(pen);
            painter->drawLine(QPointF(0, 72), QPointF(0, 80));
        } else {
            pen.setWidthF(0.5);
            painter->setPen(pen);
            painter->drawLine(QPointF(0, 72), QPointF(0, 77));
        }
        painter->rotate(step);
    }
    painter->restore();
}

void CircleSlider::drawScaleNumbers(QPainter* painter)
{
    if (m_scaleMajor <= 0)
        return;
    painter->save();
    painter->setPen(m_textColor);
    const QFontMetricsF metrics(font());
    for (int i = 0; i <= m_scaleMajor; ++i) {
        const double n = m_minValue + (m_maxValue - m_minValue) / m_scaleMajor * i;
        if (std::fabs(n) < kEpsilon)
            continue;
        const QString text = QString::number(n, 'f', m_precision);
        // Counter-clockwise from three o'clock, as sine and cosine expect. With the defaults, i =
        // 3 is the label 90 at 180 degrees, on the left. Positions are computed instead of
        // rotating the painter, so the digits stay upright.
        const double a = qDegreesToRadians((270.0 - m_startAngle)
                                           - (360.0 - m_endAngle - m_startAngle) / m_scaleMajor * i);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        const int x = static_cast<int>(std::cos(a) * 90 - w * 0.5);
        // The sine is subtracted because y grows downwards on screen; a quarter of the text height
        // lowers the baseline so the label looks centred.
        const int y = static_cast<int>(h * 0.25 - std::sin(a) * 90);
        painter->drawText(x, y, text);
    }
    painter->restore();
}

void CircleSlider::drawDisc(QPainter* painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(discGradient(m_bgColor));
    painter->drawEllipse(QPointF(0, 0), 60, 60);
    painter->restore();
}

void CircleSlider::drawSector(QPainter* painter)
{
    const double range = m_maxValue - m_minValue;
    if (range == 0)
        return;
    const double k = scaleSpan() / range;
    // Qt's angles run counter-clockwise from three o'clock; the dial's run
    // clockwise from six o'clock.
    const double startDeg = 270.0 - (m_startAngle + (m_lowerValue - m_minValue) * k);
    double sweep = (m_upperValue - m_lowerValue) * k;
    // The selection may run through the bottom of the dial: from 300 to 60 the difference is -240,
    // and adding 360 gives the 120 degrees to fill.
    if (m_lowerValue > m_upperValue)
        sweep += 360.0;

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(discGradient(m_usedColor));
    // drawPie takes sixteenths of a degree and goes clockwise for negative spans. The default 110
    // to 190 starts at 160 degrees and sweeps -80, passed as 2560 and -1280.
    painter->drawPie(QRectF(-60, -60, 120, 120), static_cast<int>(startDeg * 16), static_cast<int>(-sweep * 16));
    painter->restore();
}

void CircleSlider::drawLowerHandle(QPainter* painter)
{
    const double k = scaleSpan() / (m_maxValue - m_minValue);
    painter->save();
    painter->rotate(m_startAngle + (m_lowerValue - m_minValue) * k);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_lowerHandleColor);
    // Points outwards and ends at 59, just inside the disc's edge, within the ring that handleAt
    // gives to the lower handle.
    const QPointF pts[3] = {QPointF(-5, 49), QPointF(5, 49), QPointF(0, 59)};
    painter->drawConvexPolygon(pts, 3);
    painter->restore();
}

void CircleSlider::drawUpperHandle(QPainter* painter)
{
    const double k = scaleSpan() / (m_maxValue - m_minValue);
    painter->save();
    painter->rotate(m_startAngle + (m_upperValue - m_minValue) * k);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_upperHandleColor.lighter(150));
    // Points inwards from outside the edge, from 71 to 61, so it never covers the lower handle at
    // the same angle.
    const QPointF pts[3] = {QPointF(-5, 71), QPointF(0, 61), QPointF(5, 71)};
    painter->drawConvexPolygon(pts, 3);
    painter->restore();
}

void CircleSlider::updateResetRect()
{
    QFont f = font();
    f.setPixelSize(9);
    const QFontMetricsF metrics(f);
    const double w = metrics.horizontalAdvance(tr("重置"));
    const double h = metrics.height();
    // The right and bottom edges come out at 100 whatever the text size, the corner of the dial's
    // square; a longer translation grows to the left. The text gets 5 units of room at each side
    // and 2 above and below.
    m_resetRect = QRectF(90 - w, 96 - h, w + 10, h + 4);
}

void CircleSlider::drawResetButton(QPainter* painter)
{
    // Measured again at each paint, so that clicks are tested against the button as last drawn,
    // even after a change of font or language.
    updateResetRect();
    painter->save();
    QFont f = font();
    // Must equal the size used in updateResetRect, or the text would not fit its rectangle.
    f.setPixelSize(9);
    painter->setFont(f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_resetHovered ? QColor(104, 105, 106) : QColor(78, 79, 81));
    painter->drawRoundedRect(m_resetRect, 4, 4);
    painter->setPen(m_textColor);
    painter->drawText(m_resetRect, Qt::AlignCenter, tr("重置"));
    painter->restore();
}
