#ifndef PICPAGESCRIPT_H
#define PICPAGESCRIPT_H

#include "pagemethods.h"

#include <QString>

class SceneManage;

// The script texts the panorama editor page ("pic.html") is driven with.
// Every text is filled in one step, so that a title holding "%2" is taken
// as it stands; titles, icon paths and file addresses cannot break out of
// their strings.
class PicPageScript
{
public:
    PicPageScript() = delete;

    // "initScene(...)" / "changeScene(...)" with the scene's editor JSON (its
    // selected sister's); empty text without a scene.
    static QString initScene(SceneManage* scene);
    static QString changeScene(SceneManage* scene);
    static QString changeFocus(int hpId, bool center);
    static QString setHotPic(int hpId, bool picVisible);
    static QString changeDomHotToArea(int hpId, bool area);
    static QString changeIndicator(int hpId, bool show);
    static QString changePicTitle(int hpId, const QString& title);
    static QString changeHotPic(int hpId, const QString& icon, const QString& activeIcon, bool dynamic);
    static QString addNewHotByDrag(int hpId, const QString& icon, const QString& activeIcon, double x, double y,
                                   const QString& title, bool dynamic, bool noPic, int iconSize);
    static QString addSlideDoorHotByDrag(int hpId, const QString& icon, double x, double y);
    static QString changeSlidePic(int hpId, const QString& pictureUrl);
    static QString removeHot(int hpId);

    // The three callbacks the page calls, in the order they are defined.
    static QString movePositionCallback();
    static QString unActiveAllHotSpotCallBack();
    static QString changeFocusCallback();
    // The calls those callbacks make, with the types of their values.
    static PageMethods pageMethods();

    // A title as it goes into a single-quoted string: quotes and backslash
    // escapes become one blank each.
    static QString singleQuotedTitle(const QString& title);
    // A title as it goes into a double-quoted string: the single quote stays.
    static QString doubleQuotedTitle(const QString& title);
};

#endif // PICPAGESCRIPT_H
