/*
 * Turns hotspots into the project file's JSON objects and back. Both directions take the same
 * steps: the common keys, then the keys of the kind chosen by a switch on the type, then area and
 * indicator, which sliding-door and picture-map hotspots do without. Reading settles the type code
 * first, because it decides which class is created and so which static_cast in the switches is
 * valid. The second read overload draws its options from the load's context and the global
 * configuration, and adds an unknown type to the context's errors.
 */
#include "hotspotfileformat.h"

#include <QCoreApplication>

#include "configdata.h"
#include "hotspotcreator.h"
#include "customhotspot.h"
#include "filereadcontext.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>

namespace {
// Keys given as literals: the document then points at them instead of
// copying every key of every object (the project file has hundreds of
// thousands of members).
using JsonKey = Json::StaticString;
} // namespace

namespace {

// Typed look-ups that never throw: a member that is missing, null or of a
// type that does not convert gives the fallback.
const Json::Value& member(const Json::Value& object, const char* key)
{
    // A static null lets the function return a reference even when there is no object. The const
    // operator[] also gives a null for an absent key and does not insert it.
    static const Json::Value none;
    return object.isObject() ? object[key] : none;
}

bool present(const Json::Value& object, const char* key)
{
    // A key stored with an explicit null counts as absent.
    return !member(object, key).isNull();
}

int intOf(const Json::Value& object, const char* key, int fallback)
{
    const Json::Value& v = member(object, key);
    // The null test is needed because jsoncpp treats null as convertible to int and would give 0
    // instead of the fallback. A stored 3.7 converts and is cut to 3; the string "3" does not
    // convert and gives the fallback.
    return !v.isNull() && v.isConvertibleTo(Json::intValue) ? v.asInt() : fallback;
}

double doubleOf(const Json::Value& object, const char* key, double fallback)
{
    const Json::Value& v = member(object, key);
    return !v.isNull() && v.isConvertibleTo(Json::realValue) ? v.asDouble() : fallback;
}

bool boolOf(const Json::Value& object, const char* key, bool fallback)
{
    const Json::Value& v = member(object, key);
    // Numbers convert too, so a stored 1 reads as true and 0 as false; the string "true" gives the
    // fallback.
    return !v.isNull() && v.isConvertibleTo(Json::booleanValue) ? v.asBool() : fallback;
}

QString stringOf(const Json::Value& object, const char* key, const QString& fallback = QString())
{
    const Json::Value& v = member(object, key);
    if (v.isString())
        return ZLVJson::toQString(v);
    // Numbers and booleans are accepted as text, so a stored 12 becomes "12"; arrays and objects
    // give the fallback.
    return !v.isNull() && v.isConvertibleTo(Json::stringValue) ? QString::fromStdString(v.asString()) : fallback;
}

Json::Value point(const QPoint& p)
{
    Json::Value out(Json::objectValue);
    out[JsonKey("x")] = p.x();
    out[JsonKey("y")] = p.y();
    return out;
}

QPoint pointOf(const Json::Value& object, const char* key)
{
    const Json::Value& v = member(object, key);
    // If the key is missing, v is null and both look-ups fall back, which gives the point (0, 0).
    return QPoint(intOf(v, "x", 0), intOf(v, "y", 0));
}

// Makes one object per name in list order, for example [{"src": "1.jpg"}, {"src": "2.jpg"}].
// readPictures expects the same shape.
Json::Value pictureArray(const QStringList& photos)
{
    Json::Value array(Json::arrayValue);
    for (const QString& name : photos) {
        Json::Value picture(Json::objectValue);
        picture[JsonKey("src")] = ZLVJson::fromQString(name);
        array.append(std::move(picture));
    }
    return array;
}

// Appends to the hotspot's photos through addPhoto and does not clear them first, so it is meant
// for a newly created hotspot. A faulty entry is dropped and the later ones move up, keeping their
// order.
void readPictures(const Json::Value& object, AbstractHotspot* hotspot)
{
    const Json::Value& images = member(object, "hotpint_image");
    if (!images.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < images.size(); ++i) {
        const Json::Value& image = images[i];
        // isObject has to be tested first: looking up a key in a value that is neither an object
        // nor null is an error in jsoncpp.
        if (!image.isObject() || !image["src"].isString()) {
            qWarning() << "hotspot" << hotspot->getId() << "picture" << i << "has no file name; dropped";
            continue;
        }
        hotspot->addPhoto(ZLVJson::toQString(image["src"]));  // refuses names that are not bare
    }
}

// Exchanges the codes within two pairs and leaves other codes as they are. The exchange undoes
// itself when applied twice, so it must run exactly once per hotspot, before the object is
// created.
int swappedOldTypeCode(int type)
{
    switch (type) {
    case HotspotVideoLink: return HotspotModelShow;
    case HotspotModelShow: return HotspotVideoLink;
    case HotspotCustom: return HotspotStreetView;
    case HotspotStreetView: return HotspotCustom;
    default: return type;
    }
}

// Finds the icon record whose kind group and both file names match; the first match wins. The
// result points at the record in the given list, not at a copy, and is null when nothing matches.
IconCustomData* findCustomIcon(const QList<IconCustomData*>& icons, int type, const QString& pic,
                               const QString& active)
{
    if (!ZLVFileUtils::isBareFileName(pic) || !ZLVFileUtils::isBareFileName(active)) {
        qWarning() << "custom icon" << pic << active << "refused: not bare file names";
        return nullptr;
    }
    const int group = AbstractHotspot::kindGroup(type);
    for (IconCustomData* icon : icons) {
        if (icon && icon->type == group && icon->pic == pic && icon->active == active)
            return icon;
    }
    return nullptr;
}

void writeKindKeys(Json::Value& out, AbstractHotspot* hotspot)
{
    // The casts below are unchecked, so the type in the record must agree with the class of the
    // object. A kind added here needs a matching case in readKindKeys, or its values are lost on
    // loading.
    switch (hotspot->getType()) {
    case HotspotTurnScene: {
        const TrunsSceneHotspotData* d = static_cast<TrunsSceneHotspot*>(hotspot)->getData();
        out[JsonKey("hotpint_targetId")] = d->targetId;
        out[JsonKey("hotpint_target_pan")] = d->targetPan;
        out[JsonKey("hotpint_target_tilt")] = d->targetTilt;
        out[JsonKey("hotpint_target_fov")] = d->targetFov;
        out[JsonKey("hotpint_target_littlePlanet")] = d->littlePlanet;
        break;
    }
    case HotspotAlbumPhoto:
    case HotspotModelShow:
        out[JsonKey("hotpint_image")] = pictureArray(hotspot->getPhotoList());
        break;
    case HotspotTextExplain: {
        const TextExplainHotspotData* d = static_cast<TextExplainHotspot*>(hotspot)->getData();
        out[JsonKey("hotpint_describe")] = ZLVJson::fromQString(d->describe);
        out[JsonKey("PopupMoreInfo")] = d->PopupMoreInfo;
        out[JsonKey("noPic")] = d->noPic;
        break;
    }
    case HotspotVideoLink: {
        const VedioLinkHotspotData* d = static_cast<VedioLinkHotspot*>(hotspot)->getData();
        out[JsonKey("hotpint_vedio_link")] = ZLVJson::fromQString(d->link);
        out[JsonKey("hotpint_code")] = ZLVJson::fromQString(d->code);
        out[JsonKey("localVideo")] = d->localVideo;
        out[JsonKey("isPanoVideo")] = d->isPanoVideo;
        break;
    }
    case HotspotCustom:
    case HotspotStreetView:
    case HotspotWeb:
    case HotspotPdf: {
        // The four kinds share one record layout and all write their code, although readKindKeys
        // takes "hotpint_code" back only for HotspotCustom.
        const CustomHotspotData* d = static_cast<CustomHotspot*>(hotspot)->getData();
        out[JsonKey("isUrl")] = d->isUrl;
        out[JsonKey("url_target")] = d->url_target;
        out[JsonKey("hotpint_vedio_link")] = ZLVJson::fromQString(d->link);
        out[JsonKey("hotpint_code")] = ZLVJson::fromQString(d->code);
        break;
    }
    case HotspotSlidingDoor:
    case HotspotPicMap: {
        const SlidingDoorHotspotData* d = static_cast<SlidingDoorHotspot*>(hotspot)->getData();
        out[JsonKey("hotpint_image")] = pictureArray(hotspot->getPhotoList());
        Json::Value positions(Json::arrayValue);
        for (int i = 0; i < 8; ++i) {
            Json::Value position(Json::objectValue);
            // Each entry has a key carrying its own index: the first is {"pos0": ...} and the last
            // {"pos7": ...}. The key is built at run time, so it cannot be a JsonKey, which keeps
            // only a pointer to its text.
            position["pos" + std::to_string(i)] = d->position(i);
            positions.append(std::move(position));
        }
        out[JsonKey("pos")] = std::move(positions);
        out[JsonKey("cylic")] = d->cyclic;
        break;
    }
    default:
        break;
    }
}

void writeAreaAndIndicator(Json::Value& out, const AbstractHotspotData* d)
{
    out[JsonKey("area")] = d->area;
    // The shape strings are written only while the flag is set, so strings left in the record of a
    // hotspot that is no longer an area do not reach the file. The indicator's points below follow
    // the same rule.
    if (d->area) {
        out[JsonKey("areaData")] = ZLVJson::fromQString(d->areaData);
        out[JsonKey("index")] = ZLVJson::fromQString(d->index);
        out[JsonKey("drawArray")] = ZLVJson::fromQString(d->drawArray);
        out[JsonKey("uv")] = ZLVJson::fromQString(d->uv);
    }
    out[JsonKey("indicator")] = d->indicator;
    if (d->indicator) {
        out[JsonKey("indicatorPos")] = point(d->indicatorPos);
        out[JsonKey("offset")] = point(d->offset);
    }
}

// The scene object is consulted only for a scene-turning hotspot whose target view is not stored
// with it.
void readKindKeys(const Json::Value& object, const Json::Value& scene, AbstractHotspot* hotspot)
{
    switch (hotspot->getType()) {
    case HotspotTurnScene: {
        TrunsSceneHotspotData* d = static_cast<TrunsSceneHotspot*>(hotspot)->editData();
        d->targetId = intOf(object, "hotpint_targetId", d->targetId);
        // The pan key alone decides where all four view values come from. If it is present but the
        // tilt is missing, the tilt keeps the record's own value and is not looked up in the
        // scene.
        if (present(object, "hotpint_target_pan")) {
            d->targetPan = doubleOf(object, "hotpint_target_pan", d->targetPan);
            d->targetTilt = doubleOf(object, "hotpint_target_tilt", d->targetTilt);
            d->targetFov = doubleOf(object, "hotpint_target_fov", d->targetFov);
            d->littlePlanet = boolOf(object, "hotpint_target_littlePlanet", d->littlePlanet);
        } else {
            // Older files kept the target view in the scene's own view.
            d->targetPan = doubleOf(scene, "pan", d->targetPan);
            d->targetTilt = doubleOf(scene, "tilt", d->targetTilt);
            d->targetFov = doubleOf(scene, "fov", d->targetFov);
            d->littlePlanet = boolOf(scene, "littlePlanet", d->littlePlanet);
        }
        break;
    }
    case HotspotAlbumPhoto:
    case HotspotModelShow:
        readPictures(object, hotspot);
        break;
    case HotspotTextExplain: {
        TextExplainHotspotData* d = static_cast<TextExplainHotspot*>(hotspot)->editData();
        d->PopupMoreInfo = boolOf(object, "PopupMoreInfo", true);
        d->describe = stringOf(object, "hotpint_describe");
        d->noPic = boolOf(object, "noPic", false);
        break;
    }
    case HotspotVideoLink: {
        VedioLinkHotspotData* d = static_cast<VedioLinkHotspot*>(hotspot)->editData();
        d->link = stringOf(object, "hotpint_vedio_link");
        d->code = stringOf(object, "hotpint_code");
        d->localVideo = boolOf(object, "localVideo", false);
        d->isPanoVideo = boolOf(object, "isPanoVideo", false);
        break;
    }
    case HotspotCustom: {
        CustomHotspotData* d = static_cast<CustomHotspot*>(hotspot)->editData();
        // A missing "isUrl" leaves the value the new record started with, whereas a missing
        // "url_target" reads as false.
        d->isUrl = boolOf(object, "isUrl", d->isUrl);
        d->url_target = boolOf(object, "url_target", false);
        d->setLink(stringOf(object, "hotpint_vedio_link"));
        d->code = stringOf(object, "hotpint_code");
        break;
    }
    case HotspotStreetView:
    case HotspotWeb:
    case HotspotPdf: {
        // These kinds always show their link; the stored code is not read.
        CustomHotspotData* d = static_cast<CustomHotspot*>(hotspot)->editData();
        d->isUrl = true;
        d->url_target = boolOf(object, "url_target", false);
        d->setLink(stringOf(object, "hotpint_vedio_link"));
        break;
    }
    case HotspotSlidingDoor:
    case HotspotPicMap: {
        SlidingDoorHotspotData* d = static_cast<SlidingDoorHotspot*>(hotspot)->editData();
        readPictures(object, hotspot);
        const Json::Value& positions = member(object, "pos");
        for (int i = 0; i < 8; ++i) {
            // All eight positions are set in any case: a short or missing array gives 0.0 for the
            // rest. With three stored entries, positions 0 to 2 are read and 3 to 7 become 0.0.
            const bool stored = positions.isArray() && Json::ArrayIndex(i) < positions.size();
            const std::string key = "pos" + std::to_string(i);
            // Slot and key must carry the same index. An entry {"pos5": 0.4} found at index 3 is
            // searched for "pos3" and gives 0.0.
            d->setPosition(i, stored ? doubleOf(positions[Json::ArrayIndex(i)], key.c_str(), 0.0) : 0.0);
        }
        d->cyclic = boolOf(object, "cylic", false);
        break;
    }
    default:
        break;
    }
}

void readAreaAndIndicator(const Json::Value& object, AbstractHotspotData* d)
{
    d->area = boolOf(object, "area", false);
    // When the flag is off the strings are not read, even if the file has them, and the record
    // keeps its initial ones.
    if (d->area) {
        d->areaData = stringOf(object, "areaData");
        d->index = stringOf(object, "index");
        d->drawArray = stringOf(object, "drawArray");
        d->uv = stringOf(object, "uv");
    }
    d->indicator = boolOf(object, "indicator", false);
    if (d->indicator) {
        d->indicatorPos = pointOf(object, "indicatorPos");
        d->offset = pointOf(object, "offset");
    }
}

} // namespace

