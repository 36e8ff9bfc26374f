// The panorama editor page pic.html in headless chromium, driven as the
// program drives it: its call texts in, its callbacks out.
//   node e2e/picpage.test.js --root <application folder>/player
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { BAND_COLOURS, FRONT_COLOUR } from '../tools/testpanorama.js';
import {
    centreOf, centreOnceNear, clearCalls, comesToRest, drag, launchChromium, missingFunctions, near, openEditorPage,
    programCalls, runScripts, waitForCalls,
} from './editorpages.js';
import { colourNear, pixelAt } from './pictures.js';
import { PIC_CALLBACKS, PIC_FUNCTIONS } from './programscripts.js';
import { hallScene, lobbyScene, styled } from './scenefixtures.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('pic.html');

// The view is 800 x 600 with a vertical field of view of 120 degrees.
const FOCAL = 300 / Math.tan(Math.PI / 3);
const DEG = 180 / Math.PI;
const panAtX = (x) => 180 + Math.atan2(x - 400, FOCAL) * DEG;
const tiltAt = (x, y) => Math.atan2(300 - y, Math.hypot(x - 400, FOCAL)) * DEG;

let page;

const hotspot = (id) => page.locator(`[data-drag="hot"][data-hot="${id}"]`);
const call = (text) => runScripts(page, [text]);

before(async () => {
    await session.ready();
    page = await openEditorPage(session.browser, `${session.app.url}player/pic.html`);
    await runScripts(page, PIC_CALLBACKS);
    await call(`initScene(${styled(lobbyScene(session.pictureUrl))});`);
    await page.waitForFunction(() => document.body.getAttribute('data-state') !== 'empty'
        && document.body.getAttribute('data-state') !== 'loading');
});

test('the scene shows at its initial view with every hotspot, its icon and title', async () => {
    assert.equal(await page.getAttribute('body', 'data-state'), 'shown', await page.getAttribute('body', 'data-error'));
    assert.equal(await page.getAttribute('body', 'data-scene'), '1001');
    assert.deepEqual(await missingFunctions(page, PIC_FUNCTIONS), []);
    // Pan 180 is the middle of the picture, as in the published tour.
    assert.ok(colourNear(await pixelAt(page, 400, 120), FRONT_COLOUR), 'the front band in the middle');
    assert.ok(colourNear(await pixelAt(page, 60, 120), BAND_COLOURS[3]), 'the band before it on the left');

    const icon = hotspot(10001).locator('img');
    await page.waitForFunction(() => {
        const img = document.querySelector('[data-hot="10001"] img');
        return img && img.complete && img.naturalWidth === 66;
    });
    assert.match(await icon.getAttribute('src'), /^\.\.\/HotPoint\/static\/change_1_normal\.png$/);
    assert.equal(await hotspot(10001).locator('.zlv-hot-title').textContent(), 'To the hall <b>');
    const at = await centreOf(hotspot(10001));
    assert.ok(near(panAtX(at.x), 150, 1) && near(tiltAt(at.x, at.y), 10, 1), `hotspot at pan 150, tilt 10: ${at.x}, ${at.y}`);

    assert.equal(await page.locator('.zlv-area').count(), 1, 'the area hotspot is a polygon');
    assert.equal(await hotspot(10002).locator('img').count(), 0, 'an area has no icon');
    assert.equal(await page.locator('.zlv-indicator[data-hot="10004"]').count(), 1, 'the indicator');
    assert.deepEqual(page.errors, []);
});

test('the picture of a sliding door lies on its four corners', async () => {
    await hotspot(10003).click();
    const corners = page.locator('[data-drag="corner"][data-hot="10003"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-drag="corner"]').length === 4);
    const topRight = await centreOf(corners.nth(1));
    assert.ok(near(panAtX(topRight.x), 190, 1.5) && near(tiltAt(topRight.x, topRight.y), -12, 1.5), 'top right corner');
    // Just inside the corner: the door's picture, not the panorama.
    assert.ok(colourNear(await pixelAt(page, topRight.x - 12, topRight.y + 12), [200, 0, 200]), 'door picture');

    await clearCalls(page);
    await drag(page, topRight, { x: topRight.x + 40, y: topRight.y - 30 });
    const [report] = await waitForCalls(page, 'onGetPositionArr');
    assert.equal(report[1], 10003);
    assert.equal(report.length, 10, 'eight corner values');
    assert.ok(near(report[4], panAtX(topRight.x + 40), 1.5) && near(report[5], tiltAt(topRight.x + 40, topRight.y - 30), 1.5),
        `the moved corner: ${report}`);
    assert.deepEqual(report.slice(2, 4).map(Math.round), [170, -12], 'the other corners stay');
});

