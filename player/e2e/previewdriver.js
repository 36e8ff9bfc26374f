// The visitor robot's driver for the program's own preview window: the page
// runs in the program's web view, reached over Chromium's DevTools protocol
// on the port the program's test opened (ZLV_PREVIEW_DEVTOOLS). The program
// opens a preview window when the driver writes OPEN_PREVIEW on a line of its
// own to standard output, and closes it on CLOSE_PREVIEW; each window's page
// is held before it loads anything, so that every file it asks for is seen.
//
// Keys are pressed by the program (PRESS_KEY and the key's name on a line):
// a key event sent over DevTools makes this engine end the page's renderer
// for a message it cannot read, which no visitor's key does. The program
// tells of a page whose renderer ended by writing PAGE_ENDED and the reason
// on a line of the driver's standard input; what waits on the page then
// fails at once, as it does when DevTools loses the page or a call of it
// stays unanswered.
//
// Besides the page (robotdrivers.js describes it), the driver keeps the
// page's requests as the walk's file server does:
//   driver.files = { url, requests: [{ path, status }], answered(matches, waitMs), close() }
// with each path as the server would see it: from the project folder or
// from the page's own folder, whichever the file lies in; and the documents
// the program handed to the system's viewer, each reported by the program
// with DOCUMENT_OPENED and the file's path on a line of standard input:
//   driver.documents = { paths, opened(path, waitMs) }
// opened resolves true once the file at path has been handed over (or
// already was), false when it has not within waitMs.
import { EventEmitter } from 'node:events';
import { resolve as resolvePath } from 'node:path';
import { pathToFileURL } from 'node:url';

import WebSocket from 'ws';

import { requestLog } from './staticserver.js';

export const OPEN_PREVIEW = 'zlv-robot: open preview';
export const CLOSE_PREVIEW = 'zlv-robot: close preview';
export const PRESS_KEY = 'zlv-robot: press key';
export const PAGE_ENDED = 'zlv-robot: page ended';
export const DOCUMENT_OPENED = 'zlv-robot: document opened';

// How long the program may take to show a preview window's page.
const OPEN_MS = 120000;
// How long a call of the page may stay unanswered: far longer than any the
// walk makes (its waits poll), so only a page that no longer runs reaches
// it. The page then counts as gone: every later step fails at once.
const CALL_MS = 60000;

// One DevTools connection to the browser; sessions of attached pages share it.
async function connect(address, onUnanswered) {
    const socket = new WebSocket(address, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
    await new Promise((resolve, reject) => {
        socket.once('open', resolve);
        socket.once('error', reject);
    });
    const events = new EventEmitter();
    const waiting = new Map();
    let lastId = 0;
    socket.on('message', (data) => {
        const message = JSON.parse(String(data));
        if (message.id !== undefined) {
            const call = waiting.get(message.id);
            waiting.delete(message.id);
            if (message.error) {
                call?.reject(new Error(`${call.method}: ${message.error.message}`));
            } else {
                call?.resolve(message.result);
            }
        } else {
            events.emit(message.method, message.params, message.sessionId);
        }
    });
    socket.on('close', () => {
        for (const call of waiting.values()) {
            call.reject(new Error(`${call.method}: the connection closed`));
        }
        waiting.clear();
    });
    return {
        events,
        send: (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
            const id = ++lastId;
            const timer = setTimeout(() => {
                waiting.delete(id);
                const why = `${method} got no answer in ${CALL_MS} ms: the page no longer runs`;
                reject(new Error(why));
                onUnanswered(sessionId, why);
            }, CALL_MS);
            const settle = (then) => (value) => {
                clearTimeout(timer);
                then(value);
            };
            waiting.set(id, { resolve: settle(resolve), reject: settle(reject), method, sessionId });
            socket.send(JSON.stringify({ id, method, params, sessionId }));
        }),
        // Ends the calls waiting on a session whose page has gone.
        fail(sessionId, why) {
            for (const [id, call] of waiting) {
                if (call.sessionId === sessionId) {
                    waiting.delete(id);
                    call.reject(new Error(`${call.method}: ${why}`));
                }
            }
        },
        close: () => socket.close(),
    };
}

// The page's file requests as the walk's file server records them.
function fileRecord(projectRoot) {
    const { requests, record: recordEntry, answered } = requestLog();
    const project = pathToFileURL(projectRoot).href.replace(/\/?$/, '/');
    let pageFolder = null;
    const record = (url, status) => {
        const base = url.startsWith(project) ? project : pageFolder && url.startsWith(pageFolder) ? pageFolder : null;
        const entry = { path: base ? `/${url.slice(base.length).split(/[?#]/)[0]}` : url, status };
        recordEntry(entry);
    };
    return {
        files: { url: project, requests, answered, close: async () => {} },
        setPage(url) {
            pageFolder = url.slice(0, url.lastIndexOf('/') + 1);
        },
        record,
    };
}

const asJson = (expression) => `(async () => JSON.stringify(await (${expression})))()`;

