// The visitor robot's walk through a published tour, the same in every
// engine (robotdrivers.js gives each its driver). It plays the tour as a
// visitor would: first left alone, then with presses, drags, wheel turns and
// keys, and checks that each feature reaches its end: the little-planet
// opening turns into the scene's view, the music plays, the floor plans and
// the earth map follow the scene, each sister switch switches at the view
// shown, every hotspot opens what the author set, and each guide point holds
// its span. All waits are on the page's own state; only the guide's spans
// are measured, between the page's own moments and within wide bounds.
//
// expected (written by the program's test, tests/tour/tst_visitorrobot.cpp):
//   { page, title, playerRoot, music,
//     scenes: { hall, night, gallery, lawn, winter: { id, view: { pan, tilt, fov }, littlePlanet, colour } },
//     plans: [{ picture, radars: [sceneId...] }], earth: [sceneId...],
//     sisters: [{ main, sister }], hotspotScene,
//     hotspots: [{ kind, id, ... }], guide: [{ scene, view, seconds, littlePlanet }],
//     large: { scene, levels } }    a scene (also in scenes) cut into levels
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';

import { decodeConfig } from '../src/configcodec.js';
import { CONE_PICTURE, PLACE_PICTURE } from '../src/tour/mapguideconfig.js';
import { serveFolder } from './staticserver.js';
import { markerCentre, middleColour, near } from './tourchecks.js';
import { VIEWPORT, startDriver } from './robotdrivers.js';

// How long the page may take to reach a state, in real time: the software
// rasteriser on a machine running many tests only gets slower.
const WAIT_MS = 120000;
// How long a little-planet opening may play, left alone or after a wheel
// turn, before it must have turned into the scene's view.
const OPENING_MS = 45000;
const VIEW_TOLERANCE = 1;
// An engine slow to hand a page over (a loaded machine) may give it after
// its opening ended; e2e/littleplanet.test.js plays the opening on a clock
// of its own.
const OPENING_ENDED_BEFORE_HANDOVER = 'the page was handed over after its opening ended';
// The viewer takes a click within this time of the one before as the second
// half of a double click.
const VIEWER_DOUBLE_CLICK_MS = 300;

const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

const angleGap = (a, b) => Math.abs(((a - b) % 360 + 540) % 360 - 180);
const sameView = (shown, view, tolerance = VIEW_TOLERANCE) => angleGap(shown.pan, view.pan) <= tolerance
    && Math.abs(shown.tilt - view.tilt) <= tolerance && Math.abs(shown.fov - view.fov) <= tolerance + 1;

const PAGE_STATE = `(() => {
    const b = document.body;
    return b && { state: b.getAttribute('data-state'), scene: Number(b.getAttribute('data-scene')),
        error: b.getAttribute('data-error'), pan: Number(b.getAttribute('data-pan')),
        tilt: Number(b.getAttribute('data-tilt')), fov: Number(b.getAttribute('data-fov')),
        littlePlanet: b.hasAttribute('data-little-planet'), music: b.getAttribute('data-music'),
        guide: b.getAttribute('data-guide'), guidePoint: b.getAttribute('data-guide-point') };
})()`;

const pageState = (page) => page.evaluate(PAGE_STATE);

// Waits until the expression is true in the page (an expression that
// throws counts as false); a timeout tells what the page showed.
async function until(page, expression, what, timeoutMs = WAIT_MS) {
    if (process.env.ZLV_ROBOT_TRACE) { // each wait, for following a slow run
        console.error(new Date().toISOString(), what);
    }
    const guarded = `(() => { try { return !!(${expression}); } catch (e) { return false; } })()`;
    await askUntil(page, guarded, what, timeoutMs, 200);
}

// Asks the page the script until it answers true, pausing pauseMs between
// asks; a page that no longer answers (its renderer ended) or the time
// running out ends the step, told with what the page showed.
async function askUntil(page, script, what, timeoutMs, pauseMs) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        let reached;
        try {
            reached = await page.evaluate(script);
        } catch (error) {
            throw new Error(`${what}: ${error.message}`);
        }
        if (reached) {
            return;
        }
        if (Date.now() > deadline) {
            throw new Error(`${what}: not reached in ${timeoutMs} ms; the page: ${JSON.stringify(await pageState(page))}`);
        }
        if (pauseMs > 0) {
            await pause(pauseMs);
        }
    }
}

const sceneShown = (id) => `document.body.getAttribute('data-state') === 'shown'
    && document.body.getAttribute('data-scene') === '${id}'`;
