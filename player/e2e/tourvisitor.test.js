// What a visitor of a published tour meets, in headless chromium (one
// browser, one generated tour, tools/testtour.js writeVisitorTour; other
// skins by handing the page another configuration): the scene's and the
// group's introduction on entering a scene, sliding doors and picture maps
// over http and from the disk, the menu's links (telephone numbers too) in
// every style and place (clear of the menu's button), and every navigation
// button inside small windows (tourtimers.test.js: idle rotation's timers).
//   node e2e/tourvisitor.test.js --root <application folder>/player
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodePng } from '../tools/png.js';
import {
    DOOR_COLOURS, VISITOR_COLOURS, VISITOR_INTRODUCTIONS, visitorTourConfig,
} from '../tools/testtour.js';
import { useVisitorTour } from './visitortour.js';
import { near } from './tourchecks.js';

const WAIT_MS = 60000;

const tour = useVisitorTour('zlv-tourvisitor-');

const DESKTOP = { width: 1280, height: 720 };

// A page of the tour; configText hands it another configuration.
async function openTour({ viewport = DESKTOP, configText = null, url = `${tour.server.url}tour.html`, mobile = false } = {}) {
    const context = await tour.browser.newContext({ viewport, hasTouch: mobile, isMobile: mobile });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(String(error)));
    if (configText !== null) {
        await page.route('**/Config/config.txt', (route) => route.fulfill({ status: 200, contentType: 'text/plain',
            body: configText }));
    }
    await page.goto(url);
    await sceneShown(page, 1001);
    return page;
}

async function sceneShown(page, id) {
    await page.waitForFunction((scene) => {
        const state = document.body.dataset.state;
        return state === 'error' || (state === 'shown' && document.body.dataset.scene === String(scene));
    }, id, { timeout: WAIT_MS });
    assert.equal(await page.evaluate(() => document.body.dataset.error || null), null);
}

const box = (page, selector) => page.evaluate((s) => {
    const element = document.querySelector(s);
    if (!element || element.hidden) {
        return null;
    }
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom } : null;
}, selector);

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const inside = (inner, outer, slack = 0.5) => inner.left >= outer.left - slack && inner.top >= outer.top - slack
    && inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;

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

// The menu's entries as the page shows them, with whether each stands
// inside the opened panel and on a background of its own or its panel's.
const openedMenu = (page) => page.evaluate(() => {
    const rect = (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const alpha = (e) => {
        const m = /rgba?\(([^)]+)\)/.exec(getComputedStyle(e).backgroundColor);
        const parts = m ? m[1].split(',').map(Number) : [0, 0, 0, 0];
        return parts.length === 4 ? parts[3] : 1;
    };
    const menu = document.querySelector('.zlv-menu');
    const panel = menu.querySelector('.zlv-menu-panel');
    return {
        style: menu.dataset.style,
        align: menu.dataset.align,
        panel: rect(panel),
        entries: [...panel.querySelectorAll('.zlv-menu-entry')].map((e) => {
            let backed = false;
            for (let at = e; at && !backed; at = at === panel ? null : at.parentElement) {
                backed = alpha(at) >= 0.8;
            }
            return { href: e.getAttribute('href'), box: rect(e), backed, picture: !!e.querySelector('img') };
        }),
    };
});

const SIZES = [
    { width: 1280, height: 720 }, { width: 1366, height: 768 },
    { width: 390, height: 844, mobile: true }, { width: 844, height: 390, mobile: true },
    { width: 820, height: 1180, mobile: true },
];

test('every menu style in every place holds its entries inside its panel, readable, with their links', async () => {
    for (const size of [SIZES[0], SIZES[2]]) {
        for (let style = 1; style <= 6; ++style) {
            for (const align of ['left', 'middle', 'right']) {
                const base = JSON.parse(JSON.stringify({ menu: { styleIndex: style, align } }));
                const configText = visitorTourConfig({ menu: { ...menuList(), ...base.menu } });
                const page = await openTour({ viewport: { width: size.width, height: size.height }, configText,
                    mobile: size.mobile === true });
                const what = `style ${style}, ${align}, ${size.width} x ${size.height}`;
                try {
                    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('.zlv-menu-panel'))
                        .display), 'none', `${what}: nothing of the closed menu shows`);
                    await page.click('.zlv-menu-button');
                    await page.waitForFunction(() => !document.querySelector('.zlv-menu-panel').hidden);
                    await page.waitForFunction(() => document.querySelector('.zlv-menu-entry img').naturalWidth > 0);
                    const menu = await openedMenu(page);
                    assert.deepEqual([menu.style, menu.align], [String(style - 1), align], what);
                    assert.deepEqual(menu.entries.map((e) => e.href), ['http://example.org/', 'http://example.org/about',
                        'tel:4000000000', 'mailto:team@example.org', null], `${what}: the links`);
                    const window = { left: 0, top: 0, right: size.width, bottom: size.height };
                    assert.ok(inside(menu.panel, window), `${what}: the panel inside the window ${JSON.stringify(menu.panel)}`);
                    // The button, which closes the open menu, covers no entry.
                    const button = await box(page, '.zlv-menu-button');
                    for (const entry of menu.entries) {
                        assert.ok(!overlaps(entry.box, button),
                            `${what}: entry ${entry.href} clear of the button ${JSON.stringify([entry.box, button])}`);
                        assert.ok(entry.box.width > 0 && inside(entry.box, menu.panel),
                            `${what}: entry ${entry.href} inside the panel ${JSON.stringify([entry.box, menu.panel])}`);
                        assert.ok(entry.backed, `${what}: entry ${entry.href} on a background`);
                    }
                } finally {
                    await page.context().close();
                }
            }
        }
    }
});