// The documents the program reports handed to the system's viewer.
function documentRecord() {
    const paths = [];
    const events = new EventEmitter();
    return {
        documents: {
            paths,
            opened: (path, waitMs) => new Promise((done) => {
                const wanted = resolvePath(path);
                if (paths.includes(wanted)) {
                    done(true);
                    return;
                }
                const check = (seen) => seen === wanted && finish(true);
                const timer = setTimeout(() => finish(false), waitMs);
                const finish = (result) => {
                    clearTimeout(timer);
                    events.off('opened', check);
                    done(result);
                };
                events.on('opened', check);
            }),
        },
        record(path) {
            paths.push(resolvePath(path));
            events.emit('opened', resolvePath(path));
        },
    };
}

// Lines the program writes to the driver's standard input.
function programLines(onLine) {
    let pending = '';
    const read = (chunk) => {
        pending += chunk;
        for (let end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            onLine(pending.slice(0, end).trim());
            pending = pending.slice(end + 1);
        }
    };
    process.stdin.setEncoding('utf8');
    process.stdin.on('data', read);
    // The walk ends when its tests do, whatever the program still holds open.
    process.stdin.unref?.();
    return () => {
        process.stdin.off('data', read);
        process.stdin.destroy();
    };
}

// Counts the keys the page has seen let go, before any handler of its own.
const KEY_COUNTER = `(() => {
    if (window.robotKeysUp === undefined) {
        window.robotKeysUp = 0;
        window.addEventListener('keyup', () => { window.robotKeysUp += 1; }, true);
    }
    return window.robotKeysUp;
})()`;

