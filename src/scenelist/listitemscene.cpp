#include "listitemscene.h"

#include "abstracthotspot.h"
#include "mimedata4scenelstdrag.h"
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
#include <QPushButton>
#include <QApplication>

#include <cmath>

namespace {

// Rounds to the nearest integer, halves upward.
int roundHalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

ListItemScene::ListItemScene(QWidget* parent)
    : ListItemAbs(parent)
{
    buildForm();
    setFixedSize(TileWidth, TileHeight);
    setAcceptDrops(true);
    m_leName->setContextMenuPolicy(Qt::NoContextMenu);
    cancelRenameOnEscape(m_leName);
    m_lbMapMark->hide();
}

void ListItemScene::buildForm()
{
    setObjectName(QStringLiteral("ListItemScene"));
    setWindowTitle(QStringLiteral("Form"));
    resize(TileWidth, TileHeight);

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
    m_leName->setGeometry(2, 118, 232, 32);
    m_leName->setAlignment(Qt::AlignCenter);
    m_leName->setMaxLength(SceneFileFormat::NameLengthLimit);
    m_leName->setEnabled(false);
    m_lbImage = makeLabel("lbImage", 2, 2, 232, 116);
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
    m_label->setText(QStringLiteral("0"));
    m_pbMove = makeButton("pbMove", 0, 0, 30, 30);
    m_lbMapMark = makeLabel("lbMapMark", 4, 90, 22, 23);
    m_lbSisterMark = makeLabel("lbSisterMark", 175, 6, 24, 24);
    for (QLabel* l : {m_label, m_lbMapMark, m_lbSisterMark})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    QMetaObject::connectSlotsByName(this);
}

void ListItemScene::initUI(SceneManage* scene)
{
    if (!scene)
        return;
    qCDebug(zlvTrace) << "ListItemScene::initUI" << scene->getSceneId() << scene->getSceneName() << scene->hasSisters();
    m_nId = scene->getSceneId();
    m_scene = scene;
    m_lbSisterMark->setVisible(scene->hasSisters());
    m_nType = scene->hasSisters() ? IT_SisterScene : IT_Scene;
    m_pbDel->hide();
    m_pbTop->hide();
    m_pbMove->hide();
    ThumbnailLoader::showOn(m_lbImage, scene);
    showStoredName();
    m_label->setText(QString::number(scene->getHotspotCount()));

    connect(scene, &SceneManage::sigSceneNameChanged, this, [this]() {
        if (!m_bRenaming) // the line being typed in already shows it
            showStoredName();
    });
    connect(scene, &SceneManage::sigHPCountChange, this, [this]() {
        if (SceneManage* s = this->scene())
            m_label->setText(QString::number(s->getHotspotCount()));
    });
    connect(scene, &SceneManage::sigUpdateAllHpMarks, this, &ListItemScene::updateHpMarks);

    applyLook("unselected");
    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    for (AbstractHotspot* hp : hotspots) {
        const AbstractHotspotData* d = hp->getHotspotData();
        if (!d)
            continue;
        const QPoint p = hpMarkPosition(d->pan, d->tilt, m_lbImage->width(), m_lbImage->height());
        addHpMark(p.x(), p.y());
    }
}

QPoint ListItemScene::hpMarkPosition(double pan, double tilt, int width, int height)
{
    const double u = pan / 360.0;
    const double v = 1.0 - (tilt + 90.0) / 180.0;
    return QPoint(roundHalfUp(u * width), roundHalfUp(v * height));
}

void ListItemScene::updateHpMarks()
{
    for (QLabel* dot : qAsConst(m_lstHpMarks))
        dot->deleteLater();
    m_lstHpMarks.clear();
    SceneManage* s = scene();
    if (!s)
        return;
    const QList<AbstractHotspot*> hotspots = s->getHotspots();
    for (AbstractHotspot* hp : hotspots) {
        const AbstractHotspotData* d = hp->getHotspotData();
        if (!d)
            continue;
        const QPoint p = hpMarkPosition(d->pan, d->tilt, m_lbImage->width(), m_lbImage->height());
        addHpMark(p.x(), p.y());
    }
}

void ListItemScene::addHpMark(int x, int y)
{
    auto* dot = new QLabel(this);
    // Styled by the tiles' sheet: a sheet of its own would be parsed and
    // polished again for each of the thousands of marks of a big project.
    dot->setObjectName(QStringLiteral("hpMark"));
    dot->setFixedSize(12, 12);
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    dot->move(x, y);
    dot->show();
    m_lstHpMarks.append(dot);
}

void ListItemScene::setMapMark(bool show)
{
    m_lbMapMark->setVisible(show);
}

void ListItemScene::setSisterMark(bool show)
{
    m_lbSisterMark->setVisible(show);
    m_nType = show ? IT_SisterScene : IT_Scene;
}

QString ListItemScene::storedName() const
{
    SceneManage* s = scene();
    return s ? s->getSceneName() : QString();
}

void ListItemScene::showStoredName()
{
    m_leName->setText(m_leName->fontMetrics().elidedText(storedName(), Qt::ElideRight, m_leName->width() - 4));
}

void ListItemScene::setRenaming(bool renaming)
{
    m_bRenaming = renaming;
    if (renaming) {
        m_leName->raise();
        m_leName->setEnabled(true);
        m_leName->setFocus();
        rememberNameBeforeRename(storedName());
        m_leName->setText(storedName());
        m_leName->selectAll();
    } else {
        m_leName->deselect();
        m_lbMask->setFocus();
        showStoredName();
        m_leName->lower();
        m_leName->setEnabled(false);
    }
}

void ListItemScene::restoreName(const QString& name)
{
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
    return 1 + (s && s->hasSisters() ? s->getSisterCount() : 0);
}

QString ListItemScene::itemName()
{
    return m_leName->text();
}

void ListItemScene::onListTypeChanged(ListType listType)
{
    const bool editing = (listType == LT_Manage || listType == LT_GroupEdit);
    m_label->setVisible(editing);
    m_pbMenu->setVisible(editing);
}

void ListItemScene::onSelectionChanged()
{
    applySelectionLook();
    if (!m_bSelected && m_bRenaming)
        setRenaming(false);
}

void ListItemScene::onGroupEdit(bool bGroupEditMode)
{
    m_pbMove->setVisible(bGroupEditMode);
}

void ListItemScene::on_leName_returnPressed()
{
    setRenaming(false);
}

void ListItemScene::on_leName_editingFinished()
{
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
    if (s && !text.isEmpty())
        s->setSceneName(text);
}

void ListItemScene::on_pbDel_clicked()
{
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
    const QPoint p = m_pbMenu->pos() + QPoint(-82, 28);
    emit sigShowMenu(mapToGlobal(p));
}

void ListItemScene::on_pbMove_clicked()
{
    emit sigSceneToRoot(this);
}

void ListItemScene::enterEvent(QEvent* event)
{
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
    m_pbDel->hide();
    m_pbTop->hide();
    ListItemAbs::leaveEvent(event);
}

void ListItemScene::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    handlePress(event, m_lbImage->geometry());
}

