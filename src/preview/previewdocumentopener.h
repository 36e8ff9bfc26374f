#ifndef PREVIEWDOCUMENTOPENER_H
#define PREVIEWDOCUMENTOPENER_H

#include <QString>
#include <QUrl>

// The program's browser shows no PDF, so the preview hands the project's
// PDF documents to the system's viewer: a window the preview page asks for
// on a PDF file of the project (a PDF hotspot) opens it there. Only a file
// of the project folder that does not lead out of it
// (PreviewFileGuard::isReadable), named ".pdf" in any case and beginning
// as a PDF does.
class PreviewDocumentOpener
{
public:
    PreviewDocumentOpener() = delete;

    // True when url is such a document: it was handed to the desktop
    // (whether or not a viewer answered, which is logged).
    static bool open(const QUrl& url, const QString& projectDir);
};

#endif // PREVIEWDOCUMENTOPENER_H
