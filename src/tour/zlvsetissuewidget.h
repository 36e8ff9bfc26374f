#ifndef ZLVSETISSUEWIDGET_H
#define ZLVSETISSUEWIDGET_H

#include <QSet>
#include <QString>
#include <QWidget>

class MainDlgConfig;
class QLineEdit;
struct ModelChange;

namespace Ui {
class ZLVSetIssueWidget;
}

// The "Publish Settings" page of the main window: tour title, output name and
// folder, background music, idle auto-rotation, the right-click menu's label
// and link, upload with its account login, opening the output afterwards and
// the initial display mode. Its fields show what the tour settings store
// (and, for the display mode, the project) holds, and an edit goes straight
// to the store's or the project's methods; the page redraws when they say
// what changed. Once a project's settings are read it has the store settle
// them to what the page can show. Only the account of the last login is the
// page's own.
class ZLVSetIssueWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZLVSetIssueWidget(QWidget* parent = nullptr);
    ~ZLVSetIssueWidget() override;

    QString tourTitle() const;
    // The output name, "issue" when the field is empty.
    QString fileName() const;
    // The publish folder as last typed (not trimmed, not defaulted).
    QString publishDir() const;
    bool isUploadChecked() const;
    bool isOpenOutputChecked() const;
    // From the last login; kept after a logout.
    QString accountId() const { return m_accountId; }
    QString accountKey() const { return m_accountKey; }
    bool isLoggedIn() const { return m_loggedIn; }

    // Shows the first problem of the title, output name and folder in a
    // message box and returns false; creates a missing publish folder.
    bool checkPublishSettings();
    // The same check without the message box: empty when the settings may
    // be published, otherwise the message to show.
    QString publishSettingsProblem();
    // publishSettingsProblem without making the folder.
    QString publishSettingsCheck() const;
    // The publish folder when the user must confirm it before anything is
    // written there: one outside the project that was not chosen for this
    // project on this computer in this program (a moved, copied or received
    // project names a folder of its former place or of its sender). Empty
    // when none is to be confirmed.
    QString publishFolderToConfirm() const;
    // Remembers the publish folder as chosen for this project on this
    // computer (PublishFolderApprovals).
    void rememberPublishFolder();

signals:
    void sigPreviewClicked();
    void sigPublishClicked();

public slots:
    void onLoadData();
    void onLoginData(QString id, QString format, QString userName, QString photo);
    void on_pbLogout_clicked();
    void on_pbMusic_clicked();
    void on_pbDir_clicked();
    void on_chbIssueVR_clicked();
    void on_pbPreview_clicked();
    void on_pbPublish_clicked();
    void on_pbDirLogo_clicked();
    void on_comboPubMode_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

    // The user's side of the page, replaceable in tests: the message box
    // (one button), the file and folder choosers (empty: nothing chosen) and
    // the account login.
    virtual void showHint(const QString& text);
    virtual QString chooseMusicFile(const QString& startFolder);
    virtual QString chooseFolder(const QString& startFolder);
    virtual QString chooseLogoFile(const QString& startFolder);
    virtual void openAccountLogin();

private:
    // Each control's edits go to the store's method for its field.
    void connectEdits();
    void connectText(QLineEdit* edit, void (MainDlgConfig::*set)(const QString&));
    // The logo position the three (hidden) boxes choose.
    QString logoPositionShown() const;
    // Shows what the store and the project hold; the controls' signals
    // change nothing meanwhile.
    void showStore();
    void onModelChanged(const ModelChange& change);
    void fillModeItems();
    // Copies the file into <project folder><subFolder>; a file of that name
    // there stays, and the copy then takes a name of its own. The copy's
    // path, or empty when it failed.
    [[nodiscard]] static QString copyIntoProject(const QString& file, const QString& subFolder);
    // Checks the publish folder against the project and the application;
    // empty when it may be used.
    QString publishFolderProblem(const QString& folder) const;

    Ui::ZLVSetIssueWidget* ui;
    MainDlgConfig* m_config;
    QString m_accountId;
    QString m_accountKey;
    QString m_userName;
    bool m_loggedIn = false;
    bool m_showing = false;
    // The publish folders the user typed or chose on this page for the
    // project open now (normalised).
    QSet<QString> m_foldersChosenHere;
};

#endif // ZLVSETISSUEWIDGET_H
