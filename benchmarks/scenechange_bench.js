// A published tour's scene change to a 16384 x 8192 panorama, in Debian's
// chromium over local http: the time from the click on the scene's
// thumbnail to the end of the fade (the page says data-state "shown" for the
// new scene once the viewer's fade has finished).
//
// The tour is laid out as publishing writes it: the configuration names level
// 1 of the tiles (8192 x 4096, 64 tiles of 1024 x 512, as the program caps a
// wider panorama's level 1) and the scene's preview (4096 x 2048); the
// pictures are photo-like JPEGs made in the browser. Each figure is the
// median of several changes, each in a fresh browser context (an empty
// cache), for:
//   preview      the page as it is: the fade waits for the preview only;
//   whole level  the same page on a configuration that names no preview:
//                the fade waits for every tile of the level, as every scene
//                change did before the preview was used;
//   reference    (with --reference <built player folder>) another build's
//                page, e.g. the previous commit's, on the same tour.
// --mbps <n> also runs each over a link of n megabits a second (chromium's
// network emulation).
//   node benchmarks/scenechange_bench.js --root <application folder>/player
//        [--reference <player folder>] [--runs 5] [--mbps 100]
import { cpSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';

import { encodeConfigText } from '../player/src/configcodec.js';
import { launchChromium } from '../player/e2e/editorpages.js';
import { serveFolder } from '../player/e2e/staticserver.js';
import { findChromium } from '../player/e2e/testsetup.js';

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at >= 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
}

const root = resolve(option('--root', join(process.env.ZLV_APP_DIR || '', 'player')));
const reference = option('--reference', null);
// A short run (ZLV_BENCH_SHORT=1) changes once to a level of 2048 x 1024.
const shortRun = process.env.ZLV_BENCH_SHORT === '1';
const runs = shortRun ? 1 : Number(option('--runs', '5'));
const mbps = option('--mbps', null);
const chromiumPath = findChromium();
if (!chromiumPath) {
    console.log('chromium is not installed: skipped');
    process.exit(77);
}

const START = 1001;
const LARGE = 1002;
const LEVEL_WIDTH = shortRun ? 2048 : 8192;
const PREVIEW_WIDTH = shortRun ? 1024 : 4096;
const TILE = { width: 1024, height: 512 };

function writeFile(folder, path, data) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), data);
}

// Makes a photo-like panorama of width x height in the page (sky, a skyline
// of shaded blocks, foliage, grain) and returns { tiles: { "<row>_<col>.jpg":
// bytes }, preview: bytes } as JPEG.
async function photoLikePictures(page, width, height, previewWidth) {
    const result = await page.evaluate(async ({ width, height, previewWidth, tile, foliage }) => {
        let seed = 7;
        const random = () => {
            seed = (seed * 16807) % 2147483647;
            return seed / 2147483647;
        };
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const c = canvas.getContext('2d');
        const sky = c.createLinearGradient(0, 0, 0, height);
        sky.addColorStop(0, '#2b5c9e');
        sky.addColorStop(0.5, '#cfe0f0');
        sky.addColorStop(0.5, '#6a6250');
        sky.addColorStop(1, '#2e2a20');
        c.fillStyle = sky;
        c.fillRect(0, 0, width, height);
        for (let i = 0; i < 600; ++i) {
            const w = (0.002 + random() * 0.02) * width;
            const h = (0.05 + random() * 0.25) * height;
            const x = random() * width;
            const shade = c.createLinearGradient(x, 0, x + w, 0);
            const tone = 60 + Math.floor(random() * 150);
            shade.addColorStop(0, `rgb(${tone},${tone - 20},${tone - 40})`);
            shade.addColorStop(1, `rgb(${tone / 2},${tone / 2},${tone / 2})`);
            c.fillStyle = shade;
            c.fillRect(x, height / 2 - h, w, h);
            for (let j = 0; j < 12; ++j) {
                c.fillStyle = `rgba(255,240,200,${random() * 0.6})`;
                c.fillRect(x + random() * w, height / 2 - random() * h, w / 12, h / 40);
            }
        }
        for (let i = 0; i < foliage; ++i) {
            c.fillStyle = `hsla(${80 + random() * 60},${30 + random() * 40}%,${15 + random() * 35}%,0.8)`;
            c.beginPath();
            c.ellipse(random() * width, height / 2 + random() * height / 2, 3 + random() * 40, 2 + random() * 20,
                random() * Math.PI, 0, 2 * Math.PI);
            c.fill();
        }
        // Grain, as a camera's sensor leaves it, in bands to keep memory low.
        for (let y = 0; y < height; y += 256) {
            const band = c.getImageData(0, y, width, 256);
            for (let i = 0; i < band.data.length; i += 4) {
                const grain = (random() - 0.5) * 24;
                band.data[i] += grain;
                band.data[i + 1] += grain;
                band.data[i + 2] += grain;
            }
            c.putImageData(band, 0, y);
        }
        const jpeg = async (source, sx, sy, sw, sh, dw, dh) => {
            const out = document.createElement('canvas');
            out.width = dw;
            out.height = dh;
            out.getContext('2d').drawImage(source, sx, sy, sw, sh, 0, 0, dw, dh);
            const blob = await new Promise((r) => out.toBlob(r, 'image/jpeg', 0.9));
            const bytes = new Uint8Array(await blob.arrayBuffer());
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
                text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            }
            return btoa(text);
        };
        const tiles = {};
        for (let row = 0; row < height / tile.height; ++row) {
            for (let col = 0; col < width / tile.width; ++col) {
                tiles[`${row}_${col}.jpg`] = await jpeg(canvas, col * tile.width, row * tile.height, tile.width,
                    tile.height, tile.width, tile.height);
            }
        }
        const preview = await jpeg(canvas, 0, 0, width, height, previewWidth, previewWidth / 2);
        return { tiles, preview };
    }, { width, height, previewWidth, tile: TILE, foliage: shortRun ? 2000 : 40000 });
    const bytes = (text) => Buffer.from(text, 'base64');
    return {
        tiles: Object.fromEntries(Object.entries(result.tiles).map(([name, text]) => [name, bytes(text)])),
        preview: bytes(result.preview),
    };
}

