// Opens a page in Debian's chromium without a display and drives it over the
// DevTools protocol on a pipe (no port to choose or to collide on): waits in
// real time until the page says it has settled, looks at it (DOM, script,
// screenshots) and clicks in it.
//
// Real-time waiting matters on a loaded machine: a virtual-time budget is
// spent frame by frame, so an animated WebGL page on the software rasteriser
// needs many times the budget in wall time, and how long is unknowable.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, isAbsolute, join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';

// ZLV_CHROMIUM may name the program; otherwise it is looked up on PATH.
export function findChromium() {
    const names = [process.env.ZLV_CHROMIUM, 'chromium', 'chromium-browser'].filter(Boolean);
    for (const name of names) {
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

const FLAGS = [
    '--headless', '--no-sandbox', '--disable-gpu',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--mute-audio',
    // WebGL on the software rasteriser, as the editor's engine has it.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // A page in the background of a busy machine must not be throttled.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--window-size=800,600',
];

// DevTools protocol messages on chromium's pipe (fd 3 in, fd 4 out), each a
// JSON text ended by a NUL character.
class PipeConnection {
    constructor(input, output) {
        this.input = input;
        this.nextId = 1;
        this.pending = new Map();
        this.buffer = '';
        this.closedError = null;
        output.setEncoding('utf8');
        output.on('data', (text) => this.receive(text));
        output.on('error', () => {});
        input.on('error', () => {});
    }

    receive(text) {
        this.buffer += text;
        let end;
        while ((end = this.buffer.indexOf('\0')) >= 0) {
            const message = JSON.parse(this.buffer.slice(0, end));
            this.buffer = this.buffer.slice(end + 1);
            const waiting = message.id !== undefined && this.pending.get(message.id);
            if (!waiting) {
                continue;
            }
            this.pending.delete(message.id);
            if (message.error) {
                waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
            } else {
                waiting.resolve(message.result);
            }
        }
    }

    send(method, params = {}, sessionId = undefined) {
        if (this.closedError) {
            return Promise.reject(this.closedError);
        }
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) {
            message.sessionId = sessionId;
        }
        return new Promise((resolve, reject) => {
            this.pending.set(id, { method, resolve, reject });
            this.input.write(JSON.stringify(message) + '\0');
        });
    }

    close(error) {
        this.closedError = error;
        for (const waiting of this.pending.values()) {
            waiting.reject(error);
        }
        this.pending.clear();
    }
}

async function attachToPage(connection) {
    const { targetInfos } = await connection.send('Target.getTargets');
    const existing = targetInfos.find((t) => t.type === 'page');
    const targetId = existing ? existing.targetId
        : (await connection.send('Target.createTarget', { url: 'about:blank' })).targetId;
    const { sessionId } = await connection.send('Target.attachToTarget', { targetId, flatten: true });
    return (method, params) => connection.send(method, params, sessionId);
}

// One chromium process with its own profile, attached to its page.
class Browser {
    constructor(chromium, extraFlags) {
        this.profile = mkdtempSync(join(tmpdir(), 'zlv-chromium-'));
        const args = [...FLAGS, ...extraFlags, `--user-data-dir=${this.profile}`, '--remote-debugging-pipe', 'about:blank'];
        this.child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        this.log = '';
        this.child.stderr.on('data', (d) => { this.log = (this.log + d).slice(-4000); });
        this.connection = new PipeConnection(this.child.stdio[3], this.child.stdio[4]);
        const exited = new Promise((resolve) => this.child.once('exit', (code, signal) => resolve(code ?? signal)));
        const spawnFailed = new Promise((resolve) => this.child.once('error', resolve));
        this.gone = Promise.race([exited, spawnFailed]);
        // Rejects when the process ends before close().
        this.ended = Promise.race([
            exited.then((how) => { throw new Error(`chromium ended early (${how}):\n${this.log.slice(-2000)}`); }),
            spawnFailed.then((e) => { throw new Error(`chromium did not start: ${e.message}`); }),
        ]);
        this.ended.catch(() => {});
    }

    async close() {
        this.connection.send('Browser.close').catch(() => {});
        const ended = await Promise.race([this.gone.then(() => true), delay(15000, false)]);
        if (!ended) {
            this.child.kill('SIGKILL');
            await this.gone;
        }
        this.connection.close(new Error('chromium closed'));
        rmSync(this.profile, { recursive: true, force: true });
    }
}

const START_ATTEMPTS = 3;
const START_TIMEOUT_MS = 60000;

// Starts chromium and attaches to its page; a start that fails or hangs (a
// busy machine) is retried with a fresh process. Only the start is retried.
async function startBrowser(chromium, extraFlags) {
    let lastError;
    for (let attempt = 1; attempt <= START_ATTEMPTS; ++attempt) {
        const browser = new Browser(chromium, extraFlags);
        let timer;
        try {
            const send = await Promise.race([
                attachToPage(browser.connection),
                browser.ended,
                new Promise((resolve, reject) => {
                    timer = setTimeout(() => reject(new Error(`chromium did not start within ${START_TIMEOUT_MS} ms`)),
                        START_TIMEOUT_MS);
                }),
            ]);
            return { browser, send };
        } catch (error) {
            lastError = error;
            await browser.close();
        } finally {
            clearTimeout(timer);
        }
    }
    throw lastError;
}

// What a test does with the page: evaluate script, wait, look and click.
class PageSession {
    constructor(send) {
        this.send = send;
        this.lastBody = '(no page yet)';
    }

    async evaluate(expression) {
        const reply = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
        return reply.exceptionDetails ? undefined : reply.result.value;
    }

    async navigate(url) {
        const navigation = await this.send('Page.navigate', { url });
        if (navigation.errorText) {
            throw new Error(`${url} did not open: ${navigation.errorText}`);
        }
    }

    // Waits, checking every 250 ms, until the expression is true in the page.
    async waitFor(expression) {
        while (!(await this.evaluate(expression))) {
            this.lastBody = (await this.evaluate('document.body ? document.body.cloneNode(false).outerHTML : ""'))
                || this.lastBody;
            await delay(250);
        }
    }

    async settleAnimations() {
        // Endless ones (a dynamic hotspot's pulse) never finish.
        await this.evaluate(`Promise.all(document.getAnimations()
            .filter((a) => a.effect && a.effect.getComputedTiming().iterations !== Infinity)
            .map((a) => a.finished)).then(() => true)`);
        await this.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
    }

    async screenshot() {
        return Buffer.from((await this.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
    }

    // Screenshots until accept(shot, previousShot) takes one, or deadline
    // (ms since the epoch) has passed: then the last one is returned, for the
    // caller's checks to describe.
    async screenshotWhen(accept, deadline) {
        let shot = null;
        for (;;) {
            await this.settleAnimations();
            const previous = shot;
            shot = await this.screenshot();
            if (accept(shot, previous) || Date.now() > deadline) {
                return shot;
            }
            await delay(200);
        }
    }

    // A real mouse click at a point of the page, in CSS pixels.
    async click(x, y) {
        const at = { x, y, button: 'left', clickCount: 1 };
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
    }

    async dom() {
        return this.evaluate('document.documentElement.outerHTML');
    }
}

// Runs use(page) against a fresh chromium and resolves with its result;
// rejects when timeoutMs of real time pass first (with the page's body as it
// stood), or when chromium ends.
export async function withPage(chromium, { extraFlags = [], timeoutMs = 180000 } = {}, use) {
    const { browser, send } = await startBrowser(chromium, extraFlags);
    const page = new PageSession(send);
    let timer;
    const timedOut = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(
            `the page did not settle within ${timeoutMs} ms; body: ${page.lastBody}\n${browser.log.slice(-2000)}`)),
        timeoutMs);
    });
    try {
        return await Promise.race([use(page), timedOut, browser.ended]);
    } finally {
        clearTimeout(timer);
        await browser.close();
    }
}

const sameAsBefore = (shot, previous) => previous !== null && shot.equals(previous);

// Resolves with { dom, screenshot (PNG bytes) } once the script expression
// settledWhen is true in the page (checked every 250 ms) and shotReady(shot,
// previousShot) accepts a screenshot (by default: two in a row are the same);
// rejects when timeoutMs of real time pass before the page settled, with the
// page's body as it stood.
export async function openPage(chromium, url, {
    extraFlags = [], settledWhen = 'document.readyState === "complete"', shotReady = sameAsBefore,
    timeoutMs = 180000,
} = {}) {
    const shotDeadline = Date.now() + timeoutMs - 10000;
    return withPage(chromium, { extraFlags, timeoutMs }, async (page) => {
        await page.navigate(url);
        await page.waitFor(settledWhen);
        // Fades (the viewer's loader, for one) and tiles arriving one by one
        // change the picture after the page settled.
        const screenshot = await page.screenshotWhen(shotReady, shotDeadline);
        return { dom: await page.dom(), screenshot };
    });
}