const menuList = () => JSON.parse(JSON.stringify({ list: [
    { title: './Logo/logo.png', titleType: 'pic', url: 'http://example.org/' },
    { title: 'About us', titleType: 'text', url: 'http://example.org/about' },
    { title: 'Contact Us', titleType: 'text', url: '400-000-0000' },
    { title: 'Write to us', titleType: 'text', url: 'mailto:team@example.org' },
    { title: 'Nowhere', titleType: 'text', url: 'http://' },
    { title: 'About ZLV', titleType: 'text', url: 'https://www.zelvano.invalid/product/' },
] }));

test('links that lead nowhere are left out of the menu and the right-click menu', async () => {
    const page = await openTour();
    try {
        assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.zlv-menu-entry')]
            .map((e) => e.textContent || e.querySelector('img').getAttribute('src'))),
        ['./Logo/logo.png', 'About us', 'Contact Us', 'Write to us', 'Nowhere']);
        await page.mouse.click(700, 300, { button: 'right' });
        await page.waitForFunction(() => !document.querySelector('.zlv-context-menu').hidden);
        const entries = await page.evaluate(() => [...document.querySelectorAll('.zlv-context-menu li > *')]
            .map((e) => [e.textContent, e.getAttribute('href')]));
        assert.deepEqual(entries.slice(0, 3), [['Example Studio', 'http://example.org/'], ['Normal Vision', null],
            ['Little Planet', null]]);
        assert.ok(entries.every(([text]) => !/^https?:/.test(text)), 'no raw address as a label');
    } finally {
        await page.context().close();
    }
});

// The navigation buttons that show, each with whether it lies inside the
// window and is what a press at its middle reaches; the panels' boxes.
const controls = (page) => page.evaluate(() => {
    const rect = (e) => {
        if (!e || e.hidden || getComputedStyle(e).display === 'none' || getComputedStyle(e).visibility === 'hidden') {
            return null;
        }
        const r = e.getBoundingClientRect();
        return r.width > 0 && r.height > 0 ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom } : null;
    };
    const buttons = [...document.querySelectorAll('.zlv-nav-button')].filter((b) => rect(b)).map((b) => {
        const r = rect(b);
        const at = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return { key: b.dataset.key, box: r, reached: !!at && at.closest('.zlv-nav-button') === b };
    });
    const panels = {};
    for (const [name, selector] of [['nav', '.zlv-nav'], ['strip', '.zlv-strip'], ['introduction', '.zlv-intro'],
        ['maps', '.zlv-maps'], ['menu', '.zlv-menu-button'], ['music', '.zlv-music'], ['guide', '.zlv-guide-button'],
        ['sisters', '.zlv-sisters']]) {
        panels[name] = rect(document.querySelector(selector));
    }
    return { device: document.body.dataset.device, buttons, panels };
});

test('in small windows every navigation button is inside and can be pressed, and the panels leave each other free',
    async () => {
        for (const size of SIZES) {
            for (let layout = 0; layout <= 4; ++layout) {
                const configText = visitorTourConfig({ styleIndex: layout });
                const page = await openTour({ viewport: { width: size.width, height: size.height }, configText,
                    mobile: size.mobile === true });
                const what = `layout ${layout} at ${size.width} x ${size.height}`;
                try {
                    await page.waitForFunction(() => [...document.querySelectorAll('.zlv-nav-button img')]
                        .every((i) => i.complete), null, { timeout: WAIT_MS });
                    const shown = await controls(page);
                    assert.ok(shown.buttons.length >= (shown.device === 'pc' ? 12 : 4), `${what}: ${shown.buttons.length} buttons`);
                    const window = { left: 0, top: 0, right: size.width, bottom: size.height };
                    for (const b of shown.buttons) {
                        assert.ok(inside(b.box, window), `${what}: ${b.key} inside the window ${JSON.stringify(b.box)}`);
                        assert.ok(b.reached, `${what}: ${b.key} can be pressed`);
                    }
                    const apart = (panels, where) => {
                        const names = Object.keys(panels).filter((n) => panels[n]);
                        for (const [i, a] of names.entries()) {
                            for (const b of names.slice(i + 1)) {
                                assert.ok(!overlaps(panels[a], panels[b]),
                                    `${where}: ${a} and ${b} apart ${JSON.stringify([panels[a], panels[b]])}`);
                            }
                        }
                    };
                    apart(shown.panels, what);
                    // A scene with sister pictures, with the introduction
                    // open as it is where a scene has both.
                    await goTo(page, 1004);
                    await page.evaluate(() => { document.querySelector('.zlv-intro').hidden = false; });
                    const there = await controls(page);
                    assert.ok(there.panels.sisters, `${what}: the sister switch shows`);
                    apart(there.panels, `${what}, scene 1004`);
                } finally {
                    await page.context().close();
                }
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
