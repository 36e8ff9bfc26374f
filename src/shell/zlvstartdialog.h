#ifndef ZLVSTARTDIALOG_H
#define ZLVSTARTDIALOG_H

#include "projectsessionuser.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class COMResizer;
class ProjectSession;
class QLabel;
class ConfigData;
class QLineEdit;
class QListWidgetItem;

namespace Ui {
class ZLVStartDialog;
}

// The first window of a run without a project, and the window of the main
// window's New command: create a project (name and location), open a project
// file, or pick a recent project. Once a project has been created or loaded
// it emits sigShowMainDlg() and closes as accepted.
//
// Input errors are written into the fields themselves; a field that shows an
// error keeps Confirm refused until the user edits it, so the error text is
// never taken for a name or a folder.
//
// The project is made, opened and settled by a project session: the main
// window's, or at the start of a run, before the main window has one, a
// session of the dialog's own that ends when the dialog hands over.
class ZLVStartDialog : public QDialog, private ProjectSessionUser
{
    Q_OBJECT
public:
    explicit ZLVStartDialog(QWidget* parent = nullptr);
    ~ZLVStartDialog() override;

    bool checkInput();
    void showNewProjectPanel(bool show);
    void initDefaultProject();

    // True while the field shows an input error.
    bool hasInputError(const QLineEdit* field) const { return m_fieldsWithError.contains(field); }

    // The first "new project<n>" (n = 1, 2, ...) that names no folder in location.
    static QString freeProjectName(const QString& location);
    // Any of the characters a project name or location must not contain.
    static bool containsForbiddenCharacter(const QString& text);
    // True when a project name holds a path separator ("/" or "\\").
    static bool containsPathSeparator(const QString& name);

    // Shows why the file cannot be opened as a project; false when it can.
    bool refuseUnopenable(const QString& path);

    // The session that makes and opens the project and asks its save
    // question first; replaceSettled: the caller has asked that question already.
    void useProjectSession(ProjectSession* session, bool replaceSettled = false);

signals:
    void sigShowMainDlg();
    // The user closed the dialog: its close button or the window system.
    void sigClose();

public slots:
    // Every way of closing the dialog without a project ends as its close
    // button does: rejected, then sigClose(), so that the run ends with
    // the settings written.
    void reject() override;
    void on_pbClose_clicked();
    void on_pbNew_clicked(bool checked);
    void on_pbPreview_clicked();
    void on_pbConfirm_clicked();
    void on_pbCancel_clicked();
    void on_pbOpen_clicked();
    void onDoubleClickedItem(QListWidgetItem* item);
    void on_leName_returnPressed();
    void on_leLocal_returnPressed();
    void on_leName_textEdited(const QString& text);
    void on_leLocal_textEdited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The user's side of the dialog, replaceable in tests: the program's
    // message box (1 centre button, 0 right button, -1 closed; rightText
    // empty for a notice) and the two file choosers (empty: nothing chosen).
    virtual int showMessage(const QString& title, const QString& text, const QString& centerText,
                            const QString& rightText);
    virtual QString chooseProjectFile(const QString& startFolder);
    virtual QString chooseFolder(const QString& startFolder);

private:
    // Where the user asked to open a project file: Open or the recent list,
    // which words two of the refusals its own way.
    enum class OpenRoad { OpenButton, RecentList };

    // ProjectSessionUser: the session's questions are the dialog's message boxes.
    int ask(const QString& title, const QString& text, const QString& centerText, const QString& rightText) override;
    void waitForCopy() override {}

    void markInputError(QLineEdit* field, const QString& message);
    void markLocationError(const QString& message);
    void clearInputError(QLineEdit* field);
    ProjectSession& session();
    // Settles the open project before it is replaced; false keeps it.
    bool settleModifiedProject();
    // Shows why the file cannot replace the open project; false when it can.
    bool refuseOpening(const QString& path, OpenRoad road);
    // Replaces the open project by the file and hands over.
    void openProjectFile(const QString& path);
    // The project is made or opened: the main window takes over.
    void handOver();
    void fillRecentProjects();
    void showRecentEmptyState(bool empty);
    void retranslateEmptyState();

    Ui::ZLVStartDialog* ui;
    ConfigData* m_config;
    COMResizer* m_resizer;
    QLabel* m_noRecentLabel = nullptr;
    QSet<const QLineEdit*> m_fieldsWithError;
    QPointer<ProjectSession> m_session;
    std::unique_ptr<ProjectSession> m_ownSession;
    bool m_replaceSettled = false;
};

#endif // ZLVSTARTDIALOG_H
