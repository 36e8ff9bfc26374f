// The relationship map logic.html in headless chromium, driven as the
// program drives it: its callbacks defined by the program's own script
// texts, then ajax() with the configuration's address and the language.
//   node e2e/logicpage.test.js --root <application folder>/player
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { encodeConfig } from '../src/configcodec.js';
import { encodePng } from '../tools/png.js';
import { missingFunctions, openEditorPage, programCalls, runScripts, waitForCalls } from './editorpages.js';
import { LOGIC_CALLBACKS, LOGIC_FUNCTIONS } from './programscripts.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('logic.html');

const sw = (id, title, target) => ({
    id, type: 'changeScene', title, pan: 10, tilt: 0, ...(target ? { target: { sceneId: target, pan: 180 } } : {}),
});
const scene = (id, name, hots) => ({ sceneId: id, sceneName: name, thumbnail: `./Scene/${id}/thumbnail.png`, hots });

// Hall leads to Garden and Roof, Garden back to Hall; nothing leads to the
// Cellar, whose only switch has lost its target.
const TOUR = {
    title: 'Map test',
    params: {
        scenesArr: [
            scene(1001, 'Hall', [{ id: 10001, type: 'text', title: 'Note', pan: 0, tilt: 0 },
                sw(10002, 'To garden', 1002), sw(10003, 'Up', 1003)]),
            scene(1002, 'Garden', [sw(10004, 'Back', 1001)]),
            scene(1003, 'Roof <b>', []),
            scene(1004, 'Cellar', [sw(10005, 'Loose', null)]),
        ],
    },
};

let configUrl;

before(async () => {
    await session.ready();
    const tour = join(session.app.dir, 'tour');
    mkdirSync(join(tour, 'Config'), { recursive: true });
    writeFileSync(join(tour, 'Config', 'config.txt'), encodeConfig(TOUR));
    for (const s of TOUR.params.scenesArr) {
        mkdirSync(join(tour, 'Scene', String(s.sceneId)), { recursive: true });
        writeFileSync(join(tour, 'Scene', String(s.sceneId), 'thumbnail.png'),
            encodePng(2, 1, new Uint8Array([200, 0, 0, 0, 200, 0])));
    }
    configUrl = `${session.app.url}tour/Config/config.txt`;
});

async function openMap(beforeAjax = [], language = 'en', address = configUrl) {
    const page = await openEditorPage(session.browser, `${session.app.url}player/logic.html`);
    await runScripts(page, LOGIC_CALLBACKS);
    await runScripts(page, beforeAjax);
    await runScripts(page, [`ajax('${address}','${language}')`]);
    await page.waitForFunction(() => ['shown', 'error'].includes(document.body.getAttribute('data-state')));
    return page;
}

const edges = (page) => page.$$eval('.zlv-edge', (all) => all.map((e) => `${e.dataset.from}>${e.dataset.to}`).sort());

