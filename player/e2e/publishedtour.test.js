// A published tour in headless chromium, served from 127.0.0.1 as tours are
// used, and opened from the disk as a double-click opens it (a file://
// address): the first scene's tiles load and show, and a click on a scene
// switch brings the second scene at the switch's target view. The first
// scene starts at its initial view and stays within its limits, and shows its
// hotspots: icons with their pictures loaded and titles, the active picture
// under the pointer, an area, an indicator and a sliding door's picture; a
// little-planet scene starts as one and turns into its view by itself. A click on each kind of hotspot opens
// what it promises: a gallery, a text, a video, a panoramic video, an object
// turned by dragging, a page in a sandboxed frame, a PDF, a new window, a
// door's next picture. From the disk without the scripts
// publishing writes for it, the page says in the tour's language what to do.
//   node e2e/publishedtour.test.js --root <output folder> --expect <file.json>
// The expectations file names the page, the title and the scenes with the
// colour the middle of the window must show, and what the first scene shows:
//   { "page": "tour.html", "title": "...", "strip": [1001, 1002, 1003],
//     "first": { "scene": 1001, "colour": [r, g, b] },
//     "switch": { "hotspot": 10001, "scene": 1002, "colour": [r, g, b] },
//     "view": { "pan", "tilt", "fov", "pans": [min, max], "tilts": [min, max] },
//     "icons": [{ "id", "pic", "active", "dynamic", "title" }, ...],
//     "area": { "id", "title" }, "indicator": <hotspot id>, "indicatorOffset": [x, y] (optional),
//     "door": { "id", "picture", "colour": [r, g, b] },
//     "littlePlanet": { "scene", "tilt" },
//     "kinds": { "album": { "id", "pictures" }, "text": { "id", "text" },
//                "video" | "panoVideo" | "page" | "window" | "pdf": { "id", "src" },
//                "object": { "id", "frames" }, "door": { "id", "pictures" } } }
// Exit code 77 when chromium is not installed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodePng } from '../tools/png.js';
import { drag, launchChromium, VIEWPORT } from './editorpages.js';
import { serveFolder } from './staticserver.js';
import { chromiumOrSkip, withPage } from './testsetup.js';
import { clickMarker, middleColour, near, sceneSettled, screenshotWhen, waitFor } from './tourchecks.js';

const PAGE_TIMEOUT_MS = 240000;

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at < 0 || !process.argv[at + 1]) {
        console.error('usage: node e2e/publishedtour.test.js --root <output folder> --expect <file.json>');
        process.exit(2);
    }
    return process.argv[at + 1];
}

const root = resolve(argument('--root'));
const expected = JSON.parse(readFileSync(argument('--expect'), 'utf8'));
if (!existsSync(join(root, expected.page))) {
    console.error(`no ${expected.page} in ${root}`);
    process.exit(1);
}
const chromium = chromiumOrSkip();

let server;
before(async () => { server = await serveFolder(root); });
after(async () => { await server.close(); });

// The middle of the window shows the scene's colour once the scene is drawn
// (its tiles arrive one by one, after the scene is set).
async function expectScene(page, { scene, colour }, deadline, { served = true } = {}) {
    await waitFor(page, sceneSettled(scene));
    const error = await page.evaluate("document.body.getAttribute('data-error')");
    assert.equal(error, null, `scene ${scene} shown without error`);
    const shot = await screenshotWhen(page, (png) => near(middleColour(png), colour), deadline);
    assert.ok(near(middleColour(shot), colour),
        `scene ${scene}: colour ${colour} in the middle, got ${middleColour(shot)}`);
    if (!served) {
        return;
    }
    // A scene of tiles the viewer loads one by one shows from its preview
    // first; its tiles in view follow.
    await waitFor(page, `performance.getEntriesByType('resource')
        .some((e) => new URL(e.name).pathname.startsWith('/Scene/${scene}/1/') && e.responseEnd > 0)`);
    const tiles = server.requests.filter((r) => r.path.startsWith(`/Scene/${scene}/1/`));
    assert.ok(tiles.length > 0, `tiles of scene ${scene} were requested`);
    assert.deepEqual(tiles.filter((r) => r.status !== 200), [], `every tile of scene ${scene} was served`);
}

