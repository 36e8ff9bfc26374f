// The earth-map page map.html (and googlemap.html) in headless chromium,
// driven as the program drives it: offline, nothing but 127.0.0.1 answers.
//   node e2e/mappage.test.js --root <application folder>/player
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import {
    TILE_COLOUR, centreOf, clearCalls, drag, missingFunctions, near, openEditorPage, programCalls, runScripts,
    waitForCalls,
} from './editorpages.js';
import { colourNear, settledScreenshot } from './pictures.js';
import { MAP_CALLBACKS, MAP_FUNCTIONS } from './programscripts.js';
import { editorPageSession } from './testsetup.js';

const session = editorPageSession('map.html');

const SEA = [170, 211, 223];
const LAND = [242, 239, 233];
const ZOOM = 4;
const POINTS = '[{"id":1001,"lng":121.480000,"lat":31.220000,"angle":0.000000},'
    + '{"id":1002,"lng":116.400000,"lat":39.900000,"angle":90.000000}]';

// Web Mercator at the test's zoom: world pixels of a longitude and latitude.
const WORLD = 256 * 2 ** ZOOM;
const xOfLng = (lng) => ((lng + 180) / 360) * WORLD;
const yOfLat = (lat) => {
    const s = Math.sin((lat * Math.PI) / 180);
    return (0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)) * WORLD;
};
const lngOfX = (x) => (x / WORLD) * 360 - 180;
const latOfY = (y) => (Math.atan(Math.sinh(Math.PI * (1 - (2 * y) / WORLD))) * 180) / Math.PI;


// The page with the program's callbacks, its group's scenes and its saved
// centre; every address but the test server's is refused and counted.
async function openMap(path) {
    const page = await openEditorPage(session.browser, 'about:blank');
    page.refused = [];
    await page.context().route('**/*', (route) => {
        const url = new URL(route.request().url());
        if (url.hostname === '127.0.0.1' || url.protocol === 'data:') {
            return route.continue();
        }
        page.refused.push(url.href);
        return route.abort();
    });
    await page.goto(`${session.app.url}player/${path}`);
    await page.waitForFunction(() => document.body.getAttribute('data-state') === 'shown');
    await runScripts(page, MAP_CALLBACKS);
    await runScripts(page, ["setLanguage('en');", `addMarkerByArr('${POINTS}')`, "changeMapCenter('121.48','31.22','4')"]);
    await waitForCalls(page, 'onChangeMapCenter');
    return page;
}

const sceneMarker = (page, id) => page.locator(`.zlv-scene-marker [data-scene="${id}"]`);

