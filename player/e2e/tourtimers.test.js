// The tour's timers on playwright's fake clock, in headless chromium: when
// idle rotation moves on to the next scene, how long the guided tour's last
// key point stays, and VR on a phone whose sensors report late
// (tools/testtour.js writeVisitorTour, other settings handed to the page).
//   node e2e/tourtimers.test.js --root <application folder>/player
import assert from 'node:assert/strict';

import { decodeConfig, encodeConfig } from '../src/configcodec.js';
import { visitorTourConfig } from '../tools/testtour.js';
import { openOnFakeClock, stepClockUntil } from './fakeclock.js';
import { testOfPart as test } from './testsetup.js';
import { sceneShown, useVisitorTour } from './visitortour.js';

const tour = useVisitorTour('zlv-tourtimers-');

const openTour = (options) => openOnFakeClock(tour, options);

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
