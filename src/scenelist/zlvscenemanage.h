#ifndef ZLVSCENEMANAGE_H
#define ZLVSCENEMANAGE_H

#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class SceneListWidget;

// The scenes page of the main window: a title row with the scene count, the
// "Operate" and "Sort" buttons, and the project's scene list below them.
// Mode 0 is scene management, mode 1 hotspot management.
class ZLVSceneManage : public QWidget
{
    Q_OBJECT

public:
    explicit ZLVSceneManage(QWidget* parent);
    explicit ZLVSceneManage(int mode = 0, QWidget* parent = nullptr);
    ~ZLVSceneManage() override;

    void setMode(int mode);
    int mode() const { return m_nMode; }

    // The first scene in tile order, -1 when the list has none.
    int firstSceneId() const;

    SceneListWidget* sceneList() const { return m_pList; }
    QString titleText() const;
    bool isOperateVisible() const;
    QMenu* sortMenu() const { return m_pSortMenu; }
    // Imports dropped picture files or opens a single dropped project file.
    void handleDroppedFiles(const QStringList& paths);

signals:
    void sigUpdateProgress(int nLoaded, int nTotal);
    void sigChangeLanguage();
    // A project file other than the open one was dropped on the page. The
    // owner opens it on its own road, which offers to save the open project
    // first and never replaces the model while a save is still reading it.
    void sigOpenProjectFile(QString path);

private slots:
    void onSceneCount();
    void onDataLoaded();
    void onImportEnded(int added);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildSortMenu();
    void retranslateSortMenu();

    void buildForm();
    void retranslate();

    QFrame* m_titleFrame = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_pbOperate = nullptr;
    QPushButton* m_pbSort = nullptr;
    QFrame* m_thumbFrame = nullptr;
    QVBoxLayout* m_pListLayout = nullptr;
    SceneListWidget* m_pList = nullptr;
    int m_nMode = 0;
    // Scenes the last import into the open project added.
    int m_addedByImport = 0;
    QMenu* m_pSortMenu = nullptr;
    QAction* m_pAscending = nullptr;
    QAction* m_pDescending = nullptr;
};

#endif // ZLVSCENEMANAGE_H
