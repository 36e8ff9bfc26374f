/*
 * Runs a drag from the armed press to the drop. startDrag packs the tiles chosen by the list's
 * role and returns when the drag has ended. On the receiving side dragMove turns the pointer into
 * an insert index and keeps it, and drop uses that index, not its own point. The index is -1 until
 * a move sets it and again after a drop has used it; at -1 a drop arranges nothing. The payload
 * serves here to recognise the drag, while the list's selection is what moves.
 */
#include "scenelistdragdrop.h"

#include "flowlayout.h"
#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "picturecheck.h"
#include "scenelistcommands.h"
#include "scenelistrole.h"
#include "scenelistselection.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "thumbnailloader.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QPainter>

SceneListDragDrop::SceneListDragDrop(SceneListWidget& list)
    : m_list(list)
{
}

SceneListDragDrop::~SceneListDragDrop() = default;

// These have to match the spacing of the tile layout, or computeInsertIndex counts the wrong
// columns and rows.
void SceneListDragDrop::setGrid(int margin, int hSpacing, int vSpacing)
{
    m_margin = margin;
    m_hSpacing = hSpacing;
    m_vSpacing = vSpacing;
}

void SceneListDragDrop::makeIndicator()
{
    if (m_indicator)
        return;
    // A child of the list, not of the scrolled contents, so dragMove has to map its place into
    // list coordinates.
    m_indicator = new QLabel(&m_list);
    m_indicator->setFixedSize(16, 152);
    m_indicator->setStyleSheet(QStringLiteral("\tborder:2px dashed white;background:rgba(255, 255, 255, 20%);"));
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->hide();
}

void SceneListDragDrop::hideIndicator()
{
    if (m_indicator)
        m_indicator->hide();
}

QImage SceneListDragDrop::buildDragImage(const QList<ListItemAbs*>& items)
{
    if (items.isEmpty())
        return QImage();
    QImage image(116, 116, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, 116, 116), 4, 4);

    QList<ListItemAbs*> taken;
    int scenes = 0;
    int groups = 0;
    // Walks from the end and prepends, so the last tiles are picked but painted in list order: of
    // seven scenes, the fourth to the seventh.
    for (int i = items.size() - 1; i >= 0 && taken.size() < 6; --i) {
        ListItemAbs* item = items.at(i);
        if (item->isSceneTile() && scenes < 4) {
            ++scenes;
            taken.prepend(item);
        } else if (item->itemType() == IT_Group && groups < 2) {
            ++groups;
            taken.prepend(item);
        }
    }

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int k = 0;
    int g = 0;
    for (ListItemAbs* item : qAsConst(taken)) {
        if (item->isSceneTile()) {
            // Each scene sits 6 further right and down; the fourth starts at 22 and, 92 wide, ends
            // at 114, inside the 116. An unreadable picture still uses up its step.
            const QImage thumb = PictureCheck::read(ThumbnailLoader::thumbnailPath(item->itemId()));
            if (!thumb.isNull())
                painter.drawImage(QPoint(4 + 6 * k, 4 + 6 * k),
                                  thumb.scaled(92, 46, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            ++k;
        } else {
            const QList<SceneManage*> groupScenes =
                item->group() ? item->group()->getScenes() : QList<SceneManage*>();
            for (int j = 0; j < 4 && j < groupScenes.size(); ++j) {
                const QImage thumb = PictureCheck::read(ThumbnailLoader::thumbnailPath(groupScenes.at(j)->getSceneId()));
                if (thumb.isNull())
                    continue;
                // Four cells, two by two: j = 3 is column 1, row 1, which for the first group lies
                // at (53, 84).
                const QPoint at(6 * g + 4 + 49 * (j % 2), 6 * g + 58 + 26 * (j / 2));
                painter.drawImage(at, thumb.scaled(46, 23, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
            ++g;
        }
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(QColor(0, 162, 255));
    painter.drawRoundedRect(QRectF(39, 39, 36, 36), 4, 4);
    QFont font(QStringLiteral("microsoft yahei"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(39, 39, 36, 36), Qt::AlignCenter, QString::number(items.size()));

    // This mode multiplies the alpha already there by 200/255, so the card turns about 78 percent
    // opaque and its cut corners stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), QColor(255, 255, 255, 200));
    painter.end();
    return image;
}

void SceneListDragDrop::startDrag()
{
    const QList<ListItemAbs*> tiles = m_list.role().tilesToDrag(m_list);
    // Disarmed before exec, which handles events while it waits: a list still armed could start a
    // second drag.
    m_armed = false;
    if (tiles.isEmpty())
        return;
    auto* drag = new QDrag(&m_list);
    auto* payload = new MimeData4SceneLstDrag;
    payload->m_lstItems = tiles;
    drag->setMimeData(payload);
    const QImage picture = buildDragImage(tiles);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() - 20));
    drag->exec(Qt::MoveAction);
}

int SceneListDragDrop::computeInsertIndex(const QPoint& listPos) const
{
    const QPoint p = m_list.scrollContents()->mapFrom(&m_list, listPos);
    const int cellW = m_hSpacing + ListItemAbs::TileWidth;
    const int cellH = m_vSpacing + ListItemAbs::TileHeight;
    const int column = p.x() / cellW;
    const int row = p.y() / cellH;
    // A row of n tiles has n - 1 gaps, hence the one spacing added. With margin 50, spacing 25 and
    // tiles of, say, 200, a width of 800 gives (800 + 25 - 100) / 225 = 3 columns.
    int columns = (m_list.width() + m_hSpacing - 2 * m_margin) / cellW;
    if (columns < 1)
        columns = 1;
    // Cells count row by row: row 1, column 2 of 3 columns is cell 5, which the role turns into a
    // layout position.
    int index = m_list.role().dropIndexForCell(row * columns + column, m_list.flowLayout()->count());
    if (index < 1)
        index = 1;
    return index;
}

void SceneListDragDrop::dragEnter(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SceneListDragDrop::dragMove(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_list.role().arrangesByHand())
        return;
    FlowLayout* layout = m_list.flowLayout();
    m_insertIndex = computeInsertIndex(event->pos());
    QPoint at;
    if (m_insertIndex < layout->count()) {
        const QWidget* w = layout->itemAt(m_insertIndex)->widget();
        // The indicator is 16 wide, so starting 21 to the left leaves a gap of 5 before the tile.
        at = QPoint(w->geometry().left() - 21, w->geometry().top());
    } else {
        const QWidget* w = layout->lastItem()->widget();
        at = QPoint(w->geometry().left() + 240, w->geometry().top());
    }
    if (m_indicator) {
        m_indicator->move(m_list.scrollContents()->mapTo(&m_list, at));
        m_indicator->show();
        m_indicator->raise();
    }
}

void SceneListDragDrop::dragLeave()
{
    hideIndicator();
}

void SceneListDragDrop::drop(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_list.role().arrangesByHand() || m_insertIndex == -1)
        return;
    const int index = m_insertIndex;
    m_insertIndex = -1;
    hideIndicator();
    m_list.commands().moveSelectionBefore(index);
    // Comes last, because moveSelectionBefore still reads the selection.
    m_list.selection().forgetTiles();
}
