// A published tour in headless chromium, served from 127.0.0.1 as tours are
// used, and opened from the disk as a double-click opens it (a file://
// address): the first scene's tiles load and show, and a click on a scene
// switch brings the second scene at the switch's target view. From the disk
// without the scripts publishing writes for it, the page says in the tour's
// language what to do.
//   node e2e/publishedtour.test.js --root <output folder> --expect <file.json>
// The expectations file names the page, the title and the scenes with the
// colour the middle of the window must show:
//   { "page": "tour.html", "title": "...",
//     "first": { "scene": 1001, "colour": [r, g, b] },
//     "switch": { "hotspot": 10001, "scene": 1002, "colour": [r, g, b] } }
// Exit code 77 when chromium is not installed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { findChromium, withPage } from './headlesschromium.js';
import { serveFolder } from './staticserver.js';
import { clickMarker, middleColour, near, sceneSettled } from './tourchecks.js';

const SKIPPED = 77;
const PAGE_TIMEOUT_MS = 240000;

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at < 0 || !process.argv[at + 1]) {
        console.error('usage: node e2e/publishedtour.test.js --root <output folder> --expect <file.json>');
        process.exit(2);
    }
    return process.argv[at + 1];
}

const root = resolve(argument('--root'));
const expected = JSON.parse(readFileSync(argument('--expect'), 'utf8'));
if (!existsSync(join(root, expected.page))) {
    console.error(`no ${expected.page} in ${root}`);
    process.exit(1);
}
const chromium = findChromium();
if (!chromium) {
    console.log('chromium is not installed: skipped');
    process.exit(SKIPPED);
}

let server;
before(async () => { server = await serveFolder(root); });
after(async () => { await server.close(); });

// The middle of the window shows the scene's colour once its tiles are drawn
// (they arrive one by one, after the scene is set).
async function expectScene(page, { scene, colour }, deadline, { served = true } = {}) {
    await page.waitFor(sceneSettled(scene));
    const error = await page.evaluate("document.body.getAttribute('data-error')");
    assert.equal(error, null, `scene ${scene} shown without error`);
    const shot = await page.screenshotWhen((png) => near(middleColour(png), colour), deadline);
    assert.ok(near(middleColour(shot), colour),
        `scene ${scene}: colour ${colour} in the middle, got ${middleColour(shot)}`);
    if (!served) {
        return;
    }
    const tiles = server.requests.filter((r) => r.path.startsWith(`/Scene/${scene}/1/`));
    assert.ok(tiles.length > 0, `tiles of scene ${scene} were requested`);
    assert.deepEqual(tiles.filter((r) => r.status !== 200), [], `every tile of scene ${scene} was served`);
}

test('the tour opens on its first scene and a switch leads to the second', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
        await page.navigate(server.url + encodeURI(expected.page));
        await expectScene(page, expected.first, deadline);

        const shown = await page.evaluate(`({
            documentTitle: document.title,
            title: document.querySelector('.zlv-title').textContent,
            strip: [...document.querySelectorAll('.zlv-strip-item')].map((item) => item.getAttribute('data-scene')),
        })`);
        assert.equal(shown.documentTitle, expected.title, 'the page title');
        assert.equal(shown.title, expected.title, 'the title bar');
        assert.deepEqual(shown.strip, [String(expected.first.scene), String(expected.switch.scene)], 'the scene strip');

        await clickMarker(page, expected.switch.hotspot);
        await expectScene(page, expected.switch, deadline);
    });
    // Icons, thumbnails, tiles, scripts: everything the page asked for is in
    // the tour.
    const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
    assert.deepEqual(missing, [], 'every file the page asked for was served');
    assert.ok(server.requests.some((r) => r.path.startsWith('/HotPoint/')), 'hotspot icons were loaded');
});

test('the tour opens from the disk, as a double-click opens it', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
        await page.navigate(pathToFileURL(join(root, expected.page)).href);
        await expectScene(page, expected.first, deadline, { served: false });
        assert.equal(await page.evaluate('document.title'), expected.title, 'the page title');
        await clickMarker(page, expected.switch.hotspot);
        await expectScene(page, expected.switch, deadline, { served: false });
    });
});

test('where the tour cannot read its files from the disk, it says what to do in its language', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'zlv-local-tour-'));
    try {
        cpSync(root, copy, { recursive: true });
        // As a browser that refuses even scripts beside the page would leave it.
        rmSync(join(copy, 'Config', 'config.js'));
        await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
            await page.navigate(pathToFileURL(join(copy, expected.page)).href);
            await page.waitFor("document.body.getAttribute('data-state') === 'error'");
            const shown = await page.evaluate(`({
                local: document.body.hasAttribute('data-local-files'),
                language: document.documentElement.lang,
                text: document.querySelector('.zlv-error').textContent,
                visible: !document.querySelector('.zlv-error').hidden,
            })`);
            assert.ok(shown.local, 'the failure is the disk\'s');
            assert.equal(shown.language, expected.language, 'the page is in the tour\'s language');
            assert.ok(shown.visible, 'the advice is shown');
            assert.ok(shown.text.includes(expected.advice), `the advice in the tour's language: ${shown.text}`);
        });
    } finally {
        rmSync(copy, { recursive: true, force: true });
    }
});