test('the tour opens on its first scene and a switch leads to the second', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
        await page.goto(server.url + encodeURI(expected.page));
        await expectScene(page, expected.first, deadline);

        const shown = await page.evaluate(`({
            documentTitle: document.title,
            title: document.querySelector('.zlv-title').textContent,
            strip: [...document.querySelectorAll('.zlv-strip-item')].map((item) => item.getAttribute('data-scene')),
        })`);
        assert.equal(shown.documentTitle, expected.title, 'the page title');
        assert.equal(shown.title, expected.title, 'the title bar');
        assert.deepEqual(shown.strip, expected.strip.map(String), 'the scene strip');

        await clickMarker(page, expected.switch.hotspot);
        await expectScene(page, expected.switch, deadline);
    });
    // Icons, thumbnails, tiles, scripts: everything the page asked for is in
    // the tour.
    const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
    assert.deepEqual(missing, [], 'every file the page asked for was served');
    assert.ok(server.requests.some((r) => r.path.startsWith('/HotPoint/')), 'hotspot icons were loaded');
});

// Brings a scene's thumbnail into view: the minimal UI layout (the skin
// page's default) keeps the strip folded until its button opens it, and the
// strip shows one group at a time.
async function showInStrip(page, scene) {
    if (await page.evaluate(() => document.body.hasAttribute('data-strip-folded'))) {
        await page.click('.zlv-nav-button[data-key="thumbnail"]');
    }
    const group = await page.evaluate((id) => {
        const item = document.querySelector(`.zlv-strip-item[data-scene="${id}"]`);
        return item && item.hidden ? item.getAttribute('data-group') : null;
    }, String(scene));
    if (group !== null) {
        await page.click(`.zlv-strip-group[data-group="${group}"]`);
    }
}

// The view the page says it shows, in degrees.
const shownView = (page) => page.evaluate(() => ({
    pan: Number(document.body.getAttribute('data-pan')),
    tilt: Number(document.body.getAttribute('data-tilt')),
    fov: Number(document.body.getAttribute('data-fov')),
    littlePlanet: document.body.hasAttribute('data-little-planet'),
}));

const VIEW_TOLERANCE = 0.5;

// An icon's two pictures: their addresses, whether they have loaded and
// which one shows.
const iconPictures = (page, id) => page.evaluate((hot) => {
    const marker = document.getElementById(`psv-marker-${hot}`);
    const picture = (className) => {
        const image = marker && marker.querySelector(`.${className}`);
        return image && {
            src: image.src,
            loaded: image.complete && image.naturalWidth > 0,
            shown: getComputedStyle(image).display !== 'none',
        };
    };
    return marker && {
        normal: picture('zlv-hot-normal'),
        active: picture('zlv-hot-active'),
        dynamic: marker.querySelector('.zlv-hot').classList.contains('zlv-dynamic'),
        title: (marker.querySelector('.zlv-hot-title') || {}).textContent,
    };
}, String(id));

async function markerBox(page, id) {
    const marker = page.locator(`#psv-marker-${id}`);
    await marker.waitFor({ state: 'visible' });
    return marker.boundingBox();
}

// A drag by { x, y }, as a person turns the panorama.
const turn = (page, from, by) => drag(page, from, { x: from.x + by.x, y: from.y + by.y }, 10);

const within = (value, [low, high]) => value >= low - VIEW_TOLERANCE && value <= high + VIEW_TOLERANCE;

async function settledView(page) {
    let last = null;
    for (;;) {
        await page.waitForTimeout(400);
        const now = await shownView(page);
        if (last && JSON.stringify(now) === JSON.stringify(last)) {
            return now;
        }
        last = now;
    }
}

