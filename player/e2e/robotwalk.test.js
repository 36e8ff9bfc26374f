// The visitor robot: plays a published tour with every feature in each
// browser engine Debian has (robotwalk.js says what it checks). Each engine
// is a row; one that is not installed is skipped with the reason, and when
// the one engine asked for is missing the run exits 77.
//   node e2e/robotwalk.test.js --root <tour folder> --expect <file.json> [--engine chromium|firefox|webkit]
// Firefox and WebKitGTK draw WebGL only on an X display (ctest gives each
// e2e test its own; by hand, run under xvfb-run -a). ZLV_ROBOT_TRACE=1
// prints each wait as it starts.
import { describe } from 'node:test';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { missingFor } from './robotdrivers.js';
import { defineWalk } from './robotwalk.js';

const ENGINES = ['chromium', 'firefox', 'webkit'];

function argument(name, fallback) {
    const at = process.argv.indexOf(name);
    if (at >= 0 && process.argv[at + 1]) {
        return process.argv[at + 1];
    }
    if (fallback !== undefined) {
        return fallback;
    }
    console.error('usage: node e2e/robotwalk.test.js --root <tour folder> --expect <file.json> [--engine <engine>]');
    process.exit(2);
}

const root = resolve(argument('--root'));
const expected = JSON.parse(readFileSync(argument('--expect'), 'utf8'));
if (!existsSync(join(root, expected.page))) {
    console.error(`no ${expected.page} in ${root}`);
    process.exit(1);
}
const engine = argument('--engine', null);
if (engine !== null && !ENGINES.includes(engine)) {
    console.error(`no driver for ${engine}: ${ENGINES.join(', ')}`);
    process.exit(2);
}
const rows = engine ? [engine] : ENGINES;
if (engine && missingFor(engine)) {
    console.log(`${missingFor(engine)}: skipped`);
    process.exit(77);
}

for (const row of rows) {
    const missing = missingFor(row);
    describe(row, { skip: missing ?? false }, () => defineWalk(row, root, expected));
}
