/*
 * Turns mouse, drag and key events on a tile into selection changes, renaming, looks and signals.
 * A press notes in m_nPendingClick what the click means, and the release carries it out through
 * the list's selection, except in the scene editor's strip, where the press itself selects. Looks
 * are names set as a property on the mask label, which the rules from lookStyleSheet() match.
 * Calls that need the list are skipped while the tile has none.
 */
#include "listitemabs.h"

#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "zlvfileutils.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>

ListItemAbs::ListItemAbs(QWidget* parent)
    : QWidget(parent)
{
}

ListItemAbs::~ListItemAbs()
{
    // Nobody may hear from a tile that is going away.
    disconnect(this, nullptr, nullptr, nullptr);
}

QString ListItemAbs::allTileStyleSheets()
{
    static const QString sheets = ZLVFileUtils::loadQss(QStringLiteral("ListItemAdd.qss"))
        + ZLVFileUtils::loadQss(QStringLiteral("ListItemScene.qss"))
        + ZLVFileUtils::loadQss(QStringLiteral("ListItemGroup.qss"));
    return sheets;
}

// This look and the three below share a 2-pixel border and a 6-pixel radius, so switching between
// them does not change the border's size.
QString ListItemAbs::unselectedLook()
{
    return QStringLiteral("border: 2px solid #1c1f24;border-radius: 6px;background: transparent;");
}

QString ListItemAbs::selectedLook()
{
    return QStringLiteral("border: 2px solid white;border-radius: 6px;background: transparent;");
}

QString ListItemAbs::hoverLook()
{
    return QStringLiteral("border: 2px solid white;border-radius: 6px;background: rgba(255, 255, 255, 20%);");
}

QString ListItemAbs::mergeTargetLook()
{
    return QStringLiteral("border: 2px dashed white;border-radius: 6px;background: rgba(255, 255, 255, 20%);");
}

ListType ListItemAbs::listType() const
{
    return m_pList ? m_pList->listType() : LT_None;
}

void ListItemAbs::recordAsPressed()
{
    if (m_pList)
        m_pList->selection().setPressedItem(this);
}

// Each look becomes one rule, such as #lbMask[look="hover"]{border: 2px solid white;...}, so a
// mask label must bear the object name lbMask to be matched.
QString ListItemAbs::lookStyleSheet()
{
    const auto rule = [](const char* look, const QString& declarations) {
        return QStringLiteral("#lbMask[look=\"%1\"]{%2}").arg(QLatin1String(look), declarations);
    };
    return rule("unselected", unselectedLook()) + rule("selected", selectedLook()) + rule("hover", hoverLook())
        + rule("merge", mergeTargetLook());
}

QString ListItemAbs::currentLook() const
{
    return QString::fromLatin1(m_look);
}

void ListItemAbs::applyLook(const char* look)
{
    // Compares the text, not the pointer. A repeated look ends here, which spares the re-polish
    // below.
    if (m_look == look)
        return;
    m_look = look;
    QLabel* mask = maskLabel();
    if (!mask) {
        // A tile without a mask paints its look itself.
        update();
        return;
    }
    mask->setProperty("look", m_look);
    // Qt does not match property selectors anew when a property changes; without this pair the
    // mask would keep its former look.
    mask->style()->unpolish(mask);
    mask->style()->polish(mask);
    mask->update();
}

// Also the way back from a hover or merge look to the one that fits the selection.
void ListItemAbs::applySelectionLook()
{
    applyLook(m_bSelected ? "selected" : "unselected");
}

