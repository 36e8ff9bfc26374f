/*
 * Holds one scene of the project, with its record, hotspots and sisters, and builds from them the
 * JSON for the player, the scene editor and the maps. An edit such as setInitialView checks that
 * there is a record and that something differs, writes the fields, and only then announces a
 * ModelChange through ProjectRecord::current(), so listeners read the new values. Scene-switch
 * hotspots are also held in the project's switchTargets() index, so hotspots enter through
 * addHotPoint and go through leaveSwitchIndex when they leave, which keeps list and index in step.
 * In playerJson and editorJson the mode chooses between addresses inside the tour and local file
 * addresses, and a publish also collects the scene folders to copy.
 */
#include "scenemanage.h"

#include "abstracthotspot.h"
#include "fileaddress.h"
#include "finitenumbers.h"
#include "groupmanger.h"
#include "hotspotcreator.h"
#include "modelchange.h"
#include "picturecheck.h"
#include "projectrecord.h"
#include "publishfiles.h"
#include "tilegeometry.h"
#include "trunsscenehotspot.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "zlvjson.h"

// The last id given out, shared by all records. nextId raises it before returning it, so the first
// id is 1001.
int SCENE_DATA::s_counter = 1000;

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
    return ProjectRecord::current()->imageNamingFor(sceneFolder) == ProjectRecord::ImageNamingOld;
}
} // namespace

SceneManage::SceneManage() = default;

// The scene owns its hotspots and its record, but not its sisters, which are only pointed to. Each
// hotspot leaves the switch index before it is deleted, because leaveSwitchIndex inspects the live
// object and the index would otherwise keep a dangling pointer.
SceneManage::~SceneManage()
{
    for (AbstractHotspot* hp : qAsConst(m_lstHotspots)) {
        leaveSwitchIndex(hp);
        delete hp;
    }
    delete m_pData;
}

// Takes ownership of data and deletes the former record, so pointers into the old one are dead
// afterwards. Passing the record already held has to return early, or it would be deleted and then
// kept. Null is accepted and leaves the scene with id -1.
void SceneManage::setData(SCENE_DATA* data)
{
    if (data == m_pData)
        return;
    // Read before the delete, since the id lives in the record.
    const int oldId = getSceneId();
    delete m_pData;
    m_pData = data;
    // The owner hears of it only once the new record is in place, and only when the id differs:
    // going from 1001 to 1005 reports 1001 as the old id, while a new record with the same id
    // reports nothing.
    if (m_pOwner && getSceneId() != oldId)
        m_pOwner->sceneRecordReplaced(this, oldId);
}

GroupManger* SceneManage::getOwner() const
{
    return m_pOwner.data();
}

void SceneManage::setOwner(GroupManger* owner)
{
    m_pOwner = owner;
}

int SceneManage::getSceneId() const
{
    return m_pData ? m_pData->id : -1;
}

QString SceneManage::getSceneName() const
{
    return m_pData ? m_pData->sceneName : QString();
}

// Returns true only when the name changed. A name of nothing but spaces is refused, but an
// accepted name is stored as given, with its outer spaces.
bool SceneManage::setSceneName(const QString& name)
{
    if (!m_pData || m_pData->sceneName == name || name.trimmed().isEmpty())
        return false;
    m_pData->sceneName = name;
    // Within a sister family the label in the sister list follows the scene's name, so a rename
    // overwrites a label that differed from it.
    if (inSisterFamily())
        m_strSisterItem = name;
    emit sigSceneNameChanged(name);
    ProjectRecord::current()->announce(ModelChange::ofScene(getSceneId(), QStringLiteral("sceneName")));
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
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("isLittlePlanetEffect")));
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

// For scene 1001 a publish gives "./Scene/1001", relative to the tour; otherwise the project's
// folder is turned into a local file address. Use sceneFolder for file checks, as it returns a
// plain path.
QString SceneManage::scenePath(bool publish) const
{
    const QString relative = QStringLiteral("/Scene/%1").arg(getSceneId());
    if (publish)
        return QStringLiteral(".") + relative;
    return FileAddress::ofLocalFile(ProjectRecord::current()->m_projectDir + relative);
}

