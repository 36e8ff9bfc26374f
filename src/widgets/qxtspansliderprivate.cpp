/*
 * Does the geometry, drawing and handle logic behind the slider. A press is hit-tested in
 * handleMousePress(), which records the grab; later moves are turned into values by
 * pixelPosToRangeValue(). triggerAction() is the shared way to a commit: it works out a target
 * where the action has one, applies the movement mode, and hands both positions to the slider's
 * setSpan(). swapControls() exchanges the roles when a handle passes the other, and leaves the
 * values unsorted until that commit.
 */
#include "qxtspansliderprivate.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

QxtSpanSliderPrivate::QxtSpanSliderPrivate(QxtSpanSlider* slider)
    : QObject(slider)
    , m_slider(slider)
{
}

void QxtSpanSliderPrivate::initStyleOption(QStyleOptionSlider* option, QxtSpanSlider::SpanHandle handle) const
{
    // The base call fills in the slider's own single value, so position and value are replaced
    // with those of the chosen handle. Using the position lets a handle follow the drag before its
    // value is committed.
    m_slider->initStyleOption(option);
    option->sliderPosition = (handle == QxtSpanSlider::LowerHandle ? lowerPos : upperPos);
    option->sliderValue = (handle == QxtSpanSlider::LowerHandle ? lower : upper);
}

int QxtSpanSliderPrivate::pick(const QPoint& pt) const
{
    return m_slider->orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

int QxtSpanSliderPrivate::pixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QStyle* style = m_slider->style();
    const QRect gr = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, m_slider);
    const QRect sr = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, m_slider);

    int sliderMin = 0;
    int sliderMax = 0;
    if (m_slider->orientation() == Qt::Horizontal) {
        const int sliderLength = sr.width();
        sliderMin = gr.x();
        // The handle's leading edge can travel the groove less one handle length. A groove from 0
        // to 109 with a handle of 10 gives 0 to 100, so in a range of 0 to 100 pixel 30 means 30,
        // or 70 when the slider is upside down.
        sliderMax = gr.right() - sliderLength + 1;
    } else {
        const int sliderLength = sr.height();
        sliderMin = gr.y();
        sliderMax = gr.bottom() - sliderLength + 1;
    }
    // Pixels before the start or past the end yield the limits of the range, so a drag beyond the
    // groove needs no clamping here.
    return QStyle::sliderValueFromPosition(m_slider->minimum(), m_slider->maximum(), pos - sliderMin,
                                           sliderMax - sliderMin, opt.upsideDown);
}

void QxtSpanSliderPrivate::handleMousePress(const QPoint& pos, QStyle::SubControl& control, int value,
                                            QxtSpanSlider::SpanHandle handle)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    QStyle* style = m_slider->style();
    const QStyle::SubControl oldControl = control;
    // The reference is the slider's own pressed field for this handle, so a hit here is what later
    // makes mouseMoveEvent() drag it. A hit on the groove is stored too, but starts no drag.
    control = style->hitTestComplexControl(QStyle::CC_Slider, &opt, pos, m_slider);
    const QRect sr = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, m_slider);
    if (control == QStyle::SC_SliderHandle) {
        // Kept for the whole drag: the value to return to when the cursor strays too far, and the
        // distance from the handle's edge to the cursor. An edge at 40 pressed at 45 gives an
        // offset of 5.
        position = value;
        offset = pick(pos - sr.topLeft());
        lastPressed = handle;
        // lastPressed is set before this call, as it emits signals whose receivers may already ask
        // for the state.
        m_slider->setSliderDown(true);
        emit m_slider->sliderPressed(handle);
    }
    if (control != oldControl)
        m_slider->update(sr);
}

void QxtSpanSliderPrivate::setupPainter(QPainter* painter, Qt::Orientation orientation, qreal x1, qreal y1,
                                        qreal x2, qreal y2) const
{
    const QColor highlight = QColor::fromRgbF(0.2, 0.6, 1.0);
    QLinearGradient gradient(x1, y1, x2, y2);
    gradient.setColorAt(0, highlight.darker(120));
    gradient.setColorAt(1, highlight.lighter(108));
    painter->setBrush(gradient);

    // A width of 0 makes a cosmetic pen, one pixel wide at any scale.
    QPen pen(orientation == Qt::Horizontal ? highlight.darker(130) : highlight.darker(150), 0);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
}

void QxtSpanSliderPrivate::drawSpan(QStylePainter* painter, const QRect& rect) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QRect groove = m_slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, m_slider);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size, so the
    // groove is shortened by one along its length.
    if (opt.orientation == Qt::Horizontal)
        groove.adjust(0, 0, -1, 0);
    else
        groove.adjust(0, 0, 0, -1);

    // The gradient runs across the groove, not along it, so the shading looks the same however
    // long the span is.
    if (opt.orientation == Qt::Horizontal)
        setupPainter(painter, opt.orientation, groove.center().x(), groove.top(), groove.center().x(),
                     groove.bottom());
    else
        setupPainter(painter, opt.orientation, groove.left(), groove.center().y(), groove.right(),
                     groove.center().y());

    painter->drawRect(rect.intersected(groove));
}

