/*
 * Gives a hotspot form its style grid, custom-icon row and indicator box, and turns clicks there
 * into changes of the hotspot. A subclass sets its options first, then calls addStyleBlock and
 * addIndicatorBox, and at the end fillIconRowAndIndicator. Choosing a style or custom icon emits
 * sigStyleChange, updates the header picture and saves the choice as the kind's default.
 * refreshCustomIcon brings the item up to date after custom icons were edited.
 */
#include "styledhpitem.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "customiconrow.h"
#include "hotspotkinds.h"
#include "projectfolders.h"
#include "stylegrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StyledHpItem::StyledHpItem(int type, const QString& qssName, const QString& kindPattern, QWidget* parent)
    : HotspotItemWidget(type, qssName, parent), m_kindPattern(kindPattern)
{
}

int StyledHpItem::unfoldedHeight()
{
    return qMax(HotspotItemWidget::unfoldedHeight(), layout()->sizeHint().height());
}

void StyledHpItem::addStyleBlock()
{
    // useTenStyles and addPlainStyleHandlers only set flags that are read in here, so they have no
    // effect on the grid when called later.
    auto* frame = new QFrame(body());
    frame->setObjectName(QStringLiteral("frame_style"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new QLabel(tr("Style:"), frame);
    label->setObjectName(QStringLiteral("lbStyle"));
    layout->addWidget(label);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setAlignment(Qt::AlignLeft);
    layout->addLayout(grid);
    bodyLayout()->addWidget(frame);

    m_grid = new StyleGrid(frame, grid);
    // Connected before build, because Qt calls slots in the order of connection. A click on
    // pbStyle1 thus sends style 1 first and then the grid's style 6, which stays as the saved
    // default.
    if (m_plainStyleHandlers) {
        for (int n = 1; n <= 5; ++n)
            connect(m_grid->button(n - 1), &QPushButton::clicked, this, [this, n] { selectStyle(n); });
    }
    m_grid->build(m_kindPattern, m_tenStyles, m_styleButtons);
    connect(m_grid, &StyleGrid::styleClicked, this, &StyledHpItem::chooseStyle);
    connect(m_grid, &StyleGrid::areaClicked, this, &StyledHpItem::chooseArea);

    const int category = AbstractHotspot::kindGroup(hotspotType());
    // The row works with the grid's last two buttons, which build has just hidden.
    m_iconRow = new CustomIconRow(this, m_grid->iconCustomButton(), m_grid->setIconCustomButton(), category);
    connect(m_iconRow, &CustomIconRow::picked, this, &StyledHpItem::applyCustomIcon);
    connect(m_iconRow, &CustomIconRow::dialogAccepted, this, &HotspotItemWidget::sigCustomIconsChanged);
}

void StyledHpItem::addIndicatorBox(QLayout* layout)
{
    m_checkBoxShowLine = new QCheckBox(tr("Show Indicator"), body());
    m_checkBoxShowLine->setObjectName(QStringLiteral("checkBoxShowLine"));
    (layout ? layout : bodyLayout())->addWidget(m_checkBoxShowLine);
    connect(m_checkBoxShowLine, &QCheckBox::toggled, this, [this](bool checked) {
        // toggled also fires when code sets the box. Until the item is ready, such a change is
        // neither stored nor signalled.
        if (!isReady())
            return;
        hotspot()->setIndicator(checked);
        emit sigShowIndic(hotspotId(), checked);
    });
}

void StyledHpItem::fillIconRowAndIndicator()
{
    // The icon row is optional, but the indicator box is not: addIndicatorBox must have run.
    if (m_iconRow)
        m_iconRow->rebuild();
    const AbstractHotspotData* data = hotspot()->getHotspotData();
    m_checkBoxShowLine->setChecked(data->indicator);
    // A hotspot drawn as an area does not offer the indicator.
    m_checkBoxShowLine->setVisible(!data->area);
}

void StyledHpItem::addPlainStyleHandlers()
{
    m_plainStyleHandlers = true;
}

void StyledHpItem::selectStyle(int n)
{
    emit sigStyleChange(hotspotId(), n);
    showStyleIcon(n);
    HotspotKinds::saveDefaultStyle(hotspotType(), n);
}

void StyledHpItem::chooseStyle(int style, const QString& picture)
{
    // Brings back the box that chooseArea may have hidden.
    if (m_indicatorFollowsStyle)
        m_checkBoxShowLine->show();
    emit sigStyleChange(hotspotId(), style);
    showIconPicture(picture);
    HotspotKinds::saveDefaultStyle(hotspotType(), style);
}

void StyledHpItem::chooseArea()
{
    if (m_indicatorFollowsStyle)
        m_checkBoxShowLine->hide();
    // Unlike a style, an area is not saved as the kind's default.
    emit sigArea(hotspotId());
}

void StyledHpItem::applyCustomIcon(IconCustomData* icon)
{
    // The hotspot gets the icon before the signal goes out, so receivers already find it there.
    // Style -1 stands for a custom icon.
    hotspot()->useCustomIcon(icon);
    emit sigStyleChange(hotspotId(), -1);
    showIconPicture(ProjectFolders::hotPointFile(icon->pic));
    HotspotKinds::saveDefaultIcon(hotspotType(), icon);
}

void StyledHpItem::refreshCustomIcon()
{
    if (m_iconRow)
        m_iconRow->rebuild();
    if (!hotspot())
        return;
    // Only a hotspot that shows a custom icon links to it: a built-in
    // style picked later let go of it.
    IconCustomData* icon = hotspot()->getHotspotData()->customIcon;
    if (!icon)
        return;
    // An icon without an entry counts as state 0 and changes nothing.
    const int state = customIconStates.value(icon, 0);
    // State 2 shows the icon's picture again and resends -1, provided the hotspot still has that
    // style.
    if (state == 2 && hotspot()->getHotspotData()->style == -1) {
        showIconPicture(ProjectFolders::hotPointFile(icon->pic));
        emit sigStyleChange(hotspotId(), -1);
    } else if (state == 3) {
        // State 3 falls back to plain style 1, which also becomes the kind's default. The icon
        // itself is not read on this path.
        selectStyle(1);
    }
}
