/*
 * Shows the user's icon records as a tree of six fixed categories with one row widget per icon.
 * The number under Qt::UserRole tells the two kinds of entry apart: negative for a category, the
 * icon's type for a row. Adding registers the record with ConfigData before its row is built;
 * deleting begins in the row widget, which unregisters the record and then signals here so that
 * the tree entry goes too. A single Edit button floats over whichever picture label the mouse is
 * on and passes its press to that row. The changed flags and customIconStates collect what was
 * done since the last instance() call.
 */
#include "iconcustomdlg.h"

#include "configdata.h"
#include "iconcustomtreeitemwidget.h"
#include "zlvfileutils.h"

#include <QEvent>
#include <QLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QVBoxLayout>

IconCustomDlg* IconCustomDlg::s_instance = nullptr;

// An existing dialog is reused as it stands: parent is then ignored and the rows are not read
// again from ConfigData, only the category is selected anew.
IconCustomDlg* IconCustomDlg::instance(int category, QWidget* parent)
{
    if (!s_instance) {
        s_instance = new IconCustomDlg(category, parent);
    } else {
        s_instance->selectCategory(category);
        s_instance->m_editButton->hide();
    }
    s_instance->m_hoveredRow = nullptr;
    s_instance->m_changed.fill(false);
    // Every registered icon starts again at state 0; adding sets 1, an edit 2 and deleting 3.
    // Icons already taken off the list are not visited here, so their state 3 stays.
    for (IconCustomData* icon : qAsConst(ConfigData::instance()->m_iconCustoms))
        customIconStates.insert(icon, 0);
    return s_instance;
}

IconCustomDlg::IconCustomDlg(int category, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("IconCustomDlg"));
    setWindowTitle(tr("Hotspot Icon Customization"));
    resize(278, 278);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("IconCustomDlg.qss")));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frameTitle = new QFrame(this);
    frameTitle->setObjectName(QStringLiteral("frameTitle"));
    auto* titleLayout = new QHBoxLayout(frameTitle);
    titleLayout->setContentsMargins(12, 0, 0, 0);
    auto* lbTitle = new QLabel(tr("Hotspot Icon Customization"), frameTitle);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    auto* pbDone = new QPushButton(frameTitle);
    pbDone->setObjectName(QStringLiteral("pbDone"));
    pbDone->setMinimumSize(30, 30);
    pbDone->setToolTip(tr("Done"));
    titleLayout->addWidget(lbTitle);
    titleLayout->addStretch(1);
    titleLayout->addWidget(pbDone);
    outer->addWidget(frameTitle);

    auto* frameBody = new QFrame(this);
    frameBody->setObjectName(QStringLiteral("frameBody"));
    auto* bodyLayout = new QVBoxLayout(frameBody);
    bodyLayout->setContentsMargins(8, 8, 8, 8);
    bodyLayout->setSpacing(8);
    m_tree = new QTreeWidget(frameBody);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    bodyLayout->addWidget(m_tree);
    auto* buttons = new QHBoxLayout;
    auto* pbAddIcon = new QPushButton(tr("Add"), frameBody);
    pbAddIcon->setObjectName(QStringLiteral("pbAddIcon"));
    m_pbExpand = new QPushButton(tr("Expand all"), frameBody);
    m_pbExpand->setObjectName(QStringLiteral("pbExpand"));
    buttons->addWidget(pbAddIcon);
    buttons->addWidget(m_pbExpand);
    bodyLayout->addLayout(buttons);
    outer->addWidget(frameBody);

    const QStringList names = {tr("Scene Transfer Hotspot"), tr("Image/Album Hotspot"), tr("Text Hotspot"),
                               tr("Video Hotspot"), tr("Object Model Hotspot"), tr("Custom Hotspot")};
    for (int c = 0; c < names.size(); ++c) {
        auto* item = new QTreeWidgetItem(QStringList(names.at(c)));
        // Shifted by one so that category 0 is still negative: category 0 is stored as -1,
        // category 3 as -4. Types of icon rows start at 0 and cannot collide with them.
        item->setData(0, Qt::UserRole, -(c + 1));
        m_categoryItems << item;
    }
    // The tree owns the items from here on. m_categoryItems only points at them, and its index is
    // the category code, so its order must not change.
    m_tree->addTopLevelItems(m_categoryItems);
    for (IconCustomData* icon : qAsConst(ConfigData::instance()->m_iconCustoms)) {
        // An icon with a type outside the six categories gets no row, but stays in ConfigData.
        if (icon->type >= 0 && icon->type < m_categoryItems.size())
            addRow(m_categoryItems.at(icon->type), icon);
    }

    // A child of the dialog, not of a row, so that one button can lie over any row's label. It
    // works through eventFilter() and has no clicked connection.
    m_editButton = new QPushButton(tr("Edit"), this);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->hide();
    m_editButton->installEventFilter(this);

    connect(pbDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(pbAddIcon, &QPushButton::clicked, this, &IconCustomDlg::on_pbAddIcon_clicked);
    connect(m_pbExpand, &QPushButton::clicked, this, &IconCustomDlg::on_pbExpand_clicked);
    // Needs the category items and the expand button, so it comes after both are built.
    selectCategory(category);
}

