import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
    coneAngle, planOfScene, readEarthMap, readFloorPlans, readGuide, sceneGroups, sceneIdOf,
} from '../src/tour/mapguideconfig.js';

// Scenes 1001 and 1002 in group 101, 1003 in group 102: the shapes the
// program's configuration writer gives.
const scenesArr = [
    { sceneId: 1001, group: 101 }, { sceneId: 1002, group: 101 }, { sceneId: 1003, group: 102 },
];
const earthPoint = (sceneId, lng, lat, extra = {}) => ({
    sceneId, title: '', pan: lng, tilt: lat, angle: 30, scenePan: 90, sceneTilt: 0, sceneFov: 120,
    icon: { src: './HotPoint/map_02.png', width: 28, height: 41 }, ...extra,
});
const earth = (data, extra = {}) => ({
    type: 'baidu', name: 'baiduMap', zoom: 8, lng: 121.48, lat: 31.22, sceneMapId: 'baiduMap1', data, ...extra,
});
const radar = (sceneId, x, y, extra = {}) => ({
    sceneId, pan: x, tilt: y, angle: 45, scenePan: 200, sceneTilt: 0, sceneFov: 120, title: `Scene ${sceneId}`,
    icon: { src: './assets/img/qvx/images/radarArea.png' }, ...extra,
});
const plan = (src, data, extra = {}) => ({
    type: 'plane', name: 'hall', src, sceneMapId: 'planeMap2', width: 800, height: 400, ...(data ? { data } : {}), ...extra,
});
const configOf = (params, root = {}) => ({ params: { scenesArr, groups: [], ...params }, ...root });
const ids = new Set([1001, 1002, 1003]);

test('the earth map: its centre, zoom and the places of the tour\'s scenes', () => {
    const read = readEarthMap(configOf({
        sceneMap: [earth([earthPoint(1001, 121.5, 31.2), earthPoint(1003, -0.12, 51.5, { scenePan: 'x', angle: null })]),
            plan('./Map/hall.png', [])],
    }), ids);
    assert.deepEqual(read, {
        name: 'baiduMap',
        centre: { lng: 121.48, lat: 31.22 },
        zoom: 8,
        places: [
            { sceneId: 1001, title: '', lng: 121.5, lat: 31.2, angle: 30, facing: 90, icon: 'HotPoint/map_02.png' },
            { sceneId: 1003, title: '', lng: -0.12, lat: 51.5, angle: 0, facing: 180, icon: 'HotPoint/map_02.png' },
        ],
    });
    assert.equal(readEarthMap(configOf({ sceneMap: [{ ...earth([earthPoint(1002, 1, 2)]), type: 'google' }] }), ids)
        .places[0].sceneId, 1002, 'the other edition\'s map');
});

test('earth-map places that cannot be shown are left out', () => {
    const cases = [
        ['a scene the tour lacks', earthPoint(4711, 1, 2)],
        ['a scene id as text', earthPoint('1001', 1, 2)],
        ['no longitude', earthPoint(1001, undefined, 2)],
        ['a latitude beyond the pole', earthPoint(1001, 1, 91)],
        ['a longitude as text', earthPoint(1001, '121', 31)],
        ['not an object', 1001],
    ];
    for (const [name, point] of cases) {
        assert.equal(readEarthMap(configOf({ sceneMap: [earth([point])] }), ids), null, name);
    }
    const twice = readEarthMap(configOf({ sceneMap: [earth([earthPoint(1001, 1, 2), earthPoint(1001, 3, 4)])] }), ids);
    assert.deepEqual(twice.places.map((p) => p.lng), [1], 'a scene placed twice keeps its first place');
    const outside = readEarthMap(configOf({
        sceneMap: [earth([earthPoint(1001, 1, 2, { icon: { src: 'http://example.org/x.png' } })], { lng: 500, zoom: 40 })],
    }), ids);
    assert.deepEqual([outside.centre, outside.zoom, outside.places[0].icon], [null, 18, null],
        'a centre off the earth, a zoom beyond the map, an icon outside the tour');
    for (const [name, config] of [['no configuration', null], ['no params', {}], ['no maps', configOf({})],
        ['maps not a list', configOf({ sceneMap: { type: 'baidu' } })], ['only plans', configOf({ sceneMap: [plan('Map/a.png', [])] })]]) {
        assert.equal(readEarthMap(config, ids), null, name);
    }
});

