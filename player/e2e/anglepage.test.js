// The initial-view page angle.html and its small target form
// angle.html?tgt=true in headless chromium, driven as the program drives them.
//   node e2e/anglepage.test.js --root <application folder>/player
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { BAND_COLOURS } from '../tools/testpanorama.js';
import {
    clearCalls, comesToRest, drag, lastCallWhenSettled, missingFunctions, openEditorPage, programCalls, runScripts,
    waitForCalls,
} from './editorpages.js';
import { colourNear, pixelAt } from './pictures.js';
import { ANGLE_FUNCTIONS, TARGET_CALLBACKS, angleCallbacks } from './programscripts.js';
import { sisterScene, styled } from './scenefixtures.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('angle.html');


async function openShown(path, callbacks, firstCall) {
    const page = await openEditorPage(session.browser, `${session.app.url}player/${path}`);
    await runScripts(page, callbacks);
    await runScripts(page, [firstCall]);
    await page.waitForFunction(() => document.body.getAttribute('data-state') === 'shown');
    return page;
}

// Pan goes round: the difference of two pans the short way.
const panStep = (from, to) => ((to - from + 540) % 360) - 180;

describe('the initial-view page', () => {
    let page;
    before(async () => {
        page = await openShown('angle.html', angleCallbacks(2), `initScene(${styled(sisterScene(session.pictureUrl))});`);
        await runScripts(page, ["setLanguage('en');"]);
    });

    test('shows the scene at its initial view and reports nothing on its own', async () => {
        assert.deepEqual(await missingFunctions(page, ANGLE_FUNCTIONS), []);
        assert.ok(colourNear(await pixelAt(page, 400, 150), BAND_COLOURS[2]), 'pan 90: two bands left of the middle');
        // Nothing is to be reported: time for a report made on its own.
        await page.waitForTimeout(500);
        assert.deepEqual(await programCalls(page), []);
        assert.ok(await comesToRest(page), 'the shown scene stops asking for frames');
    });

    test('turning and zooming report the view', async () => {
        await drag(page, { x: 600, y: 300 }, { x: 300, y: 250 });
        const [, pan, tilt, fov] = await lastCallWhenSettled(page, 'onSceneAngle');
        assert.ok(panStep(90, pan) > 20, `turned to the right: pan ${pan}`);
        assert.ok(tilt < 0, `dragging down-left looks down a little: tilt ${tilt}`);
        assert.equal(fov, 120);

        await clearCalls(page);
        await page.mouse.move(400, 300);
        await page.mouse.wheel(0, -400);
        await page.waitForFunction(() => window.programCalls.some((c) => c[0] === 'onSceneAngle' && c[3] < 120));
    });

    test('the view stays within the pan and tilt ranges the program sets', async () => {
        await runScripts(page, ['changePanRange(60,120)', 'changeTiltRange(-10,10)']);
        await clearCalls(page);
        await drag(page, { x: 700, y: 100 }, { x: 100, y: 500 });
        const [, pan, tilt] = await lastCallWhenSettled(page, 'onSceneAngle');
        assert.ok(pan >= 59.9 && pan <= 120.1 && tilt >= -10.1 && tilt <= 10.1, `last view ${pan}, ${tilt}`);
    });

    test('the little-planet switch and the sister names show what the program sends and call back', async () => {
        const settings = (littlePlanet, names) => `showSceneSettings(${styled({
            littlePlanet, sisters: { listName: 'Floors', normalName: 'Ground', names },
        })});`;
        await runScripts(page, [settings(true, ['First', 'Second'])]);
        assert.equal(await page.isChecked('input[name="littlePlanet"]'), true, 'the stored flag, not the scene JSON\'s');
        await clearCalls(page);
        await page.uncheck('input[name="littlePlanet"]');
        assert.deepEqual(await waitForCalls(page, 'onLittlePlanetChecked'), [['onLittlePlanetChecked', false]]);

        assert.equal(await page.inputValue('input[name="listName"]'), 'Floors');
        // The names are written in the panel's own type and colours, not the
        // browser's form font on white.
        const look = await page.$eval('input[name="listName"]', (field) => {
            const [own, panel] = [field, field.closest('.zlv-panel')].map((e) => getComputedStyle(e));
            return { font: own.fontFamily, panelFont: panel.fontFamily, background: own.backgroundColor };
        });
        assert.equal(look.font, look.panelFont, JSON.stringify(look));
        assert.notEqual(look.background, 'rgb(255, 255, 255)', JSON.stringify(look));
        await page.fill('input[name="sister1"]', 'Roof "top"');
        await page.press('input[name="sister1"]', 'Enter');
        assert.deepEqual((await waitForCalls(page, 'onChangeSister'))[0],
            ['onChangeSister', 'Floors', 'Ground', 2, 'First', 'Roof "top"']);

        // A rename made elsewhere shows in place; a field left blank shows the
        // name kept and reports nothing.
        await runScripts(page, [settings(false, ['Attic', 'Roof "top"'])]);
        assert.equal(await page.inputValue('input[name="sister0"]'), 'Attic');
        assert.equal(await page.isChecked('input[name="littlePlanet"]'), false);
        await clearCalls(page);
        await page.fill('input[name="normalName"]', '  ');
        await page.press('input[name="normalName"]', 'Enter');
        assert.equal(await page.inputValue('input[name="normalName"]'), 'Ground');
        await page.fill('input[name="sister0"]', 'Loft');
        await page.press('input[name="sister0"]', 'Enter');
        await page.waitForFunction(() => window.programCalls.some((c) => c[0] === 'onChangeSister' && c[4] === 'Loft'));
        const reports = await programCalls(page, 'onChangeSister');
        assert.deepEqual(reports.at(-1), ['onChangeSister', 'Floors', 'Ground', 2, 'Loft', 'Roof "top"']);
        assert.ok(reports.every((c) => c.slice(1).every((v) => typeof v !== 'string' || v.trim() !== '')),
            `no blank name reported: ${JSON.stringify(reports)}`);

        await runScripts(page, ["setLanguage('cn');"]);
        assert.match(await page.textContent('#panel'), /小行星/);
    });
});