AbstractHotspot* HotspotFileFormat::create(int type)
{
    return HotspotCreator::ofKind(type);
}

Json::Value HotspotFileFormat::write(AbstractHotspot* hotspot)
{
    // A null hotspot gives a null value, which a caller can tell from an object and leave out.
    if (!hotspot)
        return Json::Value();
    const AbstractHotspotData* d = hotspot->getHotspotData();

    // A custom style without its icon record is stored as style 1, so that
    // the file keeps the hotspot's own values.
    const bool customIcon = d->style == -1 && d->customIcon;
    Json::Value out(Json::objectValue);
    out[JsonKey("hotpint_id")] = d->id;
    out[JsonKey("type")] = d->type;
    out[JsonKey("hotpint_sceneId")] = d->sceneId;
    // Style -1 with an icon stays -1 and is followed by the icon's two file names; -1 without an
    // icon becomes 1; a style such as 4 is written unchanged.
    out[JsonKey("style")] = (d->style == -1 && !customIcon) ? 1 : d->style;
    out[JsonKey("pan")] = d->pan;
    out[JsonKey("tilt")] = d->tilt;
    out[JsonKey("title")] = ZLVJson::fromQString(d->title);
    out[JsonKey("dynamic")] = d->dynamic;
    if (customIcon) {
        // findCustomIcon uses these two names to find the icon again on loading, so the pair has
        // to identify it within its kind group.
        out[JsonKey("pic")] = ZLVJson::fromQString(d->customIcon->pic);
        out[JsonKey("active")] = ZLVJson::fromQString(d->customIcon->active);
    }

    writeKindKeys(out, hotspot);
    if (d->type != HotspotSlidingDoor && d->type != HotspotPicMap)
        writeAreaAndIndicator(out, d);
    return out;
}

