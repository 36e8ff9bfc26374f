import { test } from 'node:test';
import assert from 'node:assert/strict';

import { SISTER_TOUR, sisterTourConfig } from '../e2e/sistertour.js';
import {
    frameSandbox, hotspotAction, pathInsideTour, readTour, safeLink, startsAsPdf, tileLayout, viewOf,
} from '../src/tour/tourmodel.js';

const blockModel = (id, width, height) => ({
    fileBlockDir: `./Scene/${id}/1/`, sceneWidth: width, sceneHeight: height, fileBlockWidth: 1024, fileBlockHeight: 512,
});

test('tile layouts of level 1 follow the cutting rules', () => {
    // [description, width, height, cols, rows, single, grid, a tile (col, row) and its file]
    const cases = [
        ['2:1, two by two tiles: loaded by the viewer', 2048, 1024, 2, 2, false, true, [1, 0], '0_1.jpg'],
        ['the widest level 1', 8192, 4096, 8, 8, false, true, [7, 6], '6_7.jpg'],
        ['last column and row narrower', 3000, 1500, 3, 3, false, false, [2, 1], '1_2.jpg'],
        ['2:1 but not a power-of-two grid', 6144, 3072, 6, 6, false, false, [5, 5], '5_5.jpg'],
        ['not 2:1', 4096, 1500, 4, 3, false, false, [0, 2], '2_0.jpg'],
        ['narrower than two tiles: one picture', 2000, 1000, 1, 1, true, false, [0, 0], '1_1.jpg'],
    ];
    for (const [name, width, height, cols, rows, single, grid, [col, row], file] of cases) {
        const layout = tileLayout(blockModel(1001, width, height));
        assert.deepEqual([layout.cols, layout.rows, layout.single, layout.grid], [cols, rows, single, grid], name);
        assert.equal(layout.dir, 'Scene/1001/1/', name);
        assert.equal(layout.file(col, row), file, name);
    }
});

test('a tile layout names the scene\'s preview only inside the tour', () => {
    const cases = [
        ['as publishing writes it', './Scene/1001/preview.jpg', 'Scene/1001/preview.jpg'],
        ['none', undefined, null],
        ['outside the tour', '../elsewhere/preview.jpg', null],
        ['on another host', 'http://example.org/preview.jpg', null],
    ];
    for (const [name, path, preview] of cases) {
        assert.equal(tileLayout(blockModel(1001, 4096, 2048), path).preview, preview, name);
        assert.equal(tileLayout(blockModel(1001, 1600, 800), path).preview, preview, `${name}, one picture`);
    }
});

test('a panorama cut into more than one level names each level above level 1', () => {
    const level = (id, number, width, height) => ({ fileBlockDir: `./Scene/${id}/${number}/`, sceneWidth: width, sceneHeight: height });
    const levels = (layout) => layout.upper.map((l) => [l.number, l.dir, l.width, l.height, l.cols, l.rows, l.grid]);
    const cases = [
        ['one level: none above', blockModel(1001, 8192, 4096), []],
        ['a tour of players before the levels: level 1 alone', { ...blockModel(1001, 8192, 4096), levels: undefined }, []],
        ['two levels', { ...blockModel(1001, 8192, 4096), levels: [level(1001, 1, 8192, 4096), level(1001, 2, 12000, 6000)] },
            [[2, 'Scene/1001/2/', 12000, 6000, 12, 12, false]]],
        ['three levels, the top one as it was taken',
            { ...blockModel(1001, 8192, 4096),
                levels: [level(1001, 1, 8192, 4096), level(1001, 2, 16384, 8192), level(1001, 3, 16448, 8224)] },
            [[2, 'Scene/1001/2/', 16384, 8192, 16, 16, true], [3, 'Scene/1001/3/', 16448, 8224, 17, 17, false]]],
        ['a level outside the tour ends the list',
            { ...blockModel(1001, 8192, 4096),
                levels: [level(1001, 1, 8192, 4096), { ...level(1001, 2, 16384, 8192), fileBlockDir: '../x/' }, level(1001, 3, 32768, 16384)] },
            []],
    ];
    for (const [name, model, expected] of cases) {
        const layout = tileLayout(model);
        assert.deepEqual(levels(layout), expected, name);
        assert.equal(layout.dir, 'Scene/1001/1/', `${name}: level 1`);
    }
});

