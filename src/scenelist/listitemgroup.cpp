/*
 * Shows one group as a tile that lives in one of two states. Without a form it has no child
 * widgets, keeps its name, look and menu flag in members and lets its list's stamp paint them;
 * with a form, the same values go to real widgets. Changes are stored in the members first and
 * then passed to the widget or to update(), which is why ensureForm() can switch a tile over at
 * any moment. Name edits go to the group as they are typed, and the tile reads the name back from
 * there.
 */
#include "listitemgroup.h"

#include "groupmanger.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "scenefileformat.h"
#include "scenelistdragdrop.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "thumbnailloader.h"
#include "zlvfileutils.h"
#include "zlvtrace.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QWheelEvent>

namespace {

// Places of the form's parts that the tile needs without its form.
const QRect kMosaicRect(0, 0, 236, 118);
const QRect kNameRect(2, 118, 232, 32);

} // namespace

ListItemGroup::ListItemGroup(QWidget* parent)
    : ListItemAbs(parent)
{
    setObjectName(QStringLiteral("ListItemGroup"));
    setWindowTitle(QStringLiteral("Form"));
    resize(TileWidth, TileHeight);
    m_nType = IT_Group;
    setAcceptDrops(true);
}

void ListItemGroup::buildForm()
{
    auto makeButton = [this](const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        // A click on a button then leaves the keyboard focus with the mask or the name field.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    // Created bottom to top, so the stacking order follows.
    m_leName = new QLineEdit(this);
    m_leName->setObjectName(QStringLiteral("leName"));
    m_leName->setGeometry(kNameRect);
    m_leName->setAlignment(Qt::AlignCenter);
    m_leName->setMaxLength(SceneFileFormat::NameLengthLimit);
    m_leName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_leName->setMaximumSize(286, 40);
    // Stays disabled until setRenaming(true) raises and enables it.
    m_leName->setEnabled(false);
    m_frameList = new QFrame(this);
    m_frameList->setObjectName(QStringLiteral("frameList"));
    m_frameList->setGeometry(kMosaicRect);
    m_frameList->setFrameShape(QFrame::StyledPanel);
    m_frameList->setFrameShadow(QFrame::Raised);
    // Covers the mosaic and the name field, which ends at 118 + 32 = 150, within the mask's height
    // of 152. The buttons are made after it and so lie above it, where they can be pressed.
    m_lbMask = new QLabel(this);
    m_lbMask->setObjectName(QStringLiteral("lbMask"));
    m_lbMask->setGeometry(0, 0, 236, 152);
    m_lbMask->setFocusPolicy(Qt::StrongFocus);
    m_pbDel = makeButton("pbDel", 216, 95, 15, 18);
    m_pbDel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbMenu = makeButton("pbMenu", 204, 6, 24, 24);
    m_pbTop = makeButton("pbTop", 191, 95, 15, 18);
    m_pbTop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Connects the on_leName_ and on_pb slots by object name, so the children must exist and be
    // named by now. A second call would connect them twice; ensureForm() prevents that by building
    // only once.
    QMetaObject::connectSlotsByName(this);
}

void ListItemGroup::ensureForm()
{
    // The frame doubles as the sign that the form exists.
    if (m_frameList)
        return;
    buildForm();
    m_leName->setContextMenuPolicy(Qt::NoContextMenu);
    cancelRenameOnEscape(m_leName);
    m_leName->setText(m_shownName);
    if (!m_look.isEmpty())
        m_lbMask->setProperty("look", m_look);
    // Children made after their parent is shown stay hidden until shown.
    m_leName->show();
    m_frameList->show();
    m_lbMask->show();
    m_pbDel->hide();
    m_pbTop->hide();
    m_pbMenu->setVisible(m_bMenuShown);
    // Repaints the tile without the stamp's picture, since paintEvent() returns at once from now
    // on.
    update();
}

void ListItemGroup::becomeStamp()
{
    // A tile with a form returns early from paintEvent(), so the stamp never looks for a stamp of
    // its own.
    ensureForm();
    setAcceptDrops(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbMask->setFocusPolicy(Qt::NoFocus);
    // Shown, so that painting with it needs no layout pass, but out of sight.
    move(-4 * TileWidth, -4 * TileHeight);
    applyLook("unselected");
    show();
}

void ListItemGroup::showRestingState(const QByteArray& look, const QString& name, bool menuShown)
{
    // An empty look leaves the stamp with the look it has.
    if (!look.isEmpty())
        applyLook(look.constData());
    // The same tile is often painted many times in a row; comparing first spares the field a
    // needless change and repaint.
    if (m_leName->text() != name)
        m_leName->setText(name);
    m_pbMenu->setVisible(menuShown);
}

void ListItemGroup::paintEvent(QPaintEvent* event)
{
    if (m_frameList || !m_pList)
        return;
    ListItemGroup* stamp = m_pList->groupStamp();
    if (!stamp)
        return;
    // One stamp serves the whole list and still holds the state of the tile painted before, so it
    // has to be loaded immediately before it is rendered.
    stamp->showRestingState(m_look, m_shownName, m_bMenuShown);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // With the world matrix on, the stamp's painting follows this tile's
    // place in the window; without it the stamp would paint at the
    // window's origin.
    painter.setWorldMatrixEnabled(true);
    // Draws the stamp's children only, without its window background, so the background of this
    // tile stays.
    stamp->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void ListItemGroup::initUI(GroupManger* group)
{
    if (!group || !group->getData())
        return;
    m_nId = group->getGroupId();
    m_group = group;
    setFixedSize(TileWidth, TileHeight);
    // Without a list there is no stamp to paint this tile, so it needs its own widgets from the
    // start.
    if (!m_pList)
        ensureForm();

    const QList<SceneManage*> scenes = group->getSortedScenes();
    SceneListWidget* mosaic = nullptr;
    for (SceneManage* scene : scenes) {
        // Scenes that are not main scenes get no thumbnail of their own in the mosaic.
        if (!scene->isMainScene())
            continue;
        // The mosaic and its adding bracket are opened by the first main scene, so a group without
        // one creates neither, and endAddingTiles() is called exactly when beginAddingTiles() was.
        if (!mosaic) {
            mosaic = ensureThumbList();
            mosaic->beginAddingTiles();
        }
        mosaic->addSceneItem(scene, -1, true);
    }
    if (mosaic)
        mosaic->endAddingTiles();
    showStoredName();
    applyLook("unselected");
}

// The mosaic is a list of its own, a dozen widgets: an empty group goes
// without until its first scene comes, so that a project of many empty groups
// does not make them all.
SceneListWidget* ListItemGroup::ensureThumbList()
{
    if (m_pThumbList)
        return m_pThumbList;
    ensureForm();
    // Made without a parent; adding it to the frame's layout below hands it to the frame, which
    // then owns it.
    m_pThumbList = new SceneListWidget();
    m_pThumbList->setListType(LT_GroupThumb);
    m_pThumbList->initFlowLayout(0, 4, 2);
    m_pThumbList->initList();
    auto* box = new QHBoxLayout(m_frameList);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pThumbList);
    // A child added to a visible frame stays hidden until it is shown, while one added to a hidden
    // frame appears together with it.
    if (m_frameList->isVisible())
        m_pThumbList->show();
    return m_pThumbList;
}

QFontMetrics ListItemGroup::nameMetrics()
{
    // Measures with the tile's own field if there is one, otherwise with the stamp's, so that
    // eliding a name builds no form. Only a tile that has neither builds one.
    if (m_leName)
        return m_leName->fontMetrics();
    ListItemGroup* stamp = m_pList ? m_pList->groupStamp() : nullptr;
    if (!stamp) {
        ensureForm();
        return m_leName->fontMetrics();
    }
    // A font from a style sheet takes effect on polishing; measuring before that would use the
    // wrong widths.
    stamp->ensurePolished();
    return stamp->m_leName->fontMetrics();
}

void ListItemGroup::showStoredName()
{
    GroupManger* g = group();
    const QString name = (g && g->getData()) ? g->getData()->group_name : QString();
    // Cut to 232 - 4 = 228 pixels. The result may end in an ellipsis, so the full name has to be
    // read from the group and never from here.
    m_shownName = nameMetrics().elidedText(name, Qt::ElideRight, kNameRect.width() - 4);
    if (m_leName)
        m_leName->setText(m_shownName);
    else
        update();
}

void ListItemGroup::addSceneThumb(SceneManage* scene)
{
    ensureThumbList()->addSceneItem(scene, -1, true);
}

void ListItemGroup::followGroup()
{
    GroupManger* g = group();
    if (!g)
        return;
    QList<SceneManage*> scenes;
    const QList<SceneManage*> sorted = g->getSortedScenes();
    for (SceneManage* scene : sorted) {
        if (scene->isMainScene())
            scenes.append(scene);
    }
    // With neither a mosaic nor a scene to show, the tile stays without a form. An existing mosaic
    // is still given the empty list, so that it can follow a group that has lost its scenes.
    if (!m_pThumbList && scenes.isEmpty())
        return;
    ensureThumbList()->showThumbnailsOf(scenes);
}

void ListItemGroup::showThumbnailOf(SceneManage* scene)
{
    // Nothing is created here: a tile without a mosaic has no thumbnail to renew.
    if (m_pThumbList && scene)
        ThumbnailLoader::showOn(m_pThumbList->thumbnails().value(scene->getSceneId()), scene);
}

void ListItemGroup::setRenaming(bool renaming)
{
    if (renaming)
        ensureForm();
    else if (!m_leName) {
        // A tile without a field has nothing to put back, so clearing the flag is enough and no
        // form is built for it.
        m_bRenaming = false;
        return;
    }
    m_bRenaming = renaming;
    if (renaming) {
        GroupManger* g = group();
        m_leName->raise();
        m_leName->setEnabled(true);
        m_leName->setFocus();
        // Has to come before the next line, which fills the field from m_nameBeforeRename. The
        // field held the elided name until now; editing that would store the shortened text as the
        // group's name.
        rememberNameBeforeRename((g && g->getData()) ? g->getData()->group_name : QString());
        m_leName->setText(m_nameBeforeRename);
        m_leName->selectAll();
    } else {
        m_leName->deselect();
        // Taking the focus from the field makes it emit editingFinished, so
        // on_leName_editingFinished() may run in the middle of this method; the lines below then
        // repeat its steps.
        m_lbMask->setFocus();
        showStoredName();
        m_leName->lower();
        m_leName->setEnabled(false);
    }
}

void ListItemGroup::restoreName(const QString& name)
{
    // The typed text has already reached the group letter by letter, so returning to an earlier
    // name takes another rename.
    if (GroupManger* g = group())
        g->renameGroup(name);
}

void ListItemGroup::startRename()
{
    setRenaming(true);
}

int ListItemGroup::getInsertLocal()
{
    GroupManger* g = group();
    return (g && g->getData()) ? g->getData()->group_insert_local : 0;
}

int ListItemGroup::sceneCount()
{
    GroupManger* g = group();
    return g ? g->getSceneCount(true) : 0;
}

QString ListItemGroup::itemName()
{
    // Outside a rename this is the elided text, which can differ from the group's full name.
    return m_leName ? m_leName->text() : m_shownName;
}

void ListItemGroup::onListTypeChanged(ListType listType)
{
    qCDebug(zlvTrace) << "ListItemGroup::onListTypeChanged" << listType;
    m_bMenuShown = (listType == LT_Manage || listType == LT_GroupEdit);
    if (m_pbMenu)
        m_pbMenu->setVisible(m_bMenuShown);
    else
        update();
}

void ListItemGroup::onSelectionChanged()
{
    // Losing the selection also ends a rename in progress, so a field does not stay open on an
    // unselected tile.
    applySelectionLook();
    if (!m_bSelected && m_bRenaming)
        setRenaming(false);
}

void ListItemGroup::on_leName_returnPressed()
{
    setRenaming(false);
}

void ListItemGroup::on_leName_editingFinished()
{
    if (group())
        showStoredName();
    m_lbMask->setFocus();
    m_leName->lower();
}

// Emitted for typing only and not for setText(), so showing the elided name in the field never
// writes it to the group.
void ListItemGroup::on_leName_textEdited(const QString& text)
{
    if (GroupManger* g = group())
        g->renameGroup(text);
}

void ListItemGroup::on_pbDel_clicked()
{
    // The button takes the mouse press itself and mousePressEvent() does not see it, so the tile
    // is recorded here before the signal goes out.
    recordAsPressed();
    emit sigDeleteItems();
}

void ListItemGroup::on_pbTop_clicked()
{
    recordAsPressed();
    emit sigTopItems();
    m_lbMask->setFocus();
}

void ListItemGroup::on_pbMenu_clicked()
{
    recordAsPressed();
    // The button sits at (204, 6), so the menu point is (122, 34) in the tile, 4 pixels below the
    // button's lower edge at 30.
    emit sigShowMenu(mapToGlobal(m_pbMenu->pos() + QPoint(-82, 28)));
}

void ListItemGroup::enterEvent(QEvent* event)
{
    ensureForm();
    applyLook("hover");
    const ListType t = listType();
    const bool buttons = (t == LT_Manage || t == LT_GroupEdit);
    m_pbDel->setVisible(buttons);
    m_pbTop->setVisible(buttons);
    ListItemAbs::enterEvent(event);
}

void ListItemGroup::leaveEvent(QEvent* event)
{
    applySelectionLook();
    // The two buttons are made together, so one check covers both; a tile without a form has none
    // to hide.
    if (m_pbDel) {
        m_pbDel->hide();
        m_pbTop->hide();
    }
    ListItemAbs::leaveEvent(event);
}

void ListItemGroup::mousePressEvent(QMouseEvent* event)
{
    handlePress(event, kMosaicRect);
}

void ListItemGroup::mouseReleaseEvent(QMouseEvent* event)
{
    handleRelease(event);
}

void ListItemGroup::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const ListType t = listType();
        // The tile starts no drag itself; it only arms the list's drag handling, and only in the
        // two list types where groups may be moved.
        if (m_pList && (t == LT_Manage || t == LT_GroupEdit))
            m_pList->dragDrop().setArmed(true);
        if (m_bRenaming)
            setRenaming(false);
    }
    // Ignored, so that the move travels on to the parent widget.
    event->ignore();
}

