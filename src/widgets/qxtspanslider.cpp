/*
 * Turns mouse and key input into two handle positions and commits them as a sorted, clamped span.
 * Input handlers call setLowerPosition() or setUpperPosition(); with tracking on these go on
 * through triggerAction() to setSpan(), which stores the values and emits the change signals. With
 * tracking off the positions run ahead of the values until the release commits them. The state
 * lives in the private object, which both classes read and write directly.
 */
#include "qxtspanslider.h"

#include "qxtspansliderprivate.h"
#include "zlvtrace.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QtDebug>

#include <algorithm>

QxtSpanSlider::QxtSpanSlider(QWidget* parent)
    : QxtSpanSlider(Qt::Horizontal, parent)
{
}

QxtSpanSlider::QxtSpanSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , d(new QxtSpanSliderPrivate(this))
{
    // Lets sliderPressed travel through queued connections.
    qRegisterMetaType<QxtSpanSlider::SpanHandle>();
    // setSpan() clamps only when it is called, so a changed range has to trigger it again.
    connect(this, &QSlider::rangeChanged, d, &QxtSpanSliderPrivate::updateRange);
    // Commits a drag made without tracking; with tracking on, the position already equals the
    // value and nothing happens.
    connect(this, &QSlider::sliderReleased, d, &QxtSpanSliderPrivate::movePressedHandle);
}

// The private object is a QObject child of the slider, so the base destructor deletes it.
QxtSpanSlider::~QxtSpanSlider() = default;

QxtSpanSlider::HandleMovementMode QxtSpanSlider::handleMovementMode() const
{
    return d->movement;
}

void QxtSpanSlider::setHandleMovementMode(HandleMovementMode mode)
{
    d->movement = mode;
}

int QxtSpanSlider::lowerValue() const
{
    // The stored pair can be in reverse order after swapControls(), until setSpan() sorts it. With
    // 60 and 20 stored, this still returns 20.
    return std::min(d->lower, d->upper);
}

int QxtSpanSlider::upperValue() const
{
    return std::max(d->lower, d->upper);
}

int QxtSpanSlider::lowerPosition() const
{
    return d->lowerPos;
}

int QxtSpanSlider::upperPosition() const
{
    return d->upperPos;
}

void QxtSpanSlider::setLowerValue(int lower)
{
    // The other end is passed on unchanged and setSpan() sorts the two: with an upper value of 60,
    // a lower value of 80 gives the span 60 to 80.
    setSpan(lower, d->upper);
}

void QxtSpanSlider::setUpperValue(int upper)
{
    setSpan(d->lower, upper);
}

void QxtSpanSlider::setSpan(int lower, int upper)
{
    // Sorted first, then clamped: in a range of 0 to 100, the arguments 120 and -5 become 0 and
    // 100.
    const int low = std::clamp(std::min(lower, upper), minimum(), maximum());
    const int upp = std::clamp(std::max(lower, upper), minimum(), maximum());
    if (low == d->lower && upp == d->upper)
        return;

    // Each end is stored with its position before its signal goes out. spanChanged comes last,
    // when both ends are in place.
    if (low != d->lower) {
        d->lower = low;
        d->lowerPos = low;
        emit lowerValueChanged(low);
    }
    if (upp != d->upper) {
        d->upper = upp;
        d->upperPos = upp;
        emit upperValueChanged(upp);
    }
    emit spanChanged(d->lower, d->upper);
    qCDebug(zlvTrace) << QStringLiteral("spanChanged(%1, %2)").arg(d->lower).arg(d->upper);
    update();
}

void QxtSpanSlider::setLowerPosition(int lower)
{
    if (d->lowerPos == lower)
        return;
    d->lowerPos = lower;
    if (!hasTracking())
        update();
    // Position signals report dragging only; keys and calls from code move the handle without
    // them.
    if (isSliderDown())
        emit lowerPositionChanged(lower);
    // SliderMove computes no new value and just commits both positions. The block stops a
    // recursion, since triggerAction() itself calls this setter.
    if (hasTracking() && !d->blockTracking)
        d->triggerAction(SliderMove, d->mainControl == LowerHandle);
}

void QxtSpanSlider::setUpperPosition(int upper)
{
    if (d->upperPos == upper)
        return;
    d->upperPos = upper;
    if (!hasTracking())
        update();
    if (isSliderDown())
        emit upperPositionChanged(upper);
    if (hasTracking() && !d->blockTracking)
        d->triggerAction(SliderMove, d->mainControl == UpperHandle);
}

void QxtSpanSlider::keyPressEvent(QKeyEvent* event)
{
    QSlider::keyPressEvent(event);

    // Arrows along the slider's direction move the main handle and arrows across it move the
    // other. On a horizontal slider whose main handle is the lower one, Right steps the lower
    // value and Up the upper.
    bool main = true;
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
        main = (orientation() == Qt::Horizontal);
        action = !invertedAppearance() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Right:
        main = (orientation() == Qt::Horizontal);
        action = !invertedAppearance() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        main = (orientation() == Qt::Vertical);
        action = invertedControls() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        main = (orientation() == Qt::Vertical);
        action = invertedControls() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Home:
        // Home has to reach the lower handle whichever one is main; a false value selects the
        // other handle. End does the same for the upper.
        main = (d->mainControl == LowerHandle);
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        main = (d->mainControl == UpperHandle);
        action = SliderToMaximum;
        break;
    default:
        event->ignore();
        return;
    }
    d->triggerAction(action, main);
}

