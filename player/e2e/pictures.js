// Looking at screenshots of the editor pages.
import { decodePng } from '../tools/png.js';

export const colourNear = (a, b, tolerance = 24) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

// The colour of a screenshot's pixel, as [r, g, b].
export async function pixelAt(page, x, y) {
    const image = decodePng(await page.screenshot());
    return image.pixel(Math.round(x), Math.round(y)).slice(0, 3);
}
