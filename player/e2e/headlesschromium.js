// Opens a page in Debian's chromium without a display and drives it over the
// DevTools protocol on a pipe (no port to choose or to collide on): waits in
// real time until the page says it has settled, then returns its DOM and a
// screenshot.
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
    const profile = mkdtempSync(join(tmpdir(), 'zlv-chromium-'));
    const args = [...FLAGS, ...extraFlags, `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank'];
    const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let log = '';
    child.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
    const connection = new PipeConnection(child.stdio[3], child.stdio[4]);
    const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(code ?? signal)));
    const spawnFailed = new Promise((resolve) => child.once('error', resolve));
    const gone = Promise.race([exited, spawnFailed]);

    let lastBody = '(no page yet)';
    const drive = async () => {
        const session = await attachToPage(connection);
        const evaluate = async (expression) => {
            const reply = await session('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
            return reply.exceptionDetails ? undefined : reply.result.value;
        };
        const navigation = await session('Page.navigate', { url });
        if (navigation.errorText) {
            throw new Error(`${url} did not open: ${navigation.errorText}`);
        }
        while (!(await evaluate(settledWhen))) {
            lastBody = (await evaluate('document.body ? document.body.cloneNode(false).outerHTML : ""')) || lastBody;
            await delay(250);
        }
        // Fades (the viewer's loader, for one) and tiles arriving one by one
        // change the picture after the page settled: screenshots are taken
        // until shotReady accepts one, or the time is nearly spent (the last
        // one is then returned, for the caller's checks to describe).
        await evaluate('Promise.all(document.getAnimations().map((a) => a.finished)).then(() => true)');
        let shot = null;
        for (;;) {
            await evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
            const previous = shot;
            shot = Buffer.from((await session('Page.captureScreenshot', { format: 'png' })).data, 'base64');
            if (shotReady(shot, previous) || Date.now() > shotDeadline) {
                break;
            }
            await delay(200);
        }
        const dom = await evaluate('document.documentElement.outerHTML');
        return { dom, screenshot: shot };
    };

    let timer;
    const timedOut = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(
            `${url} did not settle within ${timeoutMs} ms; body: ${lastBody}\n${log.slice(-2000)}`)), timeoutMs);
    });
    try {
        return await Promise.race([
            drive(),
            timedOut,
            exited.then((how) => { throw new Error(`chromium ended early (${how}):\n${log.slice(-2000)}`); }),
            spawnFailed.then((e) => { throw new Error(`chromium did not start: ${e.message}`); }),
        ]);
    } finally {
        clearTimeout(timer);
        connection.send('Browser.close').catch(() => {});
        const ended = await Promise.race([gone.then(() => true), delay(15000, false)]);
        if (!ended) {
            child.kill('SIGKILL');
            await gone;
        }
        connection.close(new Error('chromium closed'));
        rmSync(profile, { recursive: true, force: true });
    }
}