test('tile layouts that cannot be used are refused', () => {
    const cases = [
        ['no description', undefined],
        ['a folder outside the tour', { ...blockModel(1001, 2048, 1024), fileBlockDir: '../other/1/' }],
        ['an absolute folder', { ...blockModel(1001, 2048, 1024), fileBlockDir: '/etc/' }],
        ['a folder on another host', { ...blockModel(1001, 2048, 1024), fileBlockDir: 'http://example.org/1/' }],
        ['no width', { ...blockModel(1001, 0, 1024) }],
        ['a width that is not a number', { ...blockModel(1001, '2048', 1024) }],
    ];
    for (const [name, model] of cases) {
        assert.equal(tileLayout(model), null, name);
    }
});

test('paths and links stay inside the tour or on the web', () => {
    const cases = [
        ['./PDF/guide.pdf', 'PDF/guide.pdf', 'PDF/guide.pdf'],
        ['Scene/1001/1', 'Scene/1001/1', 'Scene/1001/1'],
        ['https://example.org/a?b=1', null, 'https://example.org/a?b=1'],
        ['  http://example.org  ', null, 'http://example.org'],
        ['mailto:someone@example.org', null, 'mailto:someone@example.org'],
        ['tel:+861234', null, 'tel:+861234'],
        ['javascript:alert(1)', null, null],
        [' javascript:alert(1)', null, null],
        ['java\tscript:alert(1)', null, null],
        ['JavaScript:alert(1)', null, null],
        ['data:text/html,<b>x</b>', null, null],
        ['file:///etc/passwd', null, null],
        ['../../etc/passwd', null, null],
        ['Scene/%2e%2E/%2e./x', null, null],
        ['./Photo/..\\..\\x', null, null],
        ['/etc/passwd', null, null],
        ['', null, null],
    ];
    for (const [input, inside, link] of cases) {
        assert.equal(pathInsideTour(input), inside, `path ${input}`);
        assert.equal(safeLink(input), link, `link ${input}`);
    }
    assert.equal(safeLink(undefined), null);
});

test('views turn the editor\'s pan and tilt into the viewer\'s', () => {
    assert.deepEqual(viewOf(180, 0, 120), { yaw: '0deg', pitch: '0deg', zoom: 0 });
    assert.deepEqual(viewOf(270, -30, 30), { yaw: '90deg', pitch: '-30deg', zoom: 100 });
    assert.deepEqual(viewOf(0, 95, 75), { yaw: '-180deg', pitch: '90deg', zoom: 50 });
    assert.deepEqual(viewOf(undefined, null, 200), { yaw: '0deg', pitch: '0deg', zoom: 0 }, 'defaults and limits');
});

