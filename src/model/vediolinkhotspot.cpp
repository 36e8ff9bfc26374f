/*
 * Keeps a video hotspot's record and turns it into the player's JSON. A setter that changes a
 * field announces the edit under a key; useLocalFile, restoreCode and settleLocalFile go through
 * setCode for this. hotJson prefers the online link and uses the code only without one. With a
 * publish list and a local video, localVideoValue also adds the file to that list and makes its
 * path relative to the project.
 */
#include "vediolinkhotspot.h"

#include "localvideocode.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>

// Set as a pair and shared by the video hotspots: choosing a style clears the icon, and choosing
// an icon sets the style to -1.
int VedioLinkHotspot::s_defaultStyle = 6;
IconCustomData* VedioLinkHotspot::s_defaultCustomIcon = nullptr;

namespace {

const QString kMp4 = QStringLiteral(".mp4");

// The video id of the home edition's service: between "id_" and "==".
QString homeVideoId(const QString& link)
{
    // A link holding "id_XMTIz==" gives "XMTIz". Without "id_" the id starts at the first
    // character; when "==" is missing or stands before the start, the length -1 makes mid() take
    // the rest.
    const int idStart = link.indexOf(QStringLiteral("id_"));
    const int start = idStart >= 0 ? idStart + 3 : 0;
    const int end = link.indexOf(QStringLiteral("=="));
    return link.mid(start, end >= start ? end - start : -1);
}

// Adds a video of the project's Video folder to the publish list. False
// (and nothing added) when the name would reach outside that folder.
bool registerVideo(const QString& name, PublishFiles& publish)
{
    if (!ZLVFileUtils::isBareFileName(name)) {
        qWarning() << "VedioLinkHotspot::hotJson" << "refuses video name" << name << "(not a bare file name)";
        return false;
    }
    publish.add(ProjectManger::instance()->m_projectDir, QStringLiteral("/Video/") + name + kMp4);
    return true;
}

} // namespace

VedioLinkHotspotData::VedioLinkHotspotData()
{
    type = HotspotVideoLink;
}

VedioLinkHotspot::VedioLinkHotspot()
    : AbstractHotspot(newUniqueRecord<VedioLinkHotspotData>())
{
}

const VedioLinkHotspotData* VedioLinkHotspot::getData() const
{
    return static_cast<const VedioLinkHotspotData*>(getHotspotData());
}

VedioLinkHotspotData* VedioLinkHotspot::editData() const
{
    return static_cast<VedioLinkHotspotData*>(editHotspotData());
}

bool VedioLinkHotspot::setLink(const QString& text)
{
    if (getData()->link == text)
        return false;
    editData()->link = text;
    announceEdit(QStringLiteral("hotpint_vedio_link"));
    return true;
}

bool VedioLinkHotspot::setCode(const QString& text)
{
    if (getData()->code == text)
        return false;
    editData()->code = text;
    announceEdit(QStringLiteral("hotpint_code"));
    return true;
}

bool VedioLinkHotspot::setLocalVideo(bool on)
{
    if (getData()->localVideo == on)
        return false;
    editData()->localVideo = on;
    announceEdit(QStringLiteral("localVideo"));
    return true;
}

bool VedioLinkHotspot::setPanoVideo(bool on, const QString& localFile)
{
    VedioLinkHotspotData* d = editData();
    // The form of a local video's code depends on the flag, so both change under one announcement.
    // An empty localFile or an online video keeps the code; the same flag with another file still
    // counts as a change.
    const QString code = d->localVideo && !localFile.isEmpty() ? LocalVideoCode::build(localFile, on) : d->code;
    if (d->isPanoVideo == on && d->code == code)
        return false;
    d->isPanoVideo = on;
    d->code = code;
    announceEdit(QStringLiteral("isPanoVideo"));
    return true;
}

bool VedioLinkHotspot::useLocalFile(const QString& path)
{
    return setCode(LocalVideoCode::build(path, getData()->isPanoVideo));
}

bool VedioLinkHotspot::restoreCode(const QString& code)
{
    return setCode(code);
}

QString VedioLinkHotspot::settleLocalFile(const QString& videoFolder)
{
    QString path;
    // The path is returned whether or not the code changed, so setCode's result is not needed.
    setCode(LocalVideoCode::moveTo(getData()->code, videoFolder, &path));
    return path;
}

Json::Value VedioLinkHotspot::localVideoValue(PublishFiles& publish)
{
    const QString& code = getData()->code;
    if (getData()->isPanoVideo) {
        // code is the file URL of the video, blanks written as "%20".
        const int a = code.indexOf(QStringLiteral("file:///"));
        const int b = code.indexOf(kMp4);
        if (a < 0 || b < a + 8)
            return ZLVJson::fromQString(code);
        QString path = code.mid(a + 8, b - a - 8);
        path.replace(QStringLiteral("%20"), QStringLiteral(" "));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.isEmpty())
            return ZLVJson::fromQString(code);
        // A refused name gives an empty value and not the code, which holds the local path.
        if (!registerVideo(name, publish))
            return Json::Value("");
        return ZLVJson::fromQString(QStringLiteral("./Video/") + name + kMp4);
    }

    // code is an inline frame whose "src=" names the file in the Video folder.
    const int a = code.indexOf(QStringLiteral("src="));
    const int b = code.indexOf(kMp4);
    if (a >= 0 && b > a) {
        const QString source = code.mid(a, b - a);
        const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        if (!name.isEmpty() && !registerVideo(name, publish))
            return Json::Value("");
    }
    QString relative = code;
    const QString folder = ProjectManger::instance()->m_projectDir;
    // With the project in "C:/p", "C:/p/Video/a.mp4" becomes "./Video/a.mp4". An empty search text
    // would make QString::replace insert dots between the characters.
    if (!folder.isEmpty())
        relative.replace(folder, QStringLiteral("."));
    return ZLVJson::fromQString(relative);
}

QStringList VedioLinkHotspot::projectMedia()
{
    if (!getData()->localVideo)
        return QStringList();
    const QString path = LocalVideoCode::pathIn(getData()->code);
    if (path.isEmpty())
        return QStringList();
    return {QDir::cleanPath(path)};
}

Json::Value VedioLinkHotspot::hotJson(PublishFiles* publish)
{
    const VedioLinkHotspotData* d = getData();
    const bool homeEdition = RunTimeInfo::instance()->getEdition() == 1;
    const char* editionFlag = homeEdition ? "isYouku" : "isYouTube";

    Json::Value out(Json::objectValue);
    if (!d->link.isEmpty()) {
        // right(11) needs the video id to end the link: "watch?v=abcdefghijk" gives "abcdefghijk".
        out["value"] = ZLVJson::fromQString(homeEdition ? homeVideoId(d->link) : d->link.right(11));
        out[editionFlag] = true;
    } else {
        out[editionFlag] = false;
        // Without a publish list the code goes out unchanged and no file is registered.
        out["value"] = (publish && d->localVideo) ? localVideoValue(*publish) : ZLVJson::fromQString(d->code);
    }
    writeCommonKeys(out, publish);
    out["isPanoVideo"] = d->isPanoVideo;
    return out;
}

int VedioLinkHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

void VedioLinkHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* VedioLinkHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void VedioLinkHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    s_defaultCustomIcon = nullptr;
}

void VedioLinkHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    // Only the pointer is kept and nothing here deletes it, so the icon must stay alive while it
    // is the default.
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}
