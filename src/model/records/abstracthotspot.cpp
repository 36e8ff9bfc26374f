/*
 * Implements the behaviour shared by every kind of hotspot: it turns the record in m_data into
 * icon addresses, pictures and JSON, and applies the user's edits to it. A stored style first
 * passes through effectiveStyle, which settles whether the custom icon or a built-in one is used,
 * and both iconPath and getStylePixmap build on that answer. The JSON writers take an optional
 * PublishFiles: with one they give tour addresses and register the files needed, without one they
 * give addresses for local use. Most edit methods store the new value first and then announce it
 * through the current project, returning false without an announcement when nothing changed.
 */
#include "abstracthotspot.h"

#include "configdata.h"
#include "fileaddress.h"
#include "finitenumbers.h"
#include "picturecheck.h"
#include "projectfolders.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QtGlobal>
#include <QDir>
#include <QUrl>

namespace {

// Where an icon of a built-in style lies: folder, base word and number.
struct IconName
{
    QString folder;
    QString base;
    int number = 0;
};

// Built-in icon of a style; folder words in lower case ("static"/"dynamic").
IconName builtInIcon(int type, int s)
{
    IconName icon;
    switch (type) {
    // Styles 1 to 30 are static, 31 to 48 dynamic under the same base word, and those above 48
    // dynamic icons shared between kinds. Each range restarts its numbering: style 35 becomes
    // dynamic "change" 5, and style 50 becomes dynamic "common" 2.
    case HotspotTurnScene:
        icon.folder = s <= 30 ? QStringLiteral("static") : QStringLiteral("dynamic");
        if (s > 48) {
            icon.base = QStringLiteral("common");
            icon.number = s - 48;
        } else {
            icon.base = QStringLiteral("change");
            icon.number = s > 30 ? s - 30 : s;
        }
        break;
    // The same scheme with smaller ranges: 1 to 5 static, 6 to 8 dynamic with the kind's own word,
    // 9 and up shared. Style 7 gives number 2 of the kind's dynamic icons, style 10 gives "common"
    // 2.
    case HotspotAlbumPhoto:
    case HotspotTextExplain:
    case HotspotVideoLink:
    case HotspotModelShow:
    case HotspotWeb:
    case HotspotPdf:
        icon.folder = s <= 5 ? QStringLiteral("static") : QStringLiteral("dynamic");
        if (s > 8) {
            icon.base = QStringLiteral("common");
            icon.number = s - 8;
        } else {
            icon.base = AbstractHotspot::kindIconBase(type);
            icon.number = s > 5 ? s - 5 : s;
        }
        break;
    // These two kinds have no dynamic icons of their own, so the shared ones start right after the
    // five static ones: style 6 is dynamic "common" 1.
    case HotspotCustom:
    case HotspotStreetView:
        icon.folder = s <= 5 ? QStringLiteral("static") : QStringLiteral("dynamic");
        if (s > 5) {
            icon.base = QStringLiteral("common");
            icon.number = s - 5;
        } else {
            icon.base = AbstractHotspot::kindIconBase(type);
            icon.number = s;
        }
        break;
    // A picture map has a single icon whatever the style says; the sliding door below does too,
    // and an unknown type borrows the door's, so the result always names a file.
    case HotspotPicMap:
        icon.folder = QStringLiteral("static");
        icon.base = AbstractHotspot::kindIconBase(type);
        icon.number = 1;
        break;
    case HotspotSlidingDoor:
    default:
        icon.folder = QStringLiteral("static");
        icon.base = QStringLiteral("slidingdoor");
        icon.number = 1;
        break;
    }
    return icon;
}

// The style preview folders are spelled with a capital ("Static", "Dynamic") while builtInIcon
// gives lower case; getStylePixmap bridges the two.
QString capitalised(const QString& word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

// Both names must be bare, as either one is later appended to a HotPoint folder; one usable name
// is not enough.
bool customIconUsable(const IconCustomData* icon)
{
    return icon && ZLVFileUtils::isBareFileName(icon->pic) && ZLVFileUtils::isBareFileName(icon->active);
}

// Splits comma-separated text into a JSON array. A part that does not parse becomes 0 and keeps
// its place, so later numbers do not shift; for the same reason empty text gives an array holding
// one 0, not an empty array.
Json::Value numberArray(const QString& text, bool integers)
{
    Json::Value array(Json::arrayValue);
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        if (integers)
            array.append(part.toInt());
        else
            array.append(part.toDouble());
    }
    return array;
}

} // namespace

