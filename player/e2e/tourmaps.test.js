// The published tour's maps and guided tour in headless chromium, on a small
// generated tour served from 127.0.0.1: the floor plan of the current
// scene's group with its radars at their places and angles, the current one
// turning with the view and each leading to its scene; the earth map's
// places, the current one with its cone, each leading to its scene; and the
// guided tour playing through two scenes, paused and resumed, started at
// once and looping, with the interface hidden and the sound muted meanwhile.
//   node e2e/tourmaps.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { PLACES, PLAN, RADARS, SCENE_COLOURS, writeMapTestTour } from '../tools/maptesttour.js';
import { decodePng } from '../tools/png.js';
import { solid, write } from '../tools/testtour.js';
import { drag, launchChromium, VIEWPORT } from './editorpages.js';
import { colourNear } from './pictures.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip } from './testsetup.js';
import { sceneSettled } from './tourchecks.js';

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromium = chromiumOrSkip();

let folder;
let browser;
before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'zlv-tourmaps-'));
    browser = await launchChromium(chromium);
});
after(async () => {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
});

// Opens a tour written with the options on a page of its own; every script
// error fails the test. With fakeClock the page's timers run on a clock the
// test can move on at once (page.clock.fastForward); until then it keeps time.
async function withTour(name, options, use, { fakeClock = false } = {}) {
    const root = join(folder, name);
    writeMapTestTour(root, playerDir, options);
    const server = await serveFolder(root);
    const page = await browser.newPage({ viewport: VIEWPORT });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    try {
        if (fakeClock) {
            await page.clock.install();
        }
        await page.goto(`${server.url}tour.html`);
        await page.waitForFunction(sceneSettled(1001));
        await use(page, server);
        assert.deepEqual(errors, [], 'no script error');
        const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
        assert.deepEqual(missing, [], 'every file the page asked for was served');
    } finally {
        await page.close();
        await server.close();
    }
}

const bodyNumber = (page, name) => page.evaluate((n) => Number(document.body.getAttribute(n)), name);
const wrapped = (a) => ((a % 360) + 360) % 360;
const angleGap = (a, b) => Math.min(wrapped(a - b), wrapped(b - a));

// The radars as shown: centre, angle, whether current; and the plan picture.
const planShown = (page) => page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.left, y: r.top, width: r.width, height: r.height }; };
    const picture = document.querySelector('.zlv-plan-picture');
    return {
        view: document.querySelector('.zlv-maps').getAttribute('data-view'),
        open: !document.querySelector('.zlv-maps').hidden,
        picture: picture && box(picture),
        radars: Object.fromEntries([...document.querySelectorAll('.zlv-radar')].map((radar) => {
            const r = box(radar);
            return [radar.getAttribute('data-scene'), {
                x: r.x + r.width / 2,
                y: r.y + r.height / 2,
                angle: Number(radar.getAttribute('data-angle')),
                current: radar.classList.contains('zlv-current'),
                cone: radar.querySelector('img').style.transform,
            }];
        })),
    };
});

async function settledPan(page) {
    let last = null;
    for (;;) {
        await page.waitForTimeout(300);
        const now = await bodyNumber(page, 'data-pan');
        if (now === last) {
            return now;
        }
        last = now;
    }
}

