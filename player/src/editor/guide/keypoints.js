// The key points of the guided tour as the guide page keeps them: read from
// the program's guide array, made on the page, and reported back. Pure data:
// no page, no viewer.

import { rounded } from '../../angles.js';
import { finiteOr, textOf } from '../../hotspotjson.js';

// Ids the page makes lie below every id it knows and below this, clear of
// the ids the program counts down from -20000 for points it makes itself.
export const FIRST_PAGE_ID = -30000;

function viewOf(pos) {
    if (!pos || typeof pos !== 'object') {
        return null;
    }
    const pan = Number(pos.pan);
    const tilt = Number(pos.tilt);
    const fov = Number(pos.fov);
    if (![pan, tilt, fov].every(Number.isFinite)) {
        return null;
    }
    return { pan, tilt, fov };
}

// { id, title, sceneId (text), pos ({ pan, tilt, fov } or null), duration }
// of each usable entry of the array the program sends (its styled JSON is
// an array literal; a JSON text is read too).
export function readGuideArr(arr) {
    const list = typeof arr === 'string' ? JSON.parse(arr) : arr;
    if (!Array.isArray(list)) {
        return [];
    }
    const points = [];
    for (const entry of list) {
        if (!entry || typeof entry !== 'object') {
            continue;
        }
        const id = typeof entry.id === 'number' ? entry.id : Number.NaN;
        if (!Number.isInteger(id)) {
            continue;
        }
        points.push({
            id,
            title: textOf(entry.title),
            sceneId: textOf(entry.sceneId),
            pos: viewOf(entry.pos),
            duration: finiteOr(entry.duration, 5),
        });
    }
    return points;
}

// A new id: below every id of the points and below FIRST_PAGE_ID.
export function nextPageId(points) {
    return points.reduce((lowest, p) => Math.min(lowest, p.id), FIRST_PAGE_ID) - 1;
}

// The one argument of the program's callbacks: id, title, pos.pan,
// pos.tilt, pos.fov and the scene id as a number.
export function pointReport(point) {
    const pos = point.pos || { pan: 0, tilt: 0, fov: 0 };
    return {
        id: point.id,
        title: point.title,
        pos: { pan: rounded(pos.pan), tilt: rounded(pos.tilt), fov: rounded(pos.fov) },
        sceneId: Number(point.sceneId),
    };
}
