/*
 * Keeps the tour menu as list rows whose item data is the authority, with a tile widget on each
 * row for showing and editing. Stored strings become rows through showStoredEntries and come back
 * through storedEntries; new entries, loaded ones and drops pass through addContentItem. Model
 * signals and OneChange guards meet in reportChange, which emits entriesChanged only while no
 * guard is open. A drag is a copy inserted by dropEvent, then removal of the original by
 * startDrag. Both count on the add tile staying the last row.
 */
#include "menucontentlist.h"

#include "commonalitymessagedlg.h"
#include "webmenucontentwgt.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

const char* const MenuContentList::kMimeType = "image/ZLV-menu-content";

MenuContentList::MenuContentList(int tileWidth, int tileHeight, QWidget* parent)
    : QListWidget(parent)
    , m_tileWidth(tileWidth)
    , m_tileHeight(tileHeight)
{
    setObjectName(QStringLiteral("MenuContentList"));
    setFlow(QListView::LeftToRight);
    // One unwrapped row lets dragMoveEvent work out the drop place from the x coordinate alone.
    setWrapping(false);
    setSpacing(10);
    setContentsMargins(0, 0, 0, 0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionRectVisible(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A child of the viewport, so the rectangles visualItemRect returns can be used for its
    // position without conversion.
    m_dropIndicator = new QLabel(viewport());
    m_dropIndicator->setObjectName(QStringLiteral("lbDropIndicator"));
    m_dropIndicator->setFixedSize(16, tileHeight);
    m_dropIndicator->setStyleSheet(
        QStringLiteral("border:2px dashed white; background:rgba(255, 255, 255, 20%);"));
    m_dropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropIndicator->hide();

    // Whoever changes the rows, the list's own tiles or its caller, tells.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &MenuContentList::reportChange);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &MenuContentList::reportChange);
    connect(model(), &QAbstractItemModel::rowsMoved, this, &MenuContentList::reportChange);
    connect(model(), &QAbstractItemModel::dataChanged, this, &MenuContentList::reportChange);
    connect(model(), &QAbstractItemModel::modelReset, this, &MenuContentList::reportChange);
}

MenuContentList::~MenuContentList()
{
    // The rows that go with the list are no change of the entries.
    disconnect(model(), nullptr, this, nullptr);
}

// With report false the guard still holds back the model's signals, but ends silently;
// showStoredEntries uses this so that showing stored entries is not announced as an edit.
MenuContentList::OneChange::OneChange(MenuContentList* list, bool report)
    : m_list(list)
    , m_report(report)
{
    ++m_list->m_openChanges;
}

MenuContentList::OneChange::~OneChange()
{
    // The count drops before the report, because reportChange stays silent while it is above zero.
    // Of two nested guards, the inner one goes from 2 to 1 and emits nothing; the outer one goes
    // from 1 to 0 and emits once.
    --m_list->m_openChanges;
    if (m_report)
        m_list->reportChange();
}

void MenuContentList::reportChange()
{
    if (m_openChanges == 0)
        emit entriesChanged();
}

QStringList MenuContentList::storedEntries() const
{
    QStringList entries;
    for (int row = 0; row < entryCount(); ++row) {
        const QListWidgetItem* entry = item(row);
        // A link type other than mail or tel is stored as "url", so an unknown number still gives
        // a valid word.
        const int linkType = entry->data(LinkTypeRole).toInt();
        entries << entry->data(TitleRole).toString()
                << (entry->data(TitleTypeRole).toInt() == PictureTitle ? QStringLiteral("pic") : QStringLiteral("text"))
                << entry->data(DetailRole).toString()
                << (linkType == MailLink  ? QStringLiteral("mail")
                    : linkType == TelLink ? QStringLiteral("tel")
                                          : QStringLiteral("url"));
    }
    return entries;
}

void MenuContentList::showStoredEntries(const QStringList& entries)
{
    // A change under way (a drag, an entry's dialog) reports itself when it
    // ends; its tiles must outlive it.
    const bool showsAddTile = count() == entryCount() + 1;
    if (m_openChanges > 0 || (showsAddTile && storedEntries() == entries))
        return;
    const OneChange shown(this, false);
    clear();
    // Only complete groups of four become entries: with six strings, i = 0 passes (3 < 6) and i =
    // 4 stops (7 < 6 fails), so the last two are dropped.
    for (int i = 0; i + 3 < entries.size(); i += 4) {
        const int titleType = entries.at(i + 1) == QLatin1String("pic") ? PictureTitle : TextTitle;
        int linkType = UrlLink;
        if (entries.at(i + 3) == QLatin1String("mail"))
            linkType = MailLink;
        else if (entries.at(i + 3) == QLatin1String("tel"))
            linkType = TelLink;
        addContentItem(entries.at(i), titleType, entries.at(i + 2), linkType);
    }
    // Added last, since entryCount recognises the add tile only in the final row.
    addContentItem(QString(), AddTileType, QString(), UrlLink);
}

QListWidgetItem* MenuContentList::addContentItem(const QString& title, int titleType, const QString& detail,
                                                 int linkType, int row)
{
    const OneChange added(this);
    // An address keeps no spaces or line breaks around it, however it came.
    const QString link = detail.trimmed();
    auto* item = new QListWidgetItem;
    item->setData(TitleRole, title);
    item->setData(TitleTypeRole, titleType);
    item->setData(DetailRole, link);
    item->setData(LinkTypeRole, linkType);
    item->setSizeHint(QSize(m_tileWidth, m_tileHeight));
    if (row < 0 || row > count())
        row = count();
    // The item must be in the list before setItemWidget, which finds the place for the tile
    // through the item's row.
    insertItem(row, item);

    WebMenuContentWgt* tile = nullptr;
    if (titleType == AddTileType) {
        // Without the drag flag startDrag refuses this row, so the add tile cannot be moved from
        // the end.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tile = new WebMenuContentWgt(WebMenuContentWgt::AddTile);
        connect(tile, &WebMenuContentWgt::sigAddNew, this,
                [this](const QString& t, int type, const QString& d, int link) {
                    // The row count() - 1 is the add tile's own, so the new entry pushes it back:
                    // with three entries count() is 4, the entry goes to row 3 and the add tile to
                    // row 4.
                    addContentItem(t, type, d, link, count() - 1);
                });
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        tile = new WebMenuContentWgt(WebMenuContentWgt::EntryTile);
        // Filled before sigChange is connected, so filling the tile cannot come back as an edit.
        tile->setContent(title, titleType, link, linkType);
        // The tile asks for its own removal: act once its handler has returned.
        connect(tile, &WebMenuContentWgt::sigDel, this, [this, tile] { onDeleteRequested(tile); },
                Qt::QueuedConnection);
        connect(tile, &WebMenuContentWgt::sigChange, this,
                [this, tile](const QString& t, int type, const QString& d, int link) {
                    onTileChanged(tile, t, type, d, link);
                });
    }
    // The list owns the tile from here on and destroys it along with its row.
    setItemWidget(item, tile);
    return item;
}

int MenuContentList::entryCount() const
{
    // Also right while the list is being filled and has no add tile yet: then every row counts as
    // an entry.
    const int rows = count();
    if (rows > 0 && item(rows - 1)->data(TitleTypeRole).toInt() == AddTileType)
        return rows - 1;
    return rows;
}

int MenuContentList::rowOfTile(QWidget* tile) const
{
    // Tiles are looked up by widget because drags, insertions and deletions shift the rows; a row
    // number kept in a tile's handlers would go stale. The pointer is only compared, so a tile
    // already gone simply gives -1.
    for (int row = 0; row < count(); ++row) {
        if (itemWidget(item(row)) == tile)
            return row;
    }
    return -1;
}

int MenuContentList::askDelete()
{
    auto* box = new CommonalityMessageDlg(tr("thishi"), tr("Whether to delete this menu content?"), tr("confim"),
                                          tr("cancel"), this);
    // Events keep running until the question is answered, so the rows may differ when this
    // returns.
    return box->exec();
}

void MenuContentList::onDeleteRequested(QWidget* tile)
{
    // The request arrives queued, so the tile may have lost its row already; then no question is
    // asked.
    if (rowOfTile(tile) < 0 || askDelete() != CommonalityMessageDlg::ResultCenter)
        return;
    // Looked up again because the rows may have moved or gone while the question was open.
    const int row = rowOfTile(tile);
    if (row >= 0)
        delete takeItem(row);
}

void MenuContentList::onTileChanged(QWidget* tile, const QString& title, int titleType, const QString& detail,
                                    int linkType)
{
    const int row = rowOfTile(tile);
    if (row < 0)
        return;
    // Each setData below can raise dataChanged; the guard turns up to four of them into one report
    // and keeps listeners from seeing a half-updated entry.
    const OneChange changed(this);
    QListWidgetItem* entry = item(row);
    entry->setData(TitleRole, title);
    entry->setData(TitleTypeRole, titleType);
    entry->setData(DetailRole, detail.trimmed());
    entry->setData(LinkTypeRole, linkType);
}

Qt::DropAction MenuContentList::runDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

// Replaces the base class's drag entirely. The drop runs inside runDrag, so the copy is already in
// the list when the original is removed.
void MenuContentList::startDrag(Qt::DropActions)
{
    QListWidgetItem* dragged = currentItem();
    if (!dragged || !(dragged->flags() & Qt::ItemIsDragEnabled))
        return;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // dropEvent reads these fields in the same order and with the same types; the two must change
    // together. The qint32 casts fix the width of the numbers in the payload.
    stream << dragged->data(TitleRole).toString() << qint32(dragged->data(TitleTypeRole).toInt())
           << dragged->data(DetailRole).toString() << qint32(dragged->data(LinkTypeRole).toInt());
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), payload);

    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (QWidget* tile = itemWidget(dragged)) {
        const QPixmap picture = tile->grab();
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    // The move is a drop of a copy and the removal of the original.
    const OneChange moved(this);
    if (runDrag(drag) == Qt::MoveAction) {
        // Asked for only after the drag, since the copy may have shifted the original: moving row
        // 2 to the front inserts the copy at row 0, and the original to remove is now at row 3.
        const int row = this->row(dragged);
        if (row >= 0)
            delete takeItem(row);
    }
    // A cancelled drag reaches no dropEvent, so the position and the indicator are cleared here
    // too.
    forgetDropPosition();
}

void MenuContentList::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kMimeType)))
        event->accept();
    else
        event->ignore();
}