void ListItemGroup::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleDoubleClick(event);
}

void ListItemGroup::moveEvent(QMoveEvent* event)
{
    ListItemAbs::moveEvent(event);
    emit sigItemMoved();
}

void ListItemGroup::resizeEvent(QResizeEvent* event)
{
    handleResize(event);
}

void ListItemGroup::wheelEvent(QWheelEvent* event)
{
    if (m_pThumbList)
        m_pThumbList->scrollBy(event->angleDelta().y());
    // Accepted even without a mosaic, so turning the wheel over a group does not scroll the list
    // around it.
    event->accept();
}

void ListItemGroup::dragEnterEvent(QDragEnterEvent* event)
{
    // Tiles dragged here may show the merge look, which the mask carries.
    if (event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        ensureForm();
    handleDragEnter(event, listType() == LT_SceneEdit);
}

void ListItemGroup::dragLeaveEvent(QDragLeaveEvent* event)
{
    applySelectionLook();
    m_bDropArmed = false;
    ListItemAbs::dragLeaveEvent(event);
}

void ListItemGroup::dropEvent(QDropEvent* event)
{
    // A drop counts only while the tile is armed. The flag is cleared before anything else, so one
    // arming serves one drop.
    if (!m_bDropArmed)
        return;
    m_bDropArmed = false;
    // The payload carries pointers to tiles, which only this type holds; other mime data gives
    // null here and the drop is left unaccepted.
    auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!payload)
        return;
    // The signal takes a list it may change, while the payload is const, so the receivers get a
    // copy.
    QList<ListItemAbs*> items = payload->m_lstItems;
    event->acceptProposedAction();
    emit sigMergeToGroup(this, items);
}
