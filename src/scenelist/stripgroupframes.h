#ifndef STRIPGROUPFRAMES_H
#define STRIPGROUPFRAMES_H

#include <QList>
#include <QObject>

class GroupBkgWgt;
class GroupManger;
class ListItemAbs;
class SceneListWidget;

// The frames the scene editor's strip draws behind each group's tiles. A
// frame follows its first tile; shrunk, the group shows as one group tile,
// opened, as its scenes' tiles. Only the strip's tiles change: the model's
// order stays. The list owns it and destroys it before its own children,
// among them the frames.
class StripGroupFrames : public QObject
{
    Q_OBJECT

public:
    explicit StripGroupFrames(SceneListWidget& list);
    ~StripGroupFrames() override;

    GroupBkgWgt* create();
    // The frame follows item: a scene tile of an open group or the tile of
    // a shrunk one.
    void place(GroupBkgWgt* frame, ListItemAbs* item);
    QList<GroupBkgWgt*> frames() const { return m_frames; }
    void clear();

private:
    void shrinkOrOpen(GroupBkgWgt* frame, GroupManger* group, bool shrink);

    SceneListWidget& m_list;
    QList<GroupBkgWgt*> m_frames;
};

#endif // STRIPGROUPFRAMES_H
