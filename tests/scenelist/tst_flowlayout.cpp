/*
 * Checks how the flow layout places, hides, moves, sorts and selects tiles, with no scenes or
 * project behind them. A light tile class supplies a name, an order index, a kind and a selected
 * state, so a test controls what the layout reads. Where wrapping matters the width is fixed,
 * either handed straight to setGeometry or set by resizing a host that is really shown, and the
 * expected cells follow by arithmetic from tiles of 236 by 152 pixels. The sorting and selection
 * tests need no geometry and look only at the order or the lists that come back.
 */
#include "flowlayout.h"
#include "listitemadd.h"

#include "zlvtestmain.h"

#include <QLineEdit>
#include <QTest>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// A tile that only answers the name and order index the layout sorts by.
class NamedTile : public ListItemAbs
{
public:
    NamedTile(const QString& name, int local)
        : m_name(name), m_local(local)
    {
        m_nType = IT_Scene;
        // The fixed size makes every cell predictable, and the position tests below are worked out
        // from it.
        setFixedSize(TileWidth, TileHeight);
    }
    void startRename() override {}
    int getInsertLocal() override { return m_local; }
    void setInsertLocal(int local) { m_local = local; }
    int sceneCount() override { return 1; }
    QString itemName() override { return m_name; }
    void onListTypeChanged(ListType) override {}
    void onSelectionChanged() override {}
    void setSelected(bool s) { m_bSelected = s; }
    // Lets a plain tile pass for a group or a sister head, so the selection test needs no real
    // tile of that kind.
    void setKind(int k) { m_nType = k; }

protected:
    void setRenaming(bool) override {}
    QLabel* maskLabel() const override { return nullptr; }

private:
    QString m_name;
    int m_local;
};

QStringList namesOf(const FlowLayout* layout)
{
    QStringList names;
    // Walks the raw layout items instead of allItems, so the add tile is listed too. The cast is
    // unchecked: each widget in the layout must be a ListItemAbs.
    for (int i = 0; i < layout->count(); ++i)
        names << static_cast<ListItemAbs*>(layout->itemAt(i)->widget())->itemName();
    return names;
}

} // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once for
// each row.
class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapsAtTheInclusiveRightEdge_data();
    void wrapsAtTheInclusiveRightEdge();
    void hiddenWidgetsTakeNoCell();
    void tooWideWidgetGetsItsOwnRow();
    void emptyLayoutNeedsOnlyItsMargins();
    void moveItemRefusesPositionsOutside();
    void widgetsAddedToAShownHostShowInTheirCells();
    void sortsByNameWithTheAddTileFirst_data();
    void sortsByNameWithTheAddTileFirst();
    void sortsByOrderIndexKeepingTheAddTileFirst();
    void selectedTilesAreSplitByKind();
    void takenWidgetLivesUntilTheEventLoopRuns();
};

void TestFlowLayout::wrapsAtTheInclusiveRightEdge_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstRowTiles");
    // margin 20, spacing 25: n tiles need n * 236 + (n - 1) * 25 + 40 pixels plus one.
    QTest::newRow("3 fit with one pixel more") << 3 << 3 * 236 + 2 * 25 + 40 + 1 << 1 << 3;
    // Three tiles come to 708 + 50 + 40 = 798 pixels. At 798 the third tile wraps, at 799 it
    // stays, because QRect::right() is left + width - 1 and so lies one pixel short of the width.
    QTest::newRow("exact width holds only 2") << 3 << 3 * 236 + 2 * 25 + 40 << 2 << 2;
    // Even one tile with its margins needs 277 pixels by that formula. At 250 each tile still gets
    // a row of its own instead of being dropped or squeezed.
    QTest::newRow("narrow: one per row") << 3 << 250 << 3 << 1;
    QTest::newRow("wide: all in one row") << 4 << 2000 << 1 << 4;
}

void TestFlowLayout::wrapsAtTheInclusiveRightEdge()
{
    QFETCH(int, tiles);
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(int, firstRowTiles);

    QWidget host;
    auto* layout = new FlowLayout(20, 25, 25);
    // The host takes over the layout, and the tiles become its children as they are added, so all
    // of them go when the host leaves scope.
    host.setLayout(layout);
    QList<QWidget*> widgets;
    for (int i = 0; i < tiles; ++i) {
        auto* tile = new NamedTile(QString::number(i), i);
        layout->addWidget(tile);
        widgets << tile;
    }
    layout->setGeometry(QRect(0, 0, width, 2000));

    // Tiles of one row share a top edge, so the number of distinct tops is the number of rows. A
    // top of 20, the margin, means the first row.
    QSet<int> tops;
    int inFirstRow = 0;
    for (QWidget* w : qAsConst(widgets)) {
        tops.insert(w->geometry().top());
        if (w->geometry().top() == 20)
            ++inFirstRow;
        QCOMPARE(w->size(), QSize(236, 152)); // never shrunk
    }
    QCOMPARE(tops.size(), rows);
    QCOMPARE(inFirstRow, firstRowTiles);
    QCOMPARE(widgets.first()->pos(), QPoint(20, 20));
    // Two rows, for example, give 20 + 304 + 25 + 20 = 369: the spacing counts between rows only,
    // not after the last one.
    QCOMPARE(layout->heightForWidth(width), 20 + rows * 152 + (rows - 1) * 25 + 20);
}

