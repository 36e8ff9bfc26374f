#include "flowlayout.h"

#include "listitemabs.h"
#include "listitemadd.h"

#include <QDebug>
#include <QWidget>

#include <algorithm>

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

int FlowLayout::arrangeItems(const QRect& rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect r = rect.adjusted(left, top, -right, -bottom);
    int x = r.x();
    int y = r.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_items) {
        QWidget* w = item->widget();
        if (w && w->isHidden())
            continue;
        int spaceX = horizontalSpacing();
        if (spaceX == -1 && w)
            spaceX = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && w)
            spaceY = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        if (nextX - spaceX > r.right() && lineHeight > 0) {
            x = r.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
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
    std::stable_sort(m_items.begin(), m_items.end(), [](const QLayoutItem* a, const QLayoutItem* b) {
        const ListItemAbs* ta = tileOf(a);
        const ListItemAbs* tb = tileOf(b);
        const bool aAdd = ta && ta->itemType() == IT_Add;
        const bool bAdd = tb && tb->itemType() == IT_Add;
        if (aAdd || bAdd)
            return aAdd && !bAdd;
        return insertLocalOf(a) < insertLocalOf(b);
    });
}

void FlowLayout::sortByName(bool ascending)
{
    const QString addName = ListItemAdd::undefinedName();
    std::sort(m_items.begin(), m_items.end(), [ascending, &addName](const QLayoutItem* a, const QLayoutItem* b) {
        const QString na = nameOf(a);
        const QString nb = nameOf(b);
        const bool aAdd = (na == addName);
        const bool bAdd = (nb == addName);
        if (aAdd || bAdd)
            return aAdd && !bAdd;
        const int c = QString::compare(na, nb, Qt::CaseSensitive);
        return ascending ? c < 0 : c > 0;
    });
}
