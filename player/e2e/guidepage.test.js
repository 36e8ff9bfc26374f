// The guide page guide.html in headless chromium, driven as the program
// drives it: key points recorded at the view, shown, focused and moved.
//   node e2e/guidepage.test.js --root <application folder>/player
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import {
    centreOf, centreOnceNear, clearCalls, drag, missingFunctions, near, openEditorPage, programCalls, runScripts,
    waitForCalls,
} from './editorpages.js';
import { GUIDE_CALLBACKS, GUIDE_FUNCTIONS } from './programscripts.js';
import { hallScene, lobbyScene, styled } from './scenefixtures.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('guide.html');


// The project's key points as the program sends them (styled JSON).
const PROJECT_POINTS = [
    { id: -20000, title: 'Door', sceneId: '1001', pos: { pan: 150, tilt: 5, fov: 90 }, duration: 5 },
    { id: -35000, title: 'Hall', sceneId: '1002', pos: { pan: 30, tilt: 0, fov: 100 }, duration: 1 },
    { id: -20001, title: 'Window', sceneId: '1001', pos: { pan: 215, tilt: -5, fov: 70 }, duration: 8 },
    { id: -20002, title: 'New', sceneId: '1001', duration: 5 },
];

async function waitShown(page, sceneId) {
    await page.waitForFunction((id) => document.body.getAttribute('data-state') === 'shown'
        && document.body.getAttribute('data-scene') === String(id), sceneId);
}

async function openGuidePage(points) {
    const page = await openEditorPage(session.browser, `${session.app.url}player/guide.html`);
    await runScripts(page, GUIDE_CALLBACKS);
    await runScripts(page, [`changeScene(${styled(lobbyScene(session.pictureUrl))});`,
        `changeGuideArr(${styled(points)});`, "setLanguage('en');"]);
    await waitShown(page, 1001);
    return page;
}

const shownMarks = (page) => page.$$eval('.zlv-key', (marks) => marks.map((m) => [
    Number(m.getAttribute('data-key')), m.querySelector('.zlv-key-no').textContent,
    (m.querySelector('.zlv-key-title') || { textContent: '' }).textContent,
]));

