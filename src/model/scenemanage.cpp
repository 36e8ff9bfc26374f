/*
 * Holds one scene of a tour with its record, its hotspots and its sister scenes, and builds the
 * JSON for the player, the editor and the maps. The scene deletes its record and the hotspots
 * still in its list, but not its sisters. Hotspots that switch scenes are also entered in
 * ProjectManger's index, so list and index have to change together. When publishing, scene
 * pictures get relative paths and their folders are registered with PublishFiles; otherwise they
 * are file URLs into the project folder.
 */
#include "scenemanage.h"

#include "abstracthotspot.h"
#include "groupmanger.h"
#include "picturecheck.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "tilegeometry.h"
#include "trunsscenehotspot.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

#include "zlvjson.h"

int SCENE_DATA::s_counter = 1000;

// The first number drawn is 1001, as nextId raises the counter before returning it. A record read
// from a file uses up a number too, since its stored id is set only afterwards.
SCENE_DATA::SCENE_DATA()
{
    id = SCENE_DATA::nextId();
}

int SCENE_DATA::nextId()
{
    return ++s_counter;
}

namespace {
// The pictures' names of a project just read are told by the pictures
// present, so that its pages find them before anything else has looked.
bool usesOldImageNames(const QString& sceneFolder)
{
    return ProjectManger::instance()->imageNamingFor(sceneFolder) == ProjectManger::ImageNamingOld;
}
} // namespace

SceneManage::SceneManage() = default;

SceneManage::~SceneManage()
{
    // Each hotspot leaves the index before it is deleted; the other order would leave
    // ProjectManger with a pointer to freed memory, and the cast in leaveSwitchIndex needs a
    // living object.
    for (AbstractHotspot* hp : qAsConst(m_lstHotspots)) {
        leaveSwitchIndex(hp);
        delete hp;
    }
    delete m_pData;
}

// Takes ownership and deletes the record held before, so older pointers to it end here. Without
// the early return, passing the same pointer again would free the record and then keep it.
void SceneManage::setData(SCENE_DATA* data)
{
    if (data == m_pData)
        return;
    delete m_pData;
    m_pData = data;
}

int SceneManage::getSceneId() const
{
    return m_pData ? m_pData->id : -1;
}

QString SceneManage::getSceneName() const
{
    return m_pData ? m_pData->sceneName : QString();
}

// Returns true only when the name changed. Trimming serves only the test for a blank name; the
// name is stored with its spaces. In a sister family the item label follows the new name.
bool SceneManage::setSceneName(const QString& name)
{
    if (!m_pData || m_pData->sceneName == name || name.trimmed().isEmpty())
        return false;
    m_pData->sceneName = name;
    if (inSisterFamily())
        m_strSisterItem = name;
    emit sigSceneNameChanged(name);
    return true;
}

bool SceneManage::isLittlePlanetEffect() const
{
    return m_pData && m_pData->isLittlePlanetEffect;
}

bool SceneManage::setLittlePlanetEffect(bool on)
{
    if (!m_pData || m_pData->isLittlePlanetEffect == on)
        return false;
    m_pData->isLittlePlanetEffect = on;
    emit sigLittlePlanetChanged(on);
    return true;
}

bool SceneManage::renameSisterSwitch(const QString& text)
{
    if (m_strSisterSwitch == text || text.trimmed().isEmpty())
        return false;
    m_strSisterSwitch = text;
    emit sigSisterSwitchChanged(text);
    return true;
}

int SceneManage::getInsertLocal() const
{
    return m_pData ? m_pData->scene_insert_local : 0;
}

// Scene 1001 gives ./Scene/1001 when publishing and otherwise a file URL to that folder in the
// project. sceneFolder gives the plain path instead.
QString SceneManage::scenePath(bool publish) const
{
    const QString relative = QStringLiteral("/Scene/%1").arg(getSceneId());
    if (publish)
        return QStringLiteral(".") + relative;
    return QUrl::fromLocalFile(ProjectManger::instance()->m_projectDir + relative).toString();
}

QString SceneManage::sceneFolder() const
{
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    if (projectDir.isEmpty() || !m_pData)
        return QString();
    return projectDir + QStringLiteral("/Scene/%1").arg(m_pData->id);
}

QString SceneManage::previewFile(bool publish) const
{
    // The file name follows the naming found in the scene's project folder, also when publishing.
    // The odd spelling of the old names has to match the files on disk.
    return scenePath(publish) + (usesOldImageNames(sceneFolder()) ? "/priview.jpg" : "/preview.jpg");
}

