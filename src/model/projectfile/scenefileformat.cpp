/*
 * Turns a scene into its JSON object for the project file and back, and applies the limit on name
 * length. Writing fills the object from the scene's SCENE_DATA and sister texts; reading fills a
 * new SCENE_DATA first, gives it to the scene and then adds the hotspots, whose own format is left
 * to HotspotFileFormat. The name cut made on reading and the count of overlong names share one
 * byte measurement, so both agree on which names are too long. Stored file names pass a check that
 * keeps them bare before they reach the model.
 */
#include "scenefileformat.h"

#include "abstracthotspot.h"
#include "filereadcontext.h"
#include "groupmanger.h"
#include "hotspotfileformat.h"
#include "jsonfield.h"
#include "scenemanage.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>

namespace {
// Keys given as literals: the document then points at them instead of
// copying every key of every object (the project file has hundreds of
// thousands of members).
using JsonKey = Json::StaticString;
} // namespace

Json::Value SceneFileFormat::write(const SceneManage* scene)
{
    // The tests run in this order because each one dereferences what the one before it checked.
    // ProjectTextBuilder::writeScene drops the null result, so such a scene leaves no entry in the
    // group's array.
    if (!scene || !scene->getData() || !scene->getData()->valid)
        return Json::Value();
    const SCENE_DATA* d = scene->getData();
    Json::Value out(Json::objectValue);
    // A JsonKey keeps only the pointer, so a key must be a literal or otherwise outlive the
    // document. jsoncpp sorts an object's members by name, so the order of these assignments does
    // not affect the text.
    out[JsonKey("sceneId")] = d->id;
    out[JsonKey("group")] = d->groupId;
    out[JsonKey("sister_MainId")] = scene->getSisterMainId();
    out[JsonKey("sister_switch")] = ZLVJson::fromQString(scene->getSisterSwitch());
    out[JsonKey("sister_item")] = ZLVJson::fromQString(scene->getSisterItem());
    out[JsonKey("scene_insert_local")] = d->scene_insert_local;
    out[JsonKey("text")] = ZLVJson::fromQString(d->text);
    out[JsonKey("width")] = d->width;
    out[JsonKey("height")] = d->height;
    out[JsonKey("lat")] = d->lat;
    out[JsonKey("lng")] = d->lng;
    out[JsonKey("RadarAngle")] = d->RadarAngle;
    out[JsonKey("scenePanWeb")] = d->scenePanWeb;
    out[JsonKey("sceneTiltWeb")] = d->sceneTiltWeb;
    out[JsonKey("sceneFovWeb")] = d->sceneFovWeb;
    out[JsonKey("exifLat")] = d->exifLat;
    out[JsonKey("exifLng")] = d->exifLng;
    out[JsonKey("initPan")] = d->initPan;
    out[JsonKey("initFov")] = d->initFov;
    out[JsonKey("initTilt")] = d->initTilt;
    out[JsonKey("pan")] = d->pan;
    out[JsonKey("fov")] = d->fov;
    out[JsonKey("tilt")] = d->tilt;
    out[JsonKey("littlePlanet")] = d->littlePlanet;
    out[JsonKey("exit_flag")] = d->exit_flag;
    out[JsonKey("exist_map")] = d->exist_map;
    out[JsonKey("x")] = d->x;
    out[JsonKey("y")] = d->y;
    out[JsonKey("scaleWidth")] = d->scaleWidth;
    out[JsonKey("scaleHeight")] = d->scaleHeight;
    out[JsonKey("mapHeightInZLV")] = d->mapHeightInZLV;
    out[JsonKey("mapWidthInZLV")] = d->mapWidthInZLV;
    out[JsonKey("angleInPlan")] = d->angleInPlan;
    out[JsonKey("scenePan")] = d->scenePan;
    out[JsonKey("sceneTilt")] = d->sceneTilt;
    out[JsonKey("sceneFov")] = d->sceneFov;
    out[JsonKey("imageName")] = ZLVJson::fromQString(d->imageName);
    out[JsonKey("sceneName")] = ZLVJson::fromQString(d->sceneName);
    // readRecord restores the size from sceneWidth and sceneHeight, not from the width and height
    // members above, so these two must stay for the size to survive a reload.
    out[JsonKey("sceneWidth")] = d->width;
    out[JsonKey("sceneHeight")] = d->height;
    out[JsonKey("isLittlePlanetEffect")] = d->isLittlePlanetEffect;
    out[JsonKey("isAutoMapLoc")] = d->isAutoMapLoc;
    out[JsonKey("initNotRotate")] = d->initNotRotate;
    out[JsonKey("back_music")] = ZLVJson::fromQString(d->back_music);
    out[JsonKey("miPan")] = d->miPan;
    out[JsonKey("maPan")] = d->maPan;
    out[JsonKey("miTilt")] = d->miTilt;
    out[JsonKey("maTilt")] = d->maTilt;

    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    if (!hotspots.isEmpty()) {
        // The member exists only when the scene has hotspots; read takes anything but an array as
        // no hotspots. The reference stays valid because nothing else is added to out while it is
        // in use.
        Json::Value& hots = out[JsonKey("hots")];
        hots = Json::Value(Json::arrayValue);
        for (AbstractHotspot* hp : hotspots) {
            Json::Value hot = HotspotFileFormat::write(hp);
            // A hotspot whose writer returns null is left out instead of becoming a null element.
            if (!hot.isNull())
                hots.append(std::move(hot));
        }
    }
    return out;
}

