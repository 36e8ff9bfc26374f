// The tour's timers on playwright's fake clock, in headless chromium: when
// idle rotation moves on to the next scene, how long the guided tour's last
// key point stays, and VR on a phone whose sensors report late
// (tools/testtour.js writeVisitorTour, other settings handed to the page).
//   node e2e/tourtimers.test.js --root <application folder>/player
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { decodeConfig, encodeConfig } from '../src/configcodec.js';
import { visitorTourConfig } from '../tools/testtour.js';
import { BUSY_MACHINE_WAIT_MS } from './editorpages.js';
import { sceneShown, useVisitorTour } from './visitortour.js';

const tour = useVisitorTour('zlv-tourtimers-');

// Moves the fake clock on in steps of 20 ms until the page says so; the
// page's loading runs on the real clock meanwhile.
async function stepClockUntil(page, predicate, what) {
    const deadline = Date.now() + BUSY_MACHINE_WAIT_MS;
    while (!await page.evaluate(predicate)) {
        assert.ok(Date.now() < deadline, `${what}: not reached`);
        await page.clock.runFor(20);
    }
}

// The tour with that configuration, its time standing still (fake clock)
// except where the test moves it on; its first scene shown. contextOptions
// are playwright's (isMobile, hasTouch...); initScript runs in the page
// before the tour's scripts.
async function openTour({ viewport, configText, contextOptions = {}, initScript = null }) {
    const context = await tour.browser.newContext({ viewport, ...contextOptions });
    const page = await context.newPage();
    if (initScript) {
        await page.addInitScript(initScript);
    }
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    await page.route('**/Config/config.txt', (route) => route.fulfill({ status: 200, contentType: 'text/plain',
        body: configText }));
    const start = Date.parse('2026-01-01T00:00:00Z');
    await page.clock.install({ time: start });
    await page.clock.pauseAt(start + 3600 * 1000);
    await page.goto(`${tour.server.url}tour.html`);
    await stepClockUntil(page, () => document.body.dataset.state !== 'loading', 'the first scene');
    await sceneShown(page, 1001);
    return page;
}

const introduction = (page) => page.evaluate(() => {
    const panel = document.querySelector('.zlv-intro');
    return panel && !panel.hidden ? document.body.dataset.introduction : null;
});

// The next scene under the fake clock, stopped once the idle rotation runs:
// [seconds asked for, introduction left open, scene after 1 s, after 10 s].
// Below 5 seconds the tour waits 5; an open introduction keeps the visitor
// on the scene.
const NEXT_SCENE_CASES = [
    [0, false, '1001', '1002'],
    [1, false, '1001', '1002'],
    [40, false, '1001', '1001'],
    [0, true, '1001', '1001'],
];