test('the floor plan: radars at their places and angles, the current one turns with the view, a click goes to its scene', async () => {
    await withTour('plan', {}, async (page) => {
        // The plan's picture and its radars' pictures load.
        await page.waitForFunction(() => {
            const pictures = document.querySelectorAll('.zlv-plan-picture, .zlv-radar img');
            return pictures.length === 3 && [...pictures].every((picture) => picture.complete && picture.naturalWidth > 0);
        });
        let shown = await planShown(page);
        assert.deepEqual([shown.open, shown.view], [true, 'plan'], 'the plan shows at start in a wide window');
        assert.deepEqual(Object.keys(shown.radars).sort(), ['1001', '1002'], 'a radar per scene placed on the plan');
        const scale = shown.picture.width / PLAN.width;
        assert.ok(Math.abs(shown.picture.height / PLAN.height - scale) < 0.02, 'the plan keeps its proportions');
        for (const [id, radar] of Object.entries(RADARS)) {
            const at = shown.radars[id];
            assert.ok(Math.abs(at.x - (shown.picture.x + radar.x * scale)) <= 1.5
                && Math.abs(at.y - (shown.picture.y + radar.y * scale)) <= 1.5,
            `radar ${id} at its place: ${at.x}, ${at.y}`);
        }
        assert.deepEqual([shown.radars[1001].current, shown.radars[1002].current], [true, false]);
        assert.deepEqual([shown.radars[1001].angle, shown.radars[1002].angle], [0, 90], 'each radar at its angle');
        assert.equal(shown.radars[1002].cone, 'rotate(90deg)');

        // Turned to the right by hand, the current radar turns as far.
        await drag(page, { x: 300, y: 300 }, { x: 100, y: 300 }, 10);
        const pan = await settledPan(page);
        assert.ok(angleGap(pan, 180) > 10, `the view turned: pan ${pan}`);
        shown = await planShown(page);
        assert.ok(angleGap(shown.radars[1001].angle, pan - 180) <= 0.5,
            `the current radar turned with the view: ${shown.radars[1001].angle} at pan ${pan}`);
        assert.equal(shown.radars[1001].cone, `rotate(${shown.radars[1001].angle}deg)`);
        assert.equal(shown.radars[1002].angle, 90, 'the other radar stays');
        await page.click('.zlv-radar[data-scene="1001"]');
        // Nothing is to happen: a moment for a wrongly started turn to show.
        await page.waitForTimeout(500);
        assert.deepEqual([await bodyNumber(page, 'data-pan'), await page.evaluate(() => document.body.getAttribute('data-state'))],
            [pan, 'shown'], 'a click on the current scene\'s radar keeps its view');

        await page.click('.zlv-radar[data-scene="1002"]');
        await page.waitForFunction(sceneSettled(1002));
        shown = await planShown(page);
        assert.deepEqual([shown.radars[1001].current, shown.radars[1002].current], [false, true]);
        assert.deepEqual([shown.radars[1001].angle, shown.radars[1002].angle], [0, 90],
            'at its own view, the new scene\'s radar points where it stands');

        // A scene of a group without a plan: the earth map only.
        await page.click('.zlv-strip-item[data-scene="1003"]');
        await page.waitForFunction(sceneSettled(1003));
        await page.waitForFunction(() => document.querySelector('.zlv-maps').getAttribute('data-view') === 'earth');
        assert.equal(await page.locator('.zlv-maps-tab:visible').count(), 0, 'one map: no tabs');
        await page.click('.zlv-maps-close');
        assert.equal(await page.evaluate(() => document.querySelector('.zlv-maps').hidden), true, 'closed by its button');
    });
});

// The earth map's places as shown.
const earthShown = (page) => page.evaluate(() => Object.fromEntries(
    [...document.querySelectorAll('.zlv-earth-place')].map((place) => [place.getAttribute('data-scene'), {
        current: place.classList.contains('zlv-current'),
        angle: place.hasAttribute('data-angle') ? Number(place.getAttribute('data-angle')) : null,
        cone: getComputedStyle(place.querySelector('.zlv-earth-cone')).display !== 'none',
    }]),
));

// The colours of the offline world map.
const LAND = [242, 239, 233];
const SEA = [170, 211, 223];

// Each place's name as it reads on the map: shown, and inside the map.
const placeNames = (page) => page.evaluate(() => {
    const map = document.querySelector('.zlv-earth').getBoundingClientRect();
    return Object.fromEntries([...document.querySelectorAll('.zlv-earth-place')].map((place) => {
        const name = place.querySelector('.zlv-earth-name');
        const box = name && name.getBoundingClientRect();
        const readable = !!box && box.width > 0 && box.height > 0 && box.left >= map.left && box.right <= map.right
            && box.top >= map.top && box.bottom <= map.bottom && getComputedStyle(name).visibility === 'visible';
        return [place.getAttribute('data-scene'), readable ? name.textContent : null];
    }));
});

// The earth map's picture, and the share of its pixels in land and in sea colour.
async function earthPicture(page) {
    const image = decodePng(await page.locator('.zlv-earth').screenshot({ animations: 'disabled' }));
    let land = 0;
    let sea = 0;
    let all = 0;
    for (let y = 0; y < image.height; y += 3) {
        for (let x = 0; x < image.width; x += 3) {
            const colour = image.pixel(x, y).slice(0, 3);
            land += colourNear(colour, LAND, 6) ? 1 : 0;
            sea += colourNear(colour, SEA, 6) ? 1 : 0;
            ++all;
        }
    }
    return { image, land: land / all, sea: sea / all };
}