namespace {

// The length in bytes of the first `characters` characters of UTF-8 text
// (the whole text when it has no more).
size_t utf8PrefixBytes(const char* begin, const char* end, int characters)
{
    int seen = 0;
    for (const char* at = begin; at != end; ++at) {
        // Continuation bytes have the form 10xxxxxx, so any other byte starts a character. For é,
        // stored as C3 A9, C3 counts and A9 does not. Characters are code points: one outside the
        // basic plane counts once here but takes two QChars in the QString.
        const bool startsCharacter = (static_cast<unsigned char>(*at) & 0xC0) != 0x80;
        // The count is compared before it grows, so the loop stops at the first byte of the
        // character after the limit and never splits a well-formed one. With a limit of 2, "aéb"
        // (61 C3 A9 62) passes a and C3, skips A9 and stops at 62, which gives 3 bytes.
        if (startsCharacter && seen++ == characters)
            return size_t(at - begin);
    }
    return size_t(end - begin);
}

} // namespace

QString SceneFileFormat::readName(const Json::Value& object, const char* key)
{
    const Json::Value& value = JsonField::member(object, key);
    const char* begin = nullptr;
    const char* end = nullptr;
    // getString yields pointers into the document, so the name can be measured before anything is
    // decoded. A value that is not a string goes through asString and is not cut.
    if (!value.isString() || !value.getString(&begin, &end))
        return JsonField::asString(value);
    const size_t kept = utf8PrefixBytes(begin, end, NameLengthLimit);
    if (kept < size_t(end - begin))
        qWarning() << "load:" << key << "of" << (end - begin) << "bytes cut to" << NameLengthLimit << "characters";
    // Well-formed UTF-8 takes at most 4 bytes a character, so kept is at most 4000 there and fits
    // an int.
    return QString::fromUtf8(begin, int(kept));
}

bool SceneFileFormat::isOverlongName(const Json::Value& object, const char* key)
{
    const Json::Value& value = JsonField::member(object, key);
    const char* begin = nullptr;
    const char* end = nullptr;
    // A character takes at least one byte, so a text of no more bytes than the limit cannot exceed
    // it in characters, and usual names skip the walk. More bytes prove nothing yet: 400
    // characters of 3 bytes are 1200 bytes but still within 1000 characters.
    if (!value.isString() || !value.getString(&begin, &end) || end - begin <= NameLengthLimit)
        return false;
    return utf8PrefixBytes(begin, end, NameLengthLimit) < size_t(end - begin);
}

int SceneFileFormat::countOverlongNames(const Json::Value& root)
{
    int count = 0;
    const Json::Value& groups = JsonField::member(root, "groups");
    if (!groups.isArray())
        return 0;
    for (const Json::Value& group : groups) {
        count += isOverlongName(group, "group_name") ? 1 : 0;
        const Json::Value& scenes = JsonField::member(group, "scenesArr");
        // The group's own name is already counted by now; only its scenes are passed over.
        if (!scenes.isArray())
            continue;
        for (const Json::Value& scene : scenes)
            count += isOverlongName(scene, "sceneName") ? 1 : 0;
    }
    return count;
}

