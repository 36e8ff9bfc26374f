/*
 * Builds in code a frame with a name label and a checkable button in one row. A click or
 * setShrinked() changes the button's checked state, whose toggled signal runs the slot that
 * reports the state and stores it in m_bShrinked.
 */
#include "groupbkgwgt.h"

#include "zlvfileutils.h"
#include "zlvtrace.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

GroupBkgWgt::GroupBkgWgt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupBkgWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameBkg"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);

    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(10, 1, 10, 1);
    m_lbGroupName = new QLabel(tr("Group Name"), frame);
    m_lbGroupName->setObjectName(QStringLiteral("lbGroupName"));
    m_lbGroupName->setTextFormat(Qt::PlainText);
    m_pbShrink = new QPushButton(frame);
    m_pbShrink->setObjectName(QStringLiteral("pbShrink"));
    m_pbShrink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbShrink->setMaximumSize(18, 18);
    m_pbShrink->setCheckable(true);
    row->addWidget(m_lbGroupName);
    row->addWidget(m_pbShrink);
    inner->addLayout(row);
    // Takes up the spare height, so the name row stays at the top.
    inner->addItem(new QSpacerItem(20, 269, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Ties the button's toggled signal to on_pbShrink_toggled by the object name "pbShrink", so it
    // must run after the button is made and named.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("GroupBkgWgt.qss")));
}

// A changed state emits sigShrinked through the slot, as a click does; setting the current state
// again emits nothing.
void GroupBkgWgt::setShrinked(bool shrinked)
{
    m_pbShrink->setChecked(shrinked);
    m_bShrinked = shrinked;
}

void GroupBkgWgt::setGroupName(const QString& name)
{
    m_lbGroupName->setText(name);
}

QString GroupBkgWgt::groupName() const
{
    return m_lbGroupName->text();
}

void GroupBkgWgt::on_pbShrink_toggled(bool checked)
{
    qCDebug(zlvTrace) << "GroupBkgWgt::on_pbShrink_toggled" << checked;
    // Goes out before the store, so isShrinked() still gives the former state while directly
    // connected listeners run.
    emit sigShrinked(checked);
    m_bShrinked = checked;
}