test('the earth map: the scenes\' places, the current one with its cone, a click goes to its scene', async () => {
    await withTour('earth', {}, async (page, server) => {
        await page.click('.zlv-maps-tab[data-view="earth"]');
        await page.waitForFunction(() => document.querySelector('.zlv-maps').getAttribute('data-earth') === 'shown');
        assert.ok(server.requests.some((r) => r.path === '/assets/zlvearthmap.js'), 'the map\'s script loaded on demand');
        let places = await earthShown(page);
        assert.deepEqual(Object.keys(places).sort(), Object.keys(PLACES));
        assert.deepEqual(places[1001], { current: true, angle: PLACES[1001].angle, cone: true }, 'the current scene\'s cone');
        assert.deepEqual(places[1002], { current: false, angle: null, cone: false });

        assert.ok(await page.evaluate(() => document.querySelector('.zlv-earth canvas') !== null), 'the world drawn');
        await page.waitForFunction(() => [...document.querySelectorAll('.zlv-earth-dot, .zlv-earth-cone')]
            .every((picture) => picture.complete && picture.naturalWidth > 0));
        // Western Europe: coasts, land and sea, not an empty background.
        const world = await earthPicture(page);
        assert.ok(world.land > 0.25 && world.sea > 0.1, `land ${world.land} and sea ${world.sea} of the map`);
        assert.deepEqual(await placeNames(page), { 1001: 'Scene 1001', 1002: 'Scene 1002', 1003: 'Scene 1003' },
            'each place shows its scene\'s name');

        await page.locator('.zlv-earth-place[data-scene="1002"]').click();
        await page.waitForFunction(sceneSettled(1002));
        places = await earthShown(page);
        assert.deepEqual([places[1001].current, places[1002].current], [false, true]);
        assert.equal(places[1002].angle, PLACES[1002].angle);

        await drag(page, { x: 200, y: 300 }, { x: 50, y: 300 }, 10);
        const pan = await settledPan(page);
        places = await earthShown(page);
        assert.ok(angleGap(places[1002].angle, PLACES[1002].angle + pan - PLACES[1002].facing) <= 0.5,
            `the cone turned with the view: ${places[1002].angle} at pan ${pan}`);

        await page.locator('.zlv-earth-place[data-scene="1003"]').click();
        await page.waitForFunction(sceneSettled(1003));
        assert.equal((await earthShown(page))[1003].current, true);
    });
});

// Where the map's box lies and which places show inside it.
const earthFrame = (page) => page.evaluate(() => {
    const map = document.querySelector('.zlv-earth');
    const box = map.getBoundingClientRect();
    const inside = [...document.querySelectorAll('.zlv-earth-place')].filter((place) => {
        const r = place.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
    }).map((place) => place.getAttribute('data-scene'));
    return { here: map.getAttribute('data-here'), inside: inside.sort() };
});

test('the earth map of a scene without a place claims none: no current place, every place framed', async () => {
    // Scene 1001 has no place; the author left the map close in on 1003, a
    // scene of the other group.
    const earth = {
        type: 'baidu', name: 'baiduMap', zoom: 10, lng: PLACES[1003].lng, lat: PLACES[1003].lat, sceneMapId: 'baiduMap1',
        data: [1002, 1003].map((id) => ({
            sceneId: id, title: '', pan: PLACES[id].lng, tilt: PLACES[id].lat, angle: 0, scenePan: 180, sceneTilt: 0,
            sceneFov: 120, icon: { src: './HotPoint/map_02.png', width: 28, height: 41 },
        })),
    };
    await withTour('earth-unplaced', { params: { sceneMap: [earth] } }, async (page) => {
        // The map as it stands once it has taken the scene in (data-here
        // tells which, once known) and stopped moving.
        const shownFor = async (scene, here) => {
            await page.waitForFunction(sceneSettled(scene));
            await page.waitForFunction((id) => document.querySelector('.zlv-maps').getAttribute('data-earth') === 'shown'
                && (id === null || document.querySelector('.zlv-earth').getAttribute('data-here') === id), here);
            await page.waitForFunction(() => !document.querySelector('.leaflet-zoom-anim, .leaflet-pan-anim'));
            return { places: await earthShown(page), frame: await earthFrame(page) };
        };
        let shown = await shownFor(1001, null);
        assert.deepEqual(shown.frame.inside, ['1002', '1003'], 'the map frames every scene that has a place');
        assert.deepEqual(Object.values(shown.places).map((p) => p.current), [false, false], 'no place is marked as here');
        assert.equal(shown.frame.here, 'none');

        await page.locator('.zlv-earth-place[data-scene="1002"]').click();
        shown = await shownFor(1002, '1002');
        assert.equal(shown.places[1002].current, true);
        assert.ok(shown.frame.inside.includes('1002'));

        // Back in the scene without a place, the map lets go of the last one.
        await page.locator('.zlv-strip-item[data-scene="1001"]').click();
        shown = await shownFor(1001, 'none');
        assert.deepEqual(Object.values(shown.places).map((p) => p.current), [false, false]);
        assert.deepEqual(shown.frame.inside, ['1002', '1003']);
    });
});