namespace {

// A stored name that becomes a path must stay inside its folder.
QString bareNameOrEmpty(const QString& name, const char* key, int sceneId)
{
    // An empty name passes without a warning. A refused one becomes empty too, so the scene still
    // loads, just without that file.
    if (name.isEmpty() || ZLVFileUtils::isBareFileName(name))
        return name;
    qWarning() << "scene" << sceneId << ": refused" << key << name << "(not a bare file name)";
    return QString();
}

void readRecord(const Json::Value& o, SCENE_DATA* d)
{
    using F = JsonField;
    // The id comes first because the warnings of bareNameOrEmpty further down name the scene by
    // it.
    d->id = F::toInt(o, "sceneId");
    d->groupId = F::toInt(o, "group");
    d->scene_insert_local = F::toInt(o, "scene_insert_local");
    d->text = F::toString(o, "text");
    d->lat = F::toDouble(o, "lat");
    d->lng = F::toDouble(o, "lng");
    // RadarAngle decides for all four fields: without it they keep the values a new SCENE_DATA
    // has, even if the file holds one of the other three.
    if (F::has(o, "RadarAngle")) {
        d->RadarAngle = F::toDouble(o, "RadarAngle");
        d->scenePanWeb = F::toDouble(o, "scenePanWeb");
        d->sceneTiltWeb = F::toDouble(o, "sceneTiltWeb");
        d->sceneFovWeb = F::toDouble(o, "sceneFovWeb");
    }
    d->exifLat = F::toDouble(o, "exifLat");
    d->exifLng = F::toDouble(o, "exifLng");
    d->initPan = F::toDouble(o, "initPan");
    d->initFov = F::toDouble(o, "initFov");
    d->initTilt = F::toDouble(o, "initTilt");
    d->littlePlanet = F::toBool(o, "littlePlanet");
    d->exit_flag = F::toBool(o, "exit_flag");
    d->exist_map = F::toBool(o, "exist_map");
    d->x = F::toDouble(o, "x");
    d->y = F::toDouble(o, "y");
    d->scaleWidth = F::toDouble(o, "scaleWidth");
    d->scaleHeight = F::toDouble(o, "scaleHeight");
    d->mapHeightInZLV = F::toDouble(o, "mapHeightInZLV");
    d->mapWidthInZLV = F::toDouble(o, "mapWidthInZLV");
    d->angleInPlan = F::toDouble(o, "angleInPlan");
    d->scenePan = F::toDouble(o, "scenePan");
    d->sceneTilt = F::toDouble(o, "sceneTilt");
    d->sceneFov = F::toDouble(o, "sceneFov");
    d->imageName = bareNameOrEmpty(F::toString(o, "imageName"), "imageName", d->id);
    d->sceneName = SceneFileFormat::readName(o, "sceneName");
    d->width = F::toInt(o, "sceneWidth");
    d->height = F::toInt(o, "sceneHeight");
    d->isLittlePlanetEffect = F::toBool(o, "isLittlePlanetEffect");
    d->isAutoMapLoc = F::toBool(o, "isAutoMapLoc");
    d->initNotRotate = F::toBool(o, "initNotRotate");
    // Older projects stored the music's full path; the model keeps its name.
    d->back_music = bareNameOrEmpty(GroupManger::musicFileName(F::toString(o, "back_music")),
                                    "back_music", d->id);
    // The fallbacks span the full view: pan from 0 to 360 and tilt from -90 to 90.
    d->miPan = F::toInt(o, "miPan", 0);
    d->maPan = F::toInt(o, "maPan", 360);
    d->miTilt = F::toInt(o, "miTilt", -90);
    d->maTilt = F::toInt(o, "maTilt", 90);
}

} // namespace

SceneManage* SceneFileFormat::read(const Json::Value& object, FileReadContext* context)
{
    // Stands in for a null context so that the code below needs no checks; what is collected in it
    // is dropped on return.
    FileReadContext localContext;
    if (!context)
        context = &localContext;
    auto* scene = new SceneManage;
    scene->setSisterMainId(JsonField::toInt(object, "sister_MainId"));
    scene->setSisterSwitch(JsonField::toString(object, "sister_switch"));
    scene->setSisterItem(JsonField::toString(object, "sister_item"));

    auto* data = new SCENE_DATA; // draws an id, which the stored one replaces
    // The record is filled before setData, so the scene is never given the drawn id.
    readRecord(object, data);
    scene->setData(data);
    // This must follow readRecord, or the list would get the drawn id instead of the stored one.
    // Duplicates are not filtered here.
    context->sceneIds.append(data->id);

    const Json::Value& hots = JsonField::member(object, "hots");
    if (hots.isArray()) {
        for (const Json::Value& hot : hots) {
            // The hotspot reader also gets the whole scene object. A null result is skipped, and
            // the others join the scene in file order.
            AbstractHotspot* hp = HotspotFileFormat::read(hot, object, context);
            if (hp)
                scene->addHotPoint(hp);
        }
    }
    return scene;
}
