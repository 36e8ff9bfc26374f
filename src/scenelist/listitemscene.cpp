/*
 * Shows one scene as a tile with its picture, name, hotspot count, marks and a dot for each
 * hotspot, and writes name edits and a new picture back to the scene. initUI() binds the scene,
 * fills the members that hold the shown values and connects the signals through which later
 * changes arrive. While m_lbMask is null there are no child widgets, and paintEvent() loads those
 * members into the list's shared stamp and renders it; once ensureForm() has built the widgets,
 * changes go to them directly. Hovering, pressing, renaming, group editing and tiles dragged onto
 * it all build the form.
 */
#include "listitemscene.h"

#include "abstracthotspot.h"
#include "mimedata4scenelstdrag.h"
#include "flowlayout.h"
#include "projectmanger.h"
#include "scenefileformat.h"
#include "scenelistdragdrop.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "scenepicturereplacer.h"
#include "thumbnailloader.h"
#include "zlvfileutils.h"
#include "zlvtrace.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QApplication>

#include <cmath>

namespace {

// Rounds to the nearest integer, halves upward.
int roundHalfUp(double v)
{
    // 2.5 gives 3 and -2.5 gives -2, whereas std::round would take the latter to -3.
    return static_cast<int>(std::floor(v + 0.5));
}

// Places of the form's parts that the tile needs without its form.
const QRect kImageRect(2, 2, 232, 116);
const QRect kNameRect(2, 118, 232, 32);

} // namespace

ListItemScene::ListItemScene(QWidget* parent)
    : ListItemAbs(parent)
{
    setObjectName(QStringLiteral("ListItemScene"));
    setWindowTitle(QStringLiteral("Form"));
    resize(TileWidth, TileHeight);
    setFixedSize(TileWidth, TileHeight);
    setAcceptDrops(true);
}

void ListItemScene::buildForm()
{
    auto makeButton = [this](const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        // Fixed, as the picture is: a button being polished would otherwise
        // post its tile a layout request, and thousands of those, each
        // checked against a long event queue, cost seconds.
        b->setFixedSize(w, h);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto makeLabel = [this](const char* name, int x, int y, int w, int h) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        return l;
    };

    // Created bottom to top, so the stacking order follows.
    m_leName = new QLineEdit(this);
    m_leName->setObjectName(QStringLiteral("leName"));
    m_leName->setGeometry(kNameRect);
    m_leName->setAlignment(Qt::AlignCenter);
    m_leName->setMaxLength(SceneFileFormat::NameLengthLimit);
    m_leName->setEnabled(false);
    m_lbImage = makeLabel("lbImage", kImageRect.x(), kImageRect.y(), kImageRect.width(), kImageRect.height());
    m_lbImage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_lbImage->setScaledContents(true);
    // Fixed, so that a picture arriving asks its tile for no new layout.
    m_lbImage->setFixedSize(m_lbImage->size());
    m_lbMask = makeLabel("lbMask", 0, 0, 236, 152);
    // Not transparent for the mouse: it keeps the name field below it from
    // taking clicks until renaming raises the field.
    m_lbMask->setFocusPolicy(Qt::StrongFocus);
    m_pbTop = makeButton("pbTop", 191, 95, 15, 18);
    m_pbTop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbDel = makeButton("pbDel", 216, 95, 15, 18);
    m_pbDel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbMenu = makeButton("pbMenu", 204, 6, 24, 24);
    m_label = makeLabel("label", 4, 86, 30, 30);
    m_label->setAlignment(Qt::AlignCenter);
    m_pbMove = makeButton("pbMove", 0, 0, 30, 30);
    m_lbMapMark = makeLabel("lbMapMark", 4, 90, 22, 23);
    m_lbSisterMark = makeLabel("lbSisterMark", 175, 6, 24, 24);
    // These labels lie above the mask; without this attribute they would be the target of the
    // mouse instead of what is beneath them.
    for (QLabel* l : {m_label, m_lbMapMark, m_lbSisterMark})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Works by object name, so it follows the naming of the children. It must run once per tile,
    // or a click would call its slot twice; the check in ensureForm() sees to that.
    QMetaObject::connectSlotsByName(this);
}

