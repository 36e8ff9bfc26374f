#ifndef TOURKEYPOINTSLIST_H
#define TOURKEYPOINTSLIST_H

#include <QWidget>

class GuidePoint;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SceneManage;
class TourKeyPointWgt;
class TourProcessWgt;

// The key points of the guided tour, floating at the right of the Guide
// tab: one numbered row per point of the project's guide list, in its order,
// each followed by its process row: the time the tour stays on the point,
// the last point's too, and between two points a button that inserts a
// point there. Its header plays the tour, opens the guide settings and folds
// the list. Rows and the project's guide list change together.
//
// Layout of the body with n points: row k and process row k for k = 1..n,
// then a stretch (row k at index 2k - 2, process row k at 2k - 1).
class TourKeyPointsList : public QWidget
{
    Q_OBJECT
public:
    explicit TourKeyPointsList(QWidget* parent = nullptr);

    // Appends a row for a point already in the project's guide list.
    void addKeyPoint(GuidePoint* point);
    // Makes a new point at that 1-based place (2 up to the count), with the
    // scene of setScene; -1 does nothing.
    void insertKeyPoint(int number);
    // The first call adds a row for every point of the project; later calls
    // do nothing.
    void loadGuidePoints();
    void setScene(SceneManage* scene) { m_scene = scene; }
    SceneManage* scene() const { return m_scene; }
    // Checks the number button of that row, when there is one.
    void checkKeyPoint(int number);
    void setPlayChecked(bool checked);
    QPoint playButtonPos() const;
    QSize playButtonSize() const;
    bool isShrunk() const { return m_shrunk; }

    // The rows in order (for the editor and its tests).
    QList<TourKeyPointWgt*> rows() const;
    // The number of the checked row, 0 when none is.
    int checkedNumber() const;

signals:
    void sigShrink(bool bShrink);
    void sigShowSettingDlg();
    void sigPlay();
    void sigEdit();
    void sigGuideArrChanged();
    void sigChangeFocus(int id);

public slots:
    void deleteKeyPoint(TourKeyPointWgt* pKeyPoint);
    void on_pbPlay_toggled(bool checked);
    void on_pbSettings_clicked();
    void on_pbShrink_toggled(bool checked);

private:
    void buildForm();
    TourKeyPointWgt* makeRow(GuidePoint* point);
    TourProcessWgt* makeProcessRow(GuidePoint* point);
    void ensureButtonGroup();
    void renumber(QAbstractButton* button, int number);
    TourKeyPointWgt* rowOfButton(QAbstractButton* button) const;
    void removeFromLayout(QWidget* widget);
    void onKeyPointClicked(int number);
    // Only a process row with a point below it offers to insert one.
    void showInsertButtons();

    QFrame* m_frameHeader = nullptr;
    QLabel* m_lbTourLine = nullptr;
    QPushButton* m_pbPlay = nullptr;
    QPushButton* m_pbSettings = nullptr;
    QPushButton* m_pbShrink = nullptr;
    QScrollArea* m_scrollAreaKeyPoints = nullptr;
    QWidget* m_listKeyPoints = nullptr;
    QFrame* m_frameBody = nullptr;
    QVBoxLayout* m_keyPointLayout = nullptr;
    QButtonGroup* m_numberButtons = nullptr;
    SceneManage* m_scene = nullptr;
    bool m_shrunk = false;
    bool m_loaded = false;
};

#endif // TOURKEYPOINTSLIST_H
