#ifndef SCENEEDITORFIXTURE_H
#define SCENEEDITORFIXTURE_H

#include <json/value.h>

#include <QString>
#include <QVariantList>

class CefWebView;

// Helpers of the scene-editor tests; projects come from the scene-list
// fixture (scenelistfixture.h).
namespace sceneeditorfixture {

// The project file as it is on disk now (null when unreadable).
Json::Value readProjectFile();

// The page of this folder's data/ that records every call the editor makes
// into a page (window.calls: [name, [arguments...]]).
QString recorderPageUrl();
// The recorded calls, read back through the page bridge; each entry is
// [name, arguments]. Empty on timeout.
QVariantList recordedCalls(CefWebView* view);
// Calls into the page as the page itself would (script text run in it).
void pageCalls(CefWebView* view, const QString& script);

} // namespace sceneeditorfixture

#endif // SCENEEDITORFIXTURE_H