// Shift wins over Ctrl when both are held. A plain press on a selected tile starts renaming and
// leaves PC_None, so the release does not reduce a selection of several tiles to this one.
void ListItemAbs::handlePress(QMouseEvent* event, const QRect& renameArea)
{
    recordAsPressed();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (listType() == LT_SceneEdit) {
        if (event->buttons() & Qt::LeftButton) {
            event->accept();
            m_nPendingClick = PC_SelectOnly;
            if (m_pList)
                m_pList->selection().selectOnly(this);
        }
        // The strip leaves here for the other buttons too, so a right press there does not set
        // m_bRightPressed.
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        if (mods & Qt::ShiftModifier) {
            m_nPendingClick = PC_Range;
        } else if (mods & Qt::ControlModifier) {
            m_nPendingClick = PC_Toggle;
            if (m_pList)
                m_pList->selection().setPressedItem(nullptr);
        } else if (m_bSelected) {
            if (m_bRenaming) {
                if (renameArea.contains(event->pos()))
                    setRenaming(false);
            } else {
                setRenaming(true);
            }
            m_nPendingClick = PC_None;
        } else {
            m_nPendingClick = PC_SelectOnly;
        }
    } else if (event->buttons() & Qt::RightButton) {
        m_bRightPressed = true;
    }
}

void ListItemAbs::handleDoubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The first press of a double-click on a selected tile may have just begun renaming, so that
    // ends before listeners hear of the double-click.
    if (m_bRenaming)
        setRenaming(false);
    emit sigItemDblClick();
    event->accept();
}

void ListItemAbs::handleResize(QResizeEvent* event)
{
    // While renaming, the stored name is not shown again, so a resize leaves the text being typed
    // alone.
    if ((scene() || group()) && !m_bRenaming)
        showStoredName();
    QWidget::resizeEvent(event);
    emit sigItemMoved();
}

void ListItemAbs::handleRelease(QMouseEvent* event)
{
    if (m_pList)
        m_pList->dragDrop().setArmed(false);
    if (m_bRightPressed) {
        // Recorded again so that this tile is the pressed one when the menu's listeners run.
        recordAsPressed();
        m_bRightPressed = false;
        emit sigShowMenu(mapToGlobal(event->pos()));
        return;
    }
    switch (m_nPendingClick) {
    case PC_SelectOnly:
        // In the strip the press has already selected the tile; the release only accepts the
        // event.
        if (m_pList && listType() != LT_SceneEdit)
            m_pList->selection().selectOnly(this);
        event->accept();
        break;
    case PC_Toggle:
        if (m_pList)
            m_pList->selection().toggle(this);
        event->accept();
        break;
    case PC_Range:
        if (m_pList)
            m_pList->selection().selectRange(this);
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
    m_nPendingClick = PC_None;
}

void ListItemAbs::handleDragEnter(QDragEnterEvent* event, bool acceptOnlyInThisRole)
{
    if (!event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    if (acceptOnlyInThisRole) {
        event->accept();
        return;
    }
    const auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    // A tile dragged alone over itself is accepted but not armed, so it does not become its own
    // merge target.
    if (payload && payload->m_lstItems.size() == 1 && payload->m_lstItems.first() == this) {
        event->accept();
        return;
    }
    event->acceptProposedAction();
    if (event->mimeData()->data(MimeData4SceneLstDrag::mimeType()) == MimeData4SceneLstDrag::marker()) {
        if (maskLabel())
            applyLook("merge");
        m_bDropArmed = true;
    }
}

// The field gets its key presses before the tile does, so the tile watches it through an event
// filter.
void ListItemAbs::cancelRenameOnEscape(QLineEdit* field)
{
    m_renameField = field;
    field->installEventFilter(this);
}

void ListItemAbs::rememberNameBeforeRename(const QString& name)
{
    m_nameBeforeRename = name;
}

// Qt sends Polish before a widget is first shown, so a tile outside a list has its child widgets
// by then.
bool ListItemAbs::event(QEvent* event)
{
    // Only a list has a stamp to paint a tile without its form.
    if (event->type() == QEvent::Polish && !m_pList)
        ensureForm();
    return QWidget::event(event);
}

bool ListItemAbs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_renameField && m_bRenaming && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        restoreName(m_nameBeforeRename);
        setRenaming(false);
        // Stops Escape here; passed on, it could reach a parent dialog and close it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