test('the next scene comes after the visitor has been idle for its time, not over an open introduction', async () => {
    for (const [changeSceneTime, introOpen, afterOne, afterTen] of NEXT_SCENE_CASES) {
        const what = `${changeSceneTime} s, introduction ${introOpen ? 'open' : 'closed'}`;
        const configText = visitorTourConfig({ lazyAutoRotate: { lazyType: true, lazyTime: 0, changeTilt: true,
            changeFov: true, changeScene: true, changeSceneTime } });
        const page = await openTour({ viewport: { width: 640, height: 400 }, configText });
        try {
            assert.notEqual(await introduction(page), null, `${what}: the hall's introduction`);
            if (!introOpen) {
                await page.click('.zlv-intro-close');
            }
            await stepClockUntil(page, () => document.body.dataset.autoRotate === 'idle', `${what}: idle rotation`);
            const shown = () => page.evaluate(() => (document.body.dataset.state === 'shown'
                ? document.body.dataset.scene : 'switching'));
            await page.clock.runFor(1000);
            assert.equal(await shown(), afterOne, `${what}: after 1 s`);
            await page.clock.runFor(9000);
            if (afterTen === '1001') {
                assert.equal(await shown(), '1001', `${what}: after 10 s`);
            } else {
                // The switch has begun; the next scene loads on a running clock.
                await page.clock.resume();
                await sceneShown(page, Number(afterTen));
            }
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    }
});

// The guided tour of two key points, the last in another scene: the
// configuration as the program writes it, looping. lastSpan undefined: a
// file of an earlier version, without a time for the last point.
function guideConfig(lastSpan) {
    const last = { name: 'Terrace', id: -20001, sceneId: '1002', pos: { pan: 90, tilt: 10, fov: 90 } };
    if (lastSpan !== undefined) {
        last.duration = lastSpan;
    }
    return visitorTourConfig({ guide: [
        { name: 'Hall', id: -20000, sceneId: '1001', pos: { pan: 180, tilt: 0, fov: 90 }, duration: 2 },
        last,
    ] }, { guide: { type: true, initPlay: false, hideUI: false, loop: true, closeAudio: false } });
}

const guidePoint = (page) => page.evaluate(() => document.body.dataset.guidePoint ?? null);
// The last point's view shown: its scene, at its pan and tilt.
const lastPointShown = () => document.body.dataset.guidePoint === '1' && document.body.dataset.state === 'shown'
    && document.body.dataset.scene === '1002' && Math.abs(Number(document.body.dataset.pan) - 90) < 0.5
    && Math.abs(Number(document.body.dataset.tilt) - 10) < 0.5;

// [time stored for the last point, seconds it stays, its scene held back for
// seconds (0: not)]
const LAST_POINT_CASES = [
    [7, 7, 0],
    [undefined, 5, 0],
    [7, 7, 12],
];

test('the last key point stays its own time after its view is shown, however long its scene loads, then the tour starts over', async () => {
    for (const [stored, span, heldSeconds] of LAST_POINT_CASES) {
        const what = `last point of ${stored ?? 'no'} s, scene held ${heldSeconds} s`;
        const page = await openTour({ viewport: { width: 640, height: 400 }, configText: guideConfig(stored) });
        try {
            let release = () => {};
            if (heldSeconds > 0) {
                const released = new Promise((resolve) => { release = resolve; });
                await page.route('**/Scene/1002/**', async (route) => {
                    await released;
                    await route.continue();
                });
            }
            await page.click('.zlv-guide-button');
            await stepClockUntil(page, () => document.body.dataset.guidePoint === '1', `${what}: the last point`);
            if (heldSeconds > 0) {
                // Its scene still loading: the time it waits is not the point's.
                await page.clock.runFor(heldSeconds * 1000);
                assert.equal(await guidePoint(page), '1', `${what}: on the last point while its scene loads`);
                release();
            }
            await stepClockUntil(page, lastPointShown, `${what}: the last point's view`);
            await page.clock.runFor(span * 1000 - 100);
            assert.equal(await page.evaluate(lastPointShown), true, `${what}: still shown just before its time is up`);
            await stepClockUntil(page, () => document.body.dataset.guidePoint === '0', `${what}: the tour starts over`);
            assert.equal(await page.evaluate(() => document.body.dataset.guide), 'playing');
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    }
});

// guideConfig's tour with the last point's scene opening as a little planet,
// every scene with the view limits the program writes (tilt: [min, max]).
function littlePlanetGuideConfig([miTilt, maTilt]) {
    const config = decodeConfig(guideConfig(7));
    for (const scene of config.params.scenesArr) {
        Object.assign(scene, { miPan: 0, maPan: 360, miTilt, maTilt, isLittlePlanetEffect: scene.sceneId === 1002 });
    }
    return encodeConfig(config);
}

// [the scenes' tilt range]: unlimited, and one the little planet (seen from
// straight down) lies outside of.
const LITTLE_PLANET_CASES = [
    [[-90, 90]],
    [[-45, 60]],
];

test('a key point whose scene opens as a little planet stays its time after the turn out of the little planet', async () => {
    for (const [tilts] of LITTLE_PLANET_CASES) {
        const what = `tilt range ${tilts}`;
        const page = await openTour({ viewport: { width: 640, height: 400 }, configText: littlePlanetGuideConfig(tilts) });
        try {
            // The tilts the last point's scene is seen at.
            await page.evaluate(() => {
                window.zlvSceneTilts = [];
                new MutationObserver(() => {
                    if (document.body.dataset.scene === '1002') {
                        window.zlvSceneTilts.push(Number(document.body.dataset.tilt));
                    }
                }).observe(document.body, { attributes: true });
            });
            await page.click('.zlv-guide-button');
            await stepClockUntil(page, lastPointShown, `${what}: the last point's view`);
            const tilts = await page.evaluate(() => window.zlvSceneTilts);
            assert.ok(tilts[0] < -89, `${what}: its scene first seen as a little planet, from ${tilts[0]}`);
            // Frame by frame the turn moves a degree or less; a leap is a
            // turn cut short.
            const leap = Math.max(...tilts.slice(1).map((tilt, i) => Math.abs(tilt - tilts[i])));
            assert.ok(leap < 10, `${what}: the turn out of the little planet leaps ${leap} degrees`);
            assert.equal(await page.evaluate(() => document.body.hasAttribute('data-little-planet')), false, what);
            await page.clock.runFor(7000 - 100);
            assert.equal(await page.evaluate(lastPointShown), true, `${what}: still shown just before its time is up`);
            await stepClockUntil(page, () => document.body.dataset.guidePoint === '0', `${what}: the tour starts over`);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    }
});

// The visitor tour with the phone's VR button.
function phoneVrConfig() {
    const config = decodeConfig(visitorTourConfig());
    config.button.phone.VRModel = true;
    return encodeConfig(config);
}

const PHONE = { screen: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
// A phone's browser that reads the sensors without asking the visitor, as
// most do; the viewer trusts one that asks at once.
const WITHOUT_ASKING = () => {
    delete DeviceOrientationEvent.requestPermission;
};

const vrButtonShown = () => {
    const button = document.querySelector('.zlv-nav-button[data-key="VRModel"]');
    return button !== null && !button.hidden;
};

test('on a phone whose orientation first comes after the viewer stopped waiting for it, VR starts', async () => {
    const page = await openTour({ viewport: { width: 390, height: 844 }, configText: phoneVrConfig(),
        contextOptions: PHONE, initScript: WITHOUT_ASKING });
    try {
        assert.equal(await page.evaluate(() => document.body.dataset.device), 'phone');
        assert.equal(await page.evaluate(() => typeof DeviceOrientationEvent.requestPermission), 'undefined');
        if (await introduction(page) !== null) {
            await page.click('.zlv-intro-close');
        }
        // The viewer takes a device silent for 10 s for one without sensors.
        await page.clock.runFor(11000);
        assert.equal(await page.evaluate(vrButtonShown), false, 'no VR before the device reports');
        const devtools = await page.context().newCDPSession(page);
        await devtools.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 30, beta: 80, gamma: 0 });
        await stepClockUntil(page, vrButtonShown, 'the VR button');
        await page.click('.zlv-nav-button[data-key="VRModel"]');
        await stepClockUntil(page, () => document.body.hasAttribute('data-vr'), 'the stereo view');
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});
