#ifndef GUIDEPAGESCRIPT_H
#define GUIDEPAGESCRIPT_H

#include "pagemethods.h"

#include <QString>

class SceneManage;

// The script texts the guide page ("guide.html") and, while the guide plays,
// the preview page are driven with. Language codes and file addresses are
// escaped, so a project folder named with quotes, backslashes or line
// breaks cannot end the string it stands in.
class GuidePageScript
{
public:
    GuidePageScript() = delete;

    // "changeScene(...);" with the player JSON of the scene's selected
    // sister; empty text without a scene.
    static QString changeScene(SceneManage* scene);
    // "changeGuideArr(...);" with every key point of the project, "[]" when
    // it has none.
    static QString changeGuideArr();
    static QString setLanguage(const QString& code);
    static QString changeFocus(int guideId);

    // The three callbacks the page calls, in the order they are defined.
    static QString movePositionCallback();
    static QString addNewGuideCallback();
    static QString changeFocusCallback();
    // Their calls: the key point's id, title, pan, tilt, fov and scene id.
    static PageMethods pageMethods();
};

#endif // GUIDEPAGESCRIPT_H