const atView = (view) => `!document.body.hasAttribute('data-little-planet')
    && Math.abs(((Number(document.body.getAttribute('data-pan')) - ${view.pan}) % 360 + 540) % 360 - 180) <= ${VIEW_TOLERANCE}
    && Math.abs(Number(document.body.getAttribute('data-tilt')) - ${view.tilt}) <= ${VIEW_TOLERANCE}
    && Math.abs(Number(document.body.getAttribute('data-fov')) - ${view.fov}) <= ${VIEW_TOLERANCE + 1}`;

// The centre of a shown element, or null.
const centreOf = (selector) => `(() => {
    const element = document.querySelector(${JSON.stringify(selector)});
    if (!element || element.closest('[hidden]')) return null;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 ? { x: box.left + box.width / 2, y: box.top + box.height / 2 } : null;
})()`;

// A press on an element as a visitor makes it, once the element shows.
async function press(page, selector) {
    await until(page, `${centreOf(selector)} !== null`, `${selector} shows`);
    const { x, y } = await page.evaluate(centreOf(selector));
    await page.click(x, y);
}

// Lets the viewer's double-click interval pass on the page's own timer, so
// that the next click counts as one of its own.
const clickGap = (page) => page.evaluate(`new Promise((done) => setTimeout(() => done(true), ${VIEWER_DOUBLE_CLICK_MS}))`);

// Where each try clicks, from the marker's middle: a second try lands a
// little off the first, as a person's does.
const TRY_OFFSETS = [[0, 0], [-10, -10], [10, -10], [-10, 10]];

// Clicks a hotspot's marker until what it opens shows: a click while the
// viewer still settles may go unseen. opened is an expression of the page,
// or a wait of the robot's own: (timeoutMs) => a promise that rejects when
// what it waits for has not come.
async function clickHotspot(page, id, opened, what) {
    for (let tries = 0; ; ++tries) {
        await until(page, `${markerCentre(id)} !== null`, `hotspot ${id} in view`);
        const centre = await page.evaluate(markerCentre(id));
        const [x, y] = [centre.x + TRY_OFFSETS[tries][0], centre.y + TRY_OFFSETS[tries][1]];
        const above = await page.evaluate(`(() => { const top = document.elementFromPoint(${x}, ${y});
            return !top || top.closest('#psv-marker-${id}') ? null : top.className || top.tagName; })()`);
        assert.equal(above, null, `hotspot ${id} is not covered`);
        await page.click(x, y);
        await clickGap(page);
        try {
            const waitMs = tries < 3 ? 5000 * 2 ** tries : WAIT_MS;
            await (typeof opened === 'function' ? opened(waitMs) : until(page, opened, what, waitMs));
            return;
        } catch (error) {
            if (tries === 3) {
                throw error;
            }
        }
    }
}

const MIDDLE = { x: VIEWPORT.width / 2, y: VIEWPORT.height / 2 };

// A window tall enough that, zoomed in all the way (a field of view of 30
// degrees), the screen shows more than a level of 16384 pixels has (45.5
// pixels a degree, 1365 pixels over 30 degrees): the top level is needed.
const TALL = { width: VIEWPORT.width, height: 1600 };

// The page's viewer, as the viewer library leaves it on the element it
// was made in.
const PAGE_VIEWER = "document.querySelector('.psv-container').parentElement.photoSphereViewer";

// Waits until the expression is true in the page, told by the page when the
// body's attributes change (an expression that throws counts as false); a
// timeout tells what the page showed. Each call of the page waits at most
// OBSERVE_MS, as no driver waits on a call for long.
const OBSERVE_MS = 15000;
async function untilObserved(page, expression, what, timeoutMs = WAIT_MS) {
    const observed = `new Promise((done) => {
        const reached = () => { try { return !!(${expression}); } catch (e) { return false; } };
        if (reached()) { done(true); return; }
        const watch = new MutationObserver(() => { if (reached()) { end(true); } });
        const timer = setTimeout(() => end(false), ${OBSERVE_MS});
        const end = (value) => { watch.disconnect(); clearTimeout(timer); done(value); };
        watch.observe(document.body, { attributes: true });
    })`;
    await askUntil(page, observed, what, timeoutMs, 0);
}

// The picture in the middle of the window has the scene's colour once its
// tiles are drawn.
async function showsColour(page, colour, what) {
    const deadline = Date.now() + WAIT_MS;
    let seen;
    for (;;) {
        seen = middleColour(await page.screenshot());
        if (near(seen, colour) || Date.now() > deadline) {
            break;
        }
        await pause(300);
    }
    assert.ok(near(seen, colour), `${what}: ${colour} in the middle of the window, seen ${seen}`);
}