// Scenes around Venice, placed as the program writes them (no title of
// their own), on a map kept close in on the town's centre: 1:50m coasts
// put it in the sea, 1:10m ones on its islands.
const VENICE = { lng: 12.335, lat: 45.438 };
const VENICE_PLACES = {
    1001: { lng: 12.2375, lat: 45.4905 },
    1002: { lng: 12.36, lat: 45.40 },
    1003: { lng: 12.255, lat: 45.42 },
};
const ADRIATIC = { lng: 12.5, lat: 45.35 };

function townMap() {
    return {
        type: 'baidu', name: 'baiduMap', zoom: 10, lng: VENICE.lng, lat: VENICE.lat, sceneMapId: 'baiduMap1',
        data: Object.entries(VENICE_PLACES).map(([id, p]) => ({
            sceneId: Number(id), title: '', pan: p.lng, tilt: p.lat, angle: 0, scenePan: 180, sceneTilt: 0, sceneFov: 120,
            icon: { src: './HotPoint/map_02.png', width: 28, height: 41 },
        })),
    };
}

// What publishing adds for a tour opened from the disk: the configuration
// and the tiles as scripts.
function writeDiskScripts(root) {
    const text = readFileSync(join(root, 'Config', 'config.txt'), 'utf8');
    write(root, 'Config/config.js', `window.zlvTourConfig = ${JSON.stringify(text)};\n`);
    for (const [id, colour] of Object.entries(SCENE_COLOURS)) {
        const tile = Buffer.from(solid(1600, 800, colour)).toString('base64');
        write(root, `Scene/${id}/1/tiles.js`, '(window.zlvTourTiles = window.zlvTourTiles || {})[document.currentScript.src] = '
            + `{ "1_1.jpg": "data:image/png;base64,${tile}" };\n`);
    }
}

// Web Mercator: the page pixel of a place on the map around a centre.
function pixelOf({ lng, lat }, centre, zoom, middle) {
    const world = 256 * 2 ** zoom;
    const x = (l) => ((l + 180) / 360) * world;
    const y = (a) => {
        const s = Math.sin((a * Math.PI) / 180);
        return (0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)) * world;
    };
    return { x: middle.x + x(lng) - x(centre.lng), y: middle.y + y(lat) - y(centre.lat) };
}

test('the earth map opened from the disk: the tour\'s own world map, detailed close in, with the scenes\' names', async () => {
    const root = join(folder, 'disk-earth');
    // The earth map alone: it shows at start.
    writeMapTestTour(root, playerDir, { params: { sceneMap: [townMap()] } });
    writeDiskScripts(root);
    const page = await browser.newPage({ viewport: VIEWPORT });
    const errors = [];
    const outside = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    // data: and blob: address what the page itself holds, such as the next
    // scene's picture drawn from its tiles.
    page.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith(pathToFileURL(root).href) && !url.startsWith('data:') && !url.startsWith('blob:')) {
            outside.push(url);
        }
    });
    try {
        await page.goto(pathToFileURL(join(root, 'tour.html')).href);
        await page.waitForFunction(sceneSettled(1001));
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-error')), null);
        await page.waitForFunction(() => document.querySelector('.zlv-maps').getAttribute('data-earth') !== 'loading'
            && document.querySelector('.zlv-maps').hasAttribute('data-earth'));
        assert.equal(await page.evaluate(() => document.querySelector('.zlv-maps').getAttribute('data-earth')), 'shown');
        await page.waitForFunction(() => {
            const map = document.querySelector('.zlv-earth');
            return map.hasAttribute('data-detail') && map.getAttribute('data-detail') !== 'loading';
        });
        assert.equal(await page.evaluate(() => document.querySelector('.zlv-earth').getAttribute('data-detail')), 'shown',
            'the detailed world read from the tour\'s own folder');
        await page.waitForFunction(() => [...document.querySelectorAll('.zlv-earth-dot')]
            .every((picture) => picture.complete && picture.naturalWidth > 0));

        assert.deepEqual(await placeNames(page), { 1001: 'Scene 1001', 1002: 'Scene 1002', 1003: 'Scene 1003' },
            'each place shows its scene\'s name');
        const box = await page.locator('.zlv-earth').boundingBox();
        const middle = { x: box.width / 2, y: box.height / 2 };
        const { image, land, sea } = await earthPicture(page);
        assert.ok(land > 0.05 && sea > 0.05, `land ${land} and sea ${sea} of the map`);
        const colourAt = (place) => {
            const at = pixelOf(place, VENICE, 10, middle);
            return image.pixel(Math.round(at.x), Math.round(at.y)).slice(0, 3);
        };
        assert.ok(colourNear(colourAt(VENICE), LAND, 6), `the town stands on land: ${colourAt(VENICE)}`);
        assert.ok(colourNear(colourAt(ADRIATIC), SEA, 6), `the sea beside it: ${colourAt(ADRIATIC)}`);

        await page.locator('.zlv-earth-place[data-scene="1002"]').click();
        await page.waitForFunction(sceneSettled(1002));
        assert.deepEqual(errors, [], 'no script error');
        assert.deepEqual(outside, [], 'nothing asked for outside the tour');
    } finally {
        await page.close();
    }
});

