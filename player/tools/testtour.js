// A small published tour for the page's browser tests, written into a folder
// beside a copy of the built tour page: pictures are PNG data under the
// names publishing gives its JPEG tiles (browsers go by the data).
import { cpSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

import { encodeConfigText } from '../src/configcodec.js';
import { encodePng } from './png.js';

export const SINGLE_COLOUR = [220, 40, 40];

export function solid(width, height, colour) {
    const rgb = new Uint8Array(width * height * 3);
    for (let i = 0; i < width * height; ++i) {
        rgb.set(colour, i * 3);
    }
    return encodePng(width, height, rgb);
}

export function write(folder, path, data) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), data);
}

// One scene narrower than two tiles (a single 1_1.jpg) with a text hotspot
// (id 10001, pan 160) and a link hotspot opening PDF/info.html in the pop-up
// (id 10002, pan 200). configText replaces the encoded configuration;
// hots are further hotspots of the scene (given the icon), files further
// files of the tour by their path.
export function writeTestTour(folder, playerDir, { configText, hots = [], files = {} } = {}) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    write(folder, 'Scene/1001/1/1_1.jpg', solid(1600, 800, SINGLE_COLOUR));
    write(folder, 'HotPoint/icon.png', solid(8, 8, [255, 255, 255]));
    write(folder, 'PDF/info.html', '<!DOCTYPE html><p id="info">Opening hours</p>');
    const hotspot = { pic: './HotPoint/icon.png', active: './HotPoint/icon.png', tilt: 0, normalWidth: 48, normalHeight: 48 };
    const config = {
        title: 'Small tour',
        params: {
            scenesArr: [{
                sceneId: 1001, sceneName: 'Hall', initPan: 180, initTilt: 0, initFov: 120,
                sceneBlockModel: {
                    fileBlockDir: './Scene/1001/1/', sceneWidth: 1600, sceneHeight: 800, fileBlockWidth: 1024, fileBlockHeight: 512,
                },
                hots: [
                    { ...hotspot, id: 10001, type: 'text', pan: 160, title: 'Note', value: 'Line <i>one</i>', NoAlert: false },
                    { ...hotspot, id: 10002, type: 'custom', pan: 200, title: 'Info', isUrl: true, url_target: false,
                        value: './PDF/info.html' },
                    ...hots.map((hot) => ({ ...hotspot, ...hot })),
                ],
            }],
            groups: [],
        },
    };
    for (const [path, data] of Object.entries(files)) {
        write(folder, path, data);
    }
    write(folder, 'Config/config.txt', configText ?? encodeConfigText(JSON.stringify(config, null, 3)));
}

// The colours of the skinned tour's pictures, by scene id.
export const SKINNED_COLOURS = { 1001: [200, 40, 40], 1002: [40, 160, 60], 1003: [40, 60, 200], 1004: [230, 200, 40] };

// A second of silence, as a WAV file.
function silence() {
    const rate = 8000;
    const data = Buffer.alloc(rate);
    data.fill(128);
    const header = Buffer.alloc(44);
    header.write('RIFF', 0);
    header.writeUInt32LE(36 + data.length, 4);
    header.write('WAVEfmt ', 8);
    header.writeUInt32LE(16, 16);
    header.writeUInt16LE(1, 20);
    header.writeUInt16LE(1, 22);
    header.writeUInt32LE(rate, 24);
    header.writeUInt32LE(rate, 28);
    header.writeUInt16LE(1, 32);
    header.writeUInt16LE(8, 34);
    header.write('data', 36);
    header.writeUInt32LE(data.length, 40);
    return Buffer.concat([header, data]);
}

