// The start of every editor page test: where the built player is, and
// whether chromium is there to run it (exit 77, skipped, when it is not).
import { existsSync } from 'node:fs';
import { after, before } from 'node:test';
import { join, resolve } from 'node:path';

import { launchChromium, serveApplication } from './editorpages.js';
import { findChromium } from './headlesschromium.js';

export const SKIPPED = 77;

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
