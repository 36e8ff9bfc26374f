/*
 * Declares the working half of the span slider, which shares its fields openly with the slider.
 * Values are what setSpan() has committed; positions are where the handles are drawn, and the two
 * differ during a drag without tracking.
 */
#ifndef QXTSPANSLIDERPRIVATE_H
#define QXTSPANSLIDERPRIVATE_H

#include "qxtspanslider.h"

#include <QAbstractSlider>
#include <QObject>
#include <QStyle>

class QPainter;
class QStylePainter;
class QStyleOptionSlider;

// The state of a QxtSpanSlider: its two values, the handle positions while
// dragging and which handle is pressed.
class QxtSpanSliderPrivate : public QObject
{
    Q_OBJECT
public:
    explicit QxtSpanSliderPrivate(QxtSpanSlider* slider);

    void initStyleOption(QStyleOptionSlider* option,
                         QxtSpanSlider::SpanHandle handle = QxtSpanSlider::UpperHandle) const;
    int pick(const QPoint& pt) const;
    int pixelPosToRangeValue(int pos) const;
    void handleMousePress(const QPoint& pos, QStyle::SubControl& control, int value,
                          QxtSpanSlider::SpanHandle handle);
    void drawHandle(QStylePainter* painter, QxtSpanSlider::SpanHandle handle) const;
    void setupPainter(QPainter* painter, Qt::Orientation orientation, qreal x1, qreal y1, qreal x2,
                      qreal y2) const;
    void drawSpan(QStylePainter* painter, const QRect& rect) const;
    void triggerAction(QAbstractSlider::SliderAction action, bool main);
    void swapControls();

    // May exceed upper between swapControls() and the next setSpan().
    int lower = 0;
    int upper = 0;
    int lowerPos = 0;
    int upperPos = 0;
    // Set at a press and valid for that drag only, like position below.
    int offset = 0;
    int position = 0;
    QxtSpanSlider::SpanHandle lastPressed = QxtSpanSlider::NoHandle;
    // The handle that keys along the slider's direction move; it changes only in swapControls().
    QxtSpanSlider::SpanHandle mainControl = QxtSpanSlider::LowerHandle;
    QStyle::SubControl lowerPressed = QStyle::SC_None;
    QStyle::SubControl upperPressed = QStyle::SC_None;
    QxtSpanSlider::HandleMovementMode movement = QxtSpanSlider::FreeMovement;
    // Stays true while a drag has not yet settled which of two coinciding handles moves.
    bool firstMovement = false;
    bool blockTracking = false;

public slots:
    void updateRange(int min, int max);
    void movePressedHandle();

private:
    // Also the QObject parent, so it outlives this object.
    QxtSpanSlider* m_slider;
};

#endif // QXTSPANSLIDERPRIVATE_H