IconCustomDlg::~IconCustomDlg()
{
    // Lets the next instance() call build a new dialog instead of using a dead pointer, for
    // example after the parent has destroyed this one.
    s_instance = nullptr;
}

void IconCustomDlg::markChanged(int category)
{
    if (category >= 0 && category < m_changed.size())
        m_changed[category] = true;
}

void IconCustomDlg::addRow(QTreeWidgetItem* categoryItem, IconCustomData* icon)
{
    auto* child = new QTreeWidgetItem;
    child->setData(0, Qt::UserRole, icon->type);
    // The child has to be in the tree before setItemWidget(), which finds the place for the widget
    // through the item's index.
    categoryItem->addChild(child);
    auto* row = new IconCustomTreeItemWidget(icon, child, this);
    m_tree->setItemWidget(child, 0, row);
    // Rows added before the dialog is shown are measured together in showEvent(); a later one must
    // be measured at once.
    if (isVisible())
        fitTreeToRows();
    connect(row, &IconCustomTreeItemWidget::sigDel, this, &IconCustomDlg::onDelItem);
}

void IconCustomDlg::showEvent(QShowEvent* event)
{
    fitTreeToRows();
    QDialog::showEvent(event);
}

// The tree gives a row only its own width, and the height of a line of
// text: it is made wide enough for a whole row in the program's language,
// the dialog growing with it, and each row as tall as its pictures. Rows
// know their size only once their style sheet applies.
void IconCustomDlg::fitTreeToRows()
{
    // The tree lays a row's widget inside the item's padding.
    QStyleOptionViewItem item;
    item.initFrom(m_tree);
    // The size is only a probe: what the style leaves for text inside it shows the padding. If 994
    // x 996 were left of 1000 x 1000, the padding would be 6 x 4.
    item.rect = QRect(0, 0, 1000, 1000);
    item.features = QStyleOptionViewItem::HasDisplay;
    item.showDecorationSelected = true;
    const QRect inside = m_tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, m_tree);
    const QSize padding = item.rect.size() - inside.size();
    int widest = 0;
    for (QTreeWidgetItem* category : qAsConst(m_categoryItems)) {
        for (int i = 0; i < category->childCount(); ++i) {
            QTreeWidgetItem* child = category->child(i);
            QWidget* row = m_tree->itemWidget(child, 0);
            if (!row)
                continue;
            // Applies the style sheet to the row and its parts now; without it the hints below
            // could come from unstyled fonts and margins.
            row->ensurePolished();
            for (QWidget* part : row->findChildren<QWidget*>())
                part->ensurePolished();
            // Drops sizes the layout cached before the parts were polished.
            if (QLayout* layout = row->layout())
                layout->invalidate();
            const QSize needed = row->minimumSizeHint();
            child->setSizeHint(0, QSize(needed.width(), qMax(needed.height(), row->sizeHint().height())) + padding);
            widest = qMax(widest, needed.width());
        }
    }
    // A row sits one level in, after the categories' own branch column.
    const int indent = m_tree->indentation() * (m_tree->rootIsDecorated() ? 2 : 1);
    // Room for the scroll bar is always included, so that it takes nothing from a row when it
    // appears. With a widest row of 200, padding 6, indentation 20 on a decorated root, frame 1
    // and a bar of 15, the minimum is 200 + 6 + 40 + 2 + 15 = 263.
    m_tree->setMinimumWidth(widest + padding.width() + indent + 2 * m_tree->frameWidth()
                            + m_tree->verticalScrollBar()->sizeHint().width());
}