test('a page left alone asks for no frames, and draws again when turned', async () => {
    assert.ok(await comesToRest(page), 'the shown scene stops asking for frames');
    const hotspotX = () => page.evaluate(() => {
        const box = document.querySelector('[data-drag="hot"][data-hot="10001"]').getBoundingClientRect();
        return box.left + box.width / 2;
    });
    const before = await hotspotX();
    // Low on the panorama, away from every hotspot.
    await drag(page, { x: 260, y: 570 }, { x: 160, y: 570 });
    await page.waitForFunction((x) => {
        const box = document.querySelector('[data-drag="hot"][data-hot="10001"]').getBoundingClientRect();
        return box.left + box.width / 2 < x - 50;
    }, before);
    assert.ok(await comesToRest(page), 'the turned scene stops asking for frames');

    // The scene again at its initial view, for the tests that follow.
    await call(`initScene(${styled(lobbyScene(session.pictureUrl))});`);
    await page.waitForFunction((x) => {
        const box = document.querySelector('[data-drag="hot"][data-hot="10001"]');
        return box && Math.abs(box.getBoundingClientRect().left + box.getBoundingClientRect().width / 2 - x) < 1;
    }, before);
});

test('a hotspot dragged with the mouse reports its new pan and tilt', async () => {
    await clearCalls(page);
    const from = await centreOf(hotspot(10001));
    await drag(page, from, { x: 400, y: 300 });
    const [[, id, pan, tilt]] = await waitForCalls(page, 'onSetPos');
    assert.equal(id, 10001);
    assert.ok(near(pan, 180, 1) && near(tilt, 0, 1), `pan ${pan}, tilt ${tilt}`);
    const at = await centreOf(hotspot(10001));
    assert.ok(near(at.x, 400, 3) && near(at.y, 300, 3), 'the icon is where it was dropped');
});

test('a click selects a hotspot, a click on the panorama unselects all', async () => {
    await clearCalls(page);
    await page.mouse.click(400, 300);
    const [[, id, pan, tilt]] = await waitForCalls(page, 'onSetPos');
    assert.equal(id, 10001);
    assert.ok(near(pan, 180, 1) && near(tilt, 0, 1));
    assert.match(await hotspot(10001).locator('img').getAttribute('src'), /change_1_active\.png$/);

    await page.mouse.click(700, 120);
    await waitForCalls(page, 'onUnActiveAllHotSpot');
    assert.match(await hotspot(10001).locator('img').getAttribute('src'), /change_1_normal\.png$/);
    assert.equal((await programCalls(page, 'onSetPos')).length, 1, 'the empty click reported no hotspot');
});

test('hotspots placed by the program land where it says and report their place', async () => {
    await clearCalls(page);
    await call(`addNewHotByDrag('10005', '../HotPoint/dynamic/common_1_normal.png', `
        + `'../HotPoint/dynamic/common_1_active.png', '400', '200', "New spot", 1, 0, '66')`);
    const [[, id, pan, tilt]] = await waitForCalls(page, 'onSetPos');
    assert.equal(id, 10005);
    assert.ok(near(pan, 180, 1) && near(tilt, tiltAt(400, 200), 1), `pan ${pan}, tilt ${tilt}`);
    assert.equal(await hotspot(10005).locator('.zlv-hot-title').textContent(), 'New spot');
    // Its breathing is set; on a slow machine the two breaths may be over already.
    assert.ok(await hotspot(10005).evaluate((e) => e.classList.contains('zlv-dynamic')
        && getComputedStyle(e.querySelector('img')).animationName !== 'none'), 'a dynamic style moves');
    assert.match(await hotspot(10005).locator('img').getAttribute('src'), /common_1_active\.png$/, 'selected');

    await clearCalls(page);
    await call("addSlideDoorHotByDrag('10006', '../HotPoint/static/slidingdoor_1_normal.png', '200', '300')");
    const [door] = await waitForCalls(page, 'onGetPositionArr');
    const [[, doorId, doorPan]] = await programCalls(page, 'onSetPos');
    assert.equal(doorId, 10006);
    assert.ok(near(doorPan, panAtX(200), 1), `door at ${doorPan}`);
    const corners = door.slice(2);
    assert.ok(corners[0] < doorPan && corners[2] > doorPan && corners[1] > corners[5], `corners around it: ${corners}`);
});