void TestFlowLayout::hiddenWidgetsTakeNoCell()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 10, 10);
    host.setLayout(layout);
    auto* add = new ListItemAdd();
    layout->addWidget(add);
    add->onListTypeChanged(LT_GroupEdit); // hidden outside the scenes page
    auto* a = new NamedTile("a", 1);
    auto* b = new NamedTile("b", 2);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->setGeometry(QRect(0, 0, 1000, 400));
    QVERIFY(add->isHidden());
    // The hidden add tile keeps index 0 but gets no cell: a takes the corner and b follows at 236
    // + 10 = 246. The host is not shown, so a and b are not visible either, yet they have cells.
    // Only hiding a tile explicitly costs it its place.
    QCOMPARE(layout->indexOfWidget(add), 0);
    QCOMPARE(a->pos(), QPoint(0, 0));
    QCOMPARE(b->pos(), QPoint(246, 0));
    QCOMPARE(layout->allItems(), (QList<ListItemAbs*>{a, b}));
}

void TestFlowLayout::tooWideWidgetGetsItsOwnRow()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 10, 10);
    host.setLayout(layout);
    auto* wide = new QWidget;
    wide->setFixedSize(500, 50);
    auto* small = new NamedTile("s", 1);
    layout->addWidget(small);
    layout->addWidget(wide);
    layout->setGeometry(QRect(0, 0, 300, 1000));
    // The wide widget starts below the first row, at 152 + 10 = 162, and keeps its 500 pixels
    // although the layout has only 300. It runs past the edge instead of being shrunk.
    QCOMPARE(wide->geometry(), QRect(0, 162, 500, 50));
}

void TestFlowLayout::emptyLayoutNeedsOnlyItsMargins()
{
    FlowLayout layout(7, 25, 25);
    // Just the top and bottom margins remain, 7 + 7. The spacing of 25 adds nothing without rows.
    QCOMPARE(layout.heightForWidth(500), 14);
    QCOMPARE(layout.count(), 0);
    // Qt walks a layout until itemAt or takeAt returns null, so an index past the end has to give
    // null and not fail.
    QVERIFY(!layout.itemAt(0));
    QVERIFY(!layout.takeAt(0));
    QVERIFY(!layout.lastItem());
}

void TestFlowLayout::moveItemRefusesPositionsOutside()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 0, 0);
    host.setLayout(layout);
    for (const char* name : {"a", "b", "c"})
        layout->addWidget(new NamedTile(name, 0));
    layout->moveItem(0, 3);  // count itself is outside
    layout->moveItem(-1, 1);
    QCOMPARE(namesOf(layout), (QStringList{"a", "b", "c"}));
    // The tile is taken out and put in at the new place while the others move up by one. A swap
    // would have given c, b, a instead.
    layout->moveItem(2, 0);
    QCOMPARE(namesOf(layout), (QStringList{"c", "a", "b"}));
}

void TestFlowLayout::widgetsAddedToAShownHostShowInTheirCells()
{
    QWidget host;
    host.resize(3 * 236 + 2 * 25 + 40 + 1, 300); // three tiles a row; the third row is out of sight
    auto* layout = new FlowLayout(20, 25, 25);
    host.setLayout(layout);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Held while they are added, as the scenes page does with a whole project.
    layout->setEnabled(false);
    QList<QPointer<NamedTile>> tiles;
    for (int i = 0; i < 8; ++i) {
        auto* tile = new NamedTile(QString::number(i), i);
        layout->addWidget(tile);
        tiles << tile;
        if (i == 1)
            tile->hide(); // hidden on purpose: it stays hidden and takes no cell
    }
    // A disabled QLayout does not place its widgets, so it is enabled again before the waiting
    // tiles are shown.
    layout->setEnabled(true);
    layout->showWaitingWidgets();

    // Columns start at 20, 20 + 261 = 281 and 542, rows at 20, 20 + 177 = 197 and 374. Seven cells
    // serve eight tiles, since the hidden one leaves no gap.
    const QList<QPoint> cells{{20, 20}, {281, 20}, {542, 20}, {20, 197}, {281, 197}, {542, 197}, {20, 374}};
    QList<NamedTile*> shown;
    for (const QPointer<NamedTile>& tile : tiles) {
        if (tile->isVisible())
            shown << tile;
    }
    // The last tile lies at 374, below the host's height of 300, and still counts: isVisible tells
    // whether a widget is shown, not whether it is in sight.
    QCOMPARE(shown, (QList<NamedTile*>{tiles[0], tiles[2], tiles[3], tiles[4], tiles[5], tiles[6], tiles[7]}));
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i)->pos(), cells.at(i));
    QVERIFY(tiles[1]->isHidden());

    // Once the event loop has run, every tile repaints again.
    QCoreApplication::processEvents();
    for (NamedTile* tile : qAsConst(shown))
        QVERIFY(tile->updatesEnabled());
    // Laying out again moves nothing.
    layout->invalidate();
    layout->activate();
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i)->pos(), cells.at(i));
}

