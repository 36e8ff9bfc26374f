#include "flowlayout.h"

#include "listitemabs.h"
#include "listitemadd.h"
#include "nameorder.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

ListItemAbs* tileOf(const QLayoutItem* item)
{
    return item ? qobject_cast<ListItemAbs*>(const_cast<QLayoutItem*>(item)->widget()) : nullptr;
}

int insertLocalOf(const QLayoutItem* item)
{
    ListItemAbs* tile = tileOf(item);
    return tile ? tile->getInsertLocal() : 0;
}

QString nameOf(const QLayoutItem* item)
{
    ListItemAbs* tile = tileOf(item);
    return tile ? tile->itemName() : ListItemAdd::undefinedName();
}

// A widget just added to a shown list is hidden until the event loop shows
// it, but it is not hidden on purpose: it takes its cell already, so that
// showing it later moves nothing.
bool waitsToBeShown(const QWidget* w)
{
    return w && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool takesNoCell(const QWidget* w)
{
    return w && w->isHidden() && !waitsToBeShown(w);
}

// The size the layout item would give the widget were it shown (a hidden
// widget's item reports an empty size).
QSize cellSizeOf(QLayoutItem* item)
{
    QWidget* w = item->widget();
    if (!waitsToBeShown(w))
        return item->sizeHint();
    return w->sizeHint().expandedTo(w->minimumSizeHint()).boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
}

// Moving a shown child costs time in proportion to the number of its
// siblings, so a widget already in its place is left alone.
void place(QLayoutItem* item, const QRect& cell)
{
    QWidget* w = item->widget();
    if (!w) {
        item->setGeometry(cell);
        return;
    }
    if (w->geometry() == cell)
        return;
    if (waitsToBeShown(w))
        w->setGeometry(cell); // its layout item ignores a hidden widget
    else
        item->setGeometry(cell);
}

} // namespace

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    while (!m_items.isEmpty()) {
        QLayoutItem* item = m_items.takeFirst();
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_items.size()) ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    if (QWidget* w = item->widget())
        w->deleteLater();
    return item;
}

QList<QLayoutItem*> FlowLayout::takeWidgets(const QSet<const QWidget*>& widgets)
{
    QList<QLayoutItem*> kept;
    QList<QLayoutItem*> taken;
    kept.reserve(m_items.size());
    for (QLayoutItem* item : qAsConst(m_items)) {
        QWidget* widget = item->widget();
        if (widget && widgets.contains(widget)) {
            widget->deleteLater();
            taken.append(item);
        } else {
            kept.append(item);
        }
    }
    if (!taken.isEmpty())
        m_items = kept;
    return taken;
}

int FlowLayout::count() const
{
    return m_items.size();
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    size += QSize(2 * m.left(), 2 * m.top());
    return size;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeItems(QRect(0, 0, width, 0), true);
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    if (!widget)
        return;
    index = qBound(0, index, m_items.size());
    addChildWidget(widget);
    m_items.insert(index, new QWidgetItem(widget));
    invalidate();
}

void FlowLayout::moveItem(int from, int to)
{
    const int n = m_items.size();
    if (from < 0 || from >= n || to < 0 || to >= n)
        return;
    m_items.move(from, to);
    invalidate();
}

bool FlowLayout::isInSight(const QWidget* widget)
{
    QRect area = widget->rect();
    const QWidget* w = widget;
    int x = 0;
    int y = 0;
    while (!w->isWindow() && w->parentWidget()) {
        x -= w->x();
        y -= w->y();
        w = w->parentWidget();
        area &= QRect(x, y, w->width(), w->height());
        if (area.isEmpty())
            return false;
    }
    return true;
}

void FlowLayout::showWaitingWidgets()
{
    QList<QWidget*> waiting;
    for (const QLayoutItem* item : qAsConst(m_items)) {
        QWidget* w = const_cast<QLayoutItem*>(item)->widget();
        if (waitsToBeShown(w))
            waiting.append(w);
    }
    if (waiting.isEmpty())
        return;
    // Placed while still hidden, which costs next to nothing, then shown with
    // the layout held: every widget shown would lay out the whole list again.
    invalidate();
    activate();

    // Qt marks every widget it shows for repainting, and each one so marked
    // makes the next repaint go through all the widgets of the list. The
    // widgets out of sight let those marks pass; scrolling them into sight
    // paints them anyway.
    auto quiet = std::make_shared<QList<QPointer<QWidget>>>();
    for (QWidget* w : qAsConst(waiting)) {
        if (isInSight(w))
            continue;
        QList<QWidget*> tree = w->findChildren<QWidget*>();
        tree.prepend(w);
        for (QWidget* part : qAsConst(tree)) {
            if (part->updatesEnabled()) {
                part->setAttribute(Qt::WA_UpdatesDisabled, true);
                quiet->append(part);
            }
        }
    }

    // Each widget shown on its own in a shown parent makes Qt look for the
    // widget under the pointer through all of the parent's children, which
    // for thousands of tiles costs seconds. Hidden meanwhile, the parent
    // shows them all in one pass. Not while a widget inside has the keyboard
    // (hiding would take it away, and end a rename) or the mouse.
    QWidget* holder = parentWidget();
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* grabber = QWidget::mouseGrabber();
    const bool together = waiting.size() > 1 && holder && !holder->isWindow() && holder->isVisible()
        && !(focus && holder->isAncestorOf(focus)) && !(grabber && holder->isAncestorOf(grabber));
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    if (together)
        holder->hide();
    for (QWidget* w : qAsConst(waiting))
        w->show();
    if (together)
        holder->show();
    setEnabled(wasEnabled);

    // Queued behind the marks, and before any repaint, which Qt posts at a
    // lower priority.
    if (!quiet->isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [quiet]() {
                for (const QPointer<QWidget>& part : qAsConst(*quiet)) {
                    if (part)
                        part->setAttribute(Qt::WA_UpdatesDisabled, false);
                }
            },
            Qt::QueuedConnection);
    }
}

