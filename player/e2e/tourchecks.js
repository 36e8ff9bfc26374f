// What the published-tour tests ask of the tour page in chromium.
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

// Clicks a hotspot's marker as a user would, once it is in view.
export async function clickMarker(page, id) {
    await page.waitFor(`${markerCentre(id)} !== null`);
    const { x, y } = await page.evaluate(markerCentre(id));
    await page.click(x, y);
}