void ListItemScene::ensureForm()
{
    // The mask is the sign used throughout for whether this tile has a form.
    if (m_lbMask)
        return;
    buildForm();
    m_leName->setContextMenuPolicy(Qt::NoContextMenu);
    cancelRenameOnEscape(m_leName);
    m_leName->setText(m_shownName);
    m_label->setText(m_hotspotCount);
    // The picture may not have arrived yet; readThumbnail() then puts it into the label when it
    // does.
    if (!m_thumbnail.isNull())
        m_lbImage->setPixmap(m_thumbnail);
    if (!m_look.isEmpty())
        m_lbMask->setProperty("look", m_look);
    // Children made after their parent is shown stay hidden until shown.
    m_leName->show();
    m_lbImage->show();
    m_lbMask->show();
    m_pbTop->hide();
    m_pbDel->hide();
    m_pbMenu->setVisible(m_bCountAndMenuShown);
    m_label->setVisible(m_bCountAndMenuShown);
    m_pbMove->setVisible(m_bMoveShown);
    m_lbMapMark->setVisible(m_bMapMark);
    m_lbSisterMark->setVisible(m_bSisterMark);
    // The dots are made last and so lie on top of the other children. Marks collected while the
    // tile had no form get their labels here.
    placeHpMarkLabels(m_hpMarkPlaces);
    update();
}