describe('the earth map', () => {
    let page;
    before(async () => { page = await openMap('map.html'); });

    test('is a world map drawn offline, with the scenes of the group', async () => {
        assert.deepEqual(await missingFunctions(page, MAP_FUNCTIONS), []);
        const image = await settledScreenshot(page);
        let land = 0;
        let sea = 0;
        for (let y = 0; y < image.height; y += 4) {
            for (let x = 0; x < image.width; x += 4) {
                const colour = image.pixel(x, y).slice(0, 3);
                land += colourNear(colour, LAND, 6) ? 1 : 0;
                sea += colourNear(colour, SEA, 6) ? 1 : 0;
            }
        }
        const all = (image.width / 4) * (image.height / 4);
        assert.ok(land > all * 0.2 && sea > all * 0.2, `land ${land} and sea ${sea} of ${all}`);
        assert.deepEqual(page.refused, []);
        assert.deepEqual(await programCalls(page), [['onChangeMapCenter', 121.48, 31.22, ZOOM]]);
        // Shanghai in the middle; Beijing up and to the left.
        const shanghai = await centreOf(sceneMarker(page, 1001));
        assert.ok(near(shanghai.x, 400, 2) && near(shanghai.y, 300, 2), `1001 at ${shanghai.x}, ${shanghai.y}`);
        const beijing = await centreOf(sceneMarker(page, 1002));
        assert.ok(near(beijing.x, 400 + xOfLng(116.4) - xOfLng(121.48), 2)
            && near(beijing.y, 300 + yOfLat(39.9) - yOfLat(31.22), 2), `1002 at ${beijing.x}, ${beijing.y}`);
    });

    test('a dragged marker reports its new place, a click picks its scene', async () => {
        await clearCalls(page);
        await drag(page, { x: 400, y: 300 }, { x: 500, y: 350 });
        const [[, id, angle, lng, lat]] = await waitForCalls(page, 'onHotUpdateCallback');
        assert.equal(id, 1001);
        assert.equal(angle, 0);
        assert.ok(near(lng, lngOfX(xOfLng(121.48) + 100), 0.1) && near(lat, latOfY(yOfLat(31.22) + 50), 0.1),
            `moved to ${lng}, ${lat}`);

        await clearCalls(page);
        await sceneMarker(page, 1002).click();
        assert.deepEqual(await waitForCalls(page, 'onClickedHotspot'), [['onClickedHotspot', 116.4, 39.9, 1002]]);
    });

    test('the picked marker turns with its handle', async () => {
        await clearCalls(page);
        const centre = await centreOf(sceneMarker(page, 1002));
        const handle = await centreOf(page.locator('.zlv-picked .zlv-turn i'));
        assert.ok(handle.x > centre.x + 20 && near(handle.y, centre.y, 2), 'the handle stands where it points: east');
        await drag(page, handle, { x: centre.x, y: centre.y + 60 });
        const [[, id, angle, lng, lat]] = await waitForCalls(page, 'onHotUpdateCallback');
        assert.equal(id, 1002);
        assert.ok(near(angle, 180, 3), `turned south: ${angle}`);
        assert.deepEqual([lng, lat], [116.4, 39.9], 'a turn does not move it');
    });

    test('markers made by the program report their place; deleting reports the scene', async () => {
        await clearCalls(page);
        await runScripts(page, ["createMarker('1003','200','237', 0)"]);
        const [[, id, lng, lat, angle]] = await waitForCalls(page, 'onAddMarkerChangeLoacl');
        assert.equal(id, 1003);
        assert.equal(angle, 0);
        const at = await centreOf(sceneMarker(page, 1003));
        assert.ok(near(at.x, 200, 2) && near(at.y, 237, 2), `1003 shown at ${at.x}, ${at.y}`);
        assert.ok(near(lng, lngOfX(xOfLng(121.48) - 200), 0.1) && near(lat, latOfY(yOfLat(31.22) - 63), 0.1));

        await runScripts(page, ["createMarkerByGPS('1004','121.500000000000000','31.250000000000000', 45)"]);
        const added = await waitForCalls(page, 'onAddMarkerChangeLoacl', 2);
        assert.deepEqual(added[1], ['onAddMarkerChangeLoacl', 1004, 121.5, 31.25, 45]);

        await page.click('.zlv-picked .zlv-delete');
        await sceneMarker(page, 1003).click();
        await page.keyboard.press('Delete');
        assert.deepEqual(await waitForCalls(page, 'onDeleteScenePoint', 2),
            [['onDeleteScenePoint', 1004], ['onDeleteScenePoint', 1003]]);
        assert.equal(await page.locator('.zlv-scene-marker').count(), 2);
        assert.deepEqual((await programCalls(page, 'onClickedHotspot')).map((c) => c[3]), [1003], 'deleting picks nothing');
    });

    test('moving and zooming the map report its centre and zoom', async () => {
        await clearCalls(page);
        await drag(page, { x: 700, y: 500 }, { x: 600, y: 500 });
        const [[, lng, lat, zoom]] = await waitForCalls(page, 'onChangeMapCenter');
        // The map may glide on a little after the mouse lets go.
        assert.ok(lng > lngOfX(xOfLng(121.48) + 100) - 0.1 && near(lat, 31.22, 1) && zoom === ZOOM,
            `centre ${lng}, ${lat}, ${zoom}`);

        await clearCalls(page);
        await runScripts(page, ["changeFocusById('1002', true)"]);
        const reports = await waitForCalls(page, 'onChangeMapCenter');
        const last = reports[reports.length - 1];
        assert.ok(near(last[1], 116.4, 0.1) && near(last[2], 39.9, 0.1), `centred on 1002: ${last}`);
        await page.click('.leaflet-control-zoom-in');
        await page.waitForFunction(() => window.programCalls.some((c) => c[0] === 'onChangeMapCenter' && c[3] === 5));
        assert.deepEqual(page.errors, []);
    });
});

// World pixels of a place at a zoom (Web Mercator).
const worldPixel = (lng, lat, zoom) => {
    const world = 256 * 2 ** zoom;
    const s = Math.sin((lat * Math.PI) / 180);
    return { x: ((lng + 180) / 360) * world, y: (0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)) * world };
};
const MIDDLE = { x: 400, y: 300 };
const VENICE = { lng: 12.335, lat: 45.438 };

