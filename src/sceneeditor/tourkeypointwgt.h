#ifndef TOURKEYPOINTWGT_H
#define TOURKEYPOINTWGT_H

#include <QWidget>

class QLineEdit;
class QPushButton;
class TourProcessWgt;

// One row of the key-point list: the point's number (a button that focuses
// it), its name and a delete button. The process row below it shows the
// point's time span and carries its number too.
class TourKeyPointWgt : public QWidget
{
    Q_OBJECT
public:
    explicit TourKeyPointWgt(QWidget* parent = nullptr);

    QString name() const;
    void setName(const QString& name);
    QPushButton* numberButton() const { return m_pbKeyPointNo; }
    int number() const { return m_number; }
    void setNumber(int number);
    TourProcessWgt* processWgt() const { return m_process; }
    // Null detaches; a row attached takes this row's number.
    void setProcessWgt(TourProcessWgt* process);

signals:
    void sigDel();
    void sigNameChanged(QString strNewName);

public slots:
    void on_leKeyPointName_editingFinished();
    void on_pbDel_clicked();

private:
    QPushButton* m_pbKeyPointNo = nullptr;
    QLineEdit* m_leKeyPointName = nullptr;
    QPushButton* m_pbDel = nullptr;
    int m_number = 0;
    TourProcessWgt* m_process = nullptr;
};

#endif // TOURKEYPOINTWGT_H
