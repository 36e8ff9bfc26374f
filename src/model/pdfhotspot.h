#ifndef PDFHOTSPOT_H
#define PDFHOTSPOT_H

#include "customhotspot.h"

// Shows a PDF document: a file copied into the project's PDF folder (link
// holds its path) or an online document (link holds its address).
class PdfHotspot : public CustomHotspot
{
public:
    PdfHotspot();

    Json::Value hotJson(bool publish) override;
};

#endif // PDFHOTSPOT_H