// ---------------------------------------------------------------------------

int AbstractHotspotData::s_lastId = 10000;

AbstractHotspotData::AbstractHotspotData()
{
    // While the constructor runs, this call resolves to this class's own nextId, whatever type is
    // being built.
    id = nextId();
}

AbstractHotspotData::~AbstractHotspotData() = default;

int AbstractHotspotData::nextId()
{
    // Incremented before it is returned, so with the counter starting at 10000 the first id handed
    // out is 10001.
    return ++s_lastId;
}

// ---------------------------------------------------------------------------

AbstractHotspot::AbstractHotspot(AbstractHotspotData* data)
    : QObject(nullptr), m_data(data)
{
}

AbstractHotspot::~AbstractHotspot()
{
    // The hotspot owns the record given to its constructor; nobody else may delete it.
    delete m_data;
}

bool AbstractHotspot::idInUse(int id)
{
    // The project's records are asked first, then the disk. With no project open only the records
    // count, because photoFolderOf would then build a path starting at "/Photo/", outside any
    // project.
    ProjectRecord* project = ProjectRecord::current();
    if (project->hotspotIdExists(id))
        return true;
    // A removed hotspot's picture folder waits on the delete-on-save list
    // until the next save, and a folder on disk may belong to a hotspot the
    // model could not read: its id must not name a new hotspot's folder.
    if (project->m_projectDir.isEmpty())
        return false;
    return project->folderTaken(photoFolderOf(id));
}

int AbstractHotspot::getType() const
{
    return m_data->type;
}

int AbstractHotspot::getId() const
{
    return m_data->id;
}

// The kind's word in the exported JSON, written as "type" by writeIconKeys. It is not
// interchangeable with kindIconBase: an album is "pic" here but "photo" there, a web hotspot "url"
// here but "web" there. An unknown type gives an empty string.
QString AbstractHotspot::kindName(int type)
{
    switch (type) {
    case HotspotTurnScene: return QStringLiteral("changeScene");
    case HotspotAlbumPhoto: return QStringLiteral("pic");
    case HotspotTextExplain: return QStringLiteral("text");
    case HotspotVideoLink: return QStringLiteral("video");
    case HotspotModelShow: return QStringLiteral("model");
    case HotspotCustom: return QStringLiteral("custom");
    case HotspotStreetView: return QStringLiteral("streetView");
    case HotspotWeb: return QStringLiteral("url");
    case HotspotPdf: return QStringLiteral("pdf");
    case HotspotSlidingDoor: return QStringLiteral("slideDoor");
    case HotspotPicMap: return QStringLiteral("pictureMap");
    default: return QString();
    }
}

// The word used in icon file names; changing one makes builtInIcon name a different file.
QString AbstractHotspot::kindIconBase(int type)
{
    switch (type) {
    case HotspotTurnScene: return QStringLiteral("change");
    case HotspotAlbumPhoto: return QStringLiteral("photo");
    case HotspotTextExplain: return QStringLiteral("text");
    case HotspotVideoLink: return QStringLiteral("video");
    case HotspotModelShow: return QStringLiteral("model");
    case HotspotCustom: return QStringLiteral("custom");
    case HotspotStreetView: return QStringLiteral("streetview");
    case HotspotWeb: return QStringLiteral("web");
    case HotspotPdf: return QStringLiteral("pdf");
    case HotspotSlidingDoor: return QStringLiteral("slidingdoor");
    case HotspotPicMap: return QStringLiteral("picturemap");
    default: return QString();
    }
}

// Kinds from scene switch to model stand for themselves, those from custom to PDF all count as
// custom, and the rest give -1. The tests compare enum values, so reordering the enumerators
// changes the groups.
int AbstractHotspot::kindGroup(int type)
{
    if (type >= HotspotTurnScene && type <= HotspotModelShow)
        return type;
    if (type >= HotspotCustom && type <= HotspotPdf)
        return HotspotCustom;
    return -1;
}

// The limits 30 and 5 must agree with the folder choice in builtInIcon, or the dynamic mark would
// no longer match the icon shown. Style -1 counts as static here; chooseIconStyle asks the custom
// icon itself instead.
bool AbstractHotspot::isDynamicStyle(int type, int style)
{
    return type == HotspotTurnScene ? style > 30 : style > 5;
}

