// The viewer's panorama for a scene of the tour, from its tiles. Tiles in a
// grid the viewer understands are loaded one by one as they come
// into view; any other layout (a panorama that is not 2:1 or not a whole
// number of tiles wide) is first put together into one picture.
//
// A small whole picture of the scene (the base) is drawn before the panorama
// is handed over: the viewer shows the base at once, fading from the scene
// before, so the visitor never sees an empty sphere while the tiles come.
// Tiles the viewer loads one by one need only the base: it is drawn from the
// scene's preview, a few pictures' worth where a whole level of a large
// panorama is dozens, and the viewer then brings the tiles in view at full
// resolution. Without a preview that loads, and for tiles the page puts
// together, every tile is loaded first and the base drawn from them.
//
// A panorama cut into more than one level shows level 1 so, and the levels
// above it as the visitor zooms in (tilelevels.js says from where): only the
// tiles in view of the level the screen needs are loaded, by the page
// (loadTilesThroughPage), which puts together the cells of a level that is
// no grid the viewer understands, and reads a level of a tour opened from
// the disk from its script once it is first needed.

import { tilesPanorama } from '../panoramasource.js';
import { isOpenedFromDisk, localTiles } from './localfiles.js';
import { cellOf, levelsInUse, viewerGrid } from './tilelevels.js';

// The base's width; its height is half of it, as the viewer's sphere wants.
const BASE_WIDTH = 2048;

function loadImage(url) {
    return new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => resolve(null);
        image.src = url;
    });
}

// [{ image, col, row, url }] of every tile; image null for one that did not
// load. Rejects when no tile loads at all.
async function loadTiles(layout, folderUrl, tileFile) {
    const jobs = [];
    for (let row = 0; row < layout.rows; ++row) {
        for (let col = 0; col < layout.cols; ++col) {
            const url = new URL(tileFile(col, row), folderUrl).href;
            jobs.push(loadImage(url).then((image) => ({ image, col, row, url })));
        }
    }
    const tiles = await Promise.all(jobs);
    if (!tiles.some((t) => t.image)) {
        throw new Error(`no tile of ${folderUrl} could be loaded`);
    }
    for (const { image, url } of tiles) {
        if (!image) {
            console.warn(`tile ${url} is missing`);
        }
    }
    return tiles;
}

function canvasBlob(canvas) {
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.9));
}

// The tiles drawn in place on a canvas of width x height (scaled from the
// layout's size); a missing tile stays dark.
function drawTiles(tiles, layout, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    const scaleX = width / layout.width;
    const scaleY = height / layout.height;
    for (const { image, col, row } of tiles) {
        if (image) {
            const tileWidth = layout.single ? layout.width : layout.tileWidth;
            const tileHeight = layout.single ? layout.height : layout.tileHeight;
            context.drawImage(image, col * tileWidth * scaleX, row * tileHeight * scaleY,
                image.naturalWidth * scaleX, image.naturalHeight * scaleY);
        }
    }
    return canvas;
}

// The whole picture stretched over a canvas of width x height.
function drawPicture(image, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(image, 0, 0, width, height);
    return canvas;
}

const baseWidth = (layout) => Math.min(BASE_WIDTH, Math.max(2, layout.width));

// The base's address (an object URL) from what draw(width, height) draws,
// or null where the pictures may not be read back (a picture of another
// origin).
async function basePicture(draw, layout, what) {
    const width = baseWidth(layout);
    try {
        const blob = await canvasBlob(draw(width, Math.round(width / 2)));
        return blob ? URL.createObjectURL(blob) : null;
    } catch (error) {
        console.warn(`no base picture for ${what}: ${error.message || error}`);
        return null;
    }
}

const tilesBase = (tiles, layout) => basePicture((w, h) => drawTiles(tiles, layout, w, h), layout, tiles[0].url);

// The base drawn from the scene's preview, or null when the preview does
// not load or may not be read back. Only over the web: a tour opened from
// the disk may not draw a picture read from a file, and has its tiles as
// data addresses instead.
async function previewBase(layout, pageUrl) {
    if (!layout.grid || !layout.preview || isOpenedFromDisk(pageUrl)) {
        return null;
    }
    const url = new URL(layout.preview, pageUrl).href;
    const image = await loadImage(url);
    if (!image || image.naturalWidth === 0) {
        console.warn(`the preview ${url} is missing: the scene waits for its tiles`);
        return null;
    }
    return basePicture((w, h) => drawPicture(image, w, h), layout, url);
}