const overlayOf = (kind) => `!document.querySelector('.zlv-overlay').hidden
    && document.querySelector('.zlv-overlay').getAttribute('data-kind') === '${kind}'`;
const OVERLAY_CLOSED = `document.querySelector('.zlv-overlay').hidden
    && document.querySelector('.zlv-overlay-content').childElementCount === 0`;

async function closeOverlay(page, how) {
    if (how === 'Escape') {
        await page.key('Escape');
    } else {
        await press(page, '.zlv-overlay-close');
    }
    await until(page, OVERLAY_CLOSED, 'the overlay closes');
}

const SHOWN = `(() => {
    const content = document.querySelector('.zlv-overlay-content');
    const frame = content.querySelector('iframe');
    const video = content.querySelector('video');
    return { text: content.textContent, frame: frame && frame.src, video: video && video.src,
        frameOf: (content.querySelector('.zlv-object') || {}).dataset?.frame };
})()`;

// The tour names its files by addresses, each name encoded: "#" and "?"
// are part of a name there.
const endsWithPath = (address, path) => decodeURIComponent(new URL(address).pathname).endsWith(`/${path}`);
const askedFor = (request, path) => decodeURIComponent(request.path) === `/${path}`;

// The windows the page asks for on a click of the hotspot: the calls are
// recorded, not carried out (the robot stays on the tour), and the page
// has its own call again afterwards.
async function windowsAskedFor(page, hotspot) {
    await page.evaluate(`(window.robotOwnOpen = window.open, window.robotOpened = [],
        window.open = (url) => { window.robotOpened.push(String(url)); return null; }, true)`);
    try {
        await clickHotspot(page, hotspot.id, 'window.robotOpened.length > 0', 'a new window is asked for');
        return await page.evaluate('window.robotOpened');
    } finally {
        await page.evaluate('(window.open = window.robotOwnOpen, true)');
    }
}

