// The little planet a scene opens with, in headless chromium: on the visitor
// tour (tools/testtour.js writeVisitorTour) under playwright's fake clock,
// and in the preview page as the program opens it. The opening plays and
// turns into the scene's view by itself, however the scene is reached, and
// a scene switch hotspot may ask for it into its own view for its target; a
// press, wheel turn, key or touch ends it sooner at that view; a sister
// chosen meanwhile opens at that view; the guided tour's points and idle
// rotation count their time from the view, not from the planet.
//   node e2e/littleplanet.test.js --root <application folder>/player
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodeConfig, encodeConfig, encodeConfigText } from '../src/configcodec.js';
import { OPENING_HOLD_MS } from '../src/tour/littleplanet.js';
import { solid, visitorTourConfig } from '../tools/testtour.js';
import { openOnFakeClock, PAGE_TIME_LIMIT_MS, stepClockUntil } from './fakeclock.js';
import { SISTER_TOUR, sisterTourConfig } from './sistertour.js';
import { builtPlayerRoot, chromiumOrSkip, testOfPart as test, withPage } from './testsetup.js';
import { box, useVisitorTour } from './visitortour.js';
import { markerCentre, waitFor } from './tourchecks.js';

const tour = useVisitorTour('zlv-littleplanet-');

// Every scene's tilt is kept within this; the planet, seen from straight
// down, lies outside it.
const TILTS = [-45, 60];
const ROOF_VIEW = { pan: 100, tilt: 20, fov: 70 };
const HALL_VIEW = { pan: 180, tilt: 0, fov: 90 };

// A configuration with the scenes in planets opening as little planets,
// views[id] their initial views, every scene within TILTS, and no
// introduction left open over the panorama. config: the decoded
// configuration.
function withPlanets(config, planets, views = {}) {
    for (const scene of config.params.scenesArr) {
        const view = views[scene.sceneId];
        Object.assign(scene, { miPan: 0, maPan: 360, miTilt: TILTS[0], maTilt: TILTS[1], text: '',
            isLittlePlanetEffect: planets.includes(scene.sceneId) },
        view ? { initPan: view.pan, initTilt: view.tilt, initFov: view.fov } : {});
    }
    for (const group of config.params.groups) {
        Object.assign(group, { isGlobalIntroduction: false, introduction: '' });
    }
    return encodeConfig(config);
}

const planetTour = ({ planets = [1001, 1003], params = {}, root = {} } = {}) =>
    withPlanets(decodeConfig(visitorTourConfig(params, root)), planets, { 1003: ROOF_VIEW });

// In the page, before its scripts: every change of what the body says of
// the view, with the page's (fake) time, in window.zlvViews.
function recordViews() {
    window.zlvViews = [];
    const read = () => {
        const body = document.body;
        const d = body.dataset;
        return { state: d.state, scene: Number(d.scene), pan: Number(d.pan), tilt: Number(d.tilt), fov: Number(d.fov),
            planet: body.hasAttribute('data-little-planet'), opening: d.opening ?? null,
            point: d.guidePoint ?? null, pointShown: d.guidePointShown ?? null, rotation: d.autoRotate ?? null };
    };
    new MutationObserver(() => {
        const now = read();
        const last = window.zlvViews[window.zlvViews.length - 1];
        if (!last || Object.keys(now).some((key) => now[key] !== last[key])) {
            window.zlvViews.push({ ...now, at: Date.now() });
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state', 'data-scene', 'data-pan',
        'data-tilt', 'data-fov', 'data-little-planet', 'data-opening', 'data-guide-point', 'data-guide-point-shown',
        'data-auto-rotate'] });
}

// A small window: the opening is drawn frame by frame on the fake clock.
const WINDOW = { width: 640, height: 400 };

const openTour = (configText, contextOptions = {}) =>
    openOnFakeClock(tour, { viewport: WINDOW, configText, contextOptions, initScript: recordViews });

const views = (page) => page.evaluate(() => window.zlvViews);

const near = (a, b, slack = 0.5) => Math.abs(a - b) <= slack;
const atView = (record, view, slack = 0.5) => near(record.pan, view.pan, slack) && near(record.tilt, view.tilt, slack)
    && near(record.fov, view.fov, slack);

