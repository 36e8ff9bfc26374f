#ifndef MODELCHANGE_H
#define MODELCHANGE_H

#include <QMetaType>
#include <QString>

// What one edit of the model changed. The model's own methods apply the
// edit and then announce it through ProjectManger::sigModelChanged; the views
// that show the subject listen and redraw what it names, so no widget has to
// refresh another by hand.
struct ModelChange
{
    enum class Subject {
        Project,      // the project as a whole: its settings, its guide settings
        Group,        // a group's record, or a group added or removed
        Scene,        // a scene's record, or a scene added or removed
        Hotspot,      // a hotspot's record, or a hotspot added or removed
        Order,        // the order of the groups and scenes
        FloorPlan,    // a group's floor plan or its radars
        EarthMap,     // the earth map or a scene's place on it
        Guide,        // the guide's points
        TourSettings, // the tour's look and publish settings
    };

    Subject subject = Subject::Project;
    int groupId = 0;
    int sceneId = 0;   // the scene changed, or the one holding the hotspot
    int hotspotId = 0;
    // The changed field by its key in the project file ("sceneName",
    // "initPan"); empty when the record was added, removed or changed whole.
    QString field;

    static ModelChange ofProject(const QString& field = QString()) { return {Subject::Project, 0, 0, 0, field}; }
    static ModelChange ofGroup(int groupId, const QString& field = QString())
    {
        return {Subject::Group, groupId, 0, 0, field};
    }
    static ModelChange ofScene(int sceneId, const QString& field = QString())
    {
        return {Subject::Scene, 0, sceneId, 0, field};
    }
    static ModelChange ofHotspot(int sceneId, int hotspotId, const QString& field = QString())
    {
        return {Subject::Hotspot, 0, sceneId, hotspotId, field};
    }
    static ModelChange of(Subject subject, const QString& field = QString()) { return {subject, 0, 0, 0, field}; }

    bool operator==(const ModelChange& other) const
    {
        return subject == other.subject && groupId == other.groupId && sceneId == other.sceneId
            && hotspotId == other.hotspotId && field == other.field;
    }
};

Q_DECLARE_METATYPE(ModelChange)

#endif // MODELCHANGE_H
