/*
 * Shows a label on top of the window's other children and hides it by timer; place() has to be
 * called for it to lie along the bottom edge.
 */
#include "savednotice.h"

#include <QLabel>
#include <QTimer>

namespace {

const char* const kStyle = "background: rgba(0,255,127, 10%);padding: 2px;";
const int kShownMsec = 3000;

} // namespace

SavedNotice::SavedNotice(QWidget* window)
    : m_window(window)
    , m_label(new QLabel(window))
{
    m_label->setObjectName(QStringLiteral("lbSavedNotice"));
    m_label->setStyleSheet(QLatin1String(kStyle));
    retranslate();
    m_label->hide();
}

void SavedNotice::show()
{
    m_label->show();
    m_label->raise();
    QTimer::singleShot(kShownMsec, m_label, &QWidget::hide);
}

void SavedNotice::retranslate()
{
    m_label->setText(tr("The current content is saved"));
}

void SavedNotice::place(int left)
{
    // With a window of 1000 x 700, left 200 and a label 30 high: x 200, y 670, width 800.
    m_label->setGeometry(left, m_window->height() - m_label->height(), m_window->width() - left,
                         m_label->height());
}