// Empty when no project is open or the scene has no record. showsTilesInPreview relies on this: a
// folder that isn't empty also proves that m_pData is set.
QString SceneManage::sceneFolder() const
{
    const QString projectDir = ProjectRecord::current()->m_projectDir;
    if (projectDir.isEmpty() || !m_pData)
        return QString();
    return projectDir + QStringLiteral("/Scene/%1").arg(m_pData->id);
}

QString SceneManage::previewFile(bool publish) const
{
    // The old spelling "priview.jpg" is the real file name in projects with old image names, so it
    // must stay as it is. The naming is looked up by the project's folder even for a publish
    // address.
    return scenePath(publish) + (usesOldImageNames(sceneFolder()) ? "/priview.jpg" : "/preview.jpg");
}

QString SceneManage::thumbnailFile(bool publish) const
{
    return scenePath(publish) + (usesOldImageNames(sceneFolder()) ? "/thumbail.jpg" : "/thumbnail.jpg");
}

QPixmap SceneManage::getThumbnail() const
{
    return QPixmap::fromImage(PictureCheck::read(thumbnailPath()));
}

QString SceneManage::thumbnailPath() const
{
    return thumbnailPathOf(getSceneId());
}

// Needs only the id, so it also works without a SceneManage at hand. Gives a plain path for
// reading the picture, where thumbnailFile gives an address for the JSON.
QString SceneManage::thumbnailPathOf(int sceneId)
{
    ProjectRecord* project = ProjectRecord::current();
    const QString base = project->m_projectDir + QStringLiteral("/Scene/%1").arg(sceneId);
    const bool old = project->imageNamingFor(base) == ProjectRecord::ImageNamingOld;
    return base + (old ? "/thumbail.jpg" : "/thumbnail.jpg");
}

// ---- hotspots ----

void SceneManage::addHotPoint(AbstractHotspot* hp)
{
    if (!hp)
        return;
    // Only scene switches are indexed. The switch learns its owner scene before it enters the
    // index, so whoever finds it there can tell which scene it belongs to.
    if (auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hp)) {
        sceneSwitch->setOwnerScene(this);
        ProjectRecord::current()->switchTargets().add(sceneSwitch);
    }
    m_lstHotspots.append(hp);
    emit sigHPCountChange();
}

void SceneManage::leaveSwitchIndex(AbstractHotspot* hp)
{
    if (auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hp))
        ProjectRecord::current()->switchTargets().remove(sceneSwitch);
}

// Takes the hotspot off the scene without deleting it, so from here on the destructor no longer
// frees it. The object has to stay alive through the call, as its id is read for the announcement.
// False for null or a hotspot of another scene, with nothing announced.
bool SceneManage::removeHotspot(AbstractHotspot* hp)
{
    if (!hp || !m_lstHotspots.removeOne(hp))
        return false;
    leaveSwitchIndex(hp);
    emit sigHPCountChange();
    ProjectRecord::current()->announce(ModelChange::ofHotspot(getSceneId(), hp->getId()));
    return true;
}

bool SceneManage::removeHotspotById(int id)
{
    return removeHotspot(findHotspot(id));
}

void SceneManage::clearHotspots()
{
    // The list is emptied before anything is signalled, so listeners already see a scene without
    // hotspots; the copy keeps the pointers for the index and the announcements. The count signal
    // goes out once, the ModelChange once per hotspot. As in removeHotspot, the objects are not
    // deleted here.
    const QList<AbstractHotspot*> removed = m_lstHotspots;
    m_lstHotspots.clear();
    for (AbstractHotspot* hp : removed)
        leaveSwitchIndex(hp);
    emit sigHPCountChange();
    for (AbstractHotspot* hp : removed)
        ProjectRecord::current()->announce(ModelChange::ofHotspot(getSceneId(), hp->getId()));
}

