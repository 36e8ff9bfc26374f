// The published tour's menu, in headless chromium (one browser, one
// generated tour, tools/testtour.js writeVisitorTour, the menu's style and
// place handed in another configuration): every style in every place holds
// its entries and links clear of the menu's button; a menu entry whose link
// leads nowhere shows without it, a right-click entry is left out.
//   node e2e/tourmenus.test.js --root <application folder>/player
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { VISITOR_MENU_ENTRIES, visitorTourConfig } from '../tools/testtour.js';
import { box, inside, openVisitorTour, overlaps, useVisitorTour } from './visitortour.js';

const tour = useVisitorTour('zlv-tourmenus-');

const openTour = (options) => openVisitorTour(tour, options);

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

const SIZES = [{ width: 1280, height: 720 }, { width: 390, height: 844, mobile: true }];

test('every menu style in every place holds its entries inside its panel, readable, with their links', async () => {
    for (const size of SIZES) {
        for (let style = 1; style <= 6; ++style) {
            for (const align of ['left', 'middle', 'right']) {
                const configText = visitorTourConfig({ menu: { list: VISITOR_MENU_ENTRIES, styleIndex: style, align } });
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
                        null, 'mailto:team@example.org', null, null], `${what}: the links`);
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

test('menu entries whose links lead nowhere show without them; such right-click entries are left out', async () => {
    const page = await openTour();
    try {
        assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.zlv-menu-entry')]
            .map((e) => [e.textContent || e.querySelector('img').getAttribute('src'), e.getAttribute('href')])),
        [['./Logo/logo.png', 'http://example.org/'], ['About us', 'http://example.org/about'], ['Contact Us', null],
            ['Write to us', 'mailto:team@example.org'], ['Nowhere', null], ['About ZLV', null]]);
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
