#ifndef PICMAPHPITEM_H
#define PICMAPHPITEM_H

#include "slidingdooritem.h"

// The item of a picture map: like a sliding door, without dragging, and
// its pictures may be chosen again.
class PicMapHpItem : public SlidingDoorItem
{
    Q_OBJECT

public:
    explicit PicMapHpItem(QWidget* parent = nullptr);
};

#endif // PICMAPHPITEM_H
