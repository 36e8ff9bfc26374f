// What the published-tour tests ask of the tour page in chromium (a
// playwright page).
import { decodePng } from '../tools/png.js';

const COLOUR_TOLERANCE = 28;

export const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= COLOUR_TOLERANCE);

// The colour in the middle of a screenshot.
export function middleColour(png) {
    const image = decodePng(png);
    return image.pixel(Math.floor(image.width / 2), Math.floor(image.height / 2));
}

// Script: the page has settled on a scene, or reports an error.
export const sceneSettled = (id) => `(() => {
    const state = document.body && document.body.getAttribute('data-state');
    return state === 'error' || (state === 'shown' && document.body.getAttribute('data-scene') === '${id}');
})()`;

// Script: the centre of a hotspot's marker once the viewer has placed it
// inside the window, else null.
export const markerCentre = (id) => `(() => {
    const marker = document.getElementById('psv-marker-${id}');
    if (!marker || !marker.classList.contains('psv-marker--visible')) {
        return null;
    }
    const box = marker.getBoundingClientRect();
    const inside = box.width > 0 && box.left >= 0 && box.top >= 0
        && box.right <= innerWidth && box.bottom <= innerHeight;
    return inside ? { x: box.left + box.width / 2, y: box.top + box.height / 2 } : null;
})()`;

// Waits, checking every 250 ms, until the script expression is true in the
// page; an expression that throws (an element not there yet) counts as false.
export function waitFor(page, expression) {
    return page.waitForFunction(`(() => { try { return (${expression}); } catch (e) { return false; } })()`,
        undefined, { polling: 250 });
}

async function settleAnimations(page) {
    // Endless ones (a dynamic hotspot's pulse) never finish.
    await page.evaluate(() => Promise.all(document.getAnimations()
        .filter((a) => a.effect && a.effect.getComputedTiming().iterations !== Infinity)
        .map((a) => a.finished)).then(() => true, () => true));
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
}

// Screenshots (PNG bytes) until accept(shot, previousShot) takes one, or
// deadline (ms since the epoch) has passed: then the last one is returned,
// for the caller's checks to describe. Fades and tiles arriving one by one
// change the picture after the page has settled.
export async function screenshotWhen(page, accept, deadline) {
    let shot = null;
    for (;;) {
        await settleAnimations(page);
        const previous = shot;
        shot = await page.screenshot();
        if (accept(shot, previous) || Date.now() > deadline) {
            return shot;
        }
        await page.waitForTimeout(200);
    }
}

// The viewer takes a click that comes within this time of the one before as
// the second half of a double click, not as a click of its own.
const VIEWER_DOUBLE_CLICK_MS = 300;

// Clicks a hotspot's marker as a user would, once it is in view; returns once
// the next click in the viewer counts as a click again. That wait runs on the
// page's own timer, set after the viewer's, so it ends after the viewer's
// however late a busy machine runs them.
export async function clickMarker(page, id) {
    await waitFor(page, `${markerCentre(id)} !== null`);
    const { x, y } = await page.evaluate(markerCentre(id));
    await page.mouse.click(x, y);
    await page.evaluate((ms) => new Promise((done) => setTimeout(() => done(true), ms)), VIEWER_DOUBLE_CLICK_MS);
}

// Holds the page's animation frames: robotOneFrame() lets the frames
// asked for so far run once (after the timers a press starts),
// robotReleaseFrames() lets them all run again.
export const HOLD_FRAMES = `(() => {
    const ownRequest = window.requestAnimationFrame.bind(window);
    const ownCancel = window.cancelAnimationFrame.bind(window);
    let held = new Map();
    let lastId = 0;
    window.requestAnimationFrame = (callback) => { held.set(--lastId, callback); return lastId; };
    window.cancelAnimationFrame = (id) => (id < 0 ? held.delete(id) : ownCancel(id));
    const runHeld = (done) => {
        const frame = [...held.values()];
        held = new Map();
        ownRequest((time) => { frame.forEach((callback) => callback(time)); done(true); });
    };
    window.robotOneFrame = () => new Promise((done) => setTimeout(() => runHeld(done), 50));
    window.robotReleaseFrames = () => {
        window.requestAnimationFrame = ownRequest;
        window.cancelAnimationFrame = (id) => (id < 0 ? held.delete(id) : ownCancel(id));
        runHeld(() => {});
        return true;
    };
    return true;
})()`;