void IconCustomDlg::selectCategory(int category)
{
    // Out-of-range codes are clamped: -1 selects category 0 and 9 selects category 5.
    m_category = qBound(0, category, 5);
    m_tree->setCurrentItem(m_categoryItems.at(m_category));
    // The call below flips the flag, so clearing it first makes sure that all categories end up
    // open.
    m_expanded = false;
    on_pbExpand_clicked();
    m_tree->scrollToItem(m_categoryItems.at(m_category));
}

void IconCustomDlg::on_pbExpand_clicked()
{
    // The flag follows this button only; a category opened or closed by hand does not change it.
    m_expanded = !m_expanded;
    for (QTreeWidgetItem* item : qAsConst(m_categoryItems))
        item->setExpanded(m_expanded);
    m_pbExpand->setText(m_expanded ? tr("Narrow All") : tr("Expand All"));
}

QString IconCustomDlg::newIconPicture()
{
    return QStringLiteral("changeScene_1_normal.png");
}

// Row widgets also compare an icon's active picture with this name, to tell whether the user has
// chosen one yet.
QString IconCustomDlg::newIconActivePicture()
{
    return QStringLiteral("changeScene_1_clicked.png");
}

void IconCustomDlg::on_pbAddIcon_clicked()
{
    QTreeWidgetItem* current = m_tree->currentItem();
    if (!current)
        return;
    const int data = current->data(0, Qt::UserRole).toInt();
    // The current entry may be a category or an icon row, and both lead to the same code: -3 gives
    // 2, and a row of type 2 gives 2.
    const int category = data < 0 ? -data - 1 : data;
    markChanged(category);
    auto* icon = new IconCustomData(category, newIconPicture(), newIconActivePicture(), false);
    ConfigData::instance()->addIconCustom(icon);
    customIconStates.insert(icon, 1);
    addRow(m_categoryItems.at(category), icon);
    // addRow() appends, so the new icon is the last child. Selecting it keeps the next Add in the
    // same category.
    m_tree->setCurrentItem(m_categoryItems.at(category)->child(m_categoryItems.at(category)->childCount() - 1));
}

void IconCustomDlg::onDelItem(QTreeWidgetItem* item)
{
    const int category = item ? item->data(0, Qt::UserRole).toInt() : -1;
    // Leaves out a null item and the categories themselves, whose data is negative.
    if (category < 0)
        return;
    markChanged(category);
    if (QWidget* row = m_tree->itemWidget(item, 0)) {
        m_tree->removeItemWidget(item, 0);
        // The signal comes from a click inside this very widget, so it may only be destroyed after
        // that handler has returned.
        row->deleteLater();
    }
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    // removeChild() hands the item back to the caller. The icon record is not freed here.
    delete item;
}

void IconCustomDlg::showEditButton(IconCustomTreeItemWidget* row, QWidget* label)
{
    m_hoveredRow = row;
    // The button covers the label exactly, so the mouse is now over the button, and leaving the
    // picture arrives as the button's own Leave event.
    m_editButton->setFixedSize(label->frameSize());
    // The label's corner is translated into the dialog's coordinates, because the dialog is the
    // button's parent.
    m_editButton->move(label->mapTo(this, QPoint(0, 0)));
    m_editButton->show();
    m_editButton->raise();
}

bool IconCustomDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editButton) {
        if (event->type() == QEvent::Leave) {
            m_hoveredRow = nullptr;
            m_editButton->hide();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            if (m_hoveredRow)
                m_hoveredRow->showOpenFileDlg();
            // The press ends here, so the button never goes down and never emits clicked.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
