#ifndef STYLEGRID_H
#define STYLEGRID_H

#include "abstracthotspotitem.h"

#include <QObject>
#include <QVector>

class QGridLayout;
class QPushButton;
class QWidget;

// The grid of icon-style buttons of the items of kinds 1 to 8: pbStyle1 to
// pbStyle14, pbIconCustom and pbSetIconCustom in two rows of eight. The
// thirteen-style grid (kinds 1 to 4, 7, 8) and the ten-style grid (kinds 5, 6)
// differ in their pictures and style numbers.
class StyleGrid : public QObject
{
    Q_OBJECT

public:
    // Makes the buttons in a new grid layout of owner's.
    StyleGrid(QWidget* owner, QGridLayout* layout);

    QPushButton* button(int position) const { return m_buttons.value(position); }
    QPushButton* iconCustomButton() const { return m_buttons.value(14); }
    QPushButton* setIconCustomButton() const { return m_buttons.value(15); }

    // Gives the buttons their pictures and click handlers; adds one record
    // per button to records, in grid order. kindPattern is the kind's file
    // pattern ("photo_%1.png").
    void build(const QString& kindPattern, bool tenStyles, QList<StyleButtonRecord*>& records);

    // The style and picture of a grid position; the area button and the
    // hidden ones give style 0.
    static int styleOf(bool tenStyles, int position);
    static QString pictureOf(const QString& kindPattern, bool tenStyles, int position);
    static QString buttonSheet(const QString& picture);

signals:
    void styleClicked(int style, QString picture);
    void areaClicked();

private:
    QVector<QPushButton*> m_buttons;
};

#endif // STYLEGRID_H
