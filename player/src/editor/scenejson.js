// What the editor pages need of the scene JSON that the program sends
// (the player JSON of the editing mode: file addresses into the project,
// icon paths relative to the player's pages). Pure data: no page, no viewer.

import { MAX_FOV, MIN_FOV } from './angles.js';

const finiteOr = (value, fallback) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);
const textOf = (value) => (value === undefined || value === null ? '' : String(value));

// The program writes file addresses as "file:///" + the path, unencoded: a
// "#" or "?" in a folder name would end the path there.
export function fileAddressOf(address) {
    return /^file:/i.test(address) ? address.replace(/[#?]/g, encodeURIComponent) : address;
}

// The program may send a JSON text or the object itself (its styled text
// pasted into the call is an object literal).
export function sceneObjectOf(json) {
    const scene = typeof json === 'string' ? JSON.parse(json) : json;
    if (!scene || typeof scene !== 'object') {
        throw new Error('no scene was given');
    }
    return scene;
}

function numbersOf(value) {
    if (Array.isArray(value)) {
        return value.map((v) => finiteOr(Number(v), 0));
    }
    if (typeof value === 'string' && value !== '') {
        return value.split(',').map((v) => finiteOr(Number(v), 0));
    }
    return [];
}

// Pairs of pan and tilt; an odd number at the end is dropped.
export function pointsOf(flat) {
    const points = [];
    for (let i = 0; i + 1 < flat.length; i += 2) {
        points.push({ pan: flat[i], tilt: flat[i + 1] });
    }
    return points;
}

export const flatOf = (points) => points.flatMap((p) => [p.pan, p.tilt]);

function indicatorOf(hot) {
    if (hot.indicator !== true) {
        return null;
    }
    const at = hot.indicatorPos && typeof hot.indicatorPos === 'object' ? hot.indicatorPos : {};
    return {
        pan: finiteOr(at.pan, finiteOr(hot.pan, 180)),
        tilt: finiteOr(at.tilt, finiteOr(hot.tilt, 0)),
        offsetX: finiteOr(at.offsetX, 0),
        offsetY: finiteOr(at.offsetY, 0),
    };
}

const DOOR_TYPES = new Set(['slideDoor', 'pictureMap']);

export const isDoorType = (type) => DOOR_TYPES.has(type);

// One hotspot of the scene JSON as the editor page keeps it.
export function readHotspot(hot) {
    if (!hot || typeof hot !== 'object' || hot.id === undefined || hot.id === null) {
        return null;
    }
    const type = textOf(hot.type);
    const size = Number.isInteger(hot.normalWidth) && hot.normalWidth > 0 ? hot.normalWidth : 66;
    const hotspot = {
        id: String(hot.id),
        type,
        icon: textOf(hot.pic),
        activeIcon: textOf(hot.active) || textOf(hot.pic),
        title: textOf(hot.title),
        pan: finiteOr(hot.pan, 180),
        tilt: finiteOr(hot.tilt, 0),
        dynamic: hot.dynamic === true,
        noPic: hot.noPic === true,
        size,
        area: null,
        indicator: indicatorOf(hot),
        door: null,
    };
    if (hot.area === true) {
        const points = pointsOf(numbersOf(hot.areaData));
        hotspot.area = points.length >= 3 ? points : [];
    }
    if (isDoorType(type)) {
        const corners = pointsOf(numbersOf(hot.positionArr)).slice(0, 4);
        const pictures = Array.isArray(hot.data) ? hot.data : [];
        hotspot.door = {
            // A new door has eight zeros: the page puts its corners around it.
            corners: corners.length === 4 && corners.some((c) => c.pan !== 0 || c.tilt !== 0) ? corners : null,
            picture: pictures.length > 0 && pictures[0] ? fileAddressOf(textOf(pictures[0].src)) : '',
        };
    }
    return hotspot;
}

function sistersOf(sisters) {
    if (!sisters || typeof sisters !== 'object') {
        return null;
    }
    const list = Array.isArray(sisters.list) ? sisters.list : [];
    return {
        listName: textOf(sisters.listName),
        normalName: textOf(sisters.normalName),
        names: list.map((entry) => textOf(entry && entry.sceneName)),
    };
}

// { id, name, picture, view: { pan, tilt, fov }, limits, littlePlanet,
//   sisters, hotspots } of one scene JSON.
export function readScene(json) {
    const scene = sceneObjectOf(json);
    const picture = fileAddressOf(textOf(scene.sceneFilePath));
    if (picture === '') {
        throw new Error('the scene has no picture');
    }
    return {
        id: finiteOr(scene.sceneId, -1),
        name: textOf(scene.sceneName),
        picture,
        view: {
            pan: finiteOr(scene.initPan, 180),
            tilt: finiteOr(scene.initTilt, 0),
            fov: Math.min(MAX_FOV, Math.max(MIN_FOV, finiteOr(scene.initFov, MAX_FOV))),
        },
        limits: {
            minPan: finiteOr(scene.miPan, 0),
            maxPan: finiteOr(scene.maPan, 360),
            minTilt: finiteOr(scene.miTilt, -90),
            maxTilt: finiteOr(scene.maTilt, 90),
        },
        littlePlanet: scene.isLittlePlanetEffect === true,
        sisters: sistersOf(scene.sisters),
        hotspots: (Array.isArray(scene.hots) ? scene.hots : []).map(readHotspot).filter(Boolean),
    };
}