AbstractHotspot* SceneManage::findHotspot(int id) const
{
    // Ids up to 9999 are answered with null without a search, so a hotspot carrying such an id
    // could not be found, nor removed by removeHotspotById.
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
    // While loading, only the list is filled: the main id and the labels are left untouched, so
    // that defaults do not overwrite what the records already hold.
    m_lstSisterId.append(sister);
    if (loading)
        return;
    sister->m_nSisterMainId = getSceneId();
    sister->m_strSisterItem = sister->getSceneName();
    // The head gets its own label and the switch's default title only while its label is empty,
    // normally with the first sister. Adding a second one therefore keeps a title set through
    // renameSisterSwitch.
    if (m_strSisterItem.isEmpty()) {
        m_strSisterItem = getSceneName();
        m_strSisterSwitch = tr("Sister Scene Switching");
    }
}

// Sets the sisters free without deleting them. A main id of 0 marks a scene that is no one's
// sister.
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

// Position 0 is the head itself and position n is entry n - 1 of the list. With one sister,
// position 1 gives entry 0; position 2 asks for entry 1, which is out of range, and falls back to
// the head, so the result is never null.
SceneManage* SceneManage::currentSister()
{
    if (m_nCurrentSister == 0)
        return this;
    SceneManage* sister = getSisterScene(m_nCurrentSister - 1);
    return sister ? sister : this;
}

// Touches this scene's list only; the sister's main id and label stay as they are, unlike in
// clearSisters.
bool SceneManage::removeSister(SceneManage* sister)
{
    return m_lstSisterId.removeOne(sister);
}

// The present owner carries out the move, so a scene without an owner cannot be moved this way and
// gives false.
bool SceneManage::moveToGroup(GroupManger* target)
{
    if (!m_pOwner || !target)
        return false;
    return m_pOwner->moveFamilyTo(this, target, true);
}

// ---- player JSON ----

void SceneManage::registerSceneFolder(int sceneId, PublishFiles& publish)
{
    publish.add(ProjectRecord::current()->m_projectDir, QStringLiteral("/Scene/%1").arg(sceneId));
}

// True only when the folder of level one exists and the source picture does not, so the preview
// uses tiles as a fallback and prefers the picture while it is there.
bool SceneManage::showsTilesInPreview() const
{
    const QString folder = sceneFolder();
    return !folder.isEmpty() && QFileInfo(folder + QStringLiteral("/1")).isDir()
        && !QFileInfo::exists(folder + QLatin1Char('/') + m_pData->imageName);
}

Json::Value SceneManage::tileJson(bool publish) const
{
    Json::Value out(Json::objectValue);
    const int width = m_pData ? m_pData->width : 0;
    const int height = m_pData ? m_pData->height : 0;
    // The width alone decides for both sides: from kLevelWidth on, width and height both take the
    // level size; below it, both keep the picture's own size. Without a record both are 0.
    const bool capped = width >= TileGeometry::kLevelWidth;
    const QString scene = scenePath(publish) + QLatin1Char('/');
    out["fileBlockDir"] = ZLVJson::fromQString(scene + QStringLiteral("1/"));
    out["sceneWidth"] = capped ? TileGeometry::kLevelWidth : width;
    out["sceneHeight"] = capped ? TileGeometry::kLevelHeight : height;
    out["fileBlockWidth"] = TileGeometry::kTileWidth;
    out["fileBlockHeight"] = TileGeometry::kTileHeight;
    // A panorama cut into more than one level names each of them, level one
    // first, so that the tour holds them all and the player can load the
    // upper ones as the visitor zooms in; the fields above stay level one's.
    const int levelCount = TileGeometry::levelCount(width);
    if (levelCount > 1) {
        Json::Value levels(Json::arrayValue);
        for (int level = 1; level <= levelCount; ++level) {
            // The top level has the picture's real size and the lower ones a scaled width with
            // half of it as height. With three levels, folders "1/" and "2/" use scaledLevelWidth
            // and "3/" uses width and height from the record.
            const bool top = level == levelCount;
            Json::Value entry(Json::objectValue);
            entry["fileBlockDir"] = ZLVJson::fromQString(scene + QStringLiteral("%1/").arg(level));
            entry["sceneWidth"] = top ? width : TileGeometry::scaledLevelWidth(level);
            entry["sceneHeight"] = top ? height : TileGeometry::scaledLevelWidth(level) / 2;
            levels.append(entry);
        }
        out["levels"] = levels;
    }
    return out;
}