void MenuContentList::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        event->ignore();
        return;
    }
    // The pointer's position is relative to the viewport; adding the scroll offset gives the
    // position in the whole row. With tiles 100 wide and spacing 10, x = 250 gives 250 / 110 =
    // index 2.
    const int x = event->pos().x() + horizontalOffset();
    int index = x / (spacing() + m_tileWidth);
    // The copy goes in before the original is taken out, so a target to the right is one row
    // further. Dragging row 0 onto row 2 inserts at 3, and the removal of row 0 brings the copy to
    // row 2.
    if (index > currentRow())
        ++index; // the dragged entry leaves its place
    // Inserting at the add tile's row puts the entry just before it.
    if (index > count() - 1)
        index = count() - 1; // never behind the add tile
    if (index == currentRow() || index == m_dropRow)
        return;
    m_dropRow = index;
    // The indicator is 16 wide and starts 18 left of the tile, so it ends 2 pixels before it. For
    // the first row the start is held at 0: a tile at x = 10 would give -8.
    const QRect tile = visualItemRect(item(index));
    int indicatorX = tile.x() - 18;
    if (index == 0 && indicatorX < 0)
        indicatorX = 0;
    m_dropIndicator->move(indicatorX, tile.y());
    m_dropIndicator->show();
    // startDrag removes the original only for a move, so the action is set explicitly before
    // accepting.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MenuContentList::dragLeaveEvent(QDragLeaveEvent* event)
{
    forgetDropPosition();
    event->accept();
}

