/*
 * Supplies a page script that stops "javascript:" addresses from opening in another window. The
 * script wraps window.open, which then returns null for such an address, and listens on the window
 * for clicks and submits in the capture phase, cancelling those that would lead there. create()
 * packs it for injection.
 */
#include "cefpopupguardscript.h"

namespace {

// URL, the RegExp test and the engine's window.open are picked up first, before page scripts can
// replace them. An address is resolved by the URL parser, so "JavaScript:x" is recognised as well;
// the pattern serves only when parsing throws. The targets _self, _parent and _top, or no target
// at all, leave the event alone, while "_blank" or "news" counts as another window. A submit
// button's own formaction and formtarget go before the form's.
const char* const kSource = R"JS((function () {
'use strict';
var parse = URL;
var test = RegExp.prototype.test;
var isScriptAddress = function (address) {
    var text = String(address);
    try {
        return new parse(text, document.baseURI).protocol === 'javascript:';
    } catch (e) {
        // Browsers drop blanks and control characters before the scheme.
        return test.call(/^[\s\x00-\x20]*j[\s]*a[\s]*v[\s]*a[\s]*s[\s]*c[\s]*r[\s]*i[\s]*p[\s]*t[\s]*:/i, text);
    }
};
// The window a link or form opens in: its own target, else the page's base target.
var opensAnotherWindow = function (target) {
    var name = String(target || '');
    if (!name) {
        var base = document.querySelector('base[target]');
        name = base ? base.getAttribute('target') : '';
    }
    return name !== '' && !test.call(/^_(self|parent|top)$/i, name);
};
var open = window.open;
var call = Function.prototype.call;
// A page may put its own function in its place (a test robot does); what it
// cannot do is reach the engine's one without this check.
Object.defineProperty(window, 'open', {
    configurable: true,
    enumerable: true,
    writable: true,
    value: function (url) {
        if (arguments.length > 0 && url !== undefined && isScriptAddress(url))
            return null;
        return call.apply(open, [this].concat(Array.prototype.slice.call(arguments)));
    }
});
var refuse = function (event, address, target) {
    if (isScriptAddress(address) && opensAnotherWindow(target))
        event.preventDefault();
};
window.addEventListener('click', function (event) {
    var node = event.target;
    while (node && node.nodeType === 1) {
        var tag = node.localName;
        if ((tag === 'a' || tag === 'area') && node.hasAttribute('href')) {
            refuse(event, node.getAttribute('href'), node.getAttribute('target'));
            return;
        }
        node = node.parentNode;
    }
}, true);
window.addEventListener('submit', function (event) {
    var form = event.target;
    var submitter = event.submitter;
    var action = (submitter && submitter.getAttribute('formaction')) || form.getAttribute('action') || '';
    var target = (submitter && submitter.getAttribute('formtarget')) || form.getAttribute('target');
    refuse(event, action, target);
}, true);
})();
)JS";

} // namespace

QWebEngineScript CefPopupGuardScript::create()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("zlv-popup-guard"));
    script.setSourceCode(QString::fromUtf8(kSource));
    // Injected any later, a page script could already have kept the unwrapped window.open.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's scripts see a replaced window.open only in their own world.
    script.setWorldId(QWebEngineScript::MainWorld);
    // Every frame has its own window object, so the wrapping has to be done in each.
    script.setRunsOnSubFrames(true);
    return script;
}