test('a hotspot\'s click does what its kind asks', () => {
    const cases = [
        ['a scene switch',
            { type: 'changeScene', target: { sceneId: 1002, pan: 270, tilt: 10, fov: 120 } },
            { kind: 'scene', sceneId: 1002, view: { pan: 270, tilt: 10, fov: 120 }, littlePlanet: false }],
        ['a scene switch opening its target as a little planet',
            { type: 'changeScene', target: { sceneId: 1002, pan: 90, tilt: -20, fov: 70, littlePlanet: true } },
            { kind: 'scene', sceneId: 1002, view: { pan: 90, tilt: -20, fov: 70 }, littlePlanet: true }],
        ['a scene switch whose flag is not a flag',
            { type: 'changeScene', target: { sceneId: 1002, littlePlanet: 'true' } },
            { kind: 'scene', sceneId: 1002, view: { pan: 180, tilt: 0, fov: 120 }, littlePlanet: false }],
        ['a scene switch without target', { type: 'changeScene' }, null],
        ['a text', { type: 'text', title: 'T', value: 'line 1\n<b>2</b>', NoAlert: false },
            { kind: 'text', title: 'T', text: 'line 1\n<b>2</b>' }],
        ['a text shown as tooltip only', { type: 'text', title: 'T', value: 'v', NoAlert: true }, null],
        ['a link in a pop-up', { type: 'custom', isUrl: true, url_target: false, value: 'https://example.org' },
            { kind: 'link', url: 'https://example.org', newWindow: false }],
        ['a web page in a new window', { type: 'url', isUrl: true, url_target: true, value: 'https://example.org' },
            { kind: 'link', url: 'https://example.org', newWindow: true }],
        ['a PDF of the tour', { type: 'pdf', isUrl: true, url_target: false, value: './PDF/guide.pdf' },
            { kind: 'document', url: 'PDF/guide.pdf', newWindow: false }],
        ['an online PDF in a new window', { type: 'pdf', isUrl: true, url_target: true, value: 'https://example.org/a.pdf' },
            { kind: 'document', url: 'https://example.org/a.pdf', newWindow: true }],
        ['a street view', { type: 'streetView', isUrl: true, url_target: false, value: 'https://maps.example.org/x' },
            { kind: 'link', url: 'https://maps.example.org/x', newWindow: false }],
        ['a script link', { type: 'custom', isUrl: true, value: 'javascript:alert(1)' }, null],
        ['embedded code', { type: 'custom', isUrl: false, value: '<iframe src="x"></iframe>' },
            { kind: 'code', html: '<iframe src="x"></iframe>' }],
        ['a picture album, a picture outside the tour left out',
            { type: 'pic', value: [{ src: './Photo/10005/a.jpg' }, { src: '../../etc/x.jpg' }, { src: 'b.jpg' }] },
            { kind: 'album', pictures: ['Photo/10005/a.jpg', 'b.jpg'] }],
        ['an album without pictures', { type: 'pic' }, null],
        ['an object model', { type: 'model', value: [{ src: './Photo/7/1.jpg' }, { src: './Photo/7/2.jpg' }] },
            { kind: 'object', pictures: ['Photo/7/1.jpg', 'Photo/7/2.jpg'] }],
        ['an internet video by its id', { type: 'video', value: 'abc123', isYouTube: true },
            { kind: 'link', url: 'https://www.youtube.com/embed/abc123', newWindow: false }],
        ['an internet video, the other service', { type: 'video', value: 'X/1', isYouku: true },
            { kind: 'link', url: 'https://player.youku.com/embed/X%2F1', newWindow: false }],
        ['a video\'s embed code', { type: 'video', value: '<iframe src="https://v.example.org/1"></iframe>',
            isYouTube: false }, { kind: 'code', html: '<iframe src="https://v.example.org/1"></iframe>' }],
        ['a local video', { type: 'video', isYouku: false,
            value: '<iframe width="500" src="./Video/my clip.mp4" frameborder=0></iframe>' },
        { kind: 'video', url: 'Video/my clip.mp4' }],
        ['a local video outside the tour is left as code', { type: 'video', value: '<iframe src=../x.mp4>' },
            { kind: 'code', html: '<iframe src=../x.mp4>' }],
        ['a video address', { type: 'video', value: 'https://v.example.org/a.webm' },
            { kind: 'video', url: 'https://v.example.org/a.webm' }],
        ['a video file\'s address is played, not given to a service as its id',
            { type: 'video', value: 'https://cdn.example.org/trailer.mp4', isYouku: true },
            { kind: 'video', url: 'https://cdn.example.org/trailer.mp4' }],
        ['a service id', { type: 'video', value: 'dQw4w9WgXcQ', isYouTube: true },
            { kind: 'link', url: 'https://www.youtube.com/embed/dQw4w9WgXcQ', newWindow: false }],
        ['a file name cut off an address as an id', { type: 'video', value: 'trailer.mp4', isYouTube: true }, null],
        ['another site\'s page opens as a page', { type: 'video', value: 'https://v.example.org/show/1.html',
            isYouku: true }, { kind: 'link', url: 'https://v.example.org/show/1.html', newWindow: false }],
        ['a script address given as an id', { type: 'video', value: 'javascript:alert(1)', isYouku: true }, null],
        ['a panoramic video', { type: 'video', isPanoVideo: true, value: './Video/pano.mp4' },
            { kind: 'panoVideo', url: 'Video/pano.mp4' }],
        ['a panoramic video from the disk', { type: 'video', isPanoVideo: true, value: 'file:///home/a.mp4' }, null],
        ['a sliding door that cycles', { type: 'slideDoor', cyclic: true, data: [{ src: 'a.png' }, { src: 'b.png' }] },
            { kind: 'door', pictures: ['a.png', 'b.png'], cyclic: true }],
        ['a door of one picture slides open', { type: 'slideDoor', data: [{ src: 'a.png' }] },
            { kind: 'door', pictures: ['a.png'], cyclic: false }],
        ['a door without pictures', { type: 'slideDoor', data: [] }, null],
        ['a picture map is seen up close', { type: 'pictureMap', data: [{ src: 'a.png' }, { src: '../b.png' }] },
            { kind: 'album', pictures: ['a.png'] }],
        ['a picture map without pictures', { type: 'pictureMap', data: [] }, null],
    ];
    for (const [name, hot, action] of cases) {
        assert.deepEqual(hotspotAction(hot), action, name);
    }
});

