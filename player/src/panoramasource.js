// What the viewer is given to show: a picture's URL, or the description of
// a tiled panorama (a published scene is cut into tiles of 1024 x 512).

export const TILE_WIDTH = 1024;
export const TILE_HEIGHT = 512;

function documentBase() {
    return typeof document !== 'undefined' ? document.baseURI : undefined;
}

function folderUrl(url) {
    const resolved = new URL(url, documentBase()).href;
    return resolved.endsWith('/') ? resolved : resolved + '/';
}

function isPositiveInteger(n) {
    return Number.isInteger(n) && n > 0;
}

function checkLevel(level) {
    if (!level || typeof level.tileUrl !== 'function') {
        throw new Error('a tile level needs a tileUrl function');
    }
    if (!isPositiveInteger(level.width) || !isPositiveInteger(level.cols) || !isPositiveInteger(level.rows)) {
        throw new Error('tile level width, cols and rows must be positive integers');
    }
}

// The viewer's configuration for a tiled scene: one level, or several
// (levels, each with its zoomRange, the coarsest first). Throws when the
// description cannot describe a tiled panorama.
export function tilesPanorama({ baseUrl, previewUrl, level, levels } = {}) {
    if (typeof baseUrl !== 'string' || (!level && !Array.isArray(levels))) {
        throw new Error('tiles need a baseUrl and a level with a tileUrl function');
    }
    const base = folderUrl(baseUrl);
    let panorama;
    if (Array.isArray(levels)) {
        if (levels.length === 0) {
            throw new Error('tiles need at least one level');
        }
        levels.forEach(checkLevel);
        panorama = {
            levels: levels.map(({ width, cols, rows, zoomRange }) => ({ width, cols, rows, zoomRange })),
            tileUrl: (col, row, index) => new URL(levels[index].tileUrl(col, row), base).href,
        };
    } else {
        checkLevel(level);
        panorama = {
            width: level.width,
            cols: level.cols,
            rows: level.rows,
            tileUrl: (col, row) => new URL(level.tileUrl(col, row), base).href,
        };
    }
    if (previewUrl) {
        // Shown blurred while the tiles load.
        panorama.baseUrl = new URL(previewUrl, base).href;
    }
    return panorama;
}

// The viewer's panorama for a source of showPanorama().
export function panoramaOf(source) {
    if (source && typeof source.picture === 'string' && source.picture !== '') {
        return source.picture;
    }
    if (source && source.tiles) {
        return tilesPanorama(source.tiles);
    }
    throw new Error('a panorama source needs a picture or tiles');
}
