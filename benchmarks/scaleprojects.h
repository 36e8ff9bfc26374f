#ifndef SCALEPROJECTS_H
#define SCALEPROJECTS_H

// Large projects built in the model for the benchmarks that measure how the
// program grows with the number of scenes: a project begun in a folder,
// scenes added each with its folder and thumbnail on disk, and the project
// saved as the file to open. The caller lays out its groups and sisters.

#include "groupmanger.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QString>

namespace scaleprojects {

// A JPEG of a gradient whose colours turn with hue.
inline QByteArray gradientJpeg(int width, int height, int hue)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromHsv(hue % 360, 160, 200));
    gradient.setColorAt(1, QColor::fromHsv((hue + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The open project emptied and placed in folder as fileName, its folders
// made; false when they cannot be.
inline bool begin(const QString& folder, const QString& fileName)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    project->m_projectDir = folder;
    project->m_projectName = fileName;
    project->m_projectFilePath = folder + QLatin1Char('/') + fileName;
    return project->createProjectDirs(folder);
}

// A new scene of a 4096 by 2048 panorama at order index insertLocal, its
// folder made with the thumbnail in it; not yet in a group. Null when the
// folder or the thumbnail cannot be written.
inline SceneManage* newScene(const QString& name, const QString& imageName, int insertLocal,
                             const QByteArray& thumbnail)
{
    auto* scene = new SceneManage;
    auto* data = new SCENE_DATA;
    data->sceneName = name;
    data->imageName = imageName;
    data->scene_insert_local = insertLocal;
    data->width = 4096;
    data->height = 2048;
    scene->setData(data);
    const QString sceneFolder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1").arg(data->id);
    if (!QDir().mkpath(sceneFolder) || !writeFile(sceneFolder + QStringLiteral("/thumbnail.jpg"), thumbnail)) {
        delete scene;
        return nullptr;
    }
    return scene;
}

// A new group of the open project, at order index insertLocal.
inline GroupManger* newGroup(const QString& name, int insertLocal)
{
    auto* group = new GroupManger;
    group->editData()->group_name = name;
    group->editData()->group_insert_local = insertLocal;
    ProjectManger::instance()->addGroup(group);
    return group;
}

// Places the scene at position index (from 0) of the project: the first
// inGroups scenes fill groups of groupSize in turn (*current is the group
// being filled; each is named groupName with its number), the others join
// the root group. True when the scene joined the root group.
inline bool place(SceneManage* scene, int index, int inGroups, int groupSize, const QString& groupName,
                  GroupManger** current)
{
    if (index >= inGroups) {
        ProjectManger::instance()->getRootGroup()->addScene(scene);
        return true;
    }
    if (index % groupSize == 0 || !*current)
        *current = newGroup(groupName.arg(index / groupSize), index + 1);
    (*current)->addScene(scene);
    return false;
}

// Saves the open project; its file, or empty when the save did not end
// within waitMs.
inline QString save(int waitMs)
{
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    project->save(project->m_projectFilePath);
    return saved.wait(waitMs) ? project->m_projectFilePath : QString();
}

} // namespace scaleprojects

#endif // SCALEPROJECTS_H
