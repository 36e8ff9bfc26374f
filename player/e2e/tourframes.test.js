// What the published tour shows in frames, served over HTTP as tours are:
// nothing a file of the tour holds reaches the tour's page (its
// window.__pwned stays unset). A PDF of the tour shows as a PDF; a "PDF"
// that is a web page is not shown; a web page of the tour runs in a
// sandbox of an origin of its own; a page of another site still works.
//   node e2e/tourframes.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { writeTestTour, write } from '../tools/testtour.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { clickMarker, sceneSettled, waitFor } from './tourchecks.js';

const PAGE_TIMEOUT_MS = 180000;

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromium = chromiumOrSkip();

// A page whose script tells that it ran, and reaches for every window above it.
const HOSTILE = '<!DOCTYPE html><body><script>document.body.setAttribute("data-ran", "yes");'
    + 'for (const w of [parent, top, opener]) { try { w.__pwned = true; } catch (e) {} }</script></body>';
// A page of another site that needs its own origin's storage.
const FOREIGN = '<!DOCTYPE html><body><script>localStorage.setItem("k", "stored");'
    + 'document.body.setAttribute("data-works", localStorage.getItem("k"));'
    + 'try { parent.__pwned = true; } catch (e) {}</script></body>';
// The smallest PDF a viewer opens.
function pdf() {
    const objects = ['<< /Type /Catalog /Pages 2 0 R >>', '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
        '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>'];
    let text = '%PDF-1.4\n';
    const offsets = objects.map((object, i) => {
        const at = text.length;
        text += `${i + 1} 0 obj\n${object}\nendobj\n`;
        return at;
    });
    const xref = text.length;
    text += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
    text += offsets.map((at) => `${String(at).padStart(10, '0')} 00000 n \n`).join('');
    text += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
    return text;
}

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'zlv-frames-')); });
after(() => { rmSync(folder, { recursive: true, force: true }); });

const overlay = () => `(() => {
    const box = document.querySelector('.zlv-overlay');
    const frame = box.querySelector('iframe');
    return {
        kind: box.hidden ? null : box.getAttribute('data-kind'),
        text: box.querySelector('.zlv-overlay-content').textContent,
        frame: frame ? frame.src : null,
        sandbox: frame ? frame.getAttribute('sandbox') : null,
        frameHeight: frame ? frame.getBoundingClientRect().height : 0,
        screenHeight: window.innerHeight,
    };
})()`;

async function open(page, id, kind) {
    await clickMarker(page, id);
    await waitFor(page, `${overlay()}.kind === '${kind}'`);
    return page.evaluate(overlay());
}

async function close(page) {
    await page.click('.zlv-overlay-close');
    await waitFor(page, "document.querySelector('.zlv-overlay').hidden");
}

// The frame whose address matches, once it is there.
async function frameWhere(page, matches) {
    return page.frames().find((f) => matches(f.url()))
        ?? page.waitForEvent('framenavigated', { predicate: (f) => matches(f.url()), timeout: PAGE_TIMEOUT_MS });
}

const pwned = (page) => page.evaluate('window.__pwned === undefined ? null : window.__pwned');

test('no frame of the tour reaches the tour page; each kind still shows', async () => {
    const foreignRoot = join(folder, 'elsewhere');
    write(foreignRoot, 'page.html', FOREIGN);
    const foreign = await serveFolder(foreignRoot);
    const root = join(folder, 'tour');
    writeTestTour(root, playerDir, {
        hots: [
            { id: 10003, type: 'pdf', pan: 150, tilt: 20, title: 'Guide', isUrl: true, url_target: false, value: './PDF/guide.pdf' },
            { id: 10004, type: 'pdf', pan: 170, tilt: 20, title: 'Fake', isUrl: true, url_target: false, value: './PDF/evil.html' },
            { id: 10005, type: 'url', pan: 190, tilt: 20, title: 'Own', isUrl: true, url_target: false, value: './Photo/1/evil.html' },
            { id: 10006, type: 'url', pan: 210, tilt: 20, title: 'Site', isUrl: true, url_target: false, value: `${foreign.url}page.html` },
        ],
        files: { 'PDF/guide.pdf': pdf(), 'PDF/evil.html': HOSTILE, 'Photo/1/evil.html': HOSTILE },
    });
    const server = await serveFolder(root);
    try {
        await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
            await page.goto(`${server.url}tour.html`);
            await waitFor(page, sceneSettled(1001));

            // A real PDF: its bytes, typed as a PDF, in the browser's viewer.
            let shown = await open(page, 10003, 'document');
            assert.match(shown.frame, /^blob:http:\/\/127\.0\.0\.1:\d+\//, `the PDF is shown from ${shown.frame}`);
            assert.equal(shown.sandbox, null, 'a sandboxed frame shows no PDF; the type of the bytes keeps them one');
            assert.ok(shown.frameHeight >= shown.screenHeight / 2,
                `the PDF has the room a page has: ${shown.frameHeight} of ${shown.screenHeight} pixels high`);
            await frameWhere(page, (url) => url.startsWith('chrome-extension://')); // the browser's PDF viewer
            await close(page);

            // A "PDF" that is a web page: not shown, nothing of it runs.
            shown = await open(page, 10004, 'notice');
            assert.match(shown.text, /not a PDF/);
            assert.ok(await server.answered((r) => r.path === '/PDF/evil.html', PAGE_TIMEOUT_MS), 'it was read');
            await close(page);

            // A web page of the tour: it runs, in an origin of its own.
            shown = await open(page, 10005, 'page');
            assert.equal(shown.sandbox, 'allow-scripts allow-forms allow-popups');
            assert.ok(shown.frameHeight >= shown.screenHeight / 2, `${shown.frameHeight} of ${shown.screenHeight} pixels high`);
            const own = await frameWhere(page, (url) => url.endsWith('/Photo/1/evil.html'));
            await own.waitForSelector('body[data-ran="yes"]', { state: 'attached' });
            await close(page);

            // Another site's page keeps its own origin and its storage.
            shown = await open(page, 10006, 'page');
            assert.ok(shown.sandbox.split(' ').includes('allow-same-origin'), shown.sandbox);
            assert.ok(shown.sandbox.split(' ').includes('allow-scripts'), shown.sandbox);
            const site = await frameWhere(page, (url) => url.endsWith('/page.html'));
            await site.waitForSelector('body[data-works="stored"]', { state: 'attached' });
            await close(page);

            assert.equal(await pwned(page), null, 'nothing reached the tour page');
        });
    } finally {
        await server.close();
        await foreign.close();
    }
});