// In the page: scene id is shown at view, no little planet left.
const settledAt = ([scene, view]) => {
    const d = document.body.dataset;
    return d.state === 'shown' && d.scene === String(scene) && !document.body.hasAttribute('data-little-planet')
        && d.opening === undefined && Math.abs(Number(d.pan) - view.pan) <= 0.5
        && Math.abs(Number(d.tilt) - view.tilt) <= 0.5 && Math.abs(Number(d.fov) - view.fov) <= 0.5;
};

// Far longer than any opening, far shorter than forever.
const OPENING_LIMIT_MS = 20000;

// Each step of the clock draws several frames: the records keep each.
const STEP_MS = 100;

const stepUntil = (page, predicate, what, { limitMs = OPENING_LIMIT_MS, arg = undefined } = {}) =>
    stepClockUntil(page, predicate, what, { limitMs, arg, stepMs: STEP_MS });

const settles = (page, scene, view, what) => stepUntil(page, settledAt, what, { arg: [scene, view] });

const clickStrip = (page, id) => page.evaluate((scene) =>
    document.querySelector(`.zlv-strip-item[data-scene="${scene}"]`).click(), id);

// The records of scene id shown, from its latest showing on.
function lastShowing(records, id) {
    let from = records.length;
    while (from > 0 && records[from - 1].scene === id && records[from - 1].state === 'shown') {
        --from;
    }
    return records.slice(from);
}

// The opening as the records show it: seen first as a little planet from
// straight down, it shows the planet for its while, turns without a leap
// and is left at view, within the limits from then on.
function checkOpening(shown, view, what) {
    assert.ok(shown.length > 0, `${what}: shown`);
    assert.ok(shown[0].planet && near(shown[0].tilt, -90), `${what}: first seen as a little planet, at ${shown[0].tilt}`);
    const turning = shown.find((r) => !r.planet);
    assert.ok(turning.at - shown[0].at >= OPENING_HOLD_MS, `${what}: the planet shows its while before it turns`);
    const leap = Math.max(...shown.slice(1).map((r, i) => Math.abs(r.tilt - shown[i].tilt)));
    assert.ok(leap < 10, `${what}: the turn out of the planet leaps ${leap} degrees`);
    const ended = shown.findIndex((r) => r.opening === null);
    assert.ok(atView(shown[ended], view), `${what}: ended at ${JSON.stringify(shown[ended])}`);
    for (const r of shown.slice(ended)) {
        assert.ok(r.tilt >= TILTS[0] - 0.5 && r.tilt <= TILTS[1] + 0.5, `${what}: within the limits, at ${r.tilt}`);
    }
}

// [what, how the scene is reached from the one before (null: the tour's
// start), scene, its view]
const ROADS = [
    ['the tour\'s first scene', null, 1001, HALL_VIEW],
    ['a scene of the strip', async (page) => {
        await clickStrip(page, 1003);
    }, 1003, ROOF_VIEW],
    ['the first scene again, after another', async (page) => {
        await clickStrip(page, 1002);
        await settles(page, 1002, HALL_VIEW, 'the plain scene between');
        await clickStrip(page, 1001);
    }, 1001, HALL_VIEW],
    ['a scene chosen while another\'s opening plays', async (page) => {
        await clickStrip(page, 1003);
        await stepUntil(page, () => document.body.dataset.scene === '1003'
            && document.body.dataset.opening === 'planet', 'the roof\'s opening');
        await clickStrip(page, 1001);
    }, 1001, HALL_VIEW],
];

