/*
 * Turns a PDF hotspot's stored link into the "value" key of its JSON and tells which project file
 * it uses. Both hotJson and projectMedia resolve the link through localPdfFile, so they agree on
 * the file even after the project folder has moved. A link that resolves to no local file is
 * published as it stands.
 */
#include "pdfhotspot.h"

#include "fileaddress.h"
#include "projectfolders.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>

PdfHotspot::PdfHotspot()
{
    becomeKind(HotspotPdf);
}

Json::Value PdfHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out = CustomHotspot::hotJson(publish);
    const CustomHotspotData* d = getData();
    // Without isUrl the base class's output goes out unchanged and the link is not looked at.
    if (!d->isUrl)
        return out;

    const QString local = localPdfFile(d->link);
    const QString& link = local.isEmpty() ? d->link : local;
    const bool localFile = !local.isEmpty();
    if (!localFile) {
        out["value"] = ZLVJson::fromQString(link);  // an online document
        return out;
    }
    if (!publish) {
        out["value"] = ZLVJson::fromQString(localFileUrl(link));
        return out;
    }

    const QString name = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty()) {
        out["value"] = ZLVJson::fromQString(link);
    } else if (!ZLVFileUtils::isBareFileName(name)) {
        qWarning() << "PdfHotspot::hotJson" << "refuses PDF name" << name << "(not a bare file name)";
        out["value"] = "";
    } else {
        // The leading slash is needed because add joins folder and relative path by plain
        // concatenation.
        publish->add(ProjectRecord::current()->m_projectDir, QStringLiteral("/PDF/") + name);
        out["value"] = ZLVJson::fromQString(FileAddress::inTour(QStringLiteral("PDF/") + name));
    }
    return out;
}

bool PdfHotspot::useLocalFile(const QString& path)
{
    // The same path leaves the record untouched and announces nothing.
    if (getData()->link == path)
        return false;
    editData()->link = path;
    announceEdit(QStringLiteral("hotpint_vedio_link"));
    return true;
}

QStringList PdfHotspot::projectMedia()
{
    const QString local = localPdfFile(getData()->link);
    if (local.isEmpty())
        return QStringList();
    return {QDir::cleanPath(local)};
}

QString PdfHotspot::localPdfFile(const QString& link)
{
    if (link.isEmpty() || link.contains(QStringLiteral("://")))
        return QString();
    if (ZLVFileUtils::isFile(link))
        return link;
    // "/old/PDF/a.pdf" gives "a.pdf"; without a slash lastIndexOf returns -1, so mid(0) keeps the
    // whole link.
    const QString name = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    const QString moved = ProjectFolders::getProjectPdfPath() + QLatin1Char('/') + name;
    return ZLVFileUtils::isBareFileName(name) && ZLVFileUtils::isFile(moved) ? moved : QString();
}