QLayoutItem* FlowLayout::lastItem() const
{
    return m_items.isEmpty() ? nullptr : m_items.last();
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject* p = parent();
    if (!p)
        return -1;
    if (p->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(p);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    return static_cast<QLayout*>(p)->spacing();
}

int FlowLayout::indexOfWidget(const QWidget* widget) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->widget() == widget)
            return i;
    }
    return -1;
}

QHash<const QWidget*, int> FlowLayout::widgetIndexes() const
{
    QHash<const QWidget*, int> indexes;
    indexes.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        if (const QWidget* widget = m_items.at(i)->widget())
            indexes.insert(widget, i);
    }
    return indexes;
}

int FlowLayout::arrangeItems(const QRect& rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect r = rect.adjusted(left, top, -right, -bottom);
    int x = r.x();
    int y = r.y();
    int lineHeight = 0;

    const int hSpace = horizontalSpacing();
    const int vSpace = verticalSpacing();
    for (QLayoutItem* item : m_items) {
        QWidget* w = item->widget();
        if (takesNoCell(w))
            continue;
        int spaceX = hSpace;
        if (spaceX == -1 && w)
            spaceX = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = vSpace;
        if (spaceY == -1 && w)
            spaceY = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = cellSizeOf(item);
        int nextX = x + hint.width() + spaceX;
        if (nextX - spaceX > r.right() && lineHeight > 0) {
            x = r.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            place(item, QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

QList<ListItemAbs*> FlowLayout::allItems() const
{
    QList<ListItemAbs*> tiles;
    for (const QLayoutItem* item : m_items) {
        ListItemAbs* tile = tileOf(item);
        if (tile && tile->itemType() != IT_Add)
            tiles.append(tile);
    }
    return tiles;
}

QList<ListItemAbs*> FlowLayout::selectedItemsOfType(int kind) const
{
    QList<ListItemAbs*> tiles;
    for (const QLayoutItem* item : m_items) {
        ListItemAbs* tile = tileOf(item);
        if (tile && tile->isSelected() && (kind == IT_All || tile->itemType() == kind))
            tiles.append(tile);
    }
    return tiles;
}

int FlowLayout::getSelectItems(QList<ListItemAbs*>& scenes, QList<ListItemAbs*>& heads,
                               QList<ListItemAbs*>& groups) const
{
    scenes.clear();
    heads.clear();
    groups.clear();
    for (const QLayoutItem* item : m_items) {
        ListItemAbs* tile = tileOf(item);
        if (!tile || !tile->isSelected())
            continue;
        switch (tile->itemType()) {
        case IT_Scene:
            scenes.append(tile);
            break;
        case IT_SisterScene:
            heads.append(tile);
            break;
        case IT_Group:
            groups.append(tile);
            break;
        default:
            qDebug() << "FlowLayout::getSelectItems" << "Data error";
            break;
        }
    }
    return scenes.size() + heads.size() + groups.size();
}

void FlowLayout::sortByInsertLocal()
{
    // The add tile reports 0; a scene whose index is still 0 must not pass it.
    struct Keyed {
        bool isAdd;
        int insertLocal;
        QLayoutItem* item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_items.size());
    for (QLayoutItem* item : qAsConst(m_items)) {
        const ListItemAbs* tile = tileOf(item);
        keyed.push_back({tile && tile->itemType() == IT_Add, insertLocalOf(item), item});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.isAdd || b.isAdd)
            return a.isAdd && !b.isAdd;
        return a.insertLocal < b.insertLocal;
    });
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i] = keyed[size_t(i)].item;
}

void FlowLayout::sortByName(bool ascending)
{
    // Each name is read once: reading it off its tile on every comparison
    // costs more than the sort itself.
    struct Keyed {
        QCollatorSortKey name;
        bool isAdd;
        QLayoutItem* item;
    };
    const QString addName = ListItemAdd::undefinedName();
    const NameOrder order;
    std::vector<Keyed> keyed;
    keyed.reserve(m_items.size());
    for (QLayoutItem* item : qAsConst(m_items)) {
        const QString name = nameOf(item);
        keyed.push_back({order.keyOf(name), name == addName, item});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        if (a.isAdd || b.isAdd)
            return a.isAdd && !b.isAdd;
        const int c = a.name.compare(b.name);
        return ascending ? c < 0 : c > 0;
    });
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i] = keyed[size_t(i)].item;
}
