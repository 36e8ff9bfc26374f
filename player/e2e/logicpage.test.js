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

// Hall leads to Garden (a long title) and Roof, Garden back to Hall; nothing leads to the
// Cellar, whose only switch has lost its target.
const TOUR = {
    title: 'Map test',
    params: {
        scenesArr: [
            scene(1001, 'Hall', [{ id: 10001, type: 'text', title: 'Note', pan: 0, tilt: 0 },
                sw(10002, 'To the garden behind the old boat house', 1002), sw(10003, 'Up', 1003)]),
            scene(1002, 'Garden', [sw(10004, 'Back', 1001)]),
            scene(1003, 'Roof <b>', []),
            scene(1004, 'Cellar', [sw(10005, 'Loose', null)]),
        ],
    },
};

// A tour too large for labels on its arrows: every scene with two switches
// to scenes picked at random, all with the Hall's thumbnail.
function largeTour(sceneCount) {
    let seed = 7;
    const pick = () => {
        seed = (seed * 16807) % 2147483647;
        return 2001 + (seed % sceneCount);
    };
    const scenesArr = [];
    for (let i = 0; i < sceneCount; ++i) {
        const hots = [sw(20001 + 2 * i, `Way ${i}a`, pick()), sw(20002 + 2 * i, `Way ${i}b`, pick())];
        scenesArr.push({ ...scene(2001 + i, `Room ${i}`, hots), thumbnail: './Scene/1001/thumbnail.png' });
    }
    return { title: 'Large map test', params: { scenesArr } };
}
const LARGE_TOUR = largeTour(400);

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
    writeFileSync(join(tour, 'Config', 'large.txt'), encodeConfig(LARGE_TOUR));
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
        // No arrow's title runs under a scene, where its ends would be hidden.
        const labels = await page.$$eval('.zlv-edge-label', (all) => all.map((l) => ({
            text: l.textContent, box: l.getBoundingClientRect().toJSON(),
        })));
        assert.equal(labels.length, 3);
        for (const { text, box } of labels) {
            for (const b of boxes) {
                assert.ok(box.right <= b.left || b.right <= box.left || box.bottom <= b.top || b.bottom <= box.top,
                    `the title "${text}" runs under a scene`);
            }
        }
        assert.ok(labels.some((l) => l.text.startsWith('To the') && l.text.endsWith('…')), JSON.stringify(labels));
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

    test('a large map: pointing at an arrow names its switches, a click on it and on a scene chooses them, thumbnails show once zoomed in', async () => {
        const page = await openMap([], 'en', `${session.app.url}tour/Config/large.txt`);
        assert.equal(await page.getAttribute('body', 'data-state'), 'shown');
        assert.equal(await page.getAttribute('body', 'data-scenes'), String(LARGE_TOUR.params.scenesArr.length));
        // The whole map in view: its scenes too small for their pictures.
        assert.equal(await page.locator('.zlv-node image').count(), 0);
        for (let i = 0; i < 8; ++i) {
            await page.click('#tools button[name="zoomIn"]');
        }
        const pictures = await page.$$eval('.zlv-node image', (all) => all.map((p) => p.getAttribute('href')));
        assert.ok(pictures.length > 0 && pictures.length < LARGE_TOUR.params.scenesArr.length, String(pictures.length));
        assert.ok(pictures.every((p) => p === `${session.app.url}tour/Scene/1001/thumbnail.png`));

        // The middle of an arrow in view that nothing lies on.
        const arrow = await page.evaluate(() => {
            const map = document.getElementById('map').getBoundingClientRect();
            for (const edge of document.querySelectorAll('.zlv-edge')) {
                const line = edge.querySelector('.zlv-edge-hit');
                const mid = line.getPointAtLength(line.getTotalLength() / 2);
                const at = new DOMPoint(mid.x, mid.y).matrixTransform(line.getScreenCTM());
                if (at.x > map.left + 5 && at.x < map.right - 5 && at.y > map.top + 5 && at.y < map.bottom - 5
                    && document.elementFromPoint(at.x, at.y)?.closest('.zlv-edge') === edge) {
                    return { from: Number(edge.dataset.from), to: Number(edge.dataset.to), x: at.x, y: at.y };
                }
            }
            return null;
        });
        assert.ok(arrow, 'an arrow in view');
        const from = LARGE_TOUR.params.scenesArr.find((s) => s.sceneId === arrow.from);
        const to = LARGE_TOUR.params.scenesArr.find((s) => s.sceneId === arrow.to);
        const titles = from.hots.filter((h) => h.target.sceneId === arrow.to).map((h) => h.title);
        await page.mouse.move(arrow.x, arrow.y);
        const selector = `.zlv-edge[data-from="${arrow.from}"][data-to="${arrow.to}"]`;
        await page.waitForFunction((s) => document.querySelector(s).querySelector('title'), selector);
        assert.equal(await page.textContent(`${selector} title`), titles.join(', '));
        await page.mouse.click(arrow.x, arrow.y);
        assert.equal(await page.textContent('#side .zlv-panel-title'), from.sceneName);
        assert.match(await page.textContent('#side h3'), new RegExp(`${to.sceneName}$`));
        assert.deepEqual(await page.$$eval('#side form', (all) => all.map((f) => Number(f.dataset.hotspotId))),
            from.hots.filter((h) => h.target.sceneId === arrow.to).map((h) => h.id));
        assert.ok(await page.$(`${selector}.zlv-selected`));

        const node = await page.evaluate(() => {
            const map = document.getElementById('map').getBoundingClientRect();
            for (const n of document.querySelectorAll('.zlv-node')) {
                const box = n.querySelector('.zlv-node-frame').getBoundingClientRect();
                const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
                if (x > map.left && x < map.right && y > map.top && y < map.bottom && Number(n.dataset.sceneId) !== 2001
                    && document.elementFromPoint(x, y)?.closest('.zlv-node') === n) {
                    return { id: Number(n.dataset.sceneId), x, y };
                }
            }
            return null;
        });
        assert.ok(node, 'a scene in view');
        await page.mouse.click(node.x, node.y);
        const index = LARGE_TOUR.params.scenesArr.findIndex((s) => s.sceneId === node.id);
        assert.deepEqual(await waitForCalls(page, 'onPanoChangeCallback'), [['onPanoChangeCallback', index]]);
        assert.ok(await page.$(`.zlv-node.zlv-selected[data-scene-id="${node.id}"]`));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a configuration that cannot be read is reported on the page', async () => {
        const page = await openMap([], 'en', `${session.app.url}tour/Config/missing.txt`);
        assert.equal(await page.getAttribute('body', 'data-state'), 'error');
        assert.match(await page.textContent('#summary'), /cannot be shown/);
        await page.context().close();
    });
});
