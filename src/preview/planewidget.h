/*
 * Declares the tablet form, which adds only a constructor to DevicePreviewWidget.
 */
#ifndef PLANEWIDGET_H
#define PLANEWIDGET_H

#include "devicepreviewwidget.h"

class PlaneWidget : public DevicePreviewWidget
{
    Q_OBJECT
public:
    explicit PlaneWidget(QWidget* parent = nullptr);
};

#endif // PLANEWIDGET_H