QString SceneManage::thumbnailFile(bool publish) const
{
    return scenePath(publish) + (usesOldImageNames(sceneFolder()) ? "/thumbail.jpg" : "/thumbnail.jpg");
}

QPixmap SceneManage::getThumbnail() const
{
    ProjectManger* project = ProjectManger::instance();
    const QString base = project->m_projectDir + QStringLiteral("/Scene/%1").arg(getSceneId());
    const bool old = project->imageNamingFor(base) == ProjectManger::ImageNamingOld;
    return QPixmap::fromImage(PictureCheck::read(base + (old ? "/thumbail.jpg" : "/thumbnail.jpg")));
}

// ---- hotspots ----

void SceneManage::addHotPoint(AbstractHotspot* hp)
{
    if (!hp)
        return;
    // Only a scene switch goes into the index, after its owner is set. The scene owns the hotspot
    // from here on, and it must be added only once, as the destructor deletes each list entry.
    if (auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hp)) {
        sceneSwitch->setOwnerScene(this);
        ProjectManger::instance()->addHptoTgtScene(sceneSwitch);
    }
    m_lstHotspots.append(hp);
    emit sigHPCountChange();
}

void SceneManage::leaveSwitchIndex(AbstractHotspot* hp)
{
    if (auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hp))
        ProjectManger::instance()->removeHpFromTgtIndex(sceneSwitch);
}

// Takes the hotspot out without deleting it; from then on the scene no longer frees it. A hotspot
// that is not in this scene gives false and leaves the index alone.
bool SceneManage::removeHotspot(AbstractHotspot* hp)
{
    if (!hp || !m_lstHotspots.removeOne(hp))
        return false;
    leaveSwitchIndex(hp);
    emit sigHPCountChange();
    return true;
}

bool SceneManage::removeHotspotById(int id)
{
    return removeHotspot(findHotspot(id));
}

void SceneManage::clearHotspots()
{
    // The list is emptied first, so that anything called from the index removal already finds a
    // scene without hotspots. The objects are not deleted, and one signal covers them all.
    const QList<AbstractHotspot*> removed = m_lstHotspots;
    m_lstHotspots.clear();
    for (AbstractHotspot* hp : removed)
        leaveSwitchIndex(hp);
    emit sigHPCountChange();
}

AbstractHotspot* SceneManage::findHotspot(int id) const
{
    if (id <= 9999)
        return nullptr;
    for (AbstractHotspot* hp : m_lstHotspots) {
        if (hp->getId() == id)
            return hp;
    }
    return nullptr;
}

bool SceneManage::hasHotspot(int id) const
{
    return findHotspot(id) != nullptr;
}

// ---- sister scenes ----

void SceneManage::addSister(SceneManage* sister, bool loading)
{
    if (!sister)
        return;
    m_lstSisterId.append(sister);
    // While loading only the list is filled: the main id and the texts were set from the project
    // file by SceneFileFormat::read and must not be overwritten.
    if (loading)
        return;
    sister->m_nSisterMainId = getSceneId();
    sister->m_strSisterItem = sister->getSceneName();
    // The first sister also gives the main scene its own label and the switch text; later ones
    // leave both as they are, so a renamed switch survives.
    if (m_strSisterItem.isEmpty()) {
        m_strSisterItem = getSceneName();
        m_strSisterSwitch = tr("Sister Scene Switching");
    }
}

void SceneManage::clearSisters()
{
    for (SceneManage* sister : qAsConst(m_lstSisterId)) {
        sister->m_nSisterMainId = 0;
        sister->m_strSisterItem.clear();
    }
    m_lstSisterId.clear();
    m_strSisterItem.clear();
    m_strSisterSwitch.clear();
}

SceneManage* SceneManage::getSisterScene(int index) const
{
    if (index < 0 || index >= m_lstSisterId.size()) {
        qDebug() << "SceneManage::getSisterScene" << "Out of m_lstSisterId's range";
        return nullptr;
    }
    return m_lstSisterId.at(index);
}

// Index 0 is this scene and the sisters count from 1, so 2 gives the entry at position 1. An index
// past the end of the list falls back to this scene, so the result is never null.
SceneManage* SceneManage::currentSister()
{
    if (m_nCurrentSister == 0)
        return this;
    SceneManage* sister = getSisterScene(m_nCurrentSister - 1);
    return sister ? sister : this;
}

bool SceneManage::removeSister(SceneManage* sister)
{
    return m_lstSisterId.removeOne(sister);
}

