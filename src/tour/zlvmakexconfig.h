#ifndef ZLVMAKEXCONFIG_H
#define ZLVMAKEXCONFIG_H

#include "navbuttons.h"

#include <QList>
#include <QWidget>

class MainDlgConfig;
struct ModelChange;
class MenuContentList;
class ButtonSetFolders;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;

// The skin page of the main window: the player's navigation buttons per
// device, button style (built-in or an imported set), UI layout, menu style,
// location and entries. It shows what the tour settings store holds and
// changes the store through its methods, redrawing when the store says it
// changed; once a project's settings are read it has the store settle them
// to what the page can show.
class ZLVMakeXconfig : public QWidget
{
    Q_OBJECT
public:
    explicit ZLVMakeXconfig(QWidget* parent = nullptr);

    // Imports a ZIP of button pictures as a new style; false when refused.
    bool importCustomSkin(const QString& zipPath);
    void deleteCustomSkin(int setId);
    void showCustomSkinInfo();
    // The program's own button sets are in <folder>/Custom/btn: the
    // program's working folder unless set.
    void setWorkingFolder(const QString& folder) { m_workingFolder = folder; }
    QString workingFolder() const;
    // Imported sets go into <folder>/Custom/btn: the user's data folder
    // unless set.
    void setUserDataFolder(const QString& folder) { m_userDataFolder = folder; }
    // The folder whose Custom/btn holds the chosen button set, which the
    // configuration names.
    QString chosenButtonSetHome() const;
    QString customSetFolder(int setId) const;
    QString customSetPreview(int setId) const;

    MenuContentList* menuContentList() const { return m_menuList; }
    QButtonGroup* buttonStyleGroup() const { return m_styleGroup; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The program's message box; tests answer it.
    virtual int showMessage(const QString& title, const QString& text, const QString& button);
    virtual QString chooseZipFile();

private slots:
    void onLoadData();
    void onAddCustomSkin();
    void on_pbLayoutPC_clicked();
    void on_pbLayoutPhone_clicked();
    void on_pbLayoutPad_clicked();
    void on_pbMenuStylePC_clicked();
    void on_pbMenuStylePhone_clicked();
    void on_pbMenuStylePad_clicked();

private:
    template <typename Flags>
    QFrame* buildNavFrame(const char* name, const char* prefix, const NavDevice<Flags>& device,
                          QList<QCheckBox*>* list);
    QWidget* buildGallery(const char* contentsName, QHBoxLayout** row);
    QWidget* buildDeviceSwitch(QLabel** title, const char* names[3], QPushButton* buttons[3],
                               QStackedWidget** stack, const char* stackName);
    void buildForm();
    void retranslate();
    void initButtonStyles();
    void addCustomTile(int setId, int position);
    void initUILayouts(int device);
    void initMenuStyles(int device);
    // The menu-style pictures show the menu in the program's language.
    void showMenuStylePictures();
    void syncGroups(const QList<QButtonGroup*>& groups, int id);
    void showDevice(QStackedWidget* stack, QPushButton* const buttons[3], int page);
    void showHoverPreview(QWidget* tile);
    // The boxes' edits of the store.
    void connectNavBoxes();
    void onPhoneButtonToggled(int index, bool checked);
    // Shows what the store holds; the controls' signals change nothing meanwhile.
    void showStore();
    template <typename Flags>
    void showNavFlags(const QList<QCheckBox*>& boxes, const NavDevice<Flags>& device, const Flags& flags);
    void onModelChanged(const ModelChange& change);
    int nextCustomSetId() const;
    ButtonSetFolders buttonSetFolders() const;

    MainDlgConfig* m_store = nullptr;
    QString m_workingFolder;
    QString m_userDataFolder;
    QString m_lastZipFolder;

    bool m_showing = false;
    bool m_menuListChanging = false;

    // The bar's box first, then one box per button of the device's table.
    QList<QCheckBox*> m_pcBoxes;     // chbpc_0 .. chbpc_12
    QList<QCheckBox*> m_phoneBoxes;  // chbphone_0 .. chbphone_8
    QList<QCheckBox*> m_padBoxes;    // chbpanel_0 .. chbpanel_7

    QLabel* m_lbIconStyle = nullptr;
    QHBoxLayout* m_styleRow = nullptr;
    QButtonGroup* m_styleGroup = nullptr;
    QWidget* m_addTile = nullptr;

    QLabel* m_lbUILayout = nullptr;
    QPushButton* m_layoutButtons[3] = {};
    QStackedWidget* m_layoutStack = nullptr;
    QHBoxLayout* m_layoutRows[3] = {};
    QList<QButtonGroup*> m_layoutGroups; // PC, phone, pad

    QLabel* m_lbMenuStyle = nullptr;
    QPushButton* m_menuStyleButtons[3] = {};
    QStackedWidget* m_menuStyleStack = nullptr;
    QHBoxLayout* m_menuStyleRows[3] = {};
    QList<QButtonGroup*> m_menuStyleGroups; // PC, phone, pad

    QLabel* m_lbMenu = nullptr;
    QFrame* m_frmMenuContent = nullptr;
    MenuContentList* m_menuList = nullptr;
    QLabel* m_lbMenuLocation = nullptr;
    QRadioButton* m_menuPos[3] = {};
    QButtonGroup* m_menuPosGroup = nullptr;

    QLabel* m_hoverPreview = nullptr;
};

#endif // ZLVMAKEXCONFIG_H