// A null publish means a preview or the editor. The pointer also serves as the bool for
// previewFile and thumbnailFile, so a list being given is what selects addresses inside the tour.
Json::Value SceneManage::sisterJson(PublishFiles* publish, bool previewTiles)
{
    Json::Value out(Json::objectValue);
    out["listName"] = ZLVJson::fromQString(m_strSisterSwitch);
    out["normalName"] = ZLVJson::fromQString(m_strSisterItem);
    out["sceneFilePath"] = ZLVJson::fromQString(previewFile(publish));
    Json::Value list(Json::arrayValue);
    for (SceneManage* sister : qAsConst(m_lstSisterId)) {
        // A sister without a record is left out, so the JSON list can be shorter than
        // m_lstSisterId and its positions need not match getSisterScene.
        if (!sister->m_pData)
            continue;
        // playerJson registers only the head's folder, so each sister's folder has to be added
        // here to be part of the published tour.
        if (publish)
            registerSceneFolder(sister->getSceneId(), *publish);
        Json::Value scene(Json::objectValue);
        scene["sceneId"] = sister->getSceneId();
        scene["sceneName"] = ZLVJson::fromQString(sister->getSceneName());
        scene["sceneFilePath"] = ZLVJson::fromQString(sister->previewFile(publish));
        scene["thumbnail"] = ZLVJson::fromQString(sister->thumbnailFile(publish));
        scene["sceneType"] = ZLVJson::fromQString(sister->m_pData->sceneType);
        scene["sceneModel"] = "Sphere";
        // The preview shows a sister from its picture, as it shows every
        // scene, until a publish has cut it.
        if (publish)
            scene["sceneBlockModel"] = sister->tileJson();
        else if (previewTiles && sister->showsTilesInPreview())
            scene["sceneBlockModel"] = sister->tileJson(false);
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
    // From here on a non-null publish means "publishing". Outside PublishMode it is null even when
    // a list was passed; in PublishMode without a list the local one stands in, so the tour
    // addresses are still chosen and the collected files are simply dropped on return.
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
    // The project, the group or the scene can each hold the view still on its own: a scene whose
    // own flag is off still does not rotate when its group's flag is on. letInitialViewRotate has
    // to clear all three for this reason.
    out["initNotRotate"] = ProjectRecord::current()->m_initNotRotate || groupNotRotate || d->initNotRotate;
    out["initPan"] = d->initPan;
    out["initTilt"] = d->initTilt;
    out["initFov"] = d->initFov;
    out["group"] = d->groupId;
    out["text"] = ZLVJson::fromQString(d->text);
    // The editor always gets false, whatever the record says, so the effect stays out of editing.
    out["isLittlePlanetEffect"] = (mode == EditMode) ? false : d->isLittlePlanetEffect;
    if (publish)
        out["sceneBlockModel"] = tileJson();
    else if (mode == PreviewMode && showsTilesInPreview())
        out["sceneBlockModel"] = tileJson(false);
    if (hasSisters())
        out["sisters"] = sisterJson(publish, mode == PreviewMode);
    if (!m_lstHotspots.isEmpty()) {
        Json::Value hots(Json::arrayValue);
        for (AbstractHotspot* hp : qAsConst(m_lstHotspots))
            hots.append(hp->hotJson(publish));
        out["hots"] = std::move(hots);
    }
    return out;
}

// A slimmer form of playerJson: the initial view comes from the arguments instead of the record,
// and there are no sisters, hotspots or rotation flag. Fields common to both have to be changed in
// both methods.
Json::Value SceneManage::editorJson(int mode, int pan, int tilt, int fov, PublishFiles* publishFiles)
{
    if (!m_pData) {
        qWarning() << "SceneManage::editorJson: the scene has no record";
        return Json::Value();
    }
    const bool publish = (mode == PublishMode);
    const SCENE_DATA* d = m_pData;
    // In contrast to playerJson, a publish without a list is allowed here and registers nothing;
    // the addresses are still those of the tour, because they follow the mode.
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

// Gives a null JSON value when the scene has no mark on the earth map, so callers have to tell
// that apart from a point. The point's pan is the longitude and its tilt the latitude, while
// scenePan, sceneTilt and sceneFov are the view set by setEarthMapView.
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
    const QString relative = QStringLiteral("/HotPoint/") + d->markerIcon;
    // The leading slash is cut off for the tour address, while addProgramFile below gets the path
    // with it.
    const QString address = FileAddress::inTour(relative.mid(1));
    icon["src"] = ZLVJson::fromQString(publish ? address : QLatin1Char('.') + address);
    icon["width"] = 28;
    icon["height"] = 41;
    out["icon"] = icon;
    // The marker picture is a program file and not part of a scene folder, so registering the
    // scene would not bring it along.
    if (publish)
        publish->addProgramFile(relative);
    return out;
}

Json::Value SceneManage::planeMapJson(int width, int height, bool /*publish*/) const
{
    if (!m_pData)
        return Json::Value();
    const SCENE_DATA* d = m_pData;
    Json::Value out(Json::objectValue);
    out["sceneId"] = d->id;
    // The place is stored as a share of the plan's size, so it holds at every size: 0.25 on a plan
    // 800 wide gives 200.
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

// ---------------------------------------------------------------- the scene editor panels' edits

namespace {

// Carries the scene's id along with the EarthMap subject, so that a listener can tell which
// scene's mark changed.
ModelChange earthMapChangeOf(int sceneId, const QString& field)
{
    ModelChange change = ModelChange::of(ModelChange::Subject::EarthMap, field);
    change.sceneId = sceneId;
    return change;
}

} // namespace

// Values that are not finite are refused first: NaN is unequal even to itself, so the comparison
// below would take it for a change every time. The announcement names only initPan but stands for
// all three fields.
bool SceneManage::setInitialView(double pan, double tilt, double fov)
{
    if (!allFinite({pan, tilt, fov}))
        return false;
    if (!m_pData || (m_pData->initPan == pan && m_pData->initTilt == tilt && m_pData->initFov == fov))
        return false;
    m_pData->initPan = pan;
    m_pData->initTilt = tilt;
    m_pData->initFov = fov;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("initPan")));
    return true;
}