// The screen box of an element with all it holds (a title may stand outside its hotspot's box).
const screenBox = (selector) => page.evaluate((s) => {
    const element = document.querySelector(s);
    const rects = [element, ...element.querySelectorAll('*')].map((e) => e.getBoundingClientRect())
        .filter((r) => r.width > 0 && r.height > 0);
    return {
        left: Math.min(...rects.map((r) => r.left)), top: Math.min(...rects.map((r) => r.top)),
        right: Math.max(...rects.map((r) => r.right)), bottom: Math.max(...rects.map((r) => r.bottom)),
    };
}, selector);
const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

test('a new sliding door or picture map stands clear of the icon and title where it is asked for', async () => {
    const taken = await screenBox('#psv-marker-hot-10001');
    const at = await centreOf(hotspot(10001));
    for (const id of ['10011', '10012']) {
        await clearCalls(page);
        await call(`addSlideDoorHotByDrag('${id}', '../HotPoint/static/slidingdoor_1_normal.png', '${at.x}', '${at.y}')`);
        await waitForCalls(page, 'onGetPositionArr');
        const picture = await screenBox(`#psv-marker-door-${id}`);
        const icon = await screenBox(`#psv-marker-hot-${id}`);
        assert.ok(apart(picture, taken), `door ${id} ${JSON.stringify(picture)} over ${JSON.stringify(taken)}`);
        assert.ok(apart(icon, taken), `door icon ${id} ${JSON.stringify(icon)} over ${JSON.stringify(taken)}`);
    }
    // The second stays clear of the first one's picture too.
    assert.ok(apart(await screenBox('#psv-marker-door-10011'), await screenBox('#psv-marker-door-10012')),
        'the two doors overlap');
    await call("removeHot('10011')");
    await call("removeHot('10012')");
    await page.waitForFunction(() => !document.querySelector('[data-hot="10012"]'));
});

test('an area is drawn on the sphere and reported with its corners', async () => {
    await clearCalls(page);
    await call("changeDomHotToArea('10005', '1')");
    await page.waitForFunction(() => document.querySelector('.zlv-drawing'));
    const points = [{ x: 300, y: 80 }, { x: 500, y: 80 }, { x: 500, y: 180 }];
    for (const p of points) {
        await page.mouse.click(p.x, p.y);
    }
    await page.waitForFunction(() => document.querySelectorAll('[data-drag="vertex"][data-hot="10005"]').length === 3);
    await page.locator('[data-drag="vertex"][data-hot="10005"]').first().click();
    const [[, id, areaData, index, drawArray, uv]] = await waitForCalls(page, 'onChangeFocus');
    assert.equal(id, 10005);
    const pairs = areaData.split(',').map(Number);
    assert.equal(pairs.length, 6);
    points.forEach((p, i) => {
        assert.ok(near(pairs[2 * i], panAtX(p.x), 1.5) && near(pairs[2 * i + 1], tiltAt(p.x, p.y), 1.5),
            `corner ${i}: ${pairs.slice(2 * i, 2 * i + 2)}`);
    });
    assert.equal(index, '0,1,2');
    assert.equal(drawArray.split(',').length, 9);
    assert.equal(uv.split(',').length, 6);
    const [[, , pan, tilt]] = await programCalls(page, 'onSetPos');
    const pans = [pairs[0], pairs[2], pairs[4]];
    const tilts = [pairs[1], pairs[3], pairs[5]];
    assert.ok(pan > Math.min(...pans) && pan < Math.max(...pans) && tilt > Math.min(...tilts) && tilt < Math.max(...tilts),
        `the area is placed inside its corners: ${pan}, ${tilt}`);
    assert.equal(await page.locator('.zlv-area').count(), 2);

    // Its corners stay editable.
    await clearCalls(page);
    const corner = page.locator('[data-drag="vertex"][data-hot="10005"]').nth(2);
    const from = await centreOf(corner);
    await drag(page, from, { x: from.x + 60, y: from.y + 40 });
    const [[, , moved]] = await waitForCalls(page, 'onChangeFocus');
    const movedPairs = moved.split(',').map(Number);
    assert.deepEqual(movedPairs.slice(0, 4), pairs.slice(0, 4), 'the other corners stay');
    assert.ok(near(movedPairs[4], panAtX(from.x + 60), 1.5) && near(movedPairs[5], tiltAt(from.x + 60, from.y + 40), 1.5),
        `the moved corner: ${movedPairs.slice(4)}`);
});

