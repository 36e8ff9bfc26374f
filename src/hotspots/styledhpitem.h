#ifndef STYLEDHPITEM_H
#define STYLEDHPITEM_H

#include "hotspotitemwidget.h"

class CustomIconRow;
class QCheckBox;
class StyleGrid;
struct IconCustomData;

// An item whose hotspot shows an icon style picked from a grid, or one of
// the user's custom icons (kinds 1 to 8): the style block, the custom-icon
// row and the "Show Indicator" box.
class StyledHpItem : public HotspotItemWidget
{
    Q_OBJECT

public:
    // kindPattern: the kind's style picture pattern ("photo_%1.png").
    StyledHpItem(int type, const QString& qssName, const QString& kindPattern, QWidget* parent);

    void refreshCustomIcon() override;
    // The kind's height, or more when the form needs more (a long
    // translation, a second row of styles): nothing of it is cut off.
    int unfoldedHeight() override;

    CustomIconRow* customIconRow() const { return m_iconRow; }
    QCheckBox* indicatorBox() const { return m_checkBoxShowLine; }

protected:
    // Adds "Style:" and the grid to the body.
    void addStyleBlock();
    // Adds "Show Indicator" to layout (the body when null).
    void addIndicatorBox(QLayout* layout = nullptr);
    // Fills the custom-icon row and the indicator box from the hotspot.
    void fillIconRowAndIndicator();
    // The kind has the ten-style grid (five common dynamic styles, five
    // static ones of its own) instead of the thirteen-style one.
    void useTenStyles() { m_tenStyles = true; }
    // Whether style and area buttons show and hide the indicator box.
    void setIndicatorFollowsStyle(bool follows) { m_indicatorFollowsStyle = follows; }
    // pbStyle1 to pbStyle5 first send the plain styles 1 to 5 (the grid's
    // own handler follows with the button's style).
    void addPlainStyleHandlers();
    // Plain style n: sent, shown in the header and made the kind's default.
    void selectStyle(int n);

private:
    void chooseStyle(int style, const QString& picture);
    void chooseArea();
    void applyCustomIcon(IconCustomData* icon);

    QString m_kindPattern;
    StyleGrid* m_grid = nullptr;
    CustomIconRow* m_iconRow = nullptr;
    QCheckBox* m_checkBoxShowLine = nullptr;
    bool m_indicatorFollowsStyle = true;
    bool m_plainStyleHandlers = false;
    bool m_tenStyles = false;
};

#endif // STYLEDHPITEM_H
