// The published tour's own controls in headless chromium, on a tour with a
// skin other than the defaults (tools/testtour.js, writeSkinnedTour): at
// 1280 x 720 on a computer the buttons the configuration asks for stand in
// the chosen layout with the chosen set's pictures and work (zoom, next
// scene, full screen, auto-rotation), the strip goes by groups, the sister
// picture can be reached, the menu opens its entries, music plays after the
// first press and mutes, the right-click menu offers its entries, and no band
// lies between panorama and strip; on a phone the phone's buttons show.
//   node e2e/tourskin.test.js --root <application folder>/player
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { decodePng } from '../tools/png.js';
import { SKINNED_COLOURS, writeSkinnedTour } from '../tools/testtour.js';
import { serveFolder } from './staticserver.js';
import { builtPlayerRoot, chromiumOrSkip, withPage } from './testsetup.js';
import { middleColour, near, sceneSettled, screenshotWhen, waitFor } from './tourchecks.js';

const PAGE_TIMEOUT_MS = 240000;

const playerDir = builtPlayerRoot('assets/zlvtour.js');
const chromium = chromiumOrSkip();

// Beside the skinned tour, one tour per UI layout (0-4, and 0 again for the
// sixth menu style), with that menu style and idle rotation after a second.
const LAYOUTS = [0, 1, 2, 3, 4, 0];

let folder;
let server;
before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'zlv-tourskin-'));
    writeSkinnedTour(folder, playerDir);
    writeSkinnedTour(join(folder, 'custom'), playerDir, { customSet: true });
    writeSkinnedTour(join(folder, 'held'), playerDir, { customSet: 'held' });
    LAYOUTS.forEach((layout, menuStyle) => writeSkinnedTour(join(folder, `layout${menuStyle}`), playerDir, { params: {
        styleIndex: layout,
        menu: { styleIndex: menuStyle + 1, align: 'left', list: [{ title: 'About us', titleType: 'text', url: 'http://example.org/' }] },
        lazyAutoRotate: { lazyType: true, lazyTime: 1, changeTilt: true, changeFov: true, changeScene: false, changeSceneTime: 40 },
    } }));
    writeSkinnedTour(join(folder, 'still'), playerDir, { stillScenes: [1001], params: {
        lazyAutoRotate: { lazyType: true, lazyTime: 1, changeTilt: true, changeFov: true, changeScene: false, changeSceneTime: 40 },
    } });
    server = await serveFolder(folder);
});
after(async () => {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
});