// One announcement, named miTilt, covers both limits; setPanLimits does the same with miPan.
bool SceneManage::setTiltLimits(int min, int max)
{
    if (!m_pData || (m_pData->miTilt == min && m_pData->maTilt == max))
        return false;
    m_pData->miTilt = min;
    m_pData->maTilt = max;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("miTilt")));
    return true;
}

bool SceneManage::setPanLimits(int lower, int upper)
{
    if (!m_pData || (m_pData->miPan == lower && m_pData->maPan == upper))
        return false;
    m_pData->miPan = lower;
    m_pData->maPan = upper;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("miPan")));
    return true;
}

bool SceneManage::setIntroduction(const QString& text)
{
    if (!m_pData)
        return false;
    // Set only when the group shares one introduction among its scenes; null means that the text
    // is the scene's alone.
    GROUP_DATA* shared = m_pOwner && m_pOwner->editData()->isGlobalIntroduction ? m_pOwner->editData() : nullptr;
    // With a shared text both copies have to match before the call counts as unchanged. If the
    // scene already holds the new text but the group holds another, the group still has to be
    // written.
    if (m_pData->text == text && (!shared || shared->introduction == text))
        return false;
    m_pData->text = text;
    if (shared) {
        // Every scene of the group shows the group's text.
        shared->introduction = text;
        ProjectRecord::current()->announce(ModelChange::ofGroup(shared->id, QStringLiteral("introduction")));
    } else {
        ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("text")));
    }
    return true;
}

bool SceneManage::setMusic(const QString& path)
{
    // The record keeps the name that musicFileName makes of the path, and the comparison uses that
    // name too, so two paths that give the same name count as no change.
    const QString name = GroupManger::musicFileName(path);
    if (!m_pData || m_pData->back_music == name)
        return false;
    m_pData->back_music = name;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("back_music")));
    return true;
}