test('the tour keeps the scenes in the order of scenesArr', () => {
    const scene = (id, extra = {}) => ({
        sceneId: id, sceneName: `S${id}`, thumbnail: `./Scene/${id}/thumbnail.jpg`,
        initPan: 90, initTilt: 0, initFov: 120, sceneBlockModel: blockModel(id, 2048, 1024), ...extra,
    });
    const config = {
        title: 'Tour – 展厅',
        params: {
            scenesArr: [
                scene(1003),
                { sceneName: 'no id' },
                scene(1001, {
                    thumbnail: '../outside.jpg',
                    hots: [
                        { id: 10001, type: 'changeScene', pic: './HotPoint/a.png', title: '<b>Go</b>', pan: 200, tilt: -5,
                            normalWidth: 66, normalHeight: 66, target: { sceneId: 1003, pan: 180, tilt: 0, fov: 120 } },
                        { id: 10002, type: 'text', pic: 'javascript:x', title: 'Note', value: 'Said', NoAlert: true, pan: 10, tilt: 0 },
                        { id: 10003, type: 'text', title: 'no position' },
                    ],
                }),
                scene(1003, { sceneName: 'a second entry of 1003' }),
            ],
            groups: [],
        },
    };
    const tour = readTour(config);
    assert.equal(tour.title, 'Tour – 展厅');
    assert.deepEqual(tour.scenes.map((s) => [s.id, s.name]), [[1003, 'S1003'], [1001, 'S1001']]);
    const [first, second] = tour.scenes;
    assert.equal(first.thumbnail, 'Scene/1003/thumbnail.jpg');
    assert.equal(second.thumbnail, null, 'a thumbnail outside the tour is not shown');
    assert.deepEqual(first.view, { pan: 90, tilt: 0, fov: 120 });
    assert.deepEqual(first.hotspots, []);

    const [switchSpot, textSpot] = second.hotspots;
    assert.equal(second.hotspots.length, 2, 'a hotspot without position is left out');
    assert.deepEqual(
        [switchSpot.id, switchSpot.icon, switchSpot.tooltip, switchSpot.position, switchSpot.size, switchSpot.action.sceneId],
        ['10001', 'HotPoint/a.png', '', { yaw: '20deg', pitch: '-5deg' }, { width: 66, height: 66 }, 1003]);
    assert.equal(switchSpot.title, '<b>Go</b>');
    assert.deepEqual([textSpot.icon, textSpot.tooltip, textSpot.action], [null, 'Said', null],
        'an icon outside the tour is not used; a text without pop-up is the tooltip');

    assert.deepEqual(readTour({}), { title: '', scenes: [], groups: [] });
    assert.deepEqual(readTour({ title: 5, params: { scenesArr: 'x' } }), { title: '', scenes: [], groups: [] });
});

