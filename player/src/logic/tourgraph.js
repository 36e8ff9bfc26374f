// The tour as a graph for the relationship map: every scene of "scenesArr"
// a node, every scene switch a link from the scene that holds it to the
// scene it leads to. Pure data: no page.

import { fileAddressOf, textOf } from '../hotspotjson.js';

// Pictures may come from files (the editor's preview addresses), the web or
// the tour itself (relative to the tour's folder); nothing else is shown.
export function pictureAddress(address, tourBase) {
    const text = textOf(address).trim();
    if (text === '') {
        return null;
    }
    let url;
    try {
        url = new URL(fileAddressOf(text), tourBase);
    } catch (e) {
        return null;
    }
    return ['file:', 'http:', 'https:'].includes(url.protocol) ? url.href : null;
}

function readSwitch(hot, hotIndex, sceneId) {
    const target = hot.target && Number.isInteger(hot.target.sceneId) ? hot.target.sceneId : null;
    return { id: hot.id, sceneId, hotIndex, title: textOf(hot.title), targetId: target };
}

// { scenes: [{ id, index, name, thumbnail, switches }], byId } of a decoded
// configuration. index is the scene's position in "scenesArr" (the program's
// panorama index); hotIndex a switch's position in its scene's "hots".
export function readTourGraph(config, tourBase) {
    const params = config && typeof config.params === 'object' && config.params ? config.params : {};
    const entries = Array.isArray(params.scenesArr) ? params.scenesArr : [];
    const scenes = [];
    const byId = new Map();
    entries.forEach((entry, index) => {
        if (!entry || typeof entry !== 'object' || !Number.isInteger(entry.sceneId) || byId.has(entry.sceneId)) {
            return;
        }
        const hots = Array.isArray(entry.hots) ? entry.hots : [];
        const switches = [];
        hots.forEach((hot, hotIndex) => {
            if (hot && typeof hot === 'object' && hot.type === 'changeScene') {
                switches.push(readSwitch(hot, hotIndex, entry.sceneId));
            }
        });
        const scene = {
            id: entry.sceneId,
            index,
            name: textOf(entry.sceneName),
            thumbnail: pictureAddress(entry.thumbnail, tourBase),
            switches,
        };
        scenes.push(scene);
        byId.set(scene.id, scene);
    });
    return { scenes, byId };
}

// The switches that lead from one scene to another scene of the tour.
export function linksOf(graph) {
    const links = [];
    for (const scene of graph.scenes) {
        for (const sw of scene.switches) {
            if (sw.targetId !== null && sw.targetId !== scene.id && graph.byId.has(sw.targetId)) {
                links.push(sw);
            }
        }
    }
    return links;
}

// Scenes that no switch of another scene leads to, the first scene (where
// the tour starts) left out.
export function unreachedScenes(graph) {
    const reached = new Set(linksOf(graph).map((sw) => sw.targetId));
    return graph.scenes.filter((scene, i) => i > 0 && !reached.has(scene.id));
}

// The switches that lead into the scene.
export function switchesInto(graph, sceneId) {
    return linksOf(graph).filter((sw) => sw.targetId === sceneId);
}

// The switches that lead to the scene that holds them: a visitor who takes
// one stays where he is. The program makes none; an older project may hold them.
export function selfSwitches(graph) {
    return graph.scenes.flatMap((scene) => scene.switches.filter((sw) => sw.targetId === scene.id));
}