// The tiles put together into one picture of the layout's size.
async function composedPicture(tiles, layout, folderUrl) {
    const blob = await canvasBlob(drawTiles(tiles, layout, layout.width, layout.height));
    if (!blob) {
        throw new Error(`the tiles of ${folderUrl} could not be put together`);
    }
    return URL.createObjectURL(blob);
}

// A scene's one picture (tourmodel.js pictureLayout), whose size is known
// once it has loaded, as one tile.
async function loadPicture(layout, folderUrl) {
    const url = new URL(layout.file(0, 0), folderUrl).href;
    const image = await loadImage(url);
    if (!image || image.naturalWidth === 0) {
        throw new Error(`the picture ${url} could not be loaded`);
    }
    const sized = { ...layout, width: image.naturalWidth, height: image.naturalHeight };
    return { layout: sized, tiles: [{ image, col: 0, row: 0, url }] };
}

// The tiles of one upper level, as the viewer asks for the cells of its
// grid: a tile itself, or a cell put together from the tiles it lies on.
// A few tiles are kept, as neighbouring cells share them.
const KEPT_TILES = 16;

class LevelTiles {
    constructor(layout, folderUrl, fromDisk) {
        this.layout = layout;
        this.grid = viewerGrid(layout);
        this.folderUrl = folderUrl;
        this.fromDisk = fromDisk;
        this.kept = new Map();
    }

    async address(col, row) {
        const file = this.layout.file(col, row);
        if (this.fromDisk) {
            const table = await localTiles(this.folderUrl);
            if (table[file]) {
                return table[file];
            }
        }
        return new URL(file, this.folderUrl).href;
    }

    tile(col, row) {
        const key = `${row}_${col}`;
        let image = this.kept.get(key);
        if (image) {
            this.kept.delete(key); // kept last, as the most recent
        } else {
            image = this.address(col, row).then(loadImage);
        }
        this.kept.set(key, image);
        if (this.kept.size > KEPT_TILES) {
            this.kept.delete(this.kept.keys().next().value);
        }
        return image;
    }

    async cell(col, row) {
        if (this.layout.grid) {
            const image = await this.tile(col, row);
            if (!image) {
                throw new Error(`tile ${row}_${col} of ${this.folderUrl} could not be loaded`);
            }
            return image;
        }
        const cell = cellOf(this.layout, this.grid, col, row);
        const images = await Promise.all(cell.tiles.map((t) => this.tile(t.col, t.row)));
        if (!images.some(Boolean)) {
            throw new Error(`no tile of cell ${row}_${col} of ${this.folderUrl} could be loaded`);
        }
        const canvas = document.createElement('canvas');
        canvas.width = cell.width;
        canvas.height = cell.height;
        const context = canvas.getContext('2d');
        context.fillStyle = '#000';
        context.fillRect(0, 0, cell.width, cell.height);
        cell.tiles.forEach((t, i) => {
            if (images[i]) {
                context.drawImage(images[i], t.x, t.y);
            }
        });
        return canvas;
    }

    release() {
        this.kept.clear();
    }
}

// The panoramas whose cells the page loads, by the number in their
// addresses: zlv-tile:<panorama>/<level index>/<col>/<row>.
const TILE_ADDRESS = /^zlv-tile:(\d+)\/(\d+)\/(\d+)\/(\d+)$/;
const paged = new Map();
let pagedCount = 0;

// Hands the viewer's requests for the cells of a levelled panorama to the
// page; drawn(panoramaNumber, levelNumber) is told once a level's cell has
// been drawn (on the viewer's next frame after it arrived).
export function loadTilesThroughPage(viewer, drawn) {
    const loader = viewer.textureLoader;
    const own = loader.loadImage.bind(loader);
    const arrived = [];
    loader.loadImage = (url, onProgress, cacheKey) => {
        const match = TILE_ADDRESS.exec(String(url));
        if (!match) {
            return own(url, onProgress, cacheKey);
        }
        const [panorama, index, col, row] = match.slice(1).map(Number);
        const levels = paged.get(panorama);
        if (!levels || !levels[index]) {
            return Promise.reject(new Error(`${url} belongs to no panorama shown`));
        }
        return levels[index].cell(col, row).then((image) => {
            arrived.push({ panorama, level: levels[index].layout.number });
            return image;
        });
    };
    viewer.addEventListener('render', () => {
        for (const { panorama, level } of arrived.splice(0)) {
            drawn(panorama, level);
        }
    });
}

