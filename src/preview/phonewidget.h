/*
 * Declares the smartphone form, which adds only a constructor to DevicePreviewWidget.
 */
#ifndef PHONEWIDGET_H
#define PHONEWIDGET_H

#include "devicepreviewwidget.h"

class PhoneWidget : public DevicePreviewWidget
{
    Q_OBJECT
public:
    explicit PhoneWidget(QWidget* parent = nullptr);
};

#endif // PHONEWIDGET_H
