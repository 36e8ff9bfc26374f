#ifndef GUIDEPOINT_H
#define GUIDEPOINT_H

#include <QList>
#include <QString>

// One key point of the guided tour.
class GuidePoint
{
public:
    // Takes its id from nextId().
    GuidePoint();

    // The next id of the program-wide counter (-20000, -20001, ...),
    // skipping ids that the open project's guide list already holds.
    static int nextId();

    bool hasView() const { return pos.size() >= 3; }

    int id = 0;
    QString title;
    QString sceneId;     // decimal id of the scene the point shows
    QList<double> pos;   // empty, or pan, tilt, fov in degrees
    int duration = 5;    // seconds

private:
    static int s_counter;
};

#endif // GUIDEPOINT_H
