#ifndef CUSTOMICONROW_H
#define CUSTOMICONROW_H

#include "hotspotitemwidget.h"

#include <QObject>

class QMenu;
class QPushButton;
struct IconCustomData;

// The custom-icon offer of an item: pbIconCustom applies the category's one
// icon or pops up a menu of several, and pbSetIconCustom opens the icon
// dialog on the category.
class CustomIconRow : public QObject
{
    Q_OBJECT

public:
    CustomIconRow(HotspotItemWidget* item, QPushButton* iconButton, QPushButton* dialogButton, int category);

    // Rebuilds the offer from the user's icons of the category.
    void rebuild();
    QMenu* menu() const { return m_menu; }
    int category() const { return m_category; }

    static QString buttonSheet(const IconCustomData* icon);

signals:
    void picked(IconCustomData* icon);
    void dialogAccepted(CustomIconFlags changed);

private:
    void addAction(IconCustomData* icon);
    void popUp();
    void openDialog();

    HotspotItemWidget* m_item;
    QPushButton* m_iconButton;
    QPushButton* m_dialogButton;
    QMenu* m_menu;
    int m_category;
    QMetaObject::Connection m_click;
};

#endif // CUSTOMICONROW_H