bool SceneManage::moveToGroup(GroupManger* target)
{
    if (!m_pOwner || !target)
        return false;
    return m_pOwner->moveFamilyTo(this, target, true);
}

// ---- player JSON ----

void SceneManage::registerSceneFolder(int sceneId, PublishFiles& publish)
{
    publish.add(ProjectManger::instance()->m_projectDir, QStringLiteral("/Scene/%1").arg(sceneId));
}

Json::Value SceneManage::tileJson() const
{
    Json::Value out(Json::objectValue);
    const int id = getSceneId();
    const int width = m_pData ? m_pData->width : 0;
    const int height = m_pData ? m_pData->height : 0;
    // Width alone decides. From kLevelWidth up both sides are reported at the level size, whatever
    // the picture's own height; below it the record's size is given, or 0 by 0 without a record.
    const bool capped = width >= TileGeometry::kLevelWidth;
    out["fileBlockDir"] = ZLVJson::fromQString(QStringLiteral("./Scene/%1/").arg(id) + QStringLiteral("1/"));
    out["sceneWidth"] = capped ? TileGeometry::kLevelWidth : width;
    out["sceneHeight"] = capped ? TileGeometry::kLevelHeight : height;
    out["fileBlockWidth"] = TileGeometry::kTileWidth;
    out["fileBlockHeight"] = TileGeometry::kTileHeight;
    return out;
}

Json::Value SceneManage::sisterJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    out["listName"] = ZLVJson::fromQString(m_strSisterSwitch);
    out["normalName"] = ZLVJson::fromQString(m_strSisterItem);
    out["sceneFilePath"] = ZLVJson::fromQString(previewFile(publish));
    Json::Value list(Json::arrayValue);
    for (SceneManage* sister : qAsConst(m_lstSisterId)) {
        if (!sister->m_pData)
            continue;
        if (publish)
            registerSceneFolder(sister->getSceneId(), *publish);
        Json::Value scene(Json::objectValue);
        scene["sceneId"] = sister->getSceneId();
        scene["sceneName"] = ZLVJson::fromQString(sister->getSceneName());
        scene["sceneFilePath"] = ZLVJson::fromQString(sister->previewFile(publish));
        scene["thumbnail"] = ZLVJson::fromQString(sister->thumbnailFile(publish));
        scene["sceneType"] = ZLVJson::fromQString(sister->m_pData->sceneType);
        scene["sceneModel"] = "Sphere";
        // Tiles exist only in a published tour; the preview shows a sister
        // from its picture, as it shows every scene.
        if (publish)
            scene["sceneBlockModel"] = sister->tileJson();
        Json::Value item(Json::objectValue);
        item["scene"] = scene;
        item["sceneName"] = ZLVJson::fromQString(sister->m_strSisterItem);
        list.append(item);
    }
    out["list"] = list;
    return out;
}

Json::Value SceneManage::playerJson(int mode, PublishFiles* publishFiles)
{
    if (!m_pData) {
        qWarning() << "SceneManage::playerJson: the scene has no record";
        return Json::Value();
    }
    PublishFiles unlisted;
    // From here a non-null pointer means publishing. A list passed in another mode is ignored, and
    // publishing without one collects into unlisted, which is dropped on return, so the JSON keeps
    // its published form.
    PublishFiles* publish = mode != PublishMode ? nullptr : publishFiles ? publishFiles : &unlisted;
    const SCENE_DATA* d = m_pData;
    if (publish)
        registerSceneFolder(d->id, *publish);

    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    out["sceneName"] = ZLVJson::fromQString(d->sceneName);
    out["sceneFilePath"] = ZLVJson::fromQString(previewFile(publish));
    out["sceneType"] = ZLVJson::fromQString(d->sceneType);
    out["sceneSpeed"] = 1;
    out["thumbnail"] = ZLVJson::fromQString(thumbnailFile(publish));
    out["miPan"] = d->miPan;
    out["maPan"] = d->maPan;
    out["miTilt"] = d->miTilt;
    out["maTilt"] = d->maTilt;
    const bool groupNotRotate = m_pOwner && m_pOwner->getData()->initNotRotate;
    // One of project, group or scene is enough to set the flag, so clearing it on the scene alone
    // may change nothing.
    out["initNotRotate"] = ProjectManger::instance()->m_initNotRotate || groupNotRotate || d->initNotRotate;
    out["initPan"] = d->initPan;
    out["initTilt"] = d->initTilt;
    out["initFov"] = d->initFov;
    out["group"] = d->groupId;
    out["text"] = ZLVJson::fromQString(d->text);
    out["isLittlePlanetEffect"] = (mode == EditMode) ? false : d->isLittlePlanetEffect;
    if (publish)
        out["sceneBlockModel"] = tileJson();
    if (hasSisters())
        out["sisters"] = sisterJson(publish);
    if (!m_lstHotspots.isEmpty()) {
        Json::Value hots(Json::arrayValue);
        for (AbstractHotspot* hp : qAsConst(m_lstHotspots))
            hots.append(hp->hotJson(publish));
        out["hots"] = hots;
    }
    return out;
}