test('a scene keeps its view limits and little planet; hotspots their shapes, with pictures inside the tour', () => {
    const blockModel = { fileBlockDir: './Scene/1001/1/', sceneWidth: 2048, sceneHeight: 1024, fileBlockWidth: 1024, fileBlockHeight: 512 };
    const at = { pan: 180, tilt: 0 };
    const [scene, bare] = readTour({
        params: {
            scenesArr: [{
                sceneId: 1001, sceneBlockModel: blockModel, miPan: -30, maPan: 30, miTilt: -20, maTilt: 45,
                isLittlePlanetEffect: true, initNotRotate: true,
                hots: [
                    { ...at, id: 1, type: 'pic', pic: './HotPoint/dynamic/photo_2_normal.png',
                        active: './HotPoint/dynamic/photo_2_active.png', dynamic: true },
                    { ...at, id: 2, type: 'text', pic: './HotPoint/a.png', active: 'file:///etc/passwd',
                        area: true, areaData: [10, 5, 20, 5, 20, -5] },
                    { ...at, id: 3, type: 'video', indicator: true,
                        indicatorPos: { pan: 180, tilt: 12, offsetX: 0, offsetY: -60 } },
                    { ...at, id: 4, type: 'slideDoor', positionArr: [170, 10, 190, 10, 190, -10, 170, -10],
                        data: [{ src: './Photo/4/door.jpg' }] },
                    { ...at, id: 5, type: 'pictureMap', positionArr: [0, 0, 0, 0, 0, 0, 0, 0],
                        data: [{ src: '../../outside.jpg' }] },
                ],
            }, { sceneId: 1002, sceneBlockModel: blockModel }],
        },
    }).scenes;
    assert.deepEqual([scene.limits, scene.littlePlanet, scene.notRotate],
        [{ minPan: -30, maxPan: 30, minTilt: -20, maxTilt: 45 }, true, true]);
    assert.deepEqual([bare.limits, bare.littlePlanet, bare.notRotate],
        [{ minPan: 0, maxPan: 360, minTilt: -90, maxTilt: 90 }, false, false], 'without limits the whole sphere');
    const [album, area, video, door, map] = scene.hotspots;
    assert.deepEqual([album.icon, album.activeIcon, album.dynamic],
        ['HotPoint/dynamic/photo_2_normal.png', 'HotPoint/dynamic/photo_2_active.png', true]);
    assert.deepEqual([area.activeIcon, area.area], ['HotPoint/a.png',
        [{ pan: 10, tilt: 5 }, { pan: 20, tilt: 5 }, { pan: 20, tilt: -5 }]], 'an active picture outside the tour is not used');
    assert.deepEqual([video.indicator, video.area], [{ pan: 180, tilt: 12, offsetX: 0, offsetY: -60 }, null]);
    assert.deepEqual(door.door, {
        corners: [{ pan: 170, tilt: 10 }, { pan: 190, tilt: 10 }, { pan: 190, tilt: -10 }, { pan: 170, tilt: -10 }],
        picture: 'Photo/4/door.jpg',
        pictures: ['Photo/4/door.jpg'],
    });
    assert.equal(map.door.picture, null, 'a picture outside the tour is not shown');
    assert.equal(map.door.corners.length, 4, 'a door never placed gets corners around its icon');
});

test('groups that hold scenes and sister pictures of a scene are read', () => {
    const blocks = (id) => ({ fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 1200, sceneHeight: 600 });
    const sister = (id, name) => ({ sceneName: name, scene: { sceneId: id, sceneName: `S${id}`, sceneBlockModel: blocks(id) } });
    const tour = readTour({ params: {
        scenesArr: [
            { sceneId: 1001, group: 102, sceneBlockModel: blocks(1001), sisters: { listName: 'When', normalName: 'Day',
                list: [sister(1004, 'Night'), sister(1004, 'Again'), sister(1001, 'Itself'), sister(1002, 'Listed'),
                    { scene: 'broken' }] } },
            { sceneId: 1002, group: 101, sceneBlockModel: blocks(1002), sisters: { list: [sister(1001, 'Listed')] } },
        ],
        groups: [{ groupId: 103, groupName: 'Empty' }, { groupId: 102, groupName: 'Hall' }, { groupId: 102 }, 'x'],
    } });
    assert.deepEqual(tour.groups, [{ id: 102, name: 'Hall' }], 'groups without scenes are left out, once each');
    const [first, second] = tour.scenes;
    assert.deepEqual([first.group, second.group], [102, 101]);
    assert.deepEqual([first.sisters.label, first.sisters.normalName], ['When', 'Day']);
    assert.deepEqual(first.sisters.list.map((s) => [s.id, s.name, s.tiles.dir]), [[1004, 'Night', 'Scene/1004/1/']],
        'itself, repeats and heads of their own are no sisters');
    assert.equal(second.sisters, null);
});

test('sister pictures as the program writes them: each head has its switch, the sisters no place in the list', () => {
    const { rootHead, rootSister, groupHead, groupSister, groupScene } = SISTER_TOUR;
    const tour = readTour(sisterTourConfig());
    assert.deepEqual(tour.scenes.map((s) => s.id), [rootHead, groupHead, groupScene],
        'a sister is reached through its head, in a group too');
    assert.deepEqual(tour.groups, [{ id: 102, name: 'Cellar' }]);
    const sistersOf = (id) => tour.scenes.find((s) => s.id === id).sisters;
    for (const [head, sister, name] of [[rootHead, rootSister, 'Hall at dusk'], [groupHead, groupSister, 'Cellar at night']]) {
        const sisters = sistersOf(head);
        assert.ok(sisters, `scene ${head} has its switch`);
        assert.deepEqual(sisters.list.map((s) => [s.id, s.name, s.tiles.dir]), [[sister, name, `Scene/${sister}/1/`]]);
    }
    assert.equal(sistersOf(groupScene), null);
});