test('floor plans: picture, size and radars, and the group each belongs to', () => {
    const groups = sceneGroups(configOf({}));
    assert.deepEqual([...groups], [[1001, 101], [1002, 101], [1003, 102]]);
    const plans = readFloorPlans(configOf({
        sceneMap: [
            earth([earthPoint(1001, 1, 2)]),
            plan('./Map/hall.png', [radar(1001, 400, 200), radar(1002, 10, 20, { angle: 'x', scenePan: null }), radar(4711, 1, 1)]),
            plan('./Map/cellar.png', [radar(1003, 1, 2)], { width: 0, height: 'x' }),
        ],
    }), groups);
    assert.equal(plans.length, 2);
    assert.deepEqual({ ...plans[0], groups: [...plans[0].groups] }, {
        name: 'hall', picture: 'Map/hall.png', width: 800, height: 400, groups: [101],
        radars: [
            { sceneId: 1001, title: 'Scene 1001', x: 400, y: 200, angle: 45, facing: 200 },
            { sceneId: 1002, title: 'Scene 1002', x: 10, y: 20, angle: 0, facing: 180 },
        ],
    });
    assert.deepEqual([plans[1].width, plans[1].height, [...plans[1].groups]], [null, null, [102]]);
    assert.equal(planOfScene(plans, groups, 1002), plans[0]);
    assert.equal(planOfScene(plans, groups, 1003), plans[1]);
    assert.equal(planOfScene(plans, groups, 4711), null, 'a scene the tour lacks');
    assert.equal(planOfScene(plans.slice(0, 1), groups, 1003), null, 'a group without a plan');
});

test('floor plans whose picture leaves the tour are left out; a plan without radars needs a one-group tour', () => {
    const groups = sceneGroups(configOf({}));
    for (const src of ['../secret.png', '/etc/passwd', 'file:///C:/x.png', 'javascript:alert(1)', '', null]) {
        assert.deepEqual(readFloorPlans(configOf({ sceneMap: [plan(src, [radar(1001, 1, 1)])] }), groups), [], String(src));
    }
    const bare = readFloorPlans(configOf({ sceneMap: [plan('Map/a.png')] }), groups);
    assert.equal(planOfScene(bare, groups, 1001), null, 'two groups: which one is unknown');
    const oneGroup = new Map([[1001, 101], [1002, 101]]);
    assert.equal(planOfScene(readFloorPlans(configOf({ sceneMap: [plan('Map/a.png')] }), oneGroup), oneGroup, 1002).picture,
        'Map/a.png');
});

test('a cone turns with the view from the angle it stands for', () => {
    const place = { angle: 45, facing: 200 };
    // [pan of the view, angle of the cone]
    for (const [pan, angle] of [[200, 45], [290, 135], [110, 315], [20, 225], [undefined, 45]]) {
        assert.equal(coneAngle(place, pan), angle, `pan ${pan}`);
    }
});

test('the guided tour: its key points in order and how they play', () => {
    const guide = readGuide(configOf({
        guide: [
            { name: 'Door', id: -20000, sceneId: '1002', pos: { pan: 90, tilt: 10, fov: 70 }, duration: 3 },
            { name: 'Hall', id: -20001, sceneId: 1001, duration: 0 },
            { name: 'Lost', id: -20002, sceneId: '4711', pos: { pan: 1, tilt: 2, fov: 3 }, duration: 1 },
            { name: 'Odd', id: -20003, sceneId: ' 1003 ', pos: { pan: 'x', tilt: 0 }, duration: -4 },
            { name: 'Long', id: 'x', sceneId: '1003', pos: { pan: 10, tilt: 120, fov: 500 }, duration: 1e9 },
            { name: 'Bad', id: -20005, sceneId: '10.5', duration: 1 },
            'not a point',
        ],
    }, { guide: { type: true, initPlay: true, hideUI: true, loop: 'yes', closeAudio: true } }), ids);
    assert.deepEqual(guide, {
        points: [
            { id: -20000, name: 'Door', sceneId: 1002, view: { pan: 90, tilt: 10, fov: 70 }, duration: 3 },
            { id: -20001, name: 'Hall', sceneId: 1001, view: null, duration: 0 },
            { id: -20003, name: 'Odd', sceneId: 1003, view: null, duration: 0 },
            { id: null, name: 'Long', sceneId: 1003, view: { pan: 10, tilt: 90, fov: 120 }, duration: 86400 },
        ],
        initPlay: true, hideUI: true, loop: false, closeAudio: true,
    });
    assert.equal(readGuide(configOf({ guide: [{ sceneId: '1001' }] }, { guide: {} }), ids).points[0].duration, 5,
        'the default time span');
});

test('without its settings, or switched off, the tour has no guide', () => {
    const points = [{ name: 'Hall', id: -20000, sceneId: '1001', duration: 5 }];
    const none = { points: [], initPlay: false, hideUI: false, loop: false, closeAudio: false };
    assert.deepEqual(readGuide(configOf({ guide: points }), ids), none, 'no root settings');
    assert.deepEqual(readGuide(configOf({ guide: points }, { guide: 'on' }), ids), none, 'settings not an object');
    assert.deepEqual(readGuide(configOf({ guide: points }, { guide: { type: false, initPlay: true } }), ids).points, []);
    assert.deepEqual(readGuide(configOf({ guide: { 0: points[0] } }, { guide: { type: true } }), ids).points, [],
        'points not a list');
    assert.deepEqual(readGuide(null, ids), none);
    assert.deepEqual([sceneIdOf(1001), sceneIdOf('1001'), sceneIdOf('-1'), sceneIdOf(1.5), sceneIdOf(null)],
        [1001, 1001, null, null, null]);
});
