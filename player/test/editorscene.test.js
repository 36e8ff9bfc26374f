import { test } from 'node:test';
import assert from 'node:assert/strict';

import { fovOfZoom, panOfYaw, panTiltOf, positionOf, uvOf, vectorOf, yawOfPan, zoomOfFov } from '../src/angles.js';
import { fileAddressOf, readHotspot } from '../src/hotspotjson.js';
import { readScene } from '../src/editor/scenejson.js';
import { ViewLimits } from '../src/viewlimits.js';
import { centreOf, focusReport, positionReport } from '../src/editor/pic/hotspotgeometry.js';
import { defaultCorners } from '../src/hotspotshapes.js';
import { viewOf } from '../src/tour/tourmodel.js';

const DEG = Math.PI / 180;

test('editor angles meet the viewer as the published tour turns it', () => {
    // [pan, tilt, fov] round trips; pan 360 is pan 0
    for (const [pan, tilt, fov] of [[180, 0, 120], [0, 45.5, 30], [359.99, -90, 75], [90, 89.5, 100]]) {
        const back = panTiltOf(positionOf(pan, tilt));
        assert.deepEqual([back.pan, back.tilt], [pan, tilt]);
        assert.equal(fovOfZoom(zoomOfFov(fov)), fov);
        const tour = viewOf(pan, tilt, fov);
        assert.equal(tour.yaw, `${yawOfPan(pan) / DEG}deg`, 'the same yaw as the tour');
        assert.equal(tour.zoom, Math.round(zoomOfFov(fov)), 'the same zoom as the tour');
    }
    assert.equal(panOfYaw(Math.PI), 0);
    assert.equal(panOfYaw(-Math.PI / 2), 90);
    assert.equal(zoomOfFov(200), 0, 'wider than the widest view');
    assert.deepEqual(uvOf(180, 0), { u: 0.5, v: 0.5 });
    assert.deepEqual(vectorOf(180, 0), { x: 0, y: 0, z: -1 }, 'the middle of the picture is straight ahead');
    assert.deepEqual(vectorOf(270, 0), { x: 1, y: 0, z: 0 }, 'right of the middle');
});

const hot = (fields) => ({ id: 10001, type: 'pic', pic: '../HotPoint/static/photo_1_normal.png', pan: 100, tilt: 5, ...fields });

test('hotspots of the scene JSON as the editor page keeps them', () => {
    const cases = [
        ['an icon', hot({ active: 'a.png', title: 'T', dynamic: true }),
            { id: '10001', icon: '../HotPoint/static/photo_1_normal.png', activeIcon: 'a.png', dynamic: true, area: null }],
        ['no active icon: the normal one', hot({}), { activeIcon: '../HotPoint/static/photo_1_normal.png', size: 66 }],
        ['an area', hot({ area: true, areaData: [1, 2, 3, 4, 5, 6, 7] }),
            { area: [{ pan: 1, tilt: 2 }, { pan: 3, tilt: 4 }, { pan: 5, tilt: 6 }] }],
        ['an area stored as text', hot({ area: true, areaData: '10,0,20,0,20,x' }),
            { area: [{ pan: 10, tilt: 0 }, { pan: 20, tilt: 0 }, { pan: 20, tilt: 0 }] }],
        ['an area not drawn yet', hot({ area: true, areaData: [0] }), { area: [] }],
        ['an indicator', hot({ indicator: true, indicatorPos: { pan: 12, tilt: -3, offsetX: 4, offsetY: 5 } }),
            { indicator: { pan: 12, tilt: -3, offsetX: 4, offsetY: 5 } }],
        ['a new door: corners to be placed', hot({ type: 'slideDoor', positionArr: [0, 0, 0, 0, 0, 0, 0, 0] }),
            { door: { corners: null, picture: '' } }],
        ['a picture map with its picture', hot({ type: 'pictureMap', positionArr: [1, 2, 3, 4, 5, 6, 7, 8],
            data: [{ src: 'file:///p/Photo/10001/a.jpg' }] }),
        { door: { corners: [{ pan: 1, tilt: 2 }, { pan: 3, tilt: 4 }, { pan: 5, tilt: 6 }, { pan: 7, tilt: 8 }],
            picture: 'file:///p/Photo/10001/a.jpg' } }],
    ];
    for (const [name, json, expected] of cases) {
        const h = readHotspot(json);
        for (const [key, value] of Object.entries(expected)) {
            assert.deepEqual(h[key], value, `${name}: ${key}`);
        }
    }
    assert.equal(readHotspot({ type: 'pic' }), null, 'no id');
});

