/*
 * Shows one group's floor plan picture with the radars of its scenes, or a page asking for a
 * picture when there is none to show. Loading and choosing follow one path: the picture is read at
 * a limited size, fitted beside the areas the window covers, put on the graphics scene, and the
 * view is then aimed so that it stands in its free room. The group id kept in the graphics scene
 * decides which group the buttons act on, and the room kept from the last fitting decides where
 * each later recentring aims. The map size and the covered areas must therefore be set before a
 * group is loaded.
 */
#include "planermapwgt.h"

#include "commonalitymessagedlg.h"
#include "floorplanstore.h"
#include "groupmanger.h"
#include "hotspotfilechooser.h"
#include "mapdata.h"
#include "mapholder.h"
#include "modelchange.h"
#include "picturecheck.h"
#include "projectmanger.h"
#include "radaritem.h"
#include "radarmapscene.h"
#include "radarmapview.h"
#include "scenemanage.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Width in pixels kept free at the left of both pages: the plan's frame starts there, and the
// column asking for a picture is indented by it.
const int StripWidth = 278;
// The page's own buttons over the top of the plan.
const int ButtonsTop = 20;
const int ButtonsHeight = 42;

// Hands the widget back with its own type, so that a button can be created, named and added to a
// layout in one expression.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

PlanerMapWgt::PlanerMapWgt(QWidget* parent)
    : QWidget(parent)
{
    // The form comes first: the slots are connected by object name, so on_pbDel_clicked finds its
    // button only once a child called "pbDel" exists, and the view below needs m_frameView as its
    // parent.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("PlanerMapWgt.qss")));

    m_deleteAction = new QAction(tr("&Delete"), this);
    connect(m_deleteAction, &QAction::triggered, this, &PlanerMapWgt::deleteItem);
    m_itemMenu = new QMenu(tr("&Item"), this);
    m_itemMenu->addAction(m_deleteAction);

    m_view = new RadarMapView(m_frameView);
    auto* viewLayout = new QHBoxLayout(m_frameView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(m_view);
    m_scene = new RadarMapScene(m_itemMenu, this);
    // Twice Centre on each side puts the point (Centre, Centre), on which the view is aimed,
    // exactly in the middle of the scene.
    m_scene->setSceneRect(0, 0, 2 * RadarMapScene::Centre, 2 * RadarMapScene::Centre);
    m_scene->setBackgroundBrush(ZLVSkin::pixmap(QStringLiteral("skin/image/background3.png")));
    m_view->setScene(m_scene);
    // Keys for the radars (Delete) reach the page through the plan's view.
    setFocusProxy(m_view);
    // The viewport is watched rather than the view, because centring is computed from the
    // viewport's size.
    m_view->viewport()->installEventFilter(this);
    connect(m_scene, &RadarMapScene::sigSelScene, this, &PlanerMapWgt::sigClickeHospotItem);
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &PlanerMapWgt::onModelChanged);
}

void PlanerMapWgt::onModelChanged(const ModelChange& change)
{
    // A radar taken off the plan elsewhere (its scene moved to another group)
    // leaves the shown plan too.
    if (change.subject != ModelChange::Subject::FloorPlan || change.field != QLatin1String("exit_flag")
        || change.groupId != m_scene->groupId())
        return;
    // Only a cleared flag takes the radar away. A scene that is no longer found, or has no data,
    // counts as cleared too.
    const SceneManage* scene = ProjectManger::instance()->findScene(change.sceneId);
    if (scene && scene->getData() && scene->getData()->exit_flag)
        return;
    if (RadarItem* radar = m_scene->radarOf(change.sceneId)) {
        // removeItem passes ownership of the radar to the caller, so it has to be deleted here as
        // well.
        m_scene->removeItem(radar);
        radar->deleteLater();
    }
}

