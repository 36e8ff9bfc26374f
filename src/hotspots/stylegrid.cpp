/*
 * Lays out sixteen style buttons and maps each grid position to a style number and a picture. The
 * constructor makes and names the buttons; build then styles them, hides those the chosen grid
 * does not use and connects the rest. A click comes out as styleClicked with style and picture, or
 * as areaClicked. styleOf and pictureOf divide the positions separately, so a change to the order
 * must be made in both.
 */
#include "stylegrid.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
const QString dynamicFolder = QStringLiteral("skin/image/HotspotStyleImage/Dynamic/Normal/");
const QString staticFolder = QStringLiteral("skin/image/HotspotStyleImage/Static/Normal/");
const QString areaPicture = QStringLiteral("skin/image/HotspotStyleImage/BtnIcon/areasel.png");
} // namespace

StyleGrid::StyleGrid(QWidget* owner, QGridLayout* layout)
    : QObject(owner)
{
    for (int i = 0; i < 16; ++i) {
        auto* button = new QPushButton(owner);
        QString name = QStringLiteral("pbStyle%1").arg(i + 1);
        // Positions 14 and 15 are fixed: iconCustomButton and setIconCustomButton fetch the
        // buttons by these numbers.
        if (i == 14)
            name = QStringLiteral("pbIconCustom");
        else if (i == 15)
            name = QStringLiteral("pbSetIconCustom");
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        // Eight to a row: i = 9 lands in row 1, column 1.
        layout->addWidget(button, i / 8, i % 8);
        m_buttons << button;
    }
}

int StyleGrid::styleOf(bool tenStyles, int position)
{
    // Ten styles: positions 0 to 4 give styles 6 to 10, positions 5 to 9 give 1 to 5.
    if (tenStyles) {
        if (position < 5)
            return position + 6;
        return position < 10 ? position - 4 : 0;
    }
    // Thirteen styles: positions 0 to 7 give styles 6 to 13, positions 8 to 12 give 1 to 5.
    if (position < 8)
        return position + 6;
    return position < 13 ? position - 7 : 0;
}

QString StyleGrid::pictureOf(const QString& kindPattern, bool tenStyles, int position)
{
    if (tenStyles) {
        if (position < 5)
            return dynamicFolder + QStringLiteral("common_%1.png").arg(position + 1);
        // The static pictures carry their style number: position 6 gives picture 2 here and style
        // 2 in styleOf.
        if (position < 10)
            return staticFolder + kindPattern.arg(position - 4);
        return position == 10 ? areaPicture : QString();
    }
    // Three dynamic pictures of the kind come first, then the five common ones: position 3 gives
    // common_1.png, position 7 common_5.png.
    if (position < 3)
        return dynamicFolder + kindPattern.arg(position + 1);
    if (position < 8)
        return dynamicFolder + QStringLiteral("common_%1.png").arg(position - 2);
    if (position < 13)
        return staticFolder + kindPattern.arg(position - 7);
    return position == 13 ? areaPicture : QString();
}

QString StyleGrid::buttonSheet(const QString& picture)
{
    // No minimum width: eight buttons share a row of the 340-wide column.
    return QStringLiteral("QPushButton{height: 28px; background:url(%1) no-repeat; "
                          "background-position: center; padding: 0px;}"
                          "QPushButton::menu-indicator{image: url(skin/image/hotManger/styleMenu.png); "
                          "subcontrol-position: right center; subcontrol-origin: padding;}")
        .arg(picture);
}

void StyleGrid::build(const QString& kindPattern, bool tenStyles, QList<StyleButtonRecord*>& records)
{
    // Also the position of the area button, which follows the last style.
    const int styles = tenStyles ? 10 : 13;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton* button = m_buttons.at(i);
        // Hidden buttons get a record too, so the order matches the grid. The records are left to
        // the owner of the list. Run build once per grid: a second call would add sixteen more and
        // connect each click twice.
        auto* record = new StyleButtonRecord;
        record->button = button;
        records << record;
        // Hides positions 11 to 15 in the ten-style grid, 14 and 15 in the other.
        if (i > styles) {
            button->hide();
            continue;
        }
        button->setFixedSize(28, 28);
        const QString picture = pictureOf(kindPattern, tenStyles, i);
        button->setStyleSheet(buttonSheet(picture));
        if (i == styles) {
            button->setToolTip(tr("Draw as an area"));
            connect(button, &QPushButton::clicked, this, &StyleGrid::areaClicked);
        } else {
            const int style = styleOf(tenStyles, i);
            connect(button, &QPushButton::clicked, this, [this, style, picture] { emit styleClicked(style, picture); });
        }
    }
}
