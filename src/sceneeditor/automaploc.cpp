/*
 * Builds the GPS bar in code and turns a change of its check box or scope list into one signal
 * that carries both values. Each slot takes its own control's new value from Qt and reads the
 * other control for the rest. setAutoMapLoc writes into the same controls, so it raises m_silent
 * around the writes to keep them from being reported as user changes.
 */
#include "automaploc.h"

#include "zlvfileutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

AutoMapLoc::AutoMapLoc(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AutoMapLoc"));
    setWindowTitle(QStringLiteral("Form"));
    resize(941, 47);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("frameBody"));
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    outer->addWidget(body);
    auto* row = new QHBoxLayout(body);
    row->setSpacing(10);
    row->setContentsMargins(10, 0, 10, 0);
    m_check = new QCheckBox(tr("Automatically match the map location for the scene with GPS information"), body);
    m_check->setObjectName(QStringLiteral("chkAutoMapLoc"));
    m_scope = new QComboBox(body);
    m_scope->setObjectName(QStringLiteral("comboScope"));
    m_scope->addItems({tr("Apply to the current scene"), tr("Apply to the current group"), tr("Apply to all scenes")});
    m_scope->setCurrentIndex(0);
    m_noPosition = new QLabel(body);
    m_noPosition->setObjectName(QStringLiteral("lbNoPosition"));
    m_noPosition->setWordWrap(true);
    m_noPosition->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_noPosition->hide();
    row->addWidget(m_check);
    row->addWidget(m_scope);
    row->addWidget(m_noPosition, 1);
    row->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Matches the on_... slots to children by object name, so the names must be set before this
    // call. The scope list is filled earlier, and so reports nothing.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("AutoMapLoc.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
}

void AutoMapLoc::setAutoMapLoc(bool bChecked, int nScope)
{
    m_silent = true;
    m_check->setChecked(bChecked);
    // An index such as 3 or -1 becomes 0, so the list is not left without a selection.
    m_scope->setCurrentIndex(nScope >= 0 && nScope <= 2 ? nScope : 0);
    m_silent = false;
}

QString AutoMapLoc::noPositionNote() const
{
    return tr("This scene's picture carries no GPS position, so it cannot be placed automatically.");
}

void AutoMapLoc::setScenePositionKnown(bool known)
{
    // Short beside the box, where the bar has little room; whole in the tips.
    m_noPosition->setText(known ? QString() : tr("No GPS position in this picture"));
    m_noPosition->setToolTip(known ? QString() : noPositionNote());
    m_noPosition->setVisible(!known);
    m_check->setToolTip(known ? QString() : noPositionNote());
}

void AutoMapLoc::on_chkAutoMapLoc_toggled(bool checked)
{
    // Without this check setAutoMapLoc would emit from here with the old scope, as the scope list
    // is written after the box.
    if (!m_silent)
        emit sigAutoGPSChanged(checked, m_scope->currentIndex());
}

void AutoMapLoc::on_comboScope_currentIndexChanged(int index)
{
    if (!m_silent)
        emit sigAutoGPSChanged(m_check->isChecked(), index);
}
