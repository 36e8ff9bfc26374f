// The tour's controls at every size visitors use and the program's preview
// offers, in every UI layout with the menu at each of its places: every
// navigation button lies inside the window and within reach, and no control
// or panel (bar, strip, introduction, map panel, menu, music and guide
// buttons, sister switch, readme link) lies on another.
//   node e2e/tourcontrols.test.js --root <application folder>/player
import assert from 'node:assert/strict';

import { VISITOR_MENU_ENTRIES, visitorTourConfig } from '../tools/testtour.js';
import { testOfPart as test } from './testsetup.js';
import { inside, openVisitorTour, overlaps, sceneShown, useVisitorTour } from './visitortour.js';

const WAIT_MS = 60000;

const tour = useVisitorTour('zlv-tourcontrols-');

const openTour = (options) => openVisitorTour(tour, options);

const goTo = async (page, id) => {
    await page.evaluate((scene) => document.querySelector(`.zlv-strip-item[data-scene="${scene}"]`).click(), id);
    await sceneShown(page, id);
};

// The windows visitors use, and every size the program's preview offers:
// its computer form at the screens it is shown on, its phone and tablet
// forms upright and sideways (their screens at the preview's zoom).
const SIZES = [
    { width: 1280, height: 720 }, { width: 1366, height: 768 }, { width: 1920, height: 1080 },
    { width: 390, height: 844, mobile: true }, { width: 844, height: 390, mobile: true },
    { width: 820, height: 1180, mobile: true },
    { width: 612, height: 949, mobile: true }, { width: 949, height: 612, mobile: true },
    { width: 628, height: 893, mobile: true }, { width: 893, height: 628, mobile: true },
];
const MENU_PLACES = ['left', 'middle', 'right'];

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
        ['sisters', '.zlv-sisters'], ['readme', '.zlv-readme']]) {
        panels[name] = rect(document.querySelector(selector));
    }
    return { device: document.body.dataset.device, buttons, panels };
});

// One test for each size, so that the file runs as several entries of the
// suite on a loaded machine.
for (const [sizeIndex, size] of SIZES.entries()) {
    test(`at ${size.width} x ${size.height}, every navigation button is inside and can be pressed, and no control covers another`,
        async () => {
            for (let layout = 0; layout <= 4; ++layout) {
                // Each menu place in every layout at some size, and all of
                // them at the phone's upright size, where the menu's button
                // once lay on the sister switch.
                const places = size.width === 390 ? MENU_PLACES : [MENU_PLACES[(sizeIndex + layout) % 3]];
                for (const align of places) {
                    await checkControlsApart(size, layout, align);
                }
            }
        });
}

// A tour with a guide, music, a menu at align, a floor plan and sister
// pictures, in the layout at the size: the controls and panels stand apart,
// every navigation button inside the window and within reach.
async function checkControlsApart(size, layout, align) {
    const configText = visitorTourConfig({
        styleIndex: layout,
        menu: { styleIndex: 1, align, list: VISITOR_MENU_ENTRIES },
        guide: [{ sceneId: 1001, pos: { pan: 180, tilt: 0, fov: 90 }, duration: 5 }],
    }, { guide: { type: true } });
    const page = await openTour({ viewport: { width: size.width, height: size.height }, configText,
        mobile: size.mobile === true });
    const what = `layout ${layout}, menu ${align}, at ${size.width} x ${size.height}`;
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