void QxtSpanSlider::mousePressEvent(QMouseEvent* event)
{
    // There is nothing to drag in a range of one value, and the XOR leaves a bit set when another
    // button is already held.
    if (minimum() == maximum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }

    // The upper handle is tested first, so it takes the press when both lie on one spot.
    d->handleMousePress(event->pos(), d->upperPressed, d->upper, UpperHandle);
    if (d->upperPressed != QStyle::SC_SliderHandle)
        d->handleMousePress(event->pos(), d->lowerPressed, d->lower, LowerHandle);

    d->firstMovement = true;
    event->accept();
}

void QxtSpanSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (d->lowerPressed != QStyle::SC_SliderHandle && d->upperPressed != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }

    QStyleOptionSlider opt;
    d->initStyleOption(&opt);
    const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, &opt, this);
    // Subtracting the grab offset keeps the handle from jumping: grabbed 5 pixels in, with the
    // cursor at 105, its leading edge goes to 100.
    int newPosition = d->pixelPosToRangeValue(d->pick(event->pos()) - d->offset);
    // A style can limit how far the cursor may stray from the slider. Beyond that margin the
    // handle returns to its value at the press; a negative metric means no limit.
    if (m >= 0) {
        const QRect r = rect().adjusted(-m, -m, m, m);
        if (!r.contains(event->pos()))
            newPosition = d->position;
    }

    // Two handles on one value: the first drag decides which one moves.
    if (d->firstMovement) {
        if (d->lower == d->upper) {
            // With both at 40 the upper handle holds the press. A drag to 35 exchanges the roles,
            // so the lower one moves; a drag to 45 needs no exchange.
            if (newPosition < lowerValue()) {
                d->swapControls();
                d->firstMovement = false;
            }
        } else {
            d->firstMovement = false;
        }
    }

    if (d->lowerPressed == QStyle::SC_SliderHandle) {
        switch (d->movement) {
        case NoCrossing:
            setLowerPosition(std::min(newPosition, upperValue()));
            break;
        case NoOverlapping:
            // The gap is one value, not one singleStep(): with the upper value at 60, a drag to 75
            // stops at 59.
            setLowerPosition(std::min(newPosition, upperValue() - 1));
            break;
        case FreeMovement:
            // Dragging the lower handle of 20 to 60 up to 70 swaps the roles first, leaving the
            // resting handle at 60 as the lower and the pressed one as the upper at 70.
            if (d->upper < newPosition) {
                d->swapControls();
                setUpperPosition(newPosition);
            } else {
                setLowerPosition(newPosition);
            }
            break;
        }
    } else if (d->upperPressed == QStyle::SC_SliderHandle) {
        switch (d->movement) {
        case NoCrossing:
            setUpperPosition(std::max(newPosition, lowerValue()));
            break;
        case NoOverlapping:
            setUpperPosition(std::max(newPosition, lowerValue() + 1));
            break;
        case FreeMovement:
            if (newPosition < d->lower) {
                d->swapControls();
                setLowerPosition(newPosition);
            } else {
                setUpperPosition(newPosition);
            }
            break;
        }
    }
    event->accept();
}

void QxtSpanSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    // Emits sliderReleased if a handle was down, which runs movePressedHandle().
    setSliderDown(false);
    d->lowerPressed = QStyle::SC_None;
    d->upperPressed = QStyle::SC_None;
    update();
}

void QxtSpanSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);

    // Groove and tick marks.
    QStyleOptionSlider opt;
    d->initStyleOption(&opt);
    opt.sliderValue = 0;
    opt.sliderPosition = 0;
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    painter.drawComplexControl(QStyle::CC_Slider, opt);

    // The span between the handles' centres, 4 pixels across.
    opt.sliderPosition = d->lowerPos;
    const QRect lr = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int minv = d->pick(lr.center());
    opt.sliderPosition = d->upperPos;
    const QRect ur = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int maxv = d->pick(ur.center());
    const QPoint c = QRect(lr.center(), ur.center()).center();

    QRect spanRect;
    if (orientation() == Qt::Horizontal)
        spanRect = QRect(QPoint(minv, c.y() - 2), QPoint(maxv, c.y() + 1));
    else
        spanRect = QRect(QPoint(c.x() - 2, minv), QPoint(c.x() + 1, maxv));
    d->drawSpan(&painter, spanRect);

    // The handle pressed last lies on top.
    if (d->lastPressed == LowerHandle) {
        // Before any press lastPressed is NoHandle, and the upper handle is drawn on top.
        d->drawHandle(&painter, UpperHandle);
        d->drawHandle(&painter, LowerHandle);
    } else {
        d->drawHandle(&painter, LowerHandle);
        d->drawHandle(&painter, UpperHandle);
    }
}
