// The page object QCefClient. Runs at document creation in the page's main
// world, inside a function scope that also holds the web channel's client
// (QWebChannel), so that the page sees nothing but window.QCefClient and the
// two query functions beside it.
//
// invokeMethod(name, ...values) carries a call to the program. Calls are kept
// in order and sent in batches, each with the identifier of its frame: calls
// made before the channel is connected wait for it, later ones go out at the
// end of the current script task. Each value travels with a type letter,
// because the channel makes every number a double:
//   b boolean, i integer (32-bit), d any other number, s string,
//   n everything else (undefined, null, objects, arrays, functions).
//
// addEventListener(name, fn) / removeEventListener(name, fn) keep this
// document's listeners; the program's events reach them with a fresh object of
// read-only properties as the only argument.
var BRIDGE_NAME = '@BRIDGE_OBJECT@';
var defineProperty = Object.defineProperty;
var NativePromise = Promise;
var nativeSetTimeout = window.setTimeout.bind(window);
var ErrorType = Error;
var hasOwn = Object.prototype.hasOwnProperty;
var nativeIsFinite = isFinite;

if (hasOwn.call(window, 'QCefClient'))
    return;

// Frames of one page tell themselves apart by this number; it is the frame
// identifier of every call this document sends.
var frameId = 1 + Math.floor(Math.random() * 0x7ffffffe);

var isMainFrame = (window.top === window);
var bridge = null;
var pending = [];
var flushQueued = false;

function typeLetter(value) {
    switch (typeof value) {
    case 'boolean':
        return 'b';
    case 'number':
        if (value === (value | 0) && !(value === 0 && 1 / value < 0))
            return 'i';
        return 'd';
    case 'string':
        return 's';
    default:
        return 'n';
    }
}

function flush() {
    flushQueued = false;
    if (!bridge || pending.length === 0)
        return;
    var calls = pending;
    pending = [];
    bridge.invokeMethodNotify(calls);
}

function queueCall(callFrameId, types, values) {
    pending[pending.length] = [callFrameId, types, values];
    if (!bridge || flushQueued)
        return;
    flushQueued = true;
    NativePromise.resolve().then(flush);
}

function invokeMethod() {
    var types = '';
    var values = [];
    for (var i = 0; i < arguments.length; ++i) {
        var letter = typeLetter(arguments[i]);
        types += letter;
        values[i] = (letter === 'n') ? null : arguments[i];
        // JSON has no NaN or infinities; they travel as their names.
        if (letter === 'd' && !nativeIsFinite(values[i]))
            values[i] = String(values[i]);
    }
    if (isMainFrame)
        queueCall(frameId, types, values);
    else
        relayToMainFrame({ kind: 'call', frameId: frameId, types: types, values: values });
    return true;
}

// The channel reaches the main frame only. Sub-frames hand their calls to
// the main frame's page object and get their events from it, by messages
// that the page's own message listeners never see.
//
// Only the page's own documents speak for it: a frame of this window's own
// tree, of this document's origin, whose document this one can reach. A page
// of another site in a frame, or a sandboxed frame (the project's content),
// has no say and hears nothing of the program's events.
var RELAY_MARK = '__QCefClientRelay__';
var subFrames = Object.create(null); // frame identifier -> window
var ownOrigin = window.location.origin;

function isOwnSubFrame(source) {
    if (!source || source === window)
        return false;
    try {
        for (var w = source; w !== window; w = w.parent) {
            if (!w || w.parent === w)
                return false; // a window of another tree
        }
        // Reading a document of another origin throws.
        return source.document !== undefined && source.location.origin === ownOrigin;
    } catch (error) {
        return false;
    }
}

function relayToMainFrame(message) {
    message[RELAY_MARK] = true;
    window.top.postMessage(message, '*');
}

function relayMessage(event) {
    var message = event.data;
    if (!message || typeof message !== 'object' || message[RELAY_MARK] !== true)
        return;
    event.stopImmediatePropagation();
    if (event.origin !== ownOrigin)
        return;
    if (isMainFrame) {
        if (typeof message.frameId !== 'number' || !isOwnSubFrame(event.source))
            return;
        subFrames[message.frameId] = event.source;
        if (message.kind === 'call' && typeof message.types === 'string' && Array.isArray(message.values))
            queueCall(message.frameId, message.types, message.values);
    } else if (message.kind === 'event' && event.source === window.top) {
        fireListeners(message.name, message.data);
    }
}
window.addEventListener('message', relayMessage, true);
if (!isMainFrame)
    relayToMainFrame({ kind: 'hello', frameId: frameId });