bool SceneManage::setEffect(int effect)
{
    if (!m_pData || m_pData->effect == effect)
        return false;
    m_pData->effect = effect;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("effect")));
    return true;
}

// Sets the flag at the chosen level only and returns false when that level already had it, even if
// the other levels differ.
bool SceneManage::keepInitialViewStill(RotationScope scope)
{
    if (!m_pData)
        return false;
    const QString field = QStringLiteral("initNotRotate");
    ProjectRecord* project = ProjectRecord::current();
    switch (scope) {
    case RotationScope::Scene:
        if (m_pData->initNotRotate)
            return false;
        m_pData->initNotRotate = true;
        project->announce(ModelChange::ofScene(m_pData->id, field));
        return true;
    case RotationScope::Group:
        // A group scope needs an owner; a scene without one gives false and no other level is
        // tried in its place.
        if (!m_pOwner || m_pOwner->getData()->initNotRotate)
            return false;
        m_pOwner->editData()->initNotRotate = true;
        project->announce(ModelChange::ofGroup(m_pOwner->getGroupId(), field));
        return true;
    case RotationScope::Project:
        if (project->m_initNotRotate)
            return false;
        project->m_initNotRotate = true;
        project->announce(ModelChange::ofProject(field));
        return true;
    }
    return false;
}

// Clears the flag at all levels, since one left standing would still stop the rotation. Clearing
// the project's and the group's flag also affects other scenes, which then stay still only by
// flags of their own.
bool SceneManage::letInitialViewRotate()
{
    if (!m_pData)
        return false;
    ProjectRecord* project = ProjectRecord::current();
    GROUP_DATA* group = m_pOwner ? m_pOwner->editData() : nullptr;
    // The old values are read before the clearing, as they decide what is announced. If project
    // and scene both had the flag, a single project change goes out and the scene's is not
    // announced separately.
    const bool projectHad = project->m_initNotRotate;
    const bool groupHad = group && group->initNotRotate;
    const bool sceneHad = m_pData->initNotRotate;
    project->m_initNotRotate = false;
    if (group)
        group->initNotRotate = false;
    m_pData->initNotRotate = false;
    // One change, of the widest record the flag left.
    const QString field = QStringLiteral("initNotRotate");
    if (projectHad)
        project->announce(ModelChange::ofProject(field));
    else if (groupHad)
        project->announce(ModelChange::ofGroup(group->id, field));
    else if (sceneHad)
        project->announce(ModelChange::ofScene(m_pData->id, field));
    return projectHad || groupHad || sceneHad;
}

// Puts the mark on the map as well as moving it. A scene without a mark counts as changed even
// when its coordinates equal the given ones, because exist_map still has to be set.
bool SceneManage::placeOnEarthMap(double lng, double lat, double angle)
{
    if (!allFinite({lng, lat, angle}))
        return false;
    if (!m_pData
        || (m_pData->exist_map && m_pData->lng == lng && m_pData->lat == lat && m_pData->RadarAngle == angle))
        return false;
    m_pData->lng = lng;
    m_pData->lat = lat;
    m_pData->RadarAngle = angle;
    m_pData->exist_map = true;
    ProjectRecord::current()->announce(earthMapChangeOf(m_pData->id, QStringLiteral("exist_map")));
    return true;
}

// Changes the coordinates only; exist_map stays as it was, so moving an unmarked scene does not
// make it appear in webMapPointJson.
bool SceneManage::moveOnEarthMap(double lng, double lat, double angle)
{
    if (!allFinite({lng, lat, angle}))
        return false;
    if (!m_pData || (m_pData->lng == lng && m_pData->lat == lat && m_pData->RadarAngle == angle))
        return false;
    m_pData->lng = lng;
    m_pData->lat = lat;
    m_pData->RadarAngle = angle;
    ProjectRecord::current()->announce(earthMapChangeOf(m_pData->id, QStringLiteral("lng")));
    return true;
}

