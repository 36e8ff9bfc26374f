#ifndef PDFFILECHECK_H
#define PDFFILECHECK_H

#include <QCoreApplication>
#include <QString>

// Whether a file is a PDF: by its content, which begins with "%PDF-", and by
// its name, which ends in ".pdf". Both count: a web server tells a browser
// what a file is by its name, so a page called "guide.pdf" is shown as a
// PDF, while a file that begins like a PDF but is called "guide.html" runs
// as a page on the tour's site.
class PdfFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(PdfFileCheck)
public:
    // Empty when path is a PDF; otherwise why it is not, for the user.
    static QString problem(const QString& path);
};

#endif // PDFFILECHECK_H