describe('the relationship map', () => {
    test('draws every scene with its thumbnail and name, every switch as an arrow, and marks the unreached', async () => {
        const page = await openMap();
        assert.equal(await page.getAttribute('body', 'data-state'), 'shown');
        assert.deepEqual(await missingFunctions(page, LOGIC_FUNCTIONS), []);
        const nodes = await page.$$eval('.zlv-node', (all) => all.map((n) => ({
            id: n.dataset.sceneId,
            name: n.querySelector('.zlv-node-name').textContent,
            picture: n.querySelector('image').getAttribute('href'),
        })));
        assert.deepEqual(nodes.map((n) => n.name), ['Hall', 'Garden', 'Roof <b>', 'Cellar']);
        assert.ok(nodes.every((n) => n.picture === `${session.app.url}tour/Scene/${n.id}/thumbnail.png`), JSON.stringify(nodes));
        assert.deepEqual(await edges(page), ['1001>1002', '1001>1003', '1002>1001']);
        assert.equal(await page.getAttribute('body', 'data-unreached'), '1004');
        assert.deepEqual(await page.$$eval('.zlv-unreached', (all) => all.map((n) => n.dataset.sceneId)), ['1004']);
        assert.match(await page.textContent('#unreached'), /Cellar/);
        // Scenes do not lie on one another.
        const boxes = await page.$$eval('.zlv-node-frame', (all) => all.map((r) => r.getBoundingClientRect().toJSON()));
        for (let i = 0; i < boxes.length; ++i) {
            for (let j = i + 1; j < boxes.length; ++j) {
                const [a, b] = [boxes[i], boxes[j]];
                assert.ok(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top,
                    `scenes ${i} and ${j} overlap`);
            }
        }
        assert.deepEqual(await programCalls(page), []);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('choosing a scene reports its index; setPanoIndex before ajax chooses it again', async () => {
        let page = await openMap();
        await page.click('.zlv-node[data-scene-id="1002"]');
        assert.deepEqual(await waitForCalls(page, 'onPanoChangeCallback'), [['onPanoChangeCallback', 1]]);
        await page.context().close();

        page = await openMap(['setPanoIndex(2)'], 'cn');
        assert.equal(await page.textContent('#side .zlv-panel-title'), 'Roof <b>');
        assert.ok(await page.$('.zlv-node.zlv-selected[data-scene-id="1003"]'));
        assert.match(await page.textContent('#side'), /通往本场景的切换/);
        assert.deepEqual(await programCalls(page), []);
        await page.context().close();
    });

    test('a switch renamed and given another target is reported and redrawn', async () => {
        const page = await openMap();
        await page.click('.zlv-edge[data-from="1001"][data-to="1003"] .zlv-edge-hit', { force: true });
        const form = page.locator('#side form[data-hotspot-id="10003"]');
        await form.locator('input[name="title"]').fill('To the cellar');
        await form.locator('select[name="target"]').selectOption('1004');
        await form.locator('button[type="submit"]').click();
        assert.deepEqual(await waitForCalls(page, 'onEditCallback'), [['onEditCallback', 1001, 2, 'To the cellar', 1004]]);
        assert.deepEqual(await edges(page), ['1001>1002', '1001>1004', '1002>1001']);
        assert.equal(await page.getAttribute('body', 'data-unreached'), '1003');

        // A rename alone keeps the target.
        await page.click('.zlv-node[data-scene-id="1002"]');
        const back = page.locator('#side form[data-hotspot-id="10004"]');
        await back.locator('input[name="title"]').fill('Home');
        await back.locator('button[type="submit"]').click();
        assert.deepEqual((await waitForCalls(page, 'onEditCallback', 2))[1], ['onEditCallback', 1002, 0, 'Home', 1001]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a switch opens in the scene editor; a switch without target can be given one', async () => {
        const page = await openMap();
        await page.click('#unreached .zlv-chip[data-scene-id="1004"]');
        const loose = page.locator('#side form[data-hotspot-id="10005"]');
        assert.equal(await loose.locator('select[name="target"]').inputValue(), '');
        await loose.locator('button.zlv-edit').click();
        assert.deepEqual(await waitForCalls(page, 'onEditEventCallback'), [['onEditEventCallback', 10005]]);
        await loose.locator('select[name="target"]').selectOption('1001');
        await loose.locator('button[type="submit"]').click();
        assert.deepEqual((await waitForCalls(page, 'onEditCallback'))[0], ['onEditCallback', 1004, 0, 'Loose', 1001]);
        assert.ok((await edges(page)).includes('1004>1001'));
        await page.context().close();
    });

    test('a configuration that cannot be read is reported on the page', async () => {
        const page = await openMap([], 'en', `${session.app.url}tour/Config/missing.txt`);
        assert.equal(await page.getAttribute('body', 'data-state'), 'error');
        assert.match(await page.textContent('#summary'), /cannot be shown/);
        await page.context().close();
    });
});
