#ifndef ZLVEDITGROUPDIALOG_H
#define ZLVEDITGROUPDIALOG_H

#include <QDialog>

class GroupManger;
class QKeyEvent;
class QLabel;
class QPushButton;
class QFrame;
class SceneListWidget;
class SceneManage;

// Edits the scenes of one group: a frameless, maximised, modal dialog with
// the group's scenes as tiles. What it arranges the model announces, and
// the scenes page behind it follows from that; what only the page can do
// (dissolve or delete the whole group) the dialog asks for by a signal.
class ZLVEditGroupDialog : public QDialog
{
    Q_OBJECT

public:
    ZLVEditGroupDialog(int kind, QWidget* parent = nullptr);

    void setGroup(GroupManger* group);
    int groupId() const { return m_nGroupId; }
    bool isEditMode() const { return m_bEditMode; }
    SceneListWidget* sceneList() const { return m_pList; }

signals:
    void sigEditStateChanged(bool bEdit);
    void sigSceneToRoot(int sceneId);
    void sigDelScene(int sceneId);
    void sigMoveItem(int indexOld, int indexNew);
    void sigDissolveGroup();
    void sigDelGroup();
    void sigDissolveSister();
    void sigSisterSceneToGroup(SceneManage* pScene, int nInsertIdx);
    void sigCountChanged();
    void sigClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_pbBack_clicked();
    void on_pbEdit_clicked();
    void on_pbDissolve_clicked();
    void onDissolveGroup();
    void onCountChange();
    void onDelGroup();

private:
    void buildForm();

    SceneListWidget* m_pList = nullptr;
    int m_nKind = 0;
    int m_nGroupId = -1;
    bool m_bEditMode = false;

    QFrame* m_captionFrame = nullptr;
    QLabel* m_lbGroupName = nullptr;
    QPushButton* m_pbBack = nullptr;
    QLabel* m_lbCount = nullptr;
    QLabel* m_lbText = nullptr;
    QPushButton* m_pbEdit = nullptr;
    QPushButton* m_pbDissolve = nullptr;
    QFrame* m_frameScene = nullptr;
};

#endif // ZLVEDITGROUPDIALOG_H