const GUIDE = [
    { name: 'Hall', id: -20000, sceneId: '1001', pos: { pan: 200, tilt: 0, fov: 100 }, duration: 1 },
    { name: 'Garden', id: -20001, sceneId: '1002', pos: { pan: 100, tilt: 10, fov: 90 }, duration: 1 },
];

// Script: the page shows the scene at the pan and tilt.
const atView = (scene, pan, tilt) => `(() => document.body.getAttribute('data-state') === 'shown'
    && document.body.getAttribute('data-scene') === '${scene}'
    && Math.abs(Number(document.body.getAttribute('data-pan')) - ${pan}) < 1
    && Math.abs(Number(document.body.getAttribute('data-tilt')) - ${tilt}) < 1)()`;

// Passes a point's time span on the page's clock until the script holds: the
// page starts the span only once its view is shown, which on a slow machine
// may come after the first jump.
async function passPointUntil(page, span, script) {
    for (let tries = 0; ; ++tries) {
        await page.clock.fastForward((span + 1) * 1000);
        try {
            await page.waitForFunction(script, null, tries < 4 ? { timeout: 5000 * 2 ** tries } : {});
            return;
        } catch (error) {
            if (tries === 4) {
                throw error;
            }
        }
    }
}

const guideState = (page) => page.evaluate(() => ({
    state: document.body.getAttribute('data-guide'),
    point: document.body.getAttribute('data-guide-point'),
    scene: document.body.getAttribute('data-scene'),
    hidden: document.body.hasAttribute('data-guide-hide-ui'),
    strip: getComputedStyle(document.querySelector('.zlv-strip')).visibility,
    hotspots: getComputedStyle(document.querySelector('.psv-markers')).visibility,
    button: getComputedStyle(document.querySelector('.zlv-guide-button')).visibility,
    muted: document.getElementById('music').muted,
}));

test('the guided tour plays its points through two scenes, hides the interface and mutes the sound meanwhile, and ends', async () => {
    // Each point stays far longer than a slow machine takes to see it; its
    // time span is passed only on the page's clock.
    const span = 600;
    const guide = GUIDE.map((point) => ({ ...point, duration: span }));
    await withTour('guide', { guide, settings: { closeAudio: true } }, async (page) => {
        await page.evaluate(() => {
            const music = document.createElement('audio');
            music.id = 'music';
            document.body.appendChild(music);
        });
        let now = await guideState(page);
        assert.deepEqual([now.state, now.hidden, now.muted], [null, false, false], 'nothing plays before the button');
        await page.click('.zlv-guide-button');
        now = await guideState(page);
        assert.deepEqual([now.state, now.hidden, now.strip, now.hotspots, now.button, now.muted],
            ['playing', true, 'hidden', 'hidden', 'visible', true],
            'playing: the interface and the hotspots hidden, the button kept, the sound muted');
        await page.waitForFunction(atView(1001, 200, 0));
        await passPointUntil(page, span, atView(1002, 100, 10));
        assert.ok(Math.abs(await bodyNumber(page, 'data-fov') - 90) < 1, 'the point\'s field of view');
        await passPointUntil(page, span, "document.body.getAttribute('data-guide') === 'ended'");
        now = await guideState(page);
        assert.deepEqual([now.scene, now.hidden, now.strip, now.hotspots, now.muted],
            ['1002', false, 'visible', 'visible', false],
            'ended on the last point, the interface and the sound back');
    }, { fakeClock: true });
});

