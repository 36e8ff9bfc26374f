/*
 * Resolves tiles to the groups and scenes behind them, passes these to SceneArrangement and
 * signals what the owner of the list has to follow up. Tiles with neither, such as the add tile,
 * drop out on the way, so layout positions and positions among the places differ by one. A tile
 * may not outlast a change of the model: places, ids and sisters are read before an arrangement,
 * and layout positions are read anew after it. Where a list of one group would be left with too
 * few scenes, the whole group is handed over by signal.
 */
#include "scenelistcommands.h"

#include "commonalitymessagedlg.h"
#include "flowlayout.h"
#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "scenelistrole.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlveditgroupdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

using SceneArrangement::OrderPlace;

namespace {

OrderPlace placeOf(const ListItemAbs* tile)
{
    OrderPlace place;
    place.group = tile->group();
    place.scene = tile->scene();
    return place;
}

// Keeps the order of the tiles but not their indexes: the add tile and two scene tiles at 0, 1 and
// 2 give two places, 0 and 1.
QList<OrderPlace> placesOf(const QList<ListItemAbs*>& tiles)
{
    QList<OrderPlace> places;
    for (const ListItemAbs* tile : tiles) {
        if (tile->group() || tile->scene())
            places.append(placeOf(tile));
    }
    return places;
}

} // namespace

SceneListCommands::SceneListCommands(SceneListWidget& list)
    : QObject(&list)
    , m_list(list)
{
}

QList<OrderPlace> SceneListCommands::shownPlaces() const
{
    return placesOf(m_list.allItems());
}

// An empty hash stands for a list without a layout; lookups then miss, and the grouping commands
// stop before they reach the model.
QHash<const QWidget*, int> SceneListCommands::layoutPositions() const
{
    return m_list.flowLayout() ? m_list.flowLayout()->widgetIndexes() : QHash<const QWidget*, int>();
}

SceneArrangement::OrderScope SceneListCommands::orderScope() const
{
    return m_list.role().showsOneGroup() ? SceneArrangement::OrderScope::OneGroup
                                         : SceneArrangement::OrderScope::Project;
}

bool SceneListCommands::confirm(const QString& question, const QString& centre, const QString& right)
{
    // The commands' texts keep the list's translation context.
    const QString title = QCoreApplication::translate("SceneListWidget", "hint");
    auto* box = new CommonalityMessageDlg(title, question, centre, right, &m_list);
    // Only the centre button agrees; any other result of the box counts as a refusal.
    return box->exec() == CommonalityMessageDlg::ResultCenter;
}

void SceneListCommands::updateInsertLocal()
{
    if (m_list.flowLayout() && m_list.role().numbersTheOrder())
        SceneArrangement::keepShownOrder(shownPlaces(), orderScope());
}

void SceneListCommands::sortByName(bool ascending)
{
    if (m_list.flowLayout() && m_list.role().numbersTheOrder())
        SceneArrangement::sortByName(shownPlaces(), ascending, orderScope());
}

// Layout position 1 is place 0, hence one less on the way in and one more on the way out: a drop
// before position 4 goes to the model as 3, and a move from place 5 to 3 is signalled as 6 to 4.
void SceneListCommands::moveSelectionBefore(int index)
{
    if (!m_list.flowLayout() || !m_list.role().numbersTheOrder())
        return;
    const QList<ListItemAbs*> selected = m_list.selectedItems(IT_All);
    // Positions among the places leave out the add tile.
    const QList<SceneArrangement::PlaceMove> moves =
        SceneArrangement::moveTo(shownPlaces(), placesOf(selected), index - 1, orderScope());
    if (m_list.role().showsOneGroup()) {
        for (const SceneArrangement::PlaceMove& move : moves)
            emit m_list.sigMoveItem(move.first + 1, move.second + 1);
    }
}

void SceneListCommands::onTopItems()
{
    moveSelectionBefore(1);
}

void SceneListCommands::onDeleteItems()
{
    if (!m_list.flowLayout())
        return;
    const QList<ListItemAbs*> selected = m_list.selectedItems(IT_All);
    if (selected.isEmpty())
        return;
    if (!confirm(deleteQuestion(selected), QCoreApplication::translate("SceneListWidget", "sure"),
                 QCoreApplication::translate("SceneListWidget", "cancel")))
        return;
    // The one extra tile is the add tile: with 5 tiles selected and a count of 6 no scene would
    // remain, so the owner is asked to delete the group and nothing is removed here.
    if (m_list.role().showsOneGroup() && m_list.flowLayout()->count() == selected.size() + 1) {
        emit m_list.sigDelGroup();
        return;
    }
    // The count tested next relies on the layout having dropped the deleted tiles by the time this
    // call returns; 2 then means the add tile and one scene.
    deleteTiles(selected);
    // A group of one scene is no group: its owner dissolves it.
    if (m_list.role().showsOneGroup() && m_list.flowLayout()->count() == 2) {
        m_list.clearItems(false);
        emit m_list.sigDissolveGroup();
    }
}

