// One small driver per browser engine, so that the visitor robot's walk
// (robotwalk.js) runs unchanged on each: Chromium through playwright-core,
// Firefox ESR over WebDriver BiDi through puppeteer-core, WebKitGTK through
// its WebKitWebDriver with selenium-webdriver; the program's own preview
// window through previewdriver.js.
//
// A driver opens one page at a time:
//   const page = await driver.open(url)    a window of VIEWPORT's size (or of the size given)
//   await page.evaluate(expression)        the value of a script expression
//                                          (JSON values only; a promise is awaited)
//   await page.click(x, y)                 a press and release at a point of the window
//   await page.drag(from, to)              a press, moves and a release
//   await page.wheel(x, y, deltaY)         a wheel turn over a point
//   await page.key(name)                   'Escape', 'ArrowRight'...
//   await page.screenshot()                PNG bytes of the window
//   await page.close()
// and the driver itself ends with driver.quit().
import { accessSync, constants } from 'node:fs';
import { delimiter, isAbsolute, join } from 'node:path';

import { BUSY_MACHINE_WAIT_MS, launchChromium } from './editorpages.js';
import { previewDriver } from './previewdriver.js';
import { findChromium } from './testsetup.js';

export const VIEWPORT = { width: 1280, height: 720 };

function findProgram(names) {
    for (const name of names.filter(Boolean)) {
        const candidates = isAbsolute(name) ? [name]
            : (process.env.PATH || '').split(delimiter).filter(Boolean).map((dir) => join(dir, name));
        for (const candidate of candidates) {
            try {
                accessSync(candidate, constants.X_OK);
                return candidate;
            } catch (e) {
                // not here
            }
        }
    }
    return null;
}

// The browser program behind the page WebKitWebDriver automates: Debian
// ships it beside the engine's library, not on PATH.
const MINIBROWSER = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/libexec/webkit2gtk-4.1/MiniBrowser'];

// What each engine needs installed; null where it is there.
export function missingFor(engine) {
    if (engine === 'chromium') {
        return findChromium() ? null : 'chromium is not installed';
    }
    if (engine === 'firefox') {
        return findProgram([process.env.ZLV_FIREFOX, 'firefox-esr', 'firefox']) ? null : 'firefox-esr is not installed';
    }
    if (engine === 'webkit') {
        if (!findProgram(['WebKitWebDriver'])) {
            return 'webkit2gtk-driver is not installed';
        }
        return findProgram(MINIBROWSER) ? null : 'the WebKitGTK MiniBrowser is not installed';
    }
    if (engine === 'preview') {
        return process.env.ZLV_PREVIEW_DEVTOOLS ? null : 'no preview window to drive (ZLV_PREVIEW_DEVTOOLS is not set)';
    }
    return `no driver for ${engine}`;
}

// The value of an expression, as JSON, so that every engine hands back the
// same plain values.
const asJson = (expression) => `(async () => JSON.stringify(await (${expression})))()`;
const fromJson = (text) => (text === undefined || text === null ? null : JSON.parse(text));

// A page of a library that drives the browser's mouse and keyboard
// (playwright, puppeteer): the two differ only in a wheel turn's arguments,
// the screenshot's type and what closes the page.
function mousePage(page, errors, { wheel, screenshot, close }) {
    return {
        errors,
        evaluate: async (expression) => fromJson(await page.evaluate(asJson(expression))),
        click: (x, y) => page.mouse.click(x, y),
        async drag(from, to) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            await page.mouse.move(to.x, to.y, { steps: 10 });
            await page.mouse.up();
        },
        async wheel(x, y, deltaY) {
            await page.mouse.move(x, y);
            await wheel(deltaY);
        },
        key: (name) => page.keyboard.press(name),
        screenshot,
        close,
    };
}

async function chromiumDriver() {
    const browser = await launchChromium(findChromium(), ['--autoplay-policy=no-user-gesture-required']);
    return {
        name: 'chromium',
        async open(url, viewport = VIEWPORT) {
            const context = await browser.newContext({ viewport });
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (error) => errors.push(String(error)));
            await page.goto(url);
            return mousePage(page, errors, {
                wheel: (deltaY) => page.mouse.wheel(0, deltaY),
                screenshot: () => page.screenshot(),
                close: () => context.close(),
            });
        },
        quit: () => browser.close(),
    };
}