// The windows the tour is seen in.
const COMPUTER = { viewport: { width: 1280, height: 720 } };
const PHONE = { viewport: { width: 390, height: 844 }, screen: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

async function openTour(page, tour = 'tour.html') {
    await page.goto(`${server.url}${tour}`);
    await waitFor(page, sceneSettled(1001));
    assert.equal(await page.evaluate("document.body.getAttribute('data-error')"), null);
}

async function expectColour(page, scene, deadline) {
    await waitFor(page, sceneSettled(scene));
    const colour = SKINNED_COLOURS[scene];
    const shot = await screenshotWhen(page, (png) => near(middleColour(png), colour), deadline);
    assert.ok(near(middleColour(shot), colour), `scene ${scene} shows ${colour}, got ${middleColour(shot)}`);
    return shot;
}

// The nav bar's buttons: key, place and whether their pictures loaded.
const navButtons = `[...document.querySelectorAll('.zlv-nav-button')].filter((b) => !b.hidden).map((b) => {
    const rest = b.querySelector('.zlv-picture-rest');
    const lit = b.querySelector('.zlv-picture-lit');
    const box = b.getBoundingClientRect();
    return { key: b.getAttribute('data-key'), src: rest.src, loaded: rest.complete && rest.naturalWidth > 0,
        litLoaded: lit.complete && lit.naturalWidth > 0, x: box.left, y: box.top, width: box.width };
})`;

const centreOf = (selector) => `(() => {
    const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
})()`;

async function clickOn(page, selector) {
    const { x, y } = await page.evaluate(centreOf(selector));
    await page.mouse.click(x, y);
}

// Holds the page's animation frames: robotOneFrame() lets the frames
// asked for so far run once (after the timers a press starts),
// robotReleaseFrames() lets them all run again.
const HOLD_FRAMES = `(() => {
    const ownRequest = window.requestAnimationFrame.bind(window);
    const ownCancel = window.cancelAnimationFrame.bind(window);
    let held = new Map();
    let lastId = 0;
    window.requestAnimationFrame = (callback) => { held.set(--lastId, callback); return lastId; };
    window.cancelAnimationFrame = (id) => (id < 0 ? held.delete(id) : ownCancel(id));
    const runHeld = (done) => {
        const frame = [...held.values()];
        held = new Map();
        ownRequest((time) => { frame.forEach((callback) => callback(time)); done(true); });
    };
    window.robotOneFrame = () => new Promise((done) => setTimeout(() => runHeld(done), 50));
    window.robotReleaseFrames = () => {
        window.requestAnimationFrame = ownRequest;
        window.cancelAnimationFrame = (id) => (id < 0 ? held.delete(id) : ownCancel(id));
        runHeld(() => {});
        return true;
    };
    return true;
})()`;

const fov = (page) => page.evaluate("Number(document.body.getAttribute('data-fov'))");

test('a computer shows the chosen buttons, layout, menu and strip, and they work', async () => {
    const deadline = Date.now() + PAGE_TIMEOUT_MS - 20000;
    const lower = { viewport: { width: 1280, height: 600 } };
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS, contextOptions: lower }, async (page) => {
        await openTour(page);
        // The window grows: within two frames the panorama fills it again.
        await page.setViewportSize(COMPUTER.viewport);
        assert.deepEqual(await page.evaluate(`new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
            done([innerHeight, document.querySelector('.psv-canvas').getBoundingClientRect().height]);
        })))`), [720, 720], 'the panorama follows the window at once');
        const shot = await expectColour(page, 1001, deadline);
        assert.deepEqual(await page.evaluate("[document.body.dataset.device, document.body.dataset.layout]"),
            ['pc', '1'], 'the computer form, buttons in the left column');

        // Map: no map in this tour. Full screen: the page's own button.
        await waitFor(page, `${navButtons}.every((b) => b.loaded && b.litLoaded)`);
        const buttons = await page.evaluate(navButtons);
        assert.deepEqual(buttons.map((b) => b.key),
            ['previousScene', 'zoomin', 'zoomout', 'auto', 'reset', 'thumbnail', 'nextScene', 'fullScreen']);
        for (const b of buttons) {
            assert.match(b.src, /\/assets\/img\/qvx\/btn\/zlv_bt03\/\w+\.png$/, `${b.key} shows the chosen set`);
        }
        assert.ok(buttons.every((b) => b.x < 40), 'the buttons stand at the left edge');
        assert.ok(buttons.every((b, i) => i === 0 || b.y > buttons[i - 1].y), 'one above the other');

        // No band: the column under the middle shows the scene down to the
        // strip's top edge.
        const stripTop = Math.floor(await page.evaluate("document.querySelector('.zlv-strip').getBoundingClientRect().top"));
        // From below the sister pictures' switch at the top in the middle.
        const from = Math.ceil(await page.evaluate(`(() => {
            const sisters = document.querySelector('.zlv-sisters');
            return sisters.hidden ? 45 : Math.max(45, sisters.getBoundingClientRect().bottom + 1);
        })()`));
        const image = decodePng(shot);
        const light = [];
        for (let y = from; y < stripTop; y += 1) {
            if (!near(image.pixel(640, y), SKINNED_COLOURS[1001])) {
                light.push(y);
            }
        }
        assert.deepEqual(light, [], `the panorama reaches the strip at ${stripTop}`);

        // Zoom in, zoom out.
        const before = await fov(page);
        await clickOn(page, '.zlv-nav-button[data-key="zoomin"]');
        await waitFor(page, `Number(document.body.getAttribute('data-fov')) < ${before - 5}`);
        await clickOn(page, '.zlv-nav-button[data-key="zoomout"]');
        await waitFor(page, `Number(document.body.getAttribute('data-fov')) === ${before}`);

        // Presses quicker than the page draws add up: the page's frames are
        // held, one let through after each press, so that each press's
        // animation is ended by the next before it moves. Three presses of
        // 9 degrees each.
        await page.evaluate(HOLD_FRAMES);
        for (let presses = 0; presses < 3; ++presses) {
            await clickOn(page, '.zlv-nav-button[data-key="zoomin"]');
            await page.evaluate('window.robotOneFrame()');
        }
        await page.evaluate('window.robotReleaseFrames()');
        const pressed = Math.max(30, before - 3 * 9);
        await waitFor(page, `Math.abs(Number(document.body.getAttribute('data-fov')) - ${pressed}) < 0.5`);
        assert.ok(Math.abs(await fov(page) - pressed) < 0.5, `three presses from ${before} reach ${pressed}`);

        // Auto-rotation turns the view until pressed again.
        const pan = await page.evaluate("Number(document.body.getAttribute('data-pan'))");
        await clickOn(page, '.zlv-nav-button[data-key="auto"]');
        await waitFor(page, `Math.abs(Number(document.body.getAttribute('data-pan')) - ${pan}) > 3`);
        assert.equal(await page.evaluate("document.querySelector('.zlv-nav-button[data-key=\"auto\"]').classList.contains('zlv-on')"), true);
        await clickOn(page, '.zlv-nav-button[data-key="auto"]');
        await waitFor(page, "!document.body.hasAttribute('data-auto-rotate')");

        // The strip by groups: the first group's scenes, then the roof's.
        const strip = `[...document.querySelectorAll('.zlv-strip-item')].filter((i) => !i.hidden).map((i) => i.dataset.scene)`;
        assert.deepEqual(await page.evaluate(`[...document.querySelectorAll('.zlv-strip-group')].map((g) => g.textContent)`),
            ['Ground floor', 'Roof']);
        assert.deepEqual(await page.evaluate(strip), ['1001', '1002']);

        // Next scene, twice: to the roof's scene, whose group the strip shows.
        await clickOn(page, '.zlv-nav-button[data-key="nextScene"]');
        await expectColour(page, 1002, deadline);
        const music = "decodeURIComponent(new URL(document.body.dataset.musicSrc).pathname)";
        assert.equal(await page.evaluate(music), '/Sound/music.wav');
        await clickOn(page, '.zlv-nav-button[data-key="nextScene"]');
        await expectColour(page, 1003, deadline);
        assert.deepEqual(await page.evaluate(strip), ['1003']);
        assert.equal(await page.evaluate(music), '/Sound/scene three.wav', 'a scene\'s own music');
        assert.equal(await page.evaluate("document.querySelector('.zlv-sisters').hidden"), true, 'no sisters here');

        // The hall's sister picture, at the view shown.
        await clickOn(page, '.zlv-strip-group[data-group="102"]');
        await clickOn(page, '.zlv-strip-item[data-scene="1001"]');
        await expectColour(page, 1001, deadline);
        assert.deepEqual(await page.evaluate("[...document.querySelectorAll('.zlv-sister')].map((s) => s.textContent)"),
            ['Day', 'Night']);
        await clickOn(page, '.zlv-sister[data-scene="1004"]');
        await expectColour(page, 1004, deadline);
        assert.equal(await page.evaluate("document.querySelector('.zlv-strip-item.zlv-current').dataset.scene"), '1001');
        await clickOn(page, '.zlv-sister[data-scene="1001"]');
        await expectColour(page, 1001, deadline);
        assert.equal(await page.evaluate(music), '/Sound/music.wav', 'the tour\'s music again');

        // The menu: a drawer at the upper right with its three entries.
        assert.deepEqual(await page.evaluate(`(() => {
            const menu = document.querySelector('.zlv-menu');
            return [menu.dataset.style, menu.dataset.align, menu.querySelector('.zlv-menu-panel').hidden];
        })()`), ['2', 'right', true]);
        await clickOn(page, '.zlv-menu-button');
        await waitFor(page, "!document.querySelector('.zlv-menu-panel').hidden");
        await waitFor(page, "document.querySelector('.zlv-menu-entry img').naturalWidth > 0");
        const entries = await page.evaluate(`[...document.querySelectorAll('.zlv-menu-entry')].map((e) => {
            const box = e.getBoundingClientRect();
            return { href: e.href, text: e.textContent, picture: e.querySelector('img') && e.querySelector('img').src,
                left: box.left, visible: box.width > 0 && box.height > 0 };
        })`);
        assert.deepEqual(entries.map((e) => [e.href, e.text, e.picture && new URL(e.picture).pathname]), [
            ['http://example.org/about', 'About us', null],
            ['http://example.org/', '', '/Logo/logo%20one.png'],
            ['mailto:team@example.org', 'Write to us', null],
        ]);
        assert.ok(entries.every((e) => e.visible && e.left < 300), 'the entries stand in the drawer at the left');
        await page.mouse.click(900, 400);
        await waitFor(page, "document.querySelector('.zlv-menu-panel').hidden");

        // The music started with the first press; the button mutes it.
        await waitFor(page, "document.body.dataset.music === 'playing'");
        // The music is an element of the page, which the guided tour silences.
        assert.equal(await page.evaluate("document.querySelector('.zlv-tour audio').src === document.body.dataset.musicSrc"), true);
        await clickOn(page, '.zlv-music');
        await waitFor(page, "document.body.dataset.music === 'muted'");

        // The right-click menu.
        await page.mouse.click(700, 300, { button: 'right' });
        await waitFor(page, "!document.querySelector('.zlv-context-menu').hidden");
        assert.deepEqual(await page.evaluate("[...document.querySelectorAll('.zlv-context-menu li')].map((i) => i.textContent)"),
            ['Example Studio', 'About Zelvano', 'Normal Vision', 'Little Planet', 'Full Screen']);
        await page.evaluate("[...document.querySelectorAll('.zlv-context-menu button')][1].click(), true");
        await waitFor(page, "document.body.hasAttribute('data-little-planet')");

        // Full screen, and back.
        await clickOn(page, '.zlv-nav-button[data-key="fullScreen"]');
        await waitFor(page, 'document.fullscreenElement !== null');
        await clickOn(page, '.zlv-nav-button[data-key="fullScreen"]');
        await waitFor(page, 'document.fullscreenElement === null');
    });
    const missing = server.requests.filter((r) => r.status !== 200 && r.path !== '/favicon.ico');
    assert.deepEqual(missing, [], 'every file the page asked for is in the tour');
});

