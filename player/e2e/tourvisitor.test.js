// What a visitor of a published tour meets, in headless chromium (one
// browser, one generated tour, tools/testtour.js writeVisitorTour; other
// skins by handing the page another configuration): the scene's and the
// group's introduction on entering a scene, sliding doors and picture maps
// over http and from the disk, a picture map's click, the sister switches
// of the program's configuration (sistertour.js), a scene change over a
// slow picture, a browser without WebGL and readable texts
// (tourcontrols.test.js: the controls at every size; tourmenus.test.js: the
// menu; tourtimers.test.js: idle rotation's timers).
//   node e2e/tourvisitor.test.js --root <application folder>/player
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { encodeConfigText } from '../src/configcodec.js';
import { noWebGLAdvice } from '../src/tour/nowebgl.js';
import { decodePng } from '../tools/png.js';
import {
    DOOR_COLOURS, VISITOR_COLOURS, VISITOR_INTRODUCTIONS, visitorTourConfig,
} from '../tools/testtour.js';
import { SISTER_TOUR, sisterTourConfig } from './sistertour.js';
import {
    box, DESKTOP, inside, openVisitorTour, overlaps, sceneShown, useVisitorTour,
} from './visitortour.js';
import { HOLD_FRAMES, markerCentre, near } from './tourchecks.js';

const WAIT_MS = 60000;

const tour = useVisitorTour('zlv-tourvisitor-');

const openTour = (options) => openVisitorTour(tour, options);

async function colourAt(page, x, y) {
    return decodePng(await page.screenshot()).pixel(Math.round(x), Math.round(y));
}

// Waits until the screen shows that colour there.
async function expectColour(page, x, y, colour, what) {
    let seen;
    for (let tries = 0; tries < 60; ++tries) {
        seen = await colourAt(page, x, y);
        if (near(seen, colour)) {
            return;
        }
        await page.waitForTimeout(250);
    }
    assert.fail(`${what}: ${colour} at ${Math.round(x)}, ${Math.round(y)}, seen ${seen}`);
}

const doorCentre = async (page, id) => {
    const r = await box(page, `.zlv-door[data-hot="${id}"]`);
    assert.ok(r, `door ${id} is shown`);
    return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
};

const goTo = async (page, id) => {
    await page.evaluate((scene) => document.querySelector(`.zlv-strip-item[data-scene="${scene}"]`).click(), id);
    await sceneShown(page, id);
};

const introduction = (page) => page.evaluate(() => {
    const panel = document.querySelector('.zlv-intro');
    return panel && !panel.hidden ? [document.body.dataset.introduction, panel.querySelector('.zlv-intro-text').textContent]
        : null;
});

