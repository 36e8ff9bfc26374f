// The tour's maps and guided tour, read from the decoded configuration. Pure
// data: no page, no viewer.
//   params.sceneMap: the earth map ("type" "baidu" or "google": the scenes'
//     places as "pan" longitude and "tilt" latitude), then one floor plan per
//     scene group ("type" "plane": a picture "src" of "width" x "height"
//     pixels and the scenes' radars at "pan", "tilt" pixels of it). Each
//     place turns by "angle" degrees clockwise from up (north), and stands
//     for the scene's view "scenePan".
//   params.guide: the key points in playing order, root "guide": how they
//     play.

import { finiteOr } from '../hotspotjson.js';
import { degreesOf, pathInsideTour } from './tourmodel.js';

// Published beside every tour: a scene's place, and the view cone drawn
// from it pointing up.
export const PLACE_PICTURE = 'HotPoint/map_01.png';
export const CONE_PICTURE = 'HotPoint/map_02.png';

// The key points' time span when the configuration has none, and the longest
// it may ask for (a day).
export const DEFAULT_DURATION = 5;
const MAX_DURATION = 24 * 3600;

const EARTH_TYPES = new Set(['baidu', 'google']);
const MIN_ZOOM = 1;
const MAX_ZOOM = 18;

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const listOf = (v) => (Array.isArray(v) ? v : []);
const paramsOf = (config) => (isObject(config) && isObject(config.params) ? config.params : {});
const textOf = (v) => (typeof v === 'string' ? v : '');

// A scene id written as a number or, in key points, as its decimal text.
export function sceneIdOf(value) {
    if (Number.isInteger(value)) {
        return value;
    }
    return typeof value === 'string' && /^\s*\d+\s*$/.test(value) ? Number(value) : null;
}

// The group of every scene of "scenesArr", by scene id.
export function sceneGroups(config) {
    const groups = new Map();
    for (const entry of listOf(paramsOf(config).scenesArr)) {
        if (isObject(entry) && Number.isInteger(entry.sceneId) && !groups.has(entry.sceneId)) {
            groups.set(entry.sceneId, Number.isInteger(entry.group) ? entry.group : null);
        }
    }
    return groups;
}

// The places of a map's "data" that name a scene of the tour, once each:
//   { sceneId, title, x, y, angle, facing, icon }
// x and y are the entry's "pan" and "tilt"; facing is the scene's pan the
// place points to.
function placesOf(data, sceneIds, isPlace) {
    const places = [];
    const seen = new Set();
    for (const item of listOf(data)) {
        if (!isObject(item) || !Number.isInteger(item.sceneId) || !sceneIds.has(item.sceneId) || seen.has(item.sceneId)
            || !isPlace(item.pan, item.tilt)) {
            continue;
        }
        seen.add(item.sceneId);
        places.push({
            sceneId: item.sceneId,
            title: textOf(item.title),
            x: item.pan,
            y: item.tilt,
            angle: finiteOr(item.angle, 0),
            facing: finiteOr(item.scenePan, 180),
            icon: isObject(item.icon) ? pathInsideTour(item.icon.src) : null,
        });
    }
    return places;
}

const isLngLat = (lng, lat) => Number.isFinite(lng) && Number.isFinite(lat) && Math.abs(lng) <= 180 && Math.abs(lat) <= 90;

// The earth map, or null when the configuration has none with a scene of the
// tour on it:
//   { name, centre: { lng, lat } or null, zoom or null,
//     places: [{ sceneId, title, lng, lat, angle, facing, icon }] }
export function readEarthMap(config, sceneIds) {
    const entry = listOf(paramsOf(config).sceneMap).find((m) => isObject(m) && EARTH_TYPES.has(m.type));
    if (!entry) {
        return null;
    }
    const places = placesOf(entry.data, sceneIds, isLngLat)
        .map(({ x, y, ...place }) => ({ ...place, lng: x, lat: y }));
    if (places.length === 0) {
        return null;
    }
    return {
        name: textOf(entry.name),
        centre: isLngLat(entry.lng, entry.lat) ? { lng: entry.lng, lat: entry.lat } : null,
        zoom: Number.isFinite(entry.zoom) ? Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, Math.round(entry.zoom))) : null,
        places,
    };
}