// A tour with a skin other than the defaults, as the configuration writer
// writes it: scenes 1001 and 1002 in the group "Ground floor", 1003 in "Roof",
// 1004 a sister picture of 1001; button style 3, buttons in the left column
// (layout 1), a drawer menu (style 2 of the skin page, "styleIndex" 3) at the
// upper right with a text, a picture and a mail entry, background music,
// idle rotation off and a right-click menu. overrides replace members of
// "params" or of the root.
// stillScenes: ids of the scenes that do not turn by themselves.
// customSet: the buttons come from an imported set, copied into the tour as
// Custom/btn/btn09/ with its pictures saved as JPEG names (and no hover
// pictures), while "icons" names them ".png" as earlier writers did;
// 'held': the set's pictures as ".png", and "icons" names only those, as
// the program writes an imported set now (no hover and no menu pictures).
export function writeSkinnedTour(folder, playerDir, { params = {}, root = {}, customSet = false, stillScenes = [] } = {}) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    for (const [id, colour] of Object.entries(SKINNED_COLOURS)) {
        write(folder, `Scene/${id}/1/1_1.jpg`, solid(1200, 600, colour));
        write(folder, `Scene/${id}/thumb.jpg`, solid(96, 48, colour));
    }
    write(folder, 'Logo/logo one.png', solid(120, 40, [255, 255, 255]));
    write(folder, 'Sound/music.wav', silence());
    write(folder, 'Sound/scene three.wav', silence());
    const blocks = (id) => ({ fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 1200, sceneHeight: 600,
        fileBlockWidth: 1024, fileBlockHeight: 512 });
    const scene = (id, name, group) => ({
        sceneId: id, sceneName: name, group, thumbnail: `./Scene/${id}/thumb.jpg`, initPan: 180, initTilt: 0,
        initFov: 90, sceneBlockModel: blocks(id), initNotRotate: stillScenes.includes(id),
        // Scene 1003 has music of its own.
        bgMusic: { audioFilePath: id === 1003 ? './Sound/scene three.wav' : '', global: false },
    });
    const style = customSet ? './Custom/btn/btn09/' : './assets/img/qvx/btn/zlv_bt03/';
    const icon = (name, title) => ({ src: `${style}${name}.png`, hover: `${style}${name}_Selected.png`, title });
    const pictures = {
        auto: ['auto', 'Auto rotate'], down: ['down', 'Down'], left: ['left', 'Rotate to the left'], map: ['map', 'Map'],
        nextScene: ['next', 'Next scene'], littlePlanet: ['plant', 'Little planet'], previousScene: ['pre', 'Previous scene'],
        reset: ['reset', 'Reset'], right: ['right', 'Rotate to the right'], thumbnail: ['thum', 'Thumbnail'],
        gyroscope: ['tuo', 'Gyro'], up: ['up', 'Up'], VRModel: ['VR', 'VR mode'], zoomin: ['zoom', 'Zoom in'],
        zoomout: ['zoomout', 'Zoom out'],
    };
    const held = customSet === 'held';
    const icons = Object.fromEntries(Object.entries(pictures).map(([key, [name, title]]) => [key,
        held ? { src: `${style}${name}.png`, title } : icon(name, title)]));
    icons.menu = held ? { src: '', title: 'Menu Button' }
        : { src: `${style}menu_normal.png`, hover: `${style}menu_open.png`, title: 'Menu Button' };
    if (customSet) {
        for (const [name] of Object.values(pictures)) {
            cpSync(join(playerDir, 'assets/img/qvx/btn/zlv_bt05', `${name}.png`),
                join(folder, 'Custom/btn/btn09', `${name}.${held ? 'png' : 'jpg'}`));
        }
    }
    const config = {
        title: 'Skinned tour',
        button: {
            pc: { previousScene: true, nextScene: true, reset: true, map: true, thumbnail: true, zoomin: true,
                zoomout: true, left: false, right: false, up: false, down: false, auto: true },
            phone: { VRModel: true, gyroscope: true, reset: false, map: false, thumbnail: true, previousScene: true,
                nextScene: true, littlePlanet: true },
            pad: { gyroscope: true, reset: true, map: true, thumbnail: true, previousScene: false, nextScene: false,
                littlePlanet: true },
        },
        icons,
        nav: { phone: { height: 50, picHeight: 30, type: true }, pad: { height: 60, picHeight: 40, type: true },
            pc: { height: 60, picHeight: 40, type: true } },
        params: {
            scenesArr: [
                { ...scene(1001, 'Hall', 102), sisters: { listName: 'Time of day', normalName: 'Day', list: [
                    { sceneName: 'Night', scene: { sceneId: 1004, sceneName: 'Hall at night',
                        thumbnail: './Scene/1004/thumb.jpg', sceneBlockModel: blocks(1004) } },
                ] } },
                scene(1002, 'Office', 102),
                scene(1003, 'Terrace', 103),
            ],
            groups: [
                { groupId: 102, groupName: 'Ground floor', isGlobalIntroduction: false, introduction: '' },
                { groupId: 103, groupName: 'Roof', isGlobalIntroduction: false, introduction: '' },
            ],
            styleIndex: 1,
            menu: { styleIndex: 3, align: 'right', list: [
                { title: 'About us', titleType: 'text', url: 'http://example.org/about' },
                { title: './Logo/logo%20one.png', titleType: 'pic', url: 'http://example.org/' },
                { title: 'Write to us', titleType: 'text', url: 'mailto:team@example.org' },
            ] },
            bgMusic: { src: './Sound/music.wav', loop: true },
            lazyAutoRotate: { lazyType: false, lazyTime: 3, changeTilt: true, changeFov: true, changeScene: true,
                changeSceneTime: 40 },
            ...params,
        },
        rightClick: { data: {
            companyName: { name: 'Example Studio', url: 'http://example.org/' },
            softWare: { name: 'About Zelvano', url: 'http://example.org/zelvano' },
            normal: { name: 'Normal Vision' }, littlePlanet: { name: 'Little Planet' },
            fullScreen: { fullName: 'Exit full screen', normalName: 'Full Screen' },
        } },
        preview: { type: false },
        ...root,
    };
    write(folder, 'Config/config.txt', encodeConfigText(JSON.stringify(config, null, 3)));
}

