// The viewer's panorama for a scene of the tour, from its level-1 tiles.
// Tiles in a grid the viewer understands are loaded one by one as they come
// into view; any other layout (a panorama that is not 2:1 or not a whole
// number of tiles wide) is first put together into one picture.

import { tilesPanorama } from '../panoramasource.js';
import { isOpenedFromDisk, localTiles } from './localfiles.js';

function loadImage(url) {
    return new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => resolve(null);
        image.src = url;
    });
}

// Draws the tiles in place on one canvas; a missing tile stays dark. Rejects
// when no tile loads at all.
async function composeTiles(layout, folderUrl, tileFile) {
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
    const canvas = document.createElement('canvas');
    canvas.width = layout.width;
    canvas.height = layout.height;
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (const { image, col, row, url } of tiles) {
        if (image) {
            context.drawImage(image, col * layout.tileWidth, row * layout.tileHeight);
        } else {
            console.warn(`tile ${url} is missing`);
        }
    }
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.92));
    if (!blob) {
        throw new Error(`the tiles of ${folderUrl} could not be put together`);
    }
    return URL.createObjectURL(blob);
}

// A scene's one picture (tourmodel.js pictureLayout) as one tile of its own
// size, which is known once the picture has loaded.
async function picturePanorama(layout, folderUrl) {
    const pictureUrl = new URL(layout.file(0, 0), folderUrl).href;
    const image = await loadImage(pictureUrl);
    if (!image || image.naturalWidth === 0) {
        throw new Error(`the picture ${pictureUrl} could not be loaded`);
    }
    const level = { width: image.naturalWidth, cols: 1, rows: 1, tileUrl: () => pictureUrl };
    return tilesPanorama({ baseUrl: folderUrl, level });
}

// Resolves with { panorama, release() }: the tiles adapter's description,
// and what frees the picture put together for it, if any.
export async function scenePanorama(layout, pageUrl) {
    if (!layout) {
        throw new Error('the scene has no tiles');
    }
    const folderUrl = new URL(layout.dir, pageUrl).href;
    if (layout.picture) {
        return { panorama: await picturePanorama(layout, folderUrl), release: () => {} };
    }
    // From the disk the tiles come as data addresses: pictures read from
    // files may not be drawn by WebGL there.
    const table = isOpenedFromDisk(pageUrl) ? await localTiles(folderUrl) : null;
    const tileFile = table ? (col, row) => table[layout.file(col, row)] || layout.file(col, row) : layout.file;
    if (layout.grid) {
        const level = { width: layout.width, cols: layout.cols, rows: layout.rows, tileUrl: tileFile };
        return { panorama: tilesPanorama({ baseUrl: folderUrl, level }), release: () => {} };
    }
    // One tile covering the whole sphere: the single picture, or the tiles
    // put together.
    const pictureUrl = layout.single ? new URL(tileFile(0, 0), folderUrl).href
        : await composeTiles(layout, folderUrl, tileFile);
    const level = { width: layout.width, cols: 1, rows: 1, tileUrl: () => pictureUrl };
    return {
        panorama: tilesPanorama({ baseUrl: folderUrl, level }),
        release: layout.single ? () => {} : () => URL.revokeObjectURL(pictureUrl),
    };
}