// Maps a direction to texture coordinates from pan in 0 to 360 and tilt in -90 to 90, with v
// running downwards: pan 180, tilt 0 gives (0.5, 0.5), tilt 90 gives v = 0 and tilt -90 gives v =
// 1.
QPointF AbstractHotspot::panTiltToUv(double pan, double tilt)
{
    return QPointF(pan / 360.0, 1.0 - (tilt + 90.0) / 180.0);
}

// Returns -1 only when a custom icon is set and both its names are usable, so callers may read
// customIcon without a null check once they see -1. Any other style passes through unchanged,
// without a range check.
int AbstractHotspot::effectiveStyle(int style) const
{
    if (style != -1)
        return style;
    if (customIconUsable(m_data->customIcon))
        return -1;
    // Only an icon with an unusable name is logged; having no custom icon at all falls back to
    // style 1 silently.
    if (m_data->customIcon)
        qWarning() << "hotspot" << m_data->id << "custom icon has an unusable file name; style 1 is used";
    return 1;
}

QString AbstractHotspot::iconPath(int type, int style, PublishFiles* publish, bool active)
{
    // With a publish the tour address is used as it is. Without one its first character is
    // replaced by "..", so an address starting "./" starts "../" instead.
    const auto address = [publish](const QString& name) {
        return publish ? FileAddress::inTour(QStringLiteral("HotPoint/") + name)
                       : QStringLiteral("..") + FileAddress::inTour(QStringLiteral("HotPoint/") + name).mid(1);
    };
    QString name;
    const int s = effectiveStyle(style);
    if (s == -1) {
        name = active ? m_data->customIcon->active : m_data->customIcon->pic;
    } else {
        const IconName icon = builtInIcon(type, s);
        name = QStringLiteral("%1/%2_%3_%4.png")
                   .arg(icon.folder, icon.base)
                   .arg(icon.number)
                   .arg(active ? QStringLiteral("active") : QStringLiteral("normal"));
    }
    if (s == -1) {
        // A custom icon may lie in the user's or the project's HotPoint
        // folder instead of the application's.
        const QString file = ProjectFolders::hotPointFile(name);
        // An empty result or one starting "./" is left to the code below, which treats the icon as
        // one of the application's own.
        if (!file.isEmpty() && !file.startsWith(QLatin1String("./"))) {
            if (publish) {
                // The file is copied under the same name the returned address uses; the two must
                // stay in step or the tour would point at a missing icon.
                publish->addFile(file, QStringLiteral("/HotPoint/") + name);
                return address(name);
            }
            return localFileUrl(file);
        }
    }
    if (publish)
        publish->addProgramFile(QStringLiteral("/HotPoint/") + name);
    return address(name);
}

QString AbstractHotspot::getNormalIconPath(int type, int style, PublishFiles* publish)
{
    return iconPath(type, style, publish, false);
}

QString AbstractHotspot::getActiveIconPath(int type, int style, PublishFiles* publish)
{
    return iconPath(type, style, publish, true);
}

