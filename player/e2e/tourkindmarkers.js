// A published tour whose scene holds one new hotspot of each kind, in
// headless chromium served from 127.0.0.1: every hotspot shows a marker
// whose picture loads, and no two kinds show the same picture (compared by
// address and by what is drawn).
//   node e2e/tourkindmarkers.js --root <output folder> --expect <file.json> [--shot <file.png> [--shot-size 1920x1080]]
// The expectations name the page, the scene and the markers:
//   { "page": "kinds.html", "scene": 1001, "markers": [{ "id": 10001, "kind": "changeScene" }, ...] }
// Exit code 77 when chromium is not installed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

import { serveFolder } from './staticserver.js';
import { chromiumOrSkip, withPage } from './testsetup.js';
import { sceneSettled, waitFor } from './tourchecks.js';

function argument(name, required = true) {
    const at = process.argv.indexOf(name);
    if (at < 0 || !process.argv[at + 1]) {
        if (!required) {
            return null;
        }
        console.error('usage: node e2e/tourkindmarkers.js --root <output folder> --expect <file.json> [--shot <file.png> [--shot-size 1920x1080]]');
        process.exit(2);
    }
    return process.argv[at + 1];
}

const root = resolve(argument('--root'));
const expected = JSON.parse(readFileSync(argument('--expect'), 'utf8'));
const shot = argument('--shot', false);
const [shotWidth, shotHeight] = (argument('--shot-size', false) || '1280x720').split('x').map(Number);
const chromium = chromiumOrSkip();

let server;
before(async () => { server = await serveFolder(root); });
after(async () => { await server.close(); });

// Each marker's picture: its address, whether it loaded, and its pixels
// drawn at 32 x 32 (the tour's own files: the canvas may read them).
const markerPictures = (ids) => `(() => Object.fromEntries(${JSON.stringify(ids)}.map((id) => {
    const marker = document.querySelector('.zlv-hot[data-hot="' + id + '"]');
    const picture = marker && marker.querySelector('.zlv-hot-normal');
    if (!picture || !picture.complete || picture.naturalWidth === 0) {
        return [id, null];
    }
    const canvas = document.createElement('canvas');
    canvas.width = 32;
    canvas.height = 32;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0, 32, 32);
    return [id, { kind: marker.getAttribute('data-kind'), src: new URL(picture.src).pathname, pixels: Array.from(context.getImageData(0, 0, 32, 32).data).join() }];
})))()`;

test('every kind shows a marker of its own', async () => {
    await withPage(chromium, { contextOptions: { viewport: { width: shotWidth, height: shotHeight } } }, async (page) => {
        await page.goto(server.url + encodeURI(expected.page));
        await waitFor(page, sceneSettled(expected.scene));
        const ids = expected.markers.map((m) => m.id);
        await waitFor(page, `Object.values(${markerPictures(ids)}).every((p) => p !== null)`);
        const pictures = await page.evaluate(markerPictures(ids));
        if (shot) {
            await page.screenshot({ path: shot });
        }
        const kindOf = Object.fromEntries(expected.markers.map((m) => [m.id, m.kind]));
        const entries = Object.entries(pictures);
        for (const [id, picture] of entries) {
            assert.equal(picture.kind, kindOf[id], `the marker of ${id} says its kind`);
        }
        for (const [i, [id, picture]] of entries.entries()) {
            for (const [otherId, other] of entries.slice(i + 1)) {
                const pair = `${kindOf[id]} (${picture.src}) and ${kindOf[otherId]} (${other.src})`;
                assert.notEqual(picture.src, other.src, `${pair} show the same picture`);
                assert.notEqual(picture.pixels, other.pixels, `${pair} look alike`);
            }
        }
    });
    const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
    assert.deepEqual(missing, [], 'every file the page asked for was served');
});