test('a phone shows the phone\'s buttons, from an imported set', async () => {
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS, contextOptions: PHONE }, async (page) => {
        // A browser that reports the orientation without asking the visitor
        // (those that ask: tourorientation.test.js).
        await page.addInitScript(() => { delete window.DeviceOrientationEvent.requestPermission; });
        await openTour(page, 'custom/tour.html');
        assert.equal(await page.evaluate('document.body.dataset.device'), 'phone');
        await waitFor(page, `${navButtons}.every((b) => b.loaded)`);
        // No gyroscope and so no VR before the device reports its orientation.
        const buttons = await page.evaluate(navButtons);
        assert.deepEqual(buttons.map((b) => b.key), ['previousScene', 'littlePlanet', 'thumbnail', 'nextScene']);
        assert.ok(buttons.every((b) => b.width === 30), 'the phone\'s picture height');
        for (const b of buttons) {
            assert.match(b.src, /\/custom\/Custom\/btn\/btn09\/\w+\.jpg$/, `${b.key}: the set's own picture, under its suffix`);
        }

        // Once the device reports its orientation, the gyroscope and VR
        // show; VR splits the view in two, turning with the device. The
        // viewer takes a device that reports nothing for 10 s for one without
        // sensors, so the orientation comes before anything slow.
        const devtools = await page.context().newCDPSession(page);
        await devtools.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 30, beta: 80, gamma: 0 });
        await waitFor(page, `${navButtons}.map((b) => b.key).join() === 'previousScene,VRModel,gyroscope,littlePlanet,thumbnail,nextScene'`);
        await clickOn(page, '.zlv-nav-button[data-key="littlePlanet"]');
        await waitFor(page, "document.body.hasAttribute('data-little-planet')");
        await clickOn(page, '.zlv-nav-button[data-key="littlePlanet"]');
        await waitFor(page, "!document.body.hasAttribute('data-little-planet')");
        await clickOn(page, '.zlv-nav-button[data-key="VRModel"]');
        await waitFor(page, "document.body.hasAttribute('data-vr')");
    });
});

