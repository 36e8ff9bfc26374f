// The visitor tour on playwright's fake clock: its time stands still except
// where a test moves it on, so that what the tour does after so many seconds
// is checked without waiting for them. The page's loading runs on the real
// clock meanwhile.
import assert from 'node:assert/strict';

import { sceneShown } from './visitortour.js';

// How far a wait may move the page's time when its caller sets no limit:
// far beyond any of the tour's timers, and far beyond what its loading takes
// at PAGE_TIME_PACE.
export const PAGE_TIME_LIMIT_MS = 10 * 60 * 1000;

// The page's time moves at most this many times as fast as the real one
// while a wait steps it, as it did when each step was a call of the test:
// its loading, which runs on the real clock, still comes within a few of
// its seconds. A busy machine only steps it slower.
export const PAGE_TIME_PACE = 2;

// The longest a step waits, in real time, for the page's own work of the
// real clock (its loading, decoding, drawing) to run before it.
const IDLE_WAIT_MS = 20;

// Runs in the page, given as source: moves its fake clock on stepMs at a
// time until check(arg) holds or limitMs of its time have passed, every
// frame and timer of each step run as they fall due. Before each step the
// page's own pending work of the real clock runs, as it did between the
// calls of a test. Resolves with whether check held, how far the time
// moved, and the page's body as it stood.
async function stepInPage(check, arg, stepMs, limitMs, pace, idleWaitMs) {
    const { controller, builtins } = globalThis.__pwClock;
    const realNow = () => builtins.performance.now();
    const idle = () => new Promise((resolve) => builtins.requestIdleCallback(() => resolve(), { timeout: idleWaitMs }));
    const sleep = (ms) => new Promise((resolve) => builtins.setTimeout(resolve, ms));
    const started = realNow();
    let moved = 0;
    for (;;) {
        if (await check(arg)) {
            return { reached: true, moved };
        }
        if (moved >= limitMs) {
            return { reached: false, moved, body: document.body.cloneNode(false).outerHTML };
        }
        const ahead = moved / pace - (realNow() - started);
        await (ahead >= 1 ? sleep(ahead) : idle());
        await controller.runFor(stepMs);
        moved += stepMs;
    }
}

// Moves the fake clock on in steps of stepMs until the page says so
// (predicate: a function run in the page, given arg, or an expression),
// within one call into the page, however slowly a busy machine answers
// each. limitMs: at most this much of the page's time. Only the page's own
// frame is moved on, and a document loaded later starts from the time the
// test's own calls of page.clock have set.
export async function stepClockUntil(page, predicate, what,
    { limitMs = PAGE_TIME_LIMIT_MS, arg = undefined, stepMs = 20 } = {}) {
    const check = typeof predicate === 'function' ? predicate.toString() : `() => (${predicate})`;
    const { reached, moved, body } = await page.evaluate(`(${stepInPage})(${check}, ${JSON.stringify(arg) ?? 'undefined'}, `
        + `${stepMs}, ${limitMs}, ${PAGE_TIME_PACE}, ${IDLE_WAIT_MS})`);
    assert.ok(reached, `${what}: not reached within ${moved} ms of the page's time; the page's body: ${body}`);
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
