/*
 * Builds the row with the stay time in a spin box and an insert button that floats over the
 * vertical line. A change of the spin box, by the user or through setTimeSpan, passes through one
 * slot that stores the value and signals it. The insert button stands outside the layout, so
 * resizeEvent places it by hand.
 */
#include "tourprocesswgt.h"

#include "zlvfileutils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kInsertButtonSize = 18;

} // namespace

TourProcessWgt::TourProcessWgt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TourProcessWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 64);
    setMinimumSize(0, 0);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(36);
    row->setContentsMargins(15, 0, 0, 0);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::VLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_line->setMinimumHeight(64);
    row->addWidget(m_line, 0, Qt::AlignVCenter);

    auto* span = new QHBoxLayout;
    span->setObjectName(QStringLiteral("horizontalLayout"));
    span->setSpacing(5);
    m_lbClock = new QLabel(this);
    m_lbClock->setObjectName(QStringLiteral("lbClock"));
    m_lbClock->setMinimumSize(20, 20);
    m_spinTimeSpan = new QSpinBox(this);
    m_spinTimeSpan->setObjectName(QStringLiteral("spinTimeSpan"));
    // The mark after the number already reads as seconds, so the worded label made below stays
    // hidden.
    m_spinTimeSpan->setSuffix(QStringLiteral("\""));
    m_spinTimeSpan->setValue(5);
    m_lbTimeSpan = new QLabel(tr("seconds"), this);
    m_lbTimeSpan->setObjectName(QStringLiteral("lbTimeSpan"));
    m_lbTimeSpan->hide();
    span->addWidget(m_lbClock);
    span->addWidget(m_spinTimeSpan);
    span->addWidget(m_lbTimeSpan);
    row->addLayout(span);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pbEdit = new QPushButton(this);
    m_pbEdit->setObjectName(QStringLiteral("pbEdit"));
    m_pbEdit->hide();
    row->addWidget(m_pbEdit);
    // Comes after the value 5 is set, so building the row signals no time change.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("TourProcessWgt.qss")));

    m_pbInsert = new QPushButton(this);
    m_pbInsert->setObjectName(QStringLiteral("pbInsert"));
    m_pbInsert->setFixedSize(kInsertButtonSize, kInsertButtonSize);
    m_pbInsert->setToolTip(tr("Insert a key point here"));
    // The number is read at the click and not when connecting, so a row renumbered later reports
    // its current place.
    connect(m_pbInsert, &QPushButton::clicked, this, [this]() { emit sigInsert(m_number); });
}

void TourProcessWgt::setTimeSpan(int seconds)
{
    m_timeSpan = seconds;
    // When the value differs from the one shown, the spin box calls on_spinTimeSpan_valueChanged,
    // so sigTimeSpanChanged goes out for a change made by code as well. An equal value signals
    // nothing.
    m_spinTimeSpan->setValue(seconds);
}

void TourProcessWgt::on_spinTimeSpan_valueChanged(int arg1)
{
    m_timeSpan = arg1;
    emit sigTimeSpanChanged(arg1);
}

void TourProcessWgt::on_pbEdit_clicked()
{
    emit sigEdit(this);
}

void TourProcessWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Centres the button on the line's left edge and at half the row's height. With the line at x
    // 15 and a row 64 high, the 18-pixel button goes to (15 - 9, 32 - 9) = (6, 23). The layout has
    // already moved the line when this runs.
    m_pbInsert->move(m_line->x() - m_pbInsert->width() / 2, height() / 2 - m_pbInsert->height() / 2);
    m_pbInsert->raise();
}
