/*
 * Creates one set of actions on the main window and arranges them in two menus, the File menu and
 * the popup handed out by menu(). Both hold the same action objects, so a text set in
 * retranslate() or a project added to the recent submenu shows in either. The edition decides
 * which entries are placed and whether texts change later. Actions must exist before the menus are
 * built, and the menus before recent projects are added.
 */
#include "programmenu.h"

#include "runtimeinfo.h"
#include "serviceendpoints.h"
#include "zlvmainwidget.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace {

// Kept out of tr(), so the name reads the same in every language; only the "About " before it is
// translated.
const char* const kCompanyName = "Orlavi";

bool isHomeEdition()
{
    // Edition 1 is the home edition; callers here treat any other number as foreign.
    return RunTimeInfo::instance()->getEdition() == 1;
}

// An entry of the menu that runs one of the window's commands.
QAction* newCommand(ZLVMainWidget* window, const QString& text, void (ZLVMainWidget::*command)(),
                    QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    // The window owns the action; ProgramMenu keeps plain pointers and deletes nothing, so they
    // are valid only while the window lives.
    auto* action = new QAction(text, window);
    // UnknownKey stands for "no key", so commands such as Preview get no shortcut.
    if (key != QKeySequence::UnknownKey)
        action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, window, command);
    return action;
}

} // namespace

ProgramMenu::ProgramMenu(ZLVMainWidget* window)
{
    // createMenus() places the action pointers that createActions() sets; in the other order it
    // would add null actions.
    createActions(window);
    createMenus(window);
}

void ProgramMenu::createActions(ZLVMainWidget* window)
{
    m_newAct = newCommand(window, tr("New Project"), &ZLVMainWidget::slotNewProject, QKeySequence::New);
    m_openAct = newCommand(window, tr("Open Project"), &ZLVMainWidget::slotOpenAct, QKeySequence::Open);
    m_saveAct = newCommand(window, tr("Save Project"), &ZLVMainWidget::slotSaveProject, QKeySequence::Save);
    m_saveAsAct =
        newCommand(window, tr("Save Project as..."), &ZLVMainWidget::slotSaveAsProject, QKeySequence::SaveAs);
    m_previewAct = newCommand(window, tr("Preview"), &ZLVMainWidget::slotPreviewProject);
    m_publishAct = newCommand(window, tr("Publish"), &ZLVMainWidget::slotIssueProject);

    // Built without newCommand() because its connection must be queued: slotExit then runs from
    // the event loop, after the triggered signal has returned, and not inside the action's own
    // emission.
    m_exitAct = new QAction(tr("Exit"), window);
    m_exitAct->setShortcut(QKeySequence::Quit);
    QObject::connect(m_exitAct, &QAction::triggered, window, &ZLVMainWidget::slotExit, Qt::QueuedConnection);

    // The window's key handler takes Ctrl+S, Ctrl+N and Ctrl+O; these two keys
    // work through their actions, also while the menu is closed.
    window->addAction(m_saveAsAct);
    window->addAction(m_exitAct);

    // Each language is named in its own language: the user looking for it
    // may not read the one shown now.
    m_englishAct = newCommand(window, QStringLiteral("English"), &ZLVMainWidget::slotEnglish);
    m_japaneseAct = newCommand(window, QString::fromUtf8("日本語"), &ZLVMainWidget::slotJapanese);

    m_aboutAct = newCommand(window, tr("About Orlavi Zelvano"), &ZLVMainWidget::slotSoft);
    m_companyAct = newCommand(window, tr("About ") + QLatin1String(kCompanyName), &ZLVMainWidget::slotCompany);
    m_updateAct = newCommand(window, tr("Check for Update..."), &ZLVMainWidget::slotUpdate);
    m_helpAct = newCommand(window, tr("Help Topics..."), &ZLVMainWidget::slotHelp, QKeySequence::HelpContents);

    // Auto-repeat is off, so holding the keys down asks for one save instead of a series.
    auto* saveKey = new QShortcut(QKeySequence::Save, window);
    saveKey->setAutoRepeat(false);
    QObject::connect(saveKey, &QShortcut::activated, window, &ZLVMainWidget::slotSaveProject);
}

void ProgramMenu::createMenus(ZLVMainWidget* window)
{
    const bool foreign = !isHomeEdition();
    m_fileMenu = new QMenu(tr("File"), window);
    m_fileMenu->addAction(m_newAct);
    m_fileMenu->addAction(m_openAct);
    m_fileMenu->addAction(m_saveAct);
    m_fileMenu->addAction(m_saveAsAct);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_previewAct);
    m_fileMenu->addAction(m_publishAct);
    m_fileMenu->addSeparator();
    m_recentMenu = m_fileMenu->addMenu(tr("Recent Projects"));
    m_recentMenu->setObjectName(QStringLiteral("menuRecentProjects"));
    m_fileMenu->addSeparator();
    // In the home edition m_languageMenu stays null; the two language actions exist but are in no
    // menu.
    if (foreign) {
        m_languageMenu = m_fileMenu->addMenu(tr("Language"));
        m_languageMenu->setObjectName(QStringLiteral("menuLanguage"));
        m_languageMenu->addAction(m_englishAct);
        m_languageMenu->addAction(m_japaneseAct);
    }
    m_helpMenu = m_fileMenu->addMenu(tr("help"));
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));
    m_helpMenu->addAction(m_helpAct);
    m_helpMenu->addSeparator();
    // The maker's site only where a real address is configured.
    if (ServiceEndpoints::isConfigured())
        m_helpMenu->addAction(m_companyAct);
    if (foreign)
        m_helpMenu->addAction(m_updateAct);
    // When neither the company nor the update entry was added, this separator directly follows the
    // previous one; QMenu shows such neighbours as one by default.
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAct);
    m_fileMenu->addAction(m_exitAct);

    m_popupMenu = new QMenu(tr("File"), window);
    m_popupMenu->setObjectName(QStringLiteral("menuProgram"));
    // This copies the list of actions as it stands now: an action added to m_fileMenu later would
    // not appear in the popup. Submenus are shared through their menu action, so their later
    // entries do appear.
    m_popupMenu->addActions(m_fileMenu->actions());
}

void ProgramMenu::addRecentProjects(const QStringList& newestLast)
{
    // Walks from the end: for the list a, b, c the index runs 2, 1, 0 and the entries read c, b,
    // a. An empty list starts at -1 and adds nothing. Entries are appended, so a second call adds
    // to those already there.
    for (int i = newestLast.size() - 1; i >= 0; --i) {
        QAction* entry = m_recentMenu->addAction(newestLast.at(i));
        entry->setData(newestLast.at(i));
    }
}

void ProgramMenu::retranslate()
{
    if (isHomeEdition())
        return;
    // The English and Japanese entries are left out below, as their names are fixed.
    m_newAct->setText(tr("New Project"));
    m_openAct->setText(tr("Open Project"));
    m_saveAct->setText(tr("Save Project"));
    m_saveAsAct->setText(tr("Save Project as..."));
    m_previewAct->setText(tr("Preview"));
    m_publishAct->setText(tr("Publish"));
    m_recentMenu->setTitle(tr("Recent Projects"));
    // Null when the menus were built for the home edition.
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
    m_helpMenu->setTitle(tr("help"));
    m_aboutAct->setText(tr("About Zelvano"));
    m_companyAct->setText(tr("About ") + QLatin1String(kCompanyName));
    m_updateAct->setText(tr("Check for Update"));
    m_helpAct->setText(tr("Help Center"));
    m_exitAct->setText(tr("Exit"));
}
