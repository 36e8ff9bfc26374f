/*
 * Keeps a background frame aligned with one tile of its group and swaps the group's tiles when the
 * frame is shrunk or opened. place() ties a frame to a tile, sizes it and connects both the tile's
 * moves and the frame's shrink signal. That signal leads to shrinkOrOpen(), which exchanges the
 * tiles and calls place() again with a new one, so the frame's shrunk state is set there and not
 * in shrinkOrOpen() itself.
 */
#include "stripgroupframes.h"

#include "flowlayout.h"
#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include <QPointer>

StripGroupFrames::StripGroupFrames(SceneListWidget& list)
    : m_list(list)
{
}

StripGroupFrames::~StripGroupFrames()
{
    clear();
}

// The frame enters m_frames at its first place(); until then clear() does not reach it and only
// its parent, the scroll contents, owns it.
GroupBkgWgt* StripGroupFrames::create()
{
    return new GroupBkgWgt(m_list.scrollContents());
}

void StripGroupFrames::clear()
{
    qDeleteAll(m_frames);
    m_frames.clear();
}

void StripGroupFrames::place(GroupBkgWgt* frame, ListItemAbs* item)
{
    FlowLayout* layout = m_list.flowLayout();
    if (!frame || !item || !layout)
        return;
    if (!m_frames.contains(frame))
        m_frames.append(frame);
    frame->setFollowedItem(item);
    GroupManger* group = nullptr;
    int height = 0;
    if (item->isSceneTile()) {
        group = item->scene() ? item->scene()->getOwner() : nullptr;
        if (!group)
            return;
        frame->setGroupName(group->getData()->group_name);
        frame->setShrinked(false);
        // One tile height and one spacing for each counted scene, less 5: a count of 3 gives 3 *
        // (spacing + TileHeight) - 5.
        height = group->getSceneCount(false) * (layout->verticalSpacing() + ListItemAbs::TileHeight) - 5;
    } else if (item->itemType() == IT_Group) {
        group = item->group();
        if (!group)
            return;
        frame->setGroupName(group->getData()->group_name);
        frame->setShrinked(true);
        height = layout->verticalSpacing() + 147;
    } else {
        return;
    }
    frame->resize(256, height);
    frame->lower();

    QPointer<GroupBkgWgt> guard(frame);
    connect(item, &ListItemAbs::sigItemMoved, frame, [this, guard, item]() {
        if (!guard)
            return;
        // The frame starts 10 left of the tile and 20 above it: a tile at (30, 100) gives (20,
        // 80). Mapping to the list takes the scroll offset into account, and adding the scroll
        // position puts it back.
        QPoint p = item->pos() - QPoint(10, 20);
        p = m_list.scrollContents()->mapTo(&m_list, p);
        p.ry() += m_list.scrollPosition();
        guard->move(p);
    });
    // A frame is placed again at each shrink or open. Without this, one click would run
    // shrinkOrOpen() once for every earlier placing.
    disconnect(frame, &GroupBkgWgt::sigShrinked, this, nullptr);
    connect(frame, &GroupBkgWgt::sigShrinked, this, [this, guard, group](bool shrink) {
        if (guard)
            shrinkOrOpen(guard, group, shrink);
    });
}

void StripGroupFrames::shrinkOrOpen(GroupBkgWgt* frame, GroupManger* group, bool shrink)
{
    ListItemAbs* followed = frame->followedItem();
    const bool wasShrunk = frame->isShrinked();
    if (shrink && !wasShrunk) {
        // The indexes are taken before any tile goes, since removal shifts them.
        const QHash<const QWidget*, int> indexes = m_list.flowLayout()->widgetIndexes();
        const int position = indexes.value(followed, -1);
        QList<ListItemAbs*> tiles;
        m_list.sceneItemsOfGroup(group, tiles);
        int insertAt = position;
        // Each group tile ahead of the followed one moves the insert point back by one: with the
        // followed tile at 5 and others at 3 and 4, the group tile goes in at 3.
        for (const ListItemAbs* tile : qAsConst(tiles)) {
            if (indexes.value(tile, -1) < position)
                --insertAt;
        }
        m_list.removeItems(tiles);
        ListItemGroup* groupTile = m_list.addGroupItem(group, qMax(insertAt, 1));
        place(frame, groupTile);
    } else if (!shrink && wasShrunk) {
        // Read before the removal, so that the scenes' tiles take the group tile's place one after
        // another.
        int position = m_list.layoutIndexOf(followed);
        m_list.removeItem(followed);
        ListItemAbs* first = nullptr;
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            if (!scene->isMainScene())
                continue;
            ListItemScene* tile = m_list.addSceneItem(scene, position++);
            if (!first)
                first = tile;
        }
        if (first)
            place(frame, first);
    }
}