test('a tour with an imported set as the program names it asks for no file it does not hold', async () => {
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS, contextOptions: COMPUTER }, async (page) => {
        await openTour(page, 'held/tour.html');
        const pictures = "[...document.querySelectorAll('.zlv-picture-button img')]";
        await waitFor(page, `${pictures}.length > 0 && ${pictures}.every((i) => i.complete && i.naturalWidth > 0)`);
        const buttons = await page.evaluate(navButtons);
        assert.ok(buttons.some((b) => /\/held\/Custom\/btn\/btn09\/\w+\.png$/.test(b.src)), 'the set\'s own pictures');
        // The menu's, the music's and the fullscreen button's pictures come
        // from a built-in set.
        assert.match(await page.evaluate("document.querySelector('.zlv-menu-button .zlv-picture-rest').src"),
            /\/assets\/img\/qvx\/btn\/zlv_bt01\/menu_normal\.png$/);
    });
    const missing = server.requests.filter((r) => r.path.startsWith('/held/') && r.status !== 200);
    assert.deepEqual(missing, [], 'every file the page asked for is in the tour');
});

// Where the bar and the strip stand, by layout, in a window of 1280 x 720.
const PLACES = {
    0: (nav, strip) => nav.bottom > 700 && Math.abs(nav.left + nav.right - 1280) < 4 && strip.bottom < nav.top,
    1: (nav, strip) => nav.left < 20 && nav.height > nav.width && strip.bottom === 720,
    2: (nav, strip) => nav.right > 1260 && nav.height > nav.width && strip.bottom === 720,
    3: (nav, strip) => nav.bottom > 700 && strip.top < 60,
    4: (nav, strip) => nav.right > 1260 && nav.bottom > 700 && strip === null,
    // Unfolded, the strip stands above the bar.
    '4 unfolded': (nav, strip) => nav.right > 1260 && nav.bottom > 700 && strip.bottom < nav.top,
};

