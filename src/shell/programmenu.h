#ifndef PROGRAMMENU_H
#define PROGRAMMENU_H

#include <QCoreApplication>
#include <QStringList>

class QAction;
class QMenu;
class ZLVMainWidget;

// Builds the program menu that the caption's logo button opens: the
// window's commands with their keys, and the Recent Projects, Language and
// Help submenus as the edition has them; and gives them the texts of the
// language chosen. The menus and actions are the window's children, and
// each entry starts one of its commands. Its texts are the main window's
// and translate as such.
class ProgramMenu
{
    Q_DECLARE_TR_FUNCTIONS(ZLVMainWidget)
public:
    explicit ProgramMenu(ZLVMainWidget* window);

    QMenu* menu() const { return m_popupMenu; }
    QMenu* recentMenu() const { return m_recentMenu; }
    // Adds an entry for each project, the newest (the last) first; an
    // entry's data is its path.
    void addRecentProjects(const QStringList& newestLast);
    // Texts after a language change; the home edition keeps its own.
    void retranslate();

private:
    void createActions(ZLVMainWidget* window);
    void createMenus(ZLVMainWidget* window);

    QMenu* m_fileMenu = nullptr;
    QMenu* m_popupMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;

    QAction* m_newAct = nullptr;
    QAction* m_openAct = nullptr;
    QAction* m_saveAct = nullptr;
    QAction* m_saveAsAct = nullptr;
    QAction* m_previewAct = nullptr;
    QAction* m_publishAct = nullptr;
    QAction* m_exitAct = nullptr;
    QAction* m_englishAct = nullptr;
    QAction* m_japaneseAct = nullptr;
    QAction* m_aboutAct = nullptr;
    QAction* m_companyAct = nullptr;
    QAction* m_updateAct = nullptr;
    QAction* m_helpAct = nullptr;
};

#endif // PROGRAMMENU_H
