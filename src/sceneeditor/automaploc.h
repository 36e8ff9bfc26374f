#ifndef AUTOMAPLOC_H
#define AUTOMAPLOC_H

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// The GPS bar under the earth map: "match the map location from GPS" and
// the scope it applies to (current scene, current group, all scenes).
class AutoMapLoc : public QWidget
{
    Q_OBJECT
public:
    explicit AutoMapLoc(QWidget* parent = nullptr);

    // Shows the state without emitting; a scope outside 0 to 2 shows 0.
    void setAutoMapLoc(bool bChecked, int nScope);
    // Whether the shown scene's picture carried a position; without one the
    // bar says why the scene is not placed.
    void setScenePositionKnown(bool known);
    QString noPositionNote() const;

signals:
    void sigAutoGPSChanged(bool bChecked, int nScope);

public slots:
    void on_chkAutoMapLoc_toggled(bool checked);
    void on_comboScope_currentIndexChanged(int index);

private:
    QCheckBox* m_check = nullptr;
    QComboBox* m_scope = nullptr;
    QLabel* m_noPosition = nullptr;
    bool m_silent = false;
};

#endif // AUTOMAPLOC_H