// What a click on each kind opens, checked and closed again.
const OPENS = {
    async scene(page, hotspot, expected) {
        await clickHotspot(page, hotspot.id, `${sceneShown(hotspot.scene)} && ${atView(hotspot.view)}`,
            `the switch leads to scene ${hotspot.scene} at its target view`);
        const scene = Object.values(expected.scenes).find((s) => s.id === hotspot.scene);
        await showsColour(page, scene.colour, `scene ${hotspot.scene}`);
    },
    async album(page, hotspot, { served }) {
        await clickHotspot(page, hotspot.id, "document.body.getAttribute('data-gallery') === 'open'", 'the gallery opens');
        const counter = "document.querySelector('.pswp__counter').textContent.replace(/\\s/g, '')";
        assert.equal(await page.evaluate(counter), `1/${hotspot.pictures}`, 'the gallery starts on its first picture');
        if (hotspot.pictures > 1) {
            await page.key('ArrowRight');
            await until(page, `${counter}.startsWith('2/')`, 'the arrow key turns to the next picture');
        }
        await until(page, `[...document.querySelectorAll('.pswp__img:not(.pswp__img--placeholder)')]
            .some((i) => i.complete && i.naturalWidth > 0)`, 'a picture of the gallery shows');
        assert.ok(await served((r) => r.path.startsWith(`/Photo/${hotspot.id}/`)), 'the album\'s pictures were served');
        await press(page, '.pswp__button--close');
        await until(page, "!document.body.hasAttribute('data-gallery') && !document.querySelector('.pswp')",
            'the gallery closes');
    },
    async text(page, hotspot) {
        await clickHotspot(page, hotspot.id, overlayOf('text'), 'the text opens');
        assert.equal((await page.evaluate(SHOWN)).text, hotspot.text);
        await closeOverlay(page, 'Escape');
    },
    async video(page, hotspot, { served }) {
        await clickHotspot(page, hotspot.id, overlayOf('video'), 'the video opens');
        const shown = await page.evaluate(SHOWN);
        assert.ok(shown.video && endsWithPath(shown.video, hotspot.src), `the video element plays ${shown.video}`);
        assert.ok(await served((r) => askedFor(r, hotspot.src)), `${hotspot.src} was asked for`);
        await closeOverlay(page);
    },
    async object(page, hotspot) {
        await clickHotspot(page, hotspot.id, overlayOf('object'), 'the object opens');
        assert.equal((await page.evaluate(SHOWN)).frameOf, '0', 'the object shows its first picture');
        const box = await page.evaluate(centreOf('.zlv-object'));
        await page.drag(box, { x: box.x + 200, y: box.y });
        await until(page, `(() => { const f = Number(document.querySelector('.zlv-object').dataset.frame);
            return f > 0 && f < ${hotspot.frames}; })()`, 'dragged sideways, the object turns');
        await until(page, "(() => { const p = document.querySelector('.zlv-object img'); return p.complete && p.naturalWidth > 0; })()",
            'the turned picture shows');
        await closeOverlay(page);
    },
    async window(page, hotspot) {
        const opened = await windowsAskedFor(page, hotspot);
        assert.equal(opened.length, 1);
        assert.ok(endsWithPath(opened[0], hotspot.src), `a new window with ${opened[0]}`);
        assert.ok(await page.evaluate('document.querySelector(".zlv-overlay").hidden'), 'no overlay for a new window');
    },
    async page(page, hotspot, { served }) {
        await clickHotspot(page, hotspot.id, overlayOf('page'), 'the page opens');
        const shown = await page.evaluate(SHOWN);
        assert.ok(shown.frame && endsWithPath(shown.frame, hotspot.src), `the frame shows ${shown.frame}`);
        assert.ok(await served((r) => askedFor(r, hotspot.src)), `${hotspot.src} was served`);
        await closeOverlay(page);
    },
    async document(page, hotspot, { served }) {
        await clickHotspot(page, hotspot.id, overlayOf('document'), 'the PDF opens');
        const shown = await page.evaluate(SHOWN);
        assert.ok(shown.frame && shown.frame.startsWith('blob:'), `the PDF's bytes are shown as a PDF: ${shown.frame}`);
        assert.ok(await served((r) => askedFor(r, hotspot.src)), `${hotspot.src} was served`);
        await closeOverlay(page);
    },
    // A PDF asked for in a window of its own. The browsers' tour opens the
    // window on the tour's file, the call recorded as for any window; the
    // program's preview hands the document to the system's viewer, which
    // the program reports (driver.documents).
    async documentWindow(page, hotspot, { root, documents }) {
        if (documents) {
            const path = join(root, hotspot.src);
            await clickHotspot(page, hotspot.id, async (waitMs) => {
                if (!(await documents.opened(path, waitMs))) {
                    throw new Error(`the system's viewer was not asked for ${path}; it was for ${JSON.stringify(documents.paths)}`);
                }
            }, 'the PDF goes to the system\'s viewer');
            assert.equal(readFileSync(path).subarray(0, 5).toString('latin1'), '%PDF-', `${path} is the PDF`);
            assert.ok(await page.evaluate('document.querySelector(".zlv-overlay").hidden'), 'no overlay for a new window');
            return;
        }
        const opened = await windowsAskedFor(page, hotspot);
        assert.equal(opened.length, 1);
        assert.ok(endsWithPath(opened[0], hotspot.src), `a new window with ${opened[0]}`);
        // What the window would show: the tour's PDF.
        const start = await page.evaluate(`fetch(${JSON.stringify(opened[0])}).then((r) => (r.ok ? r.arrayBuffer() : null))
            .then((b) => b && String.fromCharCode(...new Uint8Array(b, 0, 5)))`);
        assert.equal(start, '%PDF-', `${opened[0]} is served as the PDF`);
        assert.ok(await page.evaluate('document.querySelector(".zlv-overlay").hidden'), 'no overlay for a new window');
    },
    async door(page, hotspot) {
        const shows = (index) => `document.body.getAttribute('data-door-picture') === '${hotspot.id}:${index}'`;
        await clickHotspot(page, hotspot.id, shows(1), 'the door slides its next picture in');
        await clickHotspot(page, hotspot.id, shows(0), 'the door cycles back to its first picture');
    },
};