// The configuration of the tour, with or without the scenes' previews.
function configText(withPreviews) {
    const scene = (id, name, width) => ({
        sceneId: id, sceneName: name, thumbnail: `./Scene/${id}/preview.jpg`,
        ...(withPreviews ? { sceneFilePath: `./Scene/${id}/preview.jpg` } : {}),
        initPan: 0, initTilt: 0, initFov: 90, initNotRotate: true,
        sceneBlockModel: { fileBlockDir: `./Scene/${id}/1/`, sceneWidth: width, sceneHeight: width / 2,
            fileBlockWidth: TILE.width, fileBlockHeight: TILE.height },
    });
    // The program writes level 1 capped at 8192 pixels for a 16384 panorama.
    const config = { title: 'Large panorama', params: {
        scenesArr: [scene(START, 'Start', 2048), scene(LARGE, 'Large', LEVEL_WIDTH)], groups: [] } };
    return encodeConfigText(JSON.stringify(config));
}

// The tour's scenes in folder; returns the bytes of the large scene's level
// and preview.
async function writeTour(browser, folder) {
    const page = await browser.newPage();
    const sizes = {};
    for (const [id, width, previewWidth] of [[START, 2048, 2048], [LARGE, LEVEL_WIDTH, PREVIEW_WIDTH]]) {
        const { tiles, preview } = await photoLikePictures(page, width, width / 2, previewWidth);
        for (const [name, data] of Object.entries(tiles)) {
            writeFile(folder, `Scene/${id}/1/${name}`, data);
        }
        writeFile(folder, `Scene/${id}/preview.jpg`, preview);
        sizes[id] = { level: Object.values(tiles).reduce((n, t) => n + t.length, 0), tiles: Object.keys(tiles).length,
            preview: preview.length };
    }
    await page.close();
    return sizes[LARGE];
}

// A tour folder of one player build and configuration beside the tour's
// shared scenes.
function pageFolder(base, name, playerDir, tourFolder, withPreviews) {
    const folder = join(base, name);
    mkdirSync(folder);
    cpSync(join(playerDir, 'index.html'), join(folder, 'tour.html'));
    cpSync(join(playerDir, 'assets'), join(folder, 'assets'), { recursive: true });
    symlinkSync(join(tourFolder, 'Scene'), join(folder, 'Scene'));
    writeFile(folder, 'Config/config.txt', configText(withPreviews));
    return folder;
}

// Milliseconds from the click on the large scene's thumbnail to its fade's end.
async function oneChange(browser, url, megabits) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    try {
        if (megabits) {
            const cdp = await context.newCDPSession(page);
            const bytesPerSecond = (megabits * 1e6) / 8;
            await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 5,
                downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
        }
        await page.goto(url);
        await page.waitForFunction((id) => document.body.dataset.state === 'shown' && document.body.dataset.scene === id,
            String(START), { timeout: 600000 });
        const ms = await page.evaluate((id) => new Promise((done, fail) => {
            const body = document.body;
            const started = performance.now();
            const watcher = new MutationObserver(() => {
                if (body.dataset.state === 'error') {
                    fail(new Error(body.dataset.error));
                } else if (body.dataset.state === 'shown' && body.dataset.scene === id) {
                    watcher.disconnect();
                    done(performance.now() - started);
                }
            });
            watcher.observe(body, { attributes: true });
            document.querySelector(`.zlv-strip-item[data-scene="${id}"]`).click();
        }), String(LARGE));
        return ms;
    } finally {
        await context.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

const base = mkdtempSync(join(tmpdir(), 'zlv-scenechange-bench-'));
const browser = await launchChromium(chromiumPath);
let server;
try {
    const tourFolder = join(base, 'tour');
    const sizes = await writeTour(browser, tourFolder);
    const pages = [['preview', pageFolder(base, 'current', root, tourFolder, true)],
        ['whole level', pageFolder(base, 'nopreview', root, tourFolder, false)]];
    if (reference) {
        pages.push(['reference', pageFolder(base, 'reference', resolve(reference), tourFolder, true)]);
    }
    server = await serveFolder(base);
    console.log(`scene change to a ${LEVEL_WIDTH * 2} x ${LEVEL_WIDTH} panorama: level 1 ${sizes.tiles} tiles, `
        + `${(sizes.level / 1e6).toFixed(1)} MB; preview ${(sizes.preview / 1e6).toFixed(2)} MB; ${runs} runs each`);
    for (const megabits of [null, ...(mbps ? [Number(mbps)] : [])]) {
        const link = megabits ? `${megabits} Mbit/s` : 'local http';
        for (const [name, folder] of pages) {
            const url = `${server.url}${folder.slice(base.length + 1)}/tour.html`;
            const times = [];
            for (let i = 0; i < runs; ++i) {
                times.push(await oneChange(browser, url, megabits));
            }
            console.log(`${link.padEnd(12)} ${name.padEnd(12)} median ${median(times).toFixed(0).padStart(6)} ms`
                + `  (${times.map((t) => t.toFixed(0)).join(', ')})`);
        }
    }
} finally {
    await browser.close();
    await server?.close();
    rmSync(base, { recursive: true, force: true });
}
