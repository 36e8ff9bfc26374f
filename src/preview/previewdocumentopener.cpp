/*
 * Passes a PDF of the project to the desktop's viewer after checking its location, its links, its
 * suffix and its first bytes, in that order.
 */
#include "previewdocumentopener.h"

#include "previewfileguard.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool PreviewDocumentOpener::open(const QUrl& url, const QString& projectDir)
{
    if (!url.isLocalFile() || projectDir.isEmpty())
        return false;
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QString project = QDir::cleanPath(projectDir);
    // The prefix test is needed as well, because isReadable accepts paths outside the project. The
    // added slash keeps /work/tour from matching /work/tour2/a.pdf.
    if (!path.startsWith(project + QLatin1Char('/')) || !PreviewFileGuard::isReadable(path, project))
        return false;
    const QFileInfo file(path);
    if (!file.isFile() || file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return false;
    QFile bytes(path);
    if (!bytes.open(QIODevice::ReadOnly) || bytes.read(5) != QByteArrayLiteral("%PDF-")) {
        qWarning() << "PreviewDocumentOpener: not a PDF, not opened:" << path;
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qWarning() << "PreviewDocumentOpener: no viewer answered for" << path;
    return true;
}
