// The preview page (preview.html, the tour's page in the preview role) in
// headless chromium, opened from the disk as the program opens it and handed
// the project's configuration with the program's call. Chromium is started
// with the program browser's right of pages on the disk to read files.
//   node e2e/previewpage.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { encodeConfigText } from '../src/configcodec.js';
import { solid } from '../tools/testtour.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { middleColour, near, sceneSettled, screenshotWhen, waitFor } from './tourchecks.js';

const PAGE_TIMEOUT_MS = 180000;
const SCENE_COLOUR = [40, 170, 60];
const OUTSIDE_COLOUR = [200, 30, 200];

const playerDir = builtPlayerRoot('preview.html');
const chromium = chromiumOrSkip();
const previewUrl = (query) => `${pathToFileURL(join(playerDir, 'preview.html')).href}${query}`;

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'zlv-preview-')); });
after(() => { rmSync(folder, { recursive: true, force: true }); });

function write(path, data) {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, data);
}

// A project as the preview sees it: scenes named by their pictures' file
// addresses (no tiles yet), and a picture outside the project. The folder's
// name has what must survive the program's call: a quote, blanks and "#".
function writeProject(name, scenes) {
    const project = join(folder, name);
    for (const scene of scenes) {
        write(join(project, `Scene/${scene.sceneId}/preview.jpg`), solid(800, 400, SCENE_COLOUR));
        write(join(project, `Scene/${scene.sceneId}/thumbnail.jpg`), solid(64, 32, SCENE_COLOUR));
    }
    write(join(folder, 'outside/pano.jpg'), solid(800, 400, OUTSIDE_COLOUR));
    const file = (path) => pathToFileURL(join(project, path)).href;
    const config = {
        title: 'Preview', preview: { type: true },
        params: {
            scenesArr: scenes.map((scene) => ({
                initPan: 180, initTilt: 0, initFov: 90,
                sceneFilePath: file(`Scene/${scene.sceneId}/preview.jpg`),
                thumbnail: file(`Scene/${scene.sceneId}/thumbnail.jpg`),
                ...scene,
            })),
            groups: [],
        },
    };
    const configPath = join(project, 'Config/config.txt');
    write(configPath, encodeConfigText(JSON.stringify(config, null, 3)));
    return { project, configUrl: pathToFileURL(configPath).href, outside: pathToFileURL(join(folder, 'outside/pano.jpg')).href };
}

// The program's call, with the address escaped for its quoted string.
const configurationCall = (url) =>
    `window.localData.ajaxUrl = '${url.replace(/[\\'"]/g, '\\$&')}'; load(); true`;

const withPreview = (query, use) => withPage(chromium,
    { extraArgs: ['--allow-file-access-from-files'], timeoutMs: PAGE_TIMEOUT_MS },
    async (page) => {
        await page.goto(previewUrl(query));
        await waitFor(page, "typeof window.load === 'function' && !!window.localData");
        await use(page);
    });

// Records in the page every address it asks for a picture or a file
// (chromium keeps no timing of file addresses to look at afterwards).
const recordRequests = `(() => {
    const asked = window.askedFor = [];
    const src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
    Object.defineProperty(HTMLImageElement.prototype, 'src', {
        configurable: true,
        get() { return src.get.call(this); },
        set(value) { asked.push(String(value)); src.set.call(this, value); },
    });
    const open = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function (method, url, ...rest) {
        asked.push(String(url));
        return open.call(this, method, url, ...rest);
    };
    const fetched = window.fetch;
    window.fetch = (input, ...rest) => {
        asked.push(String(input && input.url ? input.url : input));
        return fetched(input, ...rest);
    };
    return true;
})()`;

// A hotspot with a built-in icon, named as the preview names the
// program's pictures: beside the player's folder.
const programIconHotspot = {
    id: 10001, type: 'text', pan: 215, tilt: 0, title: 'Note', value: 'Text', NoAlert: false,
    pic: '../HotPoint/map_01.png', active: '../HotPoint/map_01.png', normalWidth: 48, normalHeight: 48,
};

test('each form tells its device, and the tour shows from the configuration it is handed', async () => {
    const { configUrl } = writeProject("Tom's \"tour\" #1",
        [{ sceneId: 1001, sceneName: 'Hall', hots: [programIconHotspot] }]);
    for (const [query, device] of [['', 'pc'], ['?stateType=pad', 'pad'], ['?stateType=phone', 'phone']]) {
        await withPreview(query, async (page) => {
            assert.equal(await page.evaluate('document.body.dataset.device'), device, query);
            assert.equal(await page.evaluate("document.body.getAttribute('data-state')"), 'loading',
                'nothing is read before the call');
            await page.evaluate(configurationCall(configUrl));
            await waitFor(page, sceneSettled(1001));
            assert.equal(await page.evaluate("document.body.getAttribute('data-error')"), null);
            const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
            const shot = await screenshotWhen(page, (png) => near(middleColour(png), SCENE_COLOUR), deadline);
            assert.ok(near(middleColour(shot), SCENE_COLOUR), `${device}: the scene's picture shows, got ${middleColour(shot)}`);
            const thumbnail = await page.evaluate("document.querySelector('.zlv-strip-item img').src");
            assert.equal(decodeURIComponent(new URL(thumbnail).pathname).endsWith(`Tom's "tour" #1/Scene/1001/thumbnail.jpg`),
                true, thumbnail);
            // The program's icon is let in and loads.
            await waitFor(page, `(() => {
                const icon = document.querySelector('[data-hot="10001"] img.zlv-hot-normal');
                return !!icon && icon.src.endsWith('/HotPoint/map_01.png') && icon.complete && icon.naturalWidth > 0;
            })()`);
        });
    }
});

