#ifndef CIRCLESLIDER_H
#define CIRCLESLIDER_H

#include <QColor>
#include <QRectF>
#include <QWidget>

// A round range selector: two handles on a dial choose a lower and an upper
// value (the allowed pan range of a scene in degrees); a small reset button
// selects the whole circle.
class CircleSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double lowerValue READ getLowerValue WRITE setLowerValue)
    Q_PROPERTY(double upperValue READ getUpperValue WRITE setUpperValue)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor)
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor)
    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle)
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    enum PressedHandle { PressedNone = 0, PressedLower = 1, PressedUpper = 2 };

    explicit CircleSlider(QWidget* parent = nullptr);

    double getMinValue() const { return m_minValue; }
    double getMaxValue() const { return m_maxValue; }
    double getLowerValue() const { return m_lowerValue; }
    double getUpperValue() const { return m_upperValue; }
    int getPrecision() const { return m_precision; }
    int getScaleMajor() const { return m_scaleMajor; }
    int getScaleMinor() const { return m_scaleMinor; }
    int getStartAngle() const { return m_startAngle; }
    int getEndAngle() const { return m_endAngle; }
    QColor getBgColor() const { return m_bgColor; }
    QColor getUsedColor() const { return m_usedColor; }
    QColor getTextColor() const { return m_textColor; }
    int pressedHandle() const { return m_pressedHandle; }
    bool isResetHovered() const { return m_resetHovered; }

    QSize minimumSizeHint() const override;

    // The value the dial shows at a point in widget pixels.
    double valueAt(const QPointF& pos) const;
    // Which handle a press at pos would take.
    int handleAt(const QPointF& pos) const;
    // The widget-pixel point of a value at a distance (in dial units) from the centre.
    QPointF pointForValue(double value, double radius) const;
    // The reset button's rectangle in dial coordinates (known after painting).
    QRectF resetRect() const { return m_resetRect; }
    // Scale labels in painting order (an exact 0 gets none).
    QStringList scaleLabels() const;

public slots:
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setLowerValue(double lowerValue);
    void setLowerValue(int lowerValue);
    void setUpperValue(double upperValue);
    void setUpperValue(int upperValue);
    void setValue(double value);
    void setPrecision(int precision);
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);
    void setBgColor(const QColor& bgColor);
    void setUsedColor(const QColor& usedColor);
    void setTextColor(const QColor& textColor);

signals:
    void lowerValueChanged(int value);
    void upperValueChanged(int value);
    void spanChanged(int lower, int upper);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double scaleSpan() const;
    double dialScale() const;
    QPointF toDial(const QPointF& pos) const;
    bool isInResetButton(const QPointF& pos) const;
    void drawScale(QPainter* painter);
    void drawScaleNumbers(QPainter* painter);
    void drawDisc(QPainter* painter);
    void drawSector(QPainter* painter);
    void drawLowerHandle(QPainter* painter);
    void drawUpperHandle(QPainter* painter);
    void drawResetButton(QPainter* painter);
    void updateResetRect();

    double m_minValue = 0;
    double m_maxValue = 360;
    double m_lowerValue = 110;
    double m_upperValue = 190;
    int m_precision = 0;
    int m_scaleMajor = 12;
    int m_scaleMinor = 5;
    int m_startAngle = 0;
    int m_endAngle = 0;
    QColor m_bgColor = QColor(153, 153, 153, 20);
    QColor m_usedColor;
    QColor m_textColor = QColor(229, 229, 229, 255);

    QColor m_lowerHandleColor = Qt::red;
    QColor m_upperHandleColor = Qt::green;
    QRectF m_resetRect;
    bool m_resetHovered = false;
    int m_pressedHandle = PressedNone;
};

#endif // CIRCLESLIDER_H
