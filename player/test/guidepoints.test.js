import { test } from 'node:test';
import assert from 'node:assert/strict';

import { FIRST_PAGE_ID, nextPageId, pointReport, readGuideArr } from '../src/editor/guide/keypoints.js';

test('the guide array keeps usable points only, a view only when it has three numbers', () => {
    const points = readGuideArr([
        { id: -20000, title: 'Door', sceneId: '1001', pos: { pan: 10, tilt: -5, fov: 90 }, duration: 3 },
        { id: -20001, sceneId: 1002, pos: { pan: 10, tilt: 'high', fov: 90 } },
        { id: 'x', title: 'no id' },
        { id: 1.5, title: 'not whole' },
        null,
        { id: 7, pos: null, duration: 'long' },
    ]);
    assert.deepEqual(points, [
        { id: -20000, title: 'Door', sceneId: '1001', pos: { pan: 10, tilt: -5, fov: 90 }, duration: 3 },
        { id: -20001, title: '', sceneId: '1002', pos: null, duration: 5 },
        { id: 7, title: '', sceneId: '', pos: null, duration: 5 },
    ]);
    assert.deepEqual(readGuideArr('[{"id": -5, "sceneId": "1001"}]').map((p) => p.id), [-5]);
    assert.deepEqual(readGuideArr({}), []);
});

test('ids the page makes lie below every id it knows and below its own range start', () => {
    assert.equal(nextPageId([]), FIRST_PAGE_ID - 1);
    assert.equal(nextPageId([{ id: -20000 }, { id: 12 }]), FIRST_PAGE_ID - 1);
    assert.equal(nextPageId([{ id: -20000 }, { id: -40000 }]), -40001);
});

test('a report carries the scene id as a number and the view rounded', () => {
    assert.deepEqual(pointReport({ id: -3, title: 'T', sceneId: '1002', pos: { pan: 10.123, tilt: -0.004, fov: 90 } }),
        { id: -3, title: 'T', pos: { pan: 10.12, tilt: 0, fov: 90 }, sceneId: 1002 });
});
