// The visitor robot in the program's own preview window: the same walk as
// robotwalk.test.js, driven by the program's test (tests/tour/
// tst_previewrobot.cpp), which opens a preview window of a saved project
// whenever the walk asks for a fresh page. By hand it cannot run alone.
//   ZLV_PREVIEW_DEVTOOLS=<port> node e2e/previewwalk.run.js --root <project folder> --expect <file.json>
import { describe } from 'node:test';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

import { missingFor } from './robotdrivers.js';
import { defineWalk } from './robotwalk.js';

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at >= 0 && process.argv[at + 1]) {
        return process.argv[at + 1];
    }
    console.error('usage: node e2e/previewwalk.run.js --root <project folder> --expect <file.json>');
    process.exit(2);
}

const root = resolve(argument('--root'));
const expected = JSON.parse(readFileSync(argument('--expect'), 'utf8'));
if (missingFor('preview')) {
    console.log(`${missingFor('preview')}: skipped`);
    process.exit(77);
}
describe('preview', () => defineWalk('preview', root, expected, { preview: true }));