var listeners = Object.create(null);

function checkListenerArguments(args) {
    if (args.length !== 2)
        throw new ErrorType('Invalid parameters; expecting 2 parameters');
    if (typeof args[0] !== 'string')
        throw new ErrorType('Invalid parameters; parameter 1 is expecting a string');
    if (typeof args[1] !== 'function')
        throw new ErrorType('Invalid parameters; parameter 2 is expecting a function');
}

function addEventListener(name, listener) {
    checkListenerArguments(arguments);
    var list = listeners[name];
    if (!list) {
        listeners[name] = [listener];
        return true;
    }
    if (list.indexOf(listener) < 0)
        list[list.length] = listener;
    return true;
}

function removeEventListener(name, listener) {
    checkListenerArguments(arguments);
    var list = listeners[name];
    if (list) {
        var at = list.indexOf(listener);
        if (at >= 0)
            list.splice(at, 1);
    }
    return false;
}

var pageObject = {};

function eventObject(data) {
    var event = {};
    for (var key in data) {
        if (!hasOwn.call(data, key))
            continue;
        var value = data[key];
        var type = typeof value;
        if (type === 'boolean' || type === 'number' || type === 'string')
            defineProperty(event, key, { value: value, enumerable: true, writable: false, configurable: false });
    }
    return event;
}

function fireListeners(name, data) {
    var list = listeners[name];
    if (!list)
        return;
    // Listeners may add or remove listeners of this event while it is
    // delivered: the walk goes over a copy and skips those removed meanwhile.
    var snapshot = list.slice();
    for (var i = 0; i < snapshot.length; ++i) {
        if (list.indexOf(snapshot[i]) < 0)
            continue;
        try {
            snapshot[i].call(pageObject, eventObject(data));
        } catch (error) {
            nativeSetTimeout(function () { throw error; }, 0);
        }
    }
}

function onTriggerEvent(targetFrameId, name, data) {
    if (targetFrameId === 0 || targetFrameId === frameId)
        fireListeners(name, data);
    for (var id in subFrames) {
        if (targetFrameId !== 0 && targetFrameId !== Number(id))
            continue;
        // A frame that went to another document of another origin since it
        // said hello is no longer the page's.
        if (!isOwnSubFrame(subFrames[id])) {
            delete subFrames[id];
            continue;
        }
        var message = { kind: 'event', name: name, data: data };
        message[RELAY_MARK] = true;
        try {
            subFrames[id].postMessage(message, '*');
        } catch (error) {
            delete subFrames[id]; // the frame is gone
        }
    }
}

var readOnly = function (object, name, value) {
    defineProperty(object, name, { value: value, enumerable: true, writable: false, configurable: true });
};
readOnly(pageObject, 'invokeMethod', invokeMethod);
readOnly(pageObject, 'addEventListener', addEventListener);
readOnly(pageObject, 'removeEventListener', removeEventListener);
readOnly(window, 'QCefClient', pageObject);

// Query functions: the program answers no query, so a query stays pending
// for ever; each call still gets its own identifier, as a page expects.
var lastQueryId = 0;
readOnly(window, 'QCefQuery', function () { return ++lastQueryId; });
readOnly(window, 'QCefQueryCancel', function () {});

var connectRetryMs = 1;

function connect() {
    if (!isMainFrame)
        return;
    var transport = window.qt && window.qt.webChannelTransport;
    if (!transport) {
        // The channel's transport can arrive a moment after the document.
        nativeSetTimeout(connect, connectRetryMs);
        connectRetryMs = Math.min(connectRetryMs * 2, 100);
        return;
    }
    new QWebChannel(transport, function (channel) {
        var object = channel.objects[BRIDGE_NAME];
        if (!object)
            return;
        object.sigTriggerEventNotify.connect(onTriggerEvent);
        bridge = object;
        flush();
    });
}
connect();
