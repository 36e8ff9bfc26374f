// One generated visitor tour (tools/testtour.js writeVisitorTour) served over
// http and one headless chromium, made before a test file's tests and gone
// after them. The returned object holds folder, server and browser.
import { before, after } from 'node:test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { writeVisitorTour } from '../tools/testtour.js';
import { launchChromium } from './editorpages.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip } from './testsetup.js';

export function useVisitorTour(folderPrefix) {
    const playerDir = builtPlayerRoot('assets/zlvtour.js');
    const chromiumPath = chromiumOrSkip();
    const tour = { folder: null, server: null, browser: null };
    before(async () => {
        tour.folder = mkdtempSync(join(tmpdir(), folderPrefix));
        writeVisitorTour(tour.folder, playerDir);
        tour.server = await serveFolder(tour.folder);
        tour.browser = await launchChromium(chromiumPath);
    });
    after(async () => {
        await tour.browser?.close();
        await tour.server?.close();
        if (tour.folder)
            rmSync(tour.folder, { recursive: true, force: true });
    });
    return tour;
}