// Every file of the tour folder is named by the configuration or is the
// player's own (its page, readme, video page and assets, copied whole), and
// every file the configuration names is there.
function checkTourFolder(root, expected) {
    const files = [];
    const walk = (dir) => {
        for (const name of readdirSync(dir)) {
            const path = join(dir, name);
            if (statSync(path).isDirectory()) {
                walk(path);
            } else {
                files.push(relative(root, path).split('\\').join('/'));
            }
        }
    };
    walk(root);
    // Paths inside the tour are written "./<path>", alone or inside a
    // stored element's attribute.
    const named = new Set();
    const collect = (value) => {
        if (typeof value === 'string') {
            if (value.startsWith('./')) {
                named.add(decodeURIComponent(value.slice(2)));
            }
            for (const match of value.matchAll(/(['"])\.\/([^'"]+)\1/g)) {
                named.add(decodeURIComponent(match[2]));
            }
        } else if (value && typeof value === 'object') {
            Object.values(value).forEach(collect);
        }
    };
    collect(decodeConfig(readFileSync(join(root, 'Config', 'config.txt'), 'utf8')));
    const namedFolders = [...named].filter((n) => n.endsWith('/'));
    // The page's own files, and the map pictures its script names.
    const own = new Set(['Config/config.txt', 'Config/config.js', '.zelvano-tour', '.zelvano-tour-files', expected.page,
        PLACE_PICTURE, CONE_PICTURE]);
    const playerOwn = (file) => /^(assets\/|readme[^/]*\.html$|video\.html$)/.test(file)
        && statSync(join(expected.playerRoot, file), { throwIfNoEntry: false })?.isFile();
    const unnamed = files.filter((file) => !own.has(file) && !named.has(file)
        && !namedFolders.some((folder) => file.startsWith(folder)) && !playerOwn(file));
    assert.deepEqual(unnamed, [], 'files in the tour that its configuration does not name');
    for (const folder of namedFolders) {
        assert.ok(files.some((file) => file.startsWith(folder)), `${folder} holds the scene's tiles`);
    }
    return [...named].filter((n) => !n.endsWith('/') && !files.includes(n));
}

// The radar pictures each floor-plan radar names; the page draws its own.
const RADAR_PICTURES = /^assets\/img\/qvx\/images\/radar(Area|Focus)\.png$/;

const radarCurrent = (id) => `document.querySelector('.zlv-radar.zlv-current')?.getAttribute('data-scene') === '${id}'`;
const planPicture = (picture) => `(() => {
    const p = document.querySelector('.zlv-maps:not([hidden]) .zlv-plan-picture');
    return !!p && p.complete && p.naturalWidth > 0 && decodeURIComponent(new URL(p.src).pathname).endsWith('/${picture}');
})()`;
const earthCurrent = (id) => `document.querySelector('.zlv-maps').getAttribute('data-earth') === 'shown'
    && document.querySelector('.zlv-earth-place.zlv-current')?.getAttribute('data-scene') === '${id}'`;

// A drag across the middle of the panorama, as a visitor turns it.
const turnView = (page, by) => page.drag({ x: MIDDLE.x, y: MIDDLE.y - 100 }, { x: MIDDLE.x + by, y: MIDDLE.y - 100 });

// Switches to a sister through the switch, at the view shown, and back.
async function checkSisterSwitch(page, { main, sister }, scenes) {
    const colourOf = (id) => Object.values(scenes).find((s) => s.id === id).colour;
    await until(page, `document.querySelector('.zlv-sister.zlv-current')?.getAttribute('data-scene') === '${main}'`,
        'the switch marks the scene shown');
    const buttons = await page.evaluate("[...document.querySelectorAll('.zlv-sisters:not([hidden]) .zlv-sister')].map((b) => Number(b.getAttribute('data-scene')))");
    assert.deepEqual(buttons, [main, sister], 'the switch offers the scene and its sister');
    await turnView(page, 120);
    await until(page, '!document.body.hasAttribute("data-little-planet")', 'turned');
    const view = await settledView(page);
    await press(page, `.zlv-sister[data-scene="${sister}"]`);
    await until(page, `${sceneShown(sister)} && ${atView(view)}`, `the sister ${sister} shows at the view shown`);
    await showsColour(page, colourOf(sister), `the sister ${sister}`);
    await press(page, `.zlv-sister[data-scene="${main}"]`);
    await until(page, sceneShown(main), `back to ${main}`);
    if ((await pageState(page)).littlePlanet) {
        // A scene that opens as a little planet does so again; a press
        // brings the view it was left at.
        await page.click(MIDDLE.x, MIDDLE.y - 150);
        await clickGap(page);
    }
    await until(page, atView(view), `back to ${main} at the same view`);
    await showsColour(page, colourOf(main), `back to ${main}`);
}

// The view once it has stopped moving.
async function settledView(page) {
    const deadline = Date.now() + WAIT_MS;
    let last = null;
    for (;;) {
        const now = await pageState(page);
        if (last && sameView(now, last, 0.01)) {
            return { pan: now.pan, tilt: now.tilt, fov: now.fov };
        }
        if (Date.now() > deadline) {
            throw new Error(`the view did not settle: ${JSON.stringify(now)}`);
        }
        last = now;
        await page.evaluate('new Promise((done) => setTimeout(() => done(true), 400))');
    }
}

// Records every change of the body's attributes with the page's clock.
const GUIDE_RECORDER = `(() => {
    window.robotLog = [];
    const record = () => { const b = document.body; window.robotLog.push({ t: performance.now(),
        point: b.getAttribute('data-guide-point'), guide: b.getAttribute('data-guide'),
        scene: Number(b.getAttribute('data-scene')), state: b.getAttribute('data-state'),
        pan: Number(b.getAttribute('data-pan')), tilt: Number(b.getAttribute('data-tilt')),
        fov: Number(b.getAttribute('data-fov')), littlePlanet: b.hasAttribute('data-little-planet') }); };
    new MutationObserver(record).observe(document.body, { attributes: true });
    record();
    return true;
})()`;

// How long each point showed its view: from the first moment its scene
// shows at its view to the moment the next point (or the end) comes.
function pointSpans(log, points) {
    return points.map((point, index) => {
        const shownAt = log.findIndex((e) => e.point === String(index) && e.state === 'shown'
            && e.scene === point.scene && sameView(e, point.view));
        if (shownAt < 0) {
            return null;
        }
        const end = log.slice(shownAt).find((e) => e.point !== String(index) || e.guide === 'ended');
        return end ? end.t - log[shownAt].t : null;
    });
}

// Registers the walk of one engine as a sequence of tests. For the preview
// window's page, root is the project folder it reads, and the driver keeps
// the record of the files asked for.
export function defineWalk(engine, root, expected, { preview = false } = {}) {
    const { scenes } = expected;
    let server;
    let driver;
    let page;
    const served = (matches) => server.answered((r) => matches(r) && r.status === 200, WAIT_MS);
    const tourUrl = () => server.url + encodeURI(expected.page);
    const fresh = async () => {
        const opened = await driver.open(tourUrl());
        await until(opened, `${sceneShown(scenes.hall.id)} || document.body.getAttribute('data-state') === 'error'`,
            'the tour opens');
        assert.equal((await pageState(opened)).error, null, 'the tour opens without error');
        return opened;
    };

    before(async () => {
        driver = await startDriver(engine, { projectRoot: root });
        server = driver.files ?? await serveFolder(root);
    });
    after(async () => {
        await driver?.quit();
        await server?.close();
    });

    const noTourFolder = preview && 'the preview reads the project folder, which holds the author\'s working files, not a tour';
    test('the tour folder holds exactly the files its configuration names', { skip: noTourFolder }, async (t) => {
        const missing = checkTourFolder(root, expected);
        assert.deepEqual(missing.filter((n) => !RADAR_PICTURES.test(n)), [],
            'files the configuration names that the tour does not hold');
        await t.test('the radar pictures the configuration names are in the tour', () => {
            assert.deepEqual(missing, [], 'files the configuration names that the tour does not hold');
        });
    });

    // Left alone.
    test('the tour opens on its first scene as a little planet, with its title', async () => {
        page = await fresh();
        // The preview window shows its own title, not the page's.
        if (!preview) {
            assert.equal(await page.evaluate('document.title'), expected.title);
        }
        const shown = await pageState(page);
        if (shown.littlePlanet) {
            assert.ok(Math.abs(shown.tilt + 90) <= VIEW_TOLERANCE, `looking straight down: ${shown.tilt}`);
        } else {
            // An engine slow to hand the page over on a loaded machine reads
            // it after the opening ended; the page says which scene's played.
            assert.equal(await page.evaluate("document.body.getAttribute('data-opening-played')"),
                String(scenes.hall.id), 'the first scene opened as a little planet');
        }
    });

    test('left alone, the little planet turns into the scene\'s view', async () => {
        await until(page, atView(scenes.hall.view), 'the opening ends at the scene\'s view', OPENING_MS);
    });

    test('the music of the tour is playing or waits for the first press', async () => {
        await until(page, `decodeURIComponent(new URL(document.body.getAttribute('data-music-src')).pathname).endsWith('/${expected.music}')
            && ['playing', 'waiting'].includes(document.body.getAttribute('data-music'))`, 'the tour\'s music is set');
        assert.ok(await served((r) => askedFor(r, expected.music)), 'the music was served');
    });

    test('the floor plan shows the first scene\'s radar, the switch its sister', async () => {
        await until(page, `${planPicture(expected.plans[0].picture)} && ${radarCurrent(scenes.hall.id)}`,
            'the floor plan of the root group with the hall\'s radar');
        const radars = await page.evaluate("[...document.querySelectorAll('.zlv-radar')].map((r) => Number(r.getAttribute('data-scene')))");
        assert.deepEqual(radars, expected.plans[0].radars);
        await until(page, `[...document.querySelectorAll('.zlv-sisters:not([hidden]) .zlv-sister')].length === 2`,
            'the sister switch shows');
    });

    // With input.
    test('a press ends the opening at the scene\'s view, and the music plays', async () => {
        await page.click(MIDDLE.x, MIDDLE.y - 150);
        await clickGap(page);
        await until(page, atView(scenes.hall.view), 'the scene\'s view after a press');
        await showsColour(page, scenes.hall.colour, 'the hall');
        await until(page, "document.body.getAttribute('data-music') === 'playing'", 'the music plays after a press');
    });

    test('the sister switch in the root group switches at the view shown', async () => {
        await checkSisterSwitch(page, expected.sisters[0], scenes);
    });

    test('the earth map shows where the scene is, and its cone turns with the view', async () => {
        await press(page, '.zlv-maps-tab[data-view="earth"]');
        await until(page, earthCurrent(scenes.hall.id), 'the hall\'s place on the earth map');
        const places = await page.evaluate("[...document.querySelectorAll('.zlv-earth-place')].map((p) => Number(p.getAttribute('data-scene'))).sort()");
        assert.deepEqual(places, [...expected.earth].sort());
        const angle = await page.evaluate("document.querySelector('.zlv-earth-place.zlv-current').getAttribute('data-angle')");
        await turnView(page, 200);
        await until(page, `document.querySelector('.zlv-earth-place.zlv-current').getAttribute('data-angle') !== '${angle}'`,
            'the cone turns with the view');
    });

    test('a radar of the floor plan leads to its scene; the plan and the earth map follow', async () => {
        await press(page, '.zlv-maps-tab[data-view="plan"]');
        await until(page, planPicture(expected.plans[0].picture), 'the floor plan shows again');
        await press(page, `.zlv-radar[data-scene="${scenes.gallery.id}"]`);
        await until(page, `${sceneShown(scenes.gallery.id)} && ${atView(scenes.gallery.view)}`,
            'the radar leads to the gallery at its view');
        await until(page, radarCurrent(scenes.gallery.id), 'the gallery\'s radar is the current one');
        const angle = await page.evaluate("document.querySelector('.zlv-radar.zlv-current').getAttribute('data-angle')");
        await turnView(page, -150);
        await until(page, `document.querySelector('.zlv-radar.zlv-current').getAttribute('data-angle') !== '${angle}'`,
            'the radar turns with the view');
        await press(page, '.zlv-maps-tab[data-view="earth"]');
        await until(page, earthCurrent(scenes.gallery.id), 'the earth map follows to the gallery');
        await press(page, '.zlv-maps-tab[data-view="plan"]');
        // Back at the first view, where the author placed the hotspots.
        await press(page, `.zlv-radar[data-scene="${scenes.hall.id}"]`);
        await until(page, sceneShown(scenes.hall.id), 'back in the hall');
        await press(page, `.zlv-radar[data-scene="${scenes.gallery.id}"]`);
        await until(page, `${sceneShown(scenes.gallery.id)} && ${atView(scenes.gallery.view)}`, 'the gallery at its view');
    });

    test('every hotspot opens what the author set', async (t) => {
        // The switch leaves the scene: it comes last.
        const hotspots = [...expected.hotspots].sort((a, b) => (a.kind === 'scene') - (b.kind === 'scene'));
        for (const hotspot of hotspots) {
            await t.test(`${hotspot.kind} ${hotspot.id}`, async () => {
                try {
                    await OPENS[hotspot.kind](page, hotspot, { served, scenes, root, documents: driver.documents });
                } finally {
                    // What a failed check left open would take the next click.
                    if (!(await page.evaluate(OVERLAY_CLOSED))) {
                        await closeOverlay(page);
                    }
                }
            });
        }
    });

    test('the switch into a group brings its floor plan, and the earth map follows', async () => {
        await until(page, `${planPicture(expected.plans[1].picture)} && ${radarCurrent(scenes.lawn.id)}`,
            'the garden\'s plan with the lawn\'s radar');
        await press(page, '.zlv-maps-tab[data-view="earth"]');
        await until(page, earthCurrent(scenes.lawn.id), 'the earth map follows to the lawn');
    });

    test('the sister switch in a group switches at the view shown', async () => {
        await checkSisterSwitch(page, expected.sisters[1], scenes);
    });

    test('each guide point holds its span, counted from when its view shows', async (t) => {
        await page.evaluate(GUIDE_RECORDER);
        await press(page, '.zlv-guide-button');
        const total = expected.guide.reduce((sum, point) => sum + point.seconds * 1000, 0);
        await until(page, "document.body.getAttribute('data-guide') === 'ended'", 'the guide plays to its end',
            WAIT_MS + 3 * total);
        const spans = pointSpans(await page.evaluate('window.robotLog'), expected.guide);
        for (const [index, point] of expected.guide.entries()) {
            const where = point.littlePlanet ? ', which opens as a little planet' : '';
            await t.test(`point ${index}: ${point.seconds} s in scene ${point.scene}${where}`, () => {
                const span = spans[index];
                assert.ok(span !== null, `point ${index} showed its view`);
                // Wide bounds: a busy machine delays the page's timers (a
                // loaded test run has been seen to triple a short span), never
                // ends them early.
                const low = point.seconds * 1000 * 0.95;
                const high = point.seconds * 1000 * 3 + 5000;
                assert.ok(span >= low && span <= high, `point ${index} showed ${Math.round(span)} ms for ${point.seconds} s`);
            });
        }
    });

    test('no script error, and every file the page asked for was served', async () => {
        assert.deepEqual(page.errors, [], 'no script error');
        const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
        assert.deepEqual(missing, [], 'every file the page asked for');
        await page.close();
    });

    // The opening again, ended by other input.
    test('a wheel turn ends the opening', async (t) => {
        const opened = await fresh();
        try {
            if (!(await pageState(opened)).littlePlanet) {
                t.skip(OPENING_ENDED_BEFORE_HANDOVER);
                return;
            }
            await opened.wheel(MIDDLE.x, MIDDLE.y, -100);
            await until(opened, '!document.body.hasAttribute("data-little-planet")', 'the opening ends on a wheel turn',
                OPENING_MS);
        } finally {
            await opened.close();
        }
    });

    const notCut = preview && 'the preview shows a project not published, whose panoramas are not cut into tiles';
    test('zoomed in, a panorama cut into levels brings its top level\'s tiles', { skip: notCut }, async () => {
        const { large } = expected;
        const scene = Object.values(scenes).find((s) => s.id === large.scene);
        const opened = await driver.open(tourUrl(), TALL);
        try {
            await until(opened, `${sceneShown(scenes.hall.id)} || document.body.getAttribute('data-state') === 'error'`,
                'the tour opens');
            assert.deepEqual(await opened.evaluate('[innerWidth, innerHeight]'), [TALL.width, TALL.height],
                'the window has the height that needs the top level');
            // The strip may stand folded (the minimal layout): its button
            // brings it.
            if (await opened.evaluate("document.body.hasAttribute('data-strip-folded')")) {
                await press(opened, '.zlv-nav-button[data-key="thumbnail"]');
            }
            await press(opened, `.zlv-strip-item[data-scene="${large.scene}"]`);
            await until(opened, `${sceneShown(large.scene)} && ${atView(scene.view)}`, 'the large panorama shows');
            // Zoomed in all the way at once, through the viewer's own call,
            // as a visitor's zoom ends: the levels between are passed over,
            // and the zoom does not hang on how fast the engine draws.
            await opened.evaluate(`(${PAGE_VIEWER}).zoom(100) ?? true`);
            await untilObserved(opened, "Number(document.body.getAttribute('data-fov')) === 30", 'zoomed in all the way');
            await untilObserved(opened, `document.body.getAttribute('data-tile-level') === '${large.levels}'`,
                `a tile of level ${large.levels} is drawn`);
            assert.ok(await served((r) => r.path.startsWith(`/Scene/${large.scene}/${large.levels}/`)),
                'the top level\'s tiles were served');
            await showsColour(opened, scene.colour, 'the large panorama, zoomed in');
            assert.deepEqual(opened.errors, [], 'no script error');
            assert.deepEqual(server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico'), [],
                'every file the page asked for');
        } finally {
            await opened.close();
        }
    });

    test('a sister chosen during the opening opens at its own view', async (t) => {
        const opened = await fresh();
        try {
            if (!(await pageState(opened)).littlePlanet) {
                t.skip(OPENING_ENDED_BEFORE_HANDOVER);
                return;
            }
            const { sister } = expected.sisters[0];
            await press(opened, `.zlv-sister[data-scene="${sister}"]`);
            await until(opened, sceneShown(sister), 'the sister shows');
            const view = await settledView(opened);
            const own = Object.values(scenes).find((s) => s.id === sister).view;
            assert.ok(sameView(view, own) || sameView(view, scenes.hall.view),
                `the sister at its own view, not at the floor: ${JSON.stringify(view)}`);
        } finally {
            await opened.close();
        }
    });
}