test('a scene without a picture is refused; limits and sisters are read', () => {
    assert.throws(() => readScene('{"sceneId": 1001}'), /picture/);
    assert.throws(() => readScene('not json'));
    const scene = readScene({
        sceneId: 1001, sceneFilePath: 'file:///p/Scene/1001/preview.jpg', initPan: 45.5, initFov: 10, miPan: 300,
        maPan: 60, hots: [hot({}), 'junk'],
        sisters: { listName: 'Floors', normalName: 'Ground', list: [{ sceneName: 'First' }, null] },
    });
    assert.deepEqual(scene.view, { pan: 45.5, tilt: 0, fov: 30 });
    assert.deepEqual(scene.limits, { minPan: 300, maxPan: 60, minTilt: -90, maxTilt: 90 });
    assert.deepEqual(scene.sisters, { listName: 'Floors', normalName: 'Ground', names: ['First', ''] });
    assert.equal(scene.hotspots.length, 1);
});

test('view limits keep the view inside, also across pan 0', () => {
    const limits = new ViewLimits();
    // [pan range, tilt range, view, allowed view]
    const cases = [
        [[0, 360], [-90, 90], { pan: 200, tilt: 80 }, { pan: 200, tilt: 80 }],
        [[60, 120], [-10, 10], { pan: 90, tilt: 0 }, { pan: 90, tilt: 0 }],
        [[60, 120], [-10, 10], { pan: 130, tilt: 30 }, { pan: 120, tilt: 10 }],
        [[60, 120], [-10, 10], { pan: 50, tilt: -30 }, { pan: 60, tilt: -10 }],
        [[-60, 60], [-90, 90], { pan: 330, tilt: 0 }, { pan: 330, tilt: 0 }],
        [[-60, 60], [-90, 90], { pan: 100, tilt: 0 }, { pan: 60, tilt: 0 }],
        [[-60, 60], [-90, 90], { pan: 250, tilt: 0 }, { pan: 300, tilt: 0 }],
        [[120, 60], [20, -20], { pan: 10, tilt: 50 }, { pan: 10, tilt: 50 }],
    ];
    for (const [[minPan, maxPan], [minTilt, maxTilt], view, allowed] of cases) {
        limits.setPanRange(minPan, maxPan);
        limits.setTiltRange(minTilt, maxTilt);
        assert.deepEqual(limits.clamp(view), allowed, `${minPan}..${maxPan}, ${minTilt}..${maxTilt}: ${view.pan}`);
        const inside = allowed.pan === view.pan && allowed.tilt === view.tilt;
        assert.deepEqual(limits.correction(view), inside ? null : allowed, 'a turn back only from outside');
    }
});

test('file addresses keep folder names with "#" and "?" whole', () => {
    assert.equal(fileAddressOf('file:///home/u/Tour #1?/Scene/1001/preview.jpg'),
        'file:///home/u/Tour %231%3F/Scene/1001/preview.jpg');
    assert.equal(fileAddressOf('file:///home/u/My Tours/a.jpg'), 'file:///home/u/My Tours/a.jpg');
    assert.equal(fileAddressOf('http://127.0.0.1/a.jpg?v=1#x'), 'http://127.0.0.1/a.jpg?v=1#x', 'other addresses as they are');
});

test('what the panorama editor page reports of a hotspot', () => {
    const area = [{ pan: 350, tilt: 10 }, { pan: 10, tilt: 10 }, { pan: 10, tilt: -10 }, { pan: 350, tilt: -10 }];
    const report = focusReport({ id: '10002', type: 'pic', pan: 0, tilt: 0, area });
    assert.deepEqual(report.areaData, [350, 10, 10, 10, 10, -10, 350, -10]);
    assert.deepEqual(report.index, [0, 1, 2, 0, 2, 3]);
    assert.equal(report.drawArray.length, 12);
    assert.deepEqual(report.uv.slice(0, 2), [0.97222, 0.44444]);
    assert.equal(report.id, 10002, 'ids go back as numbers');
    assert.deepEqual(centreOf(area), { pan: 0, tilt: 0 }, 'the middle of an area across pan 0');
    assert.deepEqual(focusReport({ id: 'x1', type: '', pan: 1, tilt: 2, area: [] }),
        { id: 'x1', type: '', pan: 1, tilt: 2, area: false });

    // A new door across pan 0, reported with its indicator.
    const door = { id: '10006', type: 'slideDoor', pan: 5, tilt: 85, door: {}, indicator: { pan: 5, tilt: 60 } };
    door.door.corners = defaultCorners(door);
    const screen = (pan, tilt) => ({ x: pan * 10, y: -tilt * 10 });
    assert.deepEqual(positionReport(door, screen), {
        id: 10006, type: 'slideDoor', pan: 5, tilt: 85, indicator: true,
        indicatorPos: { pan: 5, tilt: 60, offsetX: 0, offsetY: 250 },
        positionArr: [353, 90, 17, 90, 17, 76, 353, 76],
    });
});