describe('the target view (?tgt=true)', () => {
    test('shows only the panorama and reports every view the user turns to', async () => {
        const scene = { ...sisterScene(session.pictureUrl), initPan: 45.5, initTilt: -10, initFov: 89 };
        const page = await openShown('angle.html?tgt=true', TARGET_CALLBACKS, `changeScene(${styled(scene)});`);
        assert.equal(await page.isVisible('#panel'), false);
        await drag(page, { x: 300, y: 300 }, { x: 500, y: 300 });
        const [, pan, tilt, fov] = await lastCallWhenSettled(page, 'onSceneAngle');
        assert.ok(panStep(45.5, pan) < -10, `turned to the left: ${pan}`);
        assert.ok(Math.abs(tilt + 10) < 3 && Math.abs(fov - 89) < 1, `tilt ${tilt}, fov ${fov}`);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('the word shown while a scene loads is in the program\'s language', async () => {
        const page = await openEditorPage(session.browser, `${session.app.url}player/angle.html?tgt=true`);
        await runScripts(page, TARGET_CALLBACKS);
        for (const [code, word] of [['cn', '加载中...'], ['jp', '読み込み中...'], ['en', 'Loading...'], ['xx', 'Loading...']]) {
            await runScripts(page, [`setLanguage('${code}');`]);
            assert.equal(await page.textContent('.psv-loader-text'), word, `language ${code}`);
        }
        await runScripts(page, ["setLanguage('jp');"]);
        await runScripts(page, [`changeScene(${styled(sisterScene(session.pictureUrl))});`]);
        await page.waitForFunction(() => document.body.getAttribute('data-state') === 'shown');
        assert.equal(await page.textContent('.psv-loader-text'), '読み込み中...', 'kept for the scenes that follow');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a new target never shows the one before, however slowly its picture comes', async () => {
        const before = { ...sisterScene(session.pictureUrl), initPan: 90, initTilt: 0 };
        const page = await openShown('angle.html?tgt=true', TARGET_CALLBACKS, `changeScene(${styled(before)});`);
        await runScripts(page, ["setLanguage('en');"]);
        assert.ok(colourNear(await pixelAt(page, 400, 150), BAND_COLOURS[2]), 'the first target shows');
        // The next target's picture is held back until the test lets it come.
        const slowUrl = `${session.pictureUrl}?next`;
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        await page.route('**/pano.png?next', async (route) => {
            await released;
            await route.continue();
        });
        const next = { ...sisterScene(slowUrl), sceneId: 1020, initPan: 270, initTilt: 0 };
        await runScripts(page, [`changeScene(${styled(next)});`]);
        assert.equal(await page.getAttribute('body', 'data-state'), 'loading');
        for (const [x, y] of [[400, 150], [100, 100], [700, 400]]) {
            const pixel = await pixelAt(page, x, y);
            assert.ok(!BAND_COLOURS.some((band) => colourNear(pixel, band)), `no panorama at ${x},${y}: ${pixel}`);
        }
        assert.equal(await page.textContent('.psv-loader-text'), 'Loading...');
        assert.equal(await page.isVisible('.psv-loader-container'), true);
        release();
        await page.waitForFunction(() => document.body.getAttribute('data-state') === 'shown');
        assert.equal(await page.getAttribute('body', 'data-scene'), '1020');
        assert.ok(!colourNear(await pixelAt(page, 400, 150), BAND_COLOURS[2]), 'the new target at its own view');
        assert.equal(await page.isVisible('.psv-loader-container'), false);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a turn not reported yet goes out before the next scene is taken, and none while it loads', async () => {
        const scene = { ...sisterScene(session.pictureUrl), initPan: 45.5, initTilt: -10, initFov: 89 };
        const page = await openShown('angle.html?tgt=true', TARGET_CALLBACKS, `changeScene(${styled(scene)});`);
        await clearCalls(page);
        // A turn, and at once the next scene with the echo the target view asks for after it.
        await page.mouse.move(300, 300);
        await page.mouse.down();
        await page.mouse.move(420, 300, { steps: 4 });
        await page.mouse.up();
        await page.evaluate((next) => {
            window.changeScene(next);
            window.QCefClient.invokeMethod('onSceneTaken', 2);
        }, { ...scene, sceneId: 1010 });
        await waitForCalls(page, 'onSceneTaken');
        // No turn is to be reported after the scene was taken: time for a late one.
        await page.waitForTimeout(600);
        const names = (await programCalls(page)).map((c) => c[0]);
        // A slow machine may report the turn once more while the drag is still going.
        const taken = names.indexOf('onSceneTaken');
        assert.ok(taken >= 1, `a turn, then the scene taken: ${names}`);
        assert.deepEqual(names.slice(0, taken), Array(taken).fill('onSceneAngle'));
        assert.deepEqual(names.slice(taken), ['onSceneTaken']);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});
