/*
 * Keeps a video hotspot's source, either an online link, a typed embed code or a local file named
 * inside the code, and turns it into the player's "value". The setters store and announce only
 * real changes, and those for local files build the code with LocalVideoCode and store it the same
 * way. On export a link goes first, then a local video, then the plain code. With a publish list,
 * a local video is added to it and addressed inside the tour; without one, the file on disk is
 * addressed directly.
 */
#include "vediolinkhotspot.h"

#include "fileaddress.h"
#include "localvideocode.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QDir>

int VedioLinkHotspot::s_defaultStyle = 6;
IconCustomData* VedioLinkHotspot::s_defaultCustomIcon = nullptr;

namespace {

// The video id of the home edition's service: between "id_" and "==".
QString homeVideoId(const QString& link)
{
    const int idStart = link.indexOf(QStringLiteral("id_"));
    const int start = idStart >= 0 ? idStart + 3 : 0;
    const int end = link.indexOf(QStringLiteral("=="));
    // For "v_show/id_XNDA==.html" start is 10 and end 14, which gives "XNDA". Without "id_" the
    // text is taken from its beginning, and without a "==" at or after start the length -1 takes
    // everything to the end.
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
    publish.add(ProjectRecord::current()->m_projectDir, QStringLiteral("/Video/") + name);
    return true;
}

// What else of the project the code names, as seen from the tour.
QString withoutProjectFolder(QString code)
{
    const QString folder = ProjectRecord::current()->m_projectDir;
    // Replacing an empty string would put a "." between all the characters of the code.
    if (!folder.isEmpty())
        code.replace(folder, QStringLiteral("."));
    return code;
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
    // Only a local video with a file given gets its code rebuilt; otherwise the present code is
    // compared with itself and just the flag decides. With the same flag, a different file still
    // counts as an edit.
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
    // The code is built for the panoramic flag as it stands now; a later change of the flag has to
    // pass the file to setPanoVideo to rebuild it.
    return setCode(LocalVideoCode::build(path, getData()->isPanoVideo));
}

bool VedioLinkHotspot::restoreCode(const QString& code)
{
    return setCode(code);
}

QString VedioLinkHotspot::settleLocalFile(const QString& videoFolder)
{
    QString path;
    // The path comes from moveTo, not from setCode's result, so it is returned even when the code
    // already pointed there and nothing was announced.
    setCode(LocalVideoCode::moveTo(getData()->code, videoFolder, &path));
    return path;
}

Json::Value VedioLinkHotspot::localVideoValue(PublishFiles* publish)
{
    // The code names the video by its path on the author's disk: the tour
    // names the copy in its Video folder, the preview the file itself.
    const QString& code = getData()->code;
    const QString path = LocalVideoCode::pathIn(code);
    // "D:/tour/Video/a.mp4" gives "a.mp4". A path without a slash is taken whole, since -1 + 1 is
    // 0, and an empty path or one ending in a slash gives an empty name.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty()) {
        // No video file: nothing on the author's disk is named in a tour.
        const bool diskAddress = code.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
        // A panoramic value is a bare address, so a "file:" one is blanked when publishing while
        // other addresses pass unchanged. The flat video's code below is markup, where just the
        // project folder is replaced.
        if (getData()->isPanoVideo)
            return ZLVJson::fromQString(publish && diskAddress ? QString() : code);
        return ZLVJson::fromQString(publish ? withoutProjectFolder(code) : code);
    }
    QString address;
    if (publish) {
        // A refused name gives an empty value, so the tour doesn't point at a video that was not
        // put on the publish list.
        if (!registerVideo(name, *publish))
            return Json::Value("");
        address = FileAddress::inTour(QStringLiteral("Video/") + name);
    } else {
        address = FileAddress::ofLocalFile(path);
    }
    // A panoramic video hands over the address alone; a flat one keeps its frame, with the new
    // address put in place of the old.
    if (getData()->isPanoVideo)
        return ZLVJson::fromQString(address);
    const QString framed = LocalVideoCode::withAddress(code, address);
    return ZLVJson::fromQString(publish ? withoutProjectFolder(framed) : framed);
}

// Names the one file a local video's code refers to, cleaned so that "D:/tour/./Video/a.mp4" and
// "D:/tour/Video/a.mp4" come out the same. An online video, or code without a path, gives an empty
// list.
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
    // Just one of the two keys is written, chosen by the edition; it is true for a link and false
    // when the value is a code or a local file.
    const char* editionFlag = homeEdition ? "isYouku" : "isYouTube";

    Json::Value out(Json::objectValue);
    // A non-empty link wins: the code and the local video are then ignored, and no video file is
    // registered for publishing.
    if (!d->link.isEmpty()) {
        // Outside the home edition the id is the link's last 11 characters: "watch?v=abcdefghijk"
        // gives "abcdefghijk", and a shorter link is taken whole.
        out["value"] = ZLVJson::fromQString(homeEdition ? homeVideoId(d->link) : d->link.right(11));
        out[editionFlag] = true;
    } else {
        out[editionFlag] = false;
        out["value"] = d->localVideo ? localVideoValue(publish) : ZLVJson::fromQString(d->code);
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
    // Style and icon replace each other: saving style 12 leaves 12 and no icon, saving an icon
    // leaves -1 and that icon.
    s_defaultCustomIcon = nullptr;
}

void VedioLinkHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}
