#ifndef AUTOMAPLOC_H
#define AUTOMAPLOC_H

#include <QWidget>

class QCheckBox;
class QComboBox;

// The GPS bar under the earth map: "match the map location from GPS" and
// the scope it applies to (current scene, current group, all scenes).
class AutoMapLoc : public QWidget
{
    Q_OBJECT
public:
    explicit AutoMapLoc(QWidget* parent = nullptr);

    // Shows the state without emitting; a scope outside 0 to 2 shows 0.
    void setAutoMapLoc(bool bChecked, int nScope);

signals:
    void sigAutoGPSChanged(bool bChecked, int nScope);

public slots:
    void on_chkAutoMapLoc_toggled(bool checked);
    void on_comboScope_currentIndexChanged(int index);

private:
    QCheckBox* m_check = nullptr;
    QComboBox* m_scope = nullptr;
    bool m_silent = false;
};

#endif // AUTOMAPLOC_H