void ListItemScene::becomeStamp()
{
    // Must come first: the mask is used below, and with a form the stamp paints itself through its
    // children instead of asking for another stamp.
    ensureForm();
    setAcceptDrops(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbMask->setFocusPolicy(Qt::NoFocus);
    // Shown, so that painting with it needs no layout pass, but out of sight.
    move(-4 * TileWidth, -4 * TileHeight);
    applyLook("unselected");
    show();
}

// Loads the tile's stored state into the stamp, which still shows the tile painted before. A new
// visible property of a tile has to be copied here too, or tiles without a form would show their
// predecessor's value.
void ListItemScene::showRestingState(const ListItemScene& tile)
{
    if (!tile.m_look.isEmpty())
        applyLook(tile.m_look.constData());
    if (m_leName->text() != tile.m_shownName)
        m_leName->setText(tile.m_shownName);
    if (m_label->text() != tile.m_hotspotCount)
        m_label->setText(tile.m_hotspotCount);
    m_label->setVisible(tile.m_bCountAndMenuShown);
    m_pbMenu->setVisible(tile.m_bCountAndMenuShown);
    m_pbMove->setVisible(tile.m_bMoveShown);
    m_lbMapMark->setVisible(tile.m_bMapMark);
    m_lbSisterMark->setVisible(tile.m_bSisterMark);
    // The label has to be emptied for a tile without a picture, or it would show the previous
    // tile's picture.
    if (tile.m_thumbnail.isNull())
        m_lbImage->clear();
    else
        m_lbImage->setPixmap(tile.m_thumbnail);
    placeHpMarkLabels(tile.m_hpMarkPlaces);
}

void ListItemScene::paintEvent(QPaintEvent* event)
{
    // With a form the children paint themselves; without a list there is no stamp to borrow.
    if (m_lbMask || !m_pList)
        return;
    ListItemScene* stamp = m_pList->sceneStamp();
    if (!stamp)
        return;
    stamp->showRestingState(*this);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // With the world matrix on, the stamp's painting follows this tile's
    // place in the window; without it the stamp would paint at the
    // window's origin.
    painter.setWorldMatrixEnabled(true);
    // Renders the children only: the stamp's own background is left out, and the painter's clip
    // limits the work to the exposed region.
    stamp->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Meant to be called once per tile, as each call adds its own connections to the scene.
void ListItemScene::initUI(SceneManage* scene)
{
    if (!scene)
        return;
    qCDebug(zlvTrace) << "ListItemScene::initUI" << scene->getSceneId() << scene->getSceneName() << scene->hasSisters();
    m_nId = scene->getSceneId();
    m_scene = scene;
    // A tile outside a list has no stamp, so it cannot do without its own widgets.
    if (!m_pList)
        ensureForm();
    setSisterMark(scene->hasSisters());
    if (m_lbMask) {
        m_pbDel->hide();
        m_pbTop->hide();
        m_pbMove->hide();
    }
    // The picture comes through a callback, so nothing below may count on m_thumbnail being
    // filled.
    readThumbnail();
    showStoredName();
    showHotspotCount(scene->getHotspotCount());

    connect(scene, &SceneManage::sigSceneNameChanged, this, [this]() {
        if (!m_bRenaming) // the line being typed in already shows it
            showStoredName();
    });
    // The tile is the context object, so the connection ends with it. The scene is asked for anew
    // on each signal instead of being captured.
    connect(scene, &SceneManage::sigHPCountChange, this, [this]() {
        if (SceneManage* s = this->scene())
            showHotspotCount(s->getHotspotCount());
    });
    connect(scene, &SceneManage::sigUpdateAllHpMarks, this, &ListItemScene::updateHpMarks);

    applyLook("unselected");
    updateHpMarks();
}

QPoint ListItemScene::hpMarkPosition(double pan, double tilt, int width, int height)
{
    // Pan 0 to 360 spans the width, and tilt runs from 90 at the top to -90 at the bottom. In a
    // picture of 232 by 116, pan 90 and tilt 0 give u = 0.25 and v = 0.5, so the place is (58,
    // 58). Nothing is wrapped or clamped here, so a pan outside that range gives a place beyond
    // the picture.
    const double u = pan / 360.0;
    const double v = 1.0 - (tilt + 90.0) / 180.0;
    return QPoint(roundHalfUp(u * width), roundHalfUp(v * height));
}

void ListItemScene::updateHpMarks()
{
    // The places are built anew from the model, which also drops those added through addHpMark().
    m_hpMarkPlaces.clear();
    if (SceneManage* s = scene()) {
        const QList<AbstractHotspot*> hotspots = s->getHotspots();
        for (AbstractHotspot* hp : hotspots) {
            const AbstractHotspotData* d = hp->getHotspotData();
            // A hotspot without data gets no place, so an index in this list need not match the
            // hotspot's index in the scene.
            if (d)
                m_hpMarkPlaces.append(hpMarkPosition(d->pan, d->tilt, kImageRect.width(), kImageRect.height()));
        }
    }
    if (m_lbMask)
        placeHpMarkLabels(m_hpMarkPlaces);
    else
        update();
}

void ListItemScene::addHpMark(int x, int y)
{
    m_hpMarkPlaces.append(QPoint(x, y));
    if (m_lbMask)
        placeHpMarkLabels(m_hpMarkPlaces);
    else
        update();
}

void ListItemScene::placeHpMarkLabels(const QList<QPoint>& places)
{
    // Labels are reused by index and made only when they run out. With 5 labels and 7 places, two
    // are added; with 5 labels and 3 places, the first three are moved and the last two hidden.
    for (int i = 0; i < places.size(); ++i) {
        if (i == m_lstHpMarks.size()) {
            auto* dot = new QLabel(this);
            // Styled by the tiles' sheet: a sheet of its own would be parsed
            // and polished again for each of the thousands of marks of a big
            // project.
            dot->setObjectName(QStringLiteral("hpMark"));
            dot->setFixedSize(12, 12);
            dot->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_lstHpMarks.append(dot);
        }
        QLabel* dot = m_lstHpMarks.at(i);
        if (dot->pos() != places.at(i))
            dot->move(places.at(i));
        // Needed for new labels, which stay hidden under a visible parent, as well as for those
        // hidden by an earlier, shorter list.
        dot->show();
    }
    // The dots left over wait, hidden, for a scene with more hotspots.
    for (int i = places.size(); i < m_lstHpMarks.size(); ++i)
        m_lstHpMarks.at(i)->hide();
}

void ListItemScene::showHotspotCount(int count)
{
    // Kept as text, so the stamp can compare it with its label before changing anything.
    m_hotspotCount = QString::number(count);
    if (m_label)
        m_label->setText(m_hotspotCount);
    else
        update();
}

void ListItemScene::readThumbnail()
{
    ThumbnailLoader::readFor(this, m_scene, [this](const QPixmap& pixmap) {
        // Stored in either case, because a form built later and the stamp both take the picture
        // from here. Without a form, only a tile in sight is repainted; one out of sight paints
        // the stored picture once it is scrolled into view.
        m_thumbnail = pixmap;
        if (m_lbImage)
            ThumbnailLoader::showQuietly(m_lbImage, pixmap);
        else if (FlowLayout::isInSight(this))
            update();
    });
}

void ListItemScene::setMapMark(bool show)
{
    m_bMapMark = show;
    if (m_lbMapMark)
        m_lbMapMark->setVisible(show);
    else
        update();
}

void ListItemScene::setSisterMark(bool show)
{
    m_bSisterMark = show;
    // The item type changes together with the mark, so the two cannot disagree.
    m_nType = show ? IT_SisterScene : IT_Scene;
    if (m_lbSisterMark)
        m_lbSisterMark->setVisible(show);
    else
        update();
}

QString ListItemScene::storedName() const
{
    SceneManage* s = scene();
    return s ? s->getSceneName() : QString();
}

QFontMetrics ListItemScene::nameMetrics()
{
    // Tries the tile's own field, then the stamp's, and builds a form only if neither exists, so
    // naming thousands of tiles does not create their widgets.
    if (m_leName)
        return m_leName->fontMetrics();
    ListItemScene* stamp = m_pList ? m_pList->sceneStamp() : nullptr;
    if (!stamp) {
        ensureForm();
        return m_leName->fontMetrics();
    }
    // Applies the style sheet's font to the stamp and its children before it is measured.
    stamp->ensurePolished();
    return stamp->m_leName->fontMetrics();
}

void ListItemScene::showStoredName()
{
    // Leaves 232 - 4 = 228 pixels for the text. The elided result is for showing only;
    // storedName() gives the full name.
    m_shownName = nameMetrics().elidedText(storedName(), Qt::ElideRight, kNameRect.width() - 4);
    if (m_leName)
        m_leName->setText(m_shownName);
    else
        update();
}

void ListItemScene::setRenaming(bool renaming)
{
    if (renaming)
        ensureForm();
    else if (!m_leName) {
        // Without a field no rename can be open, so only the flag is reset and no form is built.
        m_bRenaming = false;
        return;
    }
    m_bRenaming = renaming;
    if (renaming) {
        m_leName->raise();
        m_leName->setEnabled(true);
        m_leName->setFocus();
        rememberNameBeforeRename(storedName());
        // Replaces the elided text by the full name before editing starts; otherwise the first
        // keystroke would store the shortened name in the scene.
        m_leName->setText(storedName());
        m_leName->selectAll();
    } else {
        m_leName->deselect();
        // Moves the focus off the field, which makes it emit editingFinished and may run
        // on_leName_editingFinished() before the next line.
        m_lbMask->setFocus();
        showStoredName();
        m_leName->lower();
        m_leName->setEnabled(false);
    }
}

void ListItemScene::restoreName(const QString& name)
{
    // Typing has already changed the scene's name, so the earlier name has to be written back to
    // the scene and not only to the field.
    if (SceneManage* s = scene())
        s->setSceneName(name);
}

void ListItemScene::startRename()
{
    setRenaming(true);
}

int ListItemScene::getInsertLocal()
{
    SceneManage* s = scene();
    return (s && s->getData()) ? s->getData()->scene_insert_local : 0;
}

int ListItemScene::sceneCount()
{
    SceneManage* s = scene();
    // Counts the scene itself plus its sisters: a sister count of 2 gives 3. A tile whose scene is
    // gone still counts as 1.
    return 1 + (s && s->hasSisters() ? s->getSisterCount() : 0);
}

QString ListItemScene::itemName()
{
    // Gives the text being typed during a rename and otherwise the elided name, so it is not a
    // reliable key for finding a scene.
    return m_leName ? m_leName->text() : m_shownName;
}

void ListItemScene::onListTypeChanged(ListType listType)
{
    // Stored before the form is checked, because the stamp and a form built later both read it.
    m_bCountAndMenuShown = (listType == LT_Manage || listType == LT_GroupEdit);
    if (m_lbMask) {
        m_label->setVisible(m_bCountAndMenuShown);
        m_pbMenu->setVisible(m_bCountAndMenuShown);
    } else {
        update();
    }
}

void ListItemScene::onSelectionChanged()
{
    applySelectionLook();
    // A deselected tile gives up its rename; what was typed so far is already in the scene.
    if (!m_bSelected && m_bRenaming)
        setRenaming(false);
}

void ListItemScene::onGroupEdit(bool bGroupEditMode)
{
    m_bMoveShown = bGroupEditMode;
    // The move button is pressed, not only seen.
    if (bGroupEditMode)
        ensureForm();
    // Null only when the mode is switched off on a tile without a form, since switching it on has
    // just built one.
    if (m_pbMove)
        m_pbMove->setVisible(bGroupEditMode);
}

void ListItemScene::on_leName_returnPressed()
{
    setRenaming(false);
}

void ListItemScene::on_leName_editingFinished()
{
    // Puts the scene's stored name, elided again, in place of the typed text.
    if (scene())
        showStoredName();
    m_lbMask->setFocus();
    m_leName->lower();
}

void ListItemScene::on_leName_textChanged(const QString& text)
{
    Q_UNUSED(text)
}

void ListItemScene::on_leName_textEdited(const QString& text)
{
    SceneManage* s = scene();
    // An empty text is not stored: if the user selects "Hall" and deletes it, the scene keeps
    // "Hall", and the field shows it again when editing ends. setText() does not trigger this
    // slot, so elided names never reach the scene.
    if (s && !text.isEmpty())
        s->setSceneName(text);
}

void ListItemScene::on_pbDel_clicked()
{
    // The press went to the button and not to the tile, so the tile is recorded before the
    // receivers of the signal act.
    recordAsPressed();
    emit sigDeleteItems();
}

void ListItemScene::on_pbTop_clicked()
{
    recordAsPressed();
    emit sigTopItems();
}

void ListItemScene::on_pbMenu_clicked()
{
    recordAsPressed();
    // Gives (204 - 82, 6 + 28) = (122, 34) in the tile, to the left of the button and 4 pixels
    // below it.
    const QPoint p = m_pbMenu->pos() + QPoint(-82, 28);
    emit sigShowMenu(mapToGlobal(p));
}

void ListItemScene::on_pbMove_clicked()
{
    emit sigSceneToRoot(this);
}

void ListItemScene::enterEvent(QEvent* event)
{
    // The hover buttons exist only in the form, so it has to be built before they are shown or
    // hidden below.
    ensureForm();
    applyLook("hover");
    const ListType t = listType();
    const bool buttons = (t == LT_Manage || t == LT_GroupEdit);
    m_pbDel->setVisible(buttons);
    m_pbTop->setVisible(buttons);
    ListItemAbs::enterEvent(event);
}

void ListItemScene::leaveEvent(QEvent* event)
{
    applySelectionLook();
    // Both buttons are null until the form is built, and they are made together.
    if (m_pbDel) {
        m_pbDel->hide();
        m_pbTop->hide();
    }
    ListItemAbs::leaveEvent(event);
}

void ListItemScene::mousePressEvent(QMouseEvent* event)
{
    // Kept for mouseMoveEvent(), which measures from here how far the pointer has travelled.
    m_pressPos = event->pos();
    if (!m_lbMask) {
        // A press on the form gives its mask the keyboard, which the list's
        // keys (delete, select all) reach through.
        ensureForm();
        m_lbMask->setFocus(Qt::MouseFocusReason);
    }
    handlePress(event, kImageRect);
}

void ListItemScene::mouseReleaseEvent(QMouseEvent* event)
{
    handleRelease(event);
}

void ListItemScene::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (listType() == LT_SceneEdit) {
            // A small movement still counts as a click in this list type. With a start distance of
            // 10 the limit is 5: a move by (2, 2) has length 4 and only selects the tile, while
            // (3, 2) reaches 5 and arms the drag.
            if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance() / 2) {
                m_nPendingClick = PC_SelectOnly;
                if (!m_bSelected && m_pList)
                    m_pList->selection().selectOnly(this);
            } else if (m_pList) {
                m_pList->dragDrop().setArmed(true);
            }
        } else if (m_pList) {
            // In the other list types the first move with the left button held arms the drag, with
            // no minimum distance.
            m_pList->dragDrop().setArmed(true);
        }
        if (m_bRenaming)
            setRenaming(false);
    }
    // Lets the move go on to the parent widget, even after the drag was armed.
    event->ignore();
}