test('the first scene starts at its view, within its limits, with every hotspot; a little planet starts as one', async () => {
    const browser = await launchChromium(chromium);
    try {
        const page = await browser.newPage({ viewport: VIEWPORT });
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(server.url + encodeURI(expected.page));
        await page.waitForFunction(sceneSettled(expected.first.scene), null, { timeout: PAGE_TIMEOUT_MS });
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-error')), null);

        const view = await shownView(page);
        for (const key of ['pan', 'tilt', 'fov']) {
            assert.ok(Math.abs(view[key] - expected.view[key]) <= VIEW_TOLERANCE,
                `initial ${key} ${expected.view[key]}, shown ${view[key]}`);
        }
        assert.equal(view.littlePlanet, false);

        for (const icon of expected.icons) {
            await page.waitForFunction((id) => {
                const images = document.querySelectorAll(`#psv-marker-${id} img`);
                return images.length === 2 && [...images].every((image) => image.complete && image.naturalWidth > 0);
            }, String(icon.id));
            const shown = await iconPictures(page, icon.id);
            assert.ok(shown, `hotspot ${icon.id} has a marker`);
            assert.ok(shown.normal.src.endsWith(`/${icon.pic}`), `hotspot ${icon.id}: ${shown.normal.src}`);
            assert.ok(shown.active.src.endsWith(`/${icon.active}`), `hotspot ${icon.id}: ${shown.active.src}`);
            assert.deepEqual([shown.normal.shown, shown.active.shown], [true, false], `hotspot ${icon.id} at rest`);
            assert.equal(shown.dynamic, icon.dynamic, `hotspot ${icon.id} dynamic`);
            assert.equal(shown.title, icon.title, `hotspot ${icon.id} title`);
        }

        const hovered = expected.icons[0].id;
        const box = await markerBox(page, hovered);
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        const underPointer = await iconPictures(page, hovered);
        assert.deepEqual([underPointer.normal.shown, underPointer.active.shown], [false, true],
            'the active picture under the pointer');
        await page.mouse.move(5, 100);
        const left = await iconPictures(page, hovered);
        assert.deepEqual([left.normal.shown, left.active.shown], [true, false], 'the normal picture again');

        const parts = await page.evaluate(({ area, indicator }) => ({
            area: (document.getElementById(`psv-marker-area-${area}`) || {}).tagName,
            areaPoints: (document.getElementById(`psv-marker-area-${area}`)?.getAttribute('points') || '').trim()
                .split(/\s+/).length,
            areaIcon: document.querySelector(`#psv-marker-${area} img`) !== null,
            areaTitle: document.querySelector(`#psv-marker-${area} .zlv-hot-title`)?.textContent,
            indicator: document.querySelector(`#psv-marker-indicator-${indicator} .zlv-indicator`) !== null,
            indicatorLine: (document.getElementById(`psv-marker-indline-${indicator}`)
                || document.querySelector(`#psv-marker-indicator-${indicator} line`) || {}).tagName,
            // Where the pin stands from the hotspot's icon, in page pixels.
            indicatorOffset: (() => {
                const middle = (element) => {
                    const box = element.getBoundingClientRect();
                    return [box.left + box.width / 2, box.top + box.height / 2];
                };
                const pin = document.querySelector(`#psv-marker-indicator-${indicator} .zlv-indicator`);
                const icon = document.getElementById(`psv-marker-${indicator}`);
                if (!pin || !icon) {
                    return null;
                }
                const [a, b] = [middle(pin), middle(icon)];
                return [Math.round(a[0] - b[0]), Math.round(a[1] - b[1])];
            })(),
        }), { area: String(expected.area.id), indicator: String(expected.indicator) });
        const offset = expected.indicatorOffset;
        const { indicatorOffset, ...shown } = parts;
        assert.deepEqual(shown, {
            area: 'polygon', areaPoints: 4, areaIcon: false, areaTitle: expected.area.title,
            indicator: true, indicatorLine: offset ? 'line' : 'polyline',
        }, 'the area as a polygon with its title, the indicator with its line');
        if (offset) {
            assert.ok(indicatorOffset && indicatorOffset.every((v, i) => Math.abs(v - offset[i]) <= 1),
                `the indicator at ${offset} from its hotspot: ${indicatorOffset}`);
        }

        // The door's picture lies on its corners: it
        // shows beside the door's icon.
        const doorIcon = await markerBox(page, expected.door.id);
        const at = { x: Math.round(doorIcon.x + doorIcon.width + 12), y: Math.round(doorIcon.y + doorIcon.height / 2) };
        let colour;
        for (let tries = 0; tries < 40; ++tries) {
            colour = decodePng(await page.screenshot()).pixel(at.x, at.y);
            if (near(colour, expected.door.colour)) {
                break;
            }
            await page.waitForTimeout(500);
        }
        assert.ok(near(colour, expected.door.colour), `the door's picture at ${at.x}, ${at.y}: ${colour}`);
        assert.ok(server.requests.some((r) => r.path === `/${expected.door.picture}` && r.status === 200),
            'the door\'s picture was served');

        // Turned far to either side, up and down, the view stops at its limits.
        const middle = { x: VIEWPORT.width / 2, y: VIEWPORT.height / 2 - 120 };
        const reached = [];
        for (const by of [{ x: 700, y: 0 }, { x: -700, y: 0 }, { x: -700, y: 0 }, { x: 0, y: 500 }, { x: 0, y: -500 }, { x: 0, y: -500 }]) {
            await turn(page, middle, by);
            const now = await settledView(page);
            assert.ok(within(now.pan, expected.view.pans) && within(now.tilt, expected.view.tilts),
                `turned by ${by.x}, ${by.y}: ${now.pan}, ${now.tilt} within the limits`);
            reached.push(now);
        }
        const pans = reached.map((v) => v.pan);
        const tilts = reached.map((v) => v.tilt);
        assert.ok(pans.some((p) => Math.abs(p - expected.view.pans[0]) < 2), `the lowest pan reached: ${pans}`);
        assert.ok(pans.some((p) => Math.abs(p - expected.view.pans[1]) < 2), `the highest pan reached: ${pans}`);
        assert.ok(tilts.some((t) => Math.abs(t - expected.view.tilts[0]) < 2), `the lowest tilt reached: ${tilts}`);
        assert.ok(tilts.some((t) => Math.abs(t - expected.view.tilts[1]) < 2), `the highest tilt reached: ${tilts}`);

        // The little planet: first seen looking down at the nadir through a
        // wide lens, it turns into the scene's own view by itself.
        await showInStrip(page, expected.littlePlanet.scene);
        await page.evaluate((id) => {
            window.zlvFirstSeen = null;
            new MutationObserver((records, observer) => {
                const body = document.body;
                if (body.getAttribute('data-state') === 'shown' && body.getAttribute('data-scene') === id) {
                    window.zlvFirstSeen = { tilt: Number(body.getAttribute('data-tilt')),
                        fov: Number(body.getAttribute('data-fov')), littlePlanet: body.hasAttribute('data-little-planet') };
                    observer.disconnect();
                }
            }).observe(document.body, { attributes: true });
        }, String(expected.littlePlanet.scene));
        await page.click(`.zlv-strip-item[data-scene="${expected.littlePlanet.scene}"]`);
        await page.waitForFunction(sceneSettled(expected.littlePlanet.scene), null, { timeout: PAGE_TIMEOUT_MS });
        const planet = await page.evaluate(() => window.zlvFirstSeen);
        assert.equal(planet.littlePlanet, true, 'seen as a little planet');
        assert.ok(Math.abs(planet.tilt + 90) <= VIEW_TOLERANCE, `looking straight down: ${planet.tilt}`);
        assert.ok(planet.fov > 120, `through a wide lens: ${planet.fov}`);
        await page.waitForFunction((tilt) => !document.body.hasAttribute('data-little-planet')
            && !document.body.hasAttribute('data-opening')
            && Math.abs(Number(document.body.getAttribute('data-tilt')) - tilt) < 1, expected.littlePlanet.tilt,
        { timeout: PAGE_TIMEOUT_MS });

        // The little planet did not stay for the next scene.
        await showInStrip(page, expected.first.scene);
        await page.click(`.zlv-strip-item[data-scene="${expected.first.scene}"]`);
        await page.waitForFunction(sceneSettled(expected.first.scene), null, { timeout: PAGE_TIMEOUT_MS });
        assert.equal((await shownView(page)).littlePlanet, false);
        assert.deepEqual(errors, [], 'no script error');
    } finally {
        await browser.close();
    }
});

