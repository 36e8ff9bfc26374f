// The stepping of a page's fake clock (fakeclock.js) in headless chromium,
// on a page of its own: a wait of many steps is one call into the page,
// however slowly a busy machine answers each call, and each step still runs
// every frame and timer that falls due in it.
//   node e2e/fakeclock.test.js --root <application folder>/player
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { launchChromium } from './editorpages.js';
import { stepClockUntil } from './fakeclock.js';
import { chromiumOrSkip } from './testsetup.js';

const ORIGIN = 'http://zlv-fakeclock.test';

// Counts its animation frames; window.late is set by a timer 30 s on;
// window.fetched once the text asked for on the real clock has come.
const PAGE = `<!DOCTYPE html><html><body><script>
window.frames = 0;
const frame = () => { window.frames += 1; requestAnimationFrame(frame); };
requestAnimationFrame(frame);
window.start = Date.now();
setTimeout(() => { window.late = Date.now(); }, 30000);
fetch('${ORIGIN}/text.txt').then((r) => r.text()).then((text) => { window.fetched = text; });
</script></body></html>`;

const chromium = chromiumOrSkip();
let browser = null;
before(async () => {
    browser = await launchChromium(chromium);
});
after(async () => {
    await browser?.close();
});

// A page on its fake clock, standing still; calls counts what the test
// asks of the page and its clock.
async function openPage() {
    const page = await (await browser.newContext()).newPage();
    await page.route(`${ORIGIN}/**`, (route) => route.fulfill(route.request().url().endsWith('.txt')
        ? { contentType: 'text/plain', body: 'here' } : { contentType: 'text/html', body: PAGE }));
    await page.clock.install({ time: Date.parse('2026-01-01T00:00:00Z') });
    await page.clock.pauseAt(Date.parse('2026-01-01T01:00:00Z'));
    await page.goto(`${ORIGIN}/page.html`);
    page.calls = 0;
    for (const [target, name] of [[page, 'evaluate'], [page.clock, 'runFor'], [page.clock, 'fastForward']]) {
        const call = target[name].bind(target);
        target[name] = (...args) => {
            page.calls += 1;
            return call(...args);
        };
    }
    return page;
}

const moved = (page) => page.evaluate(() => Date.now() - window.start);

test('a wait of many steps is one call into the page, and every frame and timer of its time runs', async () => {
    const page = await openPage();
    try {
        await stepClockUntil(page, () => window.late !== undefined, 'the late timer');
        assert.equal(page.calls, 1, 'calls into the page for 1500 steps');
        const time = await moved(page);
        assert.ok(time >= 30000 && time < 30020, `stopped at the step the timer fell in, not at ${time}`);
        const frames = await page.evaluate(() => window.frames);
        assert.ok(Math.abs(frames - time / 16) <= 2, `${frames} frames in ${time} ms of the page's time`);
    } finally {
        await page.context().close();
    }
});

// [what, predicate, arg, step, the page's time it stops at]
const STOPS = [
    ['a function given its argument', (ms) => Date.now() - window.start >= ms, 1000, 100, 1000],
    ['an expression', 'Date.now() - window.start >= 1000', undefined, 100, 1000],
    ['an argument of many values', ([a, b]) => Date.now() - window.start >= a + b, [450, 100], 100, 600],
    ['a condition that holds at once', () => true, undefined, 100, 0],
    ['the text loaded on the real clock', () => window.fetched === 'here', undefined, 20, null],
];

test('a wait stops at the first step where the page says so', async () => {
    for (const [what, predicate, arg, stepMs, stop] of STOPS) {
        const page = await openPage();
        try {
            await stepClockUntil(page, predicate, what, { arg, stepMs });
            if (stop !== null) {
                assert.equal(await moved(page), stop, what);
            }
            assert.equal(await page.evaluate(predicate, arg), true, what);
        } finally {
            await page.context().close();
        }
    }
});

test('a wait not reached within its limit of the page\'s time fails, saying so', async () => {
    const page = await openPage();
    try {
        await assert.rejects(stepClockUntil(page, 'window.never === true', 'never', { limitMs: 500, stepMs: 100 }),
            /never: not reached within 500 ms of the page's time/);
        assert.equal(await moved(page), 500);
    } finally {
        await page.context().close();
    }
});
