#ifndef ZLVMAINWIDGET_H
#define ZLVMAINWIDGET_H

#include "projectsessionuser.h"
#include "publishrunuser.h"
#include "updatecheck.h"

#include <QString>
#include <QWidget>

#include <memory>

class ConfigData;
class LanguageSwitch;
class MainDlgConfig;
class ZLVMakeXconfig;
class MaskWidget;
class ProgressDialog;
class ProgramMenu;
class ProjectSession;
class PublishFiles;
class PublishRunner;
class QAction;
class QMenu;
class QScrollArea;
class SavedNotice;
class UpdateCheck;
class WindowFrame;
class ZLVLogicConfirmWidget;
class ZLVSceneManage;
class ZLVSetIssueWidget;

namespace Ui {
class ZLVMainWidget;
}

// The program's main window: a frameless window with its own caption (logo
// button with the program menu, Preview, Publish, window buttons, caption
// text), a column of page buttons and the stack of pages. It owns them and
// hands each job to a class of its own, answering their questions with its
// dialogs: the frame and caption to WindowFrame, the note of a save to
// SavedNotice, the building of the menu to ProgramMenu, a language change
// to LanguageSwitch, the project as a whole (new, open, recent, save, save
// as, autosave and the close with its save question) to ProjectSession, and
// the Publish command to PublishRunner.
class ZLVMainWidget : public QWidget,
                      private ProjectSessionUser,
                      private PublishRunUser,
                      private UpdateCheckAnswers
{
    Q_OBJECT
public:
    explicit ZLVMainWidget(QWidget* parent = nullptr);
    ~ZLVMainWidget() override;

    // Opens a project file the way every command does (recent entry, Open,
    // a dropped file, the command line): an already open project, a missing
    // file or a project of the other edition is reported; a modified open
    // project is offered for saving first. The window stays open in every
    // case.
    void openProject(const QString& path);
    // Loads an existing project file into the model and records it as recent.
    void loadProject(const QString& path);
    // Copies the open project to a new folder behind a loading dialog.
    void saveProjectAs(const QString& path);
    // Default folders, the Recent Projects entries and the interface language from the settings.
    void loadRecentProjects();
    // Stores the folders, the language and the open project in the settings.
    void rememberProject();
    // The system asked the program to end: a modified project is saved
    // without a question, for no one may be there to answer. False when
    // something could not be saved (the cause is logged).
    bool endOnTermination();
    // Asks the update service whether a newer version exists (foreign
    // edition only); bAuto is the check made when the window is shown.
    void checkForUpdate(bool bAuto);

    // Builds the tour configuration ("Config/config.txt") of the open project.
    // False (after showing why) when it could not be written: the caller
    // must not go on to the preview, the publish run or the player pages.
    // listed: where a publish write's list of files to copy goes.
    [[nodiscard]] bool writeTourConfig(bool publish, bool initPlay, PublishFiles* listed = nullptr);
    bool isPublishRunning() const;

    // Writes the published tour's cover, "Scene/upload.jpg" (640 x 320), from
    // the preview picture of the scene and adds it to files. False when the
    // scene or its picture is missing.
    [[nodiscard]] static bool writeCoverPicture(int sceneId, PublishFiles& files);

    // The caption text: product name, version and project file name joined
    // by hyphens; empty while no project is open.
    static QString captionText();

    // Autosave interval in milliseconds (60000 by default).
    void setAutosaveInterval(int msec);
    int autosaveInterval() const;
    // True from the start of a save until the project manager reports its end.
    bool isSaving() const;

    QMenu* programMenu() const;
    QMenu* recentProjectsMenu() const;
    QWidget* currentPage() const;
    QWidget* sceneManagePage() const { return m_sceneManage; }
    QWidget* logicPage() const { return m_logicPage; }
    // The relationship map's browser view; null until the map was first shown.
    ZLVLogicConfirmWidget* logicMap() const { return m_logicMap; }
    ZLVMakeXconfig* skinPage() const { return m_skinPage; }
    QWidget* setIssuePage() const;

signals:
    void sigClose();

public slots:
    void slotPreviewProject();
    void slotIssueProject();
    void slotExit();
    void slotUpdate();
    void loadUIConfig();
    void saveUIConfig();
    void slotSaveAsProject();
    void slotNewProject();
    void slotOpenProject(QAction* action);
    void slotOpenAct();
    void slotSaveProject();
    void on_pbClose_clicked();
    void on_pbFabu_clicked();
    void on_pbMaximized_clicked(bool checked);
    void on_pbMinimal_clicked();
    void on_pbYulan_clicked();
    void on_pbLogo_clicked();
    void slotChinese();
    void slotEnglish();
    void slotJapanese();
    void slotGerman();
    void slotSpanish();
    void slotFrench();
    void slotSoft();
    void slotCompany();
    void slotHelp();
    void onLoadFinished();
    void onError(QString error);
    void onIssuePathOverride(QString strPath, QString question);
    void on_pbManageScene_clicked();
    void on_pbHotPints_clicked();
    void on_pbLogic_clicked();
    void on_pbSelectUI_clicked();
    void on_pbSetIssue_clicked();
    void onUpdateFeedback(QString str, bool bAuto);
    void on_pbTest_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The user's side of the window, replaceable in tests: the program's
    // message box (1 centre button, 0 right button, -1 closed; rightText
    // empty for a notice) and the two file choosers (empty: nothing chosen).
    virtual int showMessage(const QString& title, const QString& text, const QString& centerText,
                            const QString& rightText = QString());
    virtual QString chooseProjectFile(const QString& startFolder);
    virtual QString chooseSaveAsPath(const QString& startFolder);
    // Opens a local file or a web page with the desktop's handler.
    bool openWithDesktop(const QUrl& url) override;
    // Opens the folder of a tour published without upload; where that
    // cannot be done, or problems were reported, the user is told where it is.
    void showPublishedFolder(const QString& folder, bool complete, bool openFolder);
    QString folderNotOpenedText(const QString& folder) const;
    // Holds the caller in the publish run's modal progress dialog until it closes.
    void runPublishProgress(ProgressDialog* dialog) override;
    // Shows several problems at once, in a list the user can copy.
    void showProblemList(const QString& title, const QStringList& problems) override;
    // Shows the address of an uploaded tour.
    void showPublishSuccess(QString url) override;
    // Announces a newer version in the update dialog, modally.
    void showUpdateDialog(const QString& version, const QString& notes) override;
    // Tells why a check the user asked for failed; true when the user wants to try again.
    bool offerUpdateCheckAgain(const QString& problem) override;
    void showLatestVersionNotice() override;
    // The publish build of the configuration, with its list of files.
    bool writeTourConfigForPublish(PublishFiles& files) override;

private:
    void retranslateActions();
    void switchLanguage(int language);
    void layoutCaption();
    void setSkinIcons();
    void selectPageButton(QWidget* button);
    void showPage(QWidget* page);
    void setScenesMode(int mode);
    int firstSceneId() const override;

    void onProgressStep(int count, int numCount);
    void reloadLogicPage();

    // The questions of the project session and the publish run, through this window's message box.
    int ask(const QString& title, const QString& text, const QString& centerText,
            const QString& rightText) override;
    // The loading dialog, until the session's copy has ended.
    void waitForCopy() override;

    Ui::ZLVMainWidget* ui;
    WindowFrame* m_frame = nullptr;
    std::unique_ptr<SavedNotice> m_savedNotice;
    MaskWidget* m_mask = nullptr;
    ConfigData* m_config = nullptr;
    MainDlgConfig* m_mainDlgConfig = nullptr;
    ProjectSession* m_session = nullptr;
    std::unique_ptr<ProgramMenu> m_programMenu;
    std::unique_ptr<LanguageSwitch> m_language;

    QWidget* m_sceneManage = nullptr;
    QWidget* m_logicPage = nullptr;
    ZLVLogicConfirmWidget* m_logicMap = nullptr;
    ZLVMakeXconfig* m_skinPage = nullptr;
    QScrollArea* m_skinScrollArea = nullptr;
    ZLVSetIssueWidget* m_setIssuePage = nullptr;

    std::unique_ptr<PublishRunner> m_publishRunner;
    UpdateCheck* m_updateCheck = nullptr;
};

#endif // ZLVMAINWIDGET_H
