/*
 * Turns a picture file into a menu title and back: the copy's final name, which may differ from
 * the source's, goes behind the prefix, and fileNameOf takes it off again.
 */
#include "menulogofile.h"

#include "projectmanger.h"
#include "zlvfileutils.h"

#include <QDir>
#include <QtDebug>

const char* const MenuLogoFile::kPrefix = "./Logo/";

QString MenuLogoFile::copyIntoProject(const QString& sourcePath)
{
    const QString logoDir = ProjectManger::instance()->m_projectDir + QStringLiteral("/Logo");
    if (!QDir().mkpath(logoDir)) {
        qWarning() << "menu picture: cannot create" << logoDir;
        return QString();
    }
    const QString name = ZLVFileUtils::copyKeepingOthers(sourcePath, logoDir);
    if (name.isEmpty()) {
        qWarning() << "menu picture: copy failed" << sourcePath;
        return QString();
    }
    return QLatin1String(kPrefix) + name;
}

QString MenuLogoFile::fileNameOf(const QString& title)
{
    if (!title.startsWith(QLatin1String(kPrefix)))
        return QString();
    const QString name = title.mid(int(qstrlen(kPrefix)));
    // A name with a folder part is refused, so "./Logo/a.png" gives "a.png" but "./Logo/x/a.png"
    // gives an empty string.
    return ZLVFileUtils::isBareFileName(name) ? name : QString();
}
