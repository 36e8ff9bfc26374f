#ifndef FLOWLAYOUT_H
#define FLOWLAYOUT_H

#include <QHash>
#include <QLayout>
#include <QList>
#include <QSet>
#include <QStyle>

class ListItemAbs;

// Places widgets left to right and starts a new row when the next one
// would pass the right edge. Hidden widgets take no cell. Its item order is
// the tile order of the scene list.
class FlowLayout : public QLayout
{
public:
    FlowLayout(int margin, int hSpacing, int vSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    // Takes the items of these widgets out together, in one pass, and gives
    // them in their order; as with takeAt, the widgets go at the next
    // event-loop pass.
    QList<QLayoutItem*> takeWidgets(const QSet<const QWidget*>& widgets);
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    void insertWidget(int index, QWidget* widget);
    void moveItem(int from, int to);
    // Shows, each in its cell, the widgets added to the shown parent that
    // still wait for the event loop to show them; the whole list is laid out
    // once.
    void showWaitingWidgets();
    // Whether some part of the widget lies inside the shown area of its
    // window (its parents clip it, as a scroll area's viewport does).
    static bool isInSight(const QWidget* widget);
    QLayoutItem* lastItem() const;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    int indexOfWidget(const QWidget* widget) const;
    // Every widget's index, read in one pass: for commands on many tiles.
    QHash<const QWidget*, int> widgetIndexes() const;

    QList<ListItemAbs*> allItems() const;
    QList<ListItemAbs*> selectedItemsOfType(int kind) const;
    int getSelectItems(QList<ListItemAbs*>& scenes, QList<ListItemAbs*>& heads, QList<ListItemAbs*>& groups) const;
    void sortByInsertLocal();
    void sortByName(bool ascending);

private:
    int arrangeItems(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem*> m_items;
    int m_hSpace;
    int m_vSpace;
};

#endif // FLOWLAYOUT_H