describe('the guide page', () => {
    let page;
    before(async () => {
        page = await openGuidePage(PROJECT_POINTS);
    });

    test('defines what the program calls and shows the scene\'s points numbered in tour order', async () => {
        assert.deepEqual(await missingFunctions(page, GUIDE_FUNCTIONS), []);
        await page.waitForSelector('.zlv-key');
        // The hall's point and the point without a view are not shown.
        assert.deepEqual(await shownMarks(page), [[-20000, '1', 'Door'], [-20001, '3', 'Window']]);
        assert.equal(await page.textContent('#record'), 'Record key point');
        assert.deepEqual(await programCalls(page), []);
    });

    test('records a key point at the view shown, with an id no point of the project has', async () => {
        await clearCalls(page);
        await page.click('#record');
        const [[method, id, title, pan, tilt, fov, sceneId]] = await waitForCalls(page, 'onAddNewGuide');
        assert.equal(method, 'onAddNewGuide');
        assert.ok(Number.isInteger(id) && id < -35000, `a page id below every known one: ${id}`);
        assert.equal(title, 'Key point 5');
        // The scene opens at its initial view.
        assert.ok(near(pan, 180, 0.5) && near(tilt, 0, 0.5) && near(fov, 120, 0.5), `${pan}, ${tilt}, ${fov}`);
        assert.equal(sceneId, 1001);
        await page.waitForSelector(`.zlv-key[data-key="${id}"].zlv-selected`);

        // A second one after turning: another id, the new view.
        await drag(page, { x: 500, y: 300 }, { x: 300, y: 300 });
        // The drag's last reports are to come in before the calls are cleared.
        await page.waitForTimeout(300);
        await clearCalls(page);
        await page.click('#record');
        const [[, id2, title2, pan2]] = await waitForCalls(page, 'onAddNewGuide');
        assert.ok(id2 < id, `${id2} below ${id}`);
        assert.equal(title2, 'Key point 6');
        assert.ok(!near(pan2, 180, 5), `turned away from 180: ${pan2}`);
    });

    test('a click on a mark focuses its point and turns to its view', async () => {
        await clearCalls(page);
        // Turn to the door's mark first so that it lies in view.
        await runScripts(page, ['changeFocus(-20000, true);']);
        const [[, id, title, pan, tilt, fov, sceneId]] = await waitForCalls(page, 'onChangeFocus');
        assert.deepEqual([id, title, pan, tilt, fov, sceneId], [-20000, 'Door', 150, 5, 90, 1001]);

        await clearCalls(page);
        const mark = page.locator('.zlv-key[data-key="-20000"]');
        const at = await centreOf(mark);
        await page.mouse.click(at.x, at.y);
        const calls = await waitForCalls(page, 'onChangeFocus');
        assert.deepEqual(calls[0].slice(1), [-20000, 'Door', 150, 5, 90, 1001]);
        assert.deepEqual(await programCalls(page, 'onMovePosition'), []);
        assert.equal(await mark.getAttribute('class'), 'zlv-key zlv-selected');
    });

    test('a point without a view takes the view shown when the program focuses it', async () => {
        await clearCalls(page);
        await runScripts(page, ['changeFocus(-20002, true);']);
        const [[, id, title, pan, tilt, fov]] = await waitForCalls(page, 'onChangeFocus');
        assert.equal(id, -20002);
        assert.equal(title, 'New');
        // Still looking at the door.
        assert.ok(near(pan, 150, 1) && near(tilt, 5, 1) && near(fov, 90, 1), `${pan}, ${tilt}, ${fov}`);
        await page.waitForSelector('.zlv-key[data-key="-20002"]');
        // A point of a scene that is not shown is not focused here.
        await clearCalls(page);
        await runScripts(page, ['changeFocus(-35000, true);']);
        // Nothing is to be reported: time for a report to come.
        await page.waitForTimeout(300);
        assert.deepEqual(await programCalls(page), []);
    });

    test('dragging a mark moves its point and reports the new view', async () => {
        await runScripts(page, ['changeFocus(-20000, true);']);
        await waitForCalls(page, 'onChangeFocus');
        await clearCalls(page);
        // The turn to the point moves its mark to the middle on a later frame.
        const at = await centreOnceNear(page, '.zlv-key[data-key="-20000"]', { x: 400, y: 300 }, 3);
        await drag(page, at, { x: at.x + 120, y: at.y + 60 });
        const [[, id, , pan, tilt, fov]] = await waitForCalls(page, 'onMovePosition');
        assert.equal(id, -20000);
        assert.ok(pan > 150 + 5 && tilt < 5 - 2, `moved right and down: ${pan}, ${tilt}`);
        assert.equal(fov, 90);
        const [focus] = await waitForCalls(page, 'onChangeFocus');
        assert.deepEqual(focus.slice(1, 6), [-20000, 'Door', pan, tilt, 90]);
    });

    test('another scene and a new guide array: the marks follow, the language too', async () => {
        await runScripts(page, [`changeScene(${styled(hallScene(session.pictureUrl))});`]);
        await waitShown(page, 1002);
        await page.waitForFunction(() => document.querySelectorAll('.zlv-key').length === 1);
        assert.deepEqual(await shownMarks(page), [[-35000, '2', 'Hall']]);

        await runScripts(page, [`changeGuideArr(${styled(PROJECT_POINTS.slice(1))});`, "setLanguage('cn');"]);
        await page.waitForFunction(() => document.querySelector('.zlv-key .zlv-key-no').textContent === '1');
        assert.equal(await page.textContent('#record'), '记录导览点');
        await runScripts(page, ['changeGuideArr([]);']);
        await page.waitForFunction(() => document.querySelectorAll('.zlv-key').length === 0);
        assert.deepEqual(page.errors, []);
    });
});

describe('a page opened before the program has defined its callbacks', () => {
    test('records nothing without a scene and only logs a point made before the callbacks', async () => {
        const page = await openEditorPage(session.browser, `${session.app.url}player/guide.html`);
        assert.equal(await page.isDisabled('#record'), true);
        await runScripts(page, [`changeScene(${styled(lobbyScene(session.pictureUrl))});`]);
        await waitShown(page, 1001);
        await page.click('#record');
        await page.waitForSelector('.zlv-key');
        assert.deepEqual(await programCalls(page), []);
        await page.context().close();
    });
});
