#ifndef CEFPOPUPGUARDSCRIPT_H
#define CEFPOPUPGUARDSCRIPT_H

#include <QWebEngineScript>

// Put into every frame of every page before the page's own scripts: a
// window asked for with the address of a script (window.open, a link or a
// form with a "javascript:" address and another window as its target) is
// refused there. The engine would run that script in the new window before
// the program sees the window, and out of the sandbox of a framed page that
// lets its pop-ups leave it.
class CefPopupGuardScript
{
public:
    CefPopupGuardScript() = delete;

    static QWebEngineScript create();
};

#endif // CEFPOPUPGUARDSCRIPT_H