AbstractHotspot* HotspotFileFormat::read(const Json::Value& object, const Json::Value& scene,
                                         const HotspotReadOptions& options, QString* error)
{
    // Cleared at the start so that text from an earlier call cannot be taken for a new error. An
    // element that is not an object returns null with the error still empty; only an unknown type
    // fills it.
    if (error)
        error->clear();
    if (!object.isObject()) {
        qWarning() << "HotspotFileFormat::read" << "a hotspot element is not an object; skipped";
        return nullptr;
    }

    // An element without a usable type is read as a scene-turning hotspot.
    int type = intOf(object, "type", HotspotTurnScene);
    if (options.swapOldTypeCodes)
        type = swappedOldTypeCode(type);
    // From here on the type is the current code, never the old one; the icon search and the test
    // for area keys below depend on that.
    AbstractHotspot* hotspot = create(type);
    if (!hotspot) {
        qWarning() << "HotspotFileFormat::read" << "hotspot type" << type << "unknown";
        if (error)
            *error = QCoreApplication::translate("HotspotFileFormat", "hotspot type error");
        return nullptr;
    }

    AbstractHotspotData* d = hotspot->editHotspotData();
    d->style = intOf(object, "style", 0);
    // Without a stored id the hotspot keeps the free id it was made with:
    // id 0 could never be found again.
    d->id = intOf(object, "hotpint_id", d->id);
    d->sceneId = intOf(object, "hotpint_sceneId", 0);
    d->pan = doubleOf(object, "pan", 0);
    d->tilt = doubleOf(object, "tilt", 0);
    d->title = stringOf(object, "title");
    d->dynamic = boolOf(object, "dynamic", false);
    // This has to follow the reading of "dynamic", since a found icon's own flag replaces the
    // stored one. If no icon matches, the style falls back to 1 and the stored flag stays.
    if (d->style == -1) {
        d->customIcon = findCustomIcon(options.customIcons, type, stringOf(object, "pic"),
                                       stringOf(object, "active"));
        if (d->customIcon)
            d->dynamic = d->customIcon->dynamic;
        else
            d->style = 1;
    }

    readKindKeys(object, scene, hotspot);
    if (type != HotspotSlidingDoor && type != HotspotPicMap)
        readAreaAndIndicator(object, d);
    return hotspot;
}

AbstractHotspot* HotspotFileFormat::read(const Json::Value& object, const Json::Value& scene,
                                         FileReadContext* context)
{
    HotspotReadOptions options;
    // Without a context the codes are taken as current ones and an unknown type is only logged.
    options.swapOldTypeCodes = context && context->olderFile;
    // Icons are looked up in this list, so it must be filled before a project is loaded; with an
    // empty list each hotspot of style -1 would turn into style 1.
    options.customIcons = ConfigData::instance()->m_iconCustoms;
    QString error;
    AbstractHotspot* hotspot = read(object, scene, options, &error);
    if (!error.isEmpty() && context)
        context->errors.append(error);
    return hotspot;
}