test('an indicator is shown, moved and reported', async () => {
    await clearCalls(page);
    await call("changeIndicator('10001', '1')");
    const [[, id, pan, tilt, offsetX, offsetY]] = await waitForCalls(page, 'onIndicator');
    assert.equal(id, 10001);
    assert.ok(near(pan, 180, 1) && near(tilt, 10, 1), `indicator above the hotspot: ${pan}, ${tilt}`);
    assert.ok(Number.isInteger(offsetX) && Number.isInteger(offsetY) && offsetY < 0);

    const from = await centreOf(page.locator('.zlv-indicator[data-hot="10001"]'));
    await drag(page, from, { x: 600, y: from.y });
    const moved = await waitForCalls(page, 'onIndicator', 2);
    assert.ok(near(moved[1][2], panAtX(600), 1.5), `moved to ${moved[1]}`);

    await call("changeIndicator('10001', '0')");
    await page.waitForFunction(() => !document.querySelector('.zlv-indicator[data-hot="10001"]'));
});

test('titles, icons, text-only and removal follow the program', async () => {
    await call("changePicTitle('10001', 'Hall')");
    await call("changeHotPic('10001', '../HotPoint/dynamic/common_1_normal.png', '../HotPoint/dynamic/common_1_active.png', 1)");
    await call("setHotPic('10004', true)");
    await call("removeHot('10006')");
    await page.waitForFunction(() => !document.querySelector('[data-hot="10006"]'));
    assert.equal(await hotspot(10001).locator('.zlv-hot-title').textContent(), 'Hall');
    assert.match(await hotspot(10001).locator('img').getAttribute('src'), /dynamic\/common_1_normal\.png$/);
    assert.equal(await hotspot(10004).locator('img').count(), 0, 'text only');
    assert.equal(await hotspot(10004).locator('.zlv-hot-title').textContent(), 'Note');
    // An emptied title is one blank: the hotspot keeps a mark to click.
    await call("changePicTitle('10004', ' ')");
    await page.waitForFunction(() => !document.querySelector('[data-hot="10004"] .zlv-hot-title'));
    assert.ok((await hotspot(10004).boundingBox()).width > 30, 'a text hotspot without text stays visible');

    // Calls about hotspots the page does not have change nothing.
    await call("removeHot('99999')");
    await call("changePicTitle('99999', 'x')");
    await call("changeIndicator('99999', '1')");

    await clearCalls(page);
    await call("changeFocus('10002', '1')");
    await page.waitForFunction(() => document.querySelectorAll('[data-drag="vertex"][data-hot="10002"]').length === 4);
    assert.deepEqual(await programCalls(page), [], 'a focus from the program is not reported back');
    // Turned to the focused hotspot.
    await centreOnceNear(page, '[data-drag="hot"][data-hot="10002"]', { x: 400, y: 300 }, 3);
});

test('a scene change replaces the panorama and its hotspots', async () => {
    await call(`changeScene(${styled(hallScene(`${session.app.url}player/test/pano.png`))});`);
    await page.waitForFunction(() => document.body.getAttribute('data-scene') === '1002'
        && document.querySelector('[data-hot="10010"]'));
    assert.equal(await page.locator('[data-hot="10001"]').count(), 0);
    assert.ok(colourNear(await pixelAt(page, 400, 120), BAND_COLOURS[2]), 'pan 90 is two bands left of the middle');
    assert.deepEqual(page.errors, []);
});

