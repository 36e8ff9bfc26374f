// Looking at screenshots of the editor pages.
import { setTimeout as delay } from 'node:timers/promises';

import { decodePng } from '../tools/png.js';

export const colourNear = (a, b, tolerance = 24) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

// A screenshot once the page has stopped changing (the viewer fades a new
// panorama in), or the last one after ten seconds.
export async function settledScreenshot(page) {
    const deadline = Date.now() + 10000;
    let previous = null;
    for (;;) {
        const shot = await page.screenshot({ animations: 'disabled' });
        if ((previous && shot.equals(previous)) || Date.now() > deadline) {
            return decodePng(shot);
        }
        previous = shot;
        await delay(150);
    }
}

// The colour of a pixel of the settled page, as [r, g, b].
export async function pixelAt(page, x, y) {
    const image = await settledScreenshot(page);
    return image.pixel(Math.round(x), Math.round(y)).slice(0, 3);
}
