// A small published tour with maps and a guided tour for the page's browser
// tests: scenes 1001 (red) and 1002 (green) of group 101 with a floor plan
// (Map/plan.png, 400 x 200, radars at (100, 100) turned 0 and (300, 100)
// turned 90, both standing for pan 180), scene 1003 (blue) of group 102
// without one, all three on the earth map (Paris, Berlin, London), and the
// radar pictures publishing copies from the application's HotPoint folder.
// guide: the key points (params.guide) and their settings (root guide);
// params, root: more members of "params" and of the root.
import { cpSync } from 'node:fs';
import { join } from 'node:path';

import { encodeConfigText } from '../src/configcodec.js';
import { solid, write } from './testtour.js';

export const SCENE_COLOURS = { 1001: [220, 40, 40], 1002: [40, 180, 60], 1003: [40, 40, 200] };
export const PLAN = { width: 400, height: 200 };
export const RADARS = { 1001: { x: 100, y: 100, angle: 0, facing: 180 }, 1002: { x: 300, y: 100, angle: 90, facing: 180 } };
export const PLACES = {
    1001: { lng: 2.35, lat: 48.86, angle: 30, facing: 180 },
    1002: { lng: 13.4, lat: 52.52, angle: 0, facing: 180 },
    1003: { lng: -0.13, lat: 51.51, angle: 0, facing: 180 },
};

const GROUPS = { 1001: 101, 1002: 101, 1003: 102 };

function scene(id) {
    return {
        sceneId: id, sceneName: `Scene ${id}`, group: GROUPS[id], initPan: 180, initTilt: 0, initFov: 120,
        miPan: 0, maPan: 360, miTilt: -90, maTilt: 90,
        sceneBlockModel: {
            fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 1600, sceneHeight: 800, fileBlockWidth: 1024, fileBlockHeight: 512,
        },
    };
}

const view = (pan, tilt = 0, fov = 120) => ({ scenePan: pan, sceneTilt: tilt, sceneFov: fov });

export function writeMapTestTour(folder, playerDir, { guide = [], settings = {}, params = {}, root = {} } = {}) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    for (const picture of ['map_01.png', 'map_02.png']) {
        // The application's rendered HotPoint pictures lie beside its player.
        cpSync(join(playerDir, '..', 'HotPoint', picture), join(folder, 'HotPoint', picture));
    }
    for (const [id, colour] of Object.entries(SCENE_COLOURS)) {
        write(folder, `Scene/${id}/1/1_1.jpg`, solid(1600, 800, colour));
    }
    write(folder, 'Map/plan.png', solid(PLAN.width, PLAN.height, [200, 200, 200]));
    const earth = {
        type: 'baidu', name: 'baiduMap', zoom: 4, lng: 6.5, lat: 50.5, sceneMapId: 'baiduMap1',
        data: Object.entries(PLACES).map(([id, p]) => ({
            sceneId: Number(id), title: '', pan: p.lng, tilt: p.lat, angle: p.angle, ...view(p.facing),
            icon: { src: './HotPoint/map_02.png', width: 28, height: 41 },
        })),
    };
    const plan = {
        type: 'plane', name: 'plan', src: './Map/plan.png', sceneMapId: 'planeMap2', ...PLAN,
        data: Object.entries(RADARS).map(([id, r]) => ({
            sceneId: Number(id), pan: r.x, tilt: r.y, angle: r.angle, ...view(r.facing), title: `Scene ${id}`,
            icon: { src: './assets/img/qvx/images/radarArea.png', focusSrc: './assets/img/qvx/images/radarFocus.png',
                width: 95, height: 75, offsetWidth: -47, offsetHeight: -63 },
        })),
    };
    const config = {
        title: 'Map tour',
        guide: { type: true, initPlay: false, hideUI: true, loop: false, closeAudio: false, ...settings },
        params: {
            scenesArr: [1001, 1002, 1003].map(scene),
            groups: [],
            sceneMap: [earth, plan],
            ...(guide.length > 0 ? { guide } : {}),
            ...params,
        },
        ...root,
    };
    write(folder, 'Config/config.txt', encodeConfigText(JSON.stringify(config, null, 3)));
}
