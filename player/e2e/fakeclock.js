// The visitor tour on playwright's fake clock: its time stands still except
// where a test moves it on, so that what the tour does after so many seconds
// is checked without waiting for them. The page's loading runs on the real
// clock meanwhile.
import assert from 'node:assert/strict';

import { BUSY_MACHINE_WAIT_MS } from './editorpages.js';
import { sceneShown } from './visitortour.js';

// Moves the fake clock on in steps of stepMs until the page says so
// (predicate: a function run in the page, given arg). limitMs: at most this
// much of the page's time, else until the busy machine's wait runs out.
export async function stepClockUntil(page, predicate, what, { limitMs = Infinity, arg = undefined, stepMs = 20 } = {}) {
    const deadline = Date.now() + BUSY_MACHINE_WAIT_MS;
    let moved = 0;
    while (!await page.evaluate(predicate, arg)) {
        assert.ok(Date.now() < deadline, `${what}: not reached`);
        assert.ok(moved < limitMs, `${what}: not reached within ${limitMs} ms of the page's time`);
        await page.clock.runFor(stepMs);
        moved += stepMs;
    }
}

// A page of the tour (useVisitorTour's) with that configuration, its time
// standing still, its first scene shown. contextOptions are playwright's
// (isMobile, hasTouch...); initScript runs in the page before the tour's
// scripts.
export async function openOnFakeClock(tour, { viewport, configText, contextOptions = {}, initScript = null }) {
    const context = await tour.browser.newContext({ viewport, ...contextOptions });
    const page = await context.newPage();
    if (initScript) {
        await page.addInitScript(initScript);
    }
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    await page.route('**/Config/config.txt', (route) => route.fulfill({ status: 200, contentType: 'text/plain',
        body: configText }));
    const start = Date.parse('2026-01-01T00:00:00Z');
    await page.clock.install({ time: start });
    await page.clock.pauseAt(start + 3600 * 1000);
    await page.goto(`${tour.server.url}tour.html`);
    await stepClockUntil(page, () => document.body.dataset.state !== 'loading', 'the first scene');
    await sceneShown(page, 1001);
    return page;
}
