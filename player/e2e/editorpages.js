// What the tests of the editor pages share: chromium driven by playwright,
// the application folder they are served from (the built player beside the
// hotspot pictures, as in the application), a stand-in for the program's
// page object that records every call, and the program's own script texts.
import { mkdtempSync, mkdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { chromium } from 'playwright-core';

import { encodePng } from '../tools/png.js';
import { serveFolder } from './staticserver.js';

export const CHROMIUM_ARGS = [
    '--no-sandbox', '--disable-gpu',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--mute-audio',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
];

export const VIEWPORT = { width: 800, height: 600 };

// How long a page's wait may take by default, in real time: the suite runs
// many browsers at once on the software rasteriser, where a page only gets
// slower, it does not fail. A test may still set a wait of its own.
export const BUSY_MACHINE_WAIT_MS = 180000;

// A chromium whose every context waits up to BUSY_MACHINE_WAIT_MS by default.
export async function launchChromium(executablePath, extraArgs = []) {
    // A browser starting on a machine busy with a whole test suite can take
    // minutes; its start is a wait like any other.
    const browser = await chromium.launch({ executablePath, args: [...CHROMIUM_ARGS, ...extraArgs], timeout: BUSY_MACHINE_WAIT_MS });
    const newContext = browser.newContext.bind(browser);
    browser.newContext = async (options) => {
        const context = await newContext(options);
        context.setDefaultTimeout(BUSY_MACHINE_WAIT_MS);
        return context;
    };
    return browser;
}

function solidPng(size, colour) {
    const rgb = new Uint8Array(size * size * 3);
    for (let i = 0; i < size * size; ++i) {
        rgb.set(colour, i * 3);
    }
    return encodePng(size, size, rgb);
}

// A map tile of one colour, for a stand-in tile server.
export const TILE_COLOUR = [20, 130, 40];

// The hotspot pictures the fixtures name, in the application's HotPoint folder.
export const ICONS = {
    'static/change_1_normal.png': [250, 250, 250],
    'static/change_1_active.png': [255, 200, 0],
    'dynamic/common_1_normal.png': [0, 220, 0],
    'dynamic/common_1_active.png': [0, 120, 0],
    'static/slidingdoor_1_normal.png': [140, 0, 140],
    'static/slidingdoor_1_active.png': [200, 0, 200],
};

// An application folder on 127.0.0.1: player/ (the built player) and
// HotPoint/; beside them tiles/solid.png. Resolves with { url, dir (the
// folder), requests, close() }.
export async function serveApplication(playerRoot) {
    const dir = mkdtempSync(join(tmpdir(), 'zlv-editorpages-'));
    symlinkSync(playerRoot, join(dir, 'player'), 'dir');
    for (const [name, colour] of Object.entries(ICONS)) {
        const path = join(dir, 'HotPoint', name);
        mkdirSync(join(path, '..'), { recursive: true });
        writeFileSync(path, solidPng(66, colour));
    }
    mkdirSync(join(dir, 'tiles'));
    writeFileSync(join(dir, 'tiles', 'solid.png'), solidPng(256, TILE_COLOUR));
    const server = await serveFolder(dir);
    return {
        url: server.url,
        dir,
        requests: server.requests,
        close: async () => {
            await server.close();
            rmSync(dir, { recursive: true, force: true });
        },
    };
}

// A page with the program's page object standing in: every call is kept in
// window.programCalls as [method, ...values]. Console errors are collected
// in page.errors.
export async function openEditorPage(browser, url) {
    const context = await browser.newContext({ viewport: VIEWPORT });
    const page = await context.newPage();
    page.errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => page.errors.push(String(error)));
    await page.addInitScript(() => {
        window.programCalls = [];
        window.QCefClient = {
            invokeMethod: (...values) => { window.programCalls.push(values); },
        };
    });
    await page.goto(url);
    return page;
}

// Runs script texts as the program does: each one a script of its own.
export async function runScripts(page, texts) {
    for (const content of texts) {
        await page.addScriptTag({ content });
    }
}

export async function programCalls(page, method) {
    const calls = await page.evaluate(() => window.programCalls);
    return method ? calls.filter((c) => c[0] === method) : calls;
}

export async function clearCalls(page) {
    await page.evaluate(() => { window.programCalls.length = 0; });
}

// Waits until the program has been called with that method count times.
export async function waitForCalls(page, method, count = 1) {
    await page.waitForFunction(([m, n]) => window.programCalls.filter((c) => c[0] === m).length >= n,
        [method, count]);
    return programCalls(page, method);
}

// A press, a move in steps and a release, as a person drags.
export async function drag(page, from, to, steps = 8) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= steps; ++i) {
        await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    }
    await page.mouse.up();
}

export async function centreOf(locator) {
    const box = await locator.boundingBox();
    if (!box) {
        throw new Error('the element is not shown');
    }
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

export const near = (a, b, tolerance) => Math.abs(a - b) <= tolerance;

// The centre of the element once the viewer has drawn it near the target: a
// turn moves the markers only on the frame after it, later on a busy machine.
export async function centreOnceNear(page, selector, target, tolerance) {
    try {
        await page.waitForFunction(([css, x, y, within]) => {
            const element = document.querySelector(css);
            if (!element) {
                return false;
            }
            const box = element.getBoundingClientRect();
            return Math.abs(box.left + box.width / 2 - x) <= within
                && Math.abs(box.top + box.height / 2 - y) <= within;
        }, [selector, target.x, target.y, tolerance], { polling: 'raf' });
    } catch (error) {
        const last = await centreOf(page.locator(selector)).catch(() => null);
        throw new Error(`${selector} never came near ${target.x}, ${target.y}: last at ${last && `${last.x}, ${last.y}`}`);
    }
    return centreOf(page.locator(selector));
}

// The names of those that the page does not define as functions.
export function missingFunctions(page, names) {
    return page.evaluate((all) => all.filter((name) => typeof window[name] !== 'function'), names);
}

// The last call of that method once the page has stopped making them (a
// page that reports while the user turns may report a view on the way).
export async function lastCallWhenSettled(page, method) {
    await waitForCalls(page, method);
    const deadline = Date.now() + 20000;
    let count = -1;
    for (;;) {
        const calls = await programCalls(page, method);
        if (calls.length === count) {
            return calls[calls.length - 1];
        }
        if (Date.now() > deadline) {
            throw new Error(`${method} is still being called after 20 s`);
        }
        count = calls.length;
        await page.waitForTimeout(600);
    }
}

// Whether the page stops asking for animation frames: true once `quiet`
// frames in a row went by without the page asking for one, false when that
// did not happen within `within` frames. A page that draws only when
// something changed comes to rest soon after the last change.
export function comesToRest(page, { quiet = 30, within = 300 } = {}) {
    return page.evaluate(async ({ quiet, within }) => {
        const ask = window.requestAnimationFrame.bind(window);
        let asked = 0;
        window.requestAnimationFrame = (callback) => {
            asked += 1;
            return ask(callback);
        };
        try {
            let still = 0;
            for (let frame = 0; frame < within && still < quiet; ++frame) {
                const before = asked;
                await new Promise((resolve) => ask(resolve));
                still = asked === before ? still + 1 : 0;
            }
            return still >= quiet;
        } finally {
            window.requestAnimationFrame = ask;
        }
    }, { quiet, within });
}