async function firefoxDriver() {
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: findProgram([process.env.ZLV_FIREFOX, 'firefox-esr', 'firefox']),
        // Headless, Firefox has no WebGL without a GPU; on an X display
        // (ctest gives each e2e test its own) it draws with Mesa's software one.
        headless: !process.env.DISPLAY,
        protocolTimeout: 240000,
        // Its start on a machine busy with a whole test suite can take minutes.
        timeout: BUSY_MACHINE_WAIT_MS,
        // WebGL on the software rasteriser, as on a machine without a GPU;
        // audio may start without a press, as the other engines are told.
        extraPrefsFirefox: {
            'webgl.force-enabled': true,
            'media.autoplay.default': 0,
            'media.autoplay.blocking_policy': 0,
        },
    });
    return {
        name: 'firefox',
        async open(url, viewport = VIEWPORT) {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            const errors = [];
            page.on('pageerror', (error) => errors.push(String(error)));
            await page.goto(url);
            return mousePage(page, errors, {
                wheel: (deltaY) => page.mouse.wheel({ deltaY }),
                screenshot: async () => Buffer.from(await page.screenshot()),
                close: () => page.close(),
            });
        },
        quit: () => browser.close(),
    };
}

async function webkitDriver() {
    const { Builder, Capabilities, Key, Origin } = await import('selenium-webdriver');
    const capabilities = new Capabilities();
    capabilities.setBrowserName('MiniBrowser');
    // --automation hands the browser to the driver. MiniBrowser draws into a
    // real window: the test's own X display (ctest gives it one).
    capabilities.set('webkitgtk:browserOptions', { binary: findProgram(MINIBROWSER), args: ['--automation'] });
    const { default: remote } = await import('selenium-webdriver/remote/index.js');
    const service = new remote.DriverService.Builder(findProgram(['WebKitWebDriver']))
        .setLoopback(true).build();
    const address = await service.start(60000);
    const driver = await new Builder().usingServer(address).withCapabilities(capabilities).build();
    await driver.manage().setTimeouts({ script: 240000, pageLoad: 240000 });
    const KEYS = { Escape: Key.ESCAPE, ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT };
    let opened = false;
    return {
        name: 'webkit',
        async open(url, viewport = VIEWPORT) {
            if (opened) {
                await driver.switchTo().newWindow('window');
            }
            opened = true;
            await driver.manage().window().setRect({ width: viewport.width, height: viewport.height });
            // The window's frame takes part of its size: the page gets what
            // the window has left; grow the window so the page gets the size.
            const inner = JSON.parse(await driver.executeScript('return JSON.stringify([innerWidth, innerHeight])'));
            await driver.manage().window().setRect({ width: 2 * viewport.width - inner[0],
                height: 2 * viewport.height - inner[1] });
            await driver.get(url);
            const pointer = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
            return {
                errors: [],
                evaluate: async (expression) => fromJson(await driver.executeAsyncScript(
                    `const done = arguments[arguments.length - 1];
                     ${asJson(expression)}.then(done, (e) => done(JSON.stringify({ scriptError: String(e) })));`)),
                click: (x, y) => driver.actions().move(pointer(x, y)).press().release().perform(),
                async drag(from, to) {
                    let actions = driver.actions().move(pointer(from.x, from.y)).press();
                    for (let step = 1; step <= 10; ++step) {
                        actions = actions.move({ ...pointer(from.x + (to.x - from.x) * step / 10,
                            from.y + (to.y - from.y) * step / 10), duration: 20 });
                    }
                    await actions.release().perform();
                },
                wheel: (x, y, deltaY) => driver.actions()
                    .scroll(Math.round(x), Math.round(y), 0, deltaY, Origin.VIEWPORT).perform(),
                key: (name) => driver.actions().sendKeys(KEYS[name] || name).perform(),
                screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
                close: async () => {},
            };
        },
        async quit() {
            await driver.quit().catch(() => {});
            await service.kill();
        },
    };
}

export function startDriver(engine, { projectRoot } = {}) {
    if (engine === 'preview') {
        return previewDriver({ viewport: VIEWPORT, projectRoot });
    }
    return { chromium: chromiumDriver, firefox: firefoxDriver, webkit: webkitDriver }[engine]();
}