test('the introduction shows on entering a scene, the group\'s once for its scenes, and closes', async () => {
    const page = await openTour();
    try {
        assert.deepEqual(await introduction(page), ['1001', VISITOR_INTRODUCTIONS.hall], 'the hall\'s own text');
        const panel = await box(page, '.zlv-intro');
        assert.ok(inside(panel, { left: 0, top: 0, right: DESKTOP.width, bottom: DESKTOP.height }), 'inside the window');
        for (const other of ['.zlv-menu-button', '.zlv-nav', '.zlv-strip', '.zlv-maps', '.zlv-title']) {
            const r = await box(page, other);
            assert.ok(!r || !overlaps(panel, r), `the introduction leaves ${other} free`);
        }
        await page.click('.zlv-intro-close');
        assert.equal(await introduction(page), null, 'closed');

        await goTo(page, 1002);
        assert.deepEqual(await introduction(page), ['1002', VISITOR_INTRODUCTIONS.roof], 'the group\'s text, not the scene\'s');
        await page.click('.zlv-intro-close');
        await goTo(page, 1003);
        assert.equal(await introduction(page), null, 'not again within the group');
        await goTo(page, 1001);
        assert.deepEqual(await introduction(page), ['1001', VISITOR_INTRODUCTIONS.hall], 'again on coming back');
        await goTo(page, 1004);
        assert.equal(await introduction(page), null, 'a scene without one closes it');
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

async function checkDoors(page) {
    // The panorama's colour beside the doors, the doors' pictures on them.
    const hall = VISITOR_COLOURS[1001];
    const two = await doorCentre(page, 20001);
    const one = await doorCentre(page, 20002);
    const map = await doorCentre(page, 20003);
    assert.ok(two.x < one.x && Math.abs(two.y - one.y) < 2 && map.y > two.y, 'each door on its corners');
    await expectColour(page, two.x, two.y, DOOR_COLOURS.a, 'the door\'s first picture');
    await expectColour(page, one.x, one.y, DOOR_COLOURS.single, 'the door of one picture');
    await expectColour(page, map.x, map.y, DOOR_COLOURS.map, 'the picture map\'s picture');

    // A click slides the next picture in; the door cycles.
    await page.mouse.click(two.x, two.y);
    await page.waitForFunction(() => document.body.dataset.doorPicture === '20001:1', null, { timeout: WAIT_MS });
    await expectColour(page, two.x, two.y, DOOR_COLOURS.b, 'the door\'s second picture');
    await page.mouse.click(two.x, two.y);
    await page.waitForFunction(() => document.body.dataset.doorPicture === '20001:0', null, { timeout: WAIT_MS });
    await expectColour(page, two.x, two.y, DOOR_COLOURS.a, 'back to the first');

    // A door of one picture slides open, then shut; its icon does the same.
    await page.mouse.click(one.x, one.y);
    await expectColour(page, one.x, one.y, hall, 'the door open');
    const icon = await box(page, '#psv-marker-20002');
    await page.mouse.click((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    await expectColour(page, one.x, one.y, DOOR_COLOURS.single, 'the door shut');

    // Turned away, the doors follow the view.
    await page.evaluate(() => document.querySelector('.zlv-nav-button[data-key="right"]').click());
    await page.waitForFunction((x) => {
        const r = document.querySelector('.zlv-door[data-hot="20001"]').getBoundingClientRect();
        return r.left + r.width / 2 < x - 100;
    }, two.x, { timeout: WAIT_MS });
}

for (const [where, url] of [['over http', undefined], ['from the disk', () => pathToFileURL(join(tour.folder, 'tour.html')).href]]) {
    test(`sliding doors open and picture maps show, ${where}`, async () => {
        const page = await openTour(url ? { url: url() } : undefined);
        try {
            await page.click('.zlv-intro-close');
            await checkDoors(page);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    });
}

// Turn presses quicker than the page draws add up: each press's animation
// is ended by the next before it moves, so presses counted from the view
// shown were lost. Three presses of 30 degrees each.
test('turn presses quicker than the page draws add up', async () => {
    const page = await openTour();
    try {
        await page.click('.zlv-intro-close');
        const pan = () => page.evaluate(() => Number(document.body.getAttribute('data-pan')));
        const before = await pan();
        await page.evaluate(HOLD_FRAMES);
        for (let presses = 0; presses < 3; ++presses) {
            await page.evaluate(() => document.querySelector('.zlv-nav-button[data-key="right"]').click());
            await page.evaluate('window.robotOneFrame()');
        }
        await page.evaluate('window.robotReleaseFrames()');
        const turned = (p) => (((p - before) % 360) + 360) % 360;
        await page.waitForFunction((from) => {
            const p = Number(document.body.getAttribute('data-pan'));
            return Math.abs(((((p - from) % 360) + 360) % 360) - 90) < 0.5;
        }, before, { timeout: WAIT_MS }).catch(() => {});
        const after = await pan();
        assert.ok(Math.abs(turned(after) - 90) < 0.5, `three presses from ${before} turned to ${after}`);
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

test('a click on a picture map shows its picture up close, as its hint says', async () => {
    const page = await openTour();
    try {
        await page.click('.zlv-intro-close');
        const map = await doorCentre(page, 20003);
        const galleryPictures = () => page.evaluate(() => [...document.querySelectorAll('.pswp__img:not(.pswp__img--placeholder)')]
            .filter((i) => i.complete && i.naturalWidth > 0).map((i) => new URL(i.src).pathname));
        await page.mouse.click(map.x, map.y);
        await page.waitForFunction(() => document.body.dataset.gallery === 'open', null, { timeout: WAIT_MS });
        await page.waitForFunction(() => document.querySelector('.pswp__img:not(.pswp__img--placeholder)')?.complete);
        assert.deepEqual(await galleryPictures(), ['/Photo/20003/map.png']);
        assert.equal(await page.evaluate(() => document.querySelector('.zlv-door[data-hot="20003"]').title),
            'Please try to click.', 'the hint on the picture');
        await page.click('.pswp__button--close');
        await page.waitForFunction(() => !document.body.hasAttribute('data-gallery') && !document.querySelector('.pswp'),
            null, { timeout: WAIT_MS });
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

const sisterButtons = (page) => page.evaluate(() => {
    const bar = document.querySelector('.zlv-sisters');
    return bar && !bar.hidden ? [...bar.querySelectorAll('.zlv-sister')].map((b) => Number(b.dataset.scene)) : null;
});

test('sister pictures as the program writes them: each head shows its switch, which switches', async () => {
    const { rootHead, rootSister, groupHead, groupSister, groupScene, groupHotspot } = SISTER_TOUR;
    const page = await openTour({ configText: encodeConfigText(JSON.stringify(sisterTourConfig())) });
    try {
        assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.zlv-strip-item')]
            .map((i) => Number(i.dataset.scene))), [rootHead, groupHead, groupScene], 'the sisters have no thumbnails');
        const middle = { x: DESKTOP.width / 2, y: DESKTOP.height / 2 };
        for (const [head, sister] of [[rootHead, rootSister], [groupHead, groupSister]]) {
            if (head !== rootHead) {
                await goTo(page, head);
            }
            assert.deepEqual(await sisterButtons(page), [head, sister], `scene ${head} shows its switch`);
            await page.click(`.zlv-sister[data-scene="${sister}"]`);
            await sceneShown(page, sister);
            await expectColour(page, middle.x, middle.y, VISITOR_COLOURS[sister], `the sister of ${head}`);
            assert.deepEqual(await sisterButtons(page), [head, sister], 'the switch stays');
            assert.equal(await page.evaluate(() => document.querySelector('.zlv-sister.zlv-current')?.dataset.scene),
                String(sister));
        }
        assert.ok(await page.evaluate(`document.getElementById('psv-marker-${groupHotspot}') !== null`),
            'the sister shows its head\'s hotspots');
        await page.click(`.zlv-sister[data-scene="${groupHead}"]`);
        await sceneShown(page, groupHead);
        await expectColour(page, middle.x, middle.y, VISITOR_COLOURS[groupHead], 'back to the head');
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
    }
});

// A response held until release() is called; arrived resolves once it was asked for.
function holdResponses(page, pattern) {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    let arrive;
    const arrived = new Promise((resolve) => { arrive = resolve; });
    return page.route(pattern, async (route) => {
        arrive();
        await released;
        await route.continue();
    }).then(() => ({ arrived, release }));
}

test('a scene change keeps the scene before until the next one can be drawn, then its hotspots come with it',
    async () => {
        const page = await openTour();
        try {
            await page.click('.zlv-intro-close');
            const middle = { x: DESKTOP.width / 2, y: DESKTOP.height / 2 };
            await expectColour(page, middle.x, middle.y, VISITOR_COLOURS[1001], 'the hall');
            const held = await holdResponses(page, '**/Scene/1004/1/1_1.jpg');
            await page.evaluate(() => document.querySelector('.zlv-strip-item[data-scene="1004"]').click());
            await held.arrived;
            // What the visitor sees while the cellar's picture is on its way.
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
            const shot = decodePng(await page.screenshot());
            // The middle, above it and to its left, clear of doors and panels.
            for (const [x, y] of [[0.5, 0.5], [0.5, 0.35], [0.3, 0.5]]) {
                const seen = shot.pixel(Math.round(DESKTOP.width * x), Math.round(DESKTOP.height * y));
                assert.ok(near(seen, VISITOR_COLOURS[1001]), `the hall stays in view at ${x}, ${y}, seen ${seen}`);
            }
            assert.equal(await page.evaluate(() => document.getElementById('psv-marker-20004')), null,
                'the cellar\'s hotspot waits for the cellar');
            assert.equal(await page.evaluate(() => document.body.dataset.scene), '1001');

            held.release();
            await sceneShown(page, 1004);
            await expectColour(page, middle.x, middle.y, VISITOR_COLOURS[1004], 'the cellar');
            assert.notEqual(await page.evaluate(markerCentre(20004)), null, 'the cellar\'s hotspot with it');
            assert.deepEqual(page.errors, []);
        } finally {
            await page.context().close();
        }
    });

test('without WebGL the tour says so once, in its language', async () => {
    for (const language of ['en', 'zh-CN', 'ja']) {
        const context = await tour.browser.newContext({ viewport: DESKTOP });
        const page = await context.newPage();
        try {
            await page.addInitScript(() => {
                const getContext = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                    return /webgl/i.test(kind) ? null : getContext.call(this, kind, ...rest);
                };
            });
            await page.route('**/tour.html', async (route) => {
                const response = await route.fetch();
                const html = (await response.text()).replace('<html lang="en">', `<html lang="${language}">`);
                await route.fulfill({ response, body: html });
            });
            await page.goto(`${tour.server.url}tour.html`);
            await page.waitForFunction(() => document.body.dataset.state === 'error', null, { timeout: WAIT_MS });
            const shown = await page.evaluate(() => [...document.querySelectorAll('body *')]
                .filter((e) => e.checkVisibility() && e.children.length === 0 && e.textContent.trim() !== '')
                .map((e) => e.textContent.trim()));
            assert.deepEqual(shown.filter((text) => text.includes('WebGL')), [noWebGLAdvice(language)],
                `${language}: one message about WebGL, in the tour's language`);
        } finally {
            await context.close();
        }
    }
});

// Every text the tour shows: its face, and its contrast with what lies
// behind it (its own and its boxes' backgrounds over the panorama's colour).
const textsOver = (page, panorama) => page.evaluate((under) => {
    const rgba = (value) => {
        const m = /rgba?\(([^)]+)\)/.exec(value);
        const p = m ? m[1].split(',').map(Number) : [0, 0, 0, 0];
        return p.length === 4 ? p : [...p, 1];
    };
    const luminance = ([r, g, b]) => {
        const c = [r, g, b].map((v) => {
            const s = v / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    };
    const selectors = ['.zlv-title', '.zlv-readme', '.zlv-strip-group', '.zlv-strip-item span', '.zlv-hot-title',
        '.zlv-sisters-label', '.zlv-sister', '.zlv-maps-tab', '.zlv-intro-text'];
    const texts = [];
    for (const selector of selectors) {
        for (const element of document.querySelectorAll(selector)) {
            const r = element.getBoundingClientRect();
            if (r.width === 0 || element.closest('[hidden]') || element.textContent.trim() === '') {
                continue;
            }
            const chain = [];
            for (let at = element; at; at = at.parentElement) {
                chain.push(rgba(getComputedStyle(at).backgroundColor));
            }
            let behind = under;
            for (const [r2, g, b, a] of chain.reverse()) {
                behind = behind.map((v, i) => [r2, g, b][i] * a + v * (1 - a));
            }
            const style = getComputedStyle(element);
            const [l1, l2] = [luminance(rgba(style.color)), luminance(behind)].sort((x, y) => y - x);
            texts.push({ selector, text: element.textContent.trim(), face: style.fontFamily,
                contrast: Math.round(((l1 + 0.05) / (l2 + 0.05)) * 10) / 10 });
        }
    }
    return { body: getComputedStyle(document.body).fontFamily, texts };
}, panorama);

test('one face for every text, readable over a bright picture', async () => {
    const page = await openTour();
    try {
        await goTo(page, 1004);
        await page.waitForFunction(() => document.querySelector('.zlv-hot-title') && !document.querySelector('.zlv-sisters').hidden);
        const { body, texts } = await textsOver(page, VISITOR_COLOURS[1004]);
        assert.match(body, /^"?Noto Sans"?,/, 'the tour\'s own face');
        const seen = new Set(texts.map((t) => t.selector));
        for (const selector of ['.zlv-title', '.zlv-strip-group', '.zlv-hot-title', '.zlv-sister']) {
            assert.ok(seen.has(selector), `${selector} is shown`);
        }
        for (const t of texts) {
            assert.equal(t.face, body, `${t.selector} "${t.text}" in the tour's face`);
            assert.ok(t.contrast >= 4.5, `${t.selector} "${t.text}" readable: contrast ${t.contrast}`);
        }
    } finally {
        await page.context().close();
    }
});
