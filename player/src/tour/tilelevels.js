// The levels of a panorama cut into more than one (tourmodel.js tileLayout:
// level 1 and its upper levels), as the viewer's tiles adapter takes them:
// each level a power-of-two grid over the sphere, used from a zoom level on.
// Pure arithmetic: no page, no viewer.

// The largest grid the viewer's sphere carries (its default resolution).
const MAX_COLS = 64;

const nextPowerOfTwo = (n) => 2 ** Math.ceil(Math.log2(Math.max(1, n)));

// Pixels of a level per degree of the sphere, in the direction it has
// fewer: a level that is not 2:1 is stretched over the sphere.
export const levelDetail = (layout) => Math.min(layout.width, 2 * layout.height) / 360;

// The grid the viewer is given for a level: its own where it is one the
// viewer understands, else a power-of-two grid of about the tiles' size,
// whose cells the page puts together from the level's tiles.
export function viewerGrid(layout) {
    if (layout.grid) {
        return { cols: layout.cols, rows: layout.rows };
    }
    const cols = Math.min(MAX_COLS, Math.max(2, nextPowerOfTwo(layout.cols)));
    return { cols, rows: cols / 2 };
}

// The part of the level a cell of the viewer's grid covers, in the level's
// pixels, and the tiles it lies on: [{ col, row, x, y }] with each tile's
// place relative to the cell's corner.
export function cellOf(layout, grid, col, row) {
    const left = col * layout.width / grid.cols;
    const right = (col + 1) * layout.width / grid.cols;
    const top = row * layout.height / grid.rows;
    const bottom = (row + 1) * layout.height / grid.rows;
    const tiles = [];
    const lastCol = Math.min(layout.cols - 1, Math.ceil(right / layout.tileWidth) - 1);
    const lastRow = Math.min(layout.rows - 1, Math.ceil(bottom / layout.tileHeight) - 1);
    for (let r = Math.floor(top / layout.tileHeight); r <= lastRow; ++r) {
        for (let c = Math.floor(left / layout.tileWidth); c <= lastCol; ++c) {
            tiles.push({ col: c, row: r, x: c * layout.tileWidth - left, y: r * layout.tileHeight - top });
        }
    }
    return {
        width: Math.max(1, Math.round(right - left)),
        height: Math.max(1, Math.round(bottom - top)),
        tiles,
    };
}

// Which levels the viewer uses, and from which zoom level (0-100) on: a
// level takes over where the one below would show fewer pixels than the
// screen has. A level no finer than the one below, and one the screen never
// needs at the closest zoom, is left out, so a screen never loads tiles it
// cannot show.
//   layouts:      level 1 first
//   screenPixels: the viewer's height in the screen's own pixels
// Returns [{ index, zoomRange: [from, to] }], index into layouts, covering
// 0 to 100.
export function levelsInUse(layouts, { minFov, maxFov, screenPixels }) {
    const zoomAt = (fov) => (maxFov - fov) / (maxFov - minFov) * 100;
    const used = [{ index: 0, from: 0 }];
    for (let index = 1; index < layouts.length; ++index) {
        const below = used[used.length - 1];
        const belowDetail = levelDetail(layouts[below.index]);
        if (levelDetail(layouts[index]) <= belowDetail) {
            continue;
        }
        // The field of view at which the level below shows one of its
        // pixels on each of the screen's.
        const from = zoomAt(screenPixels / belowDetail);
        if (from >= 100) {
            break;
        }
        if (from <= below.from) {
            // The level below is never enough: this one replaces it.
            used[used.length - 1] = { index, from: below.from };
        } else {
            used.push({ index, from });
        }
    }
    return used.map((level, i) => ({
        index: level.index,
        zoomRange: [level.from, i + 1 < used.length ? used[i + 1].from : 100],
    }));
}