const placesNow = `(() => {
    const box = (selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return r.width > 0 ? { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height }
            : null;
    };
    return { layout: document.body.dataset.layout, nav: box('.zlv-nav'), strip: box('.zlv-strip') };
})()`;

test('each UI layout places the bar and the strip, each menu style opens, idle rotation starts', async () => {
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS, contextOptions: COMPUTER }, async (page) => {
        for (const [menuStyle, layout] of LAYOUTS.entries()) {
            await openTour(page, `layout${menuStyle}/tour.html`);
            await waitFor(page, "document.querySelector('.zlv-nav') && !document.querySelector('.zlv-nav').hidden");
            const places = await page.evaluate(placesNow);
            assert.equal(places.layout, String(layout));
            assert.ok(PLACES[layout](places.nav, places.strip), `layout ${layout}: ${JSON.stringify(places)}`);
            if (layout === 4) {
                await clickOn(page, '.zlv-nav-button[data-key="thumbnail"]');
                const unfolded = await page.evaluate(placesNow);
                assert.ok(PLACES['4 unfolded'](unfolded.nav, unfolded.strip), `unfolded: ${JSON.stringify(unfolded)}`);
            }

            await clickOn(page, '.zlv-menu-button');
            await waitFor(page, "!document.querySelector('.zlv-menu-panel').hidden");
            const entry = await page.evaluate(`(() => {
                const box = document.querySelector('.zlv-menu-entry').getBoundingClientRect();
                const at = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                return { style: document.querySelector('.zlv-menu').dataset.style, reachable: !!at && !!at.closest('.zlv-menu-entry') };
            })()`);
            assert.deepEqual(entry, { style: String(menuStyle), reachable: true }, `menu style ${menuStyle} opens`);
            await page.evaluate("document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })), true");

            // Left alone for a second, the view starts turning by itself.
            await waitFor(page, "document.body.dataset.autoRotate === 'idle'");
            const pan = await page.evaluate("Number(document.body.getAttribute('data-pan'))");
            await waitFor(page, `Math.abs(Number(document.body.getAttribute('data-pan')) - ${pan}) > 2`);
        }
    });
});

test('a scene that does not rotate initially stays still when left alone', async () => {
    await withPage(chromium, { timeoutMs: PAGE_TIMEOUT_MS, contextOptions: COMPUTER }, async (page) => {
        await openTour(page, 'still/tour.html');
        const pan = await page.evaluate("document.body.getAttribute('data-pan')");
        // Three times the idle time.
        await new Promise((resolve) => setTimeout(resolve, 3000));
        assert.equal(await page.evaluate("document.body.getAttribute('data-auto-rotate')"), null);
        assert.equal(await page.evaluate("document.body.getAttribute('data-pan')"), pan);
    });
});