void ListItemScene::mouseReleaseEvent(QMouseEvent* event)
{
    handleRelease(event);
}

void ListItemScene::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (listType() == LT_SceneEdit) {
            if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance() / 2) {
                m_nPendingClick = PC_SelectOnly;
                if (!m_bSelected && m_pList)
                    m_pList->selection().selectOnly(this);
            } else if (m_pList) {
                m_pList->dragDrop().setArmed(true);
            }
        } else if (m_pList) {
            m_pList->dragDrop().setArmed(true);
        }
        if (m_bRenaming)
            setRenaming(false);
    }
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
    const ListType t = listType();
    handleDragEnter(event, t == LT_GroupEdit || t == LT_SceneEdit);
}

void ListItemScene::dragLeaveEvent(QDragLeaveEvent* event)
{
    applySelectionLook();
    m_bDropArmed = false;
    ListItemAbs::dragLeaveEvent(event);
}

void ListItemScene::dropEvent(QDropEvent* event)
{
    if (!m_bDropArmed)
        return;
    m_bDropArmed = false;
    auto* payload = qobject_cast<const MimeData4SceneLstDrag*>(event->mimeData());
    if (!payload)
        return;
    QList<ListItemAbs*> items = payload->m_lstItems;
    event->acceptProposedAction();
    emit sigMergeToGroup(this, items);
}

void ListItemScene::replaceImg()
{
    ProjectManger* project = ProjectManger::instance();
    const QString file = QFileDialog::getOpenFileName(this, tr("open Image"), ZLVFileUtils::dialogStartFolder(project->m_imagePath),
                                                      tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
    if (file.isEmpty())
        return;
    replaceImgWith(file);
}

void ListItemScene::showThumbnail()
{
    ThumbnailLoader::showOn(m_lbImage, scene());
}

bool ListItemScene::replaceImgWith(const QString& file)
{
    SceneManage* s = scene();
    if (!s || file.isEmpty())
        return false;
    ProjectManger::instance()->rememberPicturePath(file);
    ScenePictureReplacer replacer(s);
    if (!replacer.replaceWith(file)) {
        emit sigPictureNotReplaced(tr("The picture of scene \"%1\" was not replaced with %2. %3")
                                       .arg(s->getSceneName(), QFileInfo(file).fileName(), replacer.errorString()));
        return false;
    }
    ThumbnailLoader::showOn(m_lbImage, s);
    // The scene keeps the name its author gave it: only the picture changes.
    showStoredName();
    updateHpMarks();
    return true;
}
