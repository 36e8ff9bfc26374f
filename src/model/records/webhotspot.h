#ifndef WEBHOTSPOT_H
#define WEBHOTSPOT_H

#include "customhotspot.h"

// Shows a web page.
class WebHotspot : public CustomHotspot
{
public:
    WebHotspot();
};

#endif // WEBHOTSPOT_H
