import { test } from 'node:test';
import assert from 'node:assert/strict';

import { panoramaOf, tilesPanorama } from '../src/panoramasource.js';

// Pages resolve relative addresses against their own.
globalThis.document = { baseURI: 'file:///app/player/pic.html' };

const byColRow = (col, row) => `${col}_${row}.jpg`;
const level = { width: 4096, cols: 4, rows: 4, tileUrl: byColRow };

test('tile addresses are resolved inside the scene\'s folder', () => {
    const cases = [
        ['a folder without a closing slash', { baseUrl: 'Scene/1001', level }, [1, 2], 'file:///app/player/Scene/1001/1_2.jpg'],
        ['a folder with one', { baseUrl: 'Scene/1001/', level }, [0, 0], 'file:///app/player/Scene/1001/0_0.jpg'],
        ['a tour over HTTP', { baseUrl: 'http://127.0.0.1:8000/tour/Scene/1001', level }, [3, 1],
            'http://127.0.0.1:8000/tour/Scene/1001/3_1.jpg'],
        ['tiles in sub-folders', { baseUrl: 'Scene/1001', level: { ...level, tileUrl: (c, r) => `l1/${r}/${c}.jpg` } }, [2, 3],
            'file:///app/player/Scene/1001/l1/3/2.jpg'],
        ['an absolute tile address', { baseUrl: 'Scene/1001', level: { ...level, tileUrl: () => 'file:///elsewhere/t.jpg' } }, [0, 0],
            'file:///elsewhere/t.jpg'],
    ];
    for (const [name, tiles, [col, row], expected] of cases) {
        const panorama = tilesPanorama(tiles);
        assert.equal(panorama.tileUrl(col, row), expected, name);
        assert.deepEqual([panorama.width, panorama.cols, panorama.rows], [4096, 4, 4], name);
        assert.equal(panorama.baseUrl, undefined, `${name}: no preview`);
    }
    const withPreview = tilesPanorama({ baseUrl: 'Scene/1001', previewUrl: 'preview.jpg', level });
    assert.equal(withPreview.baseUrl, 'file:///app/player/Scene/1001/preview.jpg');
});

test('sources that cannot be shown are refused', () => {
    const cases = [
        ['no source', undefined],
        ['an empty picture name', { picture: '' }],
        ['tiles without a base', { tiles: { level } }],
        ['tiles without a level', { tiles: { baseUrl: 'Scene/1001' } }],
        ['a level without tileUrl', { tiles: { baseUrl: 'Scene/1001', level: { width: 2048, cols: 2, rows: 2 } } }],
        ['a width of 0', { tiles: { baseUrl: 'Scene/1001', level: { ...level, width: 0 } } }],
        ['fractional columns', { tiles: { baseUrl: 'Scene/1001', level: { ...level, cols: 1.5 } } }],
        ['rows given as text', { tiles: { baseUrl: 'Scene/1001', level: { ...level, rows: '4' } } }],
    ];
    for (const [name, source] of cases) {
        assert.throws(() => panoramaOf(source), Error, name);
    }
    assert.equal(panoramaOf({ picture: 'Scene/1001/pano.jpg' }), 'Scene/1001/pano.jpg');
});

test('a panorama of several levels asks each level for its own tiles', () => {
    const levels = [
        { width: 8192, cols: 8, rows: 8, zoomRange: [0, 40], tileUrl: (c, r) => `${r}_${c}.jpg` },
        { width: 16384, cols: 16, rows: 16, zoomRange: [40, 100], tileUrl: (c, r) => `zlv-tile:1/1/${c}/${r}` },
    ];
    const panorama = tilesPanorama({ baseUrl: 'Scene/1001/1', previewUrl: 'base.jpg', levels });
    assert.deepEqual(panorama.levels, levels.map(({ width, cols, rows, zoomRange }) => ({ width, cols, rows, zoomRange })));
    assert.equal(panorama.tileUrl(3, 2, 0), 'file:///app/player/Scene/1001/1/2_3.jpg');
    assert.equal(panorama.tileUrl(3, 2, 1), 'zlv-tile:1/1/3/2', 'a tile the page loads keeps its own address');
    assert.throws(() => tilesPanorama({ baseUrl: 'Scene/1001/1', levels: [] }), Error, 'no level');
    assert.throws(() => tilesPanorama({ baseUrl: 'Scene/1001/1', levels: [{ ...levels[0], cols: 0 }] }), Error, 'a level without columns');
});
