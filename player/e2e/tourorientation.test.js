// The gyroscope and VR buttons on a touch phone whose browser asks the
// visitor before it reports the device's orientation (it has
// DeviceOrientationEvent.requestPermission and reports nothing until asked):
// both buttons show at once, a press asks, an allowed press switches the
// feature on and a refused one tells the visitor in the tour's language.
//   node e2e/tourorientation.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { writeSkinnedTour } from '../tools/testtour.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { sceneSettled, waitFor } from './tourchecks.js';

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromium = chromiumOrSkip();

let folder;
let server;
before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'zlv-tourorientation-'));
    writeSkinnedTour(folder, playerDir);
    writeSkinnedTour(join(folder, 'zh'), playerDir);
    // A tour published in Chinese.
    const page = join(folder, 'zh', 'tour.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('<html lang="en">', '<html lang="zh">'));
    server = await serveFolder(folder);
});
after(async () => {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
});

const PHONE = { viewport: { width: 390, height: 844 }, screen: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// The browser's own question, as the page finds it: it answers `answer`
// and counts the times it was asked (window.askedForOrientation).
async function withAskingBrowser(contextOptions, answer, tour, use) {
    await withPage(chromium, { contextOptions }, async (page) => {
        await page.addInitScript((state) => {
            window.askedForOrientation = 0;
            // The last orientation the page was told, seen before the tour's own listeners.
            window.addEventListener('deviceorientation', (event) => { window.reportedAlpha = event.alpha; });
            window.DeviceOrientationEvent.requestPermission = () => {
                window.askedForOrientation += 1;
                return Promise.resolve(state);
            };
        }, answer);
        await page.goto(`${server.url}${tour}`);
        await waitFor(page, sceneSettled(1001));
        await use(page);
    });
}

const shownButtons = `[...document.querySelectorAll('.zlv-nav-button')].filter((b) => !b.hidden)
    .map((b) => b.getAttribute('data-key')).filter((key) => key === 'gyroscope' || key === 'VRModel')`;

async function press(page, key) {
    await page.locator(`.zlv-nav-button[data-key="${key}"]`).tap();
}

test('allowed: both buttons show before any report, the press asks once, gyroscope and VR switch on', async () => {
    await withAskingBrowser(PHONE, 'granted', 'tour.html', async (page) => {
        assert.deepEqual(await page.evaluate(shownButtons), ['VRModel', 'gyroscope'], 'offered before any report');
        assert.equal(await page.evaluate('window.askedForOrientation'), 0, 'nobody asked before a press');
        assert.equal(await page.evaluate("document.body.getAttribute('data-orientation-permission')"), 'ask');

        await press(page, 'gyroscope');
        await waitFor(page, "document.querySelector('.zlv-nav-button[data-key=\"gyroscope\"]').classList.contains('zlv-on')");
        assert.equal(await page.evaluate("document.body.getAttribute('data-orientation-permission')"), 'granted');
        assert.equal(await page.evaluate('window.askedForOrientation'), 1);
        assert.equal(await page.evaluate("document.querySelector('.zlv-overlay').hidden"), true, 'nothing to tell');

        // Once allowed, the view follows the device.
        const devtools = await page.context().newCDPSession(page);
        await devtools.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: 90, gamma: 0 });
        await waitFor(page, 'window.reportedAlpha === 0');
        const before = await page.evaluate("Number(document.body.getAttribute('data-pan'))");
        await devtools.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 40, beta: 90, gamma: 0 });
        await waitFor(page, `Math.abs(Number(document.body.getAttribute('data-pan')) - ${before}) > 20`);
        await press(page, 'gyroscope');
        await waitFor(page, "!document.querySelector('.zlv-nav-button[data-key=\"gyroscope\"]').classList.contains('zlv-on')");

        await press(page, 'VRModel');
        await waitFor(page, "document.body.hasAttribute('data-vr')");
    });
});

test('refused: the press asks, nothing switches on, and the visitor is told in the tour\'s language', async () => {
    for (const [tour, words] of [['tour.html', /not allowed/], ['zh/tour.html', /未获准/]]) {
        await withAskingBrowser(PHONE, 'denied', tour, async (page) => {
            for (const key of ['gyroscope', 'VRModel']) {
                await press(page, key);
                await waitFor(page, "document.querySelector('.zlv-overlay').getAttribute('data-kind') === 'notice'");
                const shown = await page.evaluate(() => ({
                    text: document.querySelector('.zlv-overlay-notice').textContent,
                    permission: document.body.getAttribute('data-orientation-permission'),
                    on: document.querySelector('.zlv-nav-button[data-key="gyroscope"]').classList.contains('zlv-on'),
                    vr: document.body.hasAttribute('data-vr'),
                }));
                assert.match(shown.text, words, `${tour}, ${key}: ${shown.text}`);
                assert.deepEqual([shown.permission, shown.on, shown.vr], ['denied', false, false], `${tour}, ${key}`);
                await page.locator('.zlv-overlay-close').tap();
                await waitFor(page, "document.querySelector('.zlv-overlay').hidden");
            }
        });
    }
});
