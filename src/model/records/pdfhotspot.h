#ifndef PDFHOTSPOT_H
#define PDFHOTSPOT_H

#include "customhotspot.h"

// Shows a PDF document: a file copied into the project's PDF folder (link
// holds its path) or an online document (link holds its address).
class PdfHotspot : public CustomHotspot
{
public:
    PdfHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    QStringList projectMedia() override;
    // The PDF copied into the project, by its path as it is.
    bool useLocalFile(const QString& path);

    // The local PDF a link names: the file itself, or one of its name in
    // the project's PDF folder when the stored path has gone (a moved
    // project). Empty for an online address or a file found nowhere.
    static QString localPdfFile(const QString& link);
};

#endif // PDFHOTSPOT_H
