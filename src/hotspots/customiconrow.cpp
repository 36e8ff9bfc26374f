/*
 * Offers the user's own icons of one category and opens the dialog that edits them. rebuild()
 * reads the icon list and wires the icon button either to apply a single icon or to pop up a menu;
 * both ways end in the picked signal. The constructor does not call rebuild(), so the owner has
 * to, and again whenever the icons change, because the click handlers keep raw pointers to them.
 */
#include "customiconrow.h"

#include "configdata.h"
#include "iconcustomdlg.h"
#include "projectfolders.h"
#include "zlvfileutils.h"

#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

CustomIconRow::CustomIconRow(HotspotItemWidget* item, QPushButton* iconButton, QPushButton* dialogButton,
                             int category)
    : QObject(item), m_item(item), m_iconButton(iconButton), m_dialogButton(dialogButton),
      m_menu(new QMenu(item)), m_category(category)
{
    m_menu->setObjectName(QStringLiteral("customIconMenu"));
    m_dialogButton->setObjectName(QStringLiteral("pbSetIconCustom"));
    m_dialogButton->setToolTip(tr("Hotspot Icon Customization"));
    connect(m_dialogButton, &QPushButton::clicked, this, &CustomIconRow::openDialog);
}

// Hover and pressed share the active picture. Both paths go into one arg() call, so a path that
// itself contains %2 is not filled in a second time.
QString CustomIconRow::buttonSheet(const IconCustomData* icon)
{
    return QStringLiteral("QPushButton{image: url(%1);}            QPushButton:hover{image: url(%2);}"
                          "            QPushButton:pressed{image: url(%2);}")
        .arg(ProjectFolders::hotPointFile(icon->pic), ProjectFolders::hotPointFile(icon->active));
}

void CustomIconRow::rebuild()
{
    m_iconButton->hide();
    m_menu->clear();
    // Without this, a click after a second rebuild would also run the old handler, with an icon
    // that may be gone. On the first call the connection is empty and nothing happens.
    disconnect(m_click);
    // The icon dialog is offered beside the icons, so that a user without
    // icons can make the first one.
    m_dialogButton->setFixedSize(28, 28);
    m_dialogButton->show();
    m_iconButton->setFixedSize(40, 28);

    QList<IconCustomData*> icons;
    for (IconCustomData* icon : qAsConst(ConfigData::instance()->m_iconCustoms)) {
        if (icon->type == m_category)
            icons << icon;
    }
    // The icon button stays hidden, as set at the top, and only the dialog button is offered.
    if (icons.isEmpty())
        return;
    m_iconButton->show();
    if (icons.size() == 1) {
        IconCustomData* icon = icons.first();
        m_iconButton->setStyleSheet(buttonSheet(icon));
        m_click = connect(m_iconButton, &QPushButton::clicked, this, [this, icon] { emit picked(icon); });
        return;
    }
    // With several icons the button shows the first one's normal picture in both states; hovering
    // only colours the border.
    const QString first = ProjectFolders::hotPointFile(icons.first()->pic);
    m_iconButton->setStyleSheet(
        QStringLiteral("QPushButton{image: url(%1); border: 1px solid; border-color:transparent;}"
                       "QPushButton:hover{image: url(%1); border: 1px solid; border-color: #e6e6e6;}")
            .arg(first));
    m_click = connect(m_iconButton, &QPushButton::clicked, this, &CustomIconRow::popUp);
    for (IconCustomData* icon : qAsConst(icons))
        addAction(icon);
}

void CustomIconRow::addAction(IconCustomData* icon)
{
    auto* entry = new QPushButton(m_item);
    entry->setFixedSize(28, 28);
    entry->setStyleSheet(buttonSheet(icon));
    auto* action = new QWidgetAction(m_menu);
    action->setDefaultWidget(entry);
    m_menu->addAction(action);
    connect(entry, &QPushButton::clicked, this, [this, icon] {
        // A button inside a QWidgetAction does not close the menu when clicked, so it is hidden by
        // hand.
        m_menu->hide();
        emit picked(icon);
    });
}

void CustomIconRow::popUp()
{
    // pos() is relative to the button's parent, here taken to be the body right below the header.
    // A button at y 100 in the body, with heights 28 and 68, puts the menu at 196 in the item,
    // just under the button.
    const QPoint at = m_item->mapToGlobal(m_iconButton->pos())
        + QPoint(0, m_iconButton->height() + m_item->header()->height());
    m_menu->popup(at);
}

void CustomIconRow::openDialog()
{
    IconCustomDlg* dialog = IconCustomDlg::instance(m_category, m_item->parentWidget());
    const int result = dialog->exec();
    // Escape rejects the dialog, but what was added, changed or deleted in
    // it stays: the items are told either way.
    const CustomIconFlags changed = dialog->changedFlags();
    if (result == QDialog::Accepted || changed.contains(true))
        emit dialogAccepted(changed);
}
