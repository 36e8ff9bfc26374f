/*
 * Builds small projects in the one shared project manager, so that the scene-list tests can work
 * on real scenes, groups and picture files. openProject empties the manager and sets its folder
 * and file path; scenes and groups added afterwards register there, and saveAndRead writes them
 * out through the manager and parses the result. Since that state is shared, a test must open its
 * project before it adds scenes that need files on disk, and close it before the next test begins.
 * The other helpers set up list widgets, turn tiles back into plain names and answer message boxes
 * from a timer.
 */
#include "scenelistfixture.h"

#include "abstracthotspot.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "listitemabs.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "commonalitymessagedlg.h"
#include "testwaits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace scenelistfixture {

void closeProject()
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    // The naming mode is set back by hand after clearing, so that a test which changed it does not
    // hand its choice on to the next one.
    project->m_imageNaming = ProjectManger::ImageNamingNew;
    project->takeTextAsRead();
}

void openProject(const QString& folder)
{
    closeProject();
    ProjectManger* project = ProjectManger::instance();
    project->m_projectDir = folder;
    project->m_projectName = QStringLiteral("tour.zlv");
    project->m_projectFilePath = folder + QStringLiteral("/tour.zlv");
    // qFail only records the failure. It does not leave this function or the calling test, so both
    // go on with the project fields already set.
    if (!project->createProjectDirs(folder))
        QTest::qFail("the project folders cannot be made", __FILE__, __LINE__);
}

bool writePicture(const QString& path, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The suffix of the path picks the file format. A .jpg is stored with loss, so colours read
    // back are only close to the fill colour.
    return image.save(path);
}

SceneManage* addScene(const QString& name, int insertLocal, GroupManger* group)
{
    ProjectManger* project = ProjectManger::instance();
    auto* scene = new SceneManage;
    auto* data = new SCENE_DATA;
    // New scene data brings its own id. One that clashes with a scene of the project is thrown
    // away and another is made until the id is free, because the id also names the scene's folder
    // below.
    while (project->sceneIdExists(data->id)) {
        delete data;
        data = new SCENE_DATA;
    }
    data->sceneName = name;
    data->imageName = name + QStringLiteral(".jpg");
    data->scene_insert_local = insertLocal;
    data->width = 400;
    data->height = 200;
    scene->setData(data);
    // Without a project folder the scene exists in memory only and no pictures are written.
    if (!project->m_projectDir.isEmpty()) {
        const QString folder = project->m_projectDir + QStringLiteral("/Scene/%1").arg(data->id);
        QDir().mkpath(folder);
        writePicture(folder + QLatin1Char('/') + data->imageName, 400, 200);
        writePicture(folder + QStringLiteral("/preview.jpg"), 400, 200);
        writePicture(folder + QStringLiteral("/thumbnail.jpg"), 232, 116);
    }
    (group ? group : project->getRootGroup())->addScene(scene);
    return scene;
}

GroupManger* addGroup(const QString& name, int insertLocal)
{
    auto* group = new GroupManger;
    group->editData()->group_name = name;
    group->editData()->group_insert_local = insertLocal;
    ProjectManger::instance()->addGroup(group);
    return group;
}

void makeSisters(SceneManage* head, const QList<SceneManage*>& sisters)
{
    for (SceneManage* sister : sisters)
        head->addSister(sister, false);
}

TrunsSceneHotspot* addSwitch(SceneManage* holder, const SceneManage* target)
{
    auto* hp = new TrunsSceneHotspot;
    // The link is stored as the target's id, not as a pointer, so the target must have its data,
    // and with it its id, before this call.
    hp->editData()->targetId = target->getSceneId();
    holder->addHotPoint(hp);
    return hp;
}

void addHotspotAt(SceneManage* holder, double pan, double tilt)
{
    auto* hp = new TrunsSceneHotspot;
    hp->editHotspotData()->pan = pan;
    hp->editHotspotData()->tilt = tilt;
    holder->addHotPoint(hp);
}

