#ifndef MAPDATA_H
#define MAPDATA_H

#include "abstractdata.h"

#include <QString>

// An earth map (Baidu or Google) or a floor plan.
class MapData : public AbstractData
{
public:
    enum Type {
        BaiduMap = 0,
        GoogleMap = 1,
        PlaneMap = 2
    };

    explicit MapData(int type);

    // A floor plan loses its name, picture and size (zoom and centre stay);
    // an earth map gets zoom 8 and the default centre back.
    void reset();

    bool isPlane() const { return typeWord == QLatin1String("plane"); }

    int id = 0;
    QString typeWord;      // "baidu", "google" or "plane"
    QString name;          // floor plans: the picture's display name
    QString file;          // floor plans: bare file name inside the project's Map folder
    double width = 0.0;
    double height = 0.0;
    QString sceneMapId;    // name + id, fixed at construction
    int zoom = 8;
    double lng = 0.0;
    double lat = 0.0;

protected:
    int nextId() override;

private:
    static int s_counter;
};

#endif // MAPDATA_H
