// The fixture page test/pano.html in headless chromium: the panorama must
// show, facing the middle of the picture, from a picture or from tiles, over
// HTTP and from files; failures must be reported by the page.
//   node e2e/panorama.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodePng } from '../tools/png.js';
import { BAND_COLOURS, FRONT_COLOUR } from '../tools/testpanorama.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { screenshotWhen, waitFor } from './tourchecks.js';

const root = builtPlayerRoot('test/pano.html');
const chromium = chromiumOrSkip();

let server;
before(async () => { server = await serveFolder(root); });
after(async () => { await server.close(); });

function bodyAttributes(dom) {
    const body = /<body([^>]*)>/.exec(dom);
    assert.ok(body, 'the page has a body');
    const attributes = {};
    for (const [, name, value] of body[1].matchAll(/([\w-]+)="([^"]*)"/g)) {
        attributes[name] = value;
    }
    return attributes;
}

// The page has settled once the panorama shows or failed, and the
// configuration was decoded or failed. Slow software GL on a loaded machine
// only makes this take longer: the budget is real time, and generous.
const SETTLED = `(() => {
    const body = document.body;
    return !!body && body.getAttribute('data-state') !== 'loading'
        && (body.hasAttribute('data-config-title') || body.hasAttribute('data-config-error'));
})()`;
const PAGE_TIMEOUT_MS = 150000;

const sameAsBefore = (shot, previous) => previous !== null && shot.equals(previous);

// Resolves with { body (its attributes), screenshot } once the page has
// settled and its picture with it: a shown panorama once the whole row is
// drawn (tiles arrive one by one), a page with an error once its picture
// stops changing.
function openSettledPage(url, extraArgs, shown) {
    const shotReady = shown ? (shot) => showsFront(shot) : sameAsBefore;
    const shotDeadline = Date.now() + PAGE_TIMEOUT_MS - 10000;
    return withPage(chromium, { extraArgs, timeoutMs: PAGE_TIMEOUT_MS }, async (page) => {
        await page.goto(url);
        await waitFor(page, SETTLED);
        const screenshot = await screenshotWhen(page, shotReady, shotDeadline);
        return { body: bodyAttributes(await page.content()), screenshot };
    });
}

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 16);

// Along one row through the panorama's upper half: the middle shows the
// front band, and the nearest other bands are its neighbours in the
// picture, left and right the right way round.
function showsFront(png) {
    try {
        assertShowsFront(png);
        return true;
    } catch (e) {
        return false;
    }
}

function assertShowsFront(png) {
    const image = decodePng(png);
    const y = Math.floor(image.height / 3);
    const middle = Math.floor(image.width / 2);
    assert.ok(near(image.pixel(middle, y), FRONT_COLOUR),
        `front colour in the middle, got ${image.pixel(middle, y)}`);
    // The first band colour other than the front one; pixels on a border,
    // blended by the texture filter, are stepped over.
    const others = BAND_COLOURS.filter((c) => c !== FRONT_COLOUR);
    const firstOther = (step) => {
        for (let x = middle; x >= 0 && x < image.width; x += step) {
            const colour = image.pixel(x, y);
            if (others.some((c) => near(colour, c))) {
                return colour;
            }
        }
        return null;
    };
    const left = firstOther(-1);
    const right = firstOther(1);
    assert.ok(left && near(left, BAND_COLOURS[3]), `band left of the front, got ${left}`);
    assert.ok(right && near(right, BAND_COLOURS[5]), `band right of the front, got ${right}`);
}

const fileFlags = ['--allow-file-access-from-files'];
const cases = [
    { name: 'a picture over HTTP', page: 'test/pano.html', shown: true },
    { name: 'tiles over HTTP', page: 'test/pano.html?mode=tiles', shown: true },
    { name: 'a picture from a file', page: 'test/pano.html', file: true, shown: true },
    { name: 'a missing picture over HTTP', page: 'test/pano.html?picture=missing.png', shown: false },
    { name: 'a missing picture file', page: 'test/pano.html?picture=missing.png', file: true, shown: false },
];

for (const c of cases) {
    test(c.name, async () => {
        const url = c.file ? pathToFileURL(join(root, 'test', 'pano.html')).href + c.page.replace(/^[^?]*/, '')
                           : server.url + c.page;
        const { body, screenshot } = await openSettledPage(url, c.file ? fileFlags : [], c.shown);
        assert.equal(body['data-config-title'], 'Test tour – 展厅', `config decoded (${body['data-config-error']})`);
        if (c.shown) {
            assert.equal(body['data-state'], 'shown', `panorama shown (${body['data-error']})`);
            assertShowsFront(screenshot);
        } else {
            assert.equal(body['data-state'], 'error');
            assert.ok(body['data-error'], 'the error is described');
        }
    });
}
