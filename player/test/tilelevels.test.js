import { test } from 'node:test';
import assert from 'node:assert/strict';

import { cellOf, levelsInUse, viewerGrid } from '../src/tour/tilelevels.js';

const layout = (width, height, grid = false) => ({
    width, height, grid, tileWidth: 1024, tileHeight: 512, cols: Math.ceil(width / 1024), rows: Math.ceil(height / 512),
});
const FOV = { minFov: 30, maxFov: 120 };
const zoomOf = (fov) => (120 - fov) / 90 * 100;

test('each level takes over where the one below has fewer pixels than the screen', () => {
    const three = [layout(8192, 4096, true), layout(16384, 8192, true), layout(32768, 16384, true)];
    // [description, layouts, screen pixels, [level index, from fov, to fov]...]
    const cases = [
        ['a small screen never needs the upper levels', three, 600, [[0, 120, 30]]],
        ['720 pixels: level 2 below 31.6 degrees, never level 3', three, 720, [[0, 120, 360 * 720 / 8192], [1, 360 * 720 / 8192, 30]]],
        ['1440 pixels: level 3 below 31.6 degrees', three, 1440,
            [[0, 120, 360 * 1440 / 8192], [1, 360 * 1440 / 8192, 360 * 1440 / 16384], [2, 360 * 1440 / 16384, 30]]],
        ['so many pixels that level 1 is never enough', three, 3000, [[1, 120, 360 * 3000 / 16384], [2, 360 * 3000 / 16384, 30]]],
        ['a top level no finer than the one below is left out', [layout(8192, 4096, true), layout(16384, 8192, true), layout(16448, 1024)],
            3000, [[1, 120, 30]]],
    ];
    for (const [name, layouts, screenPixels, expected] of cases) {
        const used = levelsInUse(layouts, { ...FOV, screenPixels });
        assert.deepEqual(used.map((u) => u.index), expected.map((e) => e[0]), name);
        used.forEach((u, i) => {
            assert.ok(Math.abs(u.zoomRange[0] - zoomOf(expected[i][1])) < 1e-9, `${name}: level ${u.index} from ${u.zoomRange[0]}`);
            assert.ok(Math.abs(u.zoomRange[1] - zoomOf(expected[i][2])) < 1e-9, `${name}: level ${u.index} to ${u.zoomRange[1]}`);
        });
    }
});

test('a level that is no grid of the viewer is put together in cells of a power-of-two grid', () => {
    assert.deepEqual(viewerGrid(layout(16384, 8192, true)), { cols: 16, rows: 16 }, 'a grid stays as it is');
    const top = layout(16448, 8224);
    const grid = viewerGrid(top);
    assert.deepEqual(grid, { cols: 32, rows: 16 });
    // The first cell lies on the first tile alone; the one across the first
    // tile's edge on two, the second placed a tile's width on.
    assert.deepEqual(cellOf(top, grid, 0, 0), { width: 514, height: 514, tiles: [{ col: 0, row: 0, x: 0, y: 0 }, { col: 0, row: 1, x: 0, y: 512 }] });
    const second = cellOf(top, grid, 1, 0);
    assert.deepEqual(second.tiles.map((t) => [t.col, t.row]), [[0, 0], [1, 0], [0, 1], [1, 1]]);
    assert.equal(second.tiles[1].x, 1024 - 514);
    // The last cell reaches the narrow last column and row.
    const last = cellOf(top, grid, 31, 15);
    assert.deepEqual(last.tiles.map((t) => [t.col, t.row]), [[15, 15], [16, 15], [15, 16], [16, 16]]);
    // Every tile of the level lies in some cell.
    const covered = new Set();
    for (let row = 0; row < grid.rows; ++row) {
        for (let col = 0; col < grid.cols; ++col) {
            cellOf(top, grid, col, row).tiles.forEach((t) => covered.add(`${t.row}_${t.col}`));
        }
    }
    assert.equal(covered.size, top.cols * top.rows);
});