void MenuContentList::forgetDropPosition()
{
    m_dropRow = -1;
    m_dropIndicator->hide();
}

// The base class's drop is not called: it would handle the rows itself, without creating tiles for
// them.
void MenuContentList::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        event->ignore();
        return;
    }
    // Without a remembered position the pointer never left the entry's own
    // place: the list stays as it is (an append would land behind the add tile).
    if (m_dropRow < 0) {
        // With IgnoreAction the drag does not end as a move, so startDrag keeps the original.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    QByteArray payload = event->mimeData()->data(QLatin1String(kMimeType));
    QDataStream stream(&payload, QIODevice::ReadOnly);
    QString title;
    QString detail;
    qint32 titleType = 0;
    qint32 linkType = 0;
    stream >> title >> titleType >> detail >> linkType;
    // A failed read leaves the stream's status set, so one check after the last field covers all
    // four. Nothing has been inserted yet at this point.
    if (stream.status() != QDataStream::Ok) {
        event->ignore();
        forgetDropPosition();
        return;
    }
    // Any title type but the picture becomes text, so a payload holding -1 cannot create a second
    // add tile.
    addContentItem(title, titleType == PictureTitle ? PictureTitle : TextTitle, detail, linkType, m_dropRow);
    forgetDropPosition();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MenuContentList::wheelEvent(QWheelEvent* event)
{
    // A mainly vertical turn such as (0, 120) is accepted and goes no further; a horizontal one
    // such as (120, 0), or a tie, reaches the base class.
    if (qAbs(event->angleDelta().y()) > qAbs(event->angleDelta().x())) {
        event->accept(); // neither the list nor the page scrolls
        return;
    }
    QListWidget::wheelEvent(event);
}