// The overlay's kind, whether it shows, and what it holds.
const overlayShown = (page) => page.evaluate(() => {
    const overlay = document.querySelector('.zlv-overlay');
    const content = overlay.querySelector('.zlv-overlay-content');
    const frame = content.querySelector('iframe');
    const video = content.querySelector('video');
    return {
        open: !overlay.hidden,
        kind: overlay.getAttribute('data-kind'),
        text: content.textContent,
        frame: frame && frame.src,
        sandbox: frame && frame.getAttribute('sandbox'),
        video: video && video.src,
        frameOf: (content.querySelector('.zlv-object') || {}).dataset?.frame,
        panorama: content.querySelector('.zlv-pano-video .psv-container') !== null,
    };
});

// Clicks a hotspot until what it opens shows (a click while the viewer
// still settles after loading may go unseen); the last click waits as long as
// any wait of the page.
async function clickHotspot(page, id, opened) {
    await clickHotspotUntil(page, id, (options) => page.waitForFunction(opened, null, options));
}

// The same for what happens(options) waits on, such as a new window.
async function clickHotspotUntil(page, id, happens) {
    for (let tries = 0; ; ++tries) {
        const box = await markerBox(page, id);
        const happened = happens(tries < 3 ? { timeout: 5000 * 2 ** tries } : {});
        happened.catch(() => {}); // it may time out while the click is still being made
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        try {
            return await happened;
        } catch (error) {
            if (tries === 3) {
                throw error;
            }
        }
    }
}

