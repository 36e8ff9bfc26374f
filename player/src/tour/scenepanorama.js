// The viewer's panorama for a scene of the tour, from its level-1 tiles.
// Tiles in a grid the viewer understands are loaded one by one as they come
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

import { tilesPanorama } from '../panoramasource.js';
import { isOpenedFromDisk, localTiles } from './localfiles.js';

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

// Resolves with { panorama, release() }: the tiles adapter's description,
// and what frees the pictures made for it. Rejects when the scene has no
// picture that loads.
export async function scenePanorama(layout, pageUrl) {
    if (!layout) {
        throw new Error('the scene has no tiles');
    }
    const folderUrl = new URL(layout.dir, pageUrl).href;
    const fromPreview = await previewBase(layout, pageUrl);
    if (fromPreview) {
        const release = () => URL.revokeObjectURL(fromPreview);
        const { width, cols, rows, file } = layout;
        try {
            const level = { width, cols, rows, tileUrl: file };
            return { panorama: tilesPanorama({ baseUrl: folderUrl, previewUrl: fromPreview, level }), release };
        } catch (error) {
            release();
            throw error;
        }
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
        return { panorama: tilesPanorama({ baseUrl: folderUrl, previewUrl: base, level }), release };
    } catch (error) {
        release();
        throw error;
    }
}