void PlanerMapWgt::buildForm()
{
    setObjectName(QStringLiteral("PlanerMapWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = named(new QStackedWidget(this), "stackedWidget");
    outer->addWidget(m_stackedWidget);

    m_showMapPage = named(new QWidget, "showMap_page");
    auto* frame = named(new QFrame(m_showMapPage), "frame");
    auto* frameLayout = new QHBoxLayout(m_showMapPage);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(frame);
    m_frameView = named(new QFrame(frame), "frameView");
    // The positions given to the children of this frame are only starting values; resizeEvent sets
    // them, as no layout manages them.
    m_frameView->setGeometry(10, 10, 391, 291);
    m_lbTwoBtnBg = named(new QLabel(frame), "lbTwoBtnBg");
    m_lbTwoBtnBg->setGeometry(134, 20, 221, 61);
    m_frameThreeBtn = named(new QFrame(frame), "frameThreeBtn");
    m_frameThreeBtn->setGeometry(160, 40, 193, 38);
    auto* buttons = new QHBoxLayout(m_frameThreeBtn);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(named(new QPushButton(tr("Delete"), m_frameThreeBtn), "pbDel"));
    buttons->addWidget(separator(m_frameThreeBtn, "line"));
    buttons->addWidget(named(new QPushButton(tr("trun"), m_frameThreeBtn), "pbTrun"));
    buttons->addWidget(separator(m_frameThreeBtn, "line_2"));
    buttons->addWidget(named(new QPushButton(tr("Add"), m_frameThreeBtn), "pbAdd"));
    // The order of the two calls matters: the background goes above the plan's frame, then the
    // buttons go above the background.
    m_lbTwoBtnBg->raise();
    m_frameThreeBtn->raise();
    m_stackedWidget->addWidget(m_showMapPage);

    m_addMapPage = named(new QWidget, "AddMap_page");
    auto* frame2 = named(new QFrame(m_addMapPage), "frame_2");
    auto* addLayout = new QHBoxLayout(m_addMapPage);
    addLayout->setContentsMargins(0, 0, 0, 0);
    addLayout->addWidget(frame2);
    auto* column = new QVBoxLayout(frame2);
    column->setSpacing(20);
    column->setContentsMargins(StripWidth, 0, 0, 0);
    column->addStretch();
    m_askLabel = named(new QLabel(tr("please select a map"), frame2), "label");
    m_askLabel->setAlignment(Qt::AlignCenter);
    m_askLabel->setWordWrap(true);
    column->addWidget(m_askLabel, 0, Qt::AlignCenter);
    column->addWidget(named(new QPushButton(tr("select file"), frame2), "pbSelectFile"), 0, Qt::AlignCenter);
    column->addStretch();
    m_stackedWidget->addWidget(m_addMapPage);
    m_stackedWidget->setCurrentWidget(m_showMapPage);
}

// m_mapFileName must already hold the plan's name when a reason is given, since the message quotes
// it.
void PlanerMapWgt::askForPlan(const QString& whyNotShown)
{
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // again with the reason.
    m_askLabel->setText(whyNotShown.isEmpty() ? tr("please select a map")
                                              : tr("The floor plan picture %1 cannot be shown: %2.\nPlease select a "
                                                   "map.")
                                                    .arg(m_mapFileName, whyNotShown));
    m_stackedWidget->setCurrentWidget(m_addMapPage);
}

int PlanerMapWgt::buttonsBottom() const
{
    return ButtonsTop + ButtonsHeight;
}

bool PlanerMapWgt::showsPlan() const
{
    return m_stackedWidget->currentWidget() == m_showMapPage;
}

// Looked up by id at each use instead of keeping a pointer, so the result is null once the group
// can no longer be found; callers test for that.
GroupManger* PlanerMapWgt::shownGroup() const
{
    return ProjectManger::instance()->findGroup(m_scene->groupId());
}

// A null group leaves the page as it is. Otherwise the group id is stored before anything can
// fail, so that choosing a picture on the asking page applies to this group.
void PlanerMapWgt::initData(GroupManger* group)
{
    if (!group)
        return;
    m_mapFileName = group->getPlanMap()->getMapData()->file;
    m_scene->setGroupId(group->getGroupId());
    // The room belongs to the picture shown before. Left in place, it would make a resize aim the
    // view for a picture that has gone.
    m_room = QRectF();
    if (m_mapFileName.isEmpty()) {
        m_scene->clearMap();
        askForPlan();
        return;
    }
    // QSize counts as null only when both sides are 0, which is the value m_mapSize starts with.
    if (m_mapSize.isNull()) {
        qWarning() << "function error,must do setmapsize before";
        return;
    }
    m_scene->clearMap();
    // A saved plan is input like any picture: checked, and read at the size shown.
    const QString path = FloorPlanStore::planPath(group);
    QString error;
    const QImage picture = PictureCheck::readFitted(path, m_mapSize, &error);
    if (picture.isNull()) {
        qWarning() << "floor plan: the picture is not shown:" << path << error;
        askForPlan(error);
        return;
    }
    // The picture goes on the scene before the radars, and centring comes after both because
    // showPicture has just set the room it reads.
    showPicture(picture, m_mapSize);
    for (SceneManage* scene : group->getScenes())
        m_scene->addHotspotItem(scene);
    centreOnPicture();
    m_stackedWidget->setCurrentWidget(m_showMapPage);
}

void PlanerMapWgt::setCoveredAreas(int topBand, const QSize& corner)
{
    m_coveredTop = qMax(0, topBand);
    m_coveredCorner = corner;
}

// Example with no frame or scroll bars: in a 1000x700 view with a 60 pixel top band and a 300x200
// corner, a 1000x600 picture would be centred at y = 50 and reach under the band. The left room is
// 700x640 and would hold it at 700x420; the room above the corner is 1000x440 and would hold it at
// 733x440. The second area is larger, so the picture is scaled to that size and room becomes (0,
// 60, 1000, 440).
QImage PlanerMapWgt::fitIntoFreeRoom(const QImage& fitted, const QSize& view, QRectF* room) const
{
    // The viewport: the view without its frame and scroll bars.
    const int frame = m_view->frameWidth();
    const QSize bars(m_view->verticalScrollBar()->sizeHint().width(),
                     m_view->horizontalScrollBar()->sizeHint().height());
    // At least one pixel each way remains, so the rectangles below never start from a zero or
    // negative size in a very small view.
    const QSize shown = (view - bars - QSize(2 * frame, 2 * frame)).expandedTo(QSize(1, 1));
    *room = QRectF();
    if (fitted.isNull() || (m_coveredTop <= 0 && m_coveredCorner.isEmpty()))
        return fitted;
    const int top = qBound(0, m_coveredTop - frame, shown.height());
    // The corner is measured from the view's outer edge, where the scroll bars and one frame width
    // already take up part of it; only the rest covers the viewport. A corner smaller than that
    // becomes 0x0.
    const QSize corner =
        (m_coveredCorner - bars - QSize(frame, frame)).expandedTo(QSize(0, 0)).boundedTo(shown);
    const QRect band(0, 0, shown.width(), top);
    const QRect covered(QPoint(shown.width() - corner.width(), shown.height() - corner.height()), corner);
    const QRect centred(QPoint((shown.width() - fitted.width()) / 2, (shown.height() - fitted.height()) / 2),
                        fitted.size());
    // A picture that stays clear of both areas when centred keeps its size, and the empty room
    // tells the caller to centre it as usual.
    if (!centred.intersects(band) && !centred.intersects(covered))
        return fitted;
    const QRect left(0, top, covered.left(), shown.height() - top);
    const QRect above(0, top, shown.width(), covered.top() - top);
    // The bound to the picture's own size means a room can only shrink it, never enlarge it.
    const auto sizeIn = [&fitted](const QRect& r) {
        return r.isEmpty() ? QSize(0, 0) : fitted.size().scaled(r.size(), Qt::KeepAspectRatio).boundedTo(fitted.size());
    };
    const QSize inLeft = sizeIn(left);
    const QSize inAbove = sizeIn(above);
    // The products are computed in 64 bits so that large sizes cannot overflow an int. On a tie
    // the left room wins.
    const bool useLeft = qint64(inLeft.width()) * inLeft.height() >= qint64(inAbove.width()) * inAbove.height();
    const QSize size = useLeft ? inLeft : inAbove;
    // With no usable room on either side the picture stays whole and centred, even though it is
    // partly covered.
    if (size.isEmpty())
        return fitted;
    *room = QRectF(useLeft ? left : above);
    // The size already has the picture's proportions, so scaling to it exactly does not distort.
    return size == fitted.size() ? fitted : fitted.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The view size is passed in because the callers differ: initData fits to m_mapSize, takePicture
// to the current size of m_frameView.
void PlanerMapWgt::showPicture(const QImage& fitted, const QSize& view)
{
    QRectF room;
    const QImage shown = fitIntoFreeRoom(fitted, view, &room);
    m_scene->addMapItem(shown);
    m_room = room;
}

void PlanerMapWgt::centreOnPicture()
{
    // The picture stands centred on the plan's middle; the view looks at the
    // point that puts it in the middle of its room.
    const QPointF middle(RadarMapScene::Centre, RadarMapScene::Centre);
    if (m_room.isEmpty()) {
        m_view->centerOn(middle);
        return;
    }
    const QSizeF viewport = m_view->viewport()->size();
    // Example: with a 1000x700 viewport and a room centred at (500, 280), the view aims 70 below
    // the plan's middle, which makes the picture's middle appear at y = 280 instead of 350. This
    // counts scene units as pixels, so it holds while the view is not zoomed.
    m_view->centerOn(middle + QPointF(viewport.width() / 2.0, viewport.height() / 2.0) - m_room.center());
}

bool PlanerMapWgt::eventFilter(QObject* watched, QEvent* event)
{
    // Laid out anew (the page first shown, the window resized), the view
    // shows the picture in its room again.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize && !m_room.isEmpty())
        centreOnPicture();
    // The resize is only observed here; the viewport still gets the event.
    return QWidget::eventFilter(watched, event);
}

void PlanerMapWgt::setScene(SceneManage* scene)
{
    if (!scene)
        return;
    // The group is reloaded only when it differs from the shown one. The radar is selected after
    // that, since loading clears the plan and adds the radars anew.
    GroupManger* group = ProjectManger::instance()->findGroupOfScene(scene->getSceneId());
    if (group && group->getGroupId() != m_scene->groupId())
        initData(group);
    m_scene->selectRadar(scene);
    // The scene was chosen elsewhere (the strip, a radar): the keys go to its
    // radar now, not to where the choice was made.
    setFocus(Qt::OtherFocusReason);
}

QString PlanerMapWgt::askForPicture()
{
    ProjectManger* project = ProjectManger::instance();
    const QString path = HotspotFileChooser::current()->openFile(
        this, tr("open Image"), project->m_imagePath, tr("Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)"));
    // A cancelled dialog leaves the remembered image path as it was.
    if (!path.isEmpty())
        project->setImagePath(path);
    return path;
}

// The picture is read before the store is asked to take it, so a file that cannot be read never
// replaces the group's plan. Either step leaves its reason in error, and on failure the page keeps
// what it was showing. A group must be shown.
bool PlanerMapWgt::takePicture(const QString& path, int naming)
{
    QString error;
    const QImage picture = PictureCheck::readFitted(path, m_frameView->size(), &error);
    if (picture.isNull()
        || !FloorPlanStore::setPicture(shownGroup(), path, FloorPlanStore::Naming(naming), nullptr, &error)) {
        qWarning() << "floor plan: the picture was not taken:" << path << error;
        showError(tr("%1 cannot be the floor plan: %2.").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    // The name is read back from the group, as the store decides under which name the plan is
    // kept; the chosen path may differ from it.
    m_mapFileName = shownGroup()->getPlanMap()->getMapData()->file;
    // Only the picture is taken off here, not the whole map, so that radars already placed survive
    // a replacement.
    m_scene->removeMapItem();
    showPicture(picture, m_frameView->size());
    centreOnPicture();
    return true;
}

void PlanerMapWgt::showError(const QString& text)
{
    auto* box = new CommonalityMessageDlg(tr("waring"), text, tr("sure"), this);
    box->exec();
}

void PlanerMapWgt::on_pbSelectFile_clicked()
{
    const QString path = askForPicture();
    if (path.isEmpty() || !shownGroup())
        return;
    // Anything left from an earlier plan goes first, so the loop below cannot add a second radar
    // for a scene.
    m_scene->clearMap();
    if (takePicture(path, FloorPlanStore::ChooseNaming)) {
        // The radars of a saved plan that could not be shown stand on the new picture.
        for (SceneManage* scene : shownGroup()->getScenes())
            m_scene->addHotspotItem(scene);
        m_stackedWidget->setCurrentWidget(m_showMapPage);
    }
    m_scene->update();
    m_view->viewport()->update();
}

void PlanerMapWgt::on_pbTrun_clicked()
{
    const QString path = askForPicture();
    if (path.isEmpty())
        return;
    if (!shownGroup()) {
        qWarning() << "group can not find:" << m_scene->groupId();
        return;
    }
    // The radars stay where they stand; the next load puts them at the same
    // fractions of the new picture.
    takePicture(path, FloorPlanStore::ReplaceNaming);
}

void PlanerMapWgt::on_pbDel_clicked()
{
    auto* box = new CommonalityMessageDlg(tr("thishi"), tr("are you sure delete this map?"), tr("confim"),
                                          tr("cancel"), this);
    // Every result other than the confirming button, such as closing the box, leaves the plan
    // alone.
    if (box->exec() != CommonalityMessageDlg::ResultCenter)
        return;
    if (GroupManger* group = shownGroup())
        FloorPlanStore::deletePlan(group);
    // The page forgets the room and the name together with the picture, and askForPlan without a
    // reason then shows the plain request.
    m_scene->clearMap();
    m_room = QRectF();
    m_mapFileName.clear();
    askForPlan();
}

void PlanerMapWgt::on_pbAdd_clicked()
{
    auto* box = new CommonalityMessageDlg(tr("thishi"),
                                          tr("A scene group can only add one plane map. If you need to add more "
                                             "than one map, please group the scene group and try again."),
                                          tr("OK"), this);
    box->exec();
}

void PlanerMapWgt::deleteItem()
{
    // Called from a radar's own menu: the radars go once it has returned.
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        // The type test is what makes the static_cast below valid: the selection could hold other
        // kinds of items. selectedItems returns its own list, so taking items off the scene does
        // not disturb the loop.
        if (item->type() != RadarItem::Type)
            continue;
        auto* radar = static_cast<RadarItem*>(item);
        m_scene->removeItem(radar);
        radar->deleteLater();
        FloorPlanStore::removeRadar(ProjectManger::instance()->findScene(radar->sceneId()));
    }
}

void PlanerMapWgt::keyPressEvent(QKeyEvent* event)
{
    // On the asking page Delete does nothing here, as no plan is in sight.
    if (event->key() == Qt::Key_Delete && showsPlan())
        deleteItem();
    QWidget::keyPressEvent(event);
}

void PlanerMapWgt::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Zoom and other transforms go first, because centreOnPicture reckons in unscaled pixels.
    m_view->resetTransform();
    centreOnPicture();
    QWidget::mouseDoubleClickEvent(event);
}

// The plan takes the width right of the strip, and the buttons start at x = w - 278. The label
// behind them copies their rectangle, so it has to be set last.
void PlanerMapWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = m_stackedWidget->width();
    const int h = m_stackedWidget->height();
    m_frameView->setGeometry(StripWidth, 0, w - StripWidth, h);
    m_frameThreeBtn->resize(248, ButtonsHeight);
    m_frameThreeBtn->move(w - StripWidth, ButtonsTop);
    m_lbTwoBtnBg->setGeometry(m_frameThreeBtn->geometry());
}