const overlayOf = (kind) => `document.querySelector('.zlv-overlay').getAttribute('data-kind') === '${kind}'`;

async function closeOverlay(page, how) {
    if (how === 'Escape') {
        await page.keyboard.press('Escape');
    } else {
        await page.click('.zlv-overlay-close');
    }
    await page.waitForFunction(() => document.querySelector('.zlv-overlay').hidden
        && document.querySelector('.zlv-overlay-content').childElementCount === 0);
}

const served = (path) => server.answered((r) => r.path === `/${encodeURI(path)}` && r.status === 200, PAGE_TIMEOUT_MS);

test('a click on each kind of hotspot opens what it promises, and every overlay closes', async () => {
    const kinds = expected.kinds;
    const browser = await launchChromium(chromium);
    try {
        const context = await browser.newContext({ viewport: VIEWPORT });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(server.url + encodeURI(expected.page));
        await page.waitForFunction(sceneSettled(expected.first.scene), null, { timeout: PAGE_TIMEOUT_MS });

        // The album: a gallery of its pictures, turned with the arrows and
        // the keys, closed with its button.
        await clickHotspot(page, kinds.album.id, "document.body.getAttribute('data-gallery') === 'open'");
        const counter = () => page.evaluate(() => document.querySelector('.pswp__counter').textContent.replace(/\s/g, ''));
        assert.equal(await counter(), `1/${kinds.album.pictures}`, 'the gallery starts on the first picture');
        await page.keyboard.press('ArrowRight');
        await page.waitForFunction(() => document.querySelector('.pswp__counter').textContent.replace(/\s/g, '').startsWith('2/'));
        await page.click('.pswp__button--arrow--prev');
        await page.waitForFunction(() => document.querySelector('.pswp__counter').textContent.replace(/\s/g, '').startsWith('1/'));
        const pictures = await page.evaluate(() => [...document.querySelectorAll('.pswp__img:not(.pswp__img--placeholder)')]
            .filter((i) => i.complete && i.naturalWidth > 0).map((i) => i.src));
        assert.equal(new Set(pictures).size, kinds.album.pictures, `the gallery's pictures loaded: ${pictures}`);
        await page.click('.pswp__button--close');
        await page.waitForFunction(() => !document.body.hasAttribute('data-gallery') && !document.querySelector('.pswp'));

        // The text, closed with Escape.
        await clickHotspot(page, kinds.text.id, overlayOf('text'));
        assert.deepEqual(await overlayShown(page).then(({ open, kind, text }) => ({ open, kind, text })),
            { open: true, kind: 'text', text: kinds.text.text });
        await closeOverlay(page, 'Escape');

        // A local video in a video element.
        await clickHotspot(page, kinds.video.id, overlayOf('video'));
        let shown = await overlayShown(page);
        assert.equal(shown.kind, 'video');
        assert.ok(shown.video.endsWith(`/${encodeURI(kinds.video.src)}`), `the video element plays ${shown.video}`);
        await closeOverlay(page);

        // The panoramic video as a panorama of its own.
        await clickHotspot(page, kinds.panoVideo.id, overlayOf('panoVideo'));
        shown = await overlayShown(page);
        assert.deepEqual([shown.kind, shown.panorama], ['panoVideo', true], 'a panorama in the overlay');
        assert.ok(await server.answered((r) => r.path === `/${kinds.panoVideo.src}`, PAGE_TIMEOUT_MS),
            'the panoramic video was asked for');
        await closeOverlay(page, 'Escape');

        // The object turns while dragged sideways.
        await clickHotspot(page, kinds.object.id, overlayOf('object'));
        assert.equal((await overlayShown(page)).frameOf, '0', 'the object shows its first picture');
        const object = await page.locator('.zlv-object').boundingBox();
        await turn(page, { x: object.x + object.width / 2, y: object.y + object.height / 2 }, { x: object.width / 2, y: 0 });
        const turned = Number((await overlayShown(page)).frameOf);
        assert.ok(turned > 0 && turned < kinds.object.frames, `dragged, the object turned to picture ${turned}`);
        const frameShown = await page.evaluate(() => {
            const picture = document.querySelector('.zlv-object img');
            return picture.complete && picture.naturalWidth > 0 && picture.src;
        });
        assert.ok(frameShown, 'the turned picture is shown');
        await closeOverlay(page);

        // A web page of the tour in a sandboxed frame, a PDF as a PDF; a link
        // for a new window opens one.
        await clickHotspot(page, kinds.page.id, overlayOf('page'));
        shown = await overlayShown(page);
        assert.ok(shown.frame.endsWith(`/${kinds.page.src}`), `the frame shows ${shown.frame}`);
        assert.equal(shown.sandbox, 'allow-scripts allow-forms allow-popups', 'in an origin of its own');
        assert.ok(await served(kinds.page.src), `${kinds.page.src} was served`);
        await closeOverlay(page);
        await clickHotspot(page, kinds.pdf.id, overlayOf('document'));
        shown = await overlayShown(page);
        assert.ok(shown.frame.startsWith('blob:'), `the PDF's bytes are shown as a PDF: ${shown.frame}`);
        assert.ok(await served(kinds.pdf.src), `${kinds.pdf.src} was served`);
        await closeOverlay(page);
        const opened = await clickHotspotUntil(page, kinds.window.id, (options) => context.waitForEvent('page', options));
        await opened.waitForLoadState();
        assert.ok(opened.url().endsWith(`/${kinds.window.src}`), `a new window with ${opened.url()}`);
        assert.equal((await overlayShown(page)).open, false, 'no overlay for a new window');
        await opened.close();

        // The sliding door slides its next picture in, and cycles.
        const doorPicture = () => page.evaluate(() => document.body.getAttribute('data-door-picture'));
        const doorShows = (index) => `document.body.getAttribute('data-door-picture') === '${kinds.door.id}:${index}'`;
        await clickHotspot(page, kinds.door.id, doorShows(1));
        await clickHotspot(page, kinds.door.id, doorShows(0));
        assert.equal(await doorPicture(), `${kinds.door.id}:0`, 'back to the first picture');
        assert.deepEqual(errors, [], 'no script error');
    } finally {
        await browser.close();
    }
});