// Like playerJson, but with the view angles from the caller instead of the record, and without
// hotspots, sisters or the rotation flag. Publishing without a list still gives relative paths;
// only the registration is left out.
Json::Value SceneManage::editorJson(int mode, int pan, int tilt, int fov, PublishFiles* publishFiles)
{
    if (!m_pData) {
        qWarning() << "SceneManage::editorJson: the scene has no record";
        return Json::Value();
    }
    const bool publish = (mode == PublishMode);
    const SCENE_DATA* d = m_pData;
    if (publish && publishFiles)
        registerSceneFolder(d->id, *publishFiles);

    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    out["sceneName"] = ZLVJson::fromQString(d->sceneName);
    out["sceneFilePath"] = ZLVJson::fromQString(previewFile(publish));
    out["sceneType"] = ZLVJson::fromQString(d->sceneType);
    out["sceneSpeed"] = 1;
    out["thumbnail"] = ZLVJson::fromQString(thumbnailFile(publish));
    out["miPan"] = d->miPan;
    out["maPan"] = d->maPan;
    out["miTilt"] = d->miTilt;
    out["maTilt"] = d->maTilt;
    out["initPan"] = pan;
    out["initTilt"] = tilt;
    out["initFov"] = fov;
    out["group"] = d->groupId;
    out["text"] = ZLVJson::fromQString(d->text);
    out["isLittlePlanetEffect"] = (mode == EditMode) ? false : d->isLittlePlanetEffect;
    if (publish)
        out["sceneBlockModel"] = tileJson();
    return out;
}

// Longitude goes out as pan and latitude as tilt. Null means the scene has no record or no place
// on the map.
Json::Value SceneManage::webMapPointJson(PublishFiles* publish) const
{
    if (!m_pData || !m_pData->exist_map)
        return Json::Value();
    const SCENE_DATA* d = m_pData;
    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    out["title"] = ZLVJson::fromQString(d->mapTitle);
    out["pan"] = d->lng;
    out["tilt"] = d->lat;
    out["angle"] = d->RadarAngle;
    out["scenePan"] = d->scenePanWeb;
    out["sceneTilt"] = d->sceneTiltWeb;
    out["sceneFov"] = d->sceneFovWeb;
    Json::Value icon(Json::objectValue);
    // The icon comes from the program's current folder, not from the project, so it is registered
    // from there below.
    const QString relative = QStringLiteral("/HotPoint/") + d->markerIcon;
    icon["src"] = ZLVJson::fromQString((publish ? QStringLiteral(".") : QStringLiteral("..")) + relative);
    icon["width"] = 28;
    icon["height"] = 41;
    out["icon"] = icon;
    if (publish)
        publish->add(QDir::currentPath(), relative);
    return out;
}

Json::Value SceneManage::planeMapJson(int width, int height, bool /*publish*/) const
{
    if (!m_pData)
        return Json::Value();
    const SCENE_DATA* d = m_pData;
    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    // scaleWidth and scaleHeight are shares of the map, so the point follows the size passed in: a
    // width of 800 with a scaleWidth of 0.25 gives 200.
    out["pan"] = width * d->scaleWidth;
    out["tilt"] = height * d->scaleHeight;
    out["angle"] = d->angleInPlan;
    out["scenePan"] = d->scenePan;
    out["sceneTilt"] = d->sceneTilt;
    out["sceneFov"] = d->sceneFov;
    out["title"] = ZLVJson::fromQString(d->sceneName);
    Json::Value icon(Json::objectValue);
    icon["src"] = "./assets/img/qvx/images/radarArea.png";
    icon["focusSrc"] = "./assets/img/qvx/images/radarFocus.png";
    icon["width"] = 95;
    icon["height"] = 75;
    icon["offsetWidth"] = -47;
    icon["offsetHeight"] = -63;
    out["icon"] = icon;
    return out;
}
