#ifndef FLOORPLANSTORE_H
#define FLOORPLANSTORE_H

#include <QSize>
#include <QString>

class GroupManger;
class SCENE_DATA;
class SceneManage;

// The floor plan of a scene group in the project: its picture in the
// project's Map folder and the radars of the group's scenes on it.
//
// A new picture is checked (PictureCheck: its size from the header, never
// decoded here) and copied first; the group's plan changes only when both
// succeeded. The new picture never takes the name of a file already
// there (it takes the clash name): the old one stays until the save that no
// longer names it, and a picture file that another group's plan names is
// never written over nor queued for deletion.
class FloorPlanStore
{
public:
    enum Naming {
        ChooseNaming,  // display name: the file name before its first dot
        ReplaceNaming  // display name: the whole file name
    };

    // <project>/Map
    static QString mapFolder();
    // The group's plan picture path; empty when the group has no plan.
    static QString planPath(const GroupManger* group);

    // Makes the picture at chosenPath the group's plan. The old picture is
    // queued for deletion at the next save unless it is the new one or
    // another group names it. False, with the cause for the user (the file's
    // name is the caller's), when the picture is refused (too large, damaged,
    // not a picture, gone) or could not be copied: the group keeps its plan.
    [[nodiscard]] static bool setPicture(GroupManger* group, const QString& chosenPath, Naming naming,
                                         QSize* pictureSize = nullptr, QString* error = nullptr);
    // Takes the group's plan and every radar of its scenes away; the picture
    // is queued for deletion unless another group names it.
    static void deletePlan(GroupManger* group);

    // True when a plan of a group other than group names the file.
    static bool isNamedByAnotherGroup(const QString& fileName, const GroupManger* group);

    // A radar at a fraction of the shown plan picture (fitted to shownSize).
    static void placeRadar(SceneManage* scene, double xFraction, double yFraction, const QSizeF& shownSize);
    static void turnRadar(SceneManage* scene, double angle);
    static void removeRadar(SceneManage* scene);
    // A radar dropped on the plan stands there, wherever its place is read.
    static void standRadar(SceneManage* scene);
    // The scene is leaving its group: its radar leaves the group's plan, and
    // no other plan shows it until the user places it there.
    static void leavePlan(SceneManage* scene);

private:
    // The name the copy of fileName takes in the Map folder: never one
    // already there or named by a plan.
    static QString targetName(const QString& fileName);
    [[nodiscard]] static bool copyPicture(const QString& source, const QString& target, QString* error);
    static void queueDeletionOf(const QString& fileName, const GroupManger* group);
    // Tells the views which field of a radar changed.
    static void announceRadar(const SCENE_DATA* scene, const QString& field);
};

#endif // FLOORPLANSTORE_H