test('the tour opens from the disk, as a double-click opens it', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
        await page.goto(pathToFileURL(join(root, expected.page)).href);
        await expectScene(page, expected.first, deadline, { served: false });
        assert.equal(await page.evaluate('document.title'), expected.title, 'the page title');
        // The door's picture is the page's own element, which may show a
        // picture read from a file.
        await waitFor(page, `(() => {
            const picture = document.querySelector('.zlv-door[data-hot="${expected.door.id}"] img');
            return !!picture && picture.complete && picture.naturalWidth > 0;
        })()`);
        // A panoramic video cannot be drawn from a file: the page says so.
        let notice = false;
        for (let tries = 0; tries < 4 && !notice; ++tries) {
            await clickMarker(page, expected.kinds.panoVideo.id);
            for (let waits = 0; waits < 10 && !notice; ++waits) {
                await new Promise((resolve) => setTimeout(resolve, 500));
                notice = await page.evaluate(overlayOf('notice'));
            }
        }
        assert.ok(notice, 'the page says why the panoramic video is not played');
        await page.evaluate("document.querySelector('.zlv-overlay-close').click()");
        await clickMarker(page, expected.switch.hotspot);
        await expectScene(page, expected.switch, deadline, { served: false });
    });
});

test('where the tour cannot read its files from the disk, it says what to do in its language', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'zlv-local-tour-'));
    try {
        cpSync(root, copy, { recursive: true });
        // As a browser that refuses even scripts beside the page would leave it.
        rmSync(join(copy, 'Config', 'config.js'));
        await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
            await page.goto(pathToFileURL(join(copy, expected.page)).href);
            await waitFor(page, "document.body.getAttribute('data-state') === 'error'");
            const shown = await page.evaluate(`({
                local: document.body.hasAttribute('data-local-files'),
                language: document.documentElement.lang,
                text: document.querySelector('.zlv-error').textContent,
                visible: !document.querySelector('.zlv-error').hidden,
            })`);
            assert.ok(shown.local, 'the failure is the disk\'s');
            assert.equal(shown.language, expected.language, 'the page is in the tour\'s language');
            assert.ok(shown.visible, 'the advice is shown');
            assert.ok(shown.text.includes(expected.advice), `the advice in the tour's language: ${shown.text}`);
        });
    } finally {
        rmSync(copy, { recursive: true, force: true });
    }
});
