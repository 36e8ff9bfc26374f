/*
 * Blocks file requests that start inside the project folder but resolve to a place outside it.
 * interceptRequest sees each request of the page and asks isReadable, which compares the path
 * first as written and then with its links followed.
 */
#include "previewfileguard.h"

#include "projectmanger.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// The slash keeps /work/tour2 from counting as inside /work/tour; a folder that already ends in
// one, such as "/", gets no second.
bool isSameOrInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

PreviewFileGuard::PreviewFileGuard(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

bool PreviewFileGuard::isReadable(const QString& path, const QString& projectDir)
{
    if (projectDir.isEmpty())
        return true;
    const QString written = QDir::cleanPath(path);
    const QString project = QDir::cleanPath(projectDir);
    if (!isSameOrInside(written, project))
        return true;
    // Resolved: every link on the way followed. Nothing there: nothing is
    // read either way.
    const QString resolved = QFileInfo(written).canonicalFilePath();
    // The project folder may itself be reached through a link, so both sides are resolved before
    // they are compared.
    const QString resolvedProject = QFileInfo(project).canonicalFilePath();
    if (resolved.isEmpty())
        return true;
    return !resolvedProject.isEmpty() && isSameOrInside(resolved, resolvedProject);
}

void PreviewFileGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    if (!url.isLocalFile())
        return;
    if (!isReadable(url.toLocalFile(), ProjectManger::instance()->m_projectDir)) {
        constexpr int kLoggedLength = 200;
        qWarning() << "PreviewFileGuard: refused" << url.toString().left(kLoggedLength)
                   << ": it leads out of the project";
        info.block(true);
    }
}