// The visitor's tour: what a visitor meets on entering scenes, in a tour
// that can also be opened from the disk (Config/config.js and each scene's
// tiles.js are written as publishing writes them).
//   1001 "Hall" (group 102): its own introduction; a sliding door of two
//        pictures (id 20001, at pan 165), a door of one picture (20002, at
//        pan 195) and a picture map (20003, below the middle).
//   1002 "Terrace" (group 103, whose introduction all its scenes share; the
//        scene's own text gives way to it), 1003 "Roof" (group 103),
//        1004 "Cellar" (group 102, no introduction): a bright picture with a
//        text hotspot's title over it and a sister picture, 1005 "Night".
// The tour has music, a floor plan of the ground floor. The menu has a web,
// a telephone, a mail and a picture entry, one whose
// link field was left empty and one leading to a name that never resolves,
// as does the right-click menu's "About" entry. visitorTourConfig(params, root) gives the
// configuration with members of "params" or the root replaced.
export const VISITOR_COLOURS = { 1001: [200, 40, 40], 1002: [40, 160, 60], 1003: [40, 60, 200], 1004: [245, 245, 245],
    1005: [30, 30, 30] };
export const DOOR_COLOURS = { a: [250, 200, 0], b: [0, 200, 250], single: [250, 0, 250], map: [120, 250, 120] };

export const VISITOR_INTRODUCTIONS = {
    hall: 'Welcome to the hall.\nThe doors on the left open.',
    roof: 'The roof: terrace and roof share this introduction.',
};

// The menu's entries of the visitor tour: a picture, links of each kind, one
// that leads nowhere and one on the product's own page.
export const VISITOR_MENU_ENTRIES = [
    { title: './Logo/logo.png', titleType: 'pic', url: 'http://example.org/' },
    { title: 'About us', titleType: 'text', url: 'http://example.org/about' },
    { title: 'Contact Us', titleType: 'text', url: '400-000-0000' },
    { title: 'Write to us', titleType: 'text', url: 'mailto:team@example.org' },
    { title: 'Nowhere', titleType: 'text', url: 'http://' },
    { title: 'About ZLV', titleType: 'text', url: 'https://www.zelvano.invalid/product/' },
];

