// The published tour's page in headless chromium, on a small generated tour:
// a scene of one picture shows, a text hotspot shows its text as text, a link
// hotspot opens its page in the pop-up, and a broken configuration is
// reported on the page.
//   node e2e/tourpage.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { SINGLE_COLOUR, writeTestTour } from '../tools/testtour.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { clickMarker, middleColour, near, sceneSettled, screenshotWhen, waitFor } from './tourchecks.js';

const PAGE_TIMEOUT_MS = 180000;

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromium = chromiumOrSkip();

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'zlv-tour-')); });
after(() => { rmSync(folder, { recursive: true, force: true }); });

async function withTour(name, options, use) {
    const root = join(folder, name);
    writeTestTour(root, playerDir, options);
    const server = await serveFolder(root);
    try {
        await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
            await page.goto(`${server.url}tour.html`);
            await use(page);
        });
    } finally {
        await server.close();
    }
}

const overlay = `(() => {
    const box = document.querySelector('.zlv-overlay');
    const frame = box.querySelector('iframe');
    return {
        hidden: box.hidden,
        kind: box.getAttribute('data-kind'),
        title: box.querySelector('.zlv-overlay-title').textContent,
        text: box.querySelector('.zlv-overlay-content').textContent,
        markup: box.querySelector('.zlv-overlay-content i') !== null,
        frame: frame ? frame.src : null,
        sandbox: frame ? frame.getAttribute('sandbox') : null,
    };
})()`;

test('a one-picture scene shows, and its text and link hotspots open', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    await withTour('good', {}, async (page) => {
        await waitFor(page, sceneSettled(1001));
        assert.equal(await page.evaluate("document.body.getAttribute('data-error')"), null);
        const shot = await screenshotWhen(page, (png) => near(middleColour(png), SINGLE_COLOUR), deadline);
        assert.ok(near(middleColour(shot), SINGLE_COLOUR), `the picture shows, got ${middleColour(shot)}`);

        await clickMarker(page, 10001);
        await waitFor(page, "!document.querySelector('.zlv-overlay').hidden");
        assert.deepEqual(await page.evaluate(overlay),
            { hidden: false, kind: 'text', title: 'Note', text: 'Line <i>one</i>', markup: false, frame: null, sandbox: null },
            'the text is shown as text');
        await page.evaluate("document.querySelector('.zlv-overlay-close').click(), true");
        assert.equal((await page.evaluate(overlay)).hidden, true, 'the close button closes the pop-up');

        await clickMarker(page, 10002);
        await waitFor(page, "!document.querySelector('.zlv-overlay').hidden");
        const shown = await page.evaluate(overlay);
        assert.deepEqual([shown.kind, shown.title], ['page', 'Info']);
        assert.match(shown.frame, /^http:\/\/127\.0\.0\.1:\d+\/PDF\/info\.html$/);
        assert.equal(shown.sandbox, 'allow-scripts allow-forms allow-popups', 'a file of the tour, in an origin of its own');
        const frame = page.frames().find((f) => f.url().endsWith('/PDF/info.html'))
            ?? await page.waitForEvent('framenavigated', (f) => f.url().endsWith('/PDF/info.html'));
        await frame.waitForSelector('#info');
    });
});

test('a broken configuration is reported on the page', async () => {
    await withTour('broken', { configText: 'not a tour configuration' }, async (page) => {
        await waitFor(page, "document.body.getAttribute('data-state') === 'error'");
        const reported = await page.evaluate(`({
            error: document.body.getAttribute('data-error'),
            shown: !document.querySelector('.zlv-error').hidden,
            message: document.querySelector('.zlv-error').textContent,
        })`);
        assert.match(reported.error, /config/);
        assert.equal(reported.shown, true, 'the message is visible');
        assert.ok(reported.message.includes(reported.error), reported.message);
    });
});
