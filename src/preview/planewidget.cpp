/*
 * Supplies the tablet's measures to DevicePreviewWidget and sets its notice.
 */
#include "planewidget.h"

namespace {

// Margins run left, top, right, bottom. The sideways screen is the upright one turned clockwise:
// bottom 53 becomes left 53.
const DevicePreviewWidget::Device kTablet = {
    "PlaneWidget", "planeWidget.qss", "pad", -2.0, QSize(620, 436),
    QMargins(40, 0, 0, 0), QMargins(20, 50, 20, 53), 40,
    QMargins(0, 0, 40, 0), QMargins(53, 20, 50, 20),
};

} // namespace

// The tablet form of the preview.
PlaneWidget::PlaneWidget(QWidget* parent)
    : DevicePreviewWidget(kTablet, parent)
{
    setNotice(tr("The current interface cannot really experience the mobile effect, please release it and watch it "
                 "with real mobile devices"));
}