export function visitorTourConfig(params = {}, root = {}) {
    const blocks = (id) => ({ fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 1200, sceneHeight: 600,
        fileBlockWidth: 1024, fileBlockHeight: 512 });
    const scene = (id, name, group, text) => ({
        sceneId: id, sceneName: name, group, text, thumbnail: `./Scene/${id}/thumb.jpg`, initPan: 180, initTilt: 0,
        initFov: 90, sceneBlockModel: blocks(id), initNotRotate: false,
    });
    const icon = { pic: './HotPoint/icon.png', active: './HotPoint/icon.png', normalWidth: 32, normalHeight: 32 };
    // Corners: top-left, top-right, bottom-right, bottom-left, as pan and tilt.
    const corners = (pan, tilt) => [pan - 8, tilt + 10, pan + 8, tilt + 10, pan + 8, tilt - 10, pan - 8, tilt - 10];
    const hall = scene(1001, 'Hall', 102, VISITOR_INTRODUCTIONS.hall);
    hall.hots = [
        { ...icon, id: 20001, type: 'slideDoor', title: 'Pls try to open the door.', pan: 165, tilt: 14, cyclic: true,
            positionArr: corners(165, 0), data: [{ src: './Photo/20001/a.png' }, { src: './Photo/20001/b.png' }] },
        { ...icon, id: 20002, type: 'slideDoor', title: 'Pls try to open the door.', pan: 195, tilt: 14, cyclic: false,
            positionArr: corners(195, 0), data: [{ src: './Photo/20002/single.png' }] },
        { ...icon, id: 20003, type: 'pictureMap', title: 'Please try to click.', pan: 200, tilt: -30,
            positionArr: corners(180, -18), data: [{ src: './Photo/20003/map.png' }] },
    ];
    const config = {
        title: 'Visitor tour',
        button: {
            pc: { previousScene: true, nextScene: true, reset: true, map: true, thumbnail: true, zoomin: true,
                zoomout: true, left: true, right: true, up: true, down: true, auto: true },
            phone: { VRModel: false, gyroscope: true, reset: false, map: false, thumbnail: true, previousScene: true,
                nextScene: true, littlePlanet: true },
            pad: { gyroscope: true, reset: true, map: true, thumbnail: true, previousScene: true, nextScene: true,
                littlePlanet: true },
        },
        nav: { phone: { height: 50, picHeight: 30, type: true }, pad: { height: 60, picHeight: 40, type: true },
            pc: { height: 60, picHeight: 40, type: true } },
        params: {
            scenesArr: [hall, scene(1002, 'Terrace', 103, 'Only the terrace.'), scene(1003, 'Roof', 103, ''), {
                ...scene(1004, 'Cellar', 102, ''),
                hots: [{ ...icon, id: 20004, type: 'text', title: 'Wine rack', value: 'Old wine', pan: 180, tilt: -10 }],
                sisters: { listName: 'Light', normalName: 'Day', list: [
                    { sceneName: 'Night', scene: { sceneId: 1005, sceneName: 'Cellar at night', sceneBlockModel: blocks(1005) } },
                ] },
            }],
            groups: [
                { groupId: 102, groupName: 'Ground floor', isGlobalIntroduction: false, introduction: '' },
                { groupId: 103, groupName: 'Roof', isGlobalIntroduction: true, introduction: VISITOR_INTRODUCTIONS.roof },
            ],
            styleIndex: 0,
            menu: { styleIndex: 1, align: 'left', list: VISITOR_MENU_ENTRIES },
            lazyAutoRotate: { lazyType: false, lazyTime: 3, changeTilt: true, changeFov: true, changeScene: false,
                changeSceneTime: 40 },
            bgMusic: { src: './Sound/music.wav', loop: true },
            // A floor plan of the ground floor, so that the map button and
            // panel show.
            sceneMap: [{ type: 'plane', name: 'plan', src: './Map/plan.png', sceneMapId: 'planeMap1', width: 400,
                height: 200, data: [1001, 1004].map((sceneId, i) => ({ sceneId, pan: 100 + 200 * i, tilt: 100, angle: 0,
                    scenePan: 180, sceneTilt: 0, sceneFov: 90, title: '' })) }],
            ...params,
        },
        rightClick: { data: {
            companyName: { name: 'Example Studio', url: 'http://example.org/' },
            softWare: { name: 'About Zelvano', url: 'https://www.zelvano.invalid/product/' },
            normal: { name: 'Normal Vision' }, littlePlanet: { name: 'Little Planet' },
            fullScreen: { fullName: 'Exit full screen', normalName: 'Full Screen' },
        } },
        preview: { type: false },
        ...root,
    };
    return encodeConfigText(JSON.stringify(config, null, 3));
}

export function writeVisitorTour(folder, playerDir) {
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    for (const [id, colour] of Object.entries(VISITOR_COLOURS)) {
        const tile = solid(1200, 600, colour);
        write(folder, `Scene/${id}/1/1_1.jpg`, tile);
        write(folder, `Scene/${id}/1/tiles.js`, '(window.zlvTourTiles = window.zlvTourTiles || {})[document.currentScript.src] = '
            + `{ "1_1.jpg": "data:image/png;base64,${Buffer.from(tile).toString('base64')}" };\n`);
        write(folder, `Scene/${id}/thumb.jpg`, solid(96, 48, colour));
    }
    write(folder, 'HotPoint/icon.png', solid(8, 8, [255, 255, 255]));
    write(folder, 'Logo/logo.png', solid(120, 40, [255, 255, 255]));
    write(folder, 'Map/plan.png', solid(400, 200, [90, 90, 90]));
    write(folder, 'Sound/music.wav', silence());
    write(folder, 'HotPoint/map_02.png', solid(40, 40, [255, 255, 255]));
    write(folder, 'Photo/20001/a.png', solid(64, 80, DOOR_COLOURS.a));
    write(folder, 'Photo/20001/b.png', solid(64, 80, DOOR_COLOURS.b));
    write(folder, 'Photo/20002/single.png', solid(64, 80, DOOR_COLOURS.single));
    write(folder, 'Photo/20003/map.png', solid(64, 80, DOOR_COLOURS.map));
    const text = visitorTourConfig();
    write(folder, 'Config/config.txt', text);
    write(folder, 'Config/config.js', `window.zlvTourConfig = ${JSON.stringify(text)};\n`);
}