void ListItemScene::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleDoubleClick(event);
}

void ListItemScene::moveEvent(QMoveEvent* event)
{
    ListItemAbs::moveEvent(event);
    emit sigItemMoved();
}

void ListItemScene::resizeEvent(QResizeEvent* event)
{
    handleResize(event);
}

void ListItemScene::dragEnterEvent(QDragEnterEvent* event)
{
    // Tiles dragged here may show the merge look, which the mask carries.
    if (event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        ensureForm();
    const ListType t = listType();
    handleDragEnter(event, t == LT_GroupEdit || t == LT_SceneEdit);
}

void ListItemScene::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Takes back a merge look and disarms the tile, so a later drop needs a new drag to enter
    // first.
    applySelectionLook();
    m_bDropArmed = false;
    ListItemAbs::dragLeaveEvent(event);
}

void ListItemScene::dropEvent(QDropEvent* event)
{
    if (!m_bDropArmed)
        return;
    // Cleared before the payload is examined, so an unusable payload uses up the arming too.
    m_bDropArmed = false;
    auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!payload)
        return;
    // A copy of its own, since the signal hands the receivers a list they may change and the
    // payload is const.
    QList<ListItemAbs*> items = payload->m_lstItems;
    event->acceptProposedAction();
    emit sigMergeToGroup(this, items);
}