test('a sister not cut into tiles yet is shown from its picture, as its head is', () => {
    const tour = readTour({ params: { scenesArr: [
        { sceneId: 7, sceneFilePath: './Scene/7/preview.jpg', sisters: { list: [
            { sceneName: 'Night', scene: { sceneId: 8, sceneFilePath: './Scene/8/preview.jpg' } },
            { sceneName: 'Lost', scene: { sceneId: 9, sceneFilePath: '../../elsewhere.jpg' } },
        ] } },
    ] } });
    const [head] = tour.scenes;
    const [night, lost] = head.sisters.list;
    assert.deepEqual([head.tiles.picture, head.tiles.dir, head.tiles.file(0, 0)], [true, 'Scene/7/', 'preview.jpg']);
    assert.deepEqual([night.tiles.picture, night.tiles.dir, night.tiles.file(0, 0)], [true, 'Scene/8/', 'preview.jpg']);
    assert.equal(lost.tiles, null, 'a picture outside the tour is not shown');
});

test('introductions: the scene\'s own text, or its group\'s when the group shares one', () => {
    const scene = (sceneId, group, text) => ({ sceneId, group, text, sceneBlockModel: blockModel(sceneId, 2048, 1024) });
    const { scenes } = readTour({ params: {
        scenesArr: [scene(1, 10, '  Own text \n'), scene(2, 20, 'Stale copy'), scene(3, 30, 'Kept'), scene(4, 10, '   '),
            scene(5, null, 42)],
        groups: [
            { groupId: 10, isGlobalIntroduction: false, introduction: 'Not shared' },
            { groupId: 20, isGlobalIntroduction: true, introduction: 'Shared by the group' },
            { groupId: 30, isGlobalIntroduction: true, introduction: '  ' },
        ],
    } });
    assert.deepEqual(scenes.map((s) => s.introduction), [
        { text: 'Own text', group: null },
        { text: 'Shared by the group', group: 20 },
        { text: 'Kept', group: null },
        null,
        null,
    ]);
});

test('a frame of a hotspot\'s page is sandboxed; only another site keeps its own origin', () => {
    const own = 'allow-scripts allow-forms allow-popups';
    const cases = [
        ['a file of the tour', 'http://tour.example/PDF/info.html', 'http://tour.example/t/tour.html', own],
        ['a page of the tour\'s site', 'http://tour.example/other.html', 'http://tour.example/t/tour.html', own],
        ['a relative address', 'Photo/1/a.html', 'https://tour.example/tour.html', own],
        ['a file of the project in the preview', 'file:///p/PDF/a.html', 'file:///app/player/index.html', own],
        ['a tour opened from the disk', 'file:///t/PDF/a.html', 'file:///t/tour.html', own],
        ['another site', 'https://maps.example.org/x', 'http://tour.example/tour.html',
            `${own} allow-same-origin allow-popups-to-escape-sandbox`],
        ['another port is another site', 'http://tour.example:8080/x', 'http://tour.example/tour.html',
            `${own} allow-same-origin allow-popups-to-escape-sandbox`],
        ['a data address', 'data:text/html,<script>x()</script>', 'http://tour.example/tour.html', own],
        ['no address', '', 'http://tour.example/tour.html', own],
    ];
    for (const [name, url, page, sandbox] of cases) {
        assert.equal(frameSandbox(url, page), sandbox, name);
        assert.ok(!(sandbox.includes('allow-scripts') && sandbox.includes('allow-same-origin'))
            || new URL(url, page).origin !== new URL(page).origin, `${name}: never scripts with the tour's origin`);
    }
});

test('a PDF is known by its first bytes', () => {
    const bytes = (text) => new TextEncoder().encode(text);
    assert.equal(startsAsPdf(bytes('%PDF-1.7\n')), true);
    assert.equal(startsAsPdf(bytes('%PDF-').buffer), true, 'an ArrayBuffer');
    assert.equal(startsAsPdf(bytes('<html><script>')), false);
    assert.equal(startsAsPdf(bytes(' %PDF-1.7')), false);
    assert.equal(startsAsPdf(bytes('%PDF')), false);
    assert.equal(startsAsPdf(new ArrayBuffer(0)), false);
});