describe('the earth map close in and far out', () => {
    let page;
    before(async () => { page = await openMap('map.html'); });

    test('is detailed enough to place a scene at a town: Venice stands on its islands, beside the sea', async () => {
        await runScripts(page, [`changeMapCenter('${VENICE.lng}','${VENICE.lat}','11')`]);
        await page.waitForFunction(() => {
            const map = document.getElementById('map');
            return map.hasAttribute('data-detail') && map.getAttribute('data-detail') !== 'loading';
        });
        assert.equal(await page.evaluate(() => document.getElementById('map').getAttribute('data-detail')), 'shown');
        const image = await settledScreenshot(page);
        const colourAt = (lng, lat) => {
            const at = worldPixel(lng, lat, 11);
            const middle = worldPixel(VENICE.lng, VENICE.lat, 11);
            return image.pixel(Math.round(MIDDLE.x + at.x - middle.x), Math.round(MIDDLE.y + at.y - middle.y)).slice(0, 3);
        };
        for (const [lng, lat] of [[12.335, 45.438], [12.33, 45.435], [12.34, 45.44]]) {
            assert.ok(colourNear(colourAt(lng, lat), LAND, 6), `land at ${lng}, ${lat}: ${colourAt(lng, lat)}`);
        }
        assert.ok(colourNear(colourAt(12.36, 45.40), SEA, 6), `the lagoon at 12.36, 45.40: ${colourAt(12.36, 45.40)}`);
        assert.deepEqual(page.refused, [], 'the detailed world comes with the page');
    });

    test('back out, the world shows whole, lands across the antimeridian where they lie', async () => {
        await clearCalls(page);
        await runScripts(page, ["changeMapCenter('0','20','2')"]);
        await waitForCalls(page, 'onChangeMapCenter');
        const world = await settledScreenshot(page);
        const middle = worldPixel(0, 20, 2);
        const worldColour = (lng, lat) => {
            const p = worldPixel(lng, lat, 2);
            return world.pixel(Math.round(MIDDLE.x + p.x - middle.x), Math.round(MIDDLE.y + p.y - middle.y)).slice(0, 3);
        };
        assert.ok(colourNear(worldColour(3, 28), LAND, 6), `the Sahara: ${worldColour(3, 28)}`);
        assert.ok(colourNear(worldColour(-30, 20), SEA, 6), `the Atlantic: ${worldColour(-30, 20)}`);
        // Not bands across the whole map at the latitudes of those lands.
        for (const [lng, lat] of [[0, 68], [-5, 66], [-60, 68]]) {
            assert.ok(colourNear(worldColour(lng, lat), SEA, 6), `the sea at ${lng}, ${lat}: ${worldColour(lng, lat)}`);
        }
        assert.deepEqual(page.errors, []);
    });

    // Each wheel turn keeps the place under the pointer where it is: a scene
    // placed there by the program stays under it.
    const WHEELS = [
        { name: 'in, right of and above the middle', at: { x: 610, y: 170 }, deltaY: -100 },
        { name: 'in, a small step at the lower left', at: { x: 130, y: 470 }, deltaY: -10 },
        { name: 'out, at the lower right', at: { x: 700, y: 520 }, deltaY: 100 },
    ];
    WHEELS.forEach(({ name, at, deltaY }, index) => {
        test(`the wheel zooms about the place under the pointer: ${name}`, async () => {
            await clearCalls(page);
            await runScripts(page, [`changeMapCenter('${VENICE.lng}','${VENICE.lat}','8')`]);
            await waitForCalls(page, 'onChangeMapCenter');
            const id = 2001 + index;
            await runScripts(page, [`createMarker('${id}','${at.x}','${at.y}', 0)`]);
            await waitForCalls(page, 'onAddMarkerChangeLoacl');

            await clearCalls(page);
            await page.mouse.move(at.x, at.y);
            await page.mouse.wheel(0, deltaY);
            await page.waitForFunction(() => window.programCalls.some((c) => c[0] === 'onChangeMapCenter' && c[3] !== 8));
            const reports = await programCalls(page, 'onChangeMapCenter');
            const zoom = reports[reports.length - 1][3];
            assert.ok(deltaY < 0 ? zoom > 8 : zoom < 8, `zoomed from 8 to ${zoom}`);
            const now = await centreOf(sceneMarker(page, id));
            assert.ok(near(now.x, at.x, 1.5) && near(now.y, at.y, 1.5),
                `the place under the pointer at ${at.x}, ${at.y} is now at ${now.x}, ${now.y}`);
        });
    });
});

describe('the map of the other edition and of a tile server', () => {
    test('googlemap.html is the same page', async () => {
        const page = await openMap('googlemap.html');
        assert.equal(await page.locator('.zlv-scene-marker').count(), 2);
        await page.context().close();
    });

    test('with ?tiles= the tile server\'s map is shown', async () => {
        const template = encodeURIComponent(`${session.app.url}tiles/solid.png?{z}/{x}/{y}`);
        const page = await openMap(`map.html?tiles=${template}`);
        const image = await settledScreenshot(page);
        assert.ok(colourNear(image.pixel(600, 500).slice(0, 3), TILE_COLOUR, 6), 'the tiles cover the map');
        assert.ok(session.app.requests.some((r) => r.path.startsWith('/tiles/solid.png?4/') && r.status === 200));
        await page.context().close();
    });
});