// The viewer's levels for a panorama of upper levels, level 1 given as the
// viewer's level first; null when the screen needs level 1 alone.
function levelledPanorama(first, layout, pageUrl, screen) {
    const layouts = [layout, ...layout.upper];
    const used = levelsInUse(layouts, screen);
    if (used.length === 1 && used[0].index === 0) {
        return null;
    }
    const number = ++pagedCount;
    const fromDisk = isOpenedFromDisk(pageUrl);
    const sources = used.map(({ index }) => (index === 0 ? null
        : new LevelTiles(layouts[index], new URL(layouts[index].dir, pageUrl).href, fromDisk)));
    paged.set(number, sources);
    const levels = used.map(({ index, zoomRange }, i) => (index === 0 ? { ...first, zoomRange }
        : { width: layouts[index].width, ...sources[i].grid, zoomRange,
            tileUrl: (col, row) => `zlv-tile:${number}/${i}/${col}/${row}` }));
    const release = () => {
        sources.forEach((source) => source?.release());
        paged.delete(number);
    };
    return { levels, number, release };
}

// Resolves with { panorama, release(), paged }: the tiles adapter's
// description, what frees the pictures made for it, and the number the
// page's loader tells its drawn levels by (null for one level). Rejects
// when the scene has no picture that loads.
//   screen: { minFov, maxFov, screenPixels } of the viewer, for a panorama
//           of more than one level; without it level 1 is shown alone.
export async function scenePanorama(layout, pageUrl, screen = null) {
    const shown = await levelOnePanorama(layout, pageUrl);
    let levelled = null;
    try {
        if (screen && layout.upper && layout.upper.length > 0) {
            levelled = levelledPanorama(shown.level, layout, pageUrl, screen);
        }
        const panorama = tilesPanorama(levelled
            ? { baseUrl: shown.baseUrl, previewUrl: shown.previewUrl, levels: levelled.levels } : shown);
        const release = () => {
            levelled?.release();
            shown.release();
        };
        return { panorama, release, paged: levelled ? levelled.number : null };
    } catch (error) {
        levelled?.release();
        shown.release();
        throw error;
    }
}

// What tilesPanorama takes for level 1 ({ baseUrl, previewUrl, level }),
// with release().
async function levelOnePanorama(layout, pageUrl) {
    if (!layout) {
        throw new Error('the scene has no tiles');
    }
    const folderUrl = new URL(layout.dir, pageUrl).href;
    const fromPreview = await previewBase(layout, pageUrl);
    if (fromPreview) {
        const release = () => URL.revokeObjectURL(fromPreview);
        const { width, cols, rows, file } = layout;
        const level = { width, cols, rows, tileUrl: file };
        return { baseUrl: folderUrl, previewUrl: fromPreview, level, release };
    }
    let loaded;
    if (layout.picture) {
        loaded = await loadPicture(layout, folderUrl);
    } else {
        // From the disk the tiles come as data addresses: pictures read from
        // files may not be drawn by WebGL there.
        const table = isOpenedFromDisk(pageUrl) ? await localTiles(folderUrl) : null;
        const tileFile = table ? (col, row) => table[layout.file(col, row)] || layout.file(col, row) : layout.file;
        loaded = { layout: { ...layout, tileFile }, tiles: await loadTiles(layout, folderUrl, tileFile) };
    }
    const made = [];
    const base = await tilesBase(loaded.tiles, loaded.layout);
    if (base) {
        made.push(base);
    }
    const release = () => made.forEach((url) => URL.revokeObjectURL(url));
    try {
        let level;
        if (loaded.layout.grid) {
            const { width, cols, rows, tileFile } = loaded.layout;
            level = { width, cols, rows, tileUrl: tileFile };
        } else {
            // One tile covering the whole sphere: the single picture, or the
            // tiles put together.
            const pictureUrl = loaded.tiles.length === 1 ? loaded.tiles[0].url
                : await composedPicture(loaded.tiles, loaded.layout, folderUrl);
            if (loaded.tiles.length > 1) {
                made.push(pictureUrl);
            }
            level = { width: loaded.layout.width, cols: 1, rows: 1, tileUrl: () => pictureUrl };
        }
        return { baseUrl: folderUrl, previewUrl: base, level, release };
    } catch (error) {
        release();
        throw error;
    }
}
