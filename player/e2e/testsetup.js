// The start of every browser test: where the built player is, and whether
// chromium is there to run it (exit 77, skipped, when it is not).
import { accessSync, constants, existsSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { delimiter, isAbsolute, join, resolve } from 'node:path';

import { launchChromium, serveApplication, VIEWPORT } from './editorpages.js';

export const SKIPPED = 77;

// ZLV_CHROMIUM may name the program; otherwise it is looked up on PATH.
export function findChromium() {
    const names = [process.env.ZLV_CHROMIUM, 'chromium', 'chromium-browser'].filter(Boolean);
    for (const name of names) {
        const candidates = isAbsolute(name) ? [name]
            : (process.env.PATH || '').split(delimiter).filter(Boolean).map((dir) => join(dir, name));
        for (const candidate of candidates) {
            try {
                accessSync(candidate, constants.X_OK);
                return candidate;
            } catch (e) {
                // not here
            }
        }
    }
    return null;
}

// node e2e/<test>.js --root <application folder>/player
export function builtPlayerRoot(page) {
    const at = process.argv.indexOf('--root');
    const root = resolve(at >= 0 ? process.argv[at + 1] : join(process.env.ZLV_APP_DIR || '', 'player'));
    if (!existsSync(join(root, page))) {
        console.error(`no built ${page} in ${root}: build the player first`);
        process.exit(1);
    }
    return root;
}

// node e2e/<test>.js --root <...> --part k/n: of the file's tests the k-th
// of every n runs, the others are skipped, so that a file whose tests take
// many minutes on a loaded machine runs as n entries of the suite, each test
// in one of them. Without --part every test runs.
function partOfFile() {
    const at = process.argv.indexOf('--part');
    if (at < 0) {
        return { part: 1, parts: 1 };
    }
    const [part, parts] = (process.argv[at + 1] || '').split('/').map(Number);
    if (!Number.isInteger(part) || !Number.isInteger(parts) || part < 1 || part > parts) {
        console.error(`--part ${process.argv[at + 1]}: expected k/n, 1 <= k <= n`);
        process.exit(1);
    }
    return { part, parts };
}

const filePart = partOfFile();
let testsSeen = 0;

// node:test's test(name, fn), run only in its part of the file.
export function testOfPart(name, fn) {
    const part = testsSeen++ % filePart.parts + 1;
    return test(name, { skip: part !== filePart.part && `in part ${part} of ${filePart.parts}` }, fn);
}

export function chromiumOrSkip() {
    const chromium = findChromium();
    if (!chromium) {
        console.log('chromium is not installed: skipped');
        process.exit(SKIPPED);
    }
    return chromium;
}

// The application folder served over HTTP and one browser for the tests of
// an editor page (page: its file in the player, e.g. "pic.html"). The
// returned object's app, browser and pictureUrl (the fixture panorama) are
// set once ready() has resolved: before the tests, and in a file's own
// before() hook after awaiting it (the runner does not wait for one
// top-level hook before starting the next).
export function editorPageSession(page) {
    const session = { root: builtPlayerRoot(page), chromium: chromiumOrSkip(), app: null, browser: null, pictureUrl: null };
    let starting = null;
    session.ready = () => {
        starting ??= (async () => {
            session.app = await serveApplication(session.root);
            session.browser = await launchChromium(session.chromium);
            session.pictureUrl = `${session.app.url}player/test/pano.png`;
            return session;
        })();
        return starting;
    };
    before(() => session.ready());
    after(async () => {
        await session.browser?.close();
        await session.app?.close();
    });
    return session;
}

// Runs use(page) on a page of a chromium of its own (a fresh profile: the
// extra arguments, such as the right of files to read files, stay with it)
// and resolves with its result. contextOptions are playwright's (viewport,
// isMobile, hasTouch...); the viewport is 800 x 600 unless they say.
//
// Every wait of the page may take up to timeoutMs of real time: an animated
// WebGL page on the software rasteriser of a busy machine only gets slower,
// it does not fail. A failure tells the page's body as it stood.
export async function withPage(chromium, { extraArgs = [], timeoutMs = 180000, contextOptions = {} } = {}, use) {
    const browser = await launchChromium(chromium, extraArgs);
    try {
        const context = await browser.newContext({ viewport: VIEWPORT, ...contextOptions });
        const page = await context.newPage();
        page.setDefaultTimeout(timeoutMs);
        try {
            return await use(page);
        } catch (error) {
            const body = await page.evaluate(() => (document.body ? document.body.cloneNode(false).outerHTML : ''))
                .catch(() => '(no page)');
            error.message += `\nthe page's body: ${body}`;
            throw error;
        }
    } finally {
        await browser.close();
    }
}
