// A published tour's scene change in headless chromium over http: a scene
// of tiles the viewer loads one by one fades in from its preview, whatever
// the tiles are doing; without a preview it waits for its tiles, and a scene
// none of whose pictures load is reported while the scene before stays.
//   node e2e/scenechange.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { encodeConfigText } from '../src/configcodec.js';
import { decodePng } from '../tools/png.js';
import { solid, write } from '../tools/testtour.js';
import { launchChromium } from './editorpages.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip } from './testsetup.js';
import { near, screenshotWhen } from './tourchecks.js';
import { DESKTOP, sceneShown } from './visitortour.js';

const WAIT_MS = 90000;

// The preview is drawn in a colour of its own, so that the screen tells
// which of the scene's pictures the viewer shows.
const COLOURS = { hall: [200, 40, 40], tiles: [40, 60, 200], preview: [40, 170, 60] };
const HALL = 1001;
const ROOM = 1002;

// The hall: one picture. The room: a 2:1 panorama of 2 x 2 tiles, which the
// viewer loads one by one, and its preview, as publishing writes them.
function writeTour(folder, playerDir) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    write(folder, `Scene/${HALL}/1/1_1.jpg`, solid(1200, 600, COLOURS.hall));
    for (const [row, col] of [[0, 0], [0, 1], [1, 0], [1, 1]]) {
        write(folder, `Scene/${ROOM}/1/${row}_${col}.jpg`, solid(1024, 512, COLOURS.tiles));
    }
    write(folder, `Scene/${ROOM}/preview.jpg`, solid(512, 256, COLOURS.preview));
    const scene = (id, name, width) => ({
        sceneId: id, sceneName: name, sceneFilePath: `./Scene/${id}/preview.jpg`, thumbnail: '',
        initPan: 180, initTilt: 0, initFov: 90, initNotRotate: true,
        sceneBlockModel: { fileBlockDir: `./Scene/${id}/1/`, sceneWidth: width, sceneHeight: width / 2,
            fileBlockWidth: 1024, fileBlockHeight: 512 },
    });
    const config = {
        title: 'Scene changes',
        params: { scenesArr: [scene(HALL, 'Hall', 1200), scene(ROOM, 'Room', 2048)], groups: [] },
    };
    write(folder, 'Config/config.txt', encodeConfigText(JSON.stringify(config)));
}

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromiumPath = chromiumOrSkip();
const tour = { folder: null, server: null, browser: null };
before(async () => {
    tour.folder = mkdtempSync(join(tmpdir(), 'zlv-scenechange-'));
    writeTour(tour.folder, playerDir);
    tour.server = await serveFolder(tour.folder);
    tour.browser = await launchChromium(chromiumPath);
});
after(async () => {
    await tour.browser?.close();
    await tour.server?.close();
    if (tour.folder) {
        rmSync(tour.folder, { recursive: true, force: true });
    }
});

// The tour on its hall, with what route() asks of the page's requests.
async function openHall(route) {
    const context = await tour.browser.newContext({ viewport: DESKTOP });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    await route(page);
    await page.goto(`${tour.server.url}tour.html`);
    await sceneShown(page, HALL);
    await expectColour(page, COLOURS.hall, 'the hall');
    return page;
}

// Waits until the window shows the colour a quarter in from its top left,
// clear of the title, the strip and the error's box.
async function expectColour(page, colour, what) {
    const at = (png) => {
        const image = decodePng(png);
        return image.pixel(Math.floor(image.width / 4), Math.floor(image.height / 4));
    };
    const shot = await screenshotWhen(page, (png) => near(at(png), colour), Date.now() + WAIT_MS);
    assert.ok(near(at(shot), colour), `${what}: ${colour} on the screen, seen ${at(shot)}`);
}

const goToRoom = (page) => page.evaluate((id) => document.querySelector(`.zlv-strip-item[data-scene="${id}"]`).click(), ROOM);

test('a scene of tiles fades in from its preview while its tiles are still on their way, and they follow', async () => {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const page = await openHall((p) => p.route(`**/Scene/${ROOM}/1/*.jpg`, async (route) => {
        await released;
        await route.continue();
    }));
    try {
        await goToRoom(page);
        await sceneShown(page, ROOM, WAIT_MS);
        await expectColour(page, COLOURS.preview, 'the room\'s preview, its tiles held');
        release();
        await expectColour(page, COLOURS.tiles, 'the room\'s tiles');
        assert.deepEqual(page.errors, []);
    } finally {
        release();
        await page.context().close();
    }
});

test('what a scene change waits for when the preview or the tiles are missing', async (t) => {
    const cases = [
        // [name, missing files, what shows after the change, scene and state after it]
        ['no preview: the tiles, as before', [`**/Scene/${ROOM}/preview.jpg`], COLOURS.tiles, [String(ROOM), 'shown']],
        ['no picture at all: the tour\'s error over the hall',
            [`**/Scene/${ROOM}/preview.jpg`, `**/Scene/${ROOM}/1/*.jpg`], COLOURS.hall, [String(HALL), 'error']],
    ];
    for (const [name, missing, colour, [scene, state]] of cases) {
        await t.test(name, async () => {
            const page = await openHall(async (p) => {
                for (const pattern of missing) {
                    await p.route(pattern, (route) => route.fulfill({ status: 404, body: '' }));
                }
            });
            try {
                await goToRoom(page);
                await page.waitForFunction(([id, s]) => document.body.dataset.scene === id && document.body.dataset.state === s,
                    [scene, state], { timeout: WAIT_MS });
                await expectColour(page, colour, name);
                if (state === 'error') {
                    assert.ok(await page.evaluate(() => document.body.dataset.error), 'the error is described');
                }
            } finally {
                await page.context().close();
            }
        });
    }
});
