/*
 * Checks the name first, then that the path is a file, then its first bytes, and returns the first
 * failing test as a sentence for the user.
 */
#include "pdffilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PdfFileCheck::problem(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.fileName().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return tr("%1 is not a PDF file: its name does not end in .pdf.").arg(shown);
    if (!info.isFile())
        return tr("%1 is not a PDF file: it is not a file.").arg(shown);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("%1 could not be read: %2").arg(shown, file.errorString());
    static const QByteArray kSignature("%PDF-");
    // A file shorter than the signature yields fewer bytes and so fails the comparison too.
    if (file.read(kSignature.size()) != kSignature)
        return tr("%1 is not a PDF file: its content does not begin as a PDF does.").arg(shown);
    return QString();
}