// Each road from the tour's first scene settled, in a tour of its own: the
// roads run side by side, each drawing its own frames.
for (const road of ROADS.slice(1)) {
    test(`a scene opens as a little planet and turns into its view by itself: ${road[0]}`, async () => {
        const page = await openTour(planetTour());
        try {
            for (const [what, reach, scene, view] of [ROADS[0], road]) {
                if (reach) {
                    await reach(page);
                }
                await settles(page, scene, view, what);
                checkOpening(lastShowing(await views(page), scene), view, what);
            }
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    });
}

const middleOfViewer = async (page) => {
    const r = await box(page, '.zlv-viewer');
    return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
};

// [input, playwright's context options, act(page), it leaves the view as
// it is]. The wheel zooms on from the view; a key outside full screen
// leaves the view as it is.
const INPUTS = [
    ['a press', {}, async (page) => {
        const { x, y } = await middleOfViewer(page);
        await page.mouse.click(x, y);
    }, true],
    ['a wheel turn', {}, async (page) => {
        const { x, y } = await middleOfViewer(page);
        await page.mouse.move(x, y);
        await page.mouse.wheel(0, 200);
    }, false],
    ['a key', {}, (page) => page.keyboard.press('ArrowLeft'), true],
    ['a touch', { hasTouch: true }, async (page) => {
        const { x, y } = await middleOfViewer(page);
        await page.touchscreen.tap(x, y);
    }, true],
];

// The input ends the opening playing at once, at view (or zoomed on from
// it, for the wheel).
async function checkEndedByInput(page, [what, , act, keepsView], view) {
    assert.equal(await page.evaluate(() => document.body.hasAttribute('data-little-planet')), true, what);
    await act(page);
    // Well before the opening would have ended by itself.
    const ended = () => !document.body.hasAttribute('data-little-planet') && !document.body.dataset.opening;
    await stepUntil(page, ended, what, { limitMs: OPENING_HOLD_MS / 2 });
    const now = (await views(page)).at(-1);
    if (keepsView) {
        assert.ok(atView(now, view), `${what}: at ${JSON.stringify(now)}`);
    } else {
        assert.ok(near(now.pan, view.pan) && near(now.tilt, view.tilt) && now.fov <= view.fov + 0.5,
            `${what}: from the view, at ${JSON.stringify(now)}`);
    }
    assert.deepEqual(page.errors, []);
}

test('a press, wheel turn, key or touch ends the opening at once, at the scene\'s view', async () => {
    for (const input of INPUTS) {
        const page = await openTour(planetTour(), input[1]);
        try {
            await checkEndedByInput(page, input, HALL_VIEW);
        } finally {
            await page.context().close();
        }
    }
});

// Scene switch hotspots of the hall (1001), each opening its target at a
// view of its own; those with littlePlanet ask for the target to open as
// a little planet. The cellar (1004) has a sister (1005).
const SWITCHES = {
    toCellarAsPlanet: { id: 30001, pan: 150,
        target: { sceneId: 1004, pan: 240, tilt: 15, fov: 75, littlePlanet: true } },
    toTerrace: { id: 30002, pan: 210, target: { sceneId: 1002, pan: 60, tilt: -10, fov: 80, littlePlanet: false } },
    toRoof: { id: 30003, pan: 180, target: { sceneId: 1003, pan: 300, tilt: 5, fov: 100, littlePlanet: false } },
};
const targetView = ({ target }) => ({ pan: target.pan, tilt: target.tilt, fov: target.fov });

function switchTour(planets = []) {
    const config = decodeConfig(visitorTourConfig());
    const hall = config.params.scenesArr.find((s) => s.sceneId === 1001);
    for (const { id, pan, target } of Object.values(SWITCHES)) {
        hall.hots.push({ id, type: 'changeScene', title: `to ${target.sceneId}`, pan, tilt: 30,
            pic: './HotPoint/icon.png', active: './HotPoint/icon.png', normalWidth: 32, normalHeight: 32, target });
    }
    return withPlanets(config, planets);
}

// Clicks the hotspot's marker as a visitor would, once the viewer shows it,
// and waits until its target is shown, as long as the pictures take to load
// on a busy machine: what the opening does is timed from there.
async function clickSwitch(page, { id, target }) {
    await stepUntil(page, `${markerCentre(id)} !== null`, `the marker of ${id} in view`);
    const { x, y } = await page.evaluate(markerCentre(id));
    await page.mouse.click(x, y);
    await stepUntil(page, (scene) => document.body.dataset.scene === String(scene)
        && document.body.dataset.state === 'shown', `the click on ${id} shows scene ${target.sceneId}`,
    { limitMs: PAGE_TIME_LIMIT_MS, arg: target.sceneId });
}

const openingPlayed = (page) => page.evaluate(() => document.body.dataset.openingPlayed ?? null);

// [what, the hotspot clicked in the hall, the target opens as a little
// planet, scenes opening as little planets of their own, a sister of the
// target chosen then]. A hotspot without the flag opens its target as the
// target asks; a sister switch never opens as a little planet.
const SWITCH_CASES = [
    ['a hotspot asking for the little planet', SWITCHES.toCellarAsPlanet, true, [], 1005],
    ['a hotspot not asking for it', SWITCHES.toTerrace, false, [], null],
    ['a hotspot not asking for it, into a scene opening as one', SWITCHES.toRoof, true, [1003], null],
];

test('a scene switch hotspot asking for it opens its target as a little planet turning into the hotspot\'s view',
    async () => {
        for (const [what, hotspot, asPlanet, planets, sister] of SWITCH_CASES) {
            const page = await openTour(switchTour(planets));
            try {
                const scene = hotspot.target.sceneId;
                const view = targetView(hotspot);
                const before = await openingPlayed(page);
                await clickSwitch(page, hotspot);
                await settles(page, scene, view, what);
                const shown = lastShowing(await views(page), scene);
                if (asPlanet) {
                    checkOpening(shown, view, what);
                    assert.equal(await openingPlayed(page), String(scene), `${what}: its opening played`);
                } else {
                    assert.ok(shown.every((r) => !r.planet && r.opening === null && atView(r, view)),
                        `${what}: opens at the hotspot's view`);
                    assert.equal(await openingPlayed(page), before, `${what}: no opening played`);
                }
                if (sister) {
                    await page.click(`.zlv-sister[data-scene="${sister}"]`);
                    await settles(page, sister, view, `${what}: its sister`);
                    assert.ok(lastShowing(await views(page), sister).every((r) => !r.planet && r.opening === null),
                        `${what}: the sister opens at the view, without a little planet`);
                }
                assert.deepEqual(page.errors, []);
            } finally {
                await page.context().close();
            }
        }
    });

// The press and the wheel: the keys and touches take the same road.
const HOTSPOT_INPUTS = INPUTS.filter(([what]) => what === 'a press' || what === 'a wheel turn');

test('a press or wheel turn ends a hotspot\'s little planet at once, at the hotspot\'s view', async () => {
    const hotspot = SWITCHES.toCellarAsPlanet;
    for (const input of HOTSPOT_INPUTS) {
        const page = await openTour(switchTour(), input[1]);
        try {
            await clickSwitch(page, hotspot);
            await stepUntil(page, () => document.body.dataset.scene === '1004'
                && document.body.dataset.state === 'shown' && document.body.dataset.opening === 'planet',
            `${input[0]}: the cellar as a little planet`);
            await checkEndedByInput(page, input, targetView(hotspot));
        } finally {
            await page.context().close();
        }
    }
});

test('a press while a little-planet scene fades in ends its opening as the scene shows', async () => {
    const page = await openTour(planetTour());
    try {
        await settles(page, 1001, HALL_VIEW, 'the hall');
        await clickStrip(page, 1003);
        await stepUntil(page, () => document.body.dataset.state === 'loading' && document.body.dataset.opening === 'planet',
            'the roof fading in');
        const { x, y } = await middleOfViewer(page);
        await page.mouse.click(x, y);
        await settles(page, 1003, ROOF_VIEW, 'the roof at its view');
        assert.ok(lastShowing(await views(page), 1003).every((r) => !r.planet && atView(r, ROOF_VIEW)),
            'shown at its view, no planet');
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

// The sister tour (sistertour.js) with its heads opening as little planets
// at views of their own.
const SISTER_VIEWS = { [SISTER_TOUR.rootHead]: { pan: 200, tilt: 10, fov: 80 },
    [SISTER_TOUR.groupHead]: { pan: 120, tilt: -20, fov: 100 } };

test('a sister chosen while the little planet shows opens at the view, in the root group and in a group', async () => {
    const { rootHead, rootSister, groupHead, groupSister } = SISTER_TOUR;
    const page = await openTour(withPlanets(sisterTourConfig(), [rootHead, groupHead], SISTER_VIEWS));
    try {
        for (const [head, sister] of [[rootHead, rootSister], [groupHead, groupSister]]) {
            const what = `the sister of ${head}`;
            const view = SISTER_VIEWS[head];
            if (head !== rootHead) {
                await clickStrip(page, head);
            }
            await stepUntil(page, (id) => document.body.dataset.scene === String(id)
                && document.body.hasAttribute('data-little-planet'), `${what}: its head as a little planet`, { arg: head });
            await page.click(`.zlv-sister[data-scene="${sister}"]`);
            await settles(page, sister, view, what);
            assert.ok(lastShowing(await views(page), sister).every((r) => !r.planet && atView(r, view)),
                `${what}: opens at its view`);
            // Back to the head: the same place, at the same view.
            await page.click(`.zlv-sister[data-scene="${head}"]`);
            await settles(page, head, view, `${what}: back to its head`);
            assert.ok(lastShowing(await views(page), head).every((r) => !r.planet), `${what}: the head, no planet again`);
        }
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

// A guided tour of two points, looping: the hall's and the terrace's (1002).
const GUIDE_POINTS = [
    { name: 'Hall', id: -20000, sceneId: '1001', pos: { pan: 150, tilt: 20, fov: 70 }, duration: 2 },
    { name: 'Terrace', id: -20001, sceneId: '1002', pos: { pan: 90, tilt: 10, fov: 90 }, duration: 3 },
];
const pointView = (index) => GUIDE_POINTS[index].pos;

function guideTour(planets, initPlay) {
    const config = decodeConfig(visitorTourConfig({ guide: GUIDE_POINTS },
        { guide: { type: true, initPlay, hideUI: false, loop: true, closeAudio: false } }));
    return withPlanets(config, planets);
}

// [what, scenes opening as little planets, the guide plays from the start,
// the point checked]
const GUIDE_CASES = [
    ['a point in a scene the guide switches to', [1002], false, 1],
    ['the first point, in the first scene, the guide starting during its opening', [1001], true, 0],
];

// Each point shows for its own time from when its view is shown; the next
// point comes then, not a little planet's turn later.
test('a guide point in a scene with a little planet shows for its own time from when its view is shown', async () => {
    for (const [what, planets, initPlay, index] of GUIDE_CASES) {
        const page = await openTour(guideTour(planets, initPlay));
        try {
            if (!initPlay) {
                await page.click('.zlv-guide-button');
            }
            const next = (index + 1) % GUIDE_POINTS.length;
            const scene = Number(GUIDE_POINTS[index].sceneId);
            await stepUntil(page, ([point, id, view]) => document.body.dataset.guidePoint === String(point)
                && document.body.dataset.scene === String(id) && document.body.dataset.state === 'shown'
                && Math.abs(Number(document.body.dataset.pan) - view.pan) <= 0.5
                && Math.abs(Number(document.body.dataset.tilt) - view.tilt) <= 0.5,
            `${what}: point ${index}'s view`, { arg: [index, scene, pointView(index)] });
            await stepUntil(page, (point) => document.body.dataset.guidePoint === String(point),
                `${what}: the next point`, { arg: next });
            const records = await views(page);
            const reachedAt = records.findIndex((r) => r.point === String(index) && r.scene === scene
                && atView(r, pointView(index), 0.01));
            assert.ok(reachedAt >= 0, `${what}: point ${index}'s view reached`);
            const reached = records[reachedAt];
            const sceneFrom = records.findIndex((r) => r.scene === scene && r.state === 'shown');
            const onTheWay = records.slice(sceneFrom, reachedAt + 1);
            const leap = Math.max(0, ...onTheWay.slice(1).map((r, i) => Math.abs(r.tilt - onTheWay[i].tilt)));
            assert.ok(leap < 10, `${what}: the view leaps ${leap} degrees on its way to the point`);
            if (!initPlay) {
                assert.ok(onTheWay.every((r) => !r.planet), `${what}: the guide opens the scene at the point's view`);
                assert.ok(reached.at - onTheWay[0].at < 1000, `${what}: the point's view is shown with its scene`);
            }
            const nextAt = records.slice(reachedAt).find((r) => r.point === String(next)).at;
            const span = GUIDE_POINTS[index].duration * 1000;
            assert.ok(nextAt - reached.at >= span && nextAt - reached.at < span + 1000,
                `${what}: the next point ${nextAt - reached.at} ms after the point's view, not ${span}`);
            // The guide says so as the view is shown, for those who follow it.
            const said = records.find((r) => r.pointShown === String(index));
            assert.ok(said && atView(said, pointView(index)) && said.at - reached.at <= 50,
                `${what}: said to be shown at its view: ${JSON.stringify(said)}, reached ${JSON.stringify(reached)}`);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    }
});

test('idle rotation waits for the opening to end, and the time to the next scene counts from its end', async () => {
    const page = await openTour(planetTour({ planets: [1001, 1002], params: { lazyAutoRotate: { lazyType: true,
        lazyTime: 2, changeTilt: true, changeFov: true, changeScene: true, changeSceneTime: 5 } } }));
    try {
        await stepUntil(page, () => document.body.dataset.autoRotate === 'idle', 'idle rotation');
        await stepUntil(page, () => document.body.dataset.scene === '1002' && document.body.dataset.state === 'shown',
            'the next scene');
        await stepUntil(page, () => document.body.dataset.state === 'loading', 'the scene after');
        const records = await views(page);
        const hall = records.filter((r) => r.scene === 1001 && r.state === 'shown');
        assert.ok(hall.some((r) => r.opening !== null) && hall.every((r) => r.rotation === null || r.opening === null),
            'no idle rotation starts while the first opening plays');
        const terrace = records.filter((r) => r.scene === 1002 && r.state === 'shown');
        const opening = terrace.filter((r) => r.opening !== null);
        assert.ok(opening.length > 0 && opening[0].planet, 'the next scene opens as a little planet');
        assert.ok(opening.every((r) => near(r.pan, opening[0].pan)), 'the rotation waits while it opens');
        const ended = terrace.find((r) => r.opening === null).at;
        const leaving = records.find((r) => r.at >= ended && r.state === 'loading').at;
        assert.ok(leaving - ended >= 5000, `the scene after comes ${leaving - ended} ms after the opening ended`);
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

// In the preview the tour runs on the real clock: the records tell what
// was shown on the way.
test('in the preview, the little planet turns into the scene\'s view by itself, and a hotspot asking for it opens its '
    + 'target as one', async () => {
    const playerDir = builtPlayerRoot('preview.html');
    const folder = mkdtempSync(join(tmpdir(), 'zlv-littleplanet-preview-'));
    try {
        const write = (path, data) => {
            mkdirSync(dirname(join(folder, path)), { recursive: true });
            writeFileSync(join(folder, path), data);
        };
        const fileAddress = (path) => pathToFileURL(join(folder, path)).href;
        write('Scene/1001/preview.jpg', solid(800, 400, [40, 170, 60]));
        write('Scene/1002/preview.jpg', solid(800, 400, [40, 60, 200]));
        write('HotPoint/icon.png', solid(8, 8, [255, 255, 255]));
        const hallView = { pan: 120, tilt: 15, fov: 80 };
        const officeView = { pan: 250, tilt: -20, fov: 70 };
        const toOffice = { id: 30001, type: 'changeScene', title: 'Office', pan: 120, tilt: 15,
            pic: fileAddress('HotPoint/icon.png'), active: fileAddress('HotPoint/icon.png'), normalWidth: 32,
            normalHeight: 32, target: { sceneId: 1002, ...officeView, littlePlanet: true } };
        const config = { title: 'Preview', preview: { type: true }, params: { groups: [], scenesArr: [{
            sceneId: 1001, sceneName: 'Hall', initPan: hallView.pan, initTilt: hallView.tilt, initFov: hallView.fov,
            miTilt: TILTS[0], maTilt: TILTS[1], isLittlePlanetEffect: true,
            sceneFilePath: fileAddress('Scene/1001/preview.jpg'), hots: [toOffice] }, {
            sceneId: 1002, sceneName: 'Office', miTilt: TILTS[0], maTilt: TILTS[1], isLittlePlanetEffect: false,
            sceneFilePath: fileAddress('Scene/1002/preview.jpg') }] } };
        write('Config/config.txt', encodeConfigText(JSON.stringify(config)));
        const configUrl = fileAddress('Config/config.txt');
        await withPage(chromiumOrSkip(), { extraArgs: ['--allow-file-access-from-files'] }, async (page) => {
            await page.addInitScript(recordViews);
            await page.goto(pathToFileURL(join(playerDir, 'preview.html')).href);
            await waitFor(page, "typeof window.load === 'function' && !!window.localData");
            await page.evaluate((url) => {
                window.localData.ajaxUrl = url;
                window.load();
            }, configUrl);
            await page.waitForFunction(settledAt, [1001, hallView], { polling: 100 });
            const hall = (await views(page)).filter((r) => r.scene === 1001 && r.state === 'shown');
            assert.ok(hall[0].planet, 'first seen as a little planet');

            await waitFor(page, `${markerCentre(toOffice.id)} !== null`);
            const { x, y } = await page.evaluate(markerCentre(toOffice.id));
            await page.mouse.click(x, y);
            await page.waitForFunction(settledAt, [1002, officeView], { polling: 100 });
            const office = lastShowing(await views(page), 1002);
            assert.ok(office[0].planet && near(office[0].tilt, -90), `the office first seen as a little planet, at `
                + `${JSON.stringify(office[0])}`);
            assert.equal(await page.evaluate(() => document.body.dataset.openingPlayed), '1002');
        });
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});
