/*
 * Builds a tile from a button above a caption and turns a click on either the button or the bare
 * tile into the one signal sigClicked(). The tile is bound to no scene or group, so its name is a
 * constant and its visibility follows the list type alone.
 */
#include "listitemadd.h"

#include "zlvfileutils.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

ListItemAdd::ListItemAdd(QWidget* parent)
    : ListItemAbs(parent)
{
    m_nType = IT_Add;
    setObjectName(QStringLiteral("ListItemAdd"));

    m_pbAdd = new QPushButton(this);
    m_pbAdd->setObjectName(QStringLiteral("pbAdd"));
    m_pbAdd->setGeometry(2, 2, 232, 116);
    m_pbAdd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_lbName = new QLabel(this);
    m_lbName->setObjectName(QStringLiteral("lbName"));
    m_lbName->setGeometry(2, 118, 232, 32);
    m_lbName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_lbName->setMinimumHeight(32);
    m_lbName->setAlignment(Qt::AlignCenter);
    // Writes to both widgets, so it must come after they are made; changeEvent() runs it again on
    // a language change.
    retranslate();
    // Finds on_pbAdd_clicked() through the object name pbAdd, which therefore has to be set before
    // this call.
    QMetaObject::connectSlotsByName(this);

    setFixedSize(TileWidth, TileHeight);
    setAcceptDrops(false);
}

QString ListItemAdd::itemName()
{
    return undefinedName();
}

void ListItemAdd::on_pbAdd_clicked()
{
    emit sigClicked();
}

void ListItemAdd::onListTypeChanged(ListType listType)
{
    setVisible(listType == LT_Manage);
}

void ListItemAdd::mousePressEvent(QMouseEvent* event)
{
    // Accepted before the checks, so that a right click or a click with Ctrl or Shift also ends
    // here instead of passing to the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    emit sigClicked();
}

void ListItemAdd::mouseMoveEvent(QMouseEvent* event)
{
    // Neither a drag nor a rubber band starts on the add tile.
    event->accept();
}

void ListItemAdd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ListItemAbs::changeEvent(event);
}

void ListItemAdd::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    m_pbAdd->setText(QString());
    m_lbName->setText(tr("Add Scene(s)"));
}
