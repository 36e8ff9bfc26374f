// What the editor pages need of the scene JSON that the program sends
// (the player JSON of the editing mode: file addresses into the project,
// icon paths relative to the player's pages). Pure data: no page, no viewer.

import { clampFov } from '../angles.js';
import { fileAddressOf, finiteOr, readHotspot, textOf } from '../hotspotjson.js';

// The program may send a JSON text or the object itself (its styled text
// pasted into the call is an object literal).
export function sceneObjectOf(json) {
    const scene = typeof json === 'string' ? JSON.parse(json) : json;
    if (!scene || typeof scene !== 'object') {
        throw new Error('no scene was given');
    }
    return scene;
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
            fov: clampFov(scene.initFov),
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
