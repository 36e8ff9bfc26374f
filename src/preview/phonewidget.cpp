/*
 * Supplies the phone's measures to DevicePreviewWidget and sets its notice.
 */
#include "phonewidget.h"

namespace {

// Margins run left, top, right, bottom. The sideways screen is the upright one turned clockwise:
// left 23 becomes top 23.
const DevicePreviewWidget::Device kPhone = {
    "PhoneWidget", "phoneWidget.qss", "phone", -2.5, QSize(602, 388),
    QMargins(100, 50, 0, 30), QMargins(23, 83, 22, 83), 206,
    QMargins(0, 0, 100, 80), QMargins(83, 23, 83, 22),
};

} // namespace

// The smartphone form of the preview.
PhoneWidget::PhoneWidget(QWidget* parent)
    : DevicePreviewWidget(kPhone, parent)
{
    setNotice(tr("The current interface cannot really experience the mobile effect, please release it and watch it "
                 "with real mobile devices"));
}
