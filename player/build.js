// Builds the player into a folder of the application:
//   node build.js --outdir <app>/player
// js/zlvplayer.js (+ .css): our code and the viewer in one plain script;
// assets/zlvtour.js (+ .css): the published tour's script; the pages beside
// them; test/: the fixture page with its generated pictures.
import { build } from 'esbuild';
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { encodeConfig } from './src/configcodec.js';
import { encodePng } from './tools/png.js';
import { cropRgb, makeTestPanorama } from './tools/testpanorama.js';

const here = dirname(fileURLToPath(import.meta.url));

function outdirArgument() {
    const at = process.argv.indexOf('--outdir');
    if (at < 0 || !process.argv[at + 1]) {
        console.error('usage: node build.js --outdir <folder>');
        process.exit(2);
    }
    return process.argv[at + 1];
}

function copyPages(fromDir, toDir) {
    mkdirSync(toDir, { recursive: true });
    for (const name of readdirSync(fromDir)) {
        if (name.endsWith('.html')) {
            cpSync(join(fromDir, name), join(toDir, name));
        }
    }
}

function writeFile(path, data) {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, data);
}

// The viewer checks that its style sheets are present by reading custom
// properties such as "--psv-core-loaded: true". Chromium 87 keeps the blank
// after the colon in the value and the check then fails with a console error,
// so the blank goes.
function tightenLoadedMarkers(cssPath) {
    const css = readFileSync(cssPath, 'utf8');
    writeFileSync(cssPath, css.replace(/(--psv-[\w-]+-loaded):\s+true/g, '$1:true'));
}

function writeTestFixtures(testDir) {
    const width = 2048;
    const height = 1024;
    const rgb = makeTestPanorama(width, height);
    writeFile(join(testDir, 'pano.png'), encodePng(width, height, rgb));
    // The same picture as 2 x 2 tiles of 1024 x 512, named <col>_<row>.png.
    for (let row = 0; row < 2; ++row) {
        for (let col = 0; col < 2; ++col) {
            const tile = cropRgb(rgb, width, col * 1024, row * 512, 1024, 512);
            writeFile(join(testDir, 'tiles', `${col}_${row}.png`), encodePng(1024, 512, tile));
        }
    }
    writeFile(join(testDir, 'config.txt'), encodeConfig({ title: 'Test tour – 展厅', scenes: [1001, 1002] }));
}

const bundleOptions = {
    bundle: true,
    format: 'iife',
    target: 'chrome87',
    minify: true,
    legalComments: 'linked',
    logLevel: 'warning',
};

const EDITOR_PAGES = ['pic', 'angle', 'map', 'guide'];

const outdir = outdirArgument();
// The editor's pages.
await build({
    ...bundleOptions,
    entryPoints: { 'js/zlvplayer': join(here, 'src/zlvplayer.js') },
    outdir,
    globalName: 'ZLVPlayer',
    sourcemap: true,
});
tightenLoadedMarkers(join(outdir, 'js', 'zlvplayer.css'));
// The scene editor's pages, one script each.
for (const page of EDITOR_PAGES) {
    await build({
        ...bundleOptions,
        entryPoints: { [`js/zlv${page}`]: join(here, 'src/editor', page, 'main.js') },
        outdir,
        loader: { '.png': 'dataurl', '.svg': 'dataurl' },
    });
    const css = join(outdir, 'js', `zlv${page}.css`);
    if (existsSync(css)) {
        tightenLoadedMarkers(css);
    }
}
// The foreign edition's earth-map page is the same page.
writeFile(join(outdir, 'googlemap.html'), readFileSync(join(here, 'map.html')));
// The world map's data and its converter travel with the bundle; the 1:10m
// world, for the map close in, is a script of its own beside the editor's
// map and the tour's (JSON.parse reads so large a text faster than a
// script's literal).
const worldDetail = `window.zlvWorldDetail = JSON.parse(${JSON.stringify(
    JSON.stringify(JSON.parse(readFileSync(join(here, 'node_modules/world-atlas/countries-10m.json'), 'utf8'))))});\n`;
writeFile(join(outdir, 'js', 'zlvworld10m.js'), worldDetail);
writeFile(join(outdir, 'assets', 'zlvworld10m.js'), worldDetail);
writeFile(join(outdir, 'js', 'zlvmap.data-licenses.txt'), [
    'Coastlines and countries: Natural Earth (naturalearthdata.com), public domain,',
    'as TopoJSON from the world-atlas package:',
    readFileSync(join(here, 'node_modules/world-atlas/LICENSE'), 'utf8'),
    'Converted with topojson-client:',
    readFileSync(join(here, 'node_modules/topojson-client/LICENSE'), 'utf8'),
].join('\n'));
// The relationship map, with the licence of its layout package beside it.
await build({
    ...bundleOptions,
    entryPoints: { 'js/zlvlogic': join(here, 'src/logic/main.js') },
    outdir,
});
writeFile(join(outdir, 'js', 'zlvlogic.layout-license.txt'), [
    'The relationship map is laid out with @dagrejs/dagre and @dagrejs/graphlib:',
    readFileSync(join(here, 'node_modules/@dagrejs/dagre/LICENSE'), 'utf8'),
    readFileSync(join(here, 'node_modules/@dagrejs/graphlib/LICENSE'), 'utf8'),
].join('\n'));
// The published tour's script, in the assets that publishing copies.
await build({
    ...bundleOptions,
    entryPoints: { 'assets/zlvtour': join(here, 'src/tour/main.js') },
    outdir,
});
tightenLoadedMarkers(join(outdir, 'assets', 'zlvtour.css'));
// The tour's earth map with the world's map, loaded only by tours that show one.
await build({
    ...bundleOptions,
    entryPoints: { 'assets/zlvearthmap': join(here, 'src/tour/earthmapview.js') },
    outdir,
    loader: { '.png': 'dataurl', '.svg': 'dataurl' },
    globalName: 'ZLVEarthMap',
});
writeFile(join(outdir, 'assets', 'zlvearthmap.data-licenses.txt'),
    readFileSync(join(outdir, 'js', 'zlvmap.data-licenses.txt')));
// The tour's picture gallery keeps its licence beside the script.
cpSync(join(here, 'node_modules/photoswipe/LICENSE'), join(outdir, 'assets', 'zlvtour.photoswipe-license.txt'));
copyPages(here, outdir);
// The preview page is the tour's page in the preview role.
const tourPage = readFileSync(join(here, 'index.html'), 'utf8');
if (!tourPage.includes('<body')) {
    throw new Error('index.html has no body to mark as the preview');
}
writeFile(join(outdir, 'preview.html'), tourPage.replace('<body', '<body data-role="preview"'));
if (existsSync(join(here, 'assets'))) {
    cpSync(join(here, 'assets'), join(outdir, 'assets'), { recursive: true });
}
copyPages(join(here, 'test'), join(outdir, 'test'));
writeTestFixtures(join(outdir, 'test'));