QPixmap AbstractHotspot::getStylePixmap(int style)
{
    const int s = effectiveStyle(style);
    const int type = m_data->type;
    if (s == -1) {
        // The icon's name comes from the project file: its size is checked first.
        const QPixmap picture = QPixmap::fromImage(PictureCheck::read(ProjectFolders::hotPointFile(m_data->customIcon->pic)));
        // A picture that could not be read is returned null, before scaling, so the caller can
        // test for it.
        if (picture.isNull())
            return picture;
        return picture.scaled(28, 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QString relative;
    // The door and the picture map put the style number itself into the file name, unlike
    // builtInIcon, which always gives them number 1.
    if (type == HotspotSlidingDoor) {
        relative = QStringLiteral("hotManger/ym0%1_nomal.png").arg(s);
    } else if (type == HotspotPicMap) {
        relative = QStringLiteral("hotManger/picmap0%1_nomal.png").arg(s);
    } else {
        IconName icon = builtInIcon(type, s);
        // Static and dynamic groups both count from 1, and since 30 is a multiple of five the same
        // remainder serves both. Style 30 is group 6, picture 5; style 33 is group 1, picture 3;
        // style 36 is group 2, picture 1. Shared styles above 48 keep builtInIcon's name.
        if (type == HotspotTurnScene && s <= 48) {
            // Scene-switch styles come in groups of five.
            const int group = s <= 30 ? (s - 1) / 5 + 1 : (s - 31) / 5 + 1;
            icon.base = QStringLiteral("change_%1").arg(group);
            icon.number = s % 5 == 0 ? 5 : s % 5;
        }
        relative = QStringLiteral("HotspotStyleImage/%1/Normal/%2_%3.png")
                       .arg(capitalised(icon.folder), icon.base)
                       .arg(icon.number);
    }
    return QPixmap(ZLVFileUtils::getSkinImagePath() + relative);
}

// Stores the style without announcing it, so that chooseIconStyle can announce once after all its
// changes.
void AbstractHotspot::setStyle(int style)
{
    m_data->style = style;
}

// The base has no picture list. Null makes getPhotoList return an empty list, addPhoto do nothing,
// setPhotoList return false and projectMedia name no folder; a kind with pictures has to supply
// its own list.
QStringList* AbstractHotspot::photoStore()
{
    return nullptr;
}

QStringList AbstractHotspot::getPhotoList()
{
    const QStringList* photos = photoStore();
    return photos ? *photos : QStringList();
}

// Appends without announcing, and a refused name is dropped with a warning; setPhotoList is the
// announcing way.
void AbstractHotspot::addPhoto(const QString& name)
{
    if (QStringList* photos = photoStore())
        appendPhoto(*photos, name);
}

bool AbstractHotspot::setPhotoList(const QStringList& names)
{
    QStringList* photos = photoStore();
    if (!photos)
        return false;
    // The accepted names are gathered aside and compared with the present list, so a request that
    // differs only by refused names changes nothing and announces nothing. Order and duplicates
    // are kept.
    QStringList kept;
    for (const QString& name : names)
        appendPhoto(kept, name);
    if (kept == *photos)
        return false;
    *photos = kept;
    announceEdit(QStringLiteral("hotpint_image"));
    return true;
}

IconCustomData* AbstractHotspot::getDefaultCustomIcon()
{
    return nullptr;
}

// Replaces quotes and backslash escapes with spaces. A backslash followed by n, typed as two
// characters, becomes one space, so "one\ntwo" gives "one two"; a backslash before any other
// character, or at the end, becomes a space and the next character stays.
QString AbstractHotspot::cleanEditorTitle(const QString& title)
{
    static const QString escapeLetters = QStringLiteral("bfnrtu");
    QString cleaned;
    cleaned.reserve(title.size());
    for (int i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            cleaned += QLatin1Char(' ');
        } else if (c == QLatin1Char('\\')) {
            cleaned += QLatin1Char(' ');
            if (i + 1 < title.size() && escapeLetters.contains(title.at(i + 1)))
                ++i;  // the escape's letter goes with the backslash
        } else {
            cleaned += c;
        }
    }
    return cleaned;
}

// Fixed notation avoids an exponent for small values: 1e-7 is written 0.000000100000000.
QString AbstractHotspot::fixed15(double value)
{
    return QString::number(value, 'f', 15);
}

QString AbstractHotspot::projectFolder()
{
    return ProjectRecord::current()->m_projectDir;
}

QString AbstractHotspot::localFileUrl(const QString& path)
{
    return FileAddress::ofLocalFile(path);
}

QString AbstractHotspot::editorJson()
{
    const AbstractHotspotData* d = m_data;
    // These two kinds have no entry in this form; callers get an empty string and must not parse
    // it as JSON.
    if (d->type == HotspotSlidingDoor || d->type == HotspotPicMap)
        return QString();

    Json::Value out(Json::objectValue);
    // The editor's form carries id, pan and tilt as strings and the flags as 0 or 1, whereas
    // writeIconKeys writes plain numbers. The two forms cannot stand in for each other.
    out["id"] = ZLVJson::fromQString(QString::number(d->id));
    out["path"] = ZLVJson::fromQString(getNormalIconPath(d->type, d->style, nullptr));
    out["pan"] = ZLVJson::fromQString(fixed15(d->pan));
    out["tilt"] = ZLVJson::fromQString(fixed15(d->tilt));
    out["active"] = ZLVJson::fromQString(getActiveIconPath(d->type, d->style, nullptr));
    out["title"] = ZLVJson::fromQString(cleanEditorTitle(d->title));
    out["dynamic"] = d->dynamic ? 1 : 0;
    out["noPic"] = d->noPic ? 1 : 0;
    out["normalWidth"] = 66;
    return QString::fromStdString(ZLVJson::toCompactString(out));
}

Json::Value AbstractHotspot::hotJson(PublishFiles* publish)
{
    Q_UNUSED(publish)
    qDebug() << "AbstractHotspot::hotJson" << "output is null";
    return Json::Value();
}

QString AbstractHotspot::editorDoorJson()
{
    return QString();
}

// With a publish, asking for the two icon addresses also registers their files, so this call has
// an effect beyond filling the object.
void AbstractHotspot::writeIconKeys(Json::Value& out, PublishFiles* publish)
{
    const AbstractHotspotData* d = m_data;
    out["id"] = d->id;
    out["type"] = ZLVJson::fromQString(kindName(d->type));
    out["pic"] = ZLVJson::fromQString(getNormalIconPath(d->type, d->style, publish));
    out["active"] = ZLVJson::fromQString(getActiveIconPath(d->type, d->style, publish));
    out["title"] = ZLVJson::fromQString(d->title);
    out["pan"] = d->pan;
    out["tilt"] = d->tilt;
}

void AbstractHotspot::writeCommonKeys(Json::Value& out, PublishFiles* publish)
{
    writeIconKeys(out, publish);
    out["dynamic"] = m_data->dynamic;
    out["normalWidth"] = 66;
    out["normalHeight"] = 66;
    out["width"] = 100;
    out["height"] = 100;
    out["fov"] = 90;
    out["noPic"] = false;
    writeAreaKeys(out);
    writeIndicatorKeys(out);
}

void AbstractHotspot::writeAreaKeys(Json::Value& out) const
{
    const AbstractHotspotData* d = m_data;
    out["area"] = d->area;
    // A hotspot without an area gets only the flag, so a reader must test "area" before it looks
    // for the arrays.
    if (!d->area)
        return;
    out["areaData"] = numberArray(d->areaData, false);
    // Only the index list is read as whole numbers; a part such as "2.5" would become 0 here,
    // while the other three lists keep their fractions.
    out["index"] = numberArray(d->index, true);
    out["drawArray"] = numberArray(d->drawArray, false);
    out["uv"] = numberArray(d->uv, false);
}

void AbstractHotspot::writeIndicatorKeys(Json::Value& out) const
{
    const AbstractHotspotData* d = m_data;
    out["indicator"] = d->indicator;
    if (!d->indicator)
        return;
    Json::Value position(Json::objectValue);
    // The point's x holds the pan and its y the tilt; placeIndicator stores them in that order.
    position["pan"] = d->indicatorPos.x();
    position["tilt"] = d->indicatorPos.y();
    position["offsetX"] = d->offset.x();
    position["offsetY"] = d->offset.y();
    out["indicatorPos"] = position;
}

// Names the folder even while the picture list is empty, so it counts as in use for as long as the
// hotspot exists.
QStringList AbstractHotspot::projectMedia()
{
    if (!photoStore())
        return QStringList();
    return {photoFolderOf(m_data->id)};
}

QString AbstractHotspot::photoFolderOf(int hotspotId)
{
    return projectFolder() + QStringLiteral("/Photo/") + QString::number(hotspotId);
}

// ---------------------------------------------------------------- the user's edits

void AbstractHotspot::announceEdit(const QString& field) const
{
    // Called after the new value is stored, so whoever reacts to the change reads the new state.
    ProjectRecord::current()->announce(ModelChange::ofHotspot(m_data->sceneId, m_data->id, field));
}

bool AbstractHotspot::setTitle(const QString& title)
{
    if (m_data->title == title)
        return false;
    m_data->title = title;
    announceEdit(QStringLiteral("title"));
    return true;
}

bool AbstractHotspot::setIndicator(bool on)
{
    if (m_data->indicator == on)
        return false;
    m_data->indicator = on;
    announceEdit(QStringLiteral("indicator"));
    return true;
}

bool AbstractHotspot::useCustomIcon(IconCustomData* icon)
{
    // The same icon is accepted again when its dynamic flag has changed since, because the hotspot
    // keeps its own copy of that flag.
    if (!icon || (m_data->customIcon == icon && m_data->dynamic == icon->dynamic))
        return false;
    // Only the pointer is kept, so the icon must outlive its use here. The style is left alone:
    // the icon shows only while the style is -1.
    m_data->customIcon = icon;
    m_data->dynamic = icon->dynamic;
    announceEdit(QStringLiteral("pic"));
    return true;
}

bool AbstractHotspot::placeAt(double pan, double tilt)
{
    // Checked before the comparison, so a value that is not finite never reaches the record or the
    // JSON made from it.
    if (!allFinite({pan, tilt}))
        return false;
    if (qFuzzyCompare(m_data->pan, pan) && qFuzzyCompare(m_data->tilt, tilt))
        return false;
    m_data->pan = pan;
    m_data->tilt = tilt;
    announceEdit(QStringLiteral("pan"));
    return true;
}

bool AbstractHotspot::drawArea(const QString& areaData, const QString& index, const QString& drawArray,
                               const QString& uv)
{
    // The area flag is part of the comparison: drawing the same shape again after chooseIconStyle
    // switched the area off counts as an edit.
    if (m_data->area && m_data->areaData == areaData && m_data->index == index && m_data->drawArray == drawArray
        && m_data->uv == uv)
        return false;
    m_data->area = true;
    m_data->areaData = areaData;
    m_data->index = index;
    m_data->drawArray = drawArray;
    m_data->uv = uv;
    announceEdit(QStringLiteral("area"));
    return true;
}

bool AbstractHotspot::placeIndicator(const QPoint& position, const QPoint& offset)
{
    if (m_data->indicator && m_data->indicatorPos == position && m_data->offset == offset)
        return false;
    m_data->indicator = true;
    m_data->indicatorPos = position;
    m_data->offset = offset;
    announceEdit(QStringLiteral("indicatorPos"));
    return true;
}

QString AbstractHotspot::photoAddress(const QString& name, bool publish) const
{
    // The name is added after the id is filled in, so a "%1" within a picture's name stays as it
    // is.
    if (publish)
        return FileAddress::inTour(QStringLiteral("Photo/%1/").arg(m_data->id) + name);
    return localFileUrl(photoFolderOf(m_data->id) + QLatin1Char('/') + name);
}

Json::Value AbstractHotspot::photoArray(const QStringList& photos, PublishFiles* publish)
{
    // No pictures gives a null value, not an empty array, and registers no folder with the
    // publish.
    if (photos.isEmpty())
        return Json::Value();
    // The folder is registered once as a whole, so the loop below only writes addresses.
    if (publish)
        publish->add(projectFolder(), QStringLiteral("/Photo/") + QString::number(m_data->id));
    Json::Value array(Json::arrayValue);
    for (const QString& name : photos) {
        Json::Value picture(Json::objectValue);
        picture["src"] = ZLVJson::fromQString(photoAddress(name, publish != nullptr));
        array.append(picture);
    }
    return array;
}

// Both ways into a picture list pass through this check. A name is joined directly to the
// hotspot's picture folder, so one with a path in it could lead elsewhere. Duplicates are
// accepted.
bool AbstractHotspot::appendPhoto(QStringList& photos, const QString& name) const
{
    if (!ZLVFileUtils::isBareFileName(name)) {
        qWarning() << "hotspot" << m_data->id << "refuses picture name" << name << "(not a bare file name)";
        return false;
    }
    photos.append(name);
    return true;
}

// ---------------------------------------------------------------- the scene editor's choice of icon

void AbstractHotspot::chooseIconStyle(int style)
{
    AbstractHotspotData* d = m_data;
    // Style -1 takes the mark from the custom icon, if there is one; otherwise the number decides:
    // 35 is dynamic for a scene switch, 3 is static for any kind.
    const bool dynamic = style == -1 && d->customIcon ? d->customIcon->dynamic : isDynamicStyle(d->type, style);
    setStyle(style);
    // A built-in style lets go of the custom icon: its later edits and its
    // deletion are no longer this hotspot's.
    if (style != -1)
        d->customIcon = nullptr;
    d->dynamic = dynamic;
    // Choosing an icon turns a drawn area off, but its texts stay in the record.
    d->area = false;
    // One announcement covers style, icon, dynamic mark and area. It is sent even when the same
    // style is chosen again, unlike the setters above.
    ProjectRecord::current()->announce(ModelChange::ofHotspot(d->sceneId, d->id, QStringLiteral("style")));
}