QString SceneListCommands::deleteQuestion(const QList<ListItemAbs*>& tiles)
{
    QString question = QCoreApplication::translate("SceneListWidget",
                                                   "Deleting the scene will also delete the relevant hotspots, \nradars "
                                                   "and guide points. Are you sure you want to delete it?");
    // A head takes its sisters along, folders and all: the user is to know
    // each scene that goes, not only the one whose tile was chosen.
    QStringList sisters;
    for (const ListItemAbs* tile : tiles) {
        if (!tile->isSceneTile() || !tile->scene())
            continue;
        const QList<SceneManage*> family = tile->scene()->getSisters();
        for (const SceneManage* sister : family)
            sisters << QStringLiteral("\"%1\"").arg(sister->getSceneName());
    }
    if (!sisters.isEmpty()) {
        // The joined names go in by one last replacement, so a scene name that itself contains a
        // place marker stays as it is.
        question += QLatin1Char('\n')
            + QCoreApplication::translate("SceneListWidget",
                                          "These sister scenes are deleted with it, with their folders: %1.")
                  .arg(sisters.join(QCoreApplication::translate("SceneListWidget", ", ")));
    }
    return question;
}

void SceneListCommands::deleteTiles(const QList<ListItemAbs*>& tiles)
{
    // Taken before the removal, since the loop below must not touch the tiles once the model has
    // dropped what they show.
    const QList<OrderPlace> doomed = placesOf(tiles);
    if (doomed.isEmpty())
        return;
    if (!SceneArrangement::removePlaces(shownPlaces(), doomed, orderScope()))
        qWarning() << "SceneListWidget: a scene or group was not deleted whole";
    // One signal covers the call, however many groups went. The group pointer is tested but not
    // followed, as the group may be gone.
    for (const OrderPlace& place : doomed) {
        if (place.group) {
            emit m_list.sigSceneCountChanged();
            break;
        }
    }
}

// Collects the scene tiles of both lists that stand in the layout and puts the group where the
// first of them is shown, whatever their order in the lists: tiles at positions 5, 2 and 7 give a
// group at the place of 2.
void SceneListCommands::establishGroup(QList<ListItemAbs*> lstScene, QList<ListItemAbs*> lstSister)
{
    QList<ListItemAbs*> members;
    ListItemAbs* earliest = nullptr;
    int earliestAt = -1;
    const QHash<const QWidget*, int> positions = layoutPositions();
    for (ListItemAbs* tile : lstScene + lstSister) {
        const int at = positions.value(tile, -1);
        if (!tile->isSceneTile() || !tile->scene() || at < 0)
            continue;
        members.append(tile);
        if (!earliest || at < earliestAt) {
            earliest = tile;
            earliestAt = at;
        }
    }
    if (!earliest)
        return;
    SceneArrangement::groupPlaces(shownPlaces(), placesOf(members), placeOf(earliest));
    m_list.selection().forgetTiles();
}

void SceneListCommands::onMergeToGroup(ListItemAbs* pItemTgt, QList<ListItemAbs*>& scenesToMerge)
{
    const QHash<const QWidget*, int> positions = layoutPositions();
    if (!pItemTgt || !positions.contains(pItemTgt))
        return;
    QList<ListItemAbs*> members;
    bool targetAmongMembers = false;
    for (ListItemAbs* tile : qAsConst(scenesToMerge)) {
        // The lookup comes first because it compares the bare pointer: a tile that is not in this
        // layout is passed over before it is dereferenced.
        if (positions.contains(tile) && (tile->scene() || tile->group())) {
            members.append(tile);
            targetAmongMembers = targetAmongMembers || tile == pItemTgt;
        }
    }
    if (pItemTgt->isSceneTile() && pItemTgt->scene()) {
        // The target belongs to its own group. Dragged along with the others, it keeps its
        // position among them and is not entered twice.
        if (!targetAmongMembers)
            members.prepend(pItemTgt);
        SceneArrangement::groupPlaces(shownPlaces(), placesOf(members), placeOf(pItemTgt));
    } else if (pItemTgt->itemType() == IT_Group && pItemTgt->group()) {
        // A group dragged together with others onto itself must not join itself.
        members.removeAll(pItemTgt);
        SceneArrangement::joinGroup(shownPlaces(), pItemTgt->group(), placesOf(members));
    }
    m_list.selection().forgetTiles();
}

// All groups go to the model in one call, with the places as they stood before any of them was
// opened up.
void SceneListCommands::dissolveGroup(QList<ListItemAbs*> lstGroup)
{
    QList<GroupManger*> groups;
    for (ListItemAbs* tile : qAsConst(lstGroup)) {
        if (tile->itemType() == IT_Group && tile->group())
            groups.append(tile->group());
    }
    if (groups.isEmpty())
        return;
    if (!SceneArrangement::dissolveGroups(shownPlaces(), groups))
        qWarning() << "SceneListCommands::dissolveGroup: the project did not hold every group";
}

void SceneListCommands::onDissolveGroup(ListItemAbs* pItem)
{
    if (pItem && pItem->itemType() == IT_Group)
        dissolveGroup({pItem});
}