test('sisters and tiles are read where the project keeps them, with no word of web servers', async () => {
    const name = 'Tiled';
    const SISTER_COLOUR = [40, 40, 200];
    const project = join(folder, name);
    const file = (path) => pathToFileURL(join(project, path)).href;
    for (const [row, col] of [[0, 0], [0, 1], [1, 0], [1, 1]]) {
        write(join(project, `Scene/1001/1/${row}_${col}.jpg`), solid(1024, 512, SCENE_COLOUR));
    }
    write(join(project, 'Scene/1002/preview.jpg'), solid(800, 400, SISTER_COLOUR));
    const { configUrl } = writeProject(name, [{
        sceneId: 1001, sceneName: 'Day',
        sceneBlockModel: { fileBlockDir: file('Scene/1001/1/'), sceneWidth: 2048, sceneHeight: 1024 },
        sisters: { listName: 'When', list: [
            { sceneName: 'Night', scene: { sceneId: 1002, sceneFilePath: file('Scene/1002/preview.jpg') } },
        ] },
    }]);
    await withPreview('', async (page) => {
        await page.evaluate(configurationCall(configUrl));
        await waitFor(page, sceneSettled(1001));
        assert.equal(await page.evaluate("document.body.getAttribute('data-error')"), null);
        const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
        let shot = await screenshotWhen(page, (png) => near(middleColour(png), SCENE_COLOUR), deadline);
        assert.ok(near(middleColour(shot), SCENE_COLOUR), `the tiles show, got ${middleColour(shot)}`);
        await page.evaluate("document.querySelector('.zlv-sister[data-scene=\"1002\"]').click(), true");
        await waitFor(page, sceneSettled(1002));
        assert.equal(await page.evaluate("document.body.getAttribute('data-error')"), null);
        shot = await screenshotWhen(page, (png) => near(middleColour(png), SISTER_COLOUR), deadline);
        assert.ok(near(middleColour(shot), SISTER_COLOUR), `the sister's picture shows, got ${middleColour(shot)}`);
        assert.equal(await page.evaluate("document.body.hasAttribute('data-local-files')"), false);
    });
});

test('files outside the project are refused', async () => {
    const name = 'Refusing';
    const outsideUrl = pathToFileURL(join(folder, 'outside/pano.jpg')).href;
    const insideThenOut = pathToFileURL(join(folder, name)).href + '/Scene/../../outside/pano.jpg';
    const { configUrl } = writeProject(name, [
        { sceneId: 1001, sceneName: 'Hall', thumbnail: outsideUrl },
        { sceneId: 1002, sceneName: 'Out', sceneFilePath: outsideUrl },
        { sceneId: 1003, sceneName: 'Climbing out', sceneFilePath: insideThenOut },
        { sceneId: 1004, sceneName: 'Encoded', sceneFilePath: insideThenOut.replace(/\.\./g, '%2e%2e') },
        { sceneId: 1005, sceneName: 'Relative', sceneFilePath: '../../outside/pano.jpg' },
    ]);
    await withPreview('?stateType=phone', async (page) => {
        await page.evaluate(recordRequests);
        await page.evaluate(configurationCall(configUrl));
        await waitFor(page, sceneSettled(1001));
        assert.equal(await page.evaluate("document.querySelector('.zlv-strip-item[data-scene=\"1001\"] img')"), null,
            'a thumbnail outside the project is not shown');
        for (const id of [1002, 1003, 1004, 1005]) {
            await page.evaluate(`document.querySelector('.zlv-strip-item[data-scene="${id}"]').click(), true`);
            await waitFor(page, "document.body.getAttribute('data-state') === 'error'");
            assert.match(await page.evaluate("document.body.getAttribute('data-error')"), /no tiles/, `scene ${id}`);
            await page.evaluate("document.querySelector('.zlv-strip-item[data-scene=\"1001\"]').click(), true");
            await waitFor(page, sceneSettled(1001));
        }
        const asked = await page.evaluate('window.askedFor');
        assert.ok(asked.some((url) => url.endsWith('/Refusing/Scene/1001/preview.jpg')), asked.join(' '));
        assert.deepEqual(asked.filter((url) => url.includes('outside')), [], 'nothing outside the project was asked for');
    });
});

test('a configuration address that is not a project configuration is reported', async () => {
    const { project } = writeProject('Other', [{ sceneId: 1001, sceneName: 'Hall' }]);
    for (const url of [pathToFileURL(join(project, 'Scene/1001/preview.jpg')).href, 'http://127.0.0.1:9/Config/config.txt',
        pathToFileURL(join(folder, 'No project/Config/config.txt')).href]) {
        await withPreview('', async (page) => {
            await page.evaluate(configurationCall(url));
            await waitFor(page, "document.body.getAttribute('data-state') === 'error'");
            assert.ok(await page.evaluate("!document.querySelector('.zlv-error').hidden"), url);
        });
    }
});
