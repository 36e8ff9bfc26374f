#ifndef VIEWLIMITNOTE_H
#define VIEWLIMITNOTE_H

#include <QCoreApplication>
#include <QString>

class SceneManage;
class SCENE_DATA;

// What a scene's view limits leave out, in words for the author: the initial
// view (which the pages turn to the nearest allowed direction) and the
// hotspots outside the allowed pan and tilt. The limits are read as the
// pages are given them: a lower pan bound above the upper one runs across 0,
// and an empty range or one of the whole circle does not limit.
class ViewLimitNote
{
    Q_DECLARE_TR_FUNCTIONS(ViewLimitNote)
public:
    ViewLimitNote() = delete;

    static bool allows(const SCENE_DATA& limits, double pan, double tilt);
    // Empty when the limits leave nothing out.
    static QString textFor(const SceneManage* scene);
};

#endif // VIEWLIMITNOTE_H