test('a scene whose picture cannot be read is reported by the page, and the next one shows', async () => {
    await call(`changeScene(${styled(lobbyScene(`${session.app.url}player/test/missing.png`))});`);
    await page.waitForFunction(() => document.body.getAttribute('data-state') === 'error');
    assert.ok(await page.getAttribute('body', 'data-error'), 'the error is described');
    assert.equal(await page.locator('[data-hot]').count(), 0, 'no hotspots of a scene not shown');
    page.errors.length = 0;

    await call(`changeScene(${styled(hallScene(`${session.app.url}player/test/pano.png`))});`);
    await page.waitForFunction(() => document.body.getAttribute('data-state') === 'shown'
        && document.querySelector('[data-hot="10010"]'));
});

// Hotspots the program adds one after another at one point (as it does
// for several added from the same place) spread out so that each icon and
// title can be seen and clicked.
test('hotspots added at the same point do not cover each other', async () => {
    const added = [
        ['20001', 'Stairs to the gallery'],
        ['20002', '大厅入口处的楼梯'],
        ['20003', 'ロビーの入口'],
    ];
    for (const [id, title] of added) {
        await clearCalls(page);
        await call(`addNewHotByDrag('${id}', '../HotPoint/dynamic/common_1_normal.png', `
            + `'../HotPoint/dynamic/common_1_active.png', '400', '300', "${title}", 0, 0, '66')`);
        const [[, reported]] = await waitForCalls(page, 'onSetPos');
        assert.equal(String(reported), id);
    }
    await page.waitForFunction((ids) => ids.every((id) => {
        const img = document.querySelector(`[data-drag="hot"][data-hot="${id}"] img`);
        return img && img.complete && img.naturalWidth > 0;
    }), added.map(([id]) => id));

    // Each hotspot's box on the screen: its element with the icon and title in it.
    const boxes = await page.evaluate(() => [...document.querySelectorAll('[data-drag="hot"]')].map((element) => {
        const parts = [element, ...element.querySelectorAll('*')].map((e) => e.getBoundingClientRect())
            .filter((r) => r.width > 0 && r.height > 0);
        return {
            id: element.getAttribute('data-hot'),
            left: Math.min(...parts.map((r) => r.left)),
            top: Math.min(...parts.map((r) => r.top)),
            right: Math.max(...parts.map((r) => r.right)),
            bottom: Math.max(...parts.map((r) => r.bottom)),
        };
    }));
    const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const fresh = boxes.filter((b) => added.some(([id]) => id === b.id));
    assert.equal(fresh.length, added.length);
    for (const a of fresh) {
        for (const b of boxes) {
            assert.ok(a.id === b.id || !overlap(a, b), `${a.id} covers ${b.id}: ${JSON.stringify([a, b])}`);
        }
    }
    assert.deepEqual(page.errors, []);
});

// The program opens its pages from files, and the scene's pictures are files
// of the project (the engine lets local pages read local files).
test('from files, as the program opens it, the scene, its icons and a door picture show', async () => {
    const fileBrowser = await launchChromium(session.chromium, ['--allow-file-access-from-files']);
    try {
        const fileOf = (path) => pathToFileURL(join(session.app.dir, path)).href;
        const filePage = await openEditorPage(fileBrowser, fileOf('player/pic.html'));
        const scene = lobbyScene(fileOf('player/test/pano.png'));
        scene.hots = scene.hots.filter((h) => h.id === 10001 || h.id === 10003);
        scene.hots[1].data = [{ src: fileOf('HotPoint/static/slidingdoor_1_active.png') }];
        await runScripts(filePage, PIC_CALLBACKS);
        await runScripts(filePage, [`initScene(${styled(scene)});`]);
        await filePage.waitForFunction(() => document.body.getAttribute('data-state') === 'shown'
            && document.querySelector('[data-hot="10001"] img').naturalWidth === 66);
        assert.ok(colourNear(await pixelAt(filePage, 400, 120), FRONT_COLOUR), 'the panorama');
        await filePage.locator('[data-drag="hot"][data-hot="10003"]').click();
        const topRight = await centreOf(filePage.locator('[data-drag="corner"]').nth(1));
        assert.ok(colourNear(await pixelAt(filePage, topRight.x - 12, topRight.y + 12), [200, 0, 200]), 'door picture');
        assert.deepEqual(filePage.errors, []);
    } finally {
        await fileBrowser.close();
    }
});
