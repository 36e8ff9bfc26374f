#ifndef CEFPAGEOBJECTSCRIPT_H
#define CEFPAGEOBJECTSCRIPT_H

#include <QString>
#include <QWebEngineScript>

// The script that gives every document of a web view its page object
// QCefClient, injected at document creation in the main world.
class CefPageObjectScript
{
public:
    // Name under which the page object finds the program's end on the channel.
    static QString bridgeObjectName();
    static QWebEngineScript create();

private:
    static QString source();
};

#endif // CEFPAGEOBJECTSCRIPT_H
