#ifndef TOURPROCESSWGT_H
#define TOURPROCESSWGT_H

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// The row below a key point: the time the tour stays on that point, and a
// button on its line that inserts a new point after it.
class TourProcessWgt : public QWidget
{
    Q_OBJECT
public:
    explicit TourProcessWgt(QWidget* parent = nullptr);

    int number() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    void setTimeSpan(int seconds);
    QPushButton* insertButton() const { return m_pbInsert; }
    QSpinBox* spinBox() const { return m_spinTimeSpan; }

signals:
    // A new point is to follow point number.
    void sigInsert(int number);
    void sigEdit(TourProcessWgt* pProcess);
    void sigTimeSpanChanged(int nTimeSpan);

public slots:
    void on_spinTimeSpan_valueChanged(int arg1);
    void on_pbEdit_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* m_line = nullptr;
    QLabel* m_lbClock = nullptr;
    QSpinBox* m_spinTimeSpan = nullptr;
    QLabel* m_lbTimeSpan = nullptr;
    QPushButton* m_pbEdit = nullptr;
    QPushButton* m_pbInsert = nullptr;
    int m_number = 0;
    int m_timeSpan = 5;
};

#endif // TOURPROCESSWGT_H