const positiveOr = (v, fallback) => (Number.isFinite(v) && v > 0 ? v : fallback);

// The floor plans whose picture stays inside the tour:
//   [{ name, picture, width, height, groups, radars: [{ sceneId, title, x, y,
//      angle, facing }] }]
// width and height are the picture's own size (null when not written), x and
// y a radar's place in its pixels. A plan belongs to the groups of the scenes
// it has radars for; a plan without radars, to the tour's only group.
export function readFloorPlans(config, groupOfScene) {
    const sceneIds = new Set(groupOfScene.keys());
    const allGroups = new Set(groupOfScene.values());
    const plans = [];
    for (const entry of listOf(paramsOf(config).sceneMap)) {
        if (!isObject(entry) || entry.type !== 'plane') {
            continue;
        }
        const picture = pathInsideTour(entry.src);
        if (!picture) {
            continue;
        }
        const radars = placesOf(entry.data, sceneIds, (x, y) => Number.isFinite(x) && Number.isFinite(y))
            .map(({ icon, ...radar }) => radar);
        const groups = new Set(radars.map((r) => groupOfScene.get(r.sceneId)));
        if (radars.length === 0 && allGroups.size === 1) {
            groups.add([...allGroups][0]);
        }
        plans.push({
            name: textOf(entry.name),
            picture,
            width: positiveOr(entry.width, null),
            height: positiveOr(entry.height, null),
            groups,
            radars,
        });
    }
    return plans;
}

// The plan of a scene's group, or null.
export function planOfScene(plans, groupOfScene, sceneId) {
    if (!groupOfScene.has(sceneId)) {
        return null;
    }
    const group = groupOfScene.get(sceneId);
    return plans.find((plan) => plan.groups.has(group)) || null;
}

// Where a place's cone points while the scene is seen at a pan: it points at
// its angle while the view is the one it stands for, and turns with the view.
export function coneAngle(place, pan) {
    const angle = place.angle + (Number.isFinite(pan) ? pan - place.facing : 0);
    return Math.round((((angle % 360) + 360) % 360) * 100) / 100;
}

function durationOf(value) {
    return Number.isFinite(value) ? Math.min(MAX_DURATION, Math.max(0, Math.round(value))) : DEFAULT_DURATION;
}

// The guided tour:
//   { points: [{ id, name, sceneId, view, duration }], initPlay, hideUI,
//     loop, closeAudio }
// Key points of scenes the tour lacks are left out; a point without a view
// shows its scene's own. Without the root settings (or with "type" false)
// the tour has no guide.
export function readGuide(config, sceneIds) {
    const settings = isObject(config) && isObject(config.guide) ? config.guide : null;
    const flag = (name) => settings !== null && settings[name] === true;
    const points = [];
    if (settings !== null && settings.type !== false) {
        for (const item of listOf(paramsOf(config).guide)) {
            const sceneId = isObject(item) ? sceneIdOf(item.sceneId) : null;
            if (sceneId === null || !sceneIds.has(sceneId)) {
                continue;
            }
            const pos = item.pos;
            const view = isObject(pos) && Number.isFinite(pos.pan) && Number.isFinite(pos.tilt)
                ? degreesOf(pos.pan, pos.tilt, pos.fov) : null;
            points.push({
                id: Number.isFinite(item.id) ? item.id : null,
                name: textOf(item.name),
                sceneId,
                view,
                duration: durationOf(item.duration),
            });
        }
    }
    return {
        points,
        initPlay: flag('initPlay'),
        hideUI: flag('hideUI'),
        loop: flag('loop'),
        closeAudio: flag('closeAudio'),
    };
}