void SceneListCommands::establishSister(QList<ListItemAbs*> lstScene)
{
    QList<SceneManage*> scenes;
    int hotspots = 0;
    for (ListItemAbs* tile : qAsConst(lstScene)) {
        if (tile->isSceneTile() && tile->scene()) {
            scenes.append(tile->scene());
            hotspots += tile->scene()->getHotspotCount();
        }
    }
    if (scenes.size() < 2)
        return;
    const QString question = QCoreApplication::translate(
        "SceneListWidget", "Executing this command will clear all hotspots.\nDo you want to continue?");
    // Without hotspots nothing is lost and no question is asked; scenes with 0 and 3 hotspots add
    // up to 3 and bring it up.
    if (hotspots > 0
        && !confirm(question, QCoreApplication::translate("SceneListWidget", "yes"),
                    QCoreApplication::translate("SceneListWidget", "no")))
        return;
    // The order of the tiles decides the head: from A, B, C the head is A, and B and C remain as
    // its sisters.
    SceneManage* head = scenes.takeFirst();
    SceneArrangement::makeSisterhood(shownPlaces(), head, scenes, orderScope());
}

void SceneListCommands::dissolveSister(QList<ListItemAbs*> lstSister)
{
    QList<SceneManage*> heads;
    QList<SceneManage*> sisters;
    for (ListItemAbs* tile : qAsConst(lstSister)) {
        if (!tile->isSceneTile() || !tile->scene())
            continue;
        heads.append(tile->scene());
        // Read while the sisterhoods still exist, because the signals below need these scenes
        // after the dissolving.
        sisters += tile->scene()->getSisters();
    }
    SceneArrangement::dissolveSisterhoods(shownPlaces(), heads, orderScope());
    // Each sister now stands right after its head.
    QHash<const SceneManage*, int> sceneAt;
    // The positions must be read after the change, when the sisters can have tiles of their own. A
    // sister for which no tile is found is reported with -1.
    const QHash<const QWidget*, int> positions = layoutPositions();
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const auto* tile = qobject_cast<const ListItemAbs*>(it.key());
        if (tile && tile->isSceneTile() && tile->scene())
            sceneAt.insert(tile->scene(), it.value());
    }
    for (SceneManage* sister : qAsConst(sisters))
        emit m_list.sigSisterSceneToGroup(sister, sceneAt.value(sister, -1));
    emit m_list.sigDissolveSister();
}

void SceneListCommands::onSceneToRoot(ListItemAbs* pSceneItem)
{
    if (!pSceneItem || !pSceneItem->isSceneTile() || !pSceneItem->scene() || !pSceneItem->scene()->getOwner())
        return;
    // With this tile gone at most one would be left: the whole group goes.
    if (m_list.flowLayout()->count() <= 3) {
        // The count of 3 includes the add tile, so the group had two scenes. This path makes no
        // SceneArrangement call and leaves the dissolving to whoever receives the signal.
        m_list.removeItem(pSceneItem);
        m_list.clearItems(false);
        emit m_list.sigDissolveGroup();
        return;
    }
    // Read before the move, since the tile may be gone once the list has redrawn from the model.
    const int sceneId = pSceneItem->scene()->getSceneId();
    if (!SceneArrangement::moveSceneToRoot(pSceneItem->scene())) {
        qWarning() << "SceneListCommands::onSceneToRoot: scene" << sceneId << "could not move to the root group";
        return;
    }
    emit m_list.sigSceneToRoot(sceneId);
}

void SceneListCommands::onSceneItemDblClick(ListItemScene* pItem)
{
    if (pItem && pItem->scene())
        emit m_list.editRequested(&m_list, pItem->scene());
}

void SceneListCommands::onGroupItemDblClick(ListItemGroup* pItem)
{
    if (!m_list.role().editsGroupOnDoubleClick() || !pItem || !pItem->group())
        return;
    // The page follows what the dialog arranges through the model's
    // announcements; only the dialog's own requests come by signal.
    auto* dialog = new ZLVEditGroupDialog(0, &m_list);
    connect(dialog->sceneList(), &SceneListWidget::editRequested, &m_list, &SceneListWidget::editRequested);
    // The dialog stays open after this method returns, and a redraw may delete the tile meanwhile.
    // The guarded pointer is then null and the request is dropped.
    QPointer<ListItemGroup> tile(pItem);
    connect(dialog, &ZLVEditGroupDialog::sigDissolveGroup, this, [this, tile]() {
        if (tile)
            onDissolveGroup(tile);
    });
    connect(dialog, &ZLVEditGroupDialog::sigDelGroup, this, [this, tile]() {
        if (tile)
            deleteTiles({tile.data()});
    });
    connect(dialog, &ZLVEditGroupDialog::sigClose, this, &SceneListCommands::updateInsertLocal);
    dialog->setGroup(pItem->group());
    dialog->show();
    // Connected after setGroup and show, so a count signal sent while the dialog is being filled
    // does not reach the list.
    connect(dialog, &ZLVEditGroupDialog::sigCountChanged, &m_list, &SceneListWidget::sigSceneCountChanged);
}
