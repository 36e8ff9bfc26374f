// One generated visitor tour (tools/testtour.js writeVisitorTour) served over
// http and one headless chromium, made before a test file's tests and gone
// after them. The returned object holds folder, server and browser.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { writeVisitorTour } from '../tools/testtour.js';
import { launchChromium } from './editorpages.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip } from './testsetup.js';

export function useVisitorTour(folderPrefix) {
    const playerDir = builtPlayerRoot('assets/zlvtour.js');
    const chromiumPath = chromiumOrSkip();
    const tour = { folder: null, server: null, browser: null };
    before(async () => {
        tour.folder = mkdtempSync(join(tmpdir(), folderPrefix));
        writeVisitorTour(tour.folder, playerDir);
        tour.server = await serveFolder(tour.folder);
        tour.browser = await launchChromium(chromiumPath);
    });
    after(async () => {
        await tour.browser?.close();
        await tour.server?.close();
        if (tour.folder)
            rmSync(tour.folder, { recursive: true, force: true });
    });
    return tour;
}

// Waits until the page shows scene id (or an error), then checks that it
// reports no error.
export async function sceneShown(page, id, timeoutMs = 60000) {
    await page.waitForFunction((scene) => {
        const state = document.body.dataset.state;
        return state === 'error' || (state === 'shown' && document.body.dataset.scene === String(scene));
    }, id, { timeout: timeoutMs });
    assert.equal(await page.evaluate(() => document.body.dataset.error || null), null);
}

export const DESKTOP = { width: 1280, height: 720 };

// A page of the tour (useVisitorTour's); configText hands it another
// configuration.
export async function openVisitorTour(tour, { viewport = DESKTOP, configText = null, url = `${tour.server.url}tour.html`,
    mobile = false } = {}) {
    const context = await tour.browser.newContext({ viewport, hasTouch: mobile, isMobile: mobile });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    if (configText !== null) {
        await page.route('**/Config/config.txt', (route) => route.fulfill({ status: 200, contentType: 'text/plain',
            body: configText }));
    }
    await page.goto(url);
    await sceneShown(page, 1001);
    return page;
}

export const box = (page, selector) => page.evaluate((s) => {
    const element = document.querySelector(s);
    if (!element || element.hidden) {
        return null;
    }
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom } : null;
}, selector);

export const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
export const inside = (inner, outer, slack = 0.5) => inner.left >= outer.left - slack && inner.top >= outer.top - slack
    && inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;
