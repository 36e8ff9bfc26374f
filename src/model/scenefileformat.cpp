/*
 * Turns a scene into the JSON object kept in the project file and back again. write copies the
 * record, the sister texts and the hotspots; read builds a new SceneManage, fills its record
 * through readRecord and then adds the hotspots one by one. The key strings tie the two directions
 * together, so a key renamed on one side must be renamed on the other. The ids met while reading
 * gather in the FileReadContext.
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

// Null also comes back for a null scene or one without a record. A scene without hotspots gets no
// hots key, which read takes as none.
Json::Value SceneFileFormat::write(const SceneManage* scene)
{
    if (!scene || !scene->getData() || !scene->getData()->valid)
        return Json::Value();
    const SCENE_DATA* d = scene->getData();
    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    out["group"] = d->groupId;
    out["sister_MainId"] = scene->getSisterMainId();
    out["sister_switch"] = ZLVJson::fromQString(scene->getSisterSwitch());
    out["sister_item"] = ZLVJson::fromQString(scene->getSisterItem());
    out["scene_insert_local"] = d->scene_insert_local;
    out["text"] = ZLVJson::fromQString(d->text);
    out["width"] = d->width;
    out["height"] = d->height;
    out["lat"] = d->lat;
    out["lng"] = d->lng;
    out["RadarAngle"] = d->RadarAngle;
    out["scenePanWeb"] = d->scenePanWeb;
    out["sceneTiltWeb"] = d->sceneTiltWeb;
    out["sceneFovWeb"] = d->sceneFovWeb;
    out["exifLat"] = d->exifLat;
    out["exifLng"] = d->exifLng;
    out["initPan"] = d->initPan;
    out["initFov"] = d->initFov;
    out["initTilt"] = d->initTilt;
    out["pan"] = d->pan;
    out["fov"] = d->fov;
    out["tilt"] = d->tilt;
    out["littlePlanet"] = d->littlePlanet;
    out["exit_flag"] = d->exit_flag;
    out["exist_map"] = d->exist_map;
    out["x"] = d->x;
    out["y"] = d->y;
    out["scaleWidth"] = d->scaleWidth;
    out["scaleHeight"] = d->scaleHeight;
    out["mapHeightInZLV"] = d->mapHeightInZLV;
    out["mapWidthInZLV"] = d->mapWidthInZLV;
    out["angleInPlan"] = d->angleInPlan;
    qDebug() << "SceneFileFormat::write" << d->scenePan << d->sceneTilt << d->sceneFov;
    out["scenePan"] = d->scenePan;
    out["sceneTilt"] = d->sceneTilt;
    out["sceneFov"] = d->sceneFov;
    out["imageName"] = ZLVJson::fromQString(d->imageName);
    out["sceneName"] = ZLVJson::fromQString(d->sceneName);
    // The size is written a second time here, and readRecord takes width and height from these two
    // keys, not from the ones above.
    out["sceneWidth"] = d->width;
    out["sceneHeight"] = d->height;
    out["isLittlePlanetEffect"] = d->isLittlePlanetEffect;
    out["isAutoMapLoc"] = d->isAutoMapLoc;
    out["initNotRotate"] = d->initNotRotate;
    out["back_music"] = ZLVJson::fromQString(d->back_music);
    out["miPan"] = d->miPan;
    out["maPan"] = d->maPan;
    out["miTilt"] = d->miTilt;
    out["maTilt"] = d->maTilt;

    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    if (!hotspots.isEmpty()) {
        Json::Value hots(Json::arrayValue);
        for (AbstractHotspot* hp : hotspots) {
            // A hotspot that yields null is left out, so the array can be shorter than the scene's
            // list.
            const Json::Value hot = HotspotFileFormat::write(hp);
            if (!hot.isNull())
                hots.append(hot);
        }
        out["hots"] = hots;
    }
    return out;
}

namespace {

// A stored name that becomes a path must stay inside its folder.
QString bareNameOrEmpty(const QString& name, const char* key, int sceneId)
{
    // An empty name passes without a warning. A refused one also becomes empty, so the scene still
    // loads, only without that name; key and sceneId serve the log line.
    if (name.isEmpty() || ZLVFileUtils::isBareFileName(name))
        return name;
    qWarning() << "scene" << sceneId << ": refused" << key << name << "(not a bare file name)";
    return QString();
}

// The id is read first because the name checks further down put d->id in their warnings.
// back_music is cut to its file name before it is checked; the other way round an older full path
// would be refused.
void readRecord(const Json::Value& o, SCENE_DATA* d)
{
    using F = JsonField;
    d->id = F::toInt(o, "sceneId");
    d->groupId = F::toInt(o, "group");
    d->scene_insert_local = F::toInt(o, "scene_insert_local");
    d->text = F::toString(o, "text");
    d->lat = F::toDouble(o, "lat");
    d->lng = F::toDouble(o, "lng");
    // RadarAngle decides for all four: when it is absent they keep the values the new record
    // started with.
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
    d->sceneName = F::toString(o, "sceneName");
    d->width = F::toInt(o, "sceneWidth");
    d->height = F::toInt(o, "sceneHeight");
    d->isLittlePlanetEffect = F::toBool(o, "isLittlePlanetEffect");
    d->isAutoMapLoc = F::toBool(o, "isAutoMapLoc");
    d->initNotRotate = F::toBool(o, "initNotRotate");
    // Older projects stored the music's full path; the model keeps its name.
    d->back_music = bareNameOrEmpty(GroupManger::musicFileName(F::toString(o, "back_music")),
                                    "back_music", d->id);
    // Without stored limits the view is unrestricted: pan 0 to 360 and tilt -90 to 90.
    d->miPan = F::toInt(o, "miPan", 0);
    d->maPan = F::toInt(o, "maPan", 360);
    d->miTilt = F::toInt(o, "miTilt", -90);
    d->maTilt = F::toInt(o, "maTilt", 90);
}

} // namespace

SceneManage* SceneFileFormat::read(const Json::Value& object, FileReadContext* context)
{
    // Without a caller's context the ids go into this one and are dropped on return, so the code
    // below needs no null test.
    FileReadContext localContext;
    if (!context)
        context = &localContext;
    auto* scene = new SceneManage;
    scene->setSisterMainId(JsonField::toInt(object, "sister_MainId"));
    scene->setSisterSwitch(JsonField::toString(object, "sister_switch"));
    scene->setSisterItem(JsonField::toString(object, "sister_item"));

    auto* data = new SCENE_DATA; // draws an id, which the stored one replaces
    readRecord(object, data);
    scene->setData(data);
    context->sceneIds.append(data->id);

    const Json::Value& hots = JsonField::member(object, "hots");
    // The record is set by now, so a scene switch that addHotPoint enters in ProjectManger's index
    // already has an owner with its stored id. Reading thus changes that index too, not only the
    // new scene.
    if (hots.isArray()) {
        for (const Json::Value& hot : hots) {
            AbstractHotspot* hp = HotspotFileFormat::read(hot, object, context);
            if (hp)
                scene->addHotPoint(hp);
        }
    }
    return scene;
}