void ListItemScene::replaceImg()
{
    ProjectManger* project = ProjectManger::instance();
    const QString file = QFileDialog::getOpenFileName(this, tr("open Image"), ZLVFileUtils::dialogStartFolder(project->m_imagePath),
                                                      tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
    // Cancelling the dialog gives an empty name, and the scene stays as it is.
    if (file.isEmpty())
        return;
    replaceImgWith(file);
}

void ListItemScene::showThumbnail()
{
    readThumbnail();
}

bool ListItemScene::replaceImgWith(const QString& file)
{
    SceneManage* s = scene();
    if (!s || file.isEmpty())
        return false;
    // Comes before the attempt, so the path is passed on even if the replacement fails.
    ProjectManger::instance()->rememberPicturePath(file);
    ScenePictureReplacer replacer(s);
    if (!replacer.replaceWith(file)) {
        // All three texts go into one arg() call, so a "%2" inside a scene name is not taken for a
        // placeholder. On failure the tile is not refreshed, and the caller gets false.
        emit sigPictureNotReplaced(tr("The picture of scene \"%1\" was not replaced with %2. %3")
                                       .arg(s->getSceneName(), QFileInfo(file).fileName(), replacer.errorString()));
        return false;
    }
    readThumbnail();
    // The scene keeps the name its author gave it: only the picture changes.
    showStoredName();
    // The marks are read anew from the scene, so the dots match its hotspots after the exchange.
    updateHpMarks();
    return true;
}
