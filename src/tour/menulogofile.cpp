#include "menulogofile.h"

#include "projectmanger.h"
#include "zlvfileutils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

const char* const MenuLogoFile::kPrefix = "./Logo/";

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

bool sameContent(const QString& a, const QString& b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QByteArray hashA = fileHash(a);
    return !hashA.isEmpty() && hashA == fileHash(b);
}

} // namespace

QString MenuLogoFile::copyIntoProject(const QString& sourcePath)
{
    const QString logoDir = ProjectManger::instance()->m_projectDir + QStringLiteral("/Logo/");
    if (!QDir().mkpath(logoDir)) {
        qWarning() << "menu picture: cannot create" << logoDir;
        return QString();
    }
    const QFileInfo source(sourcePath);
    QString name = source.fileName();
    const QString target = logoDir + name;
    if (QFileInfo::exists(target)) {
        if (QFileInfo(target).canonicalFilePath() == source.canonicalFilePath() || sameContent(target, sourcePath))
            return QLatin1String(kPrefix) + name;
        name = QStringLiteral("%1_%2.%3")
                   .arg(source.completeBaseName(),
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")), source.suffix());
    }
    if (!ZLVFileUtils::copyFile(sourcePath, logoDir + name, true)) {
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
    return ZLVFileUtils::isBareFileName(name) ? name : QString();
}