bool SceneManage::setEarthMapMark(bool on)
{
    // An automatic location counts as a difference too: a scene that is marked and has
    // isAutoMapLoc set, called with on = true, still clears that flag, announces and returns true.
    if (!m_pData || (m_pData->exist_map == on && !m_pData->isAutoMapLoc))
        return false;
    m_pData->exist_map = on;
    m_pData->isAutoMapLoc = false;
    ProjectRecord::current()->announce(earthMapChangeOf(m_pData->id, QStringLiteral("exist_map")));
    return true;
}

// Null when the scene has no record or the creator makes nothing of the type; in both cases
// nothing is added or announced. Otherwise the scene owns the returned hotspot.
AbstractHotspot* SceneManage::addNewHotspot(int type, const QPointF& provisionalPlace)
{
    if (!m_pData)
        return nullptr;
    AbstractHotspot* hotspot = HotspotCreator::create(type, m_pData->id);
    if (!hotspot)
        return nullptr;
    AbstractHotspotData* d = hotspot->editHotspotData();
    d->pan = provisionalPlace.x();
    d->tilt = provisionalPlace.y();
    if (type == HotspotTurnScene) {
        const int next = ProjectRecord::current()->lookup().nextSceneId(getSceneId());
        // A new switch starts out aimed at the next scene. When the lookup gives this very scene,
        // the target is left as created, so the switch is not pointed at its own scene. The cast
        // relies on HotspotTurnScene hotspots carrying TrunsSceneHotspotData.
        if (next != m_pData->id)
            static_cast<TrunsSceneHotspotData*>(d)->targetId = next;
    }
    // The place and target are filled in before the switch enters the index, and the hotspot is in
    // the list before the announcement, so a listener can find it by its id.
    addHotPoint(hotspot);
    ProjectRecord::current()->announce(ModelChange::ofHotspot(m_pData->id, hotspot->getId()));
    return hotspot;
}

// Like addNewHotspot, but the caller names the target, so no next scene is looked up.
AbstractHotspot* SceneManage::addSceneSwitchAt(int targetId, const QPointF& place)
{
    if (!m_pData)
        return nullptr;
    AbstractHotspot* hotspot = HotspotCreator::createSceneSwitch(m_pData->id, targetId);
    if (!hotspot)
        return nullptr;
    hotspot->editHotspotData()->pan = place.x();
    hotspot->editHotspotData()->tilt = place.y();
    addHotPoint(hotspot);
    ProjectRecord::current()->announce(ModelChange::ofHotspot(m_pData->id, hotspot->getId()));
    return hotspot;
}

// ---------------------------------------------------------------- the scene editor's views

void SceneManage::setEarthMapView(double pan, double tilt, double fov)
{
    // Views that are not finite are dropped silently. There is no comparison with the old values,
    // so each accepted call announces, even when it repeats the same view.
    if (!allFinite({pan, tilt, fov}))
        return;
    if (!m_pData)
        return;
    m_pData->scenePanWeb = pan;
    m_pData->sceneTiltWeb = tilt;
    m_pData->sceneFovWeb = fov;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("scenePanWeb")));
}

// The floor plan keeps a view of its own, apart from the earth map's and from the initial view;
// planeMapJson hands it out.
void SceneManage::setFloorPlanView(double pan, double tilt, double fov)
{
    if (!allFinite({pan, tilt, fov}))
        return;
    if (!m_pData)
        return;
    m_pData->scenePan = pan;
    m_pData->sceneTilt = tilt;
    m_pData->sceneFov = fov;
    ProjectRecord::current()->announce(ModelChange::ofScene(m_pData->id, QStringLiteral("scenePan")));
}

// ---------------------------------------------------------------- edits of the scene lists

void SceneManage::takeReplacedPicture(const QString& imageName, int width, int height)
{
    if (!m_pData)
        return;
    m_pData->imageName = imageName;
    m_pData->width = width;
    m_pData->height = height;
    // Tiles cut from the former picture do not fit the new one, so the scene counts as uncut
    // again. The change named imageName stands for the size and this flag as well.
    m_pData->sliced = false;
    ProjectRecord::current()->announce(ModelChange::ofScene(getSceneId(), QStringLiteral("imageName")));
}