void QxtSpanSliderPrivate::drawHandle(QStylePainter* painter, QxtSpanSlider::SpanHandle handle) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    opt.subControls = QStyle::SC_SliderHandle;
    const QStyle::SubControl pressed = (handle == QxtSpanSlider::LowerHandle ? lowerPressed : upperPressed);
    // Only a press on the handle itself draws it sunken; the field may also hold another part of
    // the slider.
    if (pressed == QStyle::SC_SliderHandle) {
        opt.activeSubControls = pressed;
        opt.state |= QStyle::State_Sunken;
    }
    painter->drawComplexControl(QStyle::CC_Slider, opt);
}

void QxtSpanSliderPrivate::triggerAction(QAbstractSlider::SliderAction action, bool main)
{
    const int min = m_slider->minimum();
    const int max = m_slider->maximum();
    const QxtSpanSlider::SpanHandle altControl =
        (mainControl == QxtSpanSlider::LowerHandle ? QxtSpanSlider::UpperHandle : QxtSpanSlider::LowerHandle);
    // Callers name the handle relative to mainControl: with the lower one as main, false selects
    // the upper.
    const QxtSpanSlider::SpanHandle target = main ? mainControl : altControl;
    const bool targetIsUpper = (target == QxtSpanSlider::UpperHandle);

    // The position setters below would otherwise call back into this method when tracking is on,
    // and commit before both positions are ready.
    blockTracking = true;

    bool move = true;
    int value = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        // Steps start from the committed value, not from the position, and stop at the ends of the
        // range.
        value = std::clamp((targetIsUpper ? upper : lower) + m_slider->singleStep(), min, max);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        value = std::clamp((targetIsUpper ? upper : lower) - m_slider->singleStep(), min, max);
        break;
    case QAbstractSlider::SliderToMinimum:
        value = min;
        break;
    case QAbstractSlider::SliderToMaximum:
        value = max;
        break;
    default:
        // SliderMove ends up here: the positions are already set and only the commit below is
        // wanted.
        move = false;
        break;
    }

    if (move) {
        if (!targetIsUpper) {
            // Take a span of 58 to 60 and a step of 5, so the lower handle aims for 63. NoCrossing
            // stops it at 60 and NoOverlapping at 59. FreeMovement swaps the roles and ends with
            // 60 to 63.
            switch (movement) {
            case QxtSpanSlider::NoCrossing:
                m_slider->setLowerPosition(std::min(value, upper));
                break;
            case QxtSpanSlider::NoOverlapping:
                m_slider->setLowerPosition(std::min(value, upper - 1));
                break;
            case QxtSpanSlider::FreeMovement:
                if (value > upper) {
                    swapControls();
                    m_slider->setUpperPosition(value);
                } else {
                    m_slider->setLowerPosition(value);
                }
                break;
            }
        } else {
            switch (movement) {
            case QxtSpanSlider::NoCrossing:
                m_slider->setUpperPosition(std::max(value, lower));
                break;
            case QxtSpanSlider::NoOverlapping:
                m_slider->setUpperPosition(std::max(value, lower + 1));
                break;
            case QxtSpanSlider::FreeMovement:
                if (value < lower) {
                    swapControls();
                    m_slider->setLowerPosition(value);
                } else {
                    m_slider->setUpperPosition(value);
                }
                break;
            }
        }
    }

    blockTracking = false;
    // Both positions at once: after an exchange the stored values are
    // briefly in the wrong order, and applying one side at a time would
    // sort them against the stale other side.
    m_slider->setSpan(lowerPos, upperPos);
}

void QxtSpanSliderPrivate::swapControls()
{
    std::swap(lower, upper);
    // The handle that stays where it is keeps its position under its new
    // role; without this, a crossing jump would move the resting handle.
    std::swap(lowerPos, upperPos);
    // The pressed state moves along with the roles, so a drag goes on with the same handle under
    // the cursor.
    std::swap(lowerPressed, upperPressed);
    lastPressed = (lastPressed == QxtSpanSlider::LowerHandle ? QxtSpanSlider::UpperHandle : QxtSpanSlider::LowerHandle);
    // Keys keep moving the same handle after it has passed the other.
    mainControl = (mainControl == QxtSpanSlider::LowerHandle ? QxtSpanSlider::UpperHandle : QxtSpanSlider::LowerHandle);
}

void QxtSpanSliderPrivate::updateRange(int min, int max)
{
    // The arguments are not needed, since setSpan() asks the slider for its limits, already
    // updated when rangeChanged is emitted. A span of 20 to 80 in a new range of 0 to 50 becomes
    // 20 to 50.
    Q_UNUSED(min)
    Q_UNUSED(max)
    // Clamps both values to the new range.
    m_slider->setSpan(lower, upper);
}

void QxtSpanSliderPrivate::movePressedHandle()
{
    // Goes by lastPressed, which outlives the press and follows swapControls(), so a handle that
    // changed roles during the drag is still the one compared.
    switch (lastPressed) {
    case QxtSpanSlider::LowerHandle:
        if (lowerPos != lower)
            triggerAction(QAbstractSlider::SliderMove, mainControl == QxtSpanSlider::LowerHandle);
        break;
    case QxtSpanSlider::UpperHandle:
        if (upperPos != upper)
            triggerAction(QAbstractSlider::SliderMove, mainControl == QxtSpanSlider::UpperHandle);
        break;
    default:
        break;
    }
}