GuidePoint* addGuidePointOn(const SceneManage* scene)
{
    auto* point = new GuidePoint;
    point->sceneId = QString::number(scene->getSceneId());
    ProjectManger::instance()->addGuidePoint(point);
    return point;
}

SceneListWidget* makeList(int listType)
{
    // The list has no parent, so the caller owns it and has to delete it.
    auto* list = new SceneListWidget();
    switch (listType) {
    case LT_Manage:
        list->initFlowLayout(20, 25, 25);
        break;
    case LT_GroupEdit:
        list->initFlowLayout(50, 25, 25);
        break;
    case LT_SceneEdit:
        list->initFlowLayout(20, 20, 40);
        break;
    default:
        list->initFlowLayout(0, 4, 2);
        break;
    }
    list->setListType(static_cast<ListType>(listType));
    list->initList();
    list->resize(1000, 700);
    return list;
}

BoxAnswerer::BoxAnswerer(int result)
    : m_result(result)
{
    // A message box waits in an event loop of its own while the test's call is still blocked. The
    // timer fires inside that loop too, which is how the box gets its answer. The answerer must
    // therefore exist before the action that asks, and polling ends when it is destroyed.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer->start(10);
}

void BoxAnswerer::poll()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        auto* box = qobject_cast<CommonalityMessageDlg*>(w);
        // The property marks a box as answered, so it is counted once. The result alone cannot
        // tell, since an answer of 0 leaves it at 0. The same box object shown a second time would
        // not be answered again.
        if (box && box->isVisible() && box->result() == 0 && !box->property("answered").toBool()) {
            box->setProperty("answered", true);
            ++asked;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            box->done(m_result);
        }
    }
}

QStringList tileNames(const SceneListWidget* list)
{
    QStringList names;
    const QList<ListItemAbs*> items = list->allItems();
    for (ListItemAbs* item : items) {
        // A tile that is neither a scene nor a group adds nothing, so the result can be shorter
        // than the list of items.
        if (auto* scene = qobject_cast<ListItemScene*>(item))
            names << scene->scene()->getSceneName();
        else if (auto* group = qobject_cast<ListItemGroup*>(item))
            names << QStringLiteral("[g]") + group->group()->getData()->group_name;
    }
    return names;
}

QList<int> orderIndexesOf(const QList<SceneManage*>& scenes)
{
    // Holds one bare order index for each scene passed in, in the order they were passed, so a
    // test can compare it with a plain list of numbers.
    QList<int> out;
    for (SceneManage* scene : scenes)
        out << scene->getData()->scene_insert_local;
    return out;
}

Json::Value saveAndRead()
{
    ProjectManger* project = ProjectManger::instance();
    // Both spies are attached before the save starts, so a signal sent during the call itself is
    // caught. A failed save, a timeout and a file that cannot be opened all give a null value.
    QSignalSpy ok(project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
    project->save(project->m_projectFilePath);
    if (!QTest::qWaitFor([&]() { return !ok.isEmpty() || !failed.isEmpty(); }, zlvtest::kEventWaitMs) || ok.isEmpty())
        return Json::Value();
    QFile file(project->m_projectFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return Json::Value();
    Json::Value root;
    ZLVJson::parse(file.readAll(), &root);
    return root;
}

Json::Value savedScene(const Json::Value& project, int sceneId, int* groupId)
{
    // A null project, as saveAndRead gives on failure, has no groups to walk and ends in the null
    // value below. groupId is written only when the scene is found, so the caller's variable keeps
    // its old value otherwise.
    const Json::Value& groups = project["groups"];
    for (const Json::Value& group : groups) {
        for (const Json::Value& scene : group["scenesArr"]) {
            if (scene["sceneId"].asInt() == sceneId) {
                if (groupId)
                    *groupId = group["group_id"].asInt();
                return scene;
            }
        }
    }
    return Json::Value();
}

} // namespace scenelistfixture