test('a pause keeps the guided tour on its point until it resumes', async () => {
    // The first point stays far longer than a slow machine takes to click
    // pause, so the tour is still on it when the pause comes; its time span
    // is passed only on the page's clock.
    const span = 600;
    const guide = [{ ...GUIDE[0], duration: span }, GUIDE[1]];
    await withTour('pause', { guide, settings: { hideUI: false } }, async (page) => {
        await page.click('.zlv-guide-button');
        await page.waitForFunction(atView(1001, 200, 0));
        await page.click('.zlv-guide-button');
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-guide')), 'paused');
        await page.clock.fastForward((span + 1) * 1000);
        const now = await page.evaluate(() => [document.body.getAttribute('data-guide'), document.body.getAttribute('data-scene'),
            document.body.getAttribute('data-guide-point'), document.body.hasAttribute('data-guide-hide-ui')]);
        assert.deepEqual(now, ['paused', '1001', '0', false], 'still on the first point after its time span');
        await page.click('.zlv-guide-button');
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-guide')), 'playing');
        // The rest of the point's time, kept through the pause, then the next point.
        await page.clock.fastForward((span + 1) * 1000);
        await page.waitForFunction(atView(1002, 100, 10));
    }, { fakeClock: true });
});

test('the navigation bar\'s map button opens and closes the map panel and shows it is open', async () => {
    const root = { button: { pc: { type: true, map: true } } };
    await withTour('map-button', { root }, async (page) => {
        const state = () => page.evaluate(() => [!document.querySelector('.zlv-maps').hidden,
            document.querySelector('.zlv-nav-button[data-key="map"]').classList.contains('zlv-on')]);
        await page.waitForSelector('.zlv-nav-button[data-key="map"]');
        const first = await state();
        assert.equal(first[0], first[1], 'the button shows whether the panel is open');
        await page.click('.zlv-nav-button[data-key="map"]');
        assert.deepEqual(await state(), [!first[0], !first[0]]);
        await page.click('.zlv-nav-button[data-key="map"]');
        assert.deepEqual(await state(), first);
    });
});

test('idle rotation waits while the guided tour plays', async () => {
    // The point stays far longer than the test looks at it.
    const guide = [{ ...GUIDE[0], duration: 600 }, GUIDE[1]];
    const params = { lazyAutoRotate: { lazyType: true, lazyTime: 1, changeTilt: true, changeFov: true, changeScene: false } };
    await withTour('guide-idle', { guide, settings: { hideUI: false }, params }, async (page) => {
        await page.click('.zlv-guide-button');
        await page.waitForFunction(atView(1001, 200, 0));
        // Left alone three times the idle time on the first point, on the page's clock.
        await page.clock.fastForward(3000);
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-auto-rotate')), null);
        assert.deepEqual(await page.evaluate(() => [document.body.getAttribute('data-guide'),
            document.body.getAttribute('data-guide-point')]), ['playing', '0']);
        assert.ok(await page.evaluate(atView(1001, 200, 0)), 'the view stays on the point');
    }, { fakeClock: true });
});

test('with initPlay the guided tour starts by itself, and with loop it starts over', async () => {
    await withTour('loop', { guide: GUIDE, settings: { initPlay: true, loop: true } }, async (page) => {
        // Every point and scene the page goes through, in order.
        await page.evaluate(() => {
            window.seen = [];
            const note = () => {
                const entry = `${document.body.getAttribute('data-guide-point')}@${document.body.getAttribute('data-scene')}`;
                if (window.seen[window.seen.length - 1] !== entry) {
                    window.seen.push(entry);
                }
            };
            note();
            new MutationObserver(note).observe(document.body, { attributes: true });
        });
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-guide')), 'playing', 'playing at once');
        await page.waitForFunction(() => window.seen.filter((e) => e === '1@1002').length >= 1
            && window.seen[window.seen.length - 1] === '0@1001');
        await page.waitForFunction(atView(1001, 200, 0));
        assert.equal(await page.evaluate(() => document.body.getAttribute('data-guide')), 'playing', 'still playing');
    });
});
