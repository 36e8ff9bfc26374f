/*
 * Builds one row of number button, name field and delete button, and turns what the user does in
 * them into the row's own signals; it changes no project data itself. The row's number is handed
 * to the process row both when the number changes and when a process row is attached, so the two
 * agree whichever comes first.
 */
#include "tourkeypointwgt.h"

#include "tourprocesswgt.h"
#include "zlvfileutils.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TourKeyPointWgt::TourKeyPointWgt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TourKeyPoint"));
    setWindowTitle(QStringLiteral("Form"));
    resize(409, 32);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(20);
    row->setContentsMargins(0, 0, 0, 0);
    m_pbKeyPointNo = new QPushButton(this);
    m_pbKeyPointNo->setObjectName(QStringLiteral("pbKeyPointNo"));
    m_pbKeyPointNo->setCheckable(true);
    m_pbKeyPointNo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbKeyPointNo->setMinimumSize(32, 32);
    m_leKeyPointName = new QLineEdit(this);
    m_leKeyPointName->setObjectName(QStringLiteral("leKeyPointName"));
    m_pbDel = new QPushButton(this);
    m_pbDel->setObjectName(QStringLiteral("pbDel"));
    row->addWidget(m_pbKeyPointNo);
    row->addWidget(m_leKeyPointName);
    row->addWidget(m_pbDel);
    // Finds the on_<object name>_<signal> slots by the names set above, so this must come after
    // the children are made, and a renamed child needs its slot renamed too.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("TourKeyPoint.qss")));
}

QString TourKeyPointWgt::name() const
{
    return m_leKeyPointName->text();
}

void TourKeyPointWgt::setName(const QString& name)
{
    m_leKeyPointName->setText(name);
}

void TourKeyPointWgt::setNumber(int number)
{
    m_number = number;
    m_pbKeyPointNo->setText(QString::number(number));
    if (m_process)
        m_process->setNumber(number);
}

void TourKeyPointWgt::setProcessWgt(TourProcessWgt* process)
{
    // The row attached before keeps its last number but gets no further ones. With number 3
    // already set, a row attached now becomes 3 at once.
    m_process = process;
    if (m_process)
        m_process->setNumber(m_number);
}

void TourKeyPointWgt::on_leKeyPointName_editingFinished()
{
    // Qt sends editingFinished on Enter or when the field loses focus, not on setText, so setName
    // does not come back as a name change.
    emit sigNameChanged(m_leKeyPointName->text());
}

void TourKeyPointWgt::on_pbDel_clicked()
{
    emit sigDel();
}