void TestFlowLayout::sortsByNameWithTheAddTileFirst_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // As people read them: letter case aside, numbers by their value.
    QTest::newRow("ascending") << true << QStringList{"__Undefined", "a", "A1", "A2", "A10", "B"};
    QTest::newRow("descending") << false << QStringList{"__Undefined", "B", "A10", "A2", "A1", "a"};
    // Enough tiles for the sort to go past its small-range insertion pass.
    QStringList many{"__Undefined"};
    // The numbers are padded to two digits, t00 to t39, so the order is the same whether they are
    // compared as text or by value.
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("forty ascending") << true << many;
    // The add tile is left out of the reversal and put back in front, because it stays first in
    // both directions.
    QStringList manyDown = many.mid(1);
    std::reverse(manyDown.begin(), manyDown.end());
    manyDown.prepend(QStringLiteral("__Undefined"));
    QTest::newRow("forty descending") << false << manyDown;
}

void TestFlowLayout::sortsByNameWithTheAddTileFirst()
{
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    QWidget host;
    auto* layout = new FlowLayout(0, 0, 0);
    host.setLayout(layout);
    // The tiles go in shuffled by a fixed stride, the add tile among them.
    const QStringList names = expected.mid(1);
    // The stride must share no factor with the number of names, or some would be added twice and
    // others not at all. With five names, 7 visits 0, 2, 4, 1, 3; with forty it also reaches each
    // one once. A new data row has to keep to this.
    const int stride = names.size() > 3 ? 7 : 2;
    for (int i = 0; i < names.size(); ++i) {
        if (i == names.size() / 2)
            layout->addWidget(new ListItemAdd());
        layout->addWidget(new NamedTile(names.at((i * stride) % names.size()), 0));
    }
    QCOMPARE(layout->count(), expected.size());
    layout->sortByName(ascending);
    QCOMPARE(namesOf(layout), expected);
}

void TestFlowLayout::sortsByOrderIndexKeepingTheAddTileFirst()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 0, 0);
    host.setLayout(layout);
    layout->addWidget(new NamedTile("third", 3));
    layout->addWidget(new NamedTile("unset", 0));
    layout->addWidget(new ListItemAdd());
    layout->addWidget(new NamedTile("first", 1));
    layout->sortByInsertLocal();
    // The add tile comes before even the tile with index 0, so its place does not depend on the
    // order index alone.
    QCOMPARE(namesOf(layout), (QStringList{"__Undefined", "unset", "first", "third"}));
}

void TestFlowLayout::selectedTilesAreSplitByKind()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 0, 0);
    host.setLayout(layout);
    auto* scene = new NamedTile("s", 1);
    auto* head = new NamedTile("h", 2);
    auto* group = new NamedTile("g", 3);
    auto* odd = new NamedTile("odd", 4);
    auto* unselected = new NamedTile("u", 5);
    head->setKind(IT_SisterScene);
    group->setKind(IT_Group);
    odd->setKind(IT_None);
    for (NamedTile* t : {scene, head, group, odd, unselected})
        layout->addWidget(t);
    for (NamedTile* t : {scene, head, group, odd})
        t->setSelected(true);

    // scenes starts with an entry that does not belong there, to check that getSelectItems empties
    // the lists it is given and does not append to them.
    QList<ListItemAbs*> scenes{unselected}, heads, groups;
    // Four tiles are selected but three are counted, because the IT_None tile fits none of the
    // lists. Asking for IT_All below does include it.
    QCOMPARE(layout->getSelectItems(scenes, heads, groups), 3);
    QCOMPARE(scenes, QList<ListItemAbs*>{scene});
    QCOMPARE(heads, QList<ListItemAbs*>{head});
    QCOMPARE(groups, QList<ListItemAbs*>{group});
    QCOMPARE(layout->selectedItemsOfType(IT_All).size(), 4);
    QCOMPARE(layout->selectedItemsOfType(IT_Group), QList<ListItemAbs*>{group});
}

void TestFlowLayout::takenWidgetLivesUntilTheEventLoopRuns()
{
    QWidget host;
    auto* layout = new FlowLayout(0, 0, 0);
    host.setLayout(layout);
    QPointer<QWidget> tile = new NamedTile("a", 1);
    layout->addWidget(tile);
    QLayoutItem* item = layout->takeAt(0);
    QVERIFY(item);
    QCOMPARE(item->widget(), tile.data());
    // Deleting the layout item only schedules the widget's deletion, so code that still runs in
    // the tile can finish. Sending the deferred deletes by hand then stands for the event loop.
    delete item;
    QVERIFY(tile);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tile);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file, and it
// has to come after that definition.
ZLV_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
