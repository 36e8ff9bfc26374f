// The start of every editor page test: where the built player is, and
// whether chromium is there to run it (exit 77, skipped, when it is not).
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';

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
