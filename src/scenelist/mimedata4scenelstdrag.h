#ifndef MIMEDATA4SCENELSTDRAG_H
#define MIMEDATA4SCENELSTDRAG_H

#include <QList>
#include <QMimeData>

class ListItemAbs;

// The drag payload of the scene list. It carries tile pointers and is only
// meaningful inside the running program, for the drag that carries it.
class MimeData4SceneLstDrag : public QMimeData
{
    Q_OBJECT

public:
    MimeData4SceneLstDrag();

    static QString mimeType() { return QStringLiteral("image/x-zlv-thumbail"); }
    static QByteArray marker() { return QByteArrayLiteral("scene_manage"); }
    // True when the data carry the scene-list marker.
    static bool isSceneListDrag(const QMimeData* data);

    QList<ListItemAbs*> m_lstItems; // not owned
};

#endif // MIMEDATA4SCENELSTDRAG_H