export async function previewDriver({ viewport, projectRoot }) {
    const port = process.env.ZLV_PREVIEW_DEVTOOLS;
    const version = await (await fetch(`http://127.0.0.1:${port}/json/version`)).json();
    const browser = await connect(version.webSocketDebuggerUrl, (sessionId, why) => sessionId && pageGone(sessionId, why));
    const record = fileRecord(projectRoot);
    // Requests by id, per session, until they end.
    const pending = new Map();
    const pages = [];
    const attachedPages = new EventEmitter();
    const errors = new Map();
    // Why each session's page is gone.
    const crashed = new Map();
    const sessionOf = new Map();
    const pageGone = (sessionId, why) => {
        if (!crashed.has(sessionId)) {
            crashed.set(sessionId, why);
        }
        browser.fail(sessionId, why);
    };
    let current = null;
    const documents = documentRecord();
    const stopReading = programLines((line) => {
        if (line.startsWith(DOCUMENT_OPENED)) {
            documents.record(line.slice(DOCUMENT_OPENED.length).trim());
        } else if (line.startsWith(PAGE_ENDED)) {
            const why = `the program reports: ${line.slice(PAGE_ENDED.length).trim() || 'the page\'s renderer ended'}`;
            console.error(`preview driver: ${why}`);
            if (current) {
                pageGone(current, why);
            }
        }
    });

    // A preview window the walk asked for is awaited: its page is held from
    // its start until the driver follows it. Any other page (a window the
    // preview page opens) runs on untouched, as it does without the robot.
    let expecting = false;
    const holdNewPages = (hold) => browser.send('Target.setAutoAttach',
        { autoAttach: true, waitForDebuggerOnStart: hold, flatten: true });
    browser.events.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
        try {
            // The calls are taken in order: the page runs on with all of
            // them in place, and some are answered only once it runs.
            const calls = [];
            sessionOf.set(targetInfo.targetId, sessionId);
            const preview = targetInfo.type === 'page' && expecting;
            if (preview) {
                errors.set(sessionId, []);
                calls.push(browser.send('Runtime.enable', {}, sessionId), browser.send('Network.enable', {}, sessionId),
                    browser.send('Page.enable', {}, sessionId), browser.send('Inspector.enable', {}, sessionId));
            }
            calls.push(browser.send('Runtime.runIfWaitingForDebugger', {}, sessionId));
            await Promise.all(calls);
            if (preview) {
                pages.push(sessionId);
                attachedPages.emit('page');
            }
        } catch (e) {
            // The target went away while it was being set up.
        }
    });
    // A page whose renderer ended answers nothing more: what waits on it fails.
    browser.events.on('Inspector.targetCrashed', (params, sessionId) => pageGone(sessionId, 'the page\'s renderer ended'));
    browser.events.on('Target.detachedFromTarget', ({ sessionId }) => {
        // A window the walk closed goes away; any other page must not.
        if (sessionId === current) {
            pageGone(sessionId, 'DevTools lost the page (its window or renderer is gone)');
        }
    });
    browser.events.on('Runtime.exceptionThrown', ({ exceptionDetails }, sessionId) => {
        errors.get(sessionId)?.push(exceptionDetails.exception?.description || exceptionDetails.text);
    });
    browser.events.on('Network.requestWillBeSent', ({ requestId, request }, sessionId) => {
        if (request.url.startsWith('file:')) {
            pending.set(`${sessionId}/${requestId}`, { url: request.url, status: 200 });
        }
    });
    browser.events.on('Network.responseReceived', ({ requestId, response }, sessionId) => {
        const request = pending.get(`${sessionId}/${requestId}`);
        if (request && response.status > 0) {
            request.status = response.status;
        }
    });
    const end = (sessionId, requestId, failed) => {
        const key = `${sessionId}/${requestId}`;
        const request = pending.get(key);
        if (request) {
            pending.delete(key);
            record.record(request.url, failed ? 404 : request.status);
        }
    };
    browser.events.on('Network.loadingFinished', ({ requestId }, sessionId) => end(sessionId, requestId, false));
    browser.events.on('Network.loadingFailed', ({ requestId, canceled }, sessionId) => {
        // A media element stops loading what it has enough of.
        if (canceled) {
            pending.delete(`${sessionId}/${requestId}`);
        } else {
            end(sessionId, requestId, true);
        }
    });
    browser.events.on('Target.targetCrashed', ({ targetId, status, errorCode }) => {
        const sessionId = sessionOf.get(targetId);
        if (sessionId) {
            pageGone(sessionId, `the page's renderer ended (${status}, code ${errorCode})`);
        }
    });
    await browser.send('Target.setDiscoverTargets', { discover: true });
    await holdNewPages(false);

    const nextPage = (seen) => new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('the program showed no preview window')), OPEN_MS);
        const check = () => {
            if (pages.length > seen) {
                clearTimeout(timer);
                attachedPages.off('page', check);
                resolve(pages[seen]);
            }
        };
        attachedPages.on('page', check);
        check();
    });

    return {
        name: 'preview',
        files: record.files,
        documents: documents.documents,
        async open() {
            const seen = pages.length;
            await holdNewPages(true);
            expecting = true;
            process.stdout.write(`\n${OPEN_PREVIEW}\n`);
            let session;
            try {
                session = await nextPage(seen);
            } finally {
                expecting = false;
                await holdNewPages(false);
            }
            current = session;
            const send = (method, params) => (crashed.has(session)
                ? Promise.reject(new Error(`${method}: ${crashed.get(session)}`)) : browser.send(method, params, session));
            const evaluate = async (expression) => {
                const { result, exceptionDetails } = await send('Runtime.evaluate', {
                    expression: asJson(expression), awaitPromise: true, returnByValue: true });
                if (exceptionDetails) {
                    throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
                }
                return result.value === undefined ? null : JSON.parse(result.value);
            };
            // The window the program shows: its preview page, at the walk's size.
            const deadline = Date.now() + OPEN_MS;
            let shown = null;
            for (;;) {
                shown = await evaluate(`({ href: location.href, width: innerWidth, height: innerHeight })`).catch(() => null);
                if (shown && shown.href.includes('/preview.html') && shown.width === viewport.width
                    && shown.height === viewport.height) {
                    break;
                }
                if (Date.now() > deadline) {
                    throw new Error(`the preview page at ${viewport.width}x${viewport.height}: ${JSON.stringify(shown)}`);
                }
                await evaluate('new Promise((done) => setTimeout(() => done(true), 200))').catch(() => null);
            }
            record.setPage(shown.href);
            const mouse = (type, x, y, extra = {}) => send('Input.dispatchMouseEvent', { type, x, y, ...extra });
            const left = { button: 'left', clickCount: 1 };
            return {
                errors: errors.get(session),
                evaluate,
                async click(x, y) {
                    await mouse('mouseMoved', x, y);
                    await mouse('mousePressed', x, y, { ...left, buttons: 1 });
                    await mouse('mouseReleased', x, y, { ...left, buttons: 0 });
                },
                async drag(from, to) {
                    await mouse('mouseMoved', from.x, from.y);
                    await mouse('mousePressed', from.x, from.y, { ...left, buttons: 1 });
                    for (let step = 1; step <= 10; ++step) {
                        await mouse('mouseMoved', from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10,
                            { button: 'left', buttons: 1 });
                    }
                    await mouse('mouseReleased', to.x, to.y, { ...left, buttons: 0 });
                },
                async wheel(x, y, deltaY) {
                    await mouse('mouseMoved', x, y);
                    await mouse('mouseWheel', x, y, { deltaX: 0, deltaY });
                },
                async key(name) {
                    const before = await evaluate(KEY_COUNTER);
                    process.stdout.write(`\n${PRESS_KEY} ${name}\n`);
                    const deadline = Date.now() + CALL_MS;
                    while (await evaluate(KEY_COUNTER) === before) {
                        if (Date.now() > deadline) {
                            throw new Error(`the page did not see the key ${name} the program pressed`);
                        }
                        await evaluate('new Promise((done) => setTimeout(() => done(true), 50))');
                    }
                },
                screenshot: async () => Buffer.from((await send('Page.captureScreenshot', { format: 'png' })).data, 'base64'),
                async close() {
                    current = null;
                    process.stdout.write(`\n${CLOSE_PREVIEW}\n`);
                },
            };
        },
        quit: async () => {
            stopReading();
            browser.close();
        },
    };
}
